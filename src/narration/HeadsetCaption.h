// A second display of the narration line (the head-mounted display's caption): each frame it
// copies the caption's text.
#pragma once

#include "platform/Component.h"

namespace cr {

class Narrator;

class HeadsetCaption : public Component {
 public:
  // The collaborators it works with, bound by the App from its own.
  struct Uses : ComponentSite {
    template <class From>
    explicit Uses(From& s) : ComponentSite(s), narrator(s.narrator) {}
    Narrator& narrator;
  };

 protected:
  Uses app;

 public:
  explicit HeadsetCaption(const Uses& app) : Component(app, "ExplainSD"), app(app) {}
  void start();
  void update();

 private:
  Text text_;
};

}  // namespace cr
