// The direction input, on the direction marker. It starts the scene (the first-frames block in the
// third frame), mirrors figure A's "sCode" and "qCode" every frame, and owns the direction code: a
// number with three digits h t u, each 0, 1 or 2 with 1 the centre on that axis (x = h - 1,
// z = t - 1, y = u - 1; 111 no direction, -1 none, 444 / 555 / 666 codes of their own), sampled from
// the input axes or the device's tilt, handed to figure A and the chakra cycle, picked at random and
// shown on the marker.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Scene.h"

namespace cr {

struct AppConfig;
class FigureCues;
class MainFigureDriver;
class PostureChoice;
class RoomCube;

class DirectionInput : public Component {
 public:
  // The collaborators it works with, bound by the App from its own.
  struct Uses : ComponentSite {
    template <class From>
    explicit Uses(From& s)
        : ComponentSite(s),
          config(s.config),
          roomCube(s.roomCube),
          mainFigure(s.mainFigure),
          postureChoice(s.postureChoice),
          figureCues(s.figureCues) {}
    const AppConfig& config;
    RoomCube& roomCube;
    MainFigureDriver& mainFigure;
    PostureChoice& postureChoice;
    FigureCues& figureCues;
  };

 protected:
  Uses app;

 public:
  explicit DirectionInput(const Uses& app) : Component(app, "VectorChange"), app(app) {}
  void start();
  // The first-frames block while it is pending (it runs in the third frame), then the mirror.
  void update();

  void doRotate();     // places and colours the marker by x, y, z (its alpha 0)
  void growShrink();   // the marker's alpha and size from pct (not for 555 and 666)
  void getKarvoXYZ();  // components, size, label, phrase and colour of sCode
  // `x` rounded to a whole number, zero-padded to at least four digits, a blank before it when it
  // is 0 or more: 7 gives " 0007", -7 gives "-0007".
  static std::string numfmt(float x);
  // One step of sampling the user's direction: five samples fill a window, the next call evaluates.
  void getThisUserSCode();
  // Hands a sampled direction to figure A and the chakra step to the chakra cycle.
  void gotThisUserSCode();
  // 11 <-> 211 and 100 <-> 120; any other code gives 0.
  static int getOppositeUserSCode(int code);
  void getRandomSCode();

  // ---- what the others set ----
  void useTilt(bool tilt) { isAccelInput = tilt; }  // the device's tilt instead of the axes
  void skipFirstFrames() { firstUpdate = false; }    // the first-frames block will not run
  // Figure A's "qCode" as mirrored until the next frame mirrors it again.
  void setMirroredQCode(int code) { thisQCode = code; }
  // 111 nothing pending, -1 just handed over, else a code waiting to be handed over.
  void setPendingUserCode(int code) { thisUserSCode = code; }
  void pressChakraStep(int direction) { btnZ = direction; }  // -1 down, +1 up, handed over next
  void setShownCode(int code) { sCode = code; }  // getKarvoXYZ describes it
  void setDescription(std::string label, std::string phrase, Colour colour) {
    eS = std::move(label);
    wS = std::move(phrase);
    vecColor = colour;
  }

  // ---- what the others read ----
  bool startingFrames() const { return firstUpdate; }  // the first-frames block is still pending
  bool tiltInput() const { return isAccelInput; }
  int mirroredQCode() const { return thisQCode; }
  int mirroredSCode() const { return thisSCode; }
  int pendingUserCode() const { return thisUserSCode; }
  int pendingChakraStep() const { return btnZ; }
  int samplesPerWindow() const { return numSamples; }
  int shownCode() const { return sCode; }
  int lastPick() const { return sCodeIx; }  // 1..21
  Vector3 components() const { return {x, y, z}; }  // of the shown code (z may be 2)
  float markerSize() const { return r; }  // 4 for 444
  const std::string& label() const { return eS; }
  const std::string& phrase() const { return wS; }
  Colour colour() const { return vecColor; }

 private:
  // ---- state, in declared order ----
  bool firstUpdate = true;           // the first-frames block is still pending
  int numUpdates = 0;                // frames counted while it is pending
  int sCode = 111;                   // the code the marker shows
  int thisQCode = 0;                 // figure A's "qCode", from the third frame on
  int thisSCode = 0;                 // figure A's "sCode"; getRandomSCode also writes it
  int thisUserSCode = 111;           // 111 nothing pending, -1 just handed over, else waiting
  int btnZ = 0, btnY = 0, btnX = 0;  // pending button steps (-1, 0, +1): chakra, horizontal, vertical
  bool isAccelInput = false;         // tilt instead of the axes
  Vector3 sumAbsAccel{};             // over the current sample window
  Vector3 sumSigns{};
  float origX = 0, origY = 1, origZ = -0.5f;  // the marker's rest position (world)
  float pct = 0;                              // the marker's growth
  Drawable render;                            // the marker

  int sCodeIx = 0;                   // 1..21: the last random pick
  int rawX = 0, rawY = 0, rawZ = 0;  // the last axis readings plus 1 (0, 1 or 2); rawZ is never read in
  int lastNonNeutralX = 1, lastNonNeutralY = 1, lastNonNeutralZ = 1;  // of the current gesture
  Vector3 accel{};
  int numSamples = 5;  // samples per window
  int totSamples = 0;
  float x = 0, y = 0, z = 0;  // direction components of sCode (z may be 2)
  float r = 1;                // the marker's size factor (4 for 444)
  std::string eS, wS;         // label and phrase of the code
  Colour vecColor{};
};

}  // namespace cr
