/*
 * Holds a level's components behind one Qt widget and passes each host call to a helper. The
 * registry keeps records and states, the unit roster keeps units, the formula and request objects
 * do the work of each cycle, and the toolbox panel shows the pictures. The registry, units,
 * formulas and requests all get the same var_table_, directly or through engine_, so a value one
 * of them writes is the value the others read. A press in the toolbox sets comp_clicked_, which
 * GetCompName, GetPicture, GetCompUnit and AddUnit then read. Two stored properties, Comps and
 * CompClicked, go through a PropertyList.
 */
#include "components/comp_bar.h"

#include <QLabel>
#include <QPalette>
#include <filesystem>

#include "components/component_file.h"
#include "components/info_dialog.h"
#include "host/control_error.h"
#include "host/data_error.h"
#include "host/data_reader.h"
#include "host/host.h"
#include "host/image_element.h"
#include "host/numbers.h"
#include "host/property_bag.h"
#include "host/qt_text.h"
#include "host/twips.h"

namespace korvane {

namespace {

// The signed style of a value's whole part: " 7" for 7.9, "-1" for -0.5.
// Whole parts too large for an integer keep their decimal text.
std::string SignedWhole(double value) {
  std::string text = DecimalText(WholePart(value));
  return text.starts_with('-') ? text : " " + text;
}

}  // namespace

// Members are built in the header's declaration order, and each helper here takes references to
// those declared before it (engine_ to var_table_ and equator_, requests_ to formulas_).
// Reordering the fields in the header would hand a helper an object not yet built.
CompBar::CompBar(Host& host, QWidget* parent)
    : QWidget(parent),
      host_(host),
      engine_(var_table_, equator_),
      registry_(var_table_, engine_),
      units_(registry_, var_table_),
      formulas_(registry_, var_table_, engine_),
      requests_(registry_, var_table_, formulas_),
      toolbox_(*this,
               [this](int index, int button, int shift, float x, float y) {
                 // The panel reports presses with plain ints; they are narrowed to int16_t for
                 // Component_MouseDown.
                 Component_MouseDown(static_cast<int16_t>(index),
                                     static_cast<int16_t>(button),
                                     static_cast<int16_t>(shift), x, y);
               }) {
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, QColor(0, 83, 138));
  setPalette(palette);
  setAutoFillBackground(true);
  resize(Px(1560), Px(3900));

  // A property bag read through ReadProperties reaches this setter and changes the registry count
  // directly, unlike SetComps, which only refuses.
  properties_.Add(
      "Comps", int16_t{0}, [this] { return PropertyValue(registry_.count()); },
      [this](const PropertyValue& v) {
        registry_.set_count(PropertyAsInt16(v));
      });
  // This setter writes comp_clicked_ without the NotifyChanged that SetCompClicked sends.
  properties_.Add(
      "CompClicked", int16_t{0},
      [this] { return PropertyValue(comp_clicked_); },
      [this](const PropertyValue& v) { comp_clicked_ = PropertyAsInt16(v); });
}

CompBar::~CompBar() = default;

// ---- Component files and states ----

int16_t CompBar::AddComp(int16_t CompIndex, const std::string& CompFile) {
  if (registry_.count() >= kMaxComps) {
    throw DataError(
        CompFile, 0,
        "a level has at most " + std::to_string(kMaxComps) + " components");
  }
  DataReader reader = DataReader::Open(host_.data(), CompFile);
  const std::string folder =
      std::filesystem::absolute(host_.data().root()).string();
  // Opening and reading come before the registry or toolbox is touched, so an exception from them
  // leaves both as they were.
  CompRecord record = ComponentFile::Read(reader, folder);
  record.CompIndex = CompIndex;
  record.CompFile = CompFile;
  // formulas_ is settled before the registry changes, here as in ResetComp.
  formulas_.Settle();
  int n = registry_.Add(std::move(record), CompFile);
  const CompRecord& rec = *registry_.record(n);
  toolbox_.Add(host_.Picture(rec.ToolPicture), rec.ToolPicture, rec.Name);
  // Success always gives 1; failure shows as an exception, never as another return value.
  return 1;
}

void CompBar::AddState(const std::string& SName) { registry_.AddState(SName); }

// ---- Units, attributes and globals ----

void CompBar::AddUnit() {
  // Nothing chosen (or a choice left from a level with more components):
  // there is nothing to add a unit to.
  units_.AddUnit(comp_clicked_, [this] { return host_.Random(); });
}

void CompBar::RemUnit(int16_t rComp, int16_t rUnit) {
  units_.RemUnit(rComp, rUnit);
}

double CompBar::TotalAttb(const std::string& tAttb) const {
  return units_.TotalAttb(tAttb);
}

void CompBar::GetInfo(int16_t iComp, int16_t iUnit) {
  // UnitRecord gives nullptr for a component or unit it does not know, and then no dialog opens.
  const CompRecord* rec = formulas_.UnitRecord(iComp, iUnit);
  if (rec == nullptr) return;
  InfoDialog& dialog = info_dialog();
  dialog.Image1()->SetPicture(host_.Picture(rec->BoardPicture),
                              rec->BoardPicture);
  dialog.CName()->setText(ToQString(rec->Name));
  dialog.CNum()->setText(ToQString("#" + SignedText(iUnit)));
  // All rows are cleared first, so a component with fewer infos does not show rows left from the
  // previous one.
  for (int k = 0; k < InfoDialog::kRows; ++k) {
    dialog.SLabel(k)->clear();
    dialog.Stat(k)->clear();
  }
  // The dialog has six rows; a seventh stored row has no place to show.
  const int rows =
      std::min<int>(static_cast<int>(rec->Infos.size()), InfoDialog::kRows);
  for (int i = 0; i < rows; ++i) {
    const InfoDef& info = rec->Infos[i];
    dialog.SLabel(i)->setText(ToQString(info.InfoLabel + ":"));
    // Each value is read from the info's array at index iUnit and shown by its whole part, so 12.7
    // shows as " 12".
    dialog.Stat(i)->setText(
        ToQString(SignedWhole(var_table_.GetArray(info.ArrayName, iUnit))));
  }
  host_.ShowModal(dialog);
}

void CompBar::ResetComp() {
  formulas_.Settle();
  toolbox_.RemoveAll();
  registry_.Reset();
}

void CompBar::ClearAll() { units_.ClearAll(); }

void CompBar::AddGlobal(const std::string& globName) {
  registry_.AddGlobal(globName);
}

void CompBar::SetGlobal(const std::string& globName, double globVal) {
  var_table_.SetVar(globName, globVal);
}

void CompBar::SetTotal(const std::string& thComp, double thval) {
  // Component code "F" gives the variable "TF", the scalar name LevelNames also builds.
  var_table_.SetVar("T" + thComp, thval);
}

std::string CompBar::GetCompCode(int16_t thComp) const {
  const CompRecord* rec = registry_.record(thComp);
  // An index outside the loaded components gives an empty code.
  return rec == nullptr ? "" : rec->Code;
}

void CompBar::SetAttb(int16_t, int16_t, const std::string&,
                      const std::string&) {
  // Accepted for the hosts that call it; attributes change only through
  // the formulas.
}

// ---- Formulas ----

void CompBar::BuildEq(std::string_view thExp, int16_t tx, int16_t ty,
                      int16_t tn) {
  formulas_.BuildEq(thExp, tx, ty, tn);
}

std::string CompBar::GetDisplay(int16_t dComp, int16_t dUnit) {
  return formulas_.GetDisplay(dComp, dUnit);
}

void CompBar::DoProds(int16_t thy, int16_t thx, int16_t mComp, int16_t mUnit,
                      const std::string& thSq) {
  formulas_.DoProds(thy, thx, mComp, mUnit, thSq);
}

void CompBar::RunFuncs(int16_t thy, int16_t thx, int16_t thComp,
                       int16_t thUnit) {
  formulas_.RunFuncs(thy, thx, thComp, thUnit);
}

void CompBar::DoMaximums(int16_t thy, int16_t thx, int16_t mComp,
                         int16_t mUnit) {
  formulas_.DoMaximums(thy, thx, mComp, mUnit);
}

// ---- Requests and releases ----

int16_t CompBar::GetReqNo(int16_t thComp) const {
  return requests_.GetReqNo(thComp);
}

std::string CompBar::GetRequest(int16_t thComp, int16_t thReq) const {
  return requests_.GetRequest(thComp, thReq);
}

int16_t CompBar::GetRAmt(int16_t thComp, int16_t thReq, int16_t thy,
                         int16_t thx, int16_t thN) {
  return requests_.GetRAmt(thComp, thReq, thy, thx, thN);
}

int16_t CompBar::GetRMax(int16_t thComp, int16_t thReq, int16_t thy,
                         int16_t thx, int16_t thN) {
  return requests_.GetRMax(thComp, thReq, thy, thx, thN);
}

int16_t CompBar::GetPliNo(int16_t thComp) const {
  return requests_.GetPliNo(thComp);
}

std::string CompBar::GetReply(int16_t thComp, int16_t thPli) const {
  return requests_.GetReply(thComp, thPli);
}

int16_t CompBar::DoRequest(int16_t rComp, int16_t rUnit, int16_t pComp,
                           int16_t pUnit, const std::string& rAttb,
                           int16_t sMax) {
  return requests_.DoRequest(rComp, rUnit, pComp, pUnit, rAttb, sMax);
}

void CompBar::DoReleases(int16_t thy, int16_t thx, int16_t rComp,
                         int16_t rUnit) {
  requests_.DoReleases(thy, thx, rComp, rUnit);
}

// ---- The toolbox ----

void CompBar::Component_MouseDown(int16_t Index, int16_t Button, int16_t Shift,
                                  float x, float y) {
  // The host hears of the press while the previous choice still stands.
  emit GotClicked(Button, Shift, x, y);
  // Index 0 stands for no choice: the frame is removed and the selection cleared. Any other index
  // frames that element and becomes the choice.
  if (Index != 0) {
    toolbox_.Frame(Index);
    SetCompClicked(Index);
  } else {
    toolbox_.Frame(0);
    SetCompClicked(0);
  }
}

// Same as a press on index 0, but without GotClicked.
void CompBar::RaiseAll() {
  toolbox_.Frame(0);
  SetCompClicked(0);
}

std::string CompBar::GetCompName() const {
  // With nothing chosen, or a choice past the loaded components, record gives nullptr, and these
  // getters return "" or 0.
  const CompRecord* rec = registry_.record(comp_clicked_);
  return rec == nullptr ? "" : rec->Name;
}

std::string CompBar::GetPicture() const {
  const CompRecord* rec = registry_.record(comp_clicked_);
  return rec == nullptr ? "" : rec->BoardPicture;
}

int16_t CompBar::GetCompUnit() const {
  const CompRecord* rec = registry_.record(comp_clicked_);
  return rec == nullptr ? 0 : rec->UnitNo;
}

// ---- Properties ----

void CompBar::SetCompClicked(int16_t value) {
  comp_clicked_ = value;
  // Every change made here is reported to the host site under the property name.
  host_.site().NotifyChanged("CompClicked");
}

int16_t CompBar::Comps() const {
  RequireDesignMode(host_.site().mode());
  return registry_.count();
}

void CompBar::SetComps(int16_t) {
  RefuseSet(host_.site().mode(), ControlError::kSetNotSupportedAtDesign);
}

void CompBar::InitProperties() {
  // The random source is seeded from the clock before the defaults are set.
  host_.SeedRandomFromTime();
  properties_.InitDefaults();
  registry_.ClearStateList();
}

void CompBar::ReadProperties(const PropertyBag& bag) {
  properties_.ReadFrom(bag);
}

void CompBar::WriteProperties(PropertyBag& bag) const {
  properties_.WriteTo(bag);
}

InfoDialog& CompBar::info_dialog() {
  // Built on first use and kept, owned by info_, for the life of the CompBar.
  if (!info_) info_ = std::make_unique<InfoDialog>();
  return *info_;
}

}  // namespace korvane
