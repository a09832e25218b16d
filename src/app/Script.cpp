#include "app/Script.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace cr {

namespace {
bool toDouble(const std::string& s, double& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  errno = 0;
  out = std::strtod(s.c_str(), &end);
  return errno == 0 && *end == '\0' && std::isfinite(out);
}
bool toInt(const std::string& s, long long& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  errno = 0;
  out = std::strtoll(s.c_str(), &end, 10);
  return errno == 0 && *end == '\0';
}
}  // namespace

ScriptParse parseScript(const std::string& text, const std::string& fileName) {
  ScriptParse r;
  std::istringstream in(text);
  std::string raw;
  int no = 0;
  double last = 0;
  auto fail = [&](const std::string& msg) {
    r.error = fileName + ":" + std::to_string(no) + ": " + msg;
    r.lines.clear();
    return r;
  };
  while (std::getline(in, raw)) {
    ++no;
    if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
    std::istringstream words(raw);
    std::vector<std::string> w;
    for (std::string x; words >> x;) w.push_back(x);
    if (w.empty()) continue;
    ScriptLine l;
    l.lineNo = no;
    if (!toDouble(w[0], l.at) || l.at < 0) return fail("'" + w[0] + "' is not a time in seconds");
    if (l.at < last) return fail("time " + w[0] + " is earlier than the line before");
    last = l.at;
    if (w.size() < 2) return fail("a verb must follow the time");
    l.verb = w[1];
    const size_t args = w.size() - 2;
    auto need = [&](size_t n, const char* form) -> bool {
      if (args != n) {
        fail(std::string("'") + l.verb + "' takes " + form);
        return false;
      }
      return true;
    };
    if (l.verb == "press") {
      if (!need(1, "a node name")) return r;
      l.target = w[2];
    } else if (l.verb == "select") {
      if (!need(2, "a node name and an option index")) return r;
      long long idx;
      if (!toInt(w[3], idx)) return fail("'" + w[3] + "' is not an option index");
      l.target = w[2];
      l.value = w[3];
    } else if (l.verb == "toggle") {
      if (!need(2, "a node name and on or off")) return r;
      if (w[3] != "on" && w[3] != "off") return fail("'toggle' takes on or off, not '" + w[3] + "'");
      l.target = w[2];
      l.value = w[3];
    } else if (l.verb == "click") {
      if (!need(2, "a point X Y of the 1920 x 1080 layout")) return r;
      double x, y;
      if (!toDouble(w[2], x) || !toDouble(w[3], y))
        return fail("'" + w[2] + " " + w[3] + "' is not a point X Y in reference pixels");
      l.value = w[2] + " " + w[3];
    } else if (l.verb == "key") {
      if (!need(1, "a key name")) return r;
      UiKey k;
      if (!parseUiKey(w[2], k))
        return fail("'key' takes one of " + std::string(uiKeyNames()) + ", not '" + w[2] + "'");
      l.target = w[2];
    } else if (l.verb == "axis") {
      if (!need(2, "Horizontal or Vertical and a value")) return r;
      if (w[2] != "Horizontal" && w[2] != "Vertical")
        return fail("'axis' takes Horizontal or Vertical, not '" + w[2] + "'");
      double v;
      if (!toDouble(w[3], v) || v < -1 || v > 1)
        return fail("axis value '" + w[3] + "' is not a number from -1 to 1");
      l.target = w[2];
      l.value = w[3];
    } else if (l.verb == "quit") {
      if (!need(0, "nothing")) return r;
    } else {
      return fail("unknown verb '" + l.verb + "' (press, click, select, toggle, key, axis, quit)");
    }
    r.lines.push_back(std::move(l));
  }
  return r;
}

ScriptParse loadScript(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  if (!f) {
    ScriptParse r;
    r.error = "script file '" + path + "' cannot be read";
    return r;
  }
  std::stringstream ss;
  ss << f.rdbuf();
  return parseScript(ss.str(), path);
}

bool ScriptPlayer::act(Platform& p, const ScriptLine& l, Node* reached) {
  if (l.verb == "key") {
    UiKey k;
    return parseUiKey(l.target, k) && p.ui.pressKey(p, k);
  }
  if (l.verb == "click") {
    const float x = std::strtof(l.value.c_str(), nullptr);
    const float y = std::strtof(l.value.c_str() + l.value.find(' '), nullptr);
    return p.ui.click(p, {x, y}, reached);
  }
  if (l.verb == "axis") {
    p.input.setAxis(l.target == "Horizontal" ? Axis::Horizontal : Axis::Vertical,
                    std::strtof(l.value.c_str(), nullptr));
    return true;
  }
  if (l.verb == "quit") {
    p.services.quit();
    return true;
  }
  Node n = p.scene.find(l.target);
  if (!n.reachable()) return false;
  if (l.verb == "press") return p.ui.press(p, n);
  if (l.verb == "select") {
    Dropdown d = n.dropdown();
    long long idx = std::strtoll(l.value.c_str(), nullptr, 10);
    if (!d || !d.interactable() || idx < 0 || idx >= d.optionCount()) return false;
    d.setValue(static_cast<int>(idx));
    return true;
  }
  if (l.verb == "toggle") {
    Toggle t = n.toggle();
    if (!t || !t.interactable()) return false;
    t.setIsOn(l.value == "on");
    return true;
  }
  return false;
}

bool ScriptPlayer::apply(Platform& p, double unscaledNow) {
  bool quit = false;
  while (next_ < lines_.size() && lines_[next_].at <= unscaledNow + 1e-9) {
    const ScriptLine& l = lines_[next_++];
    Node reached;
    bool ok = act(p, l, &reached);
    if (auto e = p.trace.event("input")) {
      e.str("verb", l.verb);
      if (l.verb == "key" || l.verb == "axis")
        e.str("key", l.target);
      else if (!l.target.empty())
        e.str("node", l.target);
      else if (reached)
        e.str("node", reached.name());
      if (!l.value.empty()) e.str("value", l.value);
      e.boolean("ignored", !ok);
    }
    if (l.verb == "quit") quit = true;
  }
  return quit;
}

}  // namespace cr
