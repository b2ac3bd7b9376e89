// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/control_properties.h"

#include <utility>

#include "host/control_error.h"

namespace korvane {

// This always throws. In design mode it throws the caller's own design error (382 or 394); at run
// time it throws 393 for every property.
void RefuseSet(HostMode mode, int design_error) {
  throw ControlError(mode == HostMode::kDesign
                         ? design_error
                         : ControlError::kNotAvailableAtRunTime);
}

// Returns quietly in design mode. Any other mode throws 393.
void RequireDesignMode(HostMode mode) {
  if (mode != HostMode::kDesign) {
    throw ControlError(ControlError::kNotAvailableAtRunTime);
  }
}

void PropertyList::Add(std::string key, PropertyValue default_value,
                       std::function<PropertyValue()> get,
                       std::function<void(const PropertyValue&)> set) {
  // Entries keep the order in which they were added. InitDefaults, ReadFrom and WriteTo all walk
  // them in that order, so setters run in it too.
  entries_.push_back(
      {std::move(key), std::move(default_value), std::move(get), std::move(set)});
}

void PropertyList::InitDefaults() const {
  for (const Entry& e : entries_) e.set(e.default_value);
}

void PropertyList::ReadFrom(const PropertyBag& bag) const {
  // Each key is read with its default passed along, so every setter is called once per read.
  for (const Entry& e : entries_) e.set(bag.Read(e.key, e.default_value));
}

void PropertyList::WriteTo(PropertyBag& bag) const {
  // The current value from each getter is written together with its default.
  for (const Entry& e : entries_) bag.Write(e.key, e.get(), e.default_value);
}

}  // namespace korvane
