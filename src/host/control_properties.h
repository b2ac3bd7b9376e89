// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The stored properties of a control and the rules for setting them.
//
// Each control lists its stored keys in a fixed order, each with a default
// and a getter and setter. Reading a property bag, writing one and setting
// the defaults of a control placed for the first time all walk that list.
// A control learns the host's mode (design or user) and tells the host that a
// property changed through its PropertySite.
#ifndef KORVANE_HOST_CONTROL_PROPERTIES_H_
#define KORVANE_HOST_CONTROL_PROPERTIES_H_

#include <functional>
#include <string>
#include <vector>

#include "host/property_bag.h"

namespace korvane {

enum class HostMode { kUser, kDesign };

// What a control knows of the container that holds it. A host is in user
// mode unless it says otherwise.
class PropertySite {
 public:
  HostMode mode() const { return mode_; }
  void set_mode(HostMode mode) { mode_ = mode; }

  // Called with the property's name each time a control changes a stored
  // property, so that the host knows to save it.
  void set_on_changed(std::function<void(const std::string&)> on_changed) {
    on_changed_ = std::move(on_changed);
  }
  void NotifyChanged(const std::string& key) const {
    if (on_changed_) on_changed_(key);
  }

 private:
  HostMode mode_ = HostMode::kUser;
  std::function<void(const std::string&)> on_changed_;
};

// Raises ControlError for a set of a property that only the control may
// set: `design_error` (382 or 394) in design mode, 393 in user mode.
[[noreturn]] void RefuseSet(HostMode mode, int design_error);

// Raises ControlError 393 when a property that the host may read only in
// design mode is read in user mode.
void RequireDesignMode(HostMode mode);

class PropertyList {
 public:
  struct Entry {
    std::string key;
    PropertyValue default_value;
    std::function<PropertyValue()> get;
    std::function<void(const PropertyValue&)> set;
  };

  void Add(std::string key, PropertyValue default_value,
           std::function<PropertyValue()> get,
           std::function<void(const PropertyValue&)> set);

  // Sets every property to its default, in order.
  void InitDefaults() const;
  // Reads every key from `bag`, in order; missing keys take their defaults.
  void ReadFrom(const PropertyBag& bag) const;
  // Writes every key to `bag`, in order.
  void WriteTo(PropertyBag& bag) const;

  const std::vector<Entry>& entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};

}  // namespace korvane

#endif  // KORVANE_HOST_CONTROL_PROPERTIES_H_
