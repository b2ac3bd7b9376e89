// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "expr/postfix_converter.h"

#include <cstddef>

#include "expr/operand_value.h"
#include "expr/token_class.h"

namespace korvane {

namespace {

// The previous token of the scan, by its class: an operand token of one or
// more characters has class 0, except the lone sign "-" (class 2).
constexpr char kOperandToken = 'a';

// A "-" is a sign where an operator or an opening bracket came last. The
// closing bracket is not such a place: "(1+2)-3" subtracts.
bool SignMayFollow(char previous) {
  return TokenClass(previous) > 0 && previous != ')';
}

// True when the operand read so far ends in the "E" of an exponent: digits
// with at most one point (after the sign, if any), then "E" or "e".
bool ExponentPending(std::string_view token) {
  if (!token.empty() && token.front() == '-') token.remove_prefix(1);
  if (token.size() < 2) return false;
  char last = token.back();
  if (last != 'E' && last != 'e') return false;
  token.remove_suffix(1);
  int digits = 0;
  int points = 0;
  for (char c : token) {
    if (IsDigitChar(c)) {
      ++digits;
    } else if (c == '.') {
      ++points;
    } else {
      return false;
    }
  }
  return digits > 0 && points <= 1;
}

class Converter {
 public:
  Converter(std::string_view text, const int16_t* slot_at, PostfixEntry* out)
      : text_(text), slot_at_(slot_at), out_(out) {}

  int16_t Run(int* count) {
    int16_t code = Scan();
    *count = count_;
    return code;
  }

 private:
  bool IsSlot(std::size_t i) const {
    return slot_at_ != nullptr && slot_at_[i] >= 0;
  }

  bool Emit(const PostfixEntry& entry) {
    if (count_ == kPostfixSlots) return false;
    out_[count_++] = entry;
    return true;
  }
  bool EmitOperator(char op) {
    PostfixEntry e;
    e.kind = PostfixEntry::Kind::kOperator;
    e.op = op;
    return Emit(e);
  }

  // The end of the operand that starts at `pos`, or npos when a substituted
  // value would run into it.
  std::size_t ReadOperand(std::size_t pos) const {
    const std::size_t n = text_.size();
    std::size_t end = pos + 1;
    while (end < n) {
      if (IsSlot(end)) return std::string_view::npos;
      char c = text_[end];
      if (TokenClass(c) == 0) {
        ++end;
        continue;
      }
      if ((c == '+' || c == '-') && end + 1 < n &&
          ExponentPending(text_.substr(pos, end - pos))) {
        if (IsSlot(end + 1)) return std::string_view::npos;
        if (IsDigitChar(text_[end + 1])) {
          end += 2;
          continue;
        }
      }
      break;
    }
    return end;
  }

  int16_t Scan() {
    const std::size_t n = text_.size();
    char previous = '+';
    std::size_t pos = 0;
    while (pos < n) {
      if (IsSlot(pos)) {
        // A substituted value is written as " 7", "-7", "0.5" or "-1E-05":
        // it forms one operand only where a sign may stand and where
        // nothing of an operand follows it.
        if (!SignMayFollow(previous)) return kUnprovable;
        if (pos + 1 < n &&
            (IsSlot(pos + 1) || TokenClass(text_[pos + 1]) == 0)) {
          return kUnprovable;
        }
        PostfixEntry e;
        e.kind = PostfixEntry::Kind::kSlot;
        e.slot = slot_at_[pos];
        if (!Emit(e)) return kSolveFailed;
        previous = kOperandToken;
        ++pos;
        continue;
      }
      char c = text_[pos];
      if (c == '-' && SignMayFollow(previous) && pos + 1 < n &&
          IsSlot(pos + 1)) {
        // A sign right in front of a substituted value: "-" and the value's
        // text form one operand or, when that text starts with "-" or a
        // blank, a lone sign and an operand. Either way an operand ends it.
        if (pos + 2 < n &&
            (IsSlot(pos + 2) || TokenClass(text_[pos + 2]) == 0)) {
          return kUnprovable;
        }
        PostfixEntry e;
        e.kind = PostfixEntry::Kind::kSignedSlot;
        e.slot = slot_at_[pos + 1];
        if (!Emit(e)) return kSolveFailed;
        previous = kOperandToken;
        pos += 2;
        continue;
      }
      if (TokenClass(c) == 0 || (c == '-' && SignMayFollow(previous))) {
        std::size_t end = ReadOperand(pos);
        if (end == std::string_view::npos) return kUnprovable;
        std::string_view token = text_.substr(pos, end - pos);
        if (token == "-") {
          // A sign with nothing behind it is an operand whose class is that
          // of the minus: it acts as a subtraction when evaluated.
          if (!EmitOperator('-')) return kSolveFailed;
          previous = '-';
        } else {
          PostfixEntry e;
          e.kind = PostfixEntry::Kind::kNumber;
          e.value = OperandValue(token);
          if (!Emit(e)) return kSolveFailed;
          previous = kOperandToken;
        }
        pos = end;
        continue;
      }
      ++pos;
      if (c == ' ') continue;
      if (c == ')') {
        for (;;) {
          if (top_ == 0) return kSolveFailed;  // no matching "("
          char t = stack_[--top_];
          if (t == '(') break;
          if (!EmitOperator(t)) return kSolveFailed;
        }
        previous = ')';
        continue;
      }
      const int precedence = Precedence(c);
      while (top_ > 0) {
        int top_precedence = Precedence(stack_[top_ - 1]);
        if (top_precedence == 4 || top_precedence < precedence) break;
        if (!EmitOperator(stack_[--top_])) return kSolveFailed;
      }
      if (top_ == kStackSlots) return kSolveFailed;
      stack_[top_++] = c;
      previous = c;
    }
    while (top_ > 0) {
      char t = stack_[--top_];
      if (t == '(') return kSolveFailed;  // never closed
      if (!EmitOperator(t)) return kSolveFailed;
    }
    return kSolveOk;
  }

  std::string_view text_;
  const int16_t* slot_at_;
  PostfixEntry* out_;
  int count_ = 0;
  char stack_[kStackSlots] = {};
  int top_ = 0;
};

}  // namespace

int16_t ConvertToPostfix(std::string_view text, const int16_t* slot_at,
                         PostfixEntry* out, int* count) {
  return Converter(text, slot_at, out).Run(count);
}

}  // namespace korvane
