// One desktop session: the SDL window with its OpenGL 3.3 core context, Dear ImGui, the renderer,
// the UI view, the sound and the input devices, around one App. The run loop (Desktop.cpp) and the
// frame benchmark drive it; nothing outside src/runtime sees SDL, GL or ImGui through it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/FrameLoop.h"
#include "platform/Platform.h"

namespace cr {

struct FontBake;  // runtime/Ui.h

struct SessionOptions {
  int width = 1280, height = 720;  // window size in screen points
  bool fullscreen = false;
  bool hidden = false;  // no window on screen (the benchmark)
  int msaaSamples = 4;  // multisampling of the 3D scene, where the driver offers it
  // Share of the window's size the 3D scene is drawn at; 0 chooses: all of it on a GPU, less on a
  // software renderer, which pays for every pixel with the processor.
  float renderScale = 0;
  bool sound = true;
};

class DesktopSession : public FrameInput {
 public:
  DesktopSession();
  ~DesktopSession();
  DesktopSession(const DesktopSession&) = delete;
  DesktopSession& operator=(const DesktopSession&) = delete;

  // Before any thread but the caller's runs and before a GL context is made: holds the software
  // rasteriser's worker threads to a few (LP_NUM_THREADS) unless the user set their number. Every
  // picture wakes each of them, and past a few the wake-ups cost more than the extra hands save.
  // Only Mesa's software driver reads the setting. Done once; open() does it too.
  static void prepareDriver();

  // Opens the window and the GL context, ImGui and the renderer; false with the reason.
  bool open(const SessionOptions& options, std::string& error);
  // Connects the App: fonts (baked already, or else read now) and diagnostics, sound players, the
  // open-address service. False (logged) when Dear ImGui cannot be started on the context.
  bool attach(Platform& platform, std::shared_ptr<FontBake> fonts = {});
  // Lets the App go (before it is destroyed): sound and services no longer point at it.
  void detach();

  // Seconds on the machine's high-resolution clock.
  double now() const;
  // Seconds of sound the device has taken (MixerAudio::soundClock); false with no sound device.
  bool soundClock(double& seconds) const;
  // Sleeps about that long without using the processor.
  void sleep(double seconds) const;

  // Takes the window's events: the App's keys and axes, the UI's pointer, keyboard and controller.
  // With `waitSeconds` above 0, sleeps until an event comes or that time has passed.
  void pollEvents(double waitSeconds = 0);
  // The user closed the window (or the system asked the program to end).
  bool closeRequested() const;
  // The drawable is visible and not zero-sized: frames are worth drawing.
  bool drawable() const;
  // The window's size in screen points out of full screen (kept when it is full screen), and whether
  // it is full screen: what the next run opens with.
  void windowState(int& width, int& height, bool& fullscreen) const;
  // Asks for the window to be `width` x `height` screen points (out of full screen).
  void resize(int width, int height);
  // The window's size in pixels (zero when minimised).
  void drawableSize(int& width, int& height) const;
  // The frame's input (app/FrameLoop.h), within the App's frame after its time step: the axes, the
  // screen size, the open-address service's results and the sound players' trim. The window's
  // pointer and keys went to the UI model's queue in pollEvents(); the frame carries that out next.
  void gather(Platform& p) override;
  // Draws the scene and the UI as they stand; `bestQuality` for a frame that is kept (a screenshot).
  // With pictures paced, a frame that would show nothing new is left undrawn (see pacePictures);
  // `mustDraw` draws it all the same (a frame that is read back).
  void render(bool bestQuality = false, bool mustDraw = false);
  // On a software renderer, draws the room again as it moves on screen (at most 10, or 8 on two
  // cores, and while anything changes at least 4 times a second of the program's time), once at
  // full size when it holds still, and leaves a frame in between undrawn and unswapped while its UI
  // is the one on screen. The desktop run loop paces its pictures; without it every frame is drawn.
  void pacePictures(bool on);
  // Whether the last render() drew the frame (present() then shows it).
  bool drewFrame() const;
  // Draws an empty frame: a clear and an ImGui frame with nothing in it (the benchmark's base).
  void renderEmpty();
  // Before an App is attached: fills the window with `colour` and shows it, so the window has a
  // picture from the moment it opens.
  void presentFilled(Colour colour);
  // The frame drawn last, as RGBA rows bottom first.
  bool readPixels(std::vector<std::uint8_t>& rgba, int& width, int& height);
  void present();
  // Sets the swap interval from the vertical-sync count (0 off, anything else on).
  void setVSync(int count);
  // Puts the pointer at (x, y) in window points, pressed or not, for the frames drawn from now on,
  // in place of the mouse (tests and scripted demonstrations); a negative x hands it back.
  void simulatePointer(float x, float y, bool down);
  // Queues a key going down and up, by its SDL name ("Tab", "Return", "Escape", "Left", ...), as the
  // keyboard would; the next pollEvents() takes it.
  void simulateKey(const std::string& name, bool shift = false);

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace cr
