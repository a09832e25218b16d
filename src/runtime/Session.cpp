#include "runtime/Session.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <epoxy/gl.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#ifdef __linux__
#include <sched.h>
#endif

#include "platform/UiModel.h"
#include "scene/ShellWidgets.h"
#include "runtime/Audio.h"
#include "runtime/OpenUrl.h"
#include "runtime/Renderer.h"
#include "runtime/Textures.h"
#include "runtime/Ui.h"

namespace cr {

namespace {
constexpr float kStickThreshold = 0.5f;  // of full deflection, for the raw axes and for moving the selection
constexpr double kMinWaitSeconds = 0.001;
// A software renderer draws the 3D scene within this many pixels whatever the window's size, and
// scales it up: the soft room and sky lose nothing that shows; the figures and symbols are drawn
// again over it at the window's size, and the UI stays sharp.
constexpr long kSoftwarePixelBudget = 448L * 252L;
// On a software renderer, with pictures paced, the moving room is drawn again once something in
// it has moved this many pixels of the window since the last picture, but at most 10 times a
// second (8 on a machine of two cores or fewer) and at least 4 times while anything changes (a
// fade, the clouds); all in the program's unscaled time, with a frame-time's slack for the clock's
// rounding. The room's motions are slow: a picture costs the processor far more than the few
// pixels it moves show.
constexpr float kMotionPixels = 3.0f;
constexpr double kQuickestPicture = 1.0 / 10.0, kQuickestOnTwoCores = 1.0 / 8.0;
constexpr double kSlowestPicture = 1.0 / 4.0;
constexpr double kPictureSlack = 0.002;
// Motion below this many pixels, with the program's clock stopped (a pause, the exit panel, a
// routine's rest), is a scene that holds still: it is drawn once at the window's full size.
constexpr float kStillPixels = 0.05f;
// Under a page over the whole window the softened room behind it is taken again this often.
constexpr double kBackdropSeconds = 2.0;
// A fingerprint of a frame's UI as ImGui would draw it, with what lies under it: two frames with
// the same one look the same.
std::uint64_t fingerprint(const ImDrawData* d, bool covered, bool refresh, int w, int h) {
  std::uint64_t f = 1469598103934665603ull;
  auto mix = [&f](const void* data, size_t bytes) {
    const auto* p = static_cast<const unsigned char*>(data);
    size_t i = 0;
    for (; i + 8 <= bytes; i += 8) {
      std::uint64_t v;
      std::memcpy(&v, p + i, 8);
      f = (f ^ v) * 1099511628211ull;
      f ^= f >> 29;
    }
    for (; i < bytes; ++i) f = (f ^ p[i]) * 1099511628211ull;
  };
  const int head[4] = {covered, refresh, w, h};
  mix(head, sizeof head);
  if (!d) return f;
  for (int l = 0; l < d->CmdListsCount; ++l) {
    const ImDrawList* list = d->CmdLists[l];
    mix(list->VtxBuffer.Data, static_cast<size_t>(list->VtxBuffer.Size) * sizeof(ImDrawVert));
    mix(list->IdxBuffer.Data, static_cast<size_t>(list->IdxBuffer.Size) * sizeof(ImDrawIdx));
    for (const ImDrawCmd& c : list->CmdBuffer) {
      const std::uintptr_t tex = reinterpret_cast<std::uintptr_t>(c.GetTexID());
      const unsigned counts[3] = {c.ElemCount, c.IdxOffset, c.VtxOffset};
      mix(&tex, sizeof tex);
      mix(counts, sizeof counts);
      mix(&c.ClipRect, sizeof c.ClipRect);
    }
  }
  return f;
}

// The software rasteriser's threads unless the user chose them: one for every four cores this
// process may run on, at least one and at most four (the program's own thread draws too). What
// was chosen, for the log.
std::string gRasteriserThreads;

int usableCores() {
#ifdef __linux__
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
#endif
  return std::max(1, SDL_GetCPUCount());
}

// The UI model's names for the keyboard's keys (and a remote's); Tab and the slash (?) read the
// shift key too.
constexpr std::pair<SDL_Keycode, UiKey> kKeys[] = {
    {SDLK_TAB, UiKey::Tab},
    {SDLK_RETURN, UiKey::Enter},
    {SDLK_KP_ENTER, UiKey::Enter},
    {SDLK_SELECT, UiKey::Enter},  // a remote's OK
    {SDLK_SPACE, UiKey::Space},
    {SDLK_AUDIOPLAY, UiKey::Space},  // a remote's or keyboard's play / pause
    {SDLK_AUDIOMUTE, UiKey::M},
    {SDLK_UP, UiKey::Up},
    {SDLK_DOWN, UiKey::Down},
    {SDLK_LEFT, UiKey::Left},
    {SDLK_RIGHT, UiKey::Right},
    {SDLK_w, UiKey::W},
    {SDLK_a, UiKey::A},
    {SDLK_s, UiKey::S},
    {SDLK_d, UiKey::D},
    {SDLK_ESCAPE, UiKey::Escape},
    {SDLK_AC_BACK, UiKey::Back},
    {SDLK_F11, UiKey::F11},
    {SDLK_m, UiKey::M},
    {SDLK_h, UiKey::H},
    {SDLK_QUESTION, UiKey::Question},
    {SDLK_PAGEUP, UiKey::PageUp},
    {SDLK_PAGEDOWN, UiKey::PageDown},
};

bool uiKeyOf(const SDL_Keysym& k, UiKey& out) {
  const bool shift = (k.mod & KMOD_SHIFT) != 0;
  if (k.sym == SDLK_SLASH && shift) {
    out = UiKey::Question;
    return true;
  }
  for (const auto& [sym, key] : kKeys)
    if (sym == k.sym) {
      out = key == UiKey::Tab && shift ? UiKey::ShiftTab : key;
      return true;
    }
  return false;
}

// The window's class, the desktop entry's StartupWMClass.
constexpr const char* kWindowClass = "chakra-room";
// The program's icon, drawn by the build into the assets (sprites/icon.png).
constexpr const char* kWindowIconSprite = "icon";

void setWindowIcon(SDL_Window* window, const Sprite& icon) {
  if (!icon) return;
  const std::vector<std::uint8_t>& rgba = icon->pixels();
  if (rgba.empty()) return;
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), icon->width, icon->height,
                                         32, icon->width * 4, SDL_PIXELFORMAT_RGBA32);
  if (surface) {
    SDL_SetWindowIcon(window, surface);  // copies the pixels
    SDL_FreeSurface(surface);
  }
  icon->release();
}

}  // namespace

struct DesktopSession::Impl {
  SDL_Window* window = nullptr;
  SDL_GLContext gl = nullptr;
  bool imgui = false, imguiSdl = false, imguiGl = false;
  bool sdlVideo = false;
  SessionOptions options;
  bool closeRequested = false;
  bool software = false;  // the GL driver renders with the processor
  std::string rendererName;
  // A static frame is not drawn again: the fingerprint of the UI on screen (the last drawn
  // frame's), the frames in a row with it (a static page draws the first two, for both buffers),
  // whether this frame was drawn, and when the backdrop behind a page was last taken.
  std::uint64_t shownPrint = 0;
  int drawnAlike = 0;
  bool drewFrame = false;
  double backdropAt = -1e9;
  // Paced pictures: whether they are, the program's time of the last room drawn (unscaled, and
  // the scene's own), whether the window must be drawn again (exposed, resized), whether the
  // picture on screen is the still one at full size.
  bool paced = false;
  double pictureAt = -1e9, sceneAt = -1e9;
  bool mustDraw = true;
  bool stillShown = false;
  double quickest = kQuickestPicture;  // the shortest time between two pictures on this machine
  int swapInterval = -2;  // not set yet
  long long framesRendered = 0;

  std::unique_ptr<TextureCache> textures;
  std::unique_ptr<Renderer> renderer;
  UiView ui;
  MixerAudio audio;
  bool audioOpen = false;
  UrlOpener opener;
  Platform* attached = nullptr;  // the platform of the App attached; none before and after
  std::vector<SDL_GameController*> pads;
  int mouseX = 0, mouseY = 0;        // where the pointer was last seen, window points
  // The largest window this display and driver take, in window points. A window manager that
  // ignores the window's size hints (or no window manager at all) may still make it larger: it
  // is brought back to this, said once on standard error.
  int maxW = 16384, maxH = 16384;
  bool toldTooLarge = false;
  bool simulatedDown = false;        // the simulated pointer's button
  int stickNavX = 0, stickNavY = 0;  // last direction the stick moved the selection

  ~Impl() { shutdown(); }

  void shutdown() {
    // Gone from the screen at once; the sound device and the driver take a moment to close.
    if (window) SDL_HideWindow(window);
    if (attached) {
      attached->scene.setAudioOut(nullptr);
      attached->services.setOpenUrlHandler(nullptr);
      attached->services.setFullScreenHandler(nullptr);
      attached = nullptr;
    }
    if (audioOpen) audio.close();
    audioOpen = false;
    for (SDL_GameController* p : pads) SDL_GameControllerClose(p);
    pads.clear();
    if (gl && window) SDL_GL_MakeCurrent(window, gl);
    renderer.reset();
    textures.reset();
    if (gl) ui.releaseGl();
    if (imguiGl) ImGui_ImplOpenGL3_Shutdown();
    if (imguiSdl) ImGui_ImplSDL2_Shutdown();
    if (imgui) ImGui::DestroyContext();
    imgui = imguiSdl = imguiGl = false;
    if (gl) SDL_GL_DeleteContext(gl);
    gl = nullptr;
    if (window) SDL_DestroyWindow(window);
    window = nullptr;
    if (sdlVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
    sdlVideo = false;
  }

  // Dear ImGui and its backends, made when first needed (an App attached, or an empty frame):
  // until then no ImGui context exists, which lets the start-up bake the fonts on another thread
  // while the window opens.
  bool ensureImGui(std::string& error) {
    if (imgui) return imguiSdl && imguiGl;
    IMGUI_CHECKVERSION();
    ImGui::CreateContext(ui.fontAtlas());
    imgui = true;
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // the program keeps no state between runs
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();
    imguiSdl = ImGui_ImplSDL2_InitForOpenGL(window, gl);
    imguiGl = ImGui_ImplOpenGL3_Init("#version 330 core");
    if (!imguiSdl || !imguiGl) {
      error = "cannot start Dear ImGui's SDL2 and OpenGL 3 backends";
      return false;
    }
    // The backend's own objects now, while the atlas is empty, so its first frame does not bake
    // the atlas again; the view makes the font texture itself.
    ImGui_ImplOpenGL3_CreateDeviceObjects();
    ImGui_ImplOpenGL3_DestroyFontsTexture();
    return true;
  }

  // Paced on a software renderer: each picture of the room costs the processor several times a
  // bare frame, and its motions are slow, so a new picture is drawn when something in it has moved
  // three pixels on screen, no more than 10 times a second and no fewer than 4 while anything
  // changes; a scene that holds still (the clock stopped: a pause, the exit panel, a routine's rest)
  // is drawn once at full size and kept. A frame in between whose UI is the one on screen is left
  // as it is; one whose UI changed (a hover, a fade, a new line) is drawn at once, over the picture
  // on screen, so the program still answers input at once.
  enum class Pace { Picture, Still, Wait };
  Pace pace(double now, int dw, int dh) {
    Platform& p = *attached;
    const double since = now - pictureAt;
    if (since < 0) return Pace::Picture;  // the clock went back: a new run of a test
    const float moved = renderer->motion(p.scene, p.time.time(), dw, dh);
    if (moved < kStillPixels && p.time.time() == sceneAt) return stillShown ? Pace::Wait : Pace::Still;
    if (since >= kSlowestPicture - kPictureSlack) return Pace::Picture;
    return since >= quickest - kPictureSlack && moved >= kMotionPixels ? Pace::Picture : Pace::Wait;
  }

  void windowSize(int& w, int& h) const { SDL_GetWindowSize(window, &w, &h); }

  // A window resized past the largest size this display and driver take goes back to it: drawn at
  // that size, the frame's buffers alone would take gigabytes.
  void keepWithinLargest(int w, int h) {
    if (w <= maxW && h <= maxH) return;
    if (!toldTooLarge)
      std::fprintf(stderr,
                   "chakra-room: the window was made %dx%d, larger than this display and driver take (%dx%d); "
                   "it is kept at %dx%d\n",
                   w, h, maxW, maxH, std::min(w, maxW), std::min(h, maxH));
    toldTooLarge = true;
    SDL_SetWindowSize(window, std::min(w, maxW), std::min(h, maxH));
  }
  static void clearWindow(int dw, int dh, Colour c) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, dw, dh);
    glClearColor(c.r, c.g, c.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  void drawableSize(int& w, int& h) const { SDL_GL_GetDrawableSize(window, &w, &h); }

  // A key going down: the UI model's, or else the program's. Only Tab repeats while held: a held
  // arrow would race the selection across a row of controls.
  void onKey(const SDL_KeyboardEvent& k) {
    UiKey key;
    if (!attached || !uiKeyOf(k.keysym, key)) return;
    if (k.repeat && key != UiKey::Tab && key != UiKey::ShiftTab) return;
    if (!attached->ui.key(key)) UiModel::programKey(*attached, key);
  }

  void onPadButton(const SDL_ControllerButtonEvent& b) {
    if (!attached) return;
    Platform& p = *attached;
    UiModel& ui = p.ui;
    switch (b.button) {
      case SDL_CONTROLLER_BUTTON_A:
        ui.key(UiKey::Enter);
        break;
      case SDL_CONTROLLER_BUTTON_B:
        ui.closeList();
        break;
      case SDL_CONTROLLER_BUTTON_BACK:
      case SDL_CONTROLLER_BUTTON_START:
        // The controller's Back (and its Start, the usual menu button) is the program's Escape, and
        // the Back key where the platform has one.
        if (!ui.closeList()) {
          UiModel::programKey(p, UiKey::Escape);
          UiModel::programKey(p, UiKey::Back);
        }
        break;
      case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        ui.key(UiKey::Left);
        break;
      case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        ui.key(UiKey::Right);
        break;
      case SDL_CONTROLLER_BUTTON_DPAD_UP:
        ui.key(UiKey::Up);
        break;
      case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        ui.key(UiKey::Down);
        break;
      case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        ui.key(UiKey::ShiftTab);
        break;
      case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
        ui.key(UiKey::Tab);
        break;
      default:
        break;
    }
  }

  // The pointer in the model's reference pixels.
  Vector2 at(int x, int y) const {
    return attached->ui.toReference(static_cast<float>(x), static_cast<float>(y));
  }

  void onPointer(const SDL_Event& e) {
    if (!attached) return;
    UiModel& ui = attached->ui;
    switch (e.type) {
      case SDL_MOUSEMOTION:
        mouseX = e.motion.x;
        mouseY = e.motion.y;
        ui.pointerMove(at(mouseX, mouseY));
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (e.button.button != SDL_BUTTON_LEFT) break;
        mouseX = e.button.x;
        mouseY = e.button.y;
        if (e.type == SDL_MOUSEBUTTONDOWN)
          ui.pointerDown(at(mouseX, mouseY));
        else
          ui.pointerUp(at(mouseX, mouseY));
        break;
      case SDL_MOUSEWHEEL:
        if (e.wheel.y != 0) ui.wheel(at(mouseX, mouseY), static_cast<float>(e.wheel.y));
        break;
      default:
        break;
    }
  }

  // Raw axes from the keys held and the controllers: -1, 0 or +1, as the program expects.
  void axes(float& h, float& v) {
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    int kh = (keys[SDL_SCANCODE_RIGHT] || keys[SDL_SCANCODE_D]) -
             (keys[SDL_SCANCODE_LEFT] || keys[SDL_SCANCODE_A]);
    int kv =
        (keys[SDL_SCANCODE_UP] || keys[SDL_SCANCODE_W]) - (keys[SDL_SCANCODE_DOWN] || keys[SDL_SCANCODE_S]);
    for (SDL_GameController* pad : pads) {
      const float sx = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX) / 32767.0f;
      const float sy = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY) / 32767.0f;
      if (kh == 0) kh = sx > kStickThreshold ? 1 : (sx < -kStickThreshold ? -1 : 0);
      if (kv == 0)
        kv = sy < -kStickThreshold ? 1 : (sy > kStickThreshold ? -1 : 0);  // stick y grows downwards
      if (kh == 0)
        kh = SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT) -
             SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
      if (kv == 0)
        kv = SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_UP) -
             SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    }
    h = static_cast<float>(kh);
    v = static_cast<float>(kv);
  }

  // The stick moves the selection once each time it is pushed over the threshold.
  void stickNavigation() {
    if (!attached || pads.empty()) return;
    float sx = 0, sy = 0;
    for (SDL_GameController* pad : pads) {
      sx += SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX) / 32767.0f;
      sy += SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY) / 32767.0f;
    }
    const int nx = sx > kStickThreshold ? 1 : (sx < -kStickThreshold ? -1 : 0);
    const int ny = sy > kStickThreshold ? 1 : (sy < -kStickThreshold ? -1 : 0);
    if (nx != stickNavX && nx != 0) attached->ui.key(nx > 0 ? UiKey::Right : UiKey::Left);
    if (ny != stickNavY && ny != 0) attached->ui.key(ny > 0 ? UiKey::Down : UiKey::Up);
    stickNavX = nx;
    stickNavY = ny;
  }

  // Any key, button or push of the stick wakes resting controls; the pointer's events do so in
  // the UI model.
  void stir(const SDL_Event& e) {
    if (!attached) return;
    const bool stick =
        e.type == SDL_CONTROLLERAXISMOTION && std::abs(e.caxis.value) > kStickThreshold * 32767;
    if (e.type == SDL_KEYDOWN || e.type == SDL_CONTROLLERBUTTONDOWN || e.type == SDL_FINGERDOWN || stick)
      attached->ui.stir();
  }

  void handle(const SDL_Event& e) {
    if (imguiSdl) ImGui_ImplSDL2_ProcessEvent(&e);
    stir(e);
    switch (e.type) {
      case SDL_QUIT:
        closeRequested = true;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) closeRequested = true;
        if (e.window.event == SDL_WINDOWEVENT_LEAVE && attached) attached->ui.pointerLeave();
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
          mustDraw = true;
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) keepWithinLargest(e.window.data1, e.window.data2);
        break;
      case SDL_KEYDOWN:
        onKey(e.key);
        break;
      case SDL_MOUSEMOTION:
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
      case SDL_MOUSEWHEEL:
        onPointer(e);
        break;
      case SDL_CONTROLLERDEVICEADDED:
        if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) pads.push_back(pad);
        break;
      case SDL_CONTROLLERDEVICEREMOVED:
        for (size_t i = 0; i < pads.size(); ++i)
          if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pads[i])) == e.cdevice.which) {
            SDL_GameControllerClose(pads[i]);
            pads.erase(pads.begin() + static_cast<long>(i));
            break;
          }
        break;
      case SDL_CONTROLLERBUTTONDOWN:
        onPadButton(e.cbutton);
        break;
      default:
        break;
    }
  }

  void beginImGuiFrame() {
    int w = 0, h = 0;
    windowSize(w, h);
    if (attached) ui.prepareFonts(attached->scene, w, h);
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
  }

  void endImGuiFrame(int dw, int dh) {
    ImGui::Render();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, dw, dh);
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
  }
};

DesktopSession::DesktopSession() : impl_(std::make_unique<Impl>()) {}
DesktopSession::~DesktopSession() = default;

void DesktopSession::prepareDriver() {
  if (!gRasteriserThreads.empty()) return;
  if (const char* own = std::getenv("LP_NUM_THREADS"); own && *own) {
    gRasteriserThreads = std::string(own) + " rasteriser threads (LP_NUM_THREADS)";
    return;
  }
  const int cores = usableCores();
  const int threads = std::clamp(cores / 4, 1, 4);
  setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 1);
  gRasteriserThreads = std::to_string(threads) + " rasteriser threads for " + std::to_string(cores) + " cores";
}

bool DesktopSession::open(const SessionOptions& o, std::string& error) {
  prepareDriver();
  Impl& s = *impl_;
  s.options = o;
  // The run loop handles SIGINT and SIGTERM itself, so it can end the frame and quit cleanly.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Touch presses the UI through the mouse events SDL makes from it.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  // The window's class names the program whatever its file is called, so a dock ties the window to
  // the desktop entry (its StartupWMClass); a class the user sets in the environment is kept.
  ::setenv("SDL_VIDEO_X11_WMCLASS", kWindowClass, 0);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) < 0) {
    error = std::string("cannot open the display: ") + SDL_GetError();
    return false;
  }
  s.sdlVideo = true;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (o.hidden) flags |= SDL_WINDOW_HIDDEN;
  // No larger than the display: a window past it costs memory for pixels no one sees.
  int width = o.width, height = o.height;
  SDL_Rect display{};
  if (SDL_GetDisplayUsableBounds(0, &display) == 0 && display.w > 0 && display.h > 0) {
    width = std::min(width, display.w);
    height = std::min(height, display.h);
  }
  s.window =
      SDL_CreateWindow("Chakra Room", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!s.window) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    s.shutdown();
    return false;
  }
  SDL_SetWindowMinimumSize(s.window, 320, 180);
  s.gl = SDL_GL_CreateContext(s.window);
  if (!s.gl) {
    error = std::string("cannot make an OpenGL 3.3 context: ") + SDL_GetError();
    s.shutdown();
    return false;
  }
  SDL_GL_MakeCurrent(s.window, s.gl);
  if (epoxy_gl_version() < 33) {
    error = "the OpenGL driver offers version " + std::to_string(epoxy_gl_version() / 10) + "." +
            std::to_string(epoxy_gl_version() % 10) + "; 3.3 is needed";
    s.shutdown();
    return false;
  }
  // Nor larger than the driver can draw, opened or resized.
  GLint maxTexture = 0, maxRenderbuffer = 0, maxViewport[2] = {0, 0};
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTexture);
  glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxRenderbuffer);
  glGetIntegerv(GL_MAX_VIEWPORT_DIMS, maxViewport);
  int pw = 0, ph = 0;
  SDL_GL_GetDrawableSize(s.window, &pw, &ph);
  const double pixelsPerPoint = width > 0 && pw > 0 ? static_cast<double>(pw) / width : 1.0;
  const int driverMax = std::min({maxTexture, maxRenderbuffer, maxViewport[0], maxViewport[1]});
  int maxW = display.w > 0 ? display.w : 16384, maxH = display.h > 0 ? display.h : 16384;
  if (driverMax > 0) {
    maxW = std::min(maxW, static_cast<int>(driverMax / pixelsPerPoint));
    maxH = std::min(maxH, static_cast<int>(driverMax / pixelsPerPoint));
  }
  s.maxW = maxW;
  s.maxH = maxH;
  SDL_SetWindowMaximumSize(s.window, maxW, maxH);
  if (width > maxW || height > maxH) {
    width = std::min(width, maxW);
    height = std::min(height, maxH);
    SDL_SetWindowSize(s.window, width, height);
  }
  if (width != o.width || height != o.height)
    std::fprintf(
        stderr,
        "chakra-room: a window of %dx%d is larger than this display and driver take (%dx%d); it opens "
        "at %dx%d\n",
        o.width, o.height, maxW, maxH, width, height);
  // A meditation: the screen must not go dark while it runs.
  SDL_DisableScreenSaver();

  s.textures = std::make_unique<TextureCache>();
  s.renderer = std::make_unique<Renderer>();
  const char* glRenderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const std::string name = glRenderer ? glRenderer : "";
  s.software = name.find("llvmpipe") != std::string::npos || name.find("softpipe") != std::string::npos ||
               name.find("swrast") != std::string::npos || name.find("Software") != std::string::npos;
  s.rendererName = name;
  int samples = o.msaaSamples;
  float scale = o.renderScale;
  long budget = 0;
  if (scale <= 0) {
    scale = 1.0f;
    if (s.software) {
      budget = kSoftwarePixelBudget;
      samples = 0;  // costs the processor four times the fill
    }
  }
  if (usableCores() <= 2) s.quickest = kQuickestOnTwoCores;
  if (!s.renderer->init(*s.textures, samples, scale, budget, error)) {
    error = "cannot build the renderer's shaders: " + error;
    s.shutdown();
    return false;
  }
  setVSync(1);
  return true;
}

bool DesktopSession::attach(Platform& platform, std::shared_ptr<FontBake> fonts) {
  Impl& s = *impl_;
  std::string error;
  if (!s.ensureImGui(error)) {
    platform.log("Desktop: " + error);
    return false;
  }
  s.attached = &platform;
  s.renderer->forgetScene();
  s.stillShown = false;
  s.ui.init(platform, *s.textures, std::move(fonts));
  setWindowIcon(s.window, platform.resources.sprite(kWindowIconSprite));
  if (s.options.sound && !s.audioOpen) s.audioOpen = s.audio.open(platform);
  if (s.audioOpen) platform.scene.setAudioOut(&s.audio);
  s.opener.install(platform);
  SDL_Window* window = s.window;
  platform.services.setFullScreenHandler([window] {
    const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  });
  char line[384];
  if (s.software)
    std::snprintf(line, sizeof line,
                  "Desktop: software renderer (%s, %s): the room within %ld pixels, scaled up to the "
                  "window, the figures and symbols at the window's size; a new picture when it has "
                  "moved, %d to %d times a second, and one at full size when it holds still",
                  s.rendererName.c_str(), gRasteriserThreads.c_str(), kSoftwarePixelBudget,
                  static_cast<int>(std::lround(1.0 / kSlowestPicture)),
                  static_cast<int>(std::lround(1.0 / s.quickest)));
  else if (s.renderer->msaaSamples())
    std::snprintf(line, sizeof line, "Desktop: GPU renderer (%s): full resolution, %dx multisampling",
                  s.rendererName.c_str(), s.renderer->msaaSamples());
  else
    std::snprintf(line, sizeof line,
                  "Desktop: GPU renderer (%s): full resolution; the driver offers no multisampling",
                  s.rendererName.c_str());
  platform.log(line);
  return true;
}

void DesktopSession::detach() {
  Impl& s = *impl_;
  if (!s.attached) return;
  s.attached->scene.setAudioOut(nullptr);
  s.attached->services.setOpenUrlHandler(nullptr);
  s.attached->services.setFullScreenHandler(nullptr);
  s.attached = nullptr;
}

double DesktopSession::now() const {
  static const double kPeriod = 1.0 / static_cast<double>(SDL_GetPerformanceFrequency());
  return static_cast<double>(SDL_GetPerformanceCounter()) * kPeriod;
}

bool DesktopSession::soundClock(double& seconds) const {
  return impl_->audioOpen && impl_->audio.soundClock(seconds);
}

void DesktopSession::sleep(double seconds) const {
  if (seconds > 0) SDL_Delay(static_cast<Uint32>(seconds * 1000.0));
}

void DesktopSession::pollEvents(double waitSeconds) {
  Impl& s = *impl_;
  SDL_Event e;
  if (waitSeconds > 0) {
    const int ms = static_cast<int>(std::ceil(std::max(waitSeconds, kMinWaitSeconds) * 1000.0));
    if (SDL_WaitEventTimeout(&e, ms)) s.handle(e);
  }
  while (SDL_PollEvent(&e)) s.handle(e);
  s.stickNavigation();
}

void DesktopSession::resize(int width, int height) {
  Impl& s = *impl_;
  if (!s.window) return;
  SDL_SetWindowSize(s.window, width, height);
  s.mustDraw = true;
  pollEvents();
}

void DesktopSession::drawableSize(int& width, int& height) const {
  width = height = 0;
  if (impl_->window) impl_->drawableSize(width, height);
}

void DesktopSession::windowState(int& width, int& height, bool& fullscreen) const {
  const Impl& s = *impl_;
  if (!s.window) return;
  const Uint32 flags = SDL_GetWindowFlags(s.window);
  fullscreen = (flags & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  if (fullscreen || (flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED))) return;
  int w = 0, h = 0;
  s.windowSize(w, h);
  if (w >= 320 && h >= 180) {
    width = w;
    height = h;
  }
}

bool DesktopSession::closeRequested() const { return impl_->closeRequested; }

bool DesktopSession::drawable() const {
  const Impl& s = *impl_;
  if (!s.window) return false;
  if (SDL_GetWindowFlags(s.window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) return s.options.hidden;
  int w = 0, h = 0;
  s.drawableSize(w, h);
  return w > 0 && h > 0;
}

void DesktopSession::gather(Platform& p) {
  Impl& s = *impl_;
  if (!s.attached) return;
  s.opener.reap();  // within the frame: a failure is shown on screen
  if (s.audioOpen) s.audio.trim();
  float h = 0, v = 0;
  s.axes(h, v);
  p.input.setAxis(Axis::Horizontal, h);
  p.input.setAxis(Axis::Vertical, v);
  int w = 0, ht = 0;
  s.drawableSize(w, ht);
  if (w > 0 && ht > 0 && (w != p.services.screenWidth || ht != p.services.screenHeight))
    p.services.setScreen(w, ht);
}

void DesktopSession::render(bool bestQuality, bool mustDraw) {
  Impl& s = *impl_;
  if (!s.attached || !drawable()) return;
  int dw = 0, dh = 0, ww = 0, wh = 0;
  s.drawableSize(dw, dh);
  s.windowSize(ww, wh);
  // Under a page that fills the window the room shows through softened: a small blurred
  // picture of it, taken again every few seconds (the start page can be up for a long time).
  // A frame with nothing changed on it (a static page) is not drawn again; the UI is still built,
  // so it answers input at once.
  Platform& p = *s.attached;
  ++s.framesRendered;
  s.ui.layout(p.ui, p.scene, ww, wh);
  const bool covered = s.ui.coversWindow(p.scene);
  bool refresh = false;
  if (covered && (bestQuality || p.time.unscaledTime() - s.backdropAt >= kBackdropSeconds)) {
    refresh = true;
    s.backdropAt = p.time.unscaledTime();
  }
  s.beginImGuiFrame();
  s.ui.build(p.scene);
  s.renderer->giveWayTo(shellui::optionsCardArea(p.scene, p.ui));
  ImGui::Render();
  const std::uint64_t print = fingerprint(ImGui::GetDrawData(), covered, refresh, dw, dh);
  s.drawnAlike = print == s.shownPrint ? s.drawnAlike + 1 : 1;
  bool draw = !covered || bestQuality || s.drawnAlike <= 2;
  const double now = p.time.unscaledTime();
  const bool paced = draw && !covered && !bestQuality && s.paced && s.software;
  const Impl::Pace pace = paced ? s.pace(now, dw, dh) : Impl::Pace::Picture;
  if (pace == Impl::Pace::Wait) draw = s.drawnAlike == 1;
  s.drewFrame = draw || mustDraw || s.mustDraw;
  if (s.drewFrame) {
    s.mustDraw = false;
    s.shownPrint = print;
    const bool again = pace == Impl::Pace::Wait && s.stillShown;  // the kept still picture, shown again
    if (!covered && !again) {
      s.pictureAt = now;
      s.sceneAt = p.time.time();
    }
    if (covered) {
      s.renderer->drawBackdrop(p.scene, p.time.time(), dw, dh, refresh);
      s.stillShown = false;
    } else if (pace == Impl::Pace::Still || again) {
      s.renderer->drawStill(p.scene, p.time.time(), dw, dh, !again);
      s.stillShown = true;
    } else {
      s.renderer->draw(p.scene, p.time.time(), dw, dh, bestQuality);
      s.stillShown = false;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, dw, dh);
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
  }
  s.textures->endFrame();
}

void DesktopSession::pacePictures(bool on) { impl_->paced = on; }
bool DesktopSession::drewFrame() const { return impl_->drewFrame; }

void DesktopSession::renderEmpty() {
  Impl& s = *impl_;
  std::string error;
  if (!drawable() || !s.ensureImGui(error)) return;
  int dw = 0, dh = 0;
  s.drawableSize(dw, dh);
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  s.clearWindow(dw, dh, {0, 0, 0, 1});
  s.endImGuiFrame(dw, dh);
  s.drewFrame = true;
}

void DesktopSession::presentFilled(Colour c) {
  Impl& s = *impl_;
  if (!s.window) return;
  int dw = 0, dh = 0;
  s.drawableSize(dw, dh);
  s.clearWindow(dw, dh, c);
  SDL_GL_SwapWindow(s.window);
}

bool DesktopSession::readPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) {
  Impl& s = *impl_;
  s.drawableSize(width, height);
  if (width <= 0 || height <= 0) return false;
  rgba.resize(static_cast<size_t>(width) * height * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  return glGetError() == GL_NO_ERROR;
}

void DesktopSession::present() {
  // A frame that was not drawn again leaves the last one on screen.
  if (impl_->drewFrame) SDL_GL_SwapWindow(impl_->window);
}

void DesktopSession::simulatePointer(float x, float y, bool down) {
  Impl& s = *impl_;
  // The mouse's own events, as SDL would queue them, so they take the same path.
  SDL_Event e{};
  const Uint32 window = s.window ? SDL_GetWindowID(s.window) : 0;
  if (x < 0) {
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_LEAVE;
    e.window.windowID = window;
    SDL_PushEvent(&e);
    s.simulatedDown = false;
    return;
  }
  e.type = SDL_MOUSEMOTION;
  e.motion.windowID = window;
  e.motion.x = static_cast<Sint32>(std::lround(x));
  e.motion.y = static_cast<Sint32>(std::lround(y));
  e.motion.state = s.simulatedDown ? SDL_BUTTON_LMASK : 0;
  SDL_PushEvent(&e);
  if (down != s.simulatedDown) {
    SDL_Event b{};
    b.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    b.button.windowID = window;
    b.button.button = SDL_BUTTON_LEFT;
    b.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    b.button.clicks = 1;
    b.button.x = e.motion.x;
    b.button.y = e.motion.y;
    SDL_PushEvent(&b);
    s.simulatedDown = down;
  }
}

void DesktopSession::simulateKey(const std::string& name, bool shift) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.state = SDL_PRESSED;
  e.key.keysym.sym = SDL_GetKeyFromName(name.c_str());
  e.key.keysym.scancode = SDL_GetScancodeFromKey(e.key.keysym.sym);
  e.key.keysym.mod = shift ? KMOD_LSHIFT : KMOD_NONE;
  if (impl_->window) e.key.windowID = SDL_GetWindowID(impl_->window);
  SDL_PushEvent(&e);
  e.type = SDL_KEYUP;
  e.key.state = SDL_RELEASED;
  SDL_PushEvent(&e);
}

void DesktopSession::setVSync(int count) {
  Impl& s = *impl_;
  // SDL has no swap interval of 3 (one frame every third refresh): any count above 0 means
  // "vertical sync on", an interval of 1; the loop's frame-rate cap keeps the pace asked for.
  const int interval = count > 0 ? 1 : 0;
  if (interval == s.swapInterval) return;
  s.swapInterval = interval;
  if (SDL_GL_SetSwapInterval(interval) < 0 && interval == 1) {
    // No vertical sync on this driver: the frame-rate cap alone paces the loop.
  }
}

}  // namespace cr
