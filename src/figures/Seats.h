// The seats that follow the seated figures: each frame under the hips while figure A sits, else
// out of sight. Seat follows figure A and needs a figure shown; PartnerSeat stands under figure B but
// follows figure A's "sit" flag and depth, shown or not.
#pragma once

#include "platform/Component.h"

namespace cr {

class FigureChoiceButton;
class MainFigureDriver;
class PartnerFigureDriver;

class MainSeat : public Component {
 public:
  // The collaborators it works with, bound by the App from its own.
  struct Uses : ComponentSite {
    template <class From>
    explicit Uses(From& s) : ComponentSite(s), mainFigure(s.mainFigure), figureButton(s.figureButton) {}
    MainFigureDriver& mainFigure;
    FigureChoiceButton& figureButton;
  };

 protected:
  Uses app;

 public:
  explicit MainSeat(const Uses& app) : Component(app, "Seat"), app(app) {}
  void start();
  void update();
};

class PartnerSeat : public Component {
 public:
  // The collaborators it works with, bound by the App from its own.
  struct Uses : ComponentSite {
    template <class From>
    explicit Uses(From& s) : ComponentSite(s), mainFigure(s.mainFigure), partnerFigure(s.partnerFigure) {}
    MainFigureDriver& mainFigure;
    PartnerFigureDriver& partnerFigure;
  };

 protected:
  Uses app;

 public:
  explicit PartnerSeat(const Uses& app) : Component(app, "Seatb"), app(app) {}
  void start();
  void update();
};

}  // namespace cr
