// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The host's store of a control's design-time properties: keys with typed
// values, saved to and loaded from a small text file so that a host can
// store a control and restore it.
#ifndef KORVANE_HOST_PROPERTY_BAG_H_
#define KORVANE_HOST_PROPERTY_BAG_H_

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace korvane {

// A property value: boolean, 16-bit or 32-bit integer, double or text.
// Pictures are stored by their file name.
using PropertyValue = std::variant<bool, int16_t, int32_t, double, std::string>;

// Converts between the numeric kinds (rounding half to even into integers,
// saturating at the target's range) and reads text as a number leniently; a
// text target gets the value's decimal text.
bool PropertyAsBool(const PropertyValue& value);
int16_t PropertyAsInt16(const PropertyValue& value);
int32_t PropertyAsInt32(const PropertyValue& value);
double PropertyAsDouble(const PropertyValue& value);
std::string PropertyAsText(const PropertyValue& value);

class PropertyBag {
 public:
  // The stored value of `key`, or `default_value` when nothing is stored.
  PropertyValue Read(const std::string& key,
                     const PropertyValue& default_value) const;

  // Stores `value` under `key`; a value equal to its default is not stored,
  // as a reader gets the default back anyway.
  void Write(const std::string& key, const PropertyValue& value,
             const PropertyValue& default_value);

  bool Contains(const std::string& key) const;
  bool empty() const { return values_.empty(); }

  // One "key<TAB>type<TAB>value" line per property; tabs, line feeds and
  // backslashes in texts are escaped.
  std::string Serialize() const;
  static std::optional<PropertyBag> Parse(const std::string& text);

  bool SaveToFile(const std::filesystem::path& path) const;
  static std::optional<PropertyBag> LoadFromFile(
      const std::filesystem::path& path);

 private:
  std::map<std::string, PropertyValue> values_;
};

}  // namespace korvane

#endif  // KORVANE_HOST_PROPERTY_BAG_H_
