/*
 * Finds pictures and clips by name, checks their headers and decodes their contents later, on
 * demand. sprite() and clip() look in a cache, then build a path and call loadPng or loadWav,
 * which keep the sizes and the path but no pixels or samples. Picture::pixels() and
 * ClipData::pcm() open that path again at first use and check the file against the remembered
 * header; release() drops the memory so that a later call decodes anew. Pictures share the log
 * callback with Resources, so a late decoding failure can still be reported.
 */
#include "platform/Resources.h"

#include <png.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>

#include "platform/ClipReader.h"

namespace cr {

// Tells an absent property from one set to (0,0,0,0), which colour() returns alike.
bool SkyMaterial::hasColour(std::string_view prop) const {
  for (auto& [k, v] : colours)
    if (k == prop) return true;
  return false;
}

Colour SkyMaterial::colour(std::string_view prop) const {
  for (auto& [k, v] : colours)
    if (k == prop) return v;
  return {};
}

void SkyMaterial::setColour(std::string_view prop, Colour c) {
  for (auto& [k, v] : colours)
    if (k == prop) {
      v = c;
      return;
    }
  // A new name goes at the end, so each property set through here has one entry and the lookups
  // may stop at the first match.
  colours.emplace_back(std::string(prop), c);
}

float SkyMaterial::param(std::string_view n, float fallback) const {
  for (auto& [k, v] : params)
    if (k == n) return v;
  return fallback;
}

namespace {
const char* notRegular(mode_t mode) {
  return S_ISDIR(mode)                    ? "a folder, not a regular file"
         : S_ISFIFO(mode)                 ? "a FIFO, not a regular file"
         : S_ISCHR(mode) || S_ISBLK(mode) ? "a device, not a regular file"
                                          : "not a regular file";
}
}  // namespace

int openRegularFile(const std::string& path, std::string& why) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    why = std::strerror(errno);
    return -1;
  }
  if (!S_ISREG(st.st_mode)) {
    why = notRegular(st.st_mode);
    return -1;
  }
  // The path may have changed since the stat: O_NONBLOCK keeps a FIFO without a writer from
  // stalling the open, and O_NOCTTY keeps a terminal from becoming the controlling one.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    why = std::strerror(errno);
    return -1;
  }
  // Asks the descriptor rather than the path, so the answer is about the very file that was
  // opened.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {  // replaced since the first look
    why = notRegular(st.st_mode);
    ::close(fd);
    return -1;
  }
  // The caller owns the descriptor and must close it.
  return fd;
}

namespace {

// On success the stream owns the descriptor, and fclose closes both; if no stream can be made, the
// descriptor is closed here.
std::FILE* openAssetStream(const std::string& path, std::string& why) {
  const int fd = openRegularFile(path, why);
  if (fd < 0) return nullptr;
  std::FILE* f = ::fdopen(fd, "rb");
  if (!f) {
    // Read before the close, which may change errno.
    why = std::strerror(errno);
    ::close(fd);
  }
  return f;
}

// A picture's size as its header gives it; false (with the reason) for one the program refuses.
bool acceptablePictureSize(png_uint_32 w, png_uint_32 h, std::string& why) {
  if (w == 0 || h == 0) {
    why = "it has no pixels";
    return false;
  }
  if (w > static_cast<png_uint_32>(kMaxPictureSide) || h > static_cast<png_uint_32>(kMaxPictureSide)) {
    why = "its header claims " + std::to_string(w) + "x" + std::to_string(h) + " pixels, more than the " +
          std::to_string(kMaxPictureSide) + " a side a picture may have";
    return false;
  }
  return true;
}

// The least whole factor that brings a picture's pixels within the texture budget.
int shrinkFor(std::size_t w, std::size_t h) {
  // Sides are rounded up and a pixel takes 4 bytes. For 3840x2160, k = 1 needs 33,177,600 bytes,
  // over the 12,582,912 allowed; k = 2 gives 1920x1080, or 8,294,400 bytes, so 2 is returned.
  int k = 1;
  while (((w + k - 1) / k) * ((h + k - 1) / k) * 4 > kTextureBudgetBytes) ++k;
  return k;
}

}  // namespace

// The transparent std::less<> lets the maps be searched with a string_view without building a
// string. Sky materials sit behind unique_ptr so that the pointers handed out by addSkyMaterial
// stay valid as the vector grows.
struct Resources::Held {
  std::map<std::string, Sprite, std::less<>> sprites;
  std::map<std::string, AudioClip, std::less<>> clips;
  std::vector<std::unique_ptr<SkyMaterial>> skies;
};

Resources::Resources() : held_(makeOwned<Held>()) {}

// Empties the callback inside the shared block rather than dropping the block: pictures still
// alive hold the same block and test it before they log.
Resources::~Resources() { *log_ = nullptr; }

void Resources::missing(std::string_view kind, std::string_view name, const std::string& path,
                        const std::string& why) {
  if (*log_)
    (*log_)("Resources: missing or unreadable " + std::string(kind) + " \"" + std::string(name) + "\" (" +
            path + (why.empty() ? "" : ": " + why) + ")");
}

Sprite Resources::sprite(std::string_view name) {
  auto& sprites = held_->sprites;
  if (auto it = sprites.find(name); it != sprites.end()) return it->second;
  std::string path = root_ + "/sprites/" + std::string(name) + ".png";
  std::string why;
  Sprite s = loadPng(path, name, &why);
  if (!s) missing("sprite", name, path, why);
  // loadPng is static and knows no log, so it is attached here before the picture is handed out.
  // The cast is sound because loadPng made the object as a non-const Picture.
  if (s) const_cast<Picture*>(s.get())->log = log_;
  // An empty result is kept too, so a missing file is looked for and reported once per name; a
  // file added later under that name is not noticed.
  sprites.emplace(std::string(name), s);
  return s;
}

std::string Resources::clipFile(std::string_view name) const {
  const std::string stem = root_ + "/audio/" + std::string(name);
  std::string chosen = stem + ".flac";
  struct timespec newest {};
  bool found = false;
  for (const char* ext : {".wav", ".flac", ".ogg"}) {
    struct stat st {};
    if (::stat((stem + ext).c_str(), &st) != 0) continue;
    const struct timespec& t = st.st_mtim;
    // Strictly newer wins, so on equal times the earlier extension in the list stays: a .wav and a
    // .flac with the same stamp give the .wav. Nanoseconds count only when the seconds are equal.
    if (!found || t.tv_sec > newest.tv_sec || (t.tv_sec == newest.tv_sec && t.tv_nsec > newest.tv_nsec)) {
      chosen = stem + ext;
      newest = t;
      found = true;
    }
  }
  return chosen;
}

AudioClip Resources::clip(std::string_view name) {
  auto& clips = held_->clips;
  if (auto it = clips.find(name); it != clips.end()) return it->second;
  std::string path = clipFile(name);
  std::string why;
  AudioClip c = loadWav(path, name, &why);
  if (!c) missing("clip", name, path, why);
  // Failures are cached as in sprite(), so the name stays silent without another look at the disk.
  clips.emplace(std::string(name), c);
  return c;
}

SkyMaterial* Resources::addSkyMaterial(SkyMaterial m) {
  auto& skies = held_->skies;
  skies.push_back(std::make_unique<SkyMaterial>(std::move(m)));
  return skies.back().get();
}

// With two materials of one name, the one registered first is found.
SkyMaterial* Resources::skyMaterial(std::string_view name) {
  for (auto& s : held_->skies)
    if (s->name == name) return s.get();
  return nullptr;
}

Sprite Resources::loadPng(const std::string& path, std::string_view name, std::string* whyOut) {
  std::string why;
  // Captures `why` by reference, so it reports whatever reason was written last before the call.
  auto fail = [&]() -> Sprite {
    if (whyOut) *whyOut = why;
    return {};
  };
  std::FILE* f = openAssetStream(path, why);
  if (!f) return fail();
  png_image img{};
  img.version = PNG_IMAGE_VERSION;
  const bool read = png_image_begin_read_from_stdio(&img, f);
  if (!read) why = img.message;
  // Only the header is wanted, so the read that was begun is abandoned here; this frees libpng's
  // state, not the stream, which is closed separately.
  png_image_free(&img);
  std::fclose(f);
  // A damaged header may claim any size: refuse absurd ones before anything is allocated.
  if (!read || !acceptablePictureSize(img.width, img.height, why)) return fail();
  auto pic = makeShared<Picture>();
  pic->name = std::string(name);
  // The casts cannot overflow: the size check has already limited both sides to kMaxPictureSide.
  pic->fileWidth = static_cast<int>(img.width);
  pic->fileHeight = static_cast<int>(img.height);
  pic->shrink = shrinkFor(img.width, img.height);
  // Rounded up to match shrinkFor, so a partial square at the edge keeps its pixel: a width of
  // 3841 with shrink 2 gives 1921.
  pic->width = (pic->fileWidth + pic->shrink - 1) / pic->shrink;
  pic->height = (pic->fileHeight + pic->shrink - 1) / pic->shrink;
  pic->path = path;
  return pic;
}

namespace {
// The picture's pixels from the file's: each shrink x shrink square (cut short at the right and
// bottom edges) averaged into one, its colours weighted by their opacity.
void shrinkPixels(const std::vector<std::uint8_t>& whole, const Picture& pic) {
  const int k = pic.shrink, fw = pic.fileWidth, fh = pic.fileHeight;
  pic.rgba.assign(static_cast<std::size_t>(pic.width) * pic.height * 4, 0);
  for (int y = 0; y < pic.height; ++y)
    for (int x = 0; x < pic.width; ++x) {
      // Colours are summed times their opacity, so the hidden colour of clear pixels does not
      // bleed in. One opaque red pixel and three clear ones give red (65025 + 127) / 255 = 255 and
      // opacity (255 + 2) / 4 = 64.
      std::uint64_t sum[4] = {};
      // At least 1 after the loops, as the rounded-up size gives no square that lies wholly
      // outside the file; the division for opacity relies on it.
      int n = 0;
      for (int sy = y * k; sy < std::min(fh, y * k + k); ++sy)
        for (int sx = x * k; sx < std::min(fw, x * k + k); ++sx, ++n) {
          const std::uint8_t* p = &whole[(static_cast<std::size_t>(sy) * fw + sx) * 4];
          for (int c = 0; c < 3; ++c) sum[c] += std::uint64_t(p[c]) * p[3];
          sum[3] += p[3];
        }
      std::uint8_t* o = &pic.rgba[(static_cast<std::size_t>(y) * pic.width + x) * 4];
      for (int c = 0; c < 3; ++c)
        o[c] = sum[3] ? static_cast<std::uint8_t>((sum[c] + sum[3] / 2) / sum[3]) : 0;
      o[3] = static_cast<std::uint8_t>((sum[3] + n / 2) / n);
    }
}

// Decodes the picture's file into its pixels; false with the reason (the pixels then hold nothing).
bool decodePicture(const Picture& pic, std::string& why) {
  std::FILE* f = openAssetStream(pic.path, why);
  if (!f) return false;
  png_image img{};
  img.version = PNG_IMAGE_VERSION;
  bool ok = png_image_begin_read_from_stdio(&img, f);
  if (!ok) {
    why = img.message;
  } else if (static_cast<int>(img.width) != pic.fileWidth || static_cast<int>(img.height) != pic.fileHeight) {
    // The picture's size and shrink factor were worked out from the earlier header, and
    // shrinkPixels indexes by them, so another size cannot be decoded into this picture.
    why = "the file changed since its header was read";
    ok = false;
  } else {
    // Must be set before PNG_IMAGE_SIZE is used, as the size depends on the format.
    img.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> whole;
    // An unshrunk picture is decoded straight into its final buffer; only a shrunk one needs a
    // full-size copy for the time of the averaging.
    std::vector<std::uint8_t>& into = pic.shrink > 1 ? whole : pic.rgba;
    into.resize(PNG_IMAGE_SIZE(img));
    ok = png_image_finish_read(&img, nullptr, into.data(), 0, nullptr);
    if (!ok) why = img.message;
    if (ok && pic.shrink > 1) shrinkPixels(whole, pic);
  }
  png_image_free(&img);
  std::fclose(f);
  return ok;
}
}  // namespace

const std::vector<std::uint8_t>& Picture::pixels() const {
  // Pixels already there, a picture made in memory and a file that failed before all return at
  // once. The reference is to the picture's own buffer, which release() empties.
  if (!rgba.empty() || path.empty() || failed) return rgba;
  std::string why;
  if (!decodePicture(*this, why)) {
    failed = true;
    std::vector<std::uint8_t>().swap(rgba);  // clear() would keep the memory
    if (log && *log)
      (*log)("Resources: sprite \"" + name + "\" cannot be decoded (" + path + ": " + why + ")");
  }
  return rgba;
}

void Picture::release() const {
  // Without a path the pixels could not be had again, so they stay. `failed` is left alone, so a
  // release does not cause a bad file to be read again.
  if (path.empty()) return;
  std::vector<std::uint8_t>().swap(rgba);
}

AudioClip Resources::loadWav(const std::string& path, std::string_view name, std::string* whyOut) {
  std::string why;
  auto fail = [&]() -> AudioClip {
    if (whyOut) *whyOut = why;
    return {};
  };
  ClipReader f(path, why);
  if (!f.ok()) return fail();
  // The limit of 8 channels also keeps the probe below within its array.
  if (f.channels() < 1 || f.channels() > 8 || f.rate() < 1000 || f.rate() > 384000 || f.frames() <= 0) {
    why = "its header claims " + std::to_string(f.channels()) + " channels, " + std::to_string(f.rate()) +
          " samples a second and " + std::to_string(f.frames()) + " frames";
    return fail();
  }
  // Widened before multiplying: at 384000 samples a second the limit is 8,294,400,000 frames, past
  // a 32-bit int. At 44100 it is 952,560,000.
  if (f.frames() > static_cast<long long>(f.rate()) * 60 * kMaxClipMinutes) {
    why = "it is " + std::to_string(f.frames() / f.rate() / 60) + " minutes long, more than the " +
          std::to_string(kMaxClipMinutes) + " a clip may last";
    return fail();
  }
  // A file whose first samples cannot be read is unreadable now, not at its first play.
  std::int16_t probe[8 * 16];
  // A clip shorter than 16 frames is asked only for what it has.
  if (f.read(probe, std::min<long long>(f.frames(), 16)) <= 0) {
    why = "its first samples cannot be read";
    return fail();
  }
  auto clip = makeShared<ClipData>();
  clip->name = std::string(name);
  clip->rate = f.rate();
  clip->channels = f.channels();
  clip->frames = f.frames();
  clip->path = path;
  return clip;
}

void ClipData::release() const {
  if (path.empty()) return;
  std::vector<std::int16_t>().swap(samples);
  // Lets the next pcm() read the file again, even if the last attempt failed.
  decoded = false;
}

const std::vector<std::int16_t>& ClipData::pcm() const {
  if (decoded || path.empty() || streamed()) return samples;
  // Set before the attempt, so a file that cannot be read is not tried at each call; only
  // release() clears it.
  decoded = true;
  std::string why;
  ClipReader f(path, why);
  // A file that has grown since loadWav is refused, which holds the samples to the length that
  // streamed() judged; a shorter one is accepted.
  if (!f.ok() || f.channels() != channels || f.frames() <= 0 || f.frames() > frames) return samples;
  // The header's length is only believed as far as the file's size can hold it (eight bytes of
  // samples for each byte of file covers every format libsndfile reads); past that the samples
  // grow as they are really read, so a header that lies costs nothing.
  const auto ch = static_cast<std::size_t>(channels);
  const std::size_t claimed = static_cast<std::size_t>(f.frames()) * ch;
  samples.reserve(std::min(claimed, static_cast<std::size_t>(f.bytes()) * 4));
  constexpr long long kChunkFrames = 1 << 15;
  // Reads chunk by chunk until the claimed count is reached or a read comes up short. For 100,000
  // frames that is three chunks of 32,768 and a last one of 1,696.
  while (samples.size() < claimed) {
    const std::size_t at = samples.size();
    const long long want = std::min<long long>(kChunkFrames, static_cast<long long>((claimed - at) / ch));
    samples.resize(at + static_cast<std::size_t>(want) * ch);
    const long long got = f.read(samples.data() + at, want);
    samples.resize(at + static_cast<std::size_t>(got) * ch);
    if (got < want) break;
  }
  // The samples may stay in memory for long, so spare capacity is given back.
  if (samples.capacity() > samples.size()) samples.shrink_to_fit();
  return samples;
}

}  // namespace cr
