// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/component_engine.h"

#include <algorithm>
#include <filesystem>

#include "components/component_file.h"
#include "host/core_host.h"
#include "host/data_error.h"
#include "host/data_reader.h"
#include "host/numbers.h"

namespace korvane {

namespace {

// The signed style of a value's whole part: " 7" for 7.9, "-1" for -0.5.
// Whole parts too large for an integer keep their decimal text.
std::string SignedWhole(double value) {
  std::string text = DecimalText(WholePart(value));
  return text.starts_with('-') ? text : " " + text;
}

}  // namespace

ComponentEngine::ComponentEngine(CoreHost& host)
    : host_(host),
      engine_(var_table_, equator_),
      registry_(var_table_, engine_),
      units_(registry_, var_table_),
      formulas_(registry_, var_table_, engine_),
      requests_(registry_, var_table_, formulas_) {}

// ---- Component files and states ----

int16_t ComponentEngine::AddComp(int16_t CompIndex,
                                 const std::string& CompFile) {
  if (registry_.count() >= kMaxComps) {
    throw DataError(
        CompFile, 0,
        "a level has at most " + std::to_string(kMaxComps) + " components");
  }
  DataReader reader = DataReader::Open(host_.data(), CompFile);
  const std::string folder =
      std::filesystem::absolute(host_.data().root()).string();
  CompRecord record = ComponentFile::Read(reader);
  // The toolbox keeps its two pictures as full paths: the data folder, a
  // backslash and the file's value, a backslash whatever the system's own
  // separator, as the pictures have always been named. Nothing opens that
  // text as it stands: the host's picture loader (CoreHost::ResolvePath)
  // takes the folder off again and looks the name up inside the data
  // folder, so a component file cannot point a picture outside it.
  record.ToolPicture = folder + "\\" + record.ToolPicture;
  record.BoardPicture = folder + "\\" + record.BoardPicture;
  record.CompIndex = CompIndex;
  record.CompFile = CompFile;
  formulas_.Settle();
  registry_.Add(std::move(record), CompFile);
  return 1;
}

void ComponentEngine::AddState(const std::string& SName) {
  registry_.AddState(SName);
}

// ---- Units, attributes and globals ----

void ComponentEngine::AddUnit() { AddUnit(comp_clicked_); }

void ComponentEngine::AddUnit(int16_t component) {
  // Nothing chosen (or a choice left from a level with more components):
  // there is nothing to add a unit to.
  units_.AddUnit(component, [this] { return host_.Random(); });
}

bool ComponentEngine::RestoreUnitNo(int c, int16_t count) {
  CompRecord* rec = registry_.record(c);
  if (rec == nullptr || count < 0 || count > kMaxUnits) return false;
  rec->UnitNo = count;
  return true;
}

void ComponentEngine::RemUnit(int16_t rComp, int16_t rUnit) {
  units_.RemUnit(rComp, rUnit);
}

double ComponentEngine::TotalAttb(const std::string& attribute) const {
  return units_.TotalAttb(attribute);
}

std::optional<UnitInfo> ComponentEngine::GetUnitInfo(int16_t iComp,
                                                     int16_t iUnit) const {
  if (iUnit < 1 || iUnit > kMaxUnits) return std::nullopt;
  const CompRecord* rec = registry_.record(iComp);
  if (rec == nullptr) return std::nullopt;
  UnitInfo info;
  info.picture = rec->BoardPicture;
  info.title = rec->Name;
  info.number = "#" + SignedText(iUnit);
  const int rows =
      std::min<int>(static_cast<int>(rec->Infos.size()), kInfoRows);
  for (int i = 0; i < rows; ++i) {
    const InfoDef& row = rec->Infos[i];
    info.rows.push_back({row.InfoLabel + ":", SignedWhole(var_table_.GetArray(
                                                  row.ArrayName, iUnit))});
  }
  return info;
}

void ComponentEngine::ResetComp() {
  formulas_.Settle();
  registry_.Reset();
}

void ComponentEngine::ClearAll() { units_.ClearAll(); }

void ComponentEngine::AddGlobal(const std::string& globName) {
  registry_.AddGlobal(globName);
}

void ComponentEngine::SetGlobal(const std::string& globName, double globVal) {
  var_table_.SetVar(globName, globVal);
}

void ComponentEngine::SetTotal(const std::string& thComp, double thval) {
  var_table_.SetVar("T" + thComp, thval);
}

std::string ComponentEngine::GetCompCode(int16_t thComp) const {
  const CompRecord* rec = registry_.record(thComp);
  return rec == nullptr ? "" : rec->Code;
}

void ComponentEngine::SetAttb(int16_t, int16_t, const std::string&,
                              const std::string&) {
  // Accepted for the hosts that call it; attributes change only through
  // the formulas.
}

// ---- Formulas ----

void ComponentEngine::BuildEq(std::string_view thExp, int16_t tx, int16_t ty,
                              int16_t tn) {
  formulas_.BuildEq(thExp, tx, ty, tn);
}

std::string ComponentEngine::GetDisplay(int16_t dComp, int16_t dUnit) {
  return formulas_.GetDisplay(dComp, dUnit);
}

void ComponentEngine::DoProds(int16_t row, int16_t column, int16_t mComp,
                              int16_t mUnit, const std::string& thSq) {
  formulas_.DoProds(row, column, mComp, mUnit, thSq);
}

void ComponentEngine::RunFuncs(int16_t row, int16_t column, int16_t thComp,
                               int16_t thUnit) {
  formulas_.RunFuncs(row, column, thComp, thUnit);
}

void ComponentEngine::DoMaximums(int16_t row, int16_t column, int16_t mComp,
                                 int16_t mUnit) {
  formulas_.DoMaximums(row, column, mComp, mUnit);
}

// ---- Requests and releases ----

int16_t ComponentEngine::GetReqNo(int16_t thComp) const {
  return requests_.GetReqNo(thComp);
}

std::string ComponentEngine::GetRequest(int16_t thComp, int16_t thReq) const {
  return requests_.GetRequest(thComp, thReq);
}

int16_t ComponentEngine::GetRAmt(int16_t thComp, int16_t thReq, int16_t row,
                                 int16_t column, int16_t unit) {
  return requests_.GetRAmt(thComp, thReq, row, column, unit);
}

int16_t ComponentEngine::GetRMax(int16_t thComp, int16_t thReq, int16_t row,
                                 int16_t column, int16_t unit) {
  return requests_.GetRMax(thComp, thReq, row, column, unit);
}

int16_t ComponentEngine::GetPliNo(int16_t thComp) const {
  return requests_.GetPliNo(thComp);
}

std::string ComponentEngine::GetReply(int16_t thComp, int16_t thPli) const {
  return requests_.GetReply(thComp, thPli);
}

int16_t ComponentEngine::DoRequest(int16_t rComp, int16_t rUnit, int16_t pComp,
                                   int16_t pUnit, const std::string& rAttb,
                                   int16_t wanted) {
  return requests_.DoRequest(rComp, rUnit, pComp, pUnit, rAttb, wanted);
}

void ComponentEngine::DoReleases(int16_t row, int16_t column, int16_t rComp,
                                 int16_t rUnit) {
  requests_.DoReleases(row, column, rComp, rUnit);
}

// ---- The chosen component ----

std::string ComponentEngine::GetCompName() const {
  const CompRecord* rec = registry_.record(comp_clicked_);
  return rec == nullptr ? "" : rec->Name;
}

std::string ComponentEngine::GetPicture() const {
  const CompRecord* rec = registry_.record(comp_clicked_);
  return rec == nullptr ? "" : rec->BoardPicture;
}

int16_t ComponentEngine::GetCompUnit() const {
  const CompRecord* rec = registry_.record(comp_clicked_);
  return rec == nullptr ? 0 : rec->UnitNo;
}

}  // namespace korvane
