// The props that follow the seated figures: Seat, Seatb and Box.
#include "app/App.h"
#include "figures/Box.h"
#include "figures/BtnPerson.h"
#include "figures/Default0Change.h"
#include "figures/Default0bChange.h"
#include "figures/Seat.h"

namespace cr {

namespace {

constexpr float kOutOfSight = 10000.0f;

bool figureASits(App& app) {
  const Animator* a = app.default0Change.animator();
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

void Seat::start() {
  Node n = gameObject();
  setWorldY(n, 0);
  n.setLocalScale(n.localScale() * app.default0Change.sizeFactor());
}

void Seat::update() {
  const Default0Change& a = app.default0Change;
  follow(gameObject(), figureASits(app) && app.btnPerson.figureShown(), a.hipsPosition().x, a.hipsPosition().z + 0.0f,
         a.hipsPosition().y + a.sizeFactor() * -0.91f);
}

void Seatb::start() { setWorldY(gameObject(), 0); }

void Seatb::update() {
  const Default0Change& a = app.default0Change;
  const Default0bChange& b = app.default0bChange;
  follow(gameObject(), figureASits(app), b.hipsPosition().x, a.hipsPosition().z + 0.07f, b.hipsPosition().y - 0.92f);
}

void Box::start() { render = gameObject().drawable(); }

void Box::update() { render.setVisible(figureASits(app)); }

}  // namespace cr
