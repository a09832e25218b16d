// The help button: opens the help page at the section of the current chakra number.
#pragma once

#include <string>

#include "platform/Component.h"

namespace cr {

struct AppConfig;
class CentreCycle;

class HelpButton : public Component {
 public:
  // The collaborators it works with, bound by the App from its own.
  struct Uses : ComponentSite {
    template <class From>
    explicit Uses(From& s) : ComponentSite(s), config(s.config), cycle(s.cycle) {}
    const AppConfig& config;
    CentreCycle& cycle;
  };

 protected:
  Uses app;

 public:
  explicit HelpButton(const Uses& app) : Component(app, "BtnExplain"), app(app) {}
  void start();
  void pushButton();
  // Labels the button after the current chakra number (kept as it is for numbers without a video).
  void changeLabel();

  // The help page's section for a chakra number: "minus2", "minus1", else the number in its
  // shortest decimal form ("3", "-3", "4.1").
  static std::string anchor(float chakraNum);
  // The help page's address: the help site, the page, the anchor; empty when there is no help page.
  std::string helpUrl() const;
  // When no browser could open the page: a note on screen that says so and where the page is
  // ("HelpNote", with its text and close button); closed by its button or the next press of Help.
  void showNote(const std::string& url);
  // The same note with any text (markup allowed): what the program has to say at start.
  void showMessage(const std::string& text);
  void hideNote();

  Button button() const { return button_; }
  Text labelText() const { return text_; }  // the label among the button's children

 private:
  Button button_;
  Text text_;
  std::string label;
  Node note_;  // "HelpNote"
};

}  // namespace cr
