// What the program asks of the machine it runs on: which platform it is, the screen and its safe
// area, quitting, opening a web address, full screen and the wall clock.
#pragma once

#include <string>
#include <string_view>

#include "platform/Callback.h"
#include "platform/Journal.h"
#include "platform/Math.h"

namespace cr {

class Trace;

enum class PlatformId { Linux, Windows, MacOS, Android, IPhone, TvOS, Other };
std::string_view platformName(PlatformId p);

class Services {
 public:
  PlatformId platform = PlatformId::Linux;
  int targetFrameRate = -1;
  int vSyncCount = 1;
  int screenWidth = 1920, screenHeight = 1080;
  Rect safeArea{0, 0, 1920, 1080};
  bool screenNeverSleeps = false;

  // The screen's size in pixels; the safe area is all of it.
  void setScreen(int width, int height) {
    screenWidth = width;
    screenHeight = height;
    safeArea = {0, 0, static_cast<float>(width), static_cast<float>(height)};
  }
  void quit();
  bool quitRequested() const { return quit_; }
  // Asks the machine to open a web address (the runtime decides what it accepts).
  void openUrl(std::string_view url);
  void setOpenUrlHandler(Callback<void(const std::string&)> fn) { openUrl_ = std::move(fn); }
  // Asks the window to go to full screen or back; false where there is no window.
  bool toggleFullScreen() {
    if (!fullScreen_) return false;
    fullScreen_();
    return true;
  }
  void setFullScreenHandler(Callback<void()> fn) { fullScreen_ = std::move(fn); }
  // The runtime's word that the machine could not open an address (no browser there); whoever
  // listens tells the user. Called within a frame.
  void openUrlFailed(std::string_view url) {
    if (openUrlFailed_) openUrlFailed_(std::string(url));
  }
  void setOpenUrlFailedHandler(Callback<void(const std::string&)> fn) { openUrlFailed_ = std::move(fn); }
  // Told once, when the program is asked to quit (before the run ends).
  void setQuitHandler(Callback<void()> fn) { onQuit_ = std::move(fn); }
  void setTrace(Trace* t) { trace_ = t; }

  // The wall clock in local time, which only the journal reads; the runner gives it (a test its own
  // clock). The epoch itself where none was given.
  LocalTime localNow() const { return clock_ ? clock_() : LocalTime{}; }
  void setClock(Callback<LocalTime()> fn) { clock_ = std::move(fn); }
  // The practice journal of this run; none (null) for a run that keeps none. Not owned.
  JournalStore* journal = nullptr;

 private:
  bool quit_ = false;
  Callback<void(const std::string&)> openUrl_, openUrlFailed_;
  Callback<void()> fullScreen_, onQuit_;
  Callback<LocalTime()> clock_;
  Trace* trace_ = nullptr;
};

}  // namespace cr
