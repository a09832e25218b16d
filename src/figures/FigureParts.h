// The figures' parts (posture drivers, seats, the figure and activity choices): what a component of this
// layer may reach, over the parts of the layers below.
#pragma once

#include "components/Component.h"
#include "environment/EnvironmentParts.h"

namespace cr {

class FigureCues;
class Act;
class Default0Change;
class Default0bChange;
class DdownPosture;
class BtnAct;
class BtnYoga;
class BtnTaiChi;
class BtnQiGong;
class BtnWalkBk;
class BtnWalk;
class BtnStand;
class BtnActSit;
class BtnPray;
class BtnActRand;
class BtnLie;
class DdownAvatar;
class BtnPerson;
class BtnGender;
class Seat;
class Seatb;
class Box;
class SreToggle;
class VectorChange;

struct FigureParts : EnvironmentParts {
  // Binds every member to the component of that name in the App's storage.
  template <class Storage>
  FigureParts(const FloorParts& floor, Storage& s)
      : EnvironmentParts(floor, s),
        act(s.act),
        default0Change(s.default0Change),
        default0bChange(s.default0bChange),
        ddownPosture(s.ddownPosture),
        btnAct(s.btnAct),
        btnYoga(s.btnYoga),
        btnTaiChi(s.btnTaiChi),
        btnQiGong(s.btnQiGong),
        btnWalkBk(s.btnWalkBk),
        btnWalk(s.btnWalk),
        btnStand(s.btnStand),
        btnActSit(s.btnActSit),
        btnPray(s.btnPray),
        btnActRand(s.btnActRand),
        btnLie(s.btnLie),
        ddownAvatar(s.ddownAvatar),
        btnPerson(s.btnPerson),
        btnGender(s.btnGender),
        seat(s.seat),
        seatb(s.seatb),
        box(s.box),
        sreToggle(s.sreToggle),
        vectorChange(s.vectorChange),
        figureCues(s.links) {}

  Act& act;
  Default0Change& default0Change;
  Default0bChange& default0bChange;
  DdownPosture& ddownPosture;
  BtnAct& btnAct;
  BtnYoga& btnYoga;
  BtnTaiChi& btnTaiChi;
  BtnQiGong& btnQiGong;
  BtnWalkBk& btnWalkBk;
  BtnWalk& btnWalk;
  BtnStand& btnStand;
  BtnActSit& btnActSit;
  BtnPray& btnPray;
  BtnActRand& btnActRand;
  BtnLie& btnLie;
  DdownAvatar& ddownAvatar;
  BtnPerson& btnPerson;
  BtnGender& btnGender;
  Seat& seat;
  Seatb& seatb;
  Box& box;
  SreToggle& sreToggle;
  VectorChange& vectorChange;
  FigureCues& figureCues;  // what the figures' controls tell and ask the layers above
};

using FigureComponent = LayerComponent<FigureParts>;

}  // namespace cr
