// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/data_reader.h"

#include <optional>
#include <utility>

#include "host/data_error.h"
#include "host/file_access.h"
#include "host/numbers.h"
#include "host/text_excerpt.h"

namespace korvane {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

DataReader DataReader::Open(const DataFolder& folder, std::string_view name) {
  const std::filesystem::path path = folder.Resolve(name);
  std::string contents;
  try {
    contents = ReadWholeFile(path, kMaxFileSize);
  } catch (const FileError& e) {
    throw DataError(std::string(name), 0, "the file " + e.reason());
  }
  return DataReader(std::string(name), std::move(contents));
}

DataReader::DataReader(std::string name, std::string contents)
    : name_(std::move(name)) {
  // Editors that save UTF-8 often put a byte-order mark in front of the
  // first line; it is no part of the first item.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  std::size_t start = 0;
  if (std::string_view(contents).substr(0, kByteOrderMark.size()) ==
      kByteOrderMark) {
    start = kByteOrderMark.size();
    spelling_.byte_order_mark = true;
  }
  // A file's lines end the way its first line ends.
  if (std::size_t first = contents.find('\n', start);
      first != std::string::npos && first > start &&
      contents[first - 1] == '\r') {
    // Only the first line decides, and an empty first line never counts: "\r\nx" is taken as CR
    // LF, "\nx\r\n" as LF.
    spelling_.crlf = true;
  }
  // CR LF and LF both end a line; the reader works on LF alone.
  text_.reserve(contents.size() - start);
  int line = 1;
  std::size_t line_start = 0;
  for (std::size_t i = start; i < contents.size(); ++i) {
    // Only a CR directly before an LF is dropped; a lone CR stays in the text as an ordinary byte.
    if (contents[i] == '\r' && i + 1 < contents.size() &&
        contents[i + 1] == '\n') {
      continue;
    }
    if (contents[i] == '\n') {
      ++line;
      line_start = text_.size() + 1;
    } else if (text_.size() - line_start >= kMaxLine) {
      throw DataError(name_, line,
                      "the line is longer than " + std::to_string(kMaxLine) +
                          " characters; no line of a data file comes near");
    }
    text_.push_back(contents[i]);
  }
}

bool DataReader::AtLineEnd() const {
  return pos_ >= text_.size() || text_[pos_] == '\n';
}

void DataReader::ConsumeLineEnd() {
  // At the end of the text nothing is consumed, yet the reader counts as at a line start, so the
  // next field read reports the end of the file.
  if (pos_ < text_.size() && text_[pos_] == '\n') {
    ++pos_;
    ++line_;
  }
  at_line_start_ = true;
}

void DataReader::Fail(const std::string& message) const {
  throw DataError(name_, item_line_ > 0 ? item_line_ : line_, message);
}

void DataReader::FailAtEnd(std::string_view expected) const {
  throw DataError(
      name_, line_,
      "expected " + std::string(expected) + ", found the end of the file");
}

DataReader::Item DataReader::ReadItem(std::string_view what,
                                      std::string_view expected) {
  // lead_start marks the blanks and blank lines about to be skipped, so the kept spelling can give
  // them back.
  const std::size_t lead_start = pos_;
  if (at_line_start_) {
    // Pass over empty and blank lines.
    for (;;) {
      std::size_t p = pos_;
      while (p < text_.size() && IsBlank(text_[p])) ++p;
      // Text that ends in blanks or empty lines ends the file here, with the item's expected text
      // in the message.
      if (p >= text_.size()) {
        pos_ = p;
        FailAtEnd(expected);
      }
      if (text_[p] != '\n') {
        pos_ = p;
        break;
      }
      pos_ = p + 1;
      ++line_;
    }
  } else {
    while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
  }
  // Taken after the blank lines are passed, so a message names the item's own line, not the line
  // the read began on.
  item_line_ = line_;
  const std::size_t body_start = pos_;
  Item item;
  if (pos_ < text_.size() && text_[pos_] == '"') {
    item.quoted = true;
    std::size_t start = pos_ + 1;
    std::size_t end = start;
    // A quote left open stops at the line end: an item "abc,d with no closing quote reads as abc,d
    // and never runs into the next line.
    while (end < text_.size() && text_[end] != '"' && text_[end] != '\n') {
      ++end;
    }
    item.text = text_.substr(start, end - start);
    pos_ = end;
    if (pos_ < text_.size() && text_[pos_] == '"') ++pos_;
    while (pos_ < text_.size() && text_[pos_] != ',' && text_[pos_] != '\n') {
      ++pos_;
    }
  } else {
    std::size_t start = pos_;
    while (pos_ < text_.size() && text_[pos_] != ',' && text_[pos_] != '\n') {
      ++pos_;
    }
    std::size_t end = pos_;
    while (end > start && IsBlank(text_[end - 1])) --end;
    item.text = text_.substr(start, end - start);
  }
  if (keep_spelling_) {
    // Keyed by `what`, so a later read under the same name overwrites the earlier spelling.
    ItemSpelling& kept = spelling_.items[std::string(what)];
    kept.lead = text_.substr(lead_start, body_start - lead_start);
    kept.body = text_.substr(body_start, pos_ - body_start);
    kept.end = pos_ < text_.size() ? text_[pos_] : '\0';
  }
  // After a comma the next read stays on this line and skips only blanks, not empty lines.
  if (pos_ < text_.size() && text_[pos_] == ',') {
    ++pos_;
    at_line_start_ = false;
  } else {
    ConsumeLineEnd();
  }
  return item;
}

std::string DataReader::ReadText(std::string_view what) {
  return ReadItem(what, what).text;
}

void DataReader::Fault(const std::string& message) {
  // Without a list Fail throws and never returns, so the emplace runs only while faults are
  // collected.
  if (faults_ == nullptr) Fail(message);
  faults_->emplace_back(name_, item_line_ > 0 ? item_line_ : line_, message);
}

void DataReader::Refuse(Kind kind, const std::string& message) {
  if (kind == Kind::kCount) Fail(message);
  Fault(message);
}

std::optional<double> DataReader::ReadNumber(std::string_view what,
                                             std::string_view expected,
                                             Kind kind) {
  // With expected "a whole number" and what "the number of goals", full reads "a whole number for
  // the number of goals".
  std::string full = std::string(expected) + " for " + std::string(what);
  Item item = ReadItem(what, full);
  std::optional<double> value = StrictNumber(item.text);
  if (!value)
    Refuse(kind, "expected " + full + ", found " + Excerpt(item.text));
  return value;
}

std::optional<int16_t> DataReader::ReadWhole16(std::string_view what,
                                               Kind kind) {
  std::optional<double> value = ReadNumber(what, "a whole number", kind);
  if (!value) return std::nullopt;
  std::optional<int16_t> result = ToInt16(*value);
  if (!result) {
    // A value such as 40000 passes ReadNumber and is refused only here, quoted by its decimal
    // text.
    Refuse(kind, "expected a whole number from -32768 to 32767 for " +
                     std::string(what) + ", found " + DecimalText(*value));
  }
  return result;
}

int16_t DataReader::ReadInt16(std::string_view what) {
  return ReadWhole16(what, Kind::kValue).value_or(0);
}

int32_t DataReader::ReadInt32(std::string_view what) {
  std::optional<double> value =
      ReadNumber(what, "a whole number", Kind::kValue);
  if (!value) return 0;
  std::optional<int32_t> result = ToInt32(*value);
  if (!result) {
    Fault("expected a whole number from -2147483648 to 2147483647 for " +
          std::string(what) + ", found " + DecimalText(*value));
  }
  return result.value_or(0);
}

double DataReader::ReadDouble(std::string_view what) {
  return ReadNumber(what, "a number", Kind::kValue).value_or(0);
}

double DataReader::ReadCountNumber(std::string_view what) {
  // With kCount a bad item throws inside ReadNumber, so the optional here always holds a value.
  return *ReadNumber(what, "a number", Kind::kCount);
}

int16_t DataReader::ReadCount(std::string_view what, int low, int high) {
  // The range test comes after the 16-bit one: with low 0 and high 10, an item "12" gives
  // "expected ... from 0 to 10, found 12".
  const int16_t count = *ReadWhole16(what, Kind::kCount);
  if (count < low || count > high) {
    Fail("expected " + std::string(what) + " from " + std::to_string(low) +
         " to " + std::to_string(high) + ", found " + std::to_string(count));
  }
  return count;
}

std::string DataReader::ReadLine(std::string_view what) {
  // Unlike a field read, a whole-line read skips no blank lines and takes an empty line as "";
  // only running out of text fails.
  if (pos_ >= text_.size()) FailAtEnd(what);
  item_line_ = line_;
  std::size_t start = pos_;
  while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
  std::string line = text_.substr(start, pos_ - start);
  ConsumeLineEnd();
  return line;
}

std::string DataReader::ReadFileName(std::string_view what) {
  std::string name = ReadText(what);
  // A refused name is quoted with at most 120 characters of it and, when the fault is collected,
  // read as "".
  if (std::string why = DataFolder::Outside(name); !why.empty()) {
    Fault("the name " + Excerpt(name, 120) + " of " + std::string(what) + " " +
          why);
    return "";
  }
  return name;
}

DataSpelling DataReader::TakeSpelling() {
  DataSpelling taken = std::move(spelling_);
  // The tail is the unread rest in the reader's own form: LF line ends and no byte-order mark.
  taken.tail = text_.substr(pos_);
  spelling_ = DataSpelling();
  spelling_.byte_order_mark = taken.byte_order_mark;
  spelling_.crlf = taken.crlf;
  return taken;
}

bool DataReader::AtEnd() const {
  // Only spaces, tabs and LFs count as empty here, and the read position does not move.
  for (std::size_t p = pos_; p < text_.size(); ++p) {
    if (!IsBlank(text_[p]) && text_[p] != '\n') return false;
  }
  return true;
}

}  // namespace korvane
