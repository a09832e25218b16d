#include "platform/Resources.h"

#include <png.h>
#include <sndfile.h>

#include <algorithm>
#include <cstdio>

namespace cr {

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
  colours.emplace_back(std::string(prop), c);
}

float SkyMaterial::param(std::string_view n, float fallback) const {
  for (auto& [k, v] : params)
    if (k == n) return v;
  return fallback;
}

void Resources::missing(std::string_view kind, std::string_view name, const std::string& path) {
  if (log_)
    log_("Resources: missing or unreadable " + std::string(kind) + " \"" + std::string(name) + "\" (" + path +
         ")");
}

Sprite Resources::sprite(std::string_view name) {
  if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
  std::string path = root_ + "/sprites/" + std::string(name) + ".png";
  Sprite s = loadPng(path, name);
  if (!s) missing("sprite", name, path);
  sprites_.emplace(std::string(name), s);
  return s;
}

AudioClip Resources::clip(std::string_view name) {
  if (auto it = clips_.find(name); it != clips_.end()) return it->second;
  std::string path = root_ + "/audio/" + std::string(name) + ".wav";
  AudioClip c = loadWav(path, name);
  if (!c) missing("clip", name, path);
  clips_.emplace(std::string(name), c);
  return c;
}

SkyMaterial* Resources::addSkyMaterial(SkyMaterial m) {
  skies_.push_back(std::make_unique<SkyMaterial>(std::move(m)));
  return skies_.back().get();
}

SkyMaterial* Resources::skyMaterial(std::string_view name) {
  for (auto& s : skies_)
    if (s->name == name) return s.get();
  return nullptr;
}

Sprite Resources::loadPng(const std::string& path, std::string_view name) {
  png_image img{};
  img.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&img, path.c_str())) return {};
  // Refuse absurd sizes from a damaged header before allocating.
  if (img.width == 0 || img.height == 0 || img.width > 8192 || img.height > 8192) {
    png_image_free(&img);
    return {};
  }
  png_image_free(&img);
  auto pic = std::make_shared<Picture>();
  pic->name = std::string(name);
  pic->width = static_cast<int>(img.width);
  pic->height = static_cast<int>(img.height);
  pic->path = path;
  return pic;
}

const std::vector<std::uint8_t>& Picture::pixels() const {
  if (!rgba.empty() || path.empty()) return rgba;
  png_image img{};
  img.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&img, path.c_str())) return rgba;
  if (static_cast<int>(img.width) != width || static_cast<int>(img.height) != height) {
    png_image_free(&img);  // the file changed since its header was read
    return rgba;
  }
  img.format = PNG_FORMAT_RGBA;
  rgba.resize(PNG_IMAGE_SIZE(img));
  if (!png_image_finish_read(&img, nullptr, rgba.data(), 0, nullptr)) {
    png_image_free(&img);
    rgba.clear();
  }
  return rgba;
}

void Picture::release() const {
  if (path.empty()) return;
  rgba.clear();
  rgba.shrink_to_fit();
}

AudioClip Resources::loadWav(const std::string& path, std::string_view name) {
  SF_INFO info{};
  SNDFILE* f = sf_open(path.c_str(), SFM_READ, &info);
  if (!f) return {};
  constexpr sf_count_t kMaxFrames = sf_count_t(48000) * 60 * 30;  // half an hour at most
  if (info.channels < 1 || info.channels > 8 || info.samplerate < 1000 || info.frames <= 0 ||
      info.frames > kMaxFrames) {
    sf_close(f);
    return {};
  }
  // A file whose first samples cannot be read is unreadable now, not at its first play.
  short probe[8 * 16];
  const sf_count_t probeFrames = std::min<sf_count_t>(info.frames, 16);
  const sf_count_t got = sf_readf_short(f, probe, probeFrames);
  sf_close(f);
  if (got <= 0) return {};
  auto clip = std::make_shared<ClipData>();
  clip->name = std::string(name);
  clip->rate = info.samplerate;
  clip->channels = info.channels;
  clip->frames = info.frames;
  clip->path = path;
  return clip;
}

void ClipData::release() const {
  if (path.empty()) return;
  samples.clear();
  samples.shrink_to_fit();
  decoded = false;
}

const std::vector<std::int16_t>& ClipData::pcm() const {
  if (decoded || path.empty()) return samples;
  decoded = true;
  SF_INFO info{};
  SNDFILE* f = sf_open(path.c_str(), SFM_READ, &info);
  if (!f) return samples;
  if (info.channels == channels && info.frames > 0 && info.frames <= frames) {
    samples.resize(static_cast<size_t>(info.frames) * static_cast<size_t>(info.channels));
    const sf_count_t got = sf_readf_short(f, samples.data(), info.frames);
    samples.resize(got > 0 ? static_cast<size_t>(got) * static_cast<size_t>(info.channels) : 0);
  }
  sf_close(f);
  return samples;
}

}  // namespace cr
