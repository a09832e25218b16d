// The scene's audio players on SDL2_mixer, told about every play, stop, hold and volume change
// through Scene::AudioOut. A player sounds at its volume times its clip's scale (at most full),
// times the listener's level for its kind; what is heard moves there smoothly, sample by sample:
// a stopped or replaced line fades out over 50 ms on a channel of its own while the next begins,
// pause, resume and mute take 30 ms, any other change of level glides over 300 ms. The soundscape
// is the room: never heard under a quarter of its level (12 dB under it) while a practice runs,
// going on from where its loop was when it comes back, crossfaded into the next centre's, and
// stepped back 8 dB under a spoken line. The bowl struck once the room has faded (the sleep
// timer's end) is struck softly, 18 dB under its level. The model and the trace keep the levels
// the program set; only what is heard is shaped. With no sound device the program runs on
// silently: open() fails, nothing is attached, and the audio model still advances as it does
// headless.
#pragma once

#include <memory>

#include "platform/Platform.h"

namespace cr {

class MixerAudio : public Scene::AudioOut {
 public:
  // Clips ready to play are kept while they fit this many bytes; the least recently played that
  // is not playing goes first, and its samples are freed (decoded again from its file if needed).
  // The ambient loop, the long spoken guide and a good many lines (a line is decoded again from
  // its file in about a millisecond).
  static constexpr size_t kDefaultBudgetBytes = size_t(8) << 20;
  // The device's rate: the program's soundscapes are made at it, its voices (16 kHz) step up.
  static constexpr int kDeviceRate = 22050;

  // A clip not played for this long is let go even within the budget: the memory held follows
  // what the session plays now.
  static constexpr unsigned kDefaultIdleMs = 60000;

  explicit MixerAudio(size_t budgetBytes = kDefaultBudgetBytes, unsigned idleMs = kDefaultIdleMs);
  ~MixerAudio() override;
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

  // Opens the sound device; false (with a diagnostic line) when there is none.
  bool open(Platform& platform);
  void close();

  bool isOpen() const;
  // Call it every frame: faded sounds stop, a soundscape not taken up again fades away, the
  // soundscape's duck follows the voice, and clips left unplayed for the idle time are let go
  // (looked at once a second).
  void trim();
  // What the device is doing for `node`'s player (for tests and diagnostics).
  bool playing(const NodeData* node) const;
  int volumeOf(const NodeData* node) const;  // 0..128: the level it is heard at, or moving to
  bool held(const NodeData* node) const;
  // The sound's own clock: seconds of sound the device has taken since it opened (its first
  // sample at 0), on the device's pace rather than the machine's. False with no device.
  bool soundClock(double& seconds) const;
  size_t convertedClips() const;
  size_t heldBytes() const;

  void play(const AudioSourceData& src, NodeData* node) override;
  void stop(NodeData* node) override;
  void volume(const AudioSourceData& src, NodeData* node) override;
  void hold(NodeData* node, bool held) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace cr
