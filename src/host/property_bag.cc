// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/property_bag.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <sstream>

#include "host/numbers.h"

namespace korvane {

namespace {

// This combines lambdas into one visitor for std::visit, each lambda handling one alternative of
// the variant.
template <class... Fs>
struct Overloaded : Fs... {
  using Fs::operator()...;
};
template <class... Fs>
Overloaded(Fs...) -> Overloaded<Fs...>;

// The backslash is doubled as well as escaping the others, so an escape can always be told from a
// literal backslash. Escaping tab and line end keeps them from colliding with the separators
// Serialize writes.
std::string Escape(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default: out += c;
    }
  }
  return out;
}

std::string Unescape(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A lone backslash at the very end is kept as written.
    if (text[i] != '\\' || i + 1 >= text.size()) {
      out += text[i];
      continue;
    }
    char c = text[++i];
    // Any escaped character other than t, n or r stands for itself, so "\\\\" gives one backslash.
    out += c == 't' ? '\t' : c == 'n' ? '\n' : c == 'r' ? '\r' : c;
  }
  return out;
}

std::string ExactDouble(double value) {
  char buffer[64];
  // to_chars with no format writes the shortest text that reads back as exactly the same double,
  // so a value Serialize writes comes back unchanged through Parse.
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace

double PropertyAsDouble(const PropertyValue& value) {
  return std::visit(
      Overloaded{[](bool b) { return b ? -1.0 : 0.0; },
                 [](int16_t i) { return static_cast<double>(i); },
                 [](int32_t i) { return static_cast<double>(i); },
                 [](double d) { return d; },
                 [](const std::string& s) { return LenientNumber(s); }},
      value);
}

bool PropertyAsBool(const PropertyValue& value) {
  if (const bool* b = std::get_if<bool>(&value)) return *b;
  if (const std::string* s = std::get_if<std::string>(&value)) {
    if (*s == "True" || *s == "true") return true;
    if (*s == "False" || *s == "false") return false;
  }
  // Text other than the four words falls back to its number: "2" is true, and "abc" reads as 0,
  // which is false.
  return PropertyAsDouble(value) != 0;
}

int16_t PropertyAsInt16(const PropertyValue& value) {
  return SaturateInt16(PropertyAsDouble(value));
}

int32_t PropertyAsInt32(const PropertyValue& value) {
  return SaturateInt32(PropertyAsDouble(value));
}

std::string PropertyAsText(const PropertyValue& value) {
  return std::visit(
      Overloaded{[](bool b) { return std::string(b ? "True" : "False"); },
                 [](int16_t i) { return std::to_string(i); },
                 [](int32_t i) { return std::to_string(i); },
                 [](double d) { return DecimalText(d); },
                 [](const std::string& s) { return s; }},
      value);
}

PropertyValue PropertyBag::Read(const std::string& key,
                                const PropertyValue& default_value) const {
  auto it = values_.find(key);
  return it == values_.end() ? default_value : it->second;
}

void PropertyBag::Write(const std::string& key, const PropertyValue& value,
                        const PropertyValue& default_value) {
  // The comparison is between variants, so the type counts as well as the value: int16 5 does not
  // equal int32 5 and would be stored.
  if (value == default_value) {
    values_.erase(key);
  } else {
    values_[key] = value;
  }
}

bool PropertyBag::Contains(const std::string& key) const {
  return values_.count(key) > 0;
}

std::string PropertyBag::Serialize() const {
  std::string out;
  for (const auto& [key, value] : values_) {
    // Each entry takes one line: the escaped key, a tab, the type name, a tab, and the value.
    out += Escape(key) + '\t';
    out += std::visit(
        Overloaded{
            [](bool b) { return std::string("bool\t") + (b ? "1" : "0"); },
            [](int16_t i) { return "int16\t" + std::to_string(i); },
            [](int32_t i) { return "int32\t" + std::to_string(i); },
            [](double d) { return "double\t" + ExactDouble(d); },
            [](const std::string& s) { return "text\t" + Escape(s); }},
        value);
    out += '\n';
  }
  return out;
}

std::optional<PropertyBag> PropertyBag::Parse(const std::string& text) {
  PropertyBag bag;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    // Empty lines are skipped, so the trailing line end Serialize writes does no harm.
    if (line.empty()) continue;
    std::size_t t1 = line.find('\t');
    std::size_t t2 = t1 == std::string::npos ? t1 : line.find('\t', t1 + 1);
    // A line with fewer than two tabs rejects the whole bag.
    if (t2 == std::string::npos) return std::nullopt;
    std::string key = Unescape(line.substr(0, t1));
    std::string type = line.substr(t1 + 1, t2 - t1 - 1);
    // The value is everything after the second tab. Serialize escapes tabs in text, so none appear
    // here.
    std::string raw = line.substr(t2 + 1);
    if (type == "text") {
      bag.values_[key] = Unescape(raw);
      continue;
    }
    // Every type but text needs a strict number, blanks around it allowed. A bool is true for any
    // number other than zero.
    std::optional<double> number = StrictNumber(raw);
    if (!number) return std::nullopt;
    if (type == "bool") {
      bag.values_[key] = *number != 0;
    } else if (type == "int16") {
      // An int16 or int32 value is rounded half to even and rejected when out of range, rather
      // than clamped.
      std::optional<int16_t> v = ToInt16(*number);
      if (!v) return std::nullopt;
      bag.values_[key] = *v;
    } else if (type == "int32") {
      std::optional<int32_t> v = ToInt32(*number);
      if (!v) return std::nullopt;
      bag.values_[key] = *v;
    } else if (type == "double") {
      // A double value is taken as read, with no rounding and no range check.
      bag.values_[key] = *number;
    } else {
      return std::nullopt;
    }
  }
  return bag;
}

bool PropertyBag::SaveToFile(const std::filesystem::path& path) const {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << Serialize();
  // Success is the stream's state after the write. The file is opened in binary mode, so line ends
  // are written as '\n'.
  return static_cast<bool>(out);
}

std::optional<PropertyBag> PropertyBag::LoadFromFile(
    const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened and a file whose contents do not parse both give nullopt.
  if (!in) return std::nullopt;
  std::string text((std::istreambuf_iterator<char>(in)),
                   std::istreambuf_iterator<char>());
  return Parse(text);
}

}  // namespace korvane
