// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The names a formula can read in one level: the scalars ("T" and a code,
// and the globals), the attribute arrays (code "." attribute) and the state
// maps, made from the level's components as the game makes them.
#ifndef KORVANE_CHECK_LEVEL_NAMES_H_
#define KORVANE_CHECK_LEVEL_NAMES_H_

#include <set>
#include <string>
#include <vector>

namespace korvane {

struct CompRecord;

class LevelNames {
 public:
  explicit LevelNames(const std::vector<const CompRecord*>& comps);

  bool IsScalar(const std::string& name) const { return scalars_.count(name); }
  bool IsArray(const std::string& name) const { return arrays_.count(name); }
  bool IsState(const std::string& name) const { return states_.count(name); }
  // Whether any component of the level has an attribute of that name.
  bool IsAttribute(const std::string& name) const {
    return attributes_.count(name);
  }
  bool IsRequested(const std::string& name) const {
    return requests_.count(name);
  }
  bool IsReplied(const std::string& name) const { return replies_.count(name); }

 private:
  std::set<std::string> scalars_;
  std::set<std::string> arrays_;
  std::set<std::string> states_;
  std::set<std::string> attributes_;
  std::set<std::string> requests_;
  std::set<std::string> replies_;
};

}  // namespace korvane

#endif  // KORVANE_CHECK_LEVEL_NAMES_H_
