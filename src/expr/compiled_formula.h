// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A component formula compiled once into a postfix program.
//
// The operands of the program are constants, the building's column, row and
// unit (the markers #x, #y, #n) and references to the variable table. A
// reference is looked up by name when the table's names change (its
// generation) and read live on every evaluation, so sets need no rebinding.
//
// The program gives the same double, bit for bit, as binding the markers
// into text, translating and calculating it: substituted values pass through
// the same 15-digit text value, a failed translation or calculation gives
// 0. Formulas whose shape depends on the values (a reference glued to a
// number) are not compiled: the compiler marks them to be evaluated as
// text.
//
// Most programs run as straight code over one file of registers, set up
// once: the constants are in place and the references and markers are
// loaded into theirs. The results of the operations never go back to the
// registers: each operation takes its operands from the registers or from
// the results before it, which stay in the processor's own registers as
// far as the compiler can keep them there. Operations on constants alone
// are done once, when the program is set, and a formula that refers to
// nothing is its value. Only a sign right in front of a reference or
// marker, whose text may turn it into two entries of the calculation, takes
// the general postfix evaluator, and so does an evaluation that meets a
// value the short rounding leaves out (a tiny or huge one, a failure).
#ifndef KORVANE_EXPR_COMPILED_FORMULA_H_
#define KORVANE_EXPR_COMPILED_FORMULA_H_

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "expr/postfix_entry.h"
#include "expr/text_value.h"

namespace korvane {

class VarTable;

class CompiledFormula {
 public:
  enum class Shape {
    kProgram,   // evaluate the program
    kConstant,  // refers to nothing: always value()
    kZero,      // always 0: the translation or the calculation always fails
    kText,      // not provably equivalent: evaluate as text
  };

  // Where an operand of the program, or an index, takes its value from.
  enum class Source : uint8_t { kConstant, kColumn, kRow, kUnit, kReference };

  struct Index {
    Source source = Source::kConstant;  // a constant or a marker
    int16_t value = 0;                  // the constant
  };

  struct Reference {
    enum class Table : uint8_t { kVar, kArray, kArray2 };
    Table table = Table::kVar;
    std::string name;
    Index y;  // the one index of an array; the row of a map
    Index x;  // the column of a map
  };

  struct Operand {
    Source source = Source::kConstant;
    int16_t reference = 0;  // kReference: index into references()
  };

  Shape shape() const { return shape_; }
  // kConstant: the formula's value.
  double value() const { return value_; }
  const std::vector<Operand>& operands() const { return operands_; }
  const std::vector<Reference>& references() const { return references_; }

  // Looks the references up again when the table's names have changed.
  void BindTo(VarTable& table);
  // For kProgram and kConstant; a program must be bound to the table's
  // current generation. Not reentrant: it works in the formula's own
  // registers.
  double Evaluate(int16_t tx, int16_t ty, int16_t tn) {
    if (straight_) {
      return use_fused_ ? EvaluateStraightFused(tx, ty, tn)
                        : EvaluateStraight(tx, ty, tn);
    }
    return shape_ == Shape::kConstant ? value_ : EvaluateGeneral(tx, ty, tn);
  }
  // How many operations an evaluation works out and rounds to 15 digits.
  int rounded_operations() const;
  uint64_t bound_generation() const { return bound_generation_; }
  bool bound() const { return bound_generation_ != kUnbound; }

  // Whether straight code rounds with fused multiply-add (TextValueFused);
  // on by default where the processor has it. Both give the same doubles:
  // the tests run both.
  static void set_fused_rounding(bool fused);
  static bool fused_rounding();

  // Building by the compiler: the operands as the translation opens them,
  // each returning the new entry's number, then the program or the shape.
  int16_t AddOperand(const Operand& operand) {
    operands_.push_back(operand);
    return static_cast<int16_t>(operands_.size() - 1);
  }
  int16_t AddReference(Reference reference) {
    references_.push_back(std::move(reference));
    return static_cast<int16_t>(references_.size() - 1);
  }
  void SetProgram(const PostfixEntry* entries, int count);
  void SetShape(Shape shape);

 private:
  // One reference as bound: element (y, x), each from 1 to its count, is at
  // (y - 1) * stride + (x - 1). A scalar is a 1 by 1 array.
  struct Load {
    int16_t reg = 0;
    Source y_source = Source::kConstant;
    Source x_source = Source::kConstant;
    int16_t y = 1;
    int16_t x = 1;
    int rows = 1;
    int columns = 1;
    int stride = 0;
    // A name that is not in its table reads a 0 of its own, whatever its
    // indexes.
    const double* raw = nullptr;
    TextValueCell* text = nullptr;
  };
  // One operation of straight code. Its operands are registers or results
  // of earlier operations, which stay out of memory: the latest result is
  // the top, the ones before it wait below, the newest last.
  enum class Form : uint8_t {
    kOperands,    // registers left and right; the top goes below
    kTopOperand,  // the top, register right
    kOperandTop,  // register left, the top
    kBelowTop,    // the newest result below, the top
  };
  struct Step {
    uint8_t code;  // the form and the operator: Code(form, op)
    char op;
    uint8_t left, right;  // registers
  };
  // + - * / and, as '^', every other operator.
  static constexpr int OperatorIndex(char op) {
    switch (op) {
      case '+':
        return 0;
      case '-':
        return 1;
      case '*':
        return 2;
      case '/':
        return 3;
      default:
        return 4;
    }
  }
  static constexpr uint8_t Code(Form form, char op) {
    return static_cast<uint8_t>(static_cast<int>(form) * 5 + OperatorIndex(op));
  }
  // The results that can wait below the top at once: more than a program
  // of kPostfixSlots entries can leave waiting.
  static constexpr int kBelow = kPostfixSlots / 2;
  struct MarkerLoad {
    uint8_t reg;
    Source source;
  };
  // A reference whose element is the same at every evaluation: a name, an
  // element at constant indexes, or a name not in its table.
  struct FixedLoad {
    const double* raw;
    TextValueCell* text;
    uint8_t reg;
  };

  template <bool kFused>
  double Straight(int16_t tx, int16_t ty, int16_t tn);
  double EvaluateStraight(int16_t tx, int16_t ty, int16_t tn);
  KORVANE_FUSED_TARGET double EvaluateStraightFused(int16_t tx, int16_t ty,
                                                    int16_t tn);
  double EvaluateGeneral(int16_t tx, int16_t ty, int16_t tn);
  bool CompileStraight();
  bool Read(std::size_t reference, int16_t tx, int16_t ty, int16_t tn,
            double* raw, double* text);

  Shape shape_ = Shape::kText;
  double value_ = 0;
  std::vector<Operand> operands_;
  std::vector<Reference> references_;
  std::vector<Load> loads_;  // one per reference, in order
  // Straight code's loads: those at the same element every time, and the
  // rest, which the building's numbers index.
  std::vector<FixedLoad> fixed_loads_;
  std::vector<Load> indexed_loads_;
  bool fixed_fails_ = false;  // a constant index outside a found array
  static constexpr uint64_t kUnbound = ~uint64_t{0};
  uint64_t bound_generation_ = kUnbound;
  static bool use_fused_;

  // Straight code. Its registers only ever hold finite values: a value
  // whose text is too large for a double sends the evaluation to the
  // general path, which knows where reading it fails. So does a result
  // outside the short range of the rounding (other than 0), which is
  // rare: a failed operation, a huge or a tiny value.
  bool straight_ = false;
  std::vector<double> registers_;  // 0 holds the 0 of an empty stack
  std::vector<MarkerLoad> markers_;
  std::vector<Step> steps_;
  // The value is the last operation's result, or else register result_.
  bool result_on_top_ = false;
  int result_ = 0;

  // The general path.
  std::vector<PostfixEntry> program_;
  // The operands that stand right behind a sign (kSignedSlot entries).
  std::vector<int16_t> signed_slots_;
};

}  // namespace korvane

#endif  // KORVANE_EXPR_COMPILED_FORMULA_H_
