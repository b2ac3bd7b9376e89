// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What one building asks of and gives to the others: the request and reply
// accessors that the main control's matching walks, the transfer of a
// resource from a provider to a requester (DoRequest), and the release of a
// state onto the squares around a building (DoReleases).
//
// Counts that become 16-bit results (an amount, a reach, the units moved)
// saturate at -32768 and 32767 instead of wrapping. A component, request or
// reply that does not exist gives 0 or "" and changes nothing.
#ifndef KORVANE_COMPONENTS_REQUEST_OPS_H_
#define KORVANE_COMPONENTS_REQUEST_OPS_H_

#include <cstdint>
#include <string>

namespace korvane {

class CompRegistry;
struct CompRecord;
struct RelDef;
class FormulaOps;
class VarTable;

class RequestOps {
 public:
  RequestOps(CompRegistry& registry, VarTable& table, FormulaOps& formulas);

  int16_t GetReqNo(int thComp) const;
  std::string GetRequest(int thComp, int thReq) const;
  int16_t GetRAmt(int thComp, int thReq, int16_t row, int16_t column,
                  int16_t unit);
  int16_t GetRMax(int thComp, int thReq, int16_t row, int16_t column,
                  int16_t unit);
  int16_t GetPliNo(int thComp) const;
  std::string GetReply(int thComp, int thPli) const;

  // Moves whole units of `rAttb` from the provider's stock to the
  // requester, at most `wanted`, applying the provider's reply items once per
  // unit moved. Returns the number moved, which is negative (and moves
  // nothing) when the stock is below 0.
  int16_t DoRequest(int rComp, int16_t rUnit, int pComp, int16_t pUnit,
                    const std::string& rAttb, int16_t wanted);

  // Adds each release's amount in a pyramid around the building at `row`,
  // `column`, the board wrapping round at its edges.
  void DoReleases(int16_t row, int16_t column, int rComp, int16_t rUnit);

 private:
  void Release(const RelDef& rel, int16_t row, int16_t column, double share,
               int radius);
  // The slot of the array of attribute `attb` of a component, -1 if none.
  int AttributeSlot(const CompRecord& rec, const std::string& attb);

  CompRegistry& registry_;
  VarTable& table_;
  FormulaOps& formulas_;
};

}  // namespace korvane

#endif  // KORVANE_COMPONENTS_REQUEST_OPS_H_
