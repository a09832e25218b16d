// The narration's parts (voices, captions, the introduction and its controls): what a component of this
// layer may reach, over the parts of the layers below.
#pragma once

#include "camera/CameraParts.h"
#include "components/Component.h"

namespace cr {

class NarrationCues;
class Narrator;
class IntroDescription;
class SoundButton;
class HeadsetCaption;
class IntroCloseButton;
class DescriptionCloseButton;
class InstructionsButton;
class PanelNextButton;
class IntroCover;
class StartText;
class StartTextBackground;
class StartWhiteBackground;
class HelpButton;

struct NarrationParts : CameraParts {
  // Binds every member to the component of that name in the App's storage.
  template <class Storage>
  NarrationParts(const FloorParts& floor, Storage& s)
      : CameraParts(floor, s),
        narrator(s.narrator),
        introDescription(s.introDescription),
        soundButton(s.soundButton),
        headsetCaption(s.headsetCaption),
        introCloseButton(s.introCloseButton),
        descriptionCloseButton(s.descriptionCloseButton),
        instructionsButton(s.instructionsButton),
        panelNextButton(s.panelNextButton),
        introCover(s.introCover),
        startText(s.startText),
        startTextBackground(s.startTextBackground),
        startWhiteBackground(s.startWhiteBackground),
        helpButton(s.helpButton),
        narrationCues(s.links) {}

  Narrator& narrator;
  IntroDescription& introDescription;
  SoundButton& soundButton;
  HeadsetCaption& headsetCaption;
  IntroCloseButton& introCloseButton;
  DescriptionCloseButton& descriptionCloseButton;
  InstructionsButton& instructionsButton;
  PanelNextButton& panelNextButton;
  IntroCover& introCover;
  StartText& startText;
  StartTextBackground& startTextBackground;
  StartWhiteBackground& startWhiteBackground;
  HelpButton& helpButton;
  NarrationCues& narrationCues;  // what the narration tells and asks the layers above
};

using NarrationComponent = LayerComponent<NarrationParts>;

}  // namespace cr
