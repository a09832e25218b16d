// The narration's parts (voices, captions, the introduction and its controls): what a component of this
// layer may reach, over the parts of the layers below.
#pragma once

#include "camera/CameraParts.h"
#include "components/Component.h"

namespace cr {

class NarrationCues;
class Explain;
class BtnIntro;
class BtnSound;
class ExplainSD;
class TogMusic;
class TogVoice;
class myNoteSource;
class myVoiceSource;
class BtnIntroClose;
class BtnIntroDescrClose;
class BtnInstructions;
class BtnNext;
class ImgHide;
class TxtIntro;
class TxtIntroBg;
class WhiteBG;
class BtnExplain;

struct NarrationParts : CameraParts {
  // Binds every member to the component of that name in the App's storage.
  template <class Storage>
  NarrationParts(const FloorParts& floor, Storage& s)
      : CameraParts(floor, s),
        explain(s.explain),
        btnIntro(s.btnIntro),
        btnSound(s.btnSound),
        explainSD(s.explainSD),
        togMusic(s.togMusic),
        togVoice(s.togVoice),
        noteSource(s.noteSource),
        voiceSource(s.voiceSource),
        btnIntroClose(s.btnIntroClose),
        btnIntroDescrClose(s.btnIntroDescrClose),
        btnInstructions(s.btnInstructions),
        btnNext(s.btnNext),
        imgHide(s.imgHide),
        txtIntro(s.txtIntro),
        txtIntroBg(s.txtIntroBg),
        whiteBG(s.whiteBG),
        btnExplain(s.btnExplain),
        narrationCues(s.links) {}

  Explain& explain;
  BtnIntro& btnIntro;
  BtnSound& btnSound;
  ExplainSD& explainSD;
  TogMusic& togMusic;
  TogVoice& togVoice;
  myNoteSource& noteSource;
  myVoiceSource& voiceSource;
  BtnIntroClose& btnIntroClose;
  BtnIntroDescrClose& btnIntroDescrClose;
  BtnInstructions& btnInstructions;
  BtnNext& btnNext;
  ImgHide& imgHide;
  TxtIntro& txtIntro;
  TxtIntroBg& txtIntroBg;
  WhiteBG& whiteBG;
  BtnExplain& btnExplain;
  NarrationCues& narrationCues;  // what the narration tells and asks the layers above
};

using NarrationComponent = LayerComponent<NarrationParts>;

}  // namespace cr
