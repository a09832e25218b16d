// What a lower layer asks of the layers above it, answered over the top layer's parts: each
// interface here is declared by the layer that asks (environment/RoomCues.h, ...), and only the
// App, which sees every layer, ties it to the components that answer.
#pragma once

#include "environment/RoomCues.h"
#include "figures/FigureCues.h"

namespace cr {

struct ShellParts;

class LayerLinks final : public RoomCues, public FigureCues {
 public:
  // Keeps the storage's parts (not built yet: nothing is asked before the components are).
  template <class Storage>
  explicit LayerLinks(Storage& s) : app(s.parts) {}

  // RoomCues
  int centre() const override;
  Colour centreColour() const override;
  float periodLeftSeconds() const override;
  bool paused() const override;

  // FigureCues
  void showCentreGlyph(bool figureB, bool shown) override;
  void setMarkerSides(int figureA, int figureB) override;
  void hideSecondMarker() override;
  void voiceForBothFigures() override;
  void figuresChanged() override;
  void sayActivityIntro() override;
  void setExtraGuidance(bool on) override;
  int centreStep() const override;
  void setCentreStep(int step) override;
  void shortenDelayTime() override;
  void hideMoveButtons() override;
  void focusCamera() override;
  void postureChanging(bool cutNarration) override;
  bool introductionAfresh() const override;
  void restartTaken() override;
  void introductionChosen() override;
  void introductionOpens() override;
  void poseCountReset() override;
  void announceExercise(int posture) override;

 private:
  ShellParts& app;
};

}  // namespace cr
