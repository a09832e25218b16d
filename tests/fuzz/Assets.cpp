/*
 * Feeds damaged pictures and sounds to the resource loader and aborts the process when a loaded
 * result breaks one of its limits. The first byte of a case picks the kind and the rest is written
 * to a file, which a fresh Resources object then loads by name. A refused file must log one line;
 * an accepted one is decoded, measured and released by checkPicture or checkClip. The seeds are
 * built with libpng and libsndfile, then cut short or given false header fields, and they carry
 * the same leading byte.
 */
#include "fuzz/Assets.h"

#include <png.h>
#include <sndfile.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/ClipReader.h"
#include "platform/Resources.h"

namespace cr::fuzz {

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Aborting, rather than returning an error, makes a broken rule show up as a crash, which is what
// a fuzzer records.
[[noreturn]] void broken(const char* what, double value) {
  std::fprintf(stderr, "loader promise broken: %s (%g)\n", what, value);
  std::abort();
}

// The folder the damaged files are written to: in memory where the machine has /dev/shm.
const fs::path& caseRoot() {
  // The folder is made once, on first use. The process id in its name keeps fuzzers running side
  // by side from overwriting each other's files.
  static const fs::path root = [] {
    std::error_code ec;
    fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    fs::path d = base / ("chakra-asset-fuzz-" + std::to_string(::getpid()));
    fs::create_directories(d / "sprites");
    fs::create_directories(d / "audio");
    std::atexit([] {
      std::error_code ignored;
      fs::remove_all(caseRoot(), ignored);
    });
    return d;
  }();
  return root;
}

// The log count is passed by value, taken before anything is decoded, so it must still be 0 here.
// Lines logged by the decoding below are judged by the caller.
void checkPicture(const Sprite& s, int logLines) {
  if (logLines != 0) broken("a picture taken from its header logs nothing", logLines);
  if (s->width < 1 || s->height < 1 || s->width > kMaxPictureSide || s->height > kMaxPictureSide)
    broken("picture size within the limits", s->width);
  // The sides are checked first and widened before multiplying, so the product cannot overflow.
  const std::size_t need = static_cast<std::size_t>(s->width) * static_cast<std::size_t>(s->height) * 4;
  if (need > kTextureBudgetBytes) broken("picture within the texture budget", static_cast<double>(need));
  const auto& px = s->pixels();
  // Decoding gives either the full picture or nothing; a partly filled buffer is not accepted.
  if (!px.empty() && px.size() != need)
    broken("pixels are width x height x 4 bytes", static_cast<double>(px.size()));
  if (px.empty() && px.capacity() != 0)
    broken("a failed decode holds no memory", static_cast<double>(px.capacity()));
  if (px.empty() && !s->failed) broken("an empty decode is a failure", 0);
  const bool failed = s->failed;
  if (s->pixels().size() != px.size() || s->failed != failed) broken("decoding again gives the same", 0);
  s->release();
  // Capacity is tested instead of size because clearing a vector keeps its memory.
  if (s->rgba.capacity() != 0)
    broken("a released picture holds no memory", static_cast<double>(s->rgba.capacity()));
}

void checkClip(const AudioClip& c, int logLines) {
  if (logLines != 0) broken("a clip taken from its header logs nothing", logLines);
  if (c->channels < 1 || c->channels > 8 || c->rate < 1000 || c->frames <= 0)
    broken("clip header within the limits", c->channels);
  if (!std::isfinite(c->length()) || c->length() < 0) broken("clip length finite", c->length());
  const auto& pcm = c->pcm();
  const auto ch = static_cast<std::size_t>(c->channels);
  // With two channels an odd number of samples would leave half a frame at the end.
  if (pcm.size() % ch != 0) broken("whole frames of samples", static_cast<double>(pcm.size()));
  if (pcm.size() > static_cast<std::size_t>(c->frames) * ch)
    broken("no more samples than the header's length", 0);
  if (pcm.capacity() != pcm.size())
    broken("decoded samples hold no spare memory", static_cast<double>(pcm.capacity()));
  c->release();
  if (c->samples.capacity() != 0) broken("a released clip holds no memory", 0);
  if (!c->streamed()) return;
  // A long clip is read as it plays, a block at a time: to its end, and never past its header's
  // length, whatever the file holds.
  if (!pcm.empty()) broken("a streamed clip is never decoded whole", static_cast<double>(pcm.size()));
  std::string why;
  ClipReader reader(c->path, why);
  // The block is sized in samples, 4096 for each channel, while read() is asked for 4096 frames
  // and its result is counted in frames.
  std::vector<std::int16_t> block(4096 * ch);
  long long read = 0;
  for (long long got; reader.ok() && (got = reader.read(block.data(), 4096)) > 0;) {
    read += got;
    // This also bounds the loop: a reader that never reported the end would soon pass the header's
    // length and be caught.
    if (read > c->frames)
      broken("a long clip reads no more than its header's length", static_cast<double>(read));
  }
}

// --- seed files ---

Bytes pngOf(png_uint_32 format, png_uint_32 w, png_uint_32 h) {
  png_image img{};
  img.version = PNG_IMAGE_VERSION;
  img.format = format;
  img.width = w;
  img.height = h;
  img.colormap_entries = (format & PNG_FORMAT_FLAG_COLORMAP) ? 16 : 0;
  const std::size_t pixelBytes = PNG_IMAGE_SIZE(img);
  // The extra byte keeps the colour map from being empty for formats that have none.
  Bytes pixels(pixelBytes), colormap(PNG_IMAGE_COLORMAP_SIZE(img) + 1);
  // Palette pixels must stay below the 16 entries set above. The other formats get a fixed
  // pattern, so the seeds come out the same on each run.
  for (std::size_t i = 0; i < pixels.size(); ++i)
    pixels[i] = static_cast<std::uint8_t>((format & PNG_FORMAT_FLAG_COLORMAP) ? i % 16 : i * 37 + i / 7);
  for (std::size_t i = 0; i < colormap.size(); ++i) colormap[i] = static_cast<std::uint8_t>(i * 11);
  png_alloc_size_t size = 0;
  // Without a buffer this call only reports the size needed; the second call does the writing. If
  // that fails, the empty result is dropped later by add().
  png_image_write_to_memory(&img, nullptr, &size, 0, pixels.data(), 0, colormap.data());
  Bytes out(size);
  if (!png_image_write_to_memory(&img, out.data(), &size, 0, pixels.data(), 0, colormap.data())) return {};
  out.resize(size);
  png_image_free(&img);
  return out;
}

std::uint32_t crc32(const std::uint8_t* p, std::size_t n) {
  std::uint32_t c = 0xffffffffu;
  for (std::size_t i = 0; i < n; ++i) {
    c ^= p[i];
    // The mask is all ones when the lowest bit is set and zero otherwise, which applies the
    // polynomial without a branch.
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
  }
  return ~c;
}

// The highest byte goes first, so 17 is stored as 0, 0, 0, 17. There is no bounds check: the
// caller must make sure four bytes exist from the given position.
void putBe32(Bytes& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
}

// The PNG with its header's size replaced, the header's checksum made good again: a lying file
// that libpng's checks do not catch.
Bytes pngClaiming(Bytes png, std::uint32_t w, std::uint32_t h) {
  if (png.size() < 33) return png;
  putBe32(png, 16, w);
  putBe32(png, 20, h);
  // The checksum covers the 17 bytes from offset 12, the chunk's type and its 13 bytes of data, so
  // it has to be computed after both sizes are in place.
  putBe32(png, 29, crc32(&png[12], 17));
  return png;
}

Bytes wavOf(int format, int channels, int rate, int frames) {
  const fs::path tmp = caseRoot() / "seed.wav";
  SF_INFO info{};
  info.samplerate = rate;
  info.channels = channels;
  info.format = format;
  SNDFILE* f = sf_open(tmp.c_str(), SFM_WRITE, &info);
  // An empty result stands for a format this libsndfile cannot write; add() and addCuts() then
  // produce no seed from it.
  if (!f) return {};
  std::vector<short> samples(static_cast<std::size_t>(frames) * channels);
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<short>(8000 * std::sin(static_cast<double>(i) * 0.05));
  sf_writef_short(f, samples.data(), frames);
  // The file must be closed before it is read back, because closing completes the header and
  // flushes the samples.
  sf_close(f);
  std::ifstream in(tmp, std::ios::binary);
  Bytes out((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  fs::remove(tmp);
  return out;
}

// The lowest byte goes first, as WAV files store numbers: 9 in two bytes becomes 9, 0. Positions
// past the end are skipped.
void putLe(Bytes& b, std::size_t at, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes && at + i < b.size(); ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// The search starts behind the 12 bytes of the RIFF header, so 0 can never be a real position and
// means the tag was not found.
std::size_t findTag(const Bytes& b, const char* tag) {
  for (std::size_t i = 12; i + 8 <= b.size(); ++i)
    if (std::memcmp(&b[i], tag, 4) == 0) return i;
  return 0;
}

void addCuts(std::vector<Bytes>& out, std::uint8_t kind, const Bytes& file) {
  for (std::size_t n :
       {std::size_t(8), std::size_t(24), std::size_t(45), file.size() / 2, file.size() - 13}) {
    // This also covers short files: for fewer than 13 bytes the subtraction wraps to a huge
    // length, which is skipped here.
    if (n >= file.size()) continue;
    Bytes cut{kind};
    cut.insert(cut.end(), file.begin(), file.begin() + static_cast<std::ptrdiff_t>(n));
    out.push_back(std::move(cut));
  }
}

void add(std::vector<Bytes>& out, std::uint8_t kind, const Bytes& file) {
  if (file.empty()) return;
  Bytes b{kind};
  b.insert(b.end(), file.begin(), file.end());
  out.push_back(std::move(b));
}

}  // namespace

// Returns true only when the loader accepted the file; an empty case and a properly refused one
// both give false.
bool runAssetCase(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return false;
  // Only the lowest bit counts, so any first byte a fuzzer makes up still selects a kind: 7 is a
  // sound, 8 a picture.
  const bool picture = (data[0] & 1) == 0;
  const fs::path& root = caseRoot();
  const fs::path file = root / (picture ? "sprites/x.png" : "audio/x.wav");
  {
    // The inner block closes the stream, so the whole file is on disk before the loader opens it.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
  }
  Resources res;
  res.setRoot(root.string());
  int lines = 0;
  res.setLog([&](const std::string&) { ++lines; });
  if (picture) {
    Sprite s = res.sprite("x");
    if (!s) return lines == 1 ? false : (broken("a refused picture logs one line", lines), false);
    checkPicture(s, lines);
    // The count is read again after the checks. They ask for the pixels more than once, so a
    // failure must be logged the first time only.
    if (s->failed && lines != 1) broken("a failed decode logs one line", lines);
    return true;
  }
  AudioClip c = res.clip("x");
  if (!c) return lines == 1 ? false : (broken("a refused clip logs one line", lines), false);
  checkClip(c, lines);
  return true;
}

std::vector<Bytes> assetSeeds() {
  std::vector<Bytes> out;
  const Bytes pngs[] = {
      pngOf(PNG_FORMAT_RGBA, 16, 16),
      pngOf(PNG_FORMAT_GA, 7, 5),
      pngOf(PNG_FORMAT_LINEAR_RGB, 9, 9),
      pngOf(PNG_FORMAT_RGB_COLORMAP, 8, 8),
  };
  for (const Bytes& p : pngs) {
    add(out, 0, p);
    addCuts(out, 0, p);
  }
  const Bytes& png = pngs[0];
  // Each size is written over the same 16 x 16 picture, so the header claims more data than there
  // is, as with 17 x 16, or less, as with 1 x 1.
  for (auto [w, h] : {std::pair<std::uint32_t, std::uint32_t>{8192, 8192},
                      {4097, 1},
                      {2000, 2000},
                      {1, 1},
                      {0, 16},
                      {17, 16},
                      {0x7fffffff, 0x7fffffff}})
    add(out, 0, pngClaiming(png, w, h));
  Bytes badCrc = png;
  // Byte 30 lies inside the header's checksum, so the size stays true and only the checksum is
  // wrong.
  if (badCrc.size() > 30) badCrc[30] ^= 0x5a;
  add(out, 0, badCrc);

  const Bytes wavs[] = {
      wavOf(SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, 600),
      wavOf(SF_FORMAT_WAV | SF_FORMAT_PCM_U8, 2, 11025, 300),
      wavOf(SF_FORMAT_WAV | SF_FORMAT_FLOAT, 1, 22050, 200),
      wavOf(SF_FORMAT_WAV | SF_FORMAT_IMA_ADPCM, 1, 8000, 1200),
      wavOf(SF_FORMAT_WAV | SF_FORMAT_MS_ADPCM, 2, 8000, 900),
      wavOf(SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 1, 8000, 700),
  };
  for (const Bytes& w : wavs) {
    add(out, 1, w);
    addCuts(out, 1, w);
  }
  // The FLAC seed with the length in its header (36 bits from the 22nd byte on) made an hour: a
  // long clip, read from its file as it plays.
  Bytes flacHour = wavs[5];
  if (flacHour.size() > 26 && std::memcmp(flacHour.data(), "fLaC", 4) == 0) {
    // The upper four bits of this byte belong to another field and are kept. The lower four are
    // the top of the 36-bit length and become 0; the remaining 32 bits then hold 8000 x 3600 =
    // 28,800,000 frames.
    flacHour[21] &= 0xf0;
    putBe32(flacHour, 22, 8000u * 3600u);
    add(out, 1, flacHour);
  }
  const Bytes& wav = wavs[0];
  // A tag is followed by a four-byte size, so the fields of the fmt chunk begin at fmt + 8 and the
  // channel count sits at fmt + 10.
  const std::size_t fmt = findTag(wav, "fmt "), dat = findTag(wav, "data");
  struct Lie {
    std::size_t at;
    std::uint32_t value;
    int bytes;
  } lies[] = {
      {4, 0xffffffffu, 4},         // RIFF size
      {dat + 4, 0x7fffffffu, 4},   // data size: far past the end of the file
      {fmt + 10, 0, 2},            // no channels
      {fmt + 10, 9, 2},            // more channels than a clip may have
      {fmt + 10, 255, 2},          // and far more
      {fmt + 12, 0, 4},            // no sample rate
      {fmt + 12, 0xffffffffu, 4},  // an absurd one
      {fmt + 20, 0, 2},            // block align 0
      {fmt + 22, 7, 2},            // bits per sample 7
      {fmt + 22, 64, 2},           // and 64
      {fmt + 4, 2, 4},             // fmt chunk shorter than its fields
  };
  for (const Lie& l : lies) {
    // Without both tags the offsets would point at unrelated bytes. The positions are the same for
    // each entry, so the loop can stop altogether.
    if (fmt == 0 || dat == 0) break;
    // Each seed starts from an untouched copy and carries a single false field, so one lie cannot
    // hide another.
    Bytes b = wav;
    putLe(b, l.at, l.value, l.bytes);
    add(out, 1, b);
  }
  return out;
}

}  // namespace cr::fuzz
