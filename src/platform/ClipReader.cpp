#include "platform/ClipReader.h"

#include <sndfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Resources.h"

namespace cr {

struct ClipReader::File {
  int fd = -1;
  SNDFILE* sf = nullptr;
  SF_INFO info{};
  std::vector<float> floats;  // a block of a floating-point recording, before it is scaled
  long long at = 0;           // frames read since the first
  ~File() {
    if (sf) sf_close(sf);
    if (fd >= 0) ::close(fd);
  }
};

ClipReader::ClipReader(const std::string& path, std::string& why) : file_(makeOwned<File>()) {
  File& f = *file_;
  f.fd = openRegularFile(path, why);
  if (f.fd < 0) return;
  f.sf = sf_open_fd(f.fd, SFM_READ, &f.info, SF_FALSE);
  if (!f.sf) why = sf_strerror(nullptr);
}

ClipReader::~ClipReader() = default;

bool ClipReader::ok() const { return file_->sf != nullptr; }
int ClipReader::rate() const { return file_->info.samplerate; }
int ClipReader::channels() const { return file_->info.channels; }
long long ClipReader::frames() const { return file_->info.frames; }

long long ClipReader::bytes() const {
  struct stat st {};
  return ::fstat(file_->fd, &st) == 0 ? st.st_size : 0;
}

long long ClipReader::read(std::int16_t* out, long long frames) {
  File& f = *file_;
  frames = std::min(frames, f.info.frames - f.at);  // a file that holds more than it says is read as it says
  if (!f.sf || frames <= 0) return 0;
  // libsndfile's integer read of floating-point samples leaves full-scale sound at -1, 0 and 1
  // (silence): those are read as floats and scaled here.
  const int sub = f.info.format & SF_FORMAT_SUBMASK;
  sf_count_t got = 0;
  if (sub != SF_FORMAT_FLOAT && sub != SF_FORMAT_DOUBLE) {
    got = std::max<sf_count_t>(0, sf_readf_short(f.sf, out, frames));
  } else {
    const auto ch = static_cast<std::size_t>(f.info.channels);
    f.floats.resize(static_cast<std::size_t>(frames) * ch);
    got = std::max<sf_count_t>(0, sf_readf_float(f.sf, f.floats.data(), frames));
    for (std::size_t i = 0; i < static_cast<std::size_t>(got) * ch; ++i) {
      const float v = std::isfinite(f.floats[i]) ? std::clamp(f.floats[i], -1.0f, 1.0f) : 0.0f;
      out[i] = static_cast<std::int16_t>(std::lround(v * 32767.0f));
    }
  }
  f.at += got;
  return got;
}

bool ClipReader::rewind() {
  File& f = *file_;
  if (!f.sf || sf_seek(f.sf, 0, SEEK_SET) != 0) return false;
  f.at = 0;
  return true;
}

}  // namespace cr
