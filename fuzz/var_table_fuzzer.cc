// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary text to the variable table's translation, with a scalar,
// an array and a map defined. A translation may fail; none may crash, and
// a failed one leaves an empty text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "expr/var_table.h"
#include "host/property_bag.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static korvane::VarTable* table = [] {
    auto* t = new korvane::VarTable();
    t->AddVarV("a", 0.5);
    t->AddVarV("b", -3);
    t->AddArray("A");
    t->SetArray("A", 3, 1e-05);
    t->Add2Array("M");
    t->Set2Array("M", 2, 7, 1e300);
    return t;
  }();
  table->SetEquationIn(std::string(reinterpret_cast<const char*>(data), size));
  table->Translate();
  int16_t err = korvane::PropertyAsInt16(table->TranslateErr());
  if (err != 0 && err != 1) std::abort();
  if (err == 1 && !table->EquationOut().empty()) std::abort();
  return 0;
}
