// The mixer with SDL's disk audio driver writing its output to a file, for the tests that listen to
// it. The device is the program's: 22050 samples a second, mono, 16-bit.
#pragma once

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/Platform.h"
#include "runtime/Audio.h"
#include "support/SoundMeasure.h"

namespace cr::test {

inline constexpr int kRecordingRate = 22050;

// The mixer with SDL's disk audio driver writing its output to a file, in real time (or, `fast`,
// about forty times as fast, where only what is heard matters, not when).
class Recording {
 public:
  explicit Recording(bool fast = false)
      : path_(
            (std::filesystem::temp_directory_path() / ("chakra-mixer-" + std::to_string(::getpid()) + ".raw"))
                .string()) {
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", path_.c_str(), 1);
    if (fast)
      ::setenv("SDL_DISKAUDIODELAY", "1", 1);  // a millisecond for each 46 ms buffer
    else
      ::unsetenv("SDL_DISKAUDIODELAY");
    p.setLogSink([this](std::string_view line) { log.emplace_back(line); });
    open_ = mixer.open(p);
    p.scene.setAudioOut(&mixer);
  }
  ~Recording() { std::filesystem::remove(path_); }
  bool open() const { return open_; }

  Node player(const char* name, SoundKind kind, bool loop = false) {
    Node n = p.scene.create(name);
    AudioSourceData& a = p.scene.addAudioSource(n);
    a.kind = kind;
    a.loop = loop;
    return n;
  }
  // Waits, calling the mixer once a frame as the program does.
  void wait(double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
      mixer.trim();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  // Seconds of sound written so far (a little behind what was mixed: the file is buffered).
  double written() const {
    std::error_code e;
    const auto bytes = std::filesystem::file_size(path_, e);
    return e ? 0.0 : double(bytes) / 2 / kRecordingRate;
  }
  // Waits until this many more seconds of sound were written.
  void waitWritten(double seconds) {
    const double until = written() + seconds;
    while (written() < until) {
      mixer.trim();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  Sound finish() {
    p.scene.setAudioOut(nullptr);
    mixer.close();
    return readRaw(path_, kRecordingRate);
  }

  Platform p;
  MixerAudio mixer;
  std::vector<std::string> log;  // the mixer's diagnostic lines

 private:
  std::string path_;
  bool open_ = false;
};

}  // namespace cr::test
