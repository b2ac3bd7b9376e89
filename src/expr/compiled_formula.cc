// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "expr/compiled_formula.h"

#include <bit>
#include <cmath>

#include "expr/postfix_evaluator.h"
#include "expr/var_table.h"

namespace korvane {

namespace {

using Source = CompiledFormula::Source;

// The building's numbers by Source: kConstant adds nothing.
static_assert(static_cast<int>(Source::kConstant) == 0 &&
              static_cast<int>(Source::kColumn) == 1 &&
              static_cast<int>(Source::kRow) == 2 &&
              static_cast<int>(Source::kUnit) == 3);

// What a name that is not in its table reads, whatever its indexes.
constexpr double kNothing = 0;
TextValueCell nothing_text;

}  // namespace

bool CompiledFormula::use_fused_ = HasFusedMultiplyAdd();

void CompiledFormula::set_fused_rounding(bool fused) {
  use_fused_ = fused && HasFusedMultiplyAdd();
}

bool CompiledFormula::fused_rounding() { return use_fused_; }

void CompiledFormula::SetShape(Shape shape) {
  *this = CompiledFormula();
  shape_ = shape;
}

void CompiledFormula::SetProgram(const PostfixEntry* entries, int count) {
  program_.assign(entries, entries + count);
  for (const PostfixEntry& e : program_) {
    if (e.kind == PostfixEntry::Kind::kSignedSlot) {
      signed_slots_.push_back(e.slot);
    }
  }
  shape_ = Shape::kProgram;
  if (operands_.empty()) {
    // Nothing can change its value: it is worked out here, once.
    double result = 0;
    if (EvaluatePostfix(program_.data(), count, nullptr, &result) != kSolveOk) {
      result = 0;
    }
    shape_ = Shape::kConstant;
    value_ = result;
    return;
  }
  straight_ = CompileStraight();
}

// Runs the postfix program on a stack of register numbers instead of
// values. Where the stack is empty an operator takes register 0, which
// holds 0. A result of an operation gets the number kResult: it stays out
// of the registers. Returns false for a program with a signed operand,
// whose stack depends on the values, and for one that keeps too many
// results waiting.
bool CompiledFormula::CompileStraight() {
  constexpr int kResult = -1;
  const std::size_t operand_regs = 1 + operands_.size();
  registers_.assign(operand_regs, 0.0);
  std::vector<bool> constant(operand_regs, false);
  constant[0] = true;
  for (std::size_t k = 0; k < operands_.size(); ++k) {
    const Source source = operands_[k].source;
    if (source != Source::kReference) {
      markers_.push_back({static_cast<uint8_t>(1 + k), source});
    }
  }
  auto give_up = [this] {
    registers_.clear();
    markers_.clear();
    steps_.clear();
    return false;
  };
  auto add_constant = [&](double value) {
    registers_.push_back(value);
    constant.push_back(true);
    return static_cast<int>(registers_.size() - 1);
  };
  int stack[kStackSlots];
  int top = 0;
  int waiting = 0;  // results on the stack
  for (const PostfixEntry& e : program_) {
    switch (e.kind) {
      case PostfixEntry::Kind::kSignedSlot:
        return give_up();
      case PostfixEntry::Kind::kNumber:
        // A number too large for a double fails where it is read: the
        // general path knows where.
        if (std::isinf(e.value)) return give_up();
        stack[top++] = add_constant(e.value);
        break;
      case PostfixEntry::Kind::kSlot:
        stack[top++] = 1 + e.slot;
        break;
      case PostfixEntry::Kind::kOperator: {
        const int right = top > 0 ? stack[--top] : 0;
        const int left = top > 0 ? stack[--top] : 0;
        if (left != kResult && right != kResult && constant[left] &&
            constant[right]) {
          // Worked out once. A failure here fails every evaluation.
          double v = 0;
          if (ApplyOperator(e.op, registers_[left], registers_[right], &v) !=
              kSolveOk) {
            SetShape(Shape::kZero);
            return false;
          }
          v = TextValue(v);
          if (std::isinf(v)) return give_up();
          stack[top++] = add_constant(v);
          break;
        }
        Form form;
        if (left == kResult) {
          form = right == kResult ? Form::kBelowTop : Form::kTopOperand;
        } else {
          form = right == kResult ? Form::kOperandTop : Form::kOperands;
        }
        if (form == Form::kOperands && ++waiting > kBelow) return give_up();
        if (form == Form::kBelowTop) --waiting;
        auto reg = [](int r) { return static_cast<uint8_t>(r < 0 ? 0 : r); };
        steps_.push_back({Code(form, e.op), e.op, reg(left), reg(right)});
        stack[top++] = kResult;
        break;
      }
    }
  }
  if (registers_.size() > 256) return give_up();
  // Operands left over below the top are never read, only loaded. A result
  // on top is the last one worked out: each pushes its own.
  result_on_top_ = top > 0 && stack[top - 1] == kResult;
  result_ = top > 0 && !result_on_top_ ? stack[top - 1] : 0;
  return true;
}

int CompiledFormula::rounded_operations() const {
  if (straight_) return static_cast<int>(steps_.size());
  if (shape_ != Shape::kProgram) return 0;
  int count = 0;
  for (const PostfixEntry& e : program_) {
    if (e.kind == PostfixEntry::Kind::kOperator) ++count;
  }
  return count;
}

void CompiledFormula::BindTo(VarTable& table) {
  loads_.assign(references_.size(), Load());
  for (std::size_t k = 0; k < operands_.size(); ++k) {
    if (operands_[k].source == Source::kReference) {
      loads_[operands_[k].reference].reg = static_cast<int16_t>(1 + k);
    }
  }
  for (std::size_t i = 0; i < references_.size(); ++i) {
    const Reference& r = references_[i];
    Load& l = loads_[i];
    // Until found: 0, its indexes not looked at.
    l.raw = &kNothing;
    l.text = &nothing_text;
    int slot = -1;
    switch (r.table) {
      case Reference::Table::kVar:
        slot = table.FindVar(r.name);
        if (slot < 0) break;
        l.raw = table.VarValue(slot);
        l.text = table.VarTextValues(slot);
        break;
      case Reference::Table::kArray:
        slot = table.FindArray(r.name);
        if (slot < 0) break;
        l.raw = table.ArrayValues(slot);
        l.text = table.ArrayTextValues(slot);
        l.x_source = r.y.source;
        l.x = r.y.source == Source::kConstant ? r.y.value : 0;
        l.columns = VarTable::kArrayLength;
        break;
      case Reference::Table::kArray2:
        slot = table.FindArray2(r.name);
        if (slot < 0) break;
        l.raw = table.Array2Values(slot);
        l.text = table.Array2TextValues(slot);
        l.y_source = r.y.source;
        l.y = r.y.source == Source::kConstant ? r.y.value : 0;
        l.x_source = r.x.source;
        l.x = r.x.source == Source::kConstant ? r.x.value : 0;
        l.rows = VarTable::kArray2Side;
        l.columns = VarTable::kArray2Side;
        l.stride = VarTable::kArray2Side;
        break;
    }
  }
  fixed_loads_.clear();
  indexed_loads_.clear();
  fixed_fails_ = false;
  if (straight_) {
    for (const Load& l : loads_) {
      if (l.y_source != Source::kConstant || l.x_source != Source::kConstant) {
        indexed_loads_.push_back(l);
      } else if (l.y < 1 || l.y > l.rows || l.x < 1 || l.x > l.columns) {
        fixed_fails_ = true;
      } else {
        const int at = (l.y - 1) * l.stride + (l.x - 1);
        fixed_loads_.push_back(
            {l.raw + at, l.text + at, static_cast<uint8_t>(l.reg)});
      }
    }
  }
  bound_generation_ = table.generation();
}

namespace {

// The operators other than + - * /, which the component files hardly use.
// A failure gives NaN, which the rounding leaves to the general path.
[[gnu::noinline]] double OtherOperator(char op, double a, double b) {
  double v;
  if (ApplyOperator(op, a, b, &v) != kSolveOk) return std::nan("");
  return v;
}

// A table's value as its text reads, through its cell, which holds finite
// values only; false when the text is too large for a double.
[[gnu::noinline]] bool RefreshText(double raw, TextValueCell& cell,
                                   double* out) {
  const double v = CachedTextValue(raw, cell);
  if (std::isinf(v)) return false;
  *out = v;
  return true;
}

[[gnu::always_inline]] inline bool ReadText(double raw, TextValueCell& cell,
                                            double* out) {
  if (std::bit_cast<uint64_t>(raw) == cell.raw_bits) {
    *out = cell.value;
    return true;
  }
  return RefreshText(raw, cell, out);
}

// The rounding of straight code: false outside its short range.
template <bool kFused>
[[gnu::always_inline]] inline bool RoundShort(double v, double* out);

// Compiled for fused multiply-add where it is inlined.
template <>
[[gnu::always_inline]] inline bool RoundShort<true>(double v, double* out) {
  return TextValueFusedShort(v, out);
}

template <>
[[gnu::always_inline]] inline bool RoundShort<false>(double v, double* out) {
  return TextValueShort(v, out);
}

}  // namespace

template <bool kFused>
[[gnu::always_inline]] inline double CompiledFormula::Straight(int16_t tx,
                                                               int16_t ty,
                                                               int16_t tn) {
  double* reg = registers_.data();
  const int numbers[] = {0, tx, ty, tn};
  for (const MarkerLoad& m : markers_) {
    reg[m.reg] = numbers[static_cast<int>(m.source)];
  }
  // An index outside a found array fails the whole translation.
  if (fixed_fails_) return 0;
  for (const FixedLoad& l : fixed_loads_) {
    if (!ReadText(*l.raw, *l.text, &reg[l.reg])) {
      return EvaluateGeneral(tx, ty, tn);
    }
  }
  for (const Load& l : indexed_loads_) {
    const int y = l.y + numbers[static_cast<int>(l.y_source)];
    const int x = l.x + numbers[static_cast<int>(l.x_source)];
    if (static_cast<unsigned>(y - 1) >= static_cast<unsigned>(l.rows) ||
        static_cast<unsigned>(x - 1) >= static_cast<unsigned>(l.columns)) {
      return 0;
    }
    const int at = (y - 1) * l.stride + (x - 1);
    if (!ReadText(l.raw[at], l.text[at], &reg[l.reg])) {
      return EvaluateGeneral(tx, ty, tn);
    }
  }
  double below[kBelow];
  int waiting = 0;
  double top = 0;
  for (const Step& s : steps_) {
    const double* a = &reg[s.left];
    const double* b = &reg[s.right];
    double v;
    switch (s.code) {
      case Code(Form::kOperands, '+'):
        below[waiting++] = top;
        v = *a + *b;
        break;
      case Code(Form::kOperands, '-'):
        below[waiting++] = top;
        v = *a - *b;
        break;
      case Code(Form::kOperands, '*'):
        below[waiting++] = top;
        v = *a * *b;
        break;
      case Code(Form::kOperands, '/'):
        below[waiting++] = top;
        v = *a / *b;
        break;
      case Code(Form::kOperands, '^'):
        below[waiting++] = top;
        v = OtherOperator(s.op, *a, *b);
        break;
      case Code(Form::kTopOperand, '+'):
        v = top + *b;
        break;
      case Code(Form::kTopOperand, '-'):
        v = top - *b;
        break;
      case Code(Form::kTopOperand, '*'):
        v = top * *b;
        break;
      case Code(Form::kTopOperand, '/'):
        v = top / *b;
        break;
      case Code(Form::kTopOperand, '^'):
        v = OtherOperator(s.op, top, *b);
        break;
      case Code(Form::kOperandTop, '+'):
        v = *a + top;
        break;
      case Code(Form::kOperandTop, '-'):
        v = *a - top;
        break;
      case Code(Form::kOperandTop, '*'):
        v = *a * top;
        break;
      case Code(Form::kOperandTop, '/'):
        v = *a / top;
        break;
      case Code(Form::kOperandTop, '^'):
        v = OtherOperator(s.op, *a, top);
        break;
      case Code(Form::kBelowTop, '+'):
        v = below[--waiting] + top;
        break;
      case Code(Form::kBelowTop, '-'):
        v = below[--waiting] - top;
        break;
      case Code(Form::kBelowTop, '*'):
        v = below[--waiting] * top;
        break;
      case Code(Form::kBelowTop, '/'):
        v = below[--waiting] / top;
        break;
      case Code(Form::kBelowTop, '^'):
        v = OtherOperator(s.op, below[--waiting], top);
        break;
      default:
        __builtin_unreachable();
    }
    // A division by 0 gives no finite value, nor does a failed operator:
    // the general path fails them as the calculation does.
    if (!RoundShort<kFused>(v, &top)) {
      if (v != 0) return EvaluateGeneral(tx, ty, tn);
      top = 0;  // -0 too: its text is "0"
    }
  }
  return result_on_top_ ? top : reg[result_];
}

double CompiledFormula::EvaluateStraight(int16_t tx, int16_t ty, int16_t tn) {
  return Straight<false>(tx, ty, tn);
}

double CompiledFormula::EvaluateStraightFused(int16_t tx, int16_t ty,
                                              int16_t tn) {
  return Straight<true>(tx, ty, tn);
}

bool CompiledFormula::Read(std::size_t reference, int16_t tx, int16_t ty,
                           int16_t tn, double* raw, double* text) {
  const Load& l = loads_[reference];
  const int numbers[] = {0, tx, ty, tn};
  const int y = l.y + numbers[static_cast<int>(l.y_source)];
  const int x = l.x + numbers[static_cast<int>(l.x_source)];
  if (y < 1 || y > l.rows || x < 1 || x > l.columns) return false;
  const int at = (y - 1) * l.stride + (x - 1);
  *raw = l.raw[at];
  *text = CachedTextValue(*raw, l.text[at]);
  return true;
}

double CompiledFormula::EvaluateGeneral(int16_t tx, int16_t ty, int16_t tn) {
  if (shape_ != Shape::kProgram) return 0;
  // Every reference is read first, as the translation reads them all before
  // anything is calculated.
  double raws[kPostfixSlots];
  double texts[kPostfixSlots];
  for (std::size_t i = 0; i < references_.size(); ++i) {
    if (!Read(i, tx, ty, tn, &raws[i], &texts[i])) return 0;
  }
  SlotValue values[kPostfixSlots];
  for (std::size_t i = 0; i < operands_.size(); ++i) {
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
        const double raw = raws[o.reference];
        s.value = texts[o.reference];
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
