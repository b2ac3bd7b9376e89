#include "expr/formula_compiler.h"

#include <optional>
#include <string>
#include <vector>

#include "expr/postfix_converter.h"
#include "host/numbers.h"

namespace korvane {

namespace {

using Source = CompiledFormula::Source;

// A character of the bound text, or a marker whose text is not known yet.
struct Item {
  char c = 0;
  Source marker = Source::kConstant;  // kConstant: a plain character
  bool is_marker() const { return marker != Source::kConstant; }
};

// The longest texts of a bound marker (" 32767", "-32768") and of a
// substituted value.
constexpr std::size_t kLongestMarker = 6;
constexpr std::size_t kLongestValue = kDecimalTextMax;
// The translation reads at most 32767 characters; the calculation at most
// 32766.
constexpr std::size_t kLongestIn = 32767;
constexpr std::size_t kLongestEquation = 32766;

std::vector<Item> Bind(std::string_view formula) {
  std::vector<Item> items;
  items.reserve(formula.size());
  for (std::size_t p = 0; p < formula.size(); ++p) {
    if (formula[p] != '#') {
      items.push_back({formula[p], Source::kConstant});
      continue;
    }
    ++p;
    if (p >= formula.size()) break;
    switch (formula[p]) {
      case 'x':
        items.push_back({0, Source::kColumn});
        break;
      case 'y':
        items.push_back({0, Source::kRow});
        break;
      case 'n':
        items.push_back({0, Source::kUnit});
        break;
      default:
        break;  // "#" and the character behind it are dropped
    }
  }
  return items;
}

enum class Outcome { kOk, kFails, kUnprovable };

// An index text: a constant, or one marker standing alone.
Outcome IndexOf(const std::vector<Item>& text, CompiledFormula::Index* index) {
  std::string chars;
  int markers = 0;
  for (const Item& item : text) {
    if (item.is_marker()) {
      ++markers;
      index->source = item.marker;
    } else {
      chars.push_back(item.c);
    }
  }
  if (markers > 0) {
    // A marker's text is its number, which always fits 16 bits.
    return markers == 1 && chars.empty() ? Outcome::kOk : Outcome::kUnprovable;
  }
  std::optional<int16_t> value = ToInt16(NumberValue(chars));
  if (!value) return Outcome::kFails;
  index->source = Source::kConstant;
  index->value = *value;
  return Outcome::kOk;
}

// The translation of the bound text with its markers left open.
class OpenTranslation {
 public:
  // `text` gets one character per position, `slot_at` the operand number of
  // an open position (-1 for a character).
  Outcome Run(const std::vector<Item>& in, CompiledFormula& out) {
    std::size_t longest_in = 0;
    for (const Item& item : in) {
      longest_in += item.is_marker() ? kLongestMarker : 1;
    }
    if (longest_in > kLongestIn) return Outcome::kUnprovable;
    std::size_t longest_out = 0;
    std::size_t pos = 0;
    const std::size_t n = in.size();
    while (pos < n) {
      const Item& item = in[pos];
      if (item.is_marker()) {
        Open(out, {item.marker, 0});
        longest_out += kLongestMarker;
        ++pos;
        continue;
      }
      if (item.c != '[') {
        text_.push_back(item.c);
        slot_at_.push_back(-1);
        longest_out += 1;
        ++pos;
        continue;
      }
      Outcome o = Reference(in, &pos, out);
      if (o != Outcome::kOk) return o;
      longest_out += kLongestValue;
    }
    if (longest_out > kLongestEquation) return Outcome::kUnprovable;
    return Outcome::kOk;
  }

  const std::string& text() const { return text_; }
  const std::vector<int16_t>& slot_at() const { return slot_at_; }

 private:
  void Open(CompiledFormula& out, CompiledFormula::Operand operand) {
    slot_at_.push_back(out.AddOperand(operand));
    text_.push_back(0);
  }

  Outcome Reference(const std::vector<Item>& in, std::size_t* pos,
                    CompiledFormula& out) {
    enum class Part { kName, kIndex1, kIndex2 };
    Part part = Part::kName;
    std::string name;
    const std::size_t n = in.size();
    for (;;) {
      if (*pos == n) return Outcome::kFails;  // no closing "]"
      const Item& item = in[(*pos)++];
      if (item.is_marker()) {
        // A bound marker's blank is ignored and its digits (and sign) join
        // the part the reference is in.
        if (part == Part::kName) return Outcome::kUnprovable;
        (part == Part::kIndex1 ? index1_ : index2_).push_back(item);
        continue;
      }
      char c = item.c;
      if (c == ']') break;
      switch (c) {
        case '(':
          index1_.clear();
          part = Part::kIndex1;
          break;
        case ',':
          index2_.clear();
          part = Part::kIndex2;
          break;
        case ')':
        case ' ':
          break;
        default:
          if (part == Part::kIndex1) {
            index1_.push_back(item);
          } else if (part == Part::kIndex2) {
            index2_.push_back(item);
          } else if (c != '[') {
            name.push_back(c);
          }
      }
    }
    using Table = CompiledFormula::Reference::Table;
    CompiledFormula::Reference ref;
    ref.name = std::move(name);
    if (part == Part::kIndex1) {
      ref.table = Table::kArray;
      Outcome o = IndexOf(index1_, &ref.y);
      if (o != Outcome::kOk) return o;
    } else if (part == Part::kIndex2) {
      ref.table = Table::kArray2;
      Outcome o = IndexOf(index1_, &ref.y);
      if (o == Outcome::kUnprovable) return o;
      Outcome o2 = IndexOf(index2_, &ref.x);
      if (o2 == Outcome::kUnprovable) return o2;
      if (o == Outcome::kFails || o2 == Outcome::kFails) return Outcome::kFails;
    }
    CompiledFormula::Operand operand;
    operand.source = Source::kReference;
    operand.reference = out.AddReference(std::move(ref));
    Open(out, operand);
    return Outcome::kOk;
  }

  std::string text_;
  std::vector<int16_t> slot_at_;
  // Index texts live for the whole translation, as in the text path.
  std::vector<Item> index1_;
  std::vector<Item> index2_;
};

}  // namespace

CompiledFormula FormulaCompiler::Compile(std::string_view formula) {
  CompiledFormula out;
  OpenTranslation translation;
  Outcome o = translation.Run(Bind(formula), out);
  if (o != Outcome::kOk) {
    out = CompiledFormula();
    out.shape_ = o == Outcome::kFails ? CompiledFormula::Shape::kZero
                                      : CompiledFormula::Shape::kText;
    return out;
  }
  PostfixEntry entries[kPostfixSlots];
  int count = 0;
  int16_t code = ConvertToPostfix(
      translation.text(), translation.slot_at().data(), entries, &count);
  if (code == kUnprovable || out.operands().size() > kPostfixSlots) {
    out = CompiledFormula();
    out.shape_ = CompiledFormula::Shape::kText;
    return out;
  }
  if (code != kSolveOk) {
    out = CompiledFormula();
    out.shape_ = CompiledFormula::Shape::kZero;
    return out;
  }
  out.program_.assign(entries, entries + count);
  for (const PostfixEntry& e : out.program_) {
    if (e.kind == PostfixEntry::Kind::kSignedSlot) {
      out.signed_slots_.push_back(e.slot);
    }
  }
  out.shape_ = CompiledFormula::Shape::kProgram;
  return out;
}

}  // namespace korvane
