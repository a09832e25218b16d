// The centres' cycle's parts (the cycle, markers, glyphs, panel, light, centre and direction buttons): what
// a component of this layer may reach, over the parts of the layers below.
#pragma once

#include "components/Component.h"
#include "figures/FigureParts.h"

namespace cr {

class CycleCues;
class ChakraGlyph;
class ChakraGlyphb;
class TextChakraL;
class TextChakraLShadow;
class SpriteCrystal;
class TextChakraR;
class TextChakraRShadow;
class SpriteElement;
class BtnUp;
class BtnDown;
class BtnFront;
class BtnBack;
class BtnRight;
class BtnLeft;
class BtnCenter;
class BtnScatter;
class BtnSelf;
class BtnOther;
class Chakra;
class Chakrab;
class ChakraSpriteL;
class ChakraSpriteLb;
class ChakraLight;
class BtnC0;
class BtnC1;
class BtnC2;
class BtnC3;
class BtnC4;
class BtnC5;
class BtnC6;
class BtnC7;
class BtnCTour;
class BtnCTourL;

struct CycleParts : FigureParts {
  // Binds every member to the component of that name in the App's storage.
  template <class Storage>
  CycleParts(const FloorParts& floor, Storage& s)
      : FigureParts(floor, s),
        chakraGlyph(s.chakraGlyph),
        chakraGlyphb(s.chakraGlyphb),
        textChakraL(s.textChakraL),
        textChakraLShadow(s.textChakraLShadow),
        spriteCrystal(s.spriteCrystal),
        textChakraR(s.textChakraR),
        textChakraRShadow(s.textChakraRShadow),
        spriteElement(s.spriteElement),
        btnUp(s.btnUp),
        btnDown(s.btnDown),
        btnFront(s.btnFront),
        btnBack(s.btnBack),
        btnRight(s.btnRight),
        btnLeft(s.btnLeft),
        btnCenter(s.btnCenter),
        btnScatter(s.btnScatter),
        btnSelf(s.btnSelf),
        btnOther(s.btnOther),
        chakra(s.chakra),
        chakrab(s.chakrab),
        chakraSpriteL(s.chakraSpriteL),
        chakraSpriteLb(s.chakraSpriteLb),
        chakraLight(s.chakraLight),
        btnC0(s.btnC0),
        btnC1(s.btnC1),
        btnC2(s.btnC2),
        btnC3(s.btnC3),
        btnC4(s.btnC4),
        btnC5(s.btnC5),
        btnC6(s.btnC6),
        btnC7(s.btnC7),
        btnCTour(s.btnCTour),
        btnCTourL(s.btnCTourL),
        cycleCues(s.links) {}

  ChakraGlyph& chakraGlyph;
  ChakraGlyphb& chakraGlyphb;
  TextChakraL& textChakraL;
  TextChakraLShadow& textChakraLShadow;
  SpriteCrystal& spriteCrystal;
  TextChakraR& textChakraR;
  TextChakraRShadow& textChakraRShadow;
  SpriteElement& spriteElement;
  BtnUp& btnUp;
  BtnDown& btnDown;
  BtnFront& btnFront;
  BtnBack& btnBack;
  BtnRight& btnRight;
  BtnLeft& btnLeft;
  BtnCenter& btnCenter;
  BtnScatter& btnScatter;
  BtnSelf& btnSelf;
  BtnOther& btnOther;
  Chakra& chakra;
  Chakrab& chakrab;
  ChakraSpriteL& chakraSpriteL;
  ChakraSpriteLb& chakraSpriteLb;
  ChakraLight& chakraLight;
  BtnC0& btnC0;
  BtnC1& btnC1;
  BtnC2& btnC2;
  BtnC3& btnC3;
  BtnC4& btnC4;
  BtnC5& btnC5;
  BtnC6& btnC6;
  BtnC7& btnC7;
  BtnCTour& btnCTour;
  BtnCTourL& btnCTourL;
  CycleCues& cycleCues;  // what the cycle tells and asks the layers above
};

using CycleComponent = LayerComponent<CycleParts>;

}  // namespace cr
