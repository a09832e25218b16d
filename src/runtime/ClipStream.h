// Long clips played from their files. A clip too long to be held whole (a user's own hour-long
// recording) plays on its mixer channel as a silent carrier looped for ever, and a channel effect,
// the first the channel runs, puts the clip's next samples in its place: the channel's other
// effects (its level, fades and holds) then shape it exactly as they shape a short clip, and a
// pause holds it where it is. A thread of its own reads the file a block at a time into a buffer a
// few seconds long, ahead of the device, so the device's thread never waits on the disk; a looped
// clip starts over from its first frame without a gap. A file that cannot be read to the end (cut
// short or damaged) plays what it can and says so once in the log.
#pragma once

#include <SDL_mixer.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Resources.h"

namespace cr {

class Platform;

// One long clip as it plays, in the device's format.
class ClipStream {
 public:
  ClipStream(const AudioClip& clip, bool loop, int rate, Uint16 format, int channels);
  ~ClipStream();  // stops its thread
  ClipStream(const ClipStream&) = delete;
  ClipStream& operator=(const ClipStream&) = delete;

  // The next `len` bytes of what is heard, from the device's thread: silence past the end.
  void fill(Uint8* out, int len);
  // Every sample of a clip that is not looped has been given out (or there was none to give).
  bool finished() const;
  // A line for the log, once: the file could not be read to the end, or not at all.
  std::string takeNote();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// The mixer's long clips, one for each channel that plays one.
class StreamedChannels {
 public:
  StreamedChannels();
  ~StreamedChannels();
  StreamedChannels(const StreamedChannels&) = delete;
  StreamedChannels& operator=(const StreamedChannels&) = delete;

  // The silent chunk a long clip plays on.
  Mix_Chunk* carrier();
  // Channel `ch` starts `clip`: a long one gets its stream, as the channel's first effect (so call
  // it after the channel's effects were removed, before its others are registered), and true, as
  // its carrier must then loop for ever; any other lets go of the channel's stream, false.
  bool attach(int ch, const AudioClip& clip, bool loop, int rate, Uint16 format, int channels);
  // Lets go of the stream of a channel that was halted.
  void detach(int ch);
  // Once a frame: the notes of the long clips go to the log; the channels whose clip has ended,
  // to be halted (and detached) as a short clip halts by itself.
  std::vector<int> ended(Platform& platform);
  void clear();  // after every channel was halted

 private:
  std::unordered_map<int, std::unique_ptr<ClipStream>> streams_;
  std::vector<Uint8> silence_;
  Mix_Chunk* carrier_ = nullptr;
};

}  // namespace cr
