#include "expr/compiled_formula.h"

#include <cmath>

#include "expr/postfix_evaluator.h"
#include "expr/text_value.h"
#include "expr/var_table.h"

namespace korvane {

namespace {

int16_t IndexOf(const CompiledFormula::Index& index, int16_t tx, int16_t ty,
                int16_t tn) {
  switch (index.source) {
    case CompiledFormula::Source::kColumn:
      return tx;
    case CompiledFormula::Source::kRow:
      return ty;
    case CompiledFormula::Source::kUnit:
      return tn;
    default:
      return index.value;
  }
}

}  // namespace

void CompiledFormula::BindTo(const VarTable& table) {
  for (Reference& r : references_) {
    int slot = -1;
    switch (r.table) {
      case Reference::Table::kVar:
        slot = table.FindVar(r.name);
        r.base = slot < 0 ? nullptr : table.VarValue(slot);
        break;
      case Reference::Table::kArray:
        slot = table.FindArray(r.name);
        r.base = slot < 0 ? nullptr : table.ArrayValues(slot);
        break;
      case Reference::Table::kArray2:
        slot = table.FindArray2(r.name);
        r.base = slot < 0 ? nullptr : table.Array2Values(slot);
        break;
    }
  }
  bound_generation_ = table.generation();
  bound_ = true;
}

double CompiledFormula::Evaluate(int16_t tx, int16_t ty, int16_t tn) const {
  if (shape_ != Shape::kProgram) return 0;
  // Every reference is read first, as the translation reads them all before
  // anything is calculated; an index outside a found array fails the whole
  // translation.
  double raw_values[kPostfixSlots];
  const std::size_t refs = references_.size();
  for (std::size_t i = 0; i < refs; ++i) {
    const Reference& r = references_[i];
    double raw = 0;
    if (r.base != nullptr) {
      switch (r.table) {
        case Reference::Table::kVar:
          raw = *r.base;
          break;
        case Reference::Table::kArray: {
          int x = IndexOf(r.y, tx, ty, tn);
          if (x < 1 || x > VarTable::kArrayLength) return 0;
          raw = r.base[x - 1];
          break;
        }
        case Reference::Table::kArray2: {
          int y = IndexOf(r.y, tx, ty, tn);
          int x = IndexOf(r.x, tx, ty, tn);
          constexpr int kSide = VarTable::kArray2Side;
          if (y < 1 || y > kSide || x < 1 || x > kSide) return 0;
          raw = r.base[(y - 1) * kSide + (x - 1)];
          break;
        }
      }
    }
    raw_values[i] = raw;
  }
  SlotValue values[kPostfixSlots];
  const std::size_t count = operands_.size();
  for (std::size_t i = 0; i < count; ++i) {
    const Operand& o = operands_[i];
    SlotValue& s = values[i];
    switch (o.source) {
      case Source::kColumn:
        s.value = tx;
        break;
      case Source::kRow:
        s.value = ty;
        break;
      case Source::kUnit:
        s.value = tn;
        break;
      default: {
        double raw = raw_values[o.reference];
        s.value = TextValue(raw);
        // The text starts with "-" for every negative value but -0 ("0"),
        // including "-INF" and "-NAN".
        s.minus_text = std::signbit(raw) && raw != 0;
        // "-" before a text without digits ("INF", "NAN") reads 0.
        s.signed_value = std::isfinite(raw) ? -s.value : 0.0;
        continue;
      }
    }
    // A bound marker is written " 7" or "-7": behind a sign, both leave the
    // sign alone.
    s.minus_text = true;
  }
  // Behind a sign, a text starting with "-" or a blank takes one more
  // postfix entry; the list must still fit.
  std::size_t entries = program_.size();
  for (int16_t slot : signed_slots_) {
    if (values[slot].minus_text) ++entries;
  }
  if (entries > static_cast<std::size_t>(kPostfixSlots)) return 0;
  double result = 0;
  if (EvaluatePostfix(program_.data(), static_cast<int>(program_.size()),
                      values, &result) != kSolveOk) {
    return 0;
  }
  return result;
}

}  // namespace korvane
