// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/view/comp_bar.h"

#include <QLabel>
#include <QPalette>
#include <algorithm>
#include <optional>

#include "components/view/info_dialog.h"
#include "host/control_error.h"
#include "host/property_bag.h"
#include "host/qt/host.h"
#include "host/qt/image_element.h"
#include "host/qt/qt_text.h"
#include "host/twips.h"

namespace korvane {

// Passes a null engine on, so the private constructor creates an engine that this bar owns.
CompBar::CompBar(Host& host, QWidget* parent)
    : CompBar(host, nullptr, parent) {}

CompBar::CompBar(Host& host, ComponentEngine& engine, QWidget* parent)
    : CompBar(host, &engine, parent) {}

// own_engine_ is declared before engine_, so it is built first and engine_ can take its pointer.
// With a null `engine` the bar owns a new one; otherwise it only borrows the given one and
// own_engine_ stays empty.
CompBar::CompBar(Host& host, ComponentEngine* engine, QWidget* parent)
    : QWidget(parent),
      host_(host),
      own_engine_(engine == nullptr ? std::make_unique<ComponentEngine>(host)
                                    : nullptr),
      engine_(engine == nullptr ? own_engine_.get() : engine),
      toolbox_(*this,
               [this](int index, int button, int shift, float x, float y) {
                 // The panel reports presses with plain ints; they are narrowed to the int16_t
                 // form of the public Component_MouseDown.
                 Component_MouseDown(static_cast<int16_t>(index),
                                     static_cast<int16_t>(button),
                                     static_cast<int16_t>(shift), x, y);
               }) {
  // The Window colour is painted only because auto-fill is switched on below; without it the
  // background stays the parent's.
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, QColor(0, 83, 138));
  setPalette(palette);
  setAutoFillBackground(true);
  // The size is given in twips and converted by Px, like every placement in these views.
  resize(Px(1560), Px(3900));

  // The stored "Comps" property reads and writes the engine's count directly, so the design-mode
  // checks of Comps() and SetComps() do not apply when properties are read or written.
  properties_.Add(
      "Comps", int16_t{0},
      [this] { return PropertyValue(engine_->comp_count()); },
      [this](const PropertyValue& v) {
        engine_->set_comp_count(PropertyAsInt16(v));
      });
  // Reading a stored choice through this setter changes only the engine: unlike SetCompClicked, it
  // neither notifies the site nor emits ChoiceChanged.
  properties_.Add(
      "CompClicked", int16_t{0},
      [this] { return PropertyValue(engine_->CompClicked()); },
      [this](const PropertyValue& v) {
        engine_->SetCompClicked(PropertyAsInt16(v));
      });
}

CompBar::~CompBar() = default;

// ---- Component files and states ----

int16_t CompBar::AddComp(int16_t CompIndex, const std::string& CompFile) {
  // The engine's result is returned unchanged; the picture is added in either case.
  int16_t result = engine_->AddComp(CompIndex, CompFile);
  // The record at the current count is taken as the one just added. The toolbox places it as
  // element count() + 1, so the pictures line up with the components only while every component
  // comes through here or ShowToolbox redraws them.
  const CompRecord& rec = *engine_->record(engine_->comp_count());
  toolbox_.Add(host_.Picture(rec.ToolPicture), rec.ToolPicture, rec.Name);
  return result;
}

void CompBar::AddState(const std::string& SName) { engine_->AddState(SName); }

// ---- Units, attributes and globals ----

void CompBar::AddUnit() { engine_->AddUnit(); }

void CompBar::RemUnit(int16_t rComp, int16_t rUnit) {
  engine_->RemUnit(rComp, rUnit);
}

double CompBar::TotalAttb(const std::string& attribute) const {
  return engine_->TotalAttb(attribute);
}

void CompBar::GetInfo(int16_t iComp, int16_t iUnit) {
  std::optional<UnitInfo> info = engine_->GetUnitInfo(iComp, iUnit);
  // With no info for that component and unit, nothing is shown and the dialog is not even created.
  if (!info) return;
  InfoDialog& dialog = info_dialog();
  dialog.Image1()->SetPicture(host_.Picture(info->picture), info->picture);
  dialog.CName()->setText(ToQString(info->title));
  dialog.CNum()->setText(ToQString(info->number));
  // All six rows are blanked first, so a unit with fewer rows does not show the previous unit's
  // leftover lines.
  for (int k = 0; k < InfoDialog::kRows; ++k) {
    dialog.SLabel(k)->clear();
    dialog.Stat(k)->clear();
  }
  // Extra rows are dropped: with 8 rows only 0 to 5 are filled, and with 2 rows rows 2 to 5 stay
  // blank.
  const int rows =
      std::min<int>(static_cast<int>(info->rows.size()), InfoDialog::kRows);
  for (int i = 0; i < rows; ++i) {
    dialog.SLabel(i)->setText(ToQString(info->rows[i].label));
    dialog.Stat(i)->setText(ToQString(info->rows[i].value));
  }
  // info_clock_ tells the host whether the game's clock runs while the dialog is open.
  host_.ShowModal(dialog, info_clock_);
}

void CompBar::ResetComp() {
  engine_->ResetComp();
  // Only elements 1 to count() go; the hidden template stays, so later Add calls can still copy
  // it.
  toolbox_.RemoveAll();
}

void CompBar::ShowToolbox() {
  // The panel is emptied first, so the pictures come out numbered 1 to comp_count() in engine
  // order. For example, component 4 lands at the start of the second row. No frame is drawn here;
  // ShowChoice restores it.
  toolbox_.RemoveAll();
  for (int c = 1; c <= engine_->comp_count(); ++c) {
    const CompRecord& rec = *engine_->record(c);
    toolbox_.Add(host_.Picture(rec.ToolPicture), rec.ToolPicture, rec.Name);
  }
}

void CompBar::ClearAll() { engine_->ClearAll(); }

void CompBar::AddGlobal(const std::string& globName) {
  engine_->AddGlobal(globName);
}

void CompBar::SetGlobal(const std::string& globName, double globVal) {
  engine_->SetGlobal(globName, globVal);
}

void CompBar::SetTotal(const std::string& thComp, double thval) {
  engine_->SetTotal(thComp, thval);
}

std::string CompBar::GetCompCode(int16_t thComp) const {
  return engine_->GetCompCode(thComp);
}

void CompBar::SetAttb(int16_t attbInd, int16_t attbUnit,
                      const std::string& attbName, const std::string& attbVal) {
  engine_->SetAttb(attbInd, attbUnit, attbName, attbVal);
}

// ---- Formulas ----

void CompBar::BuildEq(std::string_view thExp, int16_t tx, int16_t ty,
                      int16_t tn) {
  engine_->BuildEq(thExp, tx, ty, tn);
}

std::string CompBar::GetDisplay(int16_t dComp, int16_t dUnit) {
  return engine_->GetDisplay(dComp, dUnit);
}

void CompBar::DoProds(int16_t row, int16_t column, int16_t mComp, int16_t mUnit,
                      const std::string& thSq) {
  engine_->DoProds(row, column, mComp, mUnit, thSq);
}

void CompBar::RunFuncs(int16_t row, int16_t column, int16_t thComp,
                       int16_t thUnit) {
  engine_->RunFuncs(row, column, thComp, thUnit);
}

void CompBar::DoMaximums(int16_t row, int16_t column, int16_t mComp,
                         int16_t mUnit) {
  engine_->DoMaximums(row, column, mComp, mUnit);
}

// ---- Requests and releases ----

int16_t CompBar::GetReqNo(int16_t thComp) const {
  return engine_->GetReqNo(thComp);
}

std::string CompBar::GetRequest(int16_t thComp, int16_t thReq) const {
  return engine_->GetRequest(thComp, thReq);
}

int16_t CompBar::GetRAmt(int16_t thComp, int16_t thReq, int16_t row,
                         int16_t column, int16_t unit) {
  return engine_->GetRAmt(thComp, thReq, row, column, unit);
}

int16_t CompBar::GetRMax(int16_t thComp, int16_t thReq, int16_t row,
                         int16_t column, int16_t unit) {
  return engine_->GetRMax(thComp, thReq, row, column, unit);
}

int16_t CompBar::GetPliNo(int16_t thComp) const {
  return engine_->GetPliNo(thComp);
}

std::string CompBar::GetReply(int16_t thComp, int16_t thPli) const {
  return engine_->GetReply(thComp, thPli);
}

int16_t CompBar::DoRequest(int16_t rComp, int16_t rUnit, int16_t pComp,
                           int16_t pUnit, const std::string& rAttb,
                           int16_t wanted) {
  return engine_->DoRequest(rComp, rUnit, pComp, pUnit, rAttb, wanted);
}

void CompBar::DoReleases(int16_t row, int16_t column, int16_t rComp,
                         int16_t rUnit) {
  engine_->DoReleases(row, column, rComp, rUnit);
}

// ---- The toolbox ----

void CompBar::Component_MouseDown(int16_t Index, int16_t Button, int16_t Shift,
                                  float x, float y) {
  // The host hears of the press while the previous choice still stands.
  const int16_t outer = pressed_;
  // During the signal, PressedIndex reports the element being picked while CompClicked still holds
  // the old choice. Afterwards it goes back to the saved value, so a press nested inside a handler
  // leaves the outer press's index in place.
  pressed_ = Index;
  emit GotClicked(Button, Shift, x, y);
  pressed_ = outer;
  // Element 0 is the hidden template, so a press on it frames nothing and clears the choice.
  if (Index != 0) {
    toolbox_.Frame(Index);
    SetCompClicked(Index);
  } else {
    toolbox_.Frame(0);
    SetCompClicked(0);
  }
}

void CompBar::RaiseAll() {
  // Clearing goes through SetCompClicked, so the site is notified and ChoiceChanged is emitted as
  // for a pick.
  toolbox_.Frame(0);
  SetCompClicked(0);
}

void CompBar::ShowChoice() { toolbox_.Frame(engine_->CompClicked()); }

std::string CompBar::GetCompName() const { return engine_->GetCompName(); }

std::string CompBar::GetPicture() const { return engine_->GetPicture(); }

int16_t CompBar::GetCompUnit() const { return engine_->GetCompUnit(); }

// ---- Properties ----

void CompBar::SetCompClicked(int16_t value) {
  // The engine is updated before the site and listeners hear of it, so any of them reading
  // CompClicked sees the new value.
  engine_->SetCompClicked(value);
  host_.site().NotifyChanged("CompClicked");
  emit ChoiceChanged();
}

int16_t CompBar::Comps() const {
  // The mode is checked before the count is read.
  RequireDesignMode(host_.site().mode());
  return engine_->comp_count();
}

void CompBar::SetComps(int16_t) {
  // The value is discarded; this setter never changes the engine's count.
  RefuseSet(host_.site().mode(), ControlError::kSetNotSupportedAtDesign);
}

void CompBar::InitProperties() {
  // The random source is seeded before the defaults are applied, and the state list is emptied
  // after them.
  host_.SeedRandomFromTime();
  properties_.InitDefaults();
  engine_->ClearStateList();
}

void CompBar::ReadProperties(const PropertyBag& bag) {
  properties_.ReadFrom(bag);
}

void CompBar::WriteProperties(PropertyBag& bag) const {
  properties_.WriteTo(bag);
}

InfoDialog& CompBar::info_dialog() {
  // Parented to the toolbox, so that it opens centred on the game.
  if (!info_) info_ = std::make_unique<InfoDialog>(this);
  // The dialog is made on first use and kept between showings.
  return *info_;
}

}  // namespace korvane
