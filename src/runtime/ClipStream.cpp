#include "runtime/ClipStream.h"

#include <SDL.h>

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <thread>

#include "platform/ClipReader.h"
#include "platform/Platform.h"

namespace cr {

namespace {
constexpr long long kBlockFrames = 4096;  // read from the file at a time
constexpr double kAheadSeconds = 2.0;     // the buffer before the device: room for a slow disk
constexpr double kPrefillSeconds = 0.3;   // read before the first sample is heard

std::string seconds(double s) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", s);
  return text;
}
}  // namespace

struct ClipStream::State {
  State(const AudioClip& c, bool l) : clip(c), loop(l), reader(c->path, why) {}

  AudioClip clip;
  bool loop;
  std::string why;
  ClipReader reader;
  SDL_AudioStream* convert = nullptr;
  int frameBytes = 1;  // of the device's format
  Uint8 silence = 0;

  // The reading thread's own.
  std::vector<std::int16_t> block;
  std::vector<Uint8> moved;
  long long passFrames = 0;  // read since the clip last started over
  bool readerDone = false;   // nothing more goes into the converter
  bool noted = false;

  // Shared with the device's thread, under the lock.
  std::mutex lock;
  std::condition_variable room;
  std::vector<Uint8> ring;
  std::size_t head = 0, size = 0;
  bool drained = false;  // all that will ever be heard is in the ring
  bool quit = false;
  std::string note;
  std::thread reading;

  void say(std::string line) {
    if (noted) return;
    noted = true;
    std::lock_guard g(lock);
    note = std::move(line);
  }

  // One step of the reading thread: converted sound into the ring (waiting for room), or the next
  // block read and converted. False when nothing more will come, or the stream is let go.
  bool step() {
    if (const int ready = SDL_AudioStreamAvailable(convert); ready > 0) {
      std::size_t free;
      {
        std::unique_lock g(lock);
        room.wait(g, [&] { return quit || ring.size() - size >= std::size_t(frameBytes); });
        if (quit) return false;
        free = ring.size() - size;
      }
      std::size_t want = std::min({free, moved.size(), std::size_t(ready)});
      want -= want % std::size_t(frameBytes);
      const int got = SDL_AudioStreamGet(convert, moved.data(), static_cast<int>(want));
      if (got <= 0) {  // the converter failed: what is in the ring is all there is
        readerDone = true;
        SDL_AudioStreamClear(convert);
        return true;
      }
      std::lock_guard g(lock);
      for (std::size_t i = 0, at = (head + size) % ring.size(); i < std::size_t(got); ++i) {
        ring[at] = moved[i];
        if (++at == ring.size()) at = 0;
      }
      size += std::size_t(got);
      return true;
    }
    if (readerDone) {
      std::lock_guard g(lock);
      drained = true;
      return false;
    }
    const long long got = reader.read(block.data(), kBlockFrames);
    if (got > 0) {
      passFrames += got;
      SDL_AudioStreamPut(convert, block.data(), static_cast<int>(got * clip->channels * 2));
      if (got == kBlockFrames) return true;
    }
    // The end of what can be read: the clip's end, or where its file is cut short or damaged.
    if (passFrames < clip->frames)
      say("Resources: clip \"" + clip->name + "\" can be read for only " +
          seconds(double(passFrames) / clip->rate) + " of its " + seconds(clip->length()) + " seconds (" +
          clip->path + "); it plays as far as it can");
    if (loop && passFrames > 0 && reader.rewind()) {
      passFrames = 0;
      return true;
    }
    SDL_AudioStreamFlush(convert);
    readerDone = true;
    return true;
  }

  void run() {
    while (step()) {}
  }
};

ClipStream::ClipStream(const AudioClip& clip, bool loop, int rate, Uint16 format, int channels)
    : state_(std::make_unique<State>(clip, loop)) {
  State& s = *state_;
  s.frameBytes = std::max(1, int(SDL_AUDIO_BITSIZE(format) / 8) * channels);
  s.silence = SDL_AUDIO_ISSIGNED(format) ? 0 : 0x80;
  const auto ahead = static_cast<std::size_t>(kAheadSeconds * rate) * std::size_t(s.frameBytes);
  if (!s.reader.ok() || s.reader.channels() != clip->channels) {
    s.say("Resources: clip \"" + clip->name + "\" cannot be read (" + clip->path +
          (s.why.empty() ? "" : ": " + s.why) + ")");
    s.drained = true;
    return;
  }
  s.convert = SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(clip->channels), clip->rate, format,
                                 static_cast<Uint8>(channels), rate);
  if (!s.convert) {
    s.say("Desktop: sound \"" + clip->name + "\" cannot be converted: " + SDL_GetError());
    s.drained = true;
    return;
  }
  s.ring.resize(ahead);
  s.block.resize(static_cast<std::size_t>(kBlockFrames) * std::size_t(clip->channels));
  s.moved.resize(std::size_t(1) << 16);
  // The first part is read here, so the clip is heard from its first sample.
  const auto prefill = static_cast<std::size_t>(kPrefillSeconds * rate) * std::size_t(s.frameBytes);
  while (s.size < prefill && s.step()) {}
  if (!s.drained) s.reading = std::thread([&s] { s.run(); });
}

ClipStream::~ClipStream() {
  State& s = *state_;
  {
    std::lock_guard g(s.lock);
    s.quit = true;
  }
  s.room.notify_all();
  if (s.reading.joinable()) s.reading.join();
  if (s.convert) SDL_FreeAudioStream(s.convert);
}

void ClipStream::fill(Uint8* out, int len) {
  State& s = *state_;
  std::size_t n = 0;
  if (len <= 0) return;
  {
    std::lock_guard g(s.lock);
    n = std::min(s.size, std::size_t(len));
    for (std::size_t i = 0; i < n; ++i) {
      out[i] = s.ring[s.head];
      if (++s.head == s.ring.size()) s.head = 0;
    }
    s.size -= n;
  }
  s.room.notify_one();
  std::memset(out + n, s.silence, std::size_t(len) - n);  // past the end, or the disk fell behind
}

bool ClipStream::finished() const {
  std::lock_guard g(state_->lock);
  return state_->drained && state_->size == 0;
}

std::string ClipStream::takeNote() {
  std::lock_guard g(state_->lock);
  std::string n;
  n.swap(state_->note);
  return n;
}

namespace {
void streamEffect(int, void* stream, int len, void* udata) {
  static_cast<ClipStream*>(udata)->fill(static_cast<Uint8*>(stream), len);
}
}  // namespace

StreamedChannels::StreamedChannels() : silence_(4096, 0) {}

StreamedChannels::~StreamedChannels() { clear(); }

Mix_Chunk* StreamedChannels::carrier() {
  if (!carrier_) carrier_ = Mix_QuickLoad_RAW(silence_.data(), static_cast<Uint32>(silence_.size()));
  return carrier_;
}

bool StreamedChannels::attach(int ch, const AudioClip& clip, bool loop, int rate, Uint16 format,
                              int channels) {
  streams_.erase(ch);
  if (!clip || !clip->streamed()) return false;
  auto s = std::make_unique<ClipStream>(clip, loop, rate, format, channels);
  if (!Mix_RegisterEffect(ch, &streamEffect, nullptr, s.get())) return false;  // the carrier's silence, once
  streams_[ch] = std::move(s);
  return true;
}

void StreamedChannels::detach(int ch) { streams_.erase(ch); }

std::vector<int> StreamedChannels::ended(Platform& platform) {
  std::vector<int> done;
  for (auto& [ch, s] : streams_) {
    if (std::string note = s->takeNote(); !note.empty()) platform.log(note);
    if (s->finished()) done.push_back(ch);
  }
  return done;
}

void StreamedChannels::clear() {
  streams_.clear();
  if (carrier_) Mix_FreeChunk(carrier_);
  carrier_ = nullptr;
}

}  // namespace cr
