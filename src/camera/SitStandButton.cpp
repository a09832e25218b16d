#include "camera/SitStandButton.h"

#include <optional>

#include "camera/OrbitCamera.h"
#include "chakra/CentreCycle.h"
#include "figures/MainFigureDriver.h"

namespace cr {

namespace {
enum class View { Unchanged, Sit, Default, Lie };

// One row per activity code of figure A ("qCode") that the button acts on.
struct SitRow {
  int fromCode;
  std::optional<Vector3> turn;  // new orientation of the chakra marker's object, world degrees
  int toCode;
  std::optional<bool> sit;  // new "sit" parameter
  View view;
};

constexpr SitRow kSitTable[] = {
    {7, Vector3{0, 0, 0}, 8, true, View::Sit},                  // lying -> seated
    {8, std::nullopt, 10, false, View::Default},                // seated -> standing
    {9, Vector3{0, 90, 0}, 6, std::nullopt, View::Unchanged},   // walking backwards -> lie down
    {10, Vector3{0, 90, 0}, 6, std::nullopt, View::Unchanged},  // standing -> lie down
    {11, Vector3{0, 90, 0}, 6, std::nullopt, View::Lie},        // walking -> lie down
};
}  // namespace

void SitStandButton::start() {
  button_ = gameObject().button();
  button_.onClick([this] { pushButton(); });
}

void SitStandButton::pushButton() {
  app.platform.log("BtnSit.pushButton()");
  Animator* anim = app.mainFigure.gameObject().animator();
  if (!anim) return;
  const int code = anim->getInteger("qCode");
  for (const SitRow& row : kSitTable) {
    if (row.fromCode != code) continue;
    if (row.turn) app.cycle.gameObject().setEulerAngles(*row.turn);
    anim->setInteger("qCode", row.toCode);
    if (row.sit) anim->setBool("sit", *row.sit);
    OrbitCamera& camera = app.camera;
    if (row.view == View::Sit) camera.sitParams();
    if (row.view == View::Default) camera.defaultParams();
    if (row.view == View::Lie) camera.lieParams();
    return;
  }
}

}  // namespace cr
