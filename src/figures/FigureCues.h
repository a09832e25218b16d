// What the figures' controls tell and ask the layers above them: the centres' cycle, its markers and
// glyphs, the narration and the camera follow the figure choice, the activity panel and the posture
// dropdown through these calls. The App supplies them (app/LayerLinks.h).
#pragma once

namespace cr {

class FigureCues {
 public:
  // The figure choice.
  virtual void showCentreGlyph(bool figureB, bool shown) = 0;  // the glyph on figure A's or B's back
  virtual void setMarkerSides(int figureA, int figureB) = 0;   // each figure's 1-if-male marker side
  virtual void hideSecondMarker() = 0;                         // figure B's centre marker
  virtual void voiceForBothFigures() = 0;  // the narrators take turns as set, not the woman's voice
  virtual void figuresChanged() = 0;       // the camera checks its framing
  // The activity panel opens: the narration introduces it.
  virtual void sayActivityIntro() = 0;
  // The optional clips (ideas, exercise and pose announcements), as the last run left them.
  virtual void setExtraGuidance(bool on) = 0;
  // The direction input's step through the centres (-1, 0, +1) and its effect on the cycle.
  virtual int centreStep() const = 0;
  virtual void setCentreStep(int step) = 0;
  virtual void shortenDelayTime() = 0;
  virtual void hideMoveButtons() = 0;
  virtual void focusCamera() = 0;
  // The posture dropdown. A change: the pose names are said afresh and, for a change the user made,
  // the narration is cut. The introduction entry: whether it starts the figures afresh (before the
  // options were first opened, or after a restart), that a restart has been taken up, and the
  // cycle's reset to the introduction in two steps around the dropdown's own "started" mark.
  virtual void postureChanging(bool cutNarration) = 0;
  virtual bool introductionAfresh() const = 0;
  virtual void restartTaken() = 0;
  virtual void introductionChosen() = 0;
  virtual void introductionOpens() = 0;
  virtual void poseCountReset() = 0;
  virtual void announceExercise(int posture) = 0;

 protected:
  ~FigureCues() = default;
};

}  // namespace cr
