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
// number, a sign in front of a reference) are not compiled: the compiler
// marks them to be evaluated as text.
#ifndef KORVANE_EXPR_COMPILED_FORMULA_H_
#define KORVANE_EXPR_COMPILED_FORMULA_H_

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "expr/postfix_entry.h"

namespace korvane {

class VarTable;

class CompiledFormula {
 public:
  enum class Shape {
    kProgram,  // evaluate the program
    kZero,     // always 0: the translation or the calculation always fails
    kText,     // not provably equivalent: evaluate as text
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
    // Bound by Bind: the scalar, or the first element of the array or map;
    // null for a name that is not in its table.
    const double* base = nullptr;
  };

  struct Operand {
    Source source = Source::kConstant;
    int16_t reference = 0;  // kReference: index into references()
  };

  Shape shape() const { return shape_; }
  const std::vector<PostfixEntry>& program() const { return program_; }
  const std::vector<Operand>& operands() const { return operands_; }
  const std::vector<Reference>& references() const { return references_; }

  // Looks the references up again when the table's names have changed.
  void BindTo(const VarTable& table);
  // For kProgram and kZero; the formula must be bound to the table's
  // current generation.
  double Evaluate(int16_t tx, int16_t ty, int16_t tn) const;
  uint64_t bound_generation() const { return bound_generation_; }
  bool bound() const { return bound_; }

  // Building by the compiler: each returns the new entry's number.
  int16_t AddOperand(const Operand& operand) {
    operands_.push_back(operand);
    return static_cast<int16_t>(operands_.size() - 1);
  }
  int16_t AddReference(Reference reference) {
    references_.push_back(std::move(reference));
    return static_cast<int16_t>(references_.size() - 1);
  }

 private:
  friend class FormulaCompiler;

  Shape shape_ = Shape::kText;
  std::vector<PostfixEntry> program_;
  std::vector<Operand> operands_;
  std::vector<Reference> references_;
  // The operands that stand right behind a sign (kSignedSlot entries).
  std::vector<int16_t> signed_slots_;
  uint64_t bound_generation_ = 0;
  bool bound_ = false;
};

}  // namespace korvane

#endif  // KORVANE_EXPR_COMPILED_FORMULA_H_
