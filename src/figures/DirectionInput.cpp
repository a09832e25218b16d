/*
 * Turns axis or tilt input into a three-digit direction code, passes it to the main figure's
 * animator, and shows codes on the marker. getThisUserSCode() leaves a finished code in
 * thisUserSCode, and gotThisUserSCode() picks it up there and marks it as used. On the marker's
 * side, getRandomSCode() or getKarvoXYZ() sets x, y and z, doRotate() places the marker by them,
 * and growShrink() then sets alpha and scale. start() comes before all of these, since it fetches
 * the drawable.
 */
#include "figures/DirectionInput.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "components/AppConfig.h"
#include "environment/RoomCube.h"
#include "figures/PostureChoice.h"
#include "figures/MainFigureDriver.h"
#include "figures/FigureCues.h"

namespace cr {

namespace {

// The codes' labels, phrases and colours; a row without a colour keeps the colour as it is.
struct CodeLook {
  const char* label;
  const char* phrase;
  bool hasColour;
  Colour colour;
};

constexpr Colour kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr CodeLook kWater{"Water", "I Know What I'm Doing", true, {0, 0.8f, 0.8f, 1}};
constexpr CodeLook kWind{"Wind", "I'm Thinking About It", true, {0, 0.8f, 0, 1}};
constexpr CodeLook kLeft{"Side", "I'm Going Left", true, kGrey};
constexpr CodeLook kGround{"Ground", "Making boundaries", true, {0.4f, 0.2f, 0, 1}};
constexpr CodeLook kFire{"Fire", "I'm Talking to You", true, {0.8f, 0, 0, 1}};
constexpr CodeLook kYou{"You", "I'm in Your Space", true, {0.8f, 0.8f, 0, 1}};
constexpr CodeLook kMe{"Me", "It Doesn't Bother Me", true, kGrey};
constexpr CodeLook kRight{"Side", "I'm Going Right", true, kGrey};
constexpr CodeLook kWorld{"World", "It Doesn't Bother Me", true, kGrey};
constexpr CodeLook kSpace{"Space", "It Doesn't Bother Me", false, {}};
constexpr CodeLook kGod{"God", "It Doesn't Bother Me", false, {}};

// Codes without a row, such as 0, -1 and 120, give null; getKarvoXYZ() then keeps the previous
// label, phrase and colour.
const CodeLook* lookOf(int code) {
  switch (code) {
    case 1:
    case 100:
    case 200:
      return &kWater;
    case 2:
    case 102:
    case 202:
      return &kWind;
    case 11:
      return &kLeft;
    case 21:
    case 121:
    case 221:
      return &kGround;
    case 22:
    case 122:
    case 222:
      return &kFire;
    case 31:
    case 131:
    case 231:
      return &kYou;
    case 111:
      return &kMe;
    case 211:
      return &kRight;
    case 444:
      return &kWorld;
    case 555:
      return &kSpace;
    case 666:
      return &kGod;
    default:
      return nullptr;
  }
}

// The random picks, entries 1..21 (index 0 unused); 0 (entry 7) stands for no direction.
constexpr int kRandomCodes[22] = {0,   121, 122, 102, 100, 11,  2,  0,   22,  21,  211,
                                  202, 200, 222, 221, 111, 131, 31, 231, 444, 555, 666};

float signOf(float v) { return v >= 0 ? 1.0f : -1.0f; }  // zero counts as positive

// Axis reading plus 1, truncated toward zero: -0.1 already gives 0, +0.9 still gives 1.
int reading(float axis) { return static_cast<int>(axis + 1.0f); }

}  // namespace

void DirectionInput::start() {
  app.platform.log("VecChange Start()");
  render = gameObject().drawable();
  btnZ = btnY = btnX = 0;
  sCode = 111;
  getKarvoXYZ();
  origX = 0;
  origY = 1;
  origZ = -0.5f;
  // On, unless the user turned the optional clips off in the last run that remembered it.
  app.figureCues.setExtraGuidance(!app.config.remembered || app.config.remembered->extraGuidance);
}

void DirectionInput::update() {
  if (firstUpdate) {
    ++numUpdates;
    // The first two calls end here, so the mirror below does not run in them either.
    if (numUpdates < 3) return;
    firstUpdate = false;
    app.roomCube.changeRoom();
    app.figureCues.focusCamera();
    app.figureCues.setCentreStep(0);
    app.postureChoice.setPosture(0);
    app.postureChoice.valueChanged();  // the posture of the dropdown's entry: normally the introduction
    app.figureCues.hideMoveButtons();
  }
  if (const Animator* a = app.mainFigure.animator()) {
    thisSCode = a->getInteger("sCode");
    thisQCode = a->getInteger("qCode");
  }
}

void DirectionInput::getKarvoXYZ() {
  if (sCode == 444) {
    x = y = z = 0;
    r = 4;
  } else if (sCode == -1) {
    // Needs its own case: the digit split below would turn -1 into h = 0, t = -1, u = 9.
    x = y = z = -1;
    r = 1;
  } else {
    // Example: 221 splits into h = 2, t = 2, u = 1, giving x = 1, z = 1, y = 0. The middle digit
    // goes to z and the last to y.
    const int h = sCode / 100;  // rounds toward zero
    const int t = static_cast<int>(std::floor(static_cast<float>(sCode - 100 * h) / 10.0f));
    const int u = sCode - 100 * h - 10 * t;
    x = static_cast<float>(h - 1);
    z = static_cast<float>(t - 1);
    y = static_cast<float>(u - 1);
    r = 1;
  }
  if (const CodeLook* look = lookOf(sCode)) {
    eS = look->label;
    wS = look->phrase;
    if (look->hasColour) vecColor = look->colour;
  }
}

std::string DirectionInput::numfmt(float value) {
  const long rounded = std::lround(value);  // halves away from zero
  char buf[32];
  // The sign comes from the value before rounding, so -0.4 gives "-0000".
  if (value >= 0)
    std::snprintf(buf, sizeof buf, " %04ld", rounded);
  else
    std::snprintf(buf, sizeof buf, "-%04ld", std::labs(rounded));
  return buf;
}

// The first five calls only add a sample each. The sixth evaluates, and the window is emptied only
// when a code has been produced.
void DirectionInput::getThisUserSCode() {
  if (totSamples != numSamples) {
    accel = app.platform.input.acceleration();
    sumSigns += Vector3{signOf(accel.x), signOf(accel.y), signOf(accel.z)};
    sumAbsAccel += Vector3{std::fabs(accel.x), std::fabs(accel.y), std::fabs(accel.z)};
    ++totSamples;
    return;
  }
  // The majority sign times the summed sizes; five signs of +1 or -1 cannot cancel to zero. Three
  // samples of 0.3 and two of -0.1 give +1 * 1.1 = 1.1.
  const float sx = signOf(sumSigns.x) * sumAbsAccel.x;
  const float sz = signOf(sumSigns.z) * sumAbsAccel.z;
  int h = 1, t = 1, u = 1;
  if (!isAccelInput) {
    const Input& in = app.platform.input;
    rawX = reading(in.axisRaw(Axis::Horizontal));
    if (rawX == 1) {
      rawX = btnY + 1;
      btnY = 0;
    }
    rawY = reading(in.axisRaw(Axis::Vertical));
    if (rawY == 1) {
      rawY = btnX + 1;
      btnX = 0;
    }
    // While a gesture is held the window stays open: each further call evaluates at once.
    if (rawX != 1) {
      lastNonNeutralX = rawX;
      if (rawY != 1) lastNonNeutralY = rawY;
      if (rawZ == 2) lastNonNeutralZ = 2;
      return;
    }
    if (rawY != 1) {
      lastNonNeutralY = rawY;
      if (rawZ == 2) lastNonNeutralZ = 2;
      return;
    }
    // Both axes neutral: the gesture has ended.
    if (lastNonNeutralX != 1) {
      // Horizontal wins over vertical and leaves t and u at 1, so the code is 11 or 211.
      h = lastNonNeutralX;
    } else if (lastNonNeutralY != 1) {
      t = lastNonNeutralY;
      // With Z neutral u is 0, so a vertical gesture gives 100 (axis at -1) or 120 (axis at +1).
      u = lastNonNeutralZ != 1 ? lastNonNeutralZ : 0;
    } else {
      return;  // no gesture
    }
    lastNonNeutralX = 1;
    lastNonNeutralY = 1;
    lastNonNeutralZ = rawY;
  } else {
    // The limits apply to sums of five samples: with equal signs, 1 means an average tilt of 0.2.
    // The neutral band for z is lopsided, from -2.5 to 0.5. A sum sx of 1.1 with sz at -1 gives h
    // = 2, t = 1, u = 1, code 211.
    h = btnY != 0 ? btnY + 1 : (sx < -1 ? 0 : (sx > 1 ? 2 : 1));
    t = btnX != 0 ? btnX + 1 : (sz > 0.5f ? 0 : (sz < -2.5f ? 2 : 1));
    u = t == 1 ? 1 : 0;
  }
  thisUserSCode = 100 * h + 10 * t + u;
  sumSigns = {};
  sumAbsAccel = {};
  totSamples = 0;
}

void DirectionInput::gotThisUserSCode() {
  Animator* a = app.mainFigure.animator();
  // Without an animator the pending code and chakra step are kept for a later call.
  if (!a) return;
  const bool pending = thisUserSCode != 111 && thisUserSCode != -1;
  if (a->getBool("neutralState") && !pending) a->setInteger("sCode", thisUserSCode);
  if (pending) {
    a->setInteger("sCode", thisUserSCode);
    char line[48];
    std::snprintf(line, sizeof line, "thisUserSCode=%d", thisUserSCode);
    app.platform.log(line);
    // Marks the code as handed over; otherwise the next call would send it again.
    thisUserSCode = -1;
  } else if (isAccelInput && !a->getBool("neutralState") && thisUserSCode == 111) {
    // With tilt input, a level device sends a figure that is not in its neutral state the opposite
    // of its mirrored code, for example 211 after 11. The 111 is put back afterwards so that this
    // answer is not taken for a new pending code.
    thisUserSCode = getOppositeUserSCode(thisSCode);
    a->setInteger("sCode", thisUserSCode);
    thisUserSCode = 111;
  }

  // The chakra step button; each test sees what the ones before it did.
  FigureCues& cycle = app.figureCues;
  // The mirrored qCode 10 is standing, 11 walking and 9 walking back: a step against the walk
  // returns the figure to standing, while a step when standing moves the centre. Each branch
  // clears btnZ, so one press triggers at most one of them. When none matches, as with 12 to 14,
  // the press stays pending.
  if (thisQCode == 10 && btnZ == 1) {
    cycle.setCentreStep(1);
    cycle.shortenDelayTime();
    btnZ = 0;
  }
  if (thisQCode == 11 && btnZ == -1) {
    a->setInteger("qCode", 10);
    cycle.setCentreStep(0);
    btnZ = 0;
  }
  if (thisQCode == 10 && btnZ == -1) {
    cycle.setCentreStep(-1);
    cycle.shortenDelayTime();
    btnZ = 0;
  }
  if (thisQCode == 9 && btnZ == 1) {
    a->setInteger("qCode", 10);
    cycle.setCentreStep(0);
    btnZ = 0;
  }
  if (thisQCode <= 8 && btnZ == 1) {
    // With qCode 8 or less the step builds on the current one and is held within -1..1: from -1 a
    // press up gives 0, from 1 it stays 1.
    cycle.setCentreStep(cycle.centreStep() + 1 > 1 ? 1 : cycle.centreStep() + 1);
    cycle.shortenDelayTime();
    btnZ = 0;
  }
  if (thisQCode <= 8 && btnZ == -1) {
    cycle.setCentreStep(cycle.centreStep() - 1 < -1 ? -1 : cycle.centreStep() - 1);
    cycle.shortenDelayTime();
    btnZ = 0;
  }
}

int DirectionInput::getOppositeUserSCode(int code) {
  switch (code) {
    case 11:
      return 211;
    case 211:
      return 11;
    case 100:
      return 120;
    case 120:
      return 100;
    default:
      return 0;
  }
}

void DirectionInput::getRandomSCode() {
  // The upper bound is exclusive, so the index is 1 to 21 and the unused entry 0 is not picked.
  sCodeIx = app.platform.random.range(1, 22);
  const int code = kRandomCodes[sCodeIx];
  // The raw digits, not the components getKarvoXYZ derives.
  x = static_cast<float>(code / 100);
  y = static_cast<float>(code / 10 % 10);
  z = static_cast<float>(code % 10);
  thisSCode = static_cast<int>(100 * x + 10 * y + z);
  // Entry 7 holds 0, which becomes -1, the code for no direction.
  if (thisSCode == 0) thisSCode = -1;
  sCode = thisSCode;
}

void DirectionInput::doRotate() {
  Node marker = gameObject();
  Vector3 p = marker.position();
  // Half a unit per step from the rest position. After a random pick of 121, with digits 1, 2 and
  // 1, the marker goes to x = 0.5, y = 2, z = 0.
  p.x = origX + 0.5f * x;
  marker.setPosition(p);
  p = marker.position();
  p.z = origZ + 0.5f * z;
  marker.setPosition(p);
  p = marker.position();
  p.y = origY + 0.5f * y;
  marker.setPosition(p);
  // Alpha 0 keeps the marker transparent at its new place until growShrink() sets the alpha.
  render.setColour({vecColor.r, vecColor.g, vecColor.b, 0});
}

void DirectionInput::growShrink() {
  if (sCode == 555 || sCode == 666) return;
  Colour c = render.colour();
  c.a = pct * 0.7f;
  render.setColour(c);
  // Size and alpha share pct, so at 0 the marker is both transparent and of zero size; r makes 444
  // four times as large.
  const float s = pct * r;
  gameObject().setLocalScale({s, s, s});
}

}  // namespace cr
