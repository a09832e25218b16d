#include "platform/Trace.h"

#include <cmath>
#include <cstdio>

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

void Trace::appendJsonString(std::string& out, std::string_view s) {
  out += '"';
  for (char c : s) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
          out += buf;
        } else {
          out += c;
        }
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
