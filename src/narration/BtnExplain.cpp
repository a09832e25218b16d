#include "narration/BtnExplain.h"

#include <charconv>

#include "app/App.h"
#include "chakra/Chakra.h"

namespace cr {

void BtnExplain::start() {
  Node self = gameObject();
  myButton = self.button();
  myButton.onClick([this] { pushButton(); });
  // Without its page the button cannot help: it is shown disabled, and the log says why.
  if (app.config.helpSite.empty()) {
    myButton.setInteractable(false);
    app.platform.log("BtnExplain: no help page is installed (" + app.config.assetsDir + "/help/" +
                     kHelpPageName + " is missing); the help button is disabled");
  }
  for (int i = 0; i < self.childCount() && !myText; ++i) myText = self.child(i).text();
  myText.setText("Help");  // it opens the help page, not a video
  Scene& scene = app.platform.scene;
  myNote = scene.find("HelpNote");
  scene.find("BtnHelpNoteClose").button().onClick([this] { hideNote(); });
  hideNote();
  app.platform.services.setOpenUrlFailedHandler([this](const std::string& url) { showNote(url); });
  if (!app.config.startNote.empty()) showMessage(app.config.startNote);
}

std::string BtnExplain::anchor(float chakraNum) {
  if (chakraNum == -2.0f) return "minus2";
  if (chakraNum == -1.0f) return "minus1";
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, chakraNum);  // shortest form that reads back exactly
  return std::string(buf, res.ptr);
}

std::string BtnExplain::helpUrl() const {
  if (app.config.helpSite.empty()) return {};
  return app.config.helpSite + "/" + kHelpPageName + "#" + anchor(app.chakra.awareness().number);
}

// The address goes to the platform's open-URL service as one string, never through a shell; with
// no help page there is nothing to open.
void BtnExplain::pushButton() {
  hideNote();
  if (std::string url = helpUrl(); !url.empty()) app.platform.services.openUrl(url);
}

void BtnExplain::showNote(const std::string& url) {
  // A page installed with the program is named, not shown as a path on this machine (which says
  // nothing to a user and may not fit); an address on the web is shown as it is.
  const std::string where = url.substr(0, url.find('#'));
  const std::string how = where.rfind("file://", 0) == 0
                              ? std::string("The help page, <i>") + kHelpPageName +
                                    "</i>, comes with the program: open it in any web browser."
                              : "The help page is at\n<i>" + where + "</i>";
  showMessage("<b>No web browser could be opened here.</b>\n" + how);
}

void BtnExplain::showMessage(const std::string& text) {
  app.platform.scene.find("txtHelpNote").text().setText(text);
  myNote.setActive(true);
  app.platform.scene.select(app.platform.scene.find("BtnHelpNoteClose"));
}

void BtnExplain::hideNote() { myNote.setActive(false); }

void BtnExplain::changeLabel() {
  static constexpr const char* kLabels[] = {"Knees Video",  "Tailbone Video", "Sacrum Video", "Belly Video",
                                            "Heart Video",  "Throat Video",   "Eyes Video",   "Crown Video",
                                            "Heaven Video", "Calming Video"};
  const float n = app.chakra.awareness().number;
  for (int i = 0; i < 10; ++i)
    if (n == static_cast<float>(i)) label = kLabels[i];
  myText.setText(label);
}

}  // namespace cr
