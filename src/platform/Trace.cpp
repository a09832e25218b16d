#include "platform/Trace.h"

#include <cmath>
#include <cstdio>

#include "platform/Printable.h"

namespace cr {

namespace {
void appendNumber(std::string& out, double v) {
  if (!std::isfinite(v)) {
    out += "null";  // JSON has no NaN or infinity
    return;
  }
  char buf[32];
  // Whole numbers exactly; anything else with nine significant digits, enough for every
  // single-precision value to read back as itself (not always the shortest such form).
  if (v == std::floor(v) && std::fabs(v) < 1e15) {
    std::snprintf(buf, sizeof buf, "%.0f", v);
  } else {
    std::snprintf(buf, sizeof buf, "%.9g", v);
  }
  out += buf;
}
}  // namespace

// Always valid JSON: a byte that is not UTF-8 becomes U+FFFD, and control characters (C1 too, which
// some terminals act on) are escaped.
void Trace::appendJsonString(std::string& out, std::string_view s) {
  out += '"';
  for (std::size_t i = 0; i < s.size();) {
    const char c = s[i];
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
      ++i;
      continue;
    }
    if (static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x7f) {
      out += c;
      ++i;
      continue;
    }
    const std::size_t at = i;
    const char32_t cp = nextCodePoint(s, i);
    if (cp == '\n') {
      out += "\\n";
    } else if (cp == '\r') {
      out += "\\r";
    } else if (cp == '\t') {
      out += "\\t";
    } else if (cp < 0x20 || (cp >= 0x7f && cp < 0xa0)) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(cp));
      out += buf;
    } else if (cp == kInvalidCodePoint) {
      appendUtf8(out, 0xfffd);
    } else {
      out.append(s.substr(at, i - at));
    }
  }
  out += '"';
}

TraceEvent::TraceEvent(Trace* trace, std::string_view ev) : trace_(trace) {
  std::string& l = trace_->line_;
  l.clear();
  l += "{\"t\":";
  appendNumber(l, trace_->t_);
  l += ",\"u\":";
  appendNumber(l, trace_->u_);
  l += ",\"f\":";
  appendNumber(l, static_cast<double>(trace_->f_));
  l += ",\"ev\":";
  Trace::appendJsonString(l, ev);
}

TraceEvent::~TraceEvent() {
  if (!trace_) return;
  std::string& l = trace_->line_;
  l += '}';
  if (trace_->file_) {
    std::fwrite(l.data(), 1, l.size(), trace_->file_);
    std::fputc('\n', trace_->file_);
  }
  if (trace_->capture_) trace_->lines_.push_back(l);
}

void TraceEvent::key(std::string_view k) {
  std::string& l = trace_->line_;
  l += ',';
  Trace::appendJsonString(l, k);
  l += ':';
}

TraceEvent& TraceEvent::str(std::string_view k, std::string_view value) {
  if (!trace_) return *this;
  key(k);
  Trace::appendJsonString(trace_->line_, value);
  return *this;
}

TraceEvent& TraceEvent::num(std::string_view k, double value) {
  if (!trace_) return *this;
  key(k);
  appendNumber(trace_->line_, value);
  return *this;
}

TraceEvent& TraceEvent::integer(std::string_view k, long long value) {
  if (!trace_) return *this;
  key(k);
  trace_->line_ += std::to_string(value);
  return *this;
}

TraceEvent& TraceEvent::boolean(std::string_view k, bool value) {
  if (!trace_) return *this;
  key(k);
  trace_->line_ += value ? "true" : "false";
  return *this;
}

}  // namespace cr
