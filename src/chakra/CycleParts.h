// The centres' cycle's parts (the cycle, markers, glyphs, panel, light, centre and direction buttons): what
// a component of this layer may reach, over the parts of the layers below.
#pragma once

#include "components/Component.h"
#include "figures/FigureParts.h"

namespace cr {

// Forward declarations are enough here because the struct holds only references; a source file
// that calls into a part must include that part's own header.
class CycleCues;
class MainFigureGlyph;
class PartnerFigureGlyph;
class InfoPanelLeftText;
class InfoPanelLeftShadow;
class InfoPanelCrystal;
class InfoPanelRightText;
class InfoPanelRightShadow;
class InfoPanelElement;
class DirectionButton;
// Repeating a class declaration is legal and changes nothing; the ten lines match the ten
// direction members below, as the eight CentreButton lines match theirs.
class DirectionButton;
class DirectionButton;
class DirectionButton;
class DirectionButton;
class DirectionButton;
class DirectionButton;
class DirectionButton;
class DirectionButton;
class DirectionButton;
class CentreCycle;
class PartnerCentreMarker;
class MainSecondMarker;
class PartnerSecondMarker;
class CirclingLight;
class CentreButton;
class CentreButton;
class CentreButton;
class CentreButton;
class CentreButton;
class CentreButton;
class CentreButton;
class CentreButton;
class RandomTourButton;
class GrandTourButton;

// The FigureParts base is bound first, so a component given these parts also reaches the layers
// below through the same app member. LayerComponent keeps a reference to this struct, not a copy,
// so both it and the storage must outlive the components. Adding a part takes a reference member
// and an initialiser; leaving out the initialiser fails to compile.
struct CycleParts : FigureParts {
  // Binds every member to the component of that name in the App's storage.
  template <class Storage>
  CycleParts(const FloorParts& floor, Storage& s)
      : FigureParts(floor, s),
        mainGlyph(s.mainGlyph),
        partnerGlyph(s.partnerGlyph),
        infoLeftText(s.infoLeftText),
        infoLeftShadow(s.infoLeftShadow),
        infoCrystal(s.infoCrystal),
        infoRightText(s.infoRightText),
        infoRightShadow(s.infoRightShadow),
        infoElement(s.infoElement),
        directionUp(s.directionUp),
        directionDown(s.directionDown),
        directionFront(s.directionFront),
        directionBack(s.directionBack),
        directionRight(s.directionRight),
        directionLeft(s.directionLeft),
        directionCentre(s.directionCentre),
        directionScatter(s.directionScatter),
        directionSelf(s.directionSelf),
        directionOther(s.directionOther),
        cycle(s.cycle),
        partnerMarker(s.partnerMarker),
        mainSecondMarker(s.mainSecondMarker),
        partnerSecondMarker(s.partnerSecondMarker),
        circlingLight(s.circlingLight),
        randomCentreButton(s.randomCentreButton),
        rootButton(s.rootButton),
        sacralButton(s.sacralButton),
        solarPlexusButton(s.solarPlexusButton),
        heartButton(s.heartButton),
        throatButton(s.throatButton),
        browButton(s.browButton),
        crownButton(s.crownButton),
        randomTourButton(s.randomTourButton),
        grandTourButton(s.grandTourButton),
        cycleCues(s.links) {}

  MainFigureGlyph& mainGlyph;
  PartnerFigureGlyph& partnerGlyph;
  // Text and shadow are separate components: new wording has to be set on both, or the shadow
  // keeps the old string.
  InfoPanelLeftText& infoLeftText;
  InfoPanelLeftShadow& infoLeftShadow;
  InfoPanelCrystal& infoCrystal;
  InfoPanelRightText& infoRightText;
  InfoPanelRightShadow& infoRightShadow;
  InfoPanelElement& infoElement;
  // These ten share one type, so the compiler cannot catch two swapped initialisers; each name
  // must be bound to its own button.
  DirectionButton& directionUp;
  DirectionButton& directionDown;
  DirectionButton& directionFront;
  DirectionButton& directionBack;
  DirectionButton& directionRight;
  DirectionButton& directionLeft;
  DirectionButton& directionCentre;
  DirectionButton& directionScatter;
  DirectionButton& directionSelf;
  DirectionButton& directionOther;
  // The hub of this layer: direction buttons set its awareness, markers ask it for their
  // placement, and the light reads its phase.
  CentreCycle& cycle;
  PartnerCentreMarker& partnerMarker;
  MainSecondMarker& mainSecondMarker;
  PartnerSecondMarker& partnerSecondMarker;
  CirclingLight& circlingLight;
  CentreButton& randomCentreButton;
  CentreButton& rootButton;
  CentreButton& sacralButton;
  CentreButton& solarPlexusButton;
  CentreButton& heartButton;
  CentreButton& throatButton;
  CentreButton& browButton;
  CentreButton& crownButton;
  RandomTourButton& randomTourButton;
  GrandTourButton& grandTourButton;
  // Bound from the storage's links object, which must be a CycleCues. The protected destructor
  // there means nothing can be deleted through this reference.
  CycleCues& cycleCues;  // what the cycle tells and asks the layers above
};

using CycleComponent = LayerComponent<CycleParts>;

}  // namespace cr
