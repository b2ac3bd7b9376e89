// A CompBar on a scripted host over a temporary data folder, with the
// component files a test writes into it.
#ifndef KORVANE_TESTS_COMPONENTS_COMP_BAR_ENV_H_
#define KORVANE_TESTS_COMPONENTS_COMP_BAR_ENV_H_

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "component_text.h"
#include "components/comp_bar.h"
#include "host/data_error.h"
#include "host/scripted_host.h"

namespace korvane {

class CompBarEnv : public testing::Test {
 protected:
  CompBarEnv()
      : host_(DataFolder(dir_.path().toStdString())),
        bar_(std::make_unique<CompBar>(host_)) {}

  std::filesystem::path root() const { return dir_.path().toStdString(); }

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

  // Loads the fixture components "diner", "motel" and "farm" in that order.
  void LoadFixtures() {
    for (const char* name : {"diner", "motel", "farm"}) {
      CopyFixture(std::string(name) + ".cmp");
      bar_->AddComp(static_cast<int16_t>(bar_->comp_count() + 1),
                    std::string("comps\\") + name + ".cmp");
    }
  }

  // Writes `text` as comps\<code>.cmp and adds it.
  void Load(const ComponentText& text, const std::string& file) {
    Write(file, text.Text());
    bar_->AddComp(static_cast<int16_t>(bar_->comp_count() + 1), file);
  }

  // The message of the DataError that adding `file` raises.
  std::string AddError(const std::string& file) {
    try {
      bar_->AddComp(static_cast<int16_t>(bar_->comp_count() + 1), file);
    } catch (const DataError& e) {
      return e.what();
    }
    return "no error";
  }

  CompBar& bar() { return *bar_; }
  VarTable& vars() { return bar_->VarTable1(); }

  QTemporaryDir dir_;
  ScriptedHost host_;
  std::unique_ptr<CompBar> bar_;
};

}  // namespace korvane

#endif  // KORVANE_TESTS_COMPONENTS_COMP_BAR_ENV_H_
