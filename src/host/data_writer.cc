// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/data_writer.h"

#include <charconv>
#include <optional>
#include <utility>

#include "host/data_error.h"
#include "host/numbers.h"
#include "host/text_excerpt.h"

namespace korvane {

namespace {

// Only a space and a tab count as blanks; a line end never does, since it ends an item.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The text a field read takes from an item's spelling.
std::string_view ItemText(std::string_view body) {
  // A quoted spelling reads as the characters between its opening quote and the next quote, and
  // anything after that quote is dropped: the body "a, b"  (with two trailing blanks) reads as a,
  // b. With no closing quote, the rest of the body is the text.
  if (!body.empty() && body.front() == '"') {
    body.remove_prefix(1);
    return body.substr(0, body.find('"'));
  }
  while (!body.empty() && IsBlank(body.back())) body.remove_suffix(1);
  return body;
}

// These are the values a bare spelling would not give back: an empty item, a leading quote (it
// would read as quoted), blanks at either end (trimmed by the reader) and a comma (it would end
// the item).
bool NeedsQuotes(std::string_view value) {
  return value.empty() || value.front() == '"' || IsBlank(value.front()) ||
         IsBlank(value.back()) || value.find(',') != std::string_view::npos;
}

// std::to_chars with no format or precision gives the shortest text that reads back as the same
// double, so 0.1 gives "0.1". The zero test keeps negative zero from being written "-0".
std::string ShortestText(double value) {
  if (value == 0) return "0";  // negative zero too
  char buffer[64];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, end);
}

}  // namespace

DataWriter::DataWriter(std::string name, const DataSpelling* kept)
    : name_(std::move(name)), kept_(kept) {}

// A line end always ends an item, so no spelling can hold one. A double quote is refused only when
// the value also needs quotes: a quoted body ends at its first inner quote. When Quote::kAlways
// asks for quotes but the value does not need them, Text writes it bare instead.
std::string DataWriter::Unwritable(std::string_view value, Quote quote) {
  if (value.find('\n') != std::string_view::npos ||
      value.find('\r') != std::string_view::npos) {
    return "a text item cannot hold a line end";
  }
  bool quoted = quote == Quote::kAlways || NeedsQuotes(value);
  if (quoted && value.find('"') != std::string_view::npos &&
      NeedsQuotes(value)) {
    return "a text item with a double quote cannot also start or end with a "
           "blank, start with a quote or hold a comma";
  }
  return "";
}

void DataWriter::Text(std::string_view what, std::string_view value,
                      Quote quote, Then then) {
  if (std::string why = Unwritable(value, quote); !why.empty()) {
    throw DataError(name_, 0,
                    "cannot write " + std::string(what) + " " +
                        Excerpt(std::string(value)) + ": " + why);
  }
  // The value is quoted when it needs quotes, or when kAlways asks and it holds no double quote.
  // For example, kAlways turns ab into "ab" but writes a"b bare.
  bool quoted =
      NeedsQuotes(value) ||
      (quote == Quote::kAlways && value.find('"') == std::string_view::npos);
  std::string plain =
      quoted ? "\"" + std::string(value) + "\"" : std::string(value);
  // A kept spelling stands for a text only when the reader would take exactly `value` from it.
  Put(
      what, plain, [&](std::string_view text) { return text == value; }, then);
}

void DataWriter::Number(std::string_view what, double value, Then then) {
  // A kept "1.0", "+1" or "1e0" is reused for 1, because StrictNumber reads each of them as the
  // same double.
  Put(
      what, ShortestText(value),
      [&](std::string_view text) {
        std::optional<double> read = StrictNumber(text);
        return read && *read == value;
      },
      then);
}

void DataWriter::Whole(std::string_view what, int64_t value, Then then) {
  // The kept spelling is compared after rounding half to even, as the reader does, so a kept "2.5"
  // still stands for 2 and "3.5" for 4.
  Put(
      what, PlainText(value),
      [&](std::string_view text) {
        std::optional<double> read = StrictNumber(text);
        return read && RoundHalfEven(*read) == static_cast<double>(value);
      },
      then);
}

void DataWriter::Lenient(std::string_view what, int64_t value, Then then) {
  Put(
      what, PlainText(value),
      [&](std::string_view text) {
        // LenientNumber never fails: a kept "7 apples" stands for 7, and a kept text with no
        // number in it stands for 0.
        return RoundHalfEven(LenientNumber(text)) == static_cast<double>(value);
      },
      then);
}

void DataWriter::Put(std::string_view what, const std::string& plain,
                     const std::function<bool(std::string_view)>& reads_as,
                     Then then) {
  // The item before was kept with no line end because it ended the file. Now that another item
  // follows, a line end has to separate the two.
  if (open_) {
    out_ += '\n';
    last_end_ = '\n';
    open_ = false;
  }
  ItemSpelling item;
  // In the plain layout a single blank follows a comma only after Then::kComma. Then::kTightComma
  // and the start of a line get none.
  item.lead = last_end_ == ',' && last_then_ == Then::kComma ? " " : "";
  item.body = plain;
  item.end = then == Then::kLineEnd ? '\n' : ',';

  const ItemSpelling* kept = nullptr;
  if (kept_ != nullptr) {
    auto found = kept_->items.find(what);
    if (found != kept_->items.end()) kept = &found->second;
  }
  // While settling, a kept spelling equal to the plain one says nothing the values do not say, so
  // it is dropped from the spelling being settled. Lookups use the copy in kept_, which stays
  // whole.
  if (kept != nullptr && settling_ != nullptr && *kept == item) {
    settling_->items.erase(settling_->items.find(what));
  } else if (kept != nullptr && reads_as(ItemText(kept->body))) {
    std::string lead = kept->lead;
    // After a comma the item is on the same line: blank lines before it
    // would read as empty items.
    if (last_end_ == ',') {
      if (std::size_t cut = lead.rfind('\n'); cut != std::string::npos) {
        // The lead keeps only what follows its last line end. For example, "\n\n  " becomes "  ".
        lead.erase(0, cut + 1);
      }
    }
    // At the start of a line a field read passes over a blank line, so an
    // empty item there must be written "".
    if (last_end_ == ',' || !ItemText(kept->body).empty() ||
        kept->body.starts_with('"')) {
      item.lead = std::move(lead);
      item.body = kept->body;
      // A kept spelling that ended the file has no end of its own. open_ then holds back the line
      // end, and a following Put adds one.
      if (kept->end != '\0') item.end = kept->end;
      open_ = kept->end == '\0';
    }
  }
  out_ += item.lead;
  out_ += item.body;
  if (!open_) out_ += item.end;
  // An open item counts as ended by a line end, because one is written before anything that
  // follows it.
  last_end_ = open_ ? '\n' : item.end;
  last_then_ = then;
}

std::string DataWriter::Finish() const {
  // The tail is added before the line ends are converted, so in a CR LF file every '\n' in the
  // items and the tail becomes CR LF. The byte-order mark goes in front of everything.
  std::string text = out_;
  if (kept_ != nullptr) text += kept_->tail;
  std::string file;
  if (kept_ != nullptr && kept_->byte_order_mark) file = "\xEF\xBB\xBF";
  if (kept_ == nullptr || !kept_->crlf) return file + text;
  file.reserve(file.size() + text.size() + text.size() / 16);
  for (char c : text) {
    if (c == '\n') file += '\r';
    file += c;
  }
  return file;
}

void DataWriter::Settle(DataSpelling* spelling, const std::string& name,
                        const std::function<void(DataWriter&)>& write) {
  DataSpelling kept = *spelling;
  DataWriter writer(name, &kept);
  // The writer reads from a copy, so it sees every kept spelling, even those already erased from
  // `spelling`. The text it builds is never asked for.
  writer.settling_ = spelling;
  write(writer);
}

}  // namespace korvane
