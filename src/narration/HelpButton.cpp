#include "narration/HelpButton.h"

#include <charconv>

#include "chakra/CentreCycle.h"
#include "components/AppConfig.h"

namespace cr {

void HelpButton::start() {
  Node self = gameObject();
  button_ = self.button();
  button_.onClick([this] { pushButton(); });
  // Without its page the button cannot help: it is shown disabled, and the log says why.
  if (app.config.helpSite.empty()) {
    button_.setInteractable(false);
    app.platform.log("BtnExplain: no help page is installed (" + app.config.assetsDir + "/help/" +
                     kHelpPageName + " is missing); the help button is disabled");
  }
  for (int i = 0; i < self.childCount() && !text_; ++i) text_ = self.child(i).text();
  text_.setText("Help");  // it opens the help page, not a video
  Scene& scene = app.platform.scene;
  note_ = scene.find("HelpNote");
  scene.find("BtnHelpNoteClose").button().onClick([this] { hideNote(); });
  hideNote();
  app.platform.services.setOpenUrlFailedHandler([this](const std::string& url) { showNote(url); });
  if (!app.config.startNote.empty()) showMessage(app.config.startNote);
}

std::string HelpButton::anchor(float chakraNum) {
  if (chakraNum == -2.0f) return "minus2";
  if (chakraNum == -1.0f) return "minus1";
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, chakraNum);  // shortest form that reads back exactly
  return std::string(buf, res.ptr);
}

std::string HelpButton::helpUrl() const {
  if (app.config.helpSite.empty()) return {};
  return app.config.helpSite + "/" + kHelpPageName + "#" + anchor(app.cycle.awareness().number);
}

// The address goes to the platform's open-URL service as one string, never through a shell; with
// no help page there is nothing to open.
void HelpButton::pushButton() {
  hideNote();
  if (std::string url = helpUrl(); !url.empty()) app.platform.services.openUrl(url);
}

void HelpButton::showNote(const std::string& url) {
  // A page installed with the program is named, not shown as a path on this machine (which says
  // nothing to a user and may not fit); an address on the web is shown as it is.
  const std::string where = url.substr(0, url.find('#'));
  const std::string how = where.rfind("file://", 0) == 0
                              ? std::string("The help page, <i>") + kHelpPageName +
                                    "</i>, comes with the program: open it in any web browser."
                              : "The help page is at\n<i>" + where + "</i>";
  showMessage("<b>No web browser could be opened here.</b>\n" + how);
}

void HelpButton::showMessage(const std::string& text) {
  app.platform.scene.find("txtHelpNote").text().setText(text);
  note_.setActive(true);
  app.platform.scene.select(app.platform.scene.find("BtnHelpNoteClose"));
}

void HelpButton::hideNote() { note_.setActive(false); }

void HelpButton::changeLabel() {
  static constexpr const char* kLabels[] = {"Knees Video",  "Tailbone Video", "Sacrum Video", "Belly Video",
                                            "Heart Video",  "Throat Video",   "Eyes Video",   "Crown Video",
                                            "Heaven Video", "Calming Video"};
  const float n = app.cycle.awareness().number;
  for (int i = 0; i < 10; ++i)
    if (n == static_cast<float>(i)) label = kLabels[i];
  text_.setText(label);
}

}  // namespace cr
