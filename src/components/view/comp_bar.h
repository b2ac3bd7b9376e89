// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The toolbox of a level's components: the view of a ComponentEngine.
//
// CompBar shows one picture per component (the `Component` elements, three
// to a row) from which the player picks what to build, and the Info dialog
// of a placed unit. The behaviour of the components (their records, units,
// formulas, requests and releases) is its engine's; CompBar keeps the
// public face the main control calls and passes each call on. The protocol
// is the engine's (see component_engine.h); in addition, GetInfo shows the
// Info dialog of one unit, and a press on a component raises GotClicked
// before the choice changes.
//
// CompBar adds only what is seen: the pictures (ToolboxPanel), the frame of
// the choice, the Info dialog (InfoDialog) and the stored properties.
#ifndef KORVANE_COMPONENTS_VIEW_COMP_BAR_H_
#define KORVANE_COMPONENTS_VIEW_COMP_BAR_H_

#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "components/comp_record.h"
#include "components/component_engine.h"
#include "components/view/toolbox_panel.h"
#include "expr/equator.h"
#include "expr/formula_engine.h"
#include "expr/var_table.h"
#include "host/control_properties.h"
#include "host/qt/host.h"

namespace korvane {

class Host;
class ImageElement;
class InfoDialog;
class PropertyBag;

class CompBar : public QWidget {
  Q_OBJECT

 public:
  // A toolbox with a component engine of its own, as a host places it.
  explicit CompBar(Host& host, QWidget* parent = nullptr);
  // A toolbox over `engine`, which outlives it (the game's).
  CompBar(Host& host, ComponentEngine& engine, QWidget* parent = nullptr);
  ~CompBar() override;

  ComponentEngine& engine() { return *engine_; }
  const ComponentEngine& engine() const { return *engine_; }
  // Shows `engine` from now on, in place of the one it was made over (a
  // saved level opened beside the game took the game's place).
  void SetEngine(ComponentEngine& engine) { engine_ = &engine; }

  VarTable& VarTable1() { return engine_->VarTable1(); }
  Equator& Equator1() { return engine_->Equator1(); }
  FormulaEngine& formula_engine() { return engine_->formula_engine(); }
  // Compiled formulas (the default) or the text path for every formula;
  // both give the same values.
  void SetCompiledFormulas(bool compiled) {
    engine_->SetCompiledFormulas(compiled);
  }

  // Component files and states.
  int16_t AddComp(int16_t CompIndex, const std::string& CompFile);
  void AddState(const std::string& SName);
  const std::vector<std::string>& StateList() const {
    return engine_->StateList();
  }
  // Component `c` while it is loaded (1 to the count), else nullptr.
  const CompRecord* record(int c) const { return engine_->record(c); }
  int16_t comp_count() const { return engine_->comp_count(); }

  // Units, attributes and globals.
  void AddUnit();
  void RemUnit(int16_t rComp, int16_t rUnit);
  double TotalAttb(const std::string& attribute) const;
  void GetInfo(int16_t iComp, int16_t iUnit);
  // Whether the game's clock holds still while the Info dialog is open; it
  // runs on unless the host says otherwise.
  void set_info_clock(WindowClock clock) { info_clock_ = clock; }
  void ResetComp();
  // Draws the toolbox again from the engine's components: after another
  // hand (the level session) has loaded or emptied them.
  void ShowToolbox();
  void ClearAll();
  void AddGlobal(const std::string& globName);
  void SetGlobal(const std::string& globName, double globVal);
  void SetTotal(const std::string& thComp, double thval);
  std::string GetCompCode(int16_t thComp) const;
  void SetAttb(int16_t attbInd, int16_t attbUnit, const std::string& attbName,
               const std::string& attbVal);

  // Formulas.
  void BuildEq(std::string_view thExp, int16_t tx, int16_t ty, int16_t tn);
  const std::string& BuiltEquation() { return engine_->BuiltEquation(); }
  std::string GetDisplay(int16_t dComp, int16_t dUnit);
  void DoProds(int16_t row, int16_t column, int16_t mComp, int16_t mUnit,
               const std::string& thSq);
  void RunFuncs(int16_t row, int16_t column, int16_t thComp, int16_t thUnit);
  void DoMaximums(int16_t row, int16_t column, int16_t mComp, int16_t mUnit);

  // Requests and releases.
  int16_t GetReqNo(int16_t thComp) const;
  std::string GetRequest(int16_t thComp, int16_t thReq) const;
  int16_t GetRAmt(int16_t thComp, int16_t thReq, int16_t row, int16_t column,
                  int16_t unit);
  int16_t GetRMax(int16_t thComp, int16_t thReq, int16_t row, int16_t column,
                  int16_t unit);
  int16_t GetPliNo(int16_t thComp) const;
  std::string GetReply(int16_t thComp, int16_t thPli) const;
  int16_t DoRequest(int16_t rComp, int16_t rUnit, int16_t pComp, int16_t pUnit,
                    const std::string& rAttb, int16_t wanted);
  void DoReleases(int16_t row, int16_t column, int16_t rComp, int16_t rUnit);

  // The toolbox.
  void Component_MouseDown(int16_t Index, int16_t Button, int16_t Shift,
                           float x, float y);
  void RaiseAll();
  // Frames the engine's chosen component, as a click on it does, without
  // the click's event: for a resumed level, whose choice was restored.
  void ShowChoice();
  int16_t GetCompIndex() const { return engine_->GetCompIndex(); }
  std::string GetCompName() const;
  std::string GetPicture() const;
  int16_t GetCompUnit() const;
  // Element `index` of the `Component` set (0 is the hidden template).
  ImageElement* Component(int index) const { return toolbox_.element(index); }

  // Properties.
  int16_t CompClicked() const { return engine_->CompClicked(); }
  // While GotClicked is raised: the component being picked, which becomes
  // the choice once the event has been handled. 0 at other times.
  int16_t PressedIndex() const { return pressed_; }
  void SetCompClicked(int16_t value);
  // Readable only while the host designs; never settable by the host.
  int16_t Comps() const;
  void SetComps(int16_t value);

  // The host's property store.
  void InitProperties();
  void ReadProperties(const PropertyBag& bag);
  void WriteProperties(PropertyBag& bag) const;

  InfoDialog& info_dialog();

 signals:
  void GotClicked(int Button, int Shift, float x, float y);
  // The choice (CompClicked) was set, by a pick, RaiseAll or the property:
  // raised after the new choice stands, where GotClicked comes before it.
  void ChoiceChanged();

 private:
  // Over `engine`, or an engine of its own when it is null.
  CompBar(Host& host, ComponentEngine* engine, QWidget* parent);

  Host& host_;
  WindowClock info_clock_ = WindowClock::kRuns;
  std::unique_ptr<ComponentEngine> own_engine_;
  ComponentEngine* engine_;
  int16_t pressed_ = 0;
  ToolboxPanel toolbox_;
  PropertyList properties_;
  std::unique_ptr<InfoDialog> info_;
};

}  // namespace korvane

#endif  // KORVANE_COMPONENTS_VIEW_COMP_BAR_H_
