// The props that follow the seated figures: Seat, PartnerSeat and Box.
#include "figures/SittingBox.h"
#include "figures/FigureChoiceButton.h"
#include "figures/MainFigureDriver.h"
#include "figures/PartnerFigureDriver.h"
#include "figures/Seats.h"

namespace cr {

namespace {

constexpr float kOutOfSight = 10000.0f;

template <class Parts>
bool figureASits(Parts& app) {
  const Animator* a = app.mainFigure.animator();
  return a && a->getBool("sit");
}

void setWorldY(Node n, float y) {
  Vector3 p = n.position();
  p.y = y;
  n.setPosition(p);
}

// Under the hips at (x, depth z, height y), each component set on its own; or out of sight.
void follow(Node n, bool sits, float x, float z, float y) {
  Vector3 p = n.position();
  if (!sits) {
    p.x = kOutOfSight;
    n.setPosition(p);
    return;
  }
  p.x = x;
  n.setPosition(p);
  p = n.position();
  p.z = z;
  n.setPosition(p);
  p = n.position();
  p.y = y;
  n.setPosition(p);
}

}  // namespace

void MainSeat::start() {
  Node n = gameObject();
  setWorldY(n, 0);
  n.setLocalScale(n.localScale() * app.mainFigure.sizeFactor());
}

void MainSeat::update() {
  const MainFigureDriver& a = app.mainFigure;
  follow(gameObject(), figureASits(app) && app.figureButton.figureShown(), a.hipsPosition().x, a.hipsPosition().z + 0.0f,
         a.hipsPosition().y + a.sizeFactor() * -0.91f);
}

void PartnerSeat::start() { setWorldY(gameObject(), 0); }

void PartnerSeat::update() {
  const MainFigureDriver& a = app.mainFigure;
  const PartnerFigureDriver& b = app.partnerFigure;
  follow(gameObject(), figureASits(app), b.hipsPosition().x, a.hipsPosition().z + 0.07f, b.hipsPosition().y - 0.92f);
}

void SittingBox::start() { render = gameObject().drawable(); }

void SittingBox::update() { render.setVisible(figureASits(app)); }

}  // namespace cr
