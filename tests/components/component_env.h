// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A component target (a ComponentEngine or a CompBar) on a host over a fresh
// temporary data folder, with the component files a test writes into it.
#ifndef KORVANE_TESTS_COMPONENTS_COMPONENT_ENV_H_
#define KORVANE_TESTS_COMPONENTS_COMPONENT_ENV_H_

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "component_text.h"
#include "expr/var_table.h"
#include "host/data_error.h"
#include "host/data_folder.h"
#include "support/temp_folder.h"

namespace korvane {

template <typename Target, typename HostType>
class ComponentEnv : public testing::Test {
 protected:
  ComponentEnv()
      : host_(DataFolder(folder_.path().string())),
        target_(std::make_unique<Target>(host_)) {}

  std::filesystem::path root() const { return folder_.path(); }

  // Writes `text` as the data file `name` (backslashes as the data files
  // write them).
  void Write(const std::string& name, const std::string& text) {
    std::string portable = name;
    for (char& c : portable) {
      if (c == '\\') c = '/';
    }
    std::filesystem::path path = root() / portable;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }

  // Copies a component file of the test fixtures into the data folder.
  void CopyFixture(const std::string& file) {
    std::filesystem::path from = std::filesystem::path(KORVANE_TEST_FIXTURES) /
                                 "components/comps" / file;
    std::filesystem::create_directories(root() / "comps");
    std::filesystem::copy_file(
        from, root() / "comps" / file,
        std::filesystem::copy_options::overwrite_existing);
  }

  // Adds `file` as the next component.
  void AddNext(const std::string& file) {
    target_->AddComp(static_cast<int16_t>(target_->comp_count() + 1), file);
  }

  // Loads the fixture components "diner", "motel" and "farm" in that order.
  void LoadFixtures() {
    for (const char* name : {"diner", "motel", "farm"}) {
      CopyFixture(std::string(name) + ".cmp");
      AddNext(std::string("comps\\") + name + ".cmp");
    }
  }

  // Writes `text` as `file` and adds it.
  void Load(const ComponentText& text, const std::string& file) {
    Write(file, text.Text());
    AddNext(file);
  }

  // The message of the DataError that adding `file` raises.
  std::string AddError(const std::string& file) {
    try {
      AddNext(file);
    } catch (const DataError& e) {
      return e.what();
    }
    return "no error";
  }

  VarTable& vars() { return target_->VarTable1(); }

  TempFolder folder_{"korvane-comps"};
  HostType host_;
  std::unique_ptr<Target> target_;
};

}  // namespace korvane

#endif  // KORVANE_TESTS_COMPONENTS_COMPONENT_ENV_H_
