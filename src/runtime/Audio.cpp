#include "runtime/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace cr {

namespace {
// The program's voices and soundscapes are mono recordings: a mono device plays them at half the
// memory of stereo (a stereo file a user puts in is mixed down). At the device's rate a minute-long
// ambient loop is about 2.6 MB, a spoken line a few hundred KB.
constexpr int kDeviceChannels = 1;
// About 46 ms a buffer: a spoken line starts without a noticeable delay, the device wakes the
// processor only about twenty times a second, and closing it waits for no more than that.
constexpr int kBufferFrames = 1024;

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

  int channel(const NodeData* node) {
    auto it = channelOf.find(node);
    if (it != channelOf.end()) return it->second;
    const int ch = static_cast<int>(channelOf.size());
    if (ch >= Mix_AllocateChannels(-1)) Mix_AllocateChannels(ch + 8);
    channelOf.emplace(node, ch);
    if (playingOn.size() <= static_cast<size_t>(ch)) playingOn.resize(ch + 8, nullptr);
    return ch;
  }

  bool inUse(const ClipData* c) const {
    for (size_t ch = 0; ch < playingOn.size(); ++ch)
      if (playingOn[ch] == c && Mix_Playing(static_cast<int>(ch))) return true;
    return false;
  }

  void drop(const ClipData* clip) {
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

  // The player's volume and its clip's scale (the device cannot go above full), then the
  // listener's level for its kind.
  static int mixVolume(const AudioSourceData& s, const NodeData* node) {
    const float gain = node && node->scene ? node->scene->soundLevels().gain(s.kind) : 1.0f;
    const float v = std::clamp(s.volume * s.scale, 0.0f, 1.0f) * gain;
    return static_cast<int>(v * MIX_MAX_VOLUME + 0.5f);
  }
};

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
  a.open = true;
  return true;
}

void MixerAudio::close() {
  Impl& a = *impl_;
  if (!a.open) return;
  Mix_HaltChannel(-1);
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
  return a.open && it != a.channelOf.end() ? Mix_Volume(it->second, -1) : 0;
}

void MixerAudio::trim() {
  Impl& a = *impl_;
  const Uint64 now = SDL_GetTicks64();
  if (!a.open || now < a.nextTrimMs) return;
  a.nextTrimMs = now + std::min<Uint64>(1000, a.idleMs);  // once a second is often enough
  std::vector<const ClipData*> idle;
  for (auto& [k, e] : a.chunks)
    if (e.lastUseMs + a.idleMs < now && !a.inUse(k)) idle.push_back(k);
  for (const ClipData* k : idle) a.drop(k);
}

size_t MixerAudio::convertedClips() const { return impl_->chunks.size(); }
size_t MixerAudio::heldBytes() const { return impl_->bytes; }

void MixerAudio::play(const AudioSourceData& src, NodeData* node) {
  Impl& a = *impl_;
  if (!a.open) return;
  const int ch = a.channel(node);
  Mix_Chunk* chunk = src.playing ? a.chunkFor(src.clip) : nullptr;
  if (!chunk) {
    Mix_HaltChannel(ch);
    return;
  }
  Mix_Volume(ch, Impl::mixVolume(src, node));
  a.playingOn[ch] = src.clip.get();
  Mix_PlayChannel(ch, chunk, src.loop ? -1 : 0);
}

void MixerAudio::stop(NodeData* node) {
  Impl& a = *impl_;
  if (!a.open) return;
  Mix_HaltChannel(a.channel(node));
}

void MixerAudio::volume(const AudioSourceData& src, NodeData* node) {
  Impl& a = *impl_;
  if (!a.open) return;
  Mix_Volume(a.channel(node), Impl::mixVolume(src, node));
}

void MixerAudio::hold(NodeData* node, bool held) {
  Impl& a = *impl_;
  if (!a.open) return;
  const int ch = a.channel(node);
  if (held)
    Mix_Pause(ch);
  else
    Mix_Resume(ch);
}

bool MixerAudio::held(const NodeData* node) const {
  const Impl& a = *impl_;
  auto it = a.channelOf.find(node);
  return a.open && it != a.channelOf.end() && Mix_Paused(it->second);
}

}  // namespace cr
