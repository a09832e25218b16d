// The figure choice, held by a dropdown that stays hidden: 0 figure A as a man, 1 figure A as a
// woman, 2 a woman (figure A) and a man (figure B) side by side, 3 no figure. The figure and gender
// buttons step through it; applying an entry sets the bodies and places, the markers and glyphs,
// the narration voice and the camera's parameters.
#pragma once

#include "platform/Component.h"
#include "platform/Scene.h"

namespace cr {

class FigureChoiceButton;
class FigureCues;
class MainFigureDriver;
class PartnerFigureDriver;
class RoomCube;

class FigureChoice : public Component {
 public:
  // The collaborators it works with, bound by the App from its own.
  struct Uses : ComponentSite {
    template <class From>
    explicit Uses(From& s)
        : ComponentSite(s),
          roomCube(s.roomCube),
          mainFigure(s.mainFigure),
          partnerFigure(s.partnerFigure),
          figureButton(s.figureButton),
          figureCues(s.figureCues) {}
    RoomCube& roomCube;
    MainFigureDriver& mainFigure;
    PartnerFigureDriver& partnerFigure;
    FigureChoiceButton& figureButton;
    FigureCues& figureCues;
  };

 protected:
  Uses app;

 public:
  explicit FigureChoice(const Uses& app) : Component(app, "DdownAvatar"), app(app) {}
  void start();  // binds, hides, then applies entry 0
  void update() {}

  // Applies the dropdown's current entry. Bound to the dropdown, so an operation that sets a new
  // entry and then calls it applies the choice twice.
  void valueChanged(int ignored = 0);
  void startMale();               // entry 0
  void startBothMaleAndFemale();  // entry 2
  void randomizeIt();             // a random entry of 0..2, never "no figure"
  void show();
  void hide();

  // ---- state ----
  int appliedEntry() const { return value; }  // the entry last applied
  Dropdown dropdown() const { return dropdown_; }  // 0, 1 one figure, 2 both, 3 none
  int voiceChoice() const { return femaleVoice; }  // 0 male, 1 female, -1 both figures shown
  // Holds the choice in `dropdown` from now on, in place of the scene's own.
  void useDropdown(Dropdown dropdown) { dropdown_ = dropdown; }

 private:
  int value = 0;
  Image image_;
  Node label_;  // child 0
  Dropdown dropdown_;
  int femaleVoice = 0;
};

}  // namespace cr
