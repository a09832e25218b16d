// Named resources from the assets folder: audio clips (audio/NAME.flac, .wav or .ogg, decoded with
// libsndfile),
// pictures (sprites/NAME.png, decoded with libpng) and sky materials (data registered by the scene).
// A missing or unreadable file is an empty resource, logged once as a diagnostic line. Only regular
// files are read (a FIFO, a device or a folder in an asset's place is unreadable), and they are
// opened without blocking.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Callback.h"
#include "platform/Math.h"
#include "platform/Owned.h"

namespace cr {

// Pictures larger than this either way are refused from their header. One whose pixels would pass
// the texture budget (a user's own 4K picture) is shrunk as it is decoded, each k x k square of its
// pixels averaged into one, so that it fits: no picture of the program comes near either.
inline constexpr int kMaxPictureSide = 4096;
inline constexpr std::size_t kTextureBudgetBytes = std::size_t(12) << 20;
// A clip longer than this is refused from its header.
inline constexpr int kMaxClipMinutes = 360;
// A clip up to this long is decoded into memory whole when it is first played; a longer one (a
// user's own long recording) is never held whole: it is read from its file a block at a time as it
// plays. The program's own clips are all well under it.
inline constexpr float kMaxWholeClipSeconds = 120.0f;

using LogFn = Callback<void(const std::string&)>;

// Opens a file for reading only when it is a regular file, and without blocking: a FIFO, a device
// or a folder in its place is refused (its type is checked before the open, as opening some devices
// does something, and again after). The descriptor, or -1 with the reason in `why`.
int openRegularFile(const std::string& path, std::string& why);

// A picture. One from a file knows its size from the file's header and decodes its pixels the
// first time they are asked for (the headless program never asks); the renderer may release them
// once they are on the graphics card, and they are decoded again if asked for later.
struct Picture {
  std::string name;
  int width = 0, height = 0;          // as it is shown: the file's size, or less when it is shrunk
  std::string path;                   // file the pixels are decoded from (empty: they are in `rgba` already)
  int fileWidth = 0, fileHeight = 0;  // the file's own size
  int shrink = 1;                     // each shrink x shrink square of the file is one pixel

  // width * height * 4 bytes, top row first; empty if the file can no longer be decoded. A file
  // that fails to decode is logged once and never read again: it holds no memory after.
  const std::vector<std::uint8_t>& pixels() const;
  // Frees decoded pixels that can be decoded again (a picture from a file).
  void release() const;

  mutable std::vector<std::uint8_t> rgba;
  mutable bool failed = false;  // the file could not be decoded
  Shared<const LogFn> log;      // where a decoding failure is reported (may be empty)
};
using Sprite = Shared<const Picture>;  // empty: nothing to show

// An audio clip. A clip from a file knows its length from the file's header; its samples are
// decoded the first time they are asked for, so start-up reads headers only and a clip that is
// never played costs no memory.
struct ClipData {
  std::string name;
  int rate = 0;          // samples per second
  int channels = 0;      // interleaved
  long long frames = 0;  // length in frames, from the header (0: count `samples`)
  std::string path;      // file the samples are decoded from (empty: they are in `samples` already)

  // The 16-bit samples, interleaved; empty if the file can no longer be decoded, and for a clip
  // that is streamed.
  const std::vector<std::int16_t>& pcm() const;
  // Too long to be held whole: played from its file as it goes (a clip from a file only).
  bool streamed() const { return !path.empty() && length() > kMaxWholeClipSeconds; }
  // Frees decoded samples that can be decoded again (a clip from a file).
  void release() const;
  float length() const {
    if (rate <= 0 || channels <= 0) return 0.0f;
    const long long n = frames > 0 ? frames : static_cast<long long>(samples.size() / channels);
    return static_cast<float>(n) / static_cast<float>(rate);
  }

  mutable std::vector<std::int16_t> samples;  // filled by pcm() for clips from files
  mutable bool decoded = false;
};
using AudioClip = Shared<const ClipData>;  // empty: silence

// Which tint property a sky material has; the sky's tint goes to the first it has.
enum class TintProperty { Tint, SkyTint, None };

// A sky material: data the renderer reads to draw a procedural sky, multiplied by its tint.
struct SkyMaterial {
  std::string name;
  std::string look;                                     // the kind of procedural sky, read by the renderer
  std::vector<std::pair<std::string, float>> params;    // look parameters by name
  std::vector<std::pair<std::string, Colour>> colours;  // colour properties, tint among them
  TintProperty tintProperty = TintProperty::None;

  bool hasColour(std::string_view prop) const;
  Colour colour(std::string_view prop) const;  // (0,0,0,0) when absent
  void setColour(std::string_view prop, Colour c);
  float param(std::string_view name, float fallback = 0.0f) const;
};

class Resources {
 public:
  using LogFn = cr::LogFn;

  Resources();
  Resources(const Resources&) = delete;
  Resources& operator=(const Resources&) = delete;
  ~Resources();  // pictures that outlive the resources log nothing more

  void setRoot(std::string root) { root_ = std::move(root); }
  const std::string& root() const { return root_; }
  void setLog(LogFn log) { *log_ = std::move(log); }

  Sprite sprite(std::string_view name);
  AudioClip clip(std::string_view name);
  // The file a clip is read from: audio/NAME.flac as the build makes it, or a recording of the
  // user's own of the same name as NAME.wav, .flac or .ogg. Where there are several, the one written
  // last: a recording put beside the generated file replaces it, and a file an older build left
  // behind is passed over. With none there, the generated file's path.
  std::string clipFile(std::string_view name) const;
  // Sky materials are owned here; the scene registers them at build time.
  SkyMaterial* addSkyMaterial(SkyMaterial m);
  SkyMaterial* skyMaterial(std::string_view name);

  // Decoders, public so tests and tools can use them on any path. Empty on any failure, with the
  // reason in `why` when it is given.
  static Sprite loadPng(const std::string& path, std::string_view name, std::string* why = nullptr);
  static AudioClip loadWav(const std::string& path, std::string_view name, std::string* why = nullptr);

 private:
  void missing(std::string_view kind, std::string_view name, const std::string& path, const std::string& why);
  std::string root_;
  Shared<LogFn> log_ = makeShared<LogFn>();
  struct Held;  // the pictures and clips by name, and the sky materials (Resources.cpp)
  Owned<Held> held_;
};

}  // namespace cr
