// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/request_ops.h"

#include <array>
#include <vector>

#include "board/board_side.h"
#include "components/comp_record.h"
#include "components/comp_registry.h"
#include "components/formula_ops.h"
#include "expr/var_table.h"
#include "host/numbers.h"

namespace korvane {

namespace {

// Up to this radius the square around a building, wrapped once, stays
// within one board's width on each side, and a release adds its share cell
// by cell exactly as the square is walked.
constexpr int kWalkedRadius = 15;

// Brings a row or column onto the board, however far off it lies.
int OntoBoard(int v) {
  return ((v - 1) % kBoardSide + kBoardSide) % kBoardSide + 1;
}

// The cells of a state's map, or nullptr when the state has no map (its
// releases are lost). A release touches dozens of cells: one lookup by name
// for all of them instead of two per cell, and none at all while the
// table's names stay as they were (the release keeps where it found it). The
// table hands out its map storage read-only, for compiled formulas; the storage
// itself is the table's own and never const, so a release may write through it.
double* MapCells(VarTable& table, const std::string& state,
                 VarTable::Handle& place) {
  int slot = table.Array2Slot(state, place);
  if (slot < 0) return nullptr;
  return const_cast<double*>(table.Array2Values(slot));
}

double& Cell(double* cells, int y, int x) {
  return cells[(y - 1) * VarTable::kArray2Side + (x - 1)];
}

// The whole part of a value as a 16-bit count that saturates instead of
// wrapping.
int16_t WholeCount(double value) { return SaturateInt16(WholePart(value)); }

// How many times a run of `length` rows (or columns) starting at `first`
// covers each board row, wrapped round the board.
std::array<int64_t, kBoardSide> Coverage(int first, int length) {
  std::array<int64_t, kBoardSide> times;
  times.fill(length / kBoardSide);
  int start = OntoBoard(first) - 1;
  for (int i = 0; i < length % kBoardSide; ++i) {
    ++times[(start + i) % kBoardSide];
  }
  return times;
}

}  // namespace

RequestOps::RequestOps(CompRegistry& registry, VarTable& table,
                       FormulaOps& formulas)
    : registry_(registry), table_(table), formulas_(formulas) {}

int16_t RequestOps::GetReqNo(int thComp) const {
  const CompRecord* rec = registry_.record(thComp);
  return rec == nullptr ? 0 : static_cast<int16_t>(rec->Reqs.size());
}

std::string RequestOps::GetRequest(int thComp, int thReq) const {
  const CompRecord* rec = registry_.record(thComp);
  if (rec == nullptr || thReq < 1 ||
      thReq > static_cast<int>(rec->Reqs.size())) {
    return "";
  }
  return rec->Reqs[thReq - 1].ReqName;
}

int16_t RequestOps::GetRAmt(int thComp, int thReq, int16_t row, int16_t column,
                            int16_t unit) {
  const CompRecord* rec = registry_.record(thComp);
  if (rec == nullptr || thReq < 1 ||
      thReq > static_cast<int>(rec->Reqs.size())) {
    return 0;
  }
  return WholeCount(formulas_.EvalFormula(rec->Reqs[thReq - 1].AmtFormula,
                                          column, row, unit));
}

int16_t RequestOps::GetRMax(int thComp, int thReq, int16_t row, int16_t column,
                            int16_t unit) {
  const CompRecord* rec = registry_.record(thComp);
  if (rec == nullptr || thReq < 1 ||
      thReq > static_cast<int>(rec->Reqs.size())) {
    return 0;
  }
  return WholeCount(formulas_.EvalFormula(rec->Reqs[thReq - 1].ReachFormula,
                                          column, row, unit));
}

int16_t RequestOps::GetPliNo(int thComp) const {
  const CompRecord* rec = registry_.record(thComp);
  return rec == nullptr ? 0 : static_cast<int16_t>(rec->Plis.size());
}

std::string RequestOps::GetReply(int thComp, int thPli) const {
  const CompRecord* rec = registry_.record(thComp);
  if (rec == nullptr || thPli < 1 ||
      thPli > static_cast<int>(rec->Plis.size())) {
    return "";
  }
  return rec->Plis[thPli - 1].PliName;
}

int RequestOps::AttributeSlot(const CompRecord& rec, const std::string& attb) {
  // An attribute's array is named by the component's code, "." and the
  // attribute's name, so its handle answers for that name.
  for (const AttbDef& a : rec.Attbs) {
    if (a.AttbName == attb) return table_.ArraySlot(a.ArrayName, a.array);
  }
  return table_.FindArray(rec.Code + "." + attb);
}

int16_t RequestOps::DoRequest(int rComp, int16_t rUnit, int pComp,
                              int16_t pUnit, const std::string& rAttb,
                              int16_t wanted) {
  const CompRecord* requester = formulas_.UnitRecord(rComp, rUnit);
  const CompRecord* provider = formulas_.UnitRecord(pComp, pUnit);
  if (requester == nullptr || provider == nullptr) return 0;

  // Each array is searched for once per request, not once per unit moved:
  // evaluating the items reads the table but never changes its names.
  const int stock = AttributeSlot(*provider, rAttb);
  const double a = WholePart(table_.GetArrayAt(stock, pUnit));
  const int16_t n = a < wanted ? WholeCount(a) : wanted;

  const PliDef* reply = nullptr;
  for (const PliDef& pli : provider->Plis) {
    if (pli.PliName == rAttb) reply = &pli;
  }
  std::vector<int> targets;
  if (reply != nullptr) {
    targets.reserve(reply->PliItems.size());
    for (const FormulaItem& item : reply->PliItems) {
      targets.push_back(AttributeSlot(*requester, item.ItemAttb));
    }
  }

  for (int k = 1; k <= n; ++k) {
    // The stock loses its fraction as soon as one unit moves.
    table_.SetArrayAt(stock, pUnit, a - k);
    // Each unit moved evaluates the items anew: an item may read what the
    // units before it changed.
    for (std::size_t i = 0; i < targets.size(); ++i) {
      double v =
          formulas_.EvalFormula(reply->PliItems[i].ItemFormula, 0, 0, pUnit);
      table_.SetArrayAt(targets[i], rUnit,
                        table_.GetArrayAt(targets[i], rUnit) + v);
    }
  }
  return n;
}

void RequestOps::DoReleases(int16_t row, int16_t column, int rComp,
                            int16_t rUnit) {
  const CompRecord* rec = formulas_.UnitRecord(rComp, rUnit);
  if (rec == nullptr) return;
  for (const RelDef& rel : rec->Rels) {
    double amount = formulas_.EvalFormula(rel.RelAmount, column, row, rUnit);
    int radius = SaturateInt16(RoundHalfEven(
        formulas_.EvalFormula(rel.RelRadius, column, row, rUnit)));
    if (radius < 0) continue;  // a negative radius releases nothing
    Release(rel, row, column, amount / (radius + 1), radius);
  }
}

void RequestOps::Release(const RelDef& rel, int16_t row, int16_t column,
                         double share, int radius) {
  double* cells = MapCells(table_, rel.RelState, rel.map);
  if (cells == nullptr) return;
  // Ring k adds one share to every square of the (2k+1)-wide square round
  // the building: the building's own square gets the whole amount, and the
  // share falls off to nothing beyond the radius.
  if (radius <= kWalkedRadius) {
    // The wrapped rows and columns of the widest ring, worked out once:
    // ring k covers entries radius - k to radius + k.
    std::array<int, 2 * kWalkedRadius + 1> rows;
    std::array<int, 2 * kWalkedRadius + 1> columns;
    for (int i = 0; i <= 2 * radius; ++i) {
      rows[i] = (OntoBoard(row - radius + i) - 1) * VarTable::kArray2Side;
      columns[i] = OntoBoard(column - radius + i) - 1;
    }
    for (int k = 0; k <= radius; ++k) {
      for (int r = radius - k; r <= radius + k; ++r) {
        double* line = cells + rows[r];
        for (int s = radius - k; s <= radius + k; ++s) {
          line[columns[s]] += share;
        }
      }
    }
    return;
  }
  // A wider square wraps round the board several times. Walking it would
  // cost the cube of the radius; counting how often each ring covers each
  // square gives the same total in time linear in the radius.
  std::array<std::array<int64_t, kBoardSide>, kBoardSide> times{};
  for (int k = 0; k <= radius; ++k) {
    auto rows = Coverage(row - k, 2 * k + 1);
    auto cols = Coverage(column - k, 2 * k + 1);
    for (int y = 0; y < kBoardSide; ++y) {
      for (int x = 0; x < kBoardSide; ++x) times[y][x] += rows[y] * cols[x];
    }
  }
  for (int y = 1; y <= kBoardSide; ++y) {
    for (int x = 1; x <= kBoardSide; ++x) {
      Cell(cells, y, x) += share * static_cast<double>(times[y - 1][x - 1]);
    }
  }
}

}  // namespace korvane
