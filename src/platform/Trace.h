// The event trace: JSON Lines, one event a line, each with t (scaled time since start), u (unscaled
// time since start), f (frame number from 1) and ev. Off unless a sink is set; when off, emitting an
// event costs one branch and allocates nothing.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace cr {

class Trace;

// Builds one event line; the line is written when the builder goes out of scope.
class TraceEvent {
 public:
  TraceEvent() = default;
  TraceEvent(Trace* trace, std::string_view ev);
  TraceEvent(const TraceEvent&) = delete;
  TraceEvent& operator=(const TraceEvent&) = delete;
  ~TraceEvent();
  explicit operator bool() const { return trace_ != nullptr; }

  TraceEvent& str(std::string_view key, std::string_view value);
  TraceEvent& num(std::string_view key, double value);
  TraceEvent& integer(std::string_view key, long long value);
  TraceEvent& boolean(std::string_view key, bool value);

 private:
  void key(std::string_view k);
  Trace* trace_ = nullptr;
};

class Trace {
 public:
  // Writes events to `file` (not owned). Pass nullptr to stop writing.
  void setFile(std::FILE* file) { file_ = file; }
  // Keeps every event line in memory as well (tests read them back with lines()).
  void setCapture(bool on) { capture_ = on; }
  bool enabled() const { return file_ != nullptr || capture_; }

  // The clock stamped on every event; the App sets it at the start of each frame.
  void setClock(double scaled, double unscaled, long long frame) {
    t_ = scaled;
    u_ = unscaled;
    f_ = frame;
  }

  // Starts an event; the returned builder is empty (and does nothing) when the trace is off.
  TraceEvent event(std::string_view ev) { return enabled() ? TraceEvent(this, ev) : TraceEvent(); }

  const std::vector<std::string>& lines() const { return lines_; }
  void clearLines() { lines_.clear(); }

  static void appendJsonString(std::string& out, std::string_view s);

 private:
  friend class TraceEvent;
  std::FILE* file_ = nullptr;
  bool capture_ = false;
  double t_ = 0, u_ = 0;
  long long f_ = 0;
  std::string line_;  // reused buffer for the event being built
  std::vector<std::string> lines_;
};

}  // namespace cr
