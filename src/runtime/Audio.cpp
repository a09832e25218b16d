#include "runtime/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/ClipStream.h"

namespace cr {

namespace {
// The program's voices and soundscapes are mono recordings: a mono device plays them at half the
// memory of stereo (a stereo file a user puts in is mixed down). At the device's rate a minute-long
// ambient loop is about 2.6 MB, a spoken line a few hundred KB.
constexpr int kDeviceChannels = 1;
// About 46 ms a buffer: a spoken line starts without a noticeable delay, the device wakes the
// processor only about twenty times a second, and closing it waits for no more than that.
constexpr int kBufferFrames = 1024;
constexpr double kStoppedSeconds = 0.25;  // a device that took no buffer for this long has stopped

// libasound prints every step of a failed device search on stderr: eight lines on a machine without
// a sound card. While the device is opened its lines are held here. Where the device did not open
// on a machine that has a sound card they are printed as libasound would have; otherwise one line
// in the log counts them (the program says there once that it runs silently). Once the device is
// open, libasound's later errors reach stderr as usual. libasound is looked up as SDL loads it, at
// run time, so the program does not link it.
class AlsaLines {
 public:
  AlsaLines() {
    lib_ = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!lib_) return;
    setHandler_ = reinterpret_cast<SetHandler>(::dlsym(lib_, "snd_lib_error_set_handler"));
    nextCard_ = reinterpret_cast<NextCard>(::dlsym(lib_, "snd_card_next"));
    if (setHandler_) setHandler_(&hold);
  }
  ~AlsaLines() {
    if (setHandler_) setHandler_(nullptr);  // libasound's own printer again
    if (lib_) ::dlclose(lib_);
  }
  AlsaLines(const AlsaLines&) = delete;
  AlsaLines& operator=(const AlsaLines&) = delete;

  // Hands the held lines on: to stderr where a sound card exists and the device did not open,
  // else to the log.
  void release(Platform& platform, bool opened) {
    std::vector<std::string> lines;
    {
      std::lock_guard lock(mutex());
      lines.swap(held());
    }
    if (lines.empty()) return;
    if (!opened && hasCard()) {
      for (const std::string& line : lines) std::fprintf(stderr, "%s\n", line.c_str());
    } else {
      platform.log("Desktop: libasound wrote " + std::to_string(lines.size()) +
                   " lines while the sound device was looked for (" + (hasCard() ? "" : "no sound card; ") +
                   "the last: " + lines.back() + ")");
    }
  }

 private:
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  using NextCard = int (*)(int*);

  // libasound's handler is handed no context, so the held lines are kept once for the process
  // (SDL may look for devices from a thread of its own).
  static std::mutex& mutex() {
    static std::mutex m;
    return m;
  }
  static std::vector<std::string>& held() {
    static std::vector<std::string> lines;
    return lines;
  }
  // The line libasound's own printer writes.
  static void hold(const char* file, int line, const char* function, int err, const char* fmt, ...) {
    char message[512];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(message, sizeof message, fmt, args);
    va_end(args);
    std::string text = std::string("ALSA lib ") + (file ? file : "") + ":" + std::to_string(line) + ":(" +
                       (function ? function : "") + ") " + message;
    if (err) text += std::string(": ") + std::strerror(err < 0 ? -err : err);
    std::lock_guard lock(mutex());
    held().push_back(std::move(text));
  }
  bool hasCard() const {
    int card = -1;
    return nextCard_ && nextCard_(&card) == 0 && card >= 0;
  }

  void* lib_ = nullptr;
  SetHandler setHandler_ = nullptr;
  NextCard nextCard_ = nullptr;
};

// Soft edges. What the players are told happens at once in the model and in the trace; what is
// heard moves there smoothly, so nothing clicks or is cut mid-word.
constexpr float kTailSeconds = 0.05f;  // a line stopped or replaced by the next fades out
constexpr float kHoldSeconds = 0.03f;  // pause, resume and mute
constexpr float kGlideSeconds = 0.3f;  // any other change of level

// The soundscape is the room: it breathes with the practice but never falls silent between its
// steps. It is heard at least a quarter of its own level (12 dB under it), however far a step fades
// it or for however short a while it is stopped; one that comes back goes on from where its loop
// was, and one centre's soundscape gives way to the next by an equal-power crossfade.
constexpr float kFloor = 0.25f;
constexpr float kCrossfadeSeconds = 1.5f;
constexpr Uint64 kLingerMs = 4000;  // a stopped soundscape waits at its floor this long for a return
constexpr int kKeptBeds = 2;        // soundscapes kept paused where their loop was, for a return

// Under a spoken line the soundscape steps back, quickly down and slowly up: with the soundscapes
// made quiet in the voice's band, this keeps every line as clear over the room as on its own.
constexpr float kDuck = 0.4f;  // -8 dB
constexpr float kDuckDownSeconds = 0.15f;
constexpr float kDuckUpSeconds = 0.6f;

// The bowl that closes the sleep timer rings into a faded room: struck softly, well under the
// room's own level, so it does not wake a sleeper.
constexpr float kSleepBowl = 0.12f;  // -18 dB
constexpr float kSoftStrikeSeconds = 0.4f;
// The sleep timer's fade starts from the room's full level and falls slowly at first (it is
// squared over the last minute). What is heard sinks to a hush 12 dB under it from the first
// moment of that minute (its first step still holds full level) and fades on from there, so the
// whole last minute stays as quiet as the bowl that ends it; the room comes back to its level
// gently if the timer is stopped.
constexpr float kSleepHush = 0.25f;
constexpr float kHushSeconds = 0.03f;

constexpr float kHalfPi = 1.57079632679f;

// A gain moving from one value to another over a number of samples, in a straight line or along
// the quarter sine of an equal-power crossfade.
struct Ramp {
  float gain = 0, from = 0, to = 0, t = 1, dt = 1;
  bool equalPower = false;

  void set(float target, float seconds, int rate, bool ep = false) {
    if (target == to && (t >= 1 || equalPower == ep)) return;
    from = gain;
    to = target;
    equalPower = ep;
    t = 0;
    dt = seconds > 0 && rate > 0 ? 1.0f / (seconds * static_cast<float>(rate)) : 1.0f;
  }
  void jump(float target) {
    gain = from = to = target;
    t = 1;
  }
  bool settled() const { return t >= 1; }
  float next() {
    if (t >= 1) return gain = to;
    t = std::min(1.0f, t + dt);
    float k = t;
    if (equalPower) k = to > from ? std::sin(t * kHalfPi) : 1.0f - std::cos(t * kHalfPi);
    return gain = from + (to - from) * k;
  }
};

// One mixer channel as it is heard.
struct Lane {
  const NodeData* owner = nullptr;  // the player it sounds for; none for a line fading away or a
                                    // soundscape waiting for its return
  SoundKind kind = SoundKind::Voice;
  const ClipData* clip = nullptr;
  Ramp level, duck;
  Ramp hush{1, 1, 1};  // the sleep timer's, on all but the bell
  float target = 0;          // the level its player asks for, as heard (before the duck)
  float bed = 0;             // of a soundscape: its player's level when it began, which the floor is under
  bool held = false;         // its player is held: the lane fades out, then pauses
  bool pauseAtZero = false;  // pause the channel once the level reaches silence
  bool haltAtZero = false;   // stop it then
  bool paused = false;       // paused by that
  bool sleepBowl = false;
  bool mutedSeen = false;  // the mute as last applied, so a change of it moves quickly
  Uint64 lingerUntil = 0;  // a soundscape without its player waits at its floor until then
  Uint64 lastHeard = 0;
};

}  // namespace

struct MixerAudio::Impl {
  Impl(size_t b, unsigned idle) : budget(b), idleMs(idle) {}
  size_t budget;
  Uint64 idleMs;
  Platform* platform = nullptr;
  bool open = false;
  int rate = 0, channels = 0;
  Uint16 format = 0;

  struct Entry {
    AudioClip keep;          // keeps the pointer we key on from being reused by another clip
    std::vector<Uint8> pcm;  // the converted samples; empty when the chunk plays the clip's own
    size_t bytes = 0;
    Mix_Chunk* chunk = nullptr;
    std::uint64_t lastUse = 0;
    Uint64 lastUseMs = 0;  // SDL's clock
  };
  std::unordered_map<const ClipData*, Entry> chunks;
  size_t bytes = 0;
  std::uint64_t clock = 0;
  Uint64 nextTrimMs = 0;
  std::unordered_map<const NodeData*, int> channelOf;
  std::vector<const ClipData*> playingOn;  // per channel, the clip last started on it
  StreamedChannels streams;                // the long clips, played from their files

  // The device's own clock: the frames it has taken since it opened, and when it took the last
  // buffer (SDL's performance counter), both written in the device's thread.
  std::atomic<Uint64> framesTaken{0};
  std::atomic<Uint64> lastTakenAt{0};
  static void taken(void* udata, Uint8* stream, int len);

  // Playing for a player (a line fading out after it was stopped may be cut short for room).
  bool inUse(const ClipData* c) const {
    for (size_t ch = 0; ch < playingOn.size(); ++ch) {
      if (playingOn[ch] != c) continue;
      bool tail;
      {
        std::lock_guard<std::mutex> g(lock);
        tail = ch < lanes.size() && !lanes[ch].owner && lanes[ch].haltAtZero;
      }
      if (!tail && Mix_Playing(static_cast<int>(ch))) return true;
    }
    return false;
  }

  void drop(const ClipData* clip) {
    for (size_t ch = 0; ch < playingOn.size(); ++ch)
      if (playingOn[ch] == clip) {
        Mix_HaltChannel(static_cast<int>(ch));
        playingOn[ch] = nullptr;
      }
    Entry& e = chunks[clip];
    Mix_FreeChunk(e.chunk);
    bytes -= e.bytes;
    e.keep->release();  // decoded again from its file if it is played again
    chunks.erase(clip);
  }

  void evictFor(size_t more) {
    while (bytes + more > budget) {
      const ClipData* oldest = nullptr;
      std::uint64_t when = UINT64_MAX;
      for (auto& [k, e] : chunks)
        if (e.lastUse < when && !inUse(k)) {
          when = e.lastUse;
          oldest = k;
        }
      if (!oldest) return;
      drop(oldest);
    }
  }

  void used(Entry& e) {
    e.lastUse = ++clock;
    e.lastUseMs = SDL_GetTicks64();
  }

  // `in` (the clip's samples) in the device's format, into `out`. Converted through a stream in
  // pieces, so only the result is ever held whole: a long loop converted in one go would need
  // several times its size at once.
  bool convert(const ClipData& clip, const std::vector<std::int16_t>& in, std::vector<Uint8>& out) {
    SDL_AudioStream* stream = SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(clip.channels), clip.rate,
                                                 format, static_cast<Uint8>(channels), rate);
    if (!stream) {
      platform->log(std::string("Desktop: sound \"") + clip.name +
                    "\" cannot be converted: " + SDL_GetError());
      return false;
    }
    const double ratio =
        static_cast<double>(rate) * channels / (static_cast<double>(clip.rate) * clip.channels);
    out.reserve(static_cast<size_t>(static_cast<double>(in.size()) * ratio * 2.0) + 4096);
    const size_t piece = size_t(4096) * static_cast<size_t>(clip.channels);  // whole frames at a time
    std::vector<Uint8> got(65536);
    auto drain = [&] {
      for (int n; (n = SDL_AudioStreamGet(stream, got.data(), static_cast<int>(got.size()))) > 0;)
        out.insert(out.end(), got.data(), got.data() + n);
    };
    bool ok = true;
    for (size_t at = 0; ok && at < in.size(); at += piece) {
      const size_t n = std::min(piece, in.size() - at);
      ok = SDL_AudioStreamPut(stream, in.data() + at, static_cast<int>(n * sizeof(std::int16_t))) == 0;
      drain();
    }
    ok = ok && SDL_AudioStreamFlush(stream) == 0;
    drain();
    SDL_FreeAudioStream(stream);
    return ok && !out.empty();
  }

  // The clip in the device's format, kept while the budget allows. A clip already in it (the
  // program's own sounds are) plays from its own samples; any other is converted once, and only
  // the converted copy is kept.
  Mix_Chunk* chunkFor(const AudioClip& clip) {
    if (!clip || clip->rate <= 0 || clip->channels <= 0) return nullptr;
    if (clip->streamed()) return streams.carrier();
    auto it = chunks.find(clip.get());
    if (it != chunks.end()) {
      used(it->second);
      return it->second.chunk;
    }
    const std::vector<std::int16_t>& in = clip->pcm();
    if (in.empty()) return nullptr;
    Entry e;
    e.keep = clip;
    const Uint8* data = reinterpret_cast<const Uint8*>(in.data());
    size_t size = in.size() * sizeof(std::int16_t);
    if (clip->rate != rate || clip->channels != channels || format != AUDIO_S16SYS) {
      const bool ok = convert(*clip, in, e.pcm);
      clip->release();
      if (!ok) return nullptr;
      data = e.pcm.data();
      size = e.pcm.size();
    }
    evictFor(size);
    // The entry's buffer moves into the map with it, so the chunk's pointer stays good.
    e.chunk = Mix_QuickLoad_RAW(const_cast<Uint8*>(data), static_cast<Uint32>(size));
    if (!e.chunk) return nullptr;
    e.bytes = size;
    used(e);
    bytes += size;
    Mix_Chunk* c = e.chunk;
    chunks.emplace(clip.get(), std::move(e));
    return c;
  }

  // ---- what is heard: every channel's gain, moved sample by sample in the device's thread ----
  std::vector<Lane> lanes;  // per mixer channel; resized and changed only under the lock
  mutable std::mutex lock;  // shared with the device's thread; no Mix_ call is made while holding it
  const Scene* scene = nullptr;

  const SoundLevels* levels() const { return scene ? &scene->soundLevels() : nullptr; }
  bool hushed() const { return levels() && levels()->fading(); }
  float gainOf(SoundKind k) const { return levels() ? levels()->gain(k) : 1.0f; }
  // The sleep timer's hush of a lane as it is now.
  float hushOf(SoundKind k) const { return k != SoundKind::Bell && hushed() ? kSleepHush : 1.0f; }
  bool muted() const { return levels() && levels()->muted(); }
  // How fast a lane moves to a new level: quickly for mute, else a glide.
  float glideFor(Lane& l) const {
    const bool m = muted();
    const float seconds = m != l.mutedSeen ? kHoldSeconds : kGlideSeconds;
    l.mutedSeen = m;
    return seconds;
  }

  int laneOf(const NodeData* node) const {
    auto it = channelOf.find(node);
    return it == channelOf.end() ? -1 : it->second;
  }

  // What a lane's player asks to be heard at: its volume and its clip's scale (the device cannot go
  // above full), the soundscape's floor, then the listener's level for its kind.
  float heard(const AudioSourceData& s, const Lane& lane) const {
    float v = std::clamp(s.volume * s.scale, 0.0f, 1.0f);
    if (lane.kind == SoundKind::Soundscape) v = std::max(v, lane.bed * kFloor);
    if (lane.sleepBowl) v *= kSleepBowl;
    return v * gainOf(lane.kind);
  }

  // A channel free for a new sound: one no player holds that is silent (stopped, or a line that
  // has faded out). A soundscape waiting for its return is not free.
  int acquire() {
    std::vector<std::pair<int, bool>> candidates;  // channel, faded out
    {
      std::lock_guard<std::mutex> g(lock);
      for (size_t i = 0; i < lanes.size(); ++i) {
        const Lane& l = lanes[i];
        const int ch = static_cast<int>(i);
        if (l.owner && laneOf(l.owner) == ch) continue;
        candidates.emplace_back(ch, l.haltAtZero && l.level.settled() && l.level.gain == 0);
      }
    }
    for (auto [ch, faded] : candidates)
      if (faded || !Mix_Playing(ch)) return ch;
    const int n = Mix_AllocateChannels(-1);
    Mix_AllocateChannels(n + 8);
    std::lock_guard<std::mutex> g(lock);
    lanes.resize(static_cast<size_t>(n) + 8);
    playingOn.resize(static_cast<size_t>(n) + 8, nullptr);
    return n;
  }

  // Starts `chunk` on channel `ch` for `node`'s player, heard at `gain` at once.
  void start(int ch, const AudioSourceData& src, NodeData* node, Mix_Chunk* chunk, Lane lane) {
    Mix_HaltChannel(ch);
    lane.owner = node;
    lane.kind = src.kind;
    lane.clip = src.clip.get();
    lane.mutedSeen = muted();
    lane.hush.jump(hushOf(lane.kind));
    lane.lastHeard = SDL_GetTicks64();
    {
      std::lock_guard<std::mutex> g(lock);
      lanes[ch] = lane;
    }
    Mix_UnregisterAllEffects(ch);
    const bool streamed = streams.attach(ch, src.clip, src.loop, rate, format, channels);
    Mix_RegisterEffect(ch, &Impl::effect, nullptr, this);
    Mix_Volume(ch, MIX_MAX_VOLUME);
    playingOn[ch] = src.clip.get();
    channelOf[node] = ch;
    Mix_PlayChannel(ch, chunk, src.loop || streamed ? -1 : 0);
  }

  // The lane goes on without its player, fading to silence; then it stops, or pauses where it is.
  void fadeAway(int ch, float seconds, bool equalPower, bool pause) {
    std::lock_guard<std::mutex> g(lock);
    Lane& l = lanes[ch];
    l.owner = nullptr;
    l.lingerUntil = 0;
    l.level.set(0, seconds, rate, equalPower);
    l.pauseAtZero = pause;
    l.haltAtZero = !pause;
  }

  // The soundscape's level under the voice: stepped back while a line is spoken.
  void updateDuck() {
    // A player's lane keeps its owner after its line ended: the device says which still play.
    bool speaking = false;
    for (const auto& [node, ch] : channelOf) {
      bool voice;
      {
        std::lock_guard<std::mutex> g(lock);
        voice = lanes[ch].kind == SoundKind::Voice && lanes[ch].owner == node && !lanes[ch].held;
      }
      if (voice && Mix_Playing(ch)) {
        speaking = true;
        break;
      }
    }
    std::lock_guard<std::mutex> g(lock);
    for (Lane& l : lanes)
      if (l.kind == SoundKind::Soundscape)
        l.duck.set(speaking ? kDuck : 1.0f, speaking ? kDuckDownSeconds : kDuckUpSeconds, rate);
  }

  // The sleep timer's hush follows its fade from the frame the fade begins, on every lane.
  void updateHush() {
    const bool h = hushed();
    std::lock_guard<std::mutex> g(lock);
    for (Lane& l : lanes) l.hush.set(hushOf(l.kind), h ? kHushSeconds : kCrossfadeSeconds, rate);
  }

  void playSoundscape(const AudioSourceData& src, NodeData* node, Mix_Chunk* chunk);
  void housekeeping();
  static void effect(int chan, void* stream, int len, void* udata);
};

// In the device's thread, as the mixer takes each channel's next samples: the lane's gain applied
// sample by sample.
void MixerAudio::Impl::effect(int chan, void* stream, int len, void* udata) {
  Impl& a = *static_cast<Impl*>(udata);
  std::lock_guard<std::mutex> g(a.lock);
  if (chan < 0 || static_cast<size_t>(chan) >= a.lanes.size() || a.format != AUDIO_S16SYS) return;
  Lane& l = a.lanes[static_cast<size_t>(chan)];
  auto* s = static_cast<std::int16_t*>(stream);
  const int channels = std::max(1, a.channels);
  const int frames = len / static_cast<int>(sizeof(std::int16_t)) / channels;
  for (int f = 0; f < frames; ++f) {
    const float gain = l.level.next() * l.duck.next() * l.hush.next();
    for (int c = 0; c < channels; ++c, ++s)
      *s = static_cast<std::int16_t>(std::lrintf(std::clamp(*s * gain, -32768.0f, 32767.0f)));
  }
  if (l.pauseAtZero && !l.paused && l.level.settled() && l.level.gain == 0) {
    l.paused = true;
    Mix_Pause(chan);  // the device's lock is already held by this thread, and it is re-entrant
  }
}

void MixerAudio::Impl::taken(void* udata, Uint8*, int len) {
  Impl& a = *static_cast<Impl*>(udata);
  const int frameBytes = static_cast<int>(sizeof(std::int16_t)) * std::max(1, a.channels);
  a.framesTaken.fetch_add(static_cast<Uint64>(len / frameBytes));
  a.lastTakenAt.store(SDL_GetPerformanceCounter());
}

void MixerAudio::Impl::playSoundscape(const AudioSourceData& src, NodeData* node, Mix_Chunk* chunk) {
  // The same soundscape still sounding or kept paused goes on from where it is; any other gives way.
  int same = -1;
  std::vector<int> others;
  {
    std::lock_guard<std::mutex> g(lock);
    for (size_t ch = 0; ch < lanes.size(); ++ch) {
      const Lane& l = lanes[ch];
      if (l.kind != SoundKind::Soundscape || (l.owner && l.owner != node)) continue;
      if (l.clip == src.clip.get() && same < 0)
        same = static_cast<int>(ch);
      else
        others.push_back(static_cast<int>(ch));
    }
  }
  for (int ch : others)
    if (Mix_Playing(ch)) fadeAway(ch, kCrossfadeSeconds, true, true);
  if (same >= 0 && !Mix_Playing(same)) same = -1;
  Lane fresh;
  fresh.kind = SoundKind::Soundscape;
  fresh.bed = std::clamp(src.volume * src.scale, 0.0f, 1.0f);
  if (same < 0) {
    const int ch = acquire();
    fresh.target = heard(src, fresh);
    fresh.duck.jump(1);
    fresh.level.set(fresh.target, kCrossfadeSeconds, rate, true);
    start(ch, src, node, chunk, fresh);
    return;
  }
  bool resume = false;
  {
    std::lock_guard<std::mutex> g(lock);
    Lane& l = lanes[same];
    l.owner = node;
    l.bed = fresh.bed;
    l.target = heard(src, l);
    l.held = l.pauseAtZero = l.haltAtZero = false;
    l.lingerUntil = 0;
    l.lastHeard = SDL_GetTicks64();
    l.mutedSeen = muted();
    l.level.set(l.target, kCrossfadeSeconds, rate, true);
    resume = l.paused;
    l.paused = false;
  }
  playingOn[same] = src.clip.get();
  channelOf[node] = same;
  if (resume) Mix_Resume(same);
}

// Once a frame: lanes that have faded out stop, a soundscape that was not taken up again fades and
// waits paused (only the last few are kept), those waiting follow mute and the levels, and the duck
// follows the voice.
void MixerAudio::Impl::housekeeping() {
  for (int ch : streams.ended(*platform)) {  // a long clip at its end stops as a short one does
    Mix_HaltChannel(ch);
    streams.detach(ch);
  }
  const Uint64 now = SDL_GetTicks64();
  std::vector<int> halt;
  std::vector<std::pair<Uint64, int>> kept;
  const float floorGain = gainOf(SoundKind::Soundscape) * kFloor;
  {
    std::lock_guard<std::mutex> g(lock);
    for (size_t i = 0; i < lanes.size(); ++i) {
      Lane& l = lanes[i];
      const int ch = static_cast<int>(i);
      if (l.owner) {
        if (l.kind == SoundKind::Soundscape) l.lastHeard = now;
        continue;
      }
      if (l.haltAtZero && l.level.settled() && l.level.gain == 0) {
        l.haltAtZero = false;
        halt.push_back(ch);
      } else if (l.kind == SoundKind::Soundscape && l.lingerUntil) {
        if (now >= l.lingerUntil) {
          l.lingerUntil = 0;
          l.level.set(0, kCrossfadeSeconds, rate, true);
          l.pauseAtZero = true;
        } else {
          l.level.set(l.bed * floorGain, glideFor(l), rate);
        }
      } else if (l.kind == SoundKind::Soundscape && l.paused) {
        kept.emplace_back(l.lastHeard, ch);
      }
    }
  }
  // The oldest waiting soundscapes beyond the few kept are let go.
  std::sort(kept.rbegin(), kept.rend());
  for (size_t i = kKeptBeds; i < kept.size(); ++i) halt.push_back(kept[i].second);
  for (int ch : halt) {
    Mix_HaltChannel(ch);
    streams.detach(ch);
    std::lock_guard<std::mutex> g(lock);
    lanes[static_cast<size_t>(ch)] = Lane{};
  }
  updateDuck();
  updateHush();
}

MixerAudio::MixerAudio(size_t budgetBytes, unsigned idleMs)
    : impl_(std::make_unique<Impl>(budgetBytes, idleMs)) {}
MixerAudio::~MixerAudio() { close(); }

bool MixerAudio::open(Platform& platform) {
  Impl& a = *impl_;
  a.platform = &platform;
  AlsaLines alsa;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) {
    platform.log(std::string("Desktop: no sound device (") + SDL_GetError() + "); running silently");
    alsa.release(platform, false);
    return false;
  }
  if (Mix_OpenAudio(kDeviceRate, AUDIO_S16SYS, kDeviceChannels, kBufferFrames) < 0) {
    platform.log(std::string("Desktop: no sound device (") + Mix_GetError() + "); running silently");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    alsa.release(platform, false);
    return false;
  }
  alsa.release(platform, true);
  int ch = 0;
  Mix_QuerySpec(&a.rate, &a.format, &ch);
  a.channels = ch;
  Mix_AllocateChannels(8);
  a.lanes.assign(8, Lane{});
  a.playingOn.assign(8, nullptr);
  a.channelOf.clear();
  a.framesTaken.store(0);
  a.lastTakenAt.store(SDL_GetPerformanceCounter());
  Mix_SetPostMix(&Impl::taken, &a);
  a.open = true;
  return true;
}

void MixerAudio::close() {
  Impl& a = *impl_;
  if (!a.open) return;
  Mix_SetPostMix(nullptr, nullptr);
  Mix_HaltChannel(-1);
  a.streams.clear();
  for (auto& [k, e] : a.chunks) {
    Mix_FreeChunk(e.chunk);
    e.keep->release();
  }
  a.chunks.clear();
  a.bytes = 0;
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  a.open = false;
}

bool MixerAudio::isOpen() const { return impl_->open; }

bool MixerAudio::playing(const NodeData* node) const {
  const Impl& a = *impl_;
  auto it = a.channelOf.find(node);
  return a.open && it != a.channelOf.end() && Mix_Playing(it->second);
}

int MixerAudio::volumeOf(const NodeData* node) const {
  const Impl& a = *impl_;
  auto it = a.channelOf.find(node);
  if (!a.open || it == a.channelOf.end()) return 0;
  std::lock_guard<std::mutex> g(a.lock);
  return static_cast<int>(a.lanes[it->second].target * MIX_MAX_VOLUME + 0.5f);
}

void MixerAudio::trim() {
  Impl& a = *impl_;
  if (!a.open) return;
  a.housekeeping();
  const Uint64 now = SDL_GetTicks64();
  if (now < a.nextTrimMs) return;
  a.nextTrimMs = now + std::min<Uint64>(1000, a.idleMs);  // once a second is often enough
  std::vector<const ClipData*> idle;
  for (auto& [k, e] : a.chunks)
    if (e.lastUseMs + a.idleMs < now && !a.inUse(k)) idle.push_back(k);
  for (const ClipData* k : idle) a.drop(k);
}

bool MixerAudio::soundClock(double& seconds) const {
  const Impl& a = *impl_;
  if (!a.open || a.rate <= 0) return false;
  // A sound started now is mixed into the next buffer the device takes: on this clock it lies
  // within half a buffer of where it is heard. Between the device's takes the clock runs on the
  // machine's, for at most a buffer, so it neither stands still nor runs ahead of the device. A
  // device that has taken nothing for a quarter of a second has stopped: it keeps no time.
  const double buffer = static_cast<double>(kBufferFrames) / a.rate;
  const double since = static_cast<double>(SDL_GetPerformanceCounter() - a.lastTakenAt.load()) /
                       static_cast<double>(SDL_GetPerformanceFrequency());
  if (since > kStoppedSeconds) return false;
  seconds = static_cast<double>(a.framesTaken.load()) / a.rate - buffer / 2 + std::clamp(since, 0.0, buffer);
  return true;
}

size_t MixerAudio::convertedClips() const { return impl_->chunks.size(); }
size_t MixerAudio::heldBytes() const { return impl_->bytes; }

void MixerAudio::play(const AudioSourceData& src, NodeData* node) {
  Impl& a = *impl_;
  if (!a.open) return;
  if (node && node->scene) a.scene = node->scene;
  Mix_Chunk* chunk = src.playing ? a.chunkFor(src.clip) : nullptr;
  const int cur = a.laneOf(node);
  if (src.kind == SoundKind::Soundscape && chunk) {
    a.playSoundscape(src, node, chunk);
    a.updateDuck();
    return;
  }
  // What played on before (a line replaced by the next) fades out instead of stopping mid-word.
  if (cur >= 0) {
    a.channelOf.erase(node);
    if (Mix_Playing(cur)) a.fadeAway(cur, kTailSeconds, false, false);
  }
  if (!chunk) {
    a.updateDuck();
    return;
  }
  Lane lane;
  lane.kind = src.kind;
  // A bowl struck while the room is faded (the sleep timer's end) is struck softly.
  lane.sleepBowl = src.kind == SoundKind::Bell && a.hushed();
  lane.target = a.heard(src, lane);
  lane.duck.jump(1);
  if (lane.sleepBowl)
    lane.level.set(lane.target, kSoftStrikeSeconds, a.rate);
  else
    lane.level.jump(lane.target);
  a.start(a.acquire(), src, node, chunk, lane);
  a.updateDuck();
}

void MixerAudio::stop(NodeData* node) {
  Impl& a = *impl_;
  if (!a.open) return;
  const int cur = a.laneOf(node);
  if (cur < 0) return;
  a.channelOf.erase(node);
  if (!Mix_Playing(cur)) return;
  bool soundscape;
  {
    std::lock_guard<std::mutex> g(a.lock);
    Lane& l = a.lanes[cur];
    soundscape = l.kind == SoundKind::Soundscape;
    if (soundscape) {
      // Between steps: the room waits at its floor for the next step's soundscape.
      l.owner = nullptr;
      l.held = l.pauseAtZero = false;
      l.lingerUntil = SDL_GetTicks64() + kLingerMs;
      l.level.set(l.bed * kFloor * a.gainOf(SoundKind::Soundscape), kGlideSeconds, a.rate);
    }
  }
  bool resume = false;
  if (soundscape) {
    std::lock_guard<std::mutex> g(a.lock);
    resume = a.lanes[cur].paused;
    a.lanes[cur].paused = false;
  } else {
    a.fadeAway(cur, kTailSeconds, false, false);
  }
  if (resume) Mix_Resume(cur);
  a.updateDuck();
}

void MixerAudio::volume(const AudioSourceData& src, NodeData* node) {
  Impl& a = *impl_;
  if (!a.open) return;
  if (node && node->scene) a.scene = node->scene;
  const int cur = a.laneOf(node);
  if (cur < 0) return;
  std::lock_guard<std::mutex> g(a.lock);
  Lane& l = a.lanes[cur];
  if (l.owner != node) return;
  l.target = a.heard(src, l);
  const float seconds = a.glideFor(l);
  if (!l.held) l.level.set(l.target, seconds, a.rate);
}

void MixerAudio::hold(NodeData* node, bool held) {
  Impl& a = *impl_;
  if (!a.open) return;
  const int cur = a.laneOf(node);
  if (cur < 0) return;
  bool resume = false;
  {
    std::lock_guard<std::mutex> g(a.lock);
    Lane& l = a.lanes[cur];
    if (l.owner != node || l.held == held) return;
    l.held = held;
    l.pauseAtZero = held;
    l.level.set(held ? 0.0f : l.target, kHoldSeconds, a.rate);
    if (!held) {
      resume = l.paused;
      l.paused = false;
    }
  }
  if (resume) Mix_Resume(cur);
  a.updateDuck();
}

bool MixerAudio::held(const NodeData* node) const {
  const Impl& a = *impl_;
  const int cur = a.laneOf(node);
  if (!a.open || cur < 0) return false;
  std::lock_guard<std::mutex> g(a.lock);
  return a.lanes[cur].held;
}

}  // namespace cr
