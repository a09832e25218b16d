#include "shell/ExitPanel.h"

#include "shell/ExitButton.h"
#include "shell/OptionsButton.h"
#include "shell/MenuKey.h"

namespace cr {

void ExitPanel::start() {
  Scene& scene = app.platform.scene;
  bg = scene.find("ImgBgExitResume");
  text = scene.find("txtExitResume");
  btnExit = scene.find("btnExit");
  btnResume = scene.find("btnResume");
  hide();
}

void ExitPanel::update() {
  Scene& scene = app.platform.scene;
  if (exitResumePanelOn) {
    closeOptions();
    curSelected = scene.selected();
    const std::string& name = curSelected.name();
    if (name != "btnExit" && name != "btnResume") scene.select(btnResume);
  } else if (menuKeyWentDown(app.platform)) {
    show();
  }
}

// The options card, which the same key calls up, would lie under the panel: it closes.
void ExitPanel::closeOptions() {
  if (app.options.cardShown()) app.options.closePanel();
}

void ExitPanel::show() {
  exitResumePanelOn = true;
  closeOptions();
  app.platform.time.setTimeScale(0);
  for (Node n : {bg, text, btnExit, btnResume}) n.setActive(true);
  // The focus starts on Resume: Enter, pressed by habit, keeps the practice going.
  app.platform.scene.select(btnResume);
}

void ExitPanel::hide() {
  exitResumePanelOn = false;
  app.platform.time.setTimeScale(1);
  for (Node n : {bg, text, btnExit, btnResume}) n.setActive(false);
}

}  // namespace cr
