// The toolbox of a level's components and the engine that runs them.
//
// CompBar shows one picture per component (the `Component` elements, three
// to a row) from which the player picks what to build, and holds the whole
// behaviour of the components: their records read from component files,
// their units, and the formulas that give each unit its values, evaluated
// through its own variable table (VarTable1) and evaluator (Equator1).
//
// Protocol, as the main control drives it:
//   ResetComp, then AddComp per component of the level file (a refused file
//   raises DataError and leaves everything as it was), then AddGlobal and
//   SetGlobal per global. During play: AddUnit then GetCompIndex and
//   GetCompUnit for a new building, RemUnit for a destroyed one, GetInfo to
//   inspect one. Each simulation cycle: ClearAll, then per building
//   DoReleases, DoProds, the request matching (GetReqNo ... DoRequest),
//   RunFuncs and DoMaximums. Each clock tick: GetDisplay per building,
//   SetGlobal, SetTotal, GetCompCode, TotalAttb.
//   A press on a component raises GotClicked before the choice changes.
//
// CompBar is a facade: reading files (ComponentFile), keeping records and
// states (CompRegistry), units (UnitRoster), formulas (FormulaOps), requests
// and releases (RequestOps), the pictures (ToolboxPanel) and the Info
// dialog (InfoDialog) each live in a class of their own.
#ifndef KORVANE_COMPONENTS_COMP_BAR_H_
#define KORVANE_COMPONENTS_COMP_BAR_H_

#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "components/comp_record.h"
#include "components/comp_registry.h"
#include "components/formula_ops.h"
#include "components/request_ops.h"
#include "components/toolbox_panel.h"
#include "components/unit_roster.h"
#include "expr/equator.h"
#include "expr/formula_engine.h"
#include "expr/var_table.h"
#include "host/control_properties.h"

namespace korvane {

class Host;
class ImageElement;
class InfoDialog;
class PropertyBag;

class CompBar : public QWidget {
  Q_OBJECT

 public:
  explicit CompBar(Host& host, QWidget* parent = nullptr);
  ~CompBar() override;

  VarTable& VarTable1() { return var_table_; }
  Equator& Equator1() { return equator_; }
  FormulaEngine& formula_engine() { return engine_; }
  // Compiled formulas (the default) or the text path for every formula;
  // both give the same values.
  void SetCompiledFormulas(bool compiled) { formulas_.set_compiled(compiled); }

  // Component files and states.
  int16_t AddComp(int16_t CompIndex, const std::string& CompFile);
  void AddState(const std::string& SName);
  const std::vector<std::string>& StateList() const {
    return registry_.StateList();
  }
  // Component `c` while it is loaded (1 to the count), else nullptr.
  const CompRecord* record(int c) const { return registry_.record(c); }
  int16_t comp_count() const { return registry_.count(); }

  // Units, attributes and globals.
  void AddUnit();
  void RemUnit(int16_t rComp, int16_t rUnit);
  double TotalAttb(const std::string& tAttb) const;
  void GetInfo(int16_t iComp, int16_t iUnit);
  void ResetComp();
  void ClearAll();
  void AddGlobal(const std::string& globName);
  void SetGlobal(const std::string& globName, double globVal);
  void SetTotal(const std::string& thComp, double thval);
  std::string GetCompCode(int16_t thComp) const;
  void SetAttb(int16_t attbInd, int16_t attbUnit, const std::string& attbName,
               const std::string& attbVal);

  // Formulas.
  void BuildEq(std::string_view thExp, int16_t tx, int16_t ty, int16_t tn);
  const std::string& BuiltEquation() { return formulas_.BuiltEquation(); }
  std::string GetDisplay(int16_t dComp, int16_t dUnit);
  void DoProds(int16_t thy, int16_t thx, int16_t mComp, int16_t mUnit,
               const std::string& thSq);
  void RunFuncs(int16_t thy, int16_t thx, int16_t thComp, int16_t thUnit);
  void DoMaximums(int16_t thy, int16_t thx, int16_t mComp, int16_t mUnit);

  // Requests and releases.
  int16_t GetReqNo(int16_t thComp) const;
  std::string GetRequest(int16_t thComp, int16_t thReq) const;
  int16_t GetRAmt(int16_t thComp, int16_t thReq, int16_t thy, int16_t thx,
                  int16_t thN);
  int16_t GetRMax(int16_t thComp, int16_t thReq, int16_t thy, int16_t thx,
                  int16_t thN);
  int16_t GetPliNo(int16_t thComp) const;
  std::string GetReply(int16_t thComp, int16_t thPli) const;
  int16_t DoRequest(int16_t rComp, int16_t rUnit, int16_t pComp, int16_t pUnit,
                    const std::string& rAttb, int16_t sMax);
  void DoReleases(int16_t thy, int16_t thx, int16_t rComp, int16_t rUnit);

  // The toolbox.
  void Component_MouseDown(int16_t Index, int16_t Button, int16_t Shift,
                           float x, float y);
  void RaiseAll();
  int16_t GetCompIndex() const { return comp_clicked_; }
  std::string GetCompName() const;
  std::string GetPicture() const;
  int16_t GetCompUnit() const;
  // Element `index` of the `Component` set (0 is the hidden template).
  ImageElement* Component(int index) const { return toolbox_.element(index); }

  // Properties.
  int16_t CompClicked() const { return comp_clicked_; }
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

 private:
  Host& host_;
  VarTable var_table_;
  Equator equator_;
  FormulaEngine engine_;
  CompRegistry registry_;
  UnitRoster units_;
  FormulaOps formulas_;
  RequestOps requests_;
  ToolboxPanel toolbox_;
  PropertyList properties_;
  std::unique_ptr<InfoDialog> info_;
  int16_t comp_clicked_ = 0;
};

}  // namespace korvane

#endif  // KORVANE_COMPONENTS_COMP_BAR_H_
