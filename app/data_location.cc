// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data_location.h"

#include <string>
#include <system_error>

namespace korvane {

namespace fs = std::filesystem;

namespace {

// An XDG variable's value, or its default when it is unset or empty.
std::string XdgValue(const EnvReader& env, const char* name,
                     const std::string& fallback) {
  // An empty value counts as unset, so "XDG_DATA_HOME=" still gives the default.
  const char* value = env(name);
  return value != nullptr && *value != '\0' ? value : fallback;
}

}  // namespace

std::vector<fs::path> DataFolderCandidates(const fs::path& program,
                                           const EnvReader& env) {
  std::vector<fs::path> candidates;
  // A bare name such as "korvane" has no parent path and adds no candidate. "/usr/bin/korvane"
  // gives "/usr/bin/../share/korvane", left unnormalised here.
  if (program.has_parent_path()) {
    candidates.push_back(program.parent_path() / ".." / "share" / "korvane");
  }
  const char* home = env("HOME");
  // Without HOME this stays empty, which is not absolute, so unless XDG_DATA_HOME is set no user
  // folder is tried.
  std::string home_data = home != nullptr && *home != '\0'
                              ? std::string(home) + "/.local/share"
                              : std::string();
  std::string data_home = XdgValue(env, "XDG_DATA_HOME", home_data);
  // The XDG rules ignore relative paths: they would depend on where the
  // program was started.
  if (fs::path(data_home).is_absolute()) {
    candidates.push_back(fs::path(data_home) / "korvane");
  }
  std::string dirs =
      XdgValue(env, "XDG_DATA_DIRS", "/usr/local/share/:/usr/share/");
  std::size_t start = 0;
  // Using <= visits a final empty segment. "/a::/b" splits into "/a", "" and "/b", and the empty
  // one fails is_absolute. The loop stops once start passes the end.
  while (start <= dirs.size()) {
    std::size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    fs::path dir = dirs.substr(start, end - start);
    if (dir.is_absolute()) candidates.push_back(dir / "korvane");
    start = end + 1;
  }
#ifdef KORVANE_SOURCE_DATA_DIR
  candidates.push_back(KORVANE_SOURCE_DATA_DIR);
#endif
  return candidates;
}

fs::path DefaultDataFolder(const fs::path& program, const EnvReader& env) {
  // The error_code overloads make a missing or unreadable folder count as not found instead of
  // throwing.
  std::error_code ec;
  const std::vector<fs::path> candidates = DataFolderCandidates(program, env);
  for (const fs::path& dir : candidates) {
    // A folder counts as data only when it holds the level catalogue file "levinfo". A bare folder
    // is skipped.
    if (fs::is_regular_file(dir / "levinfo", ec)) {
      return fs::weakly_canonical(dir, ec);
    }
  }
#ifdef KORVANE_SOURCE_DATA_DIR
  return KORVANE_SOURCE_DATA_DIR;
#else
  // This is empty only when the program path has no parent, no usable HOME or XDG_DATA_HOME is
  // set, and every XDG_DATA_DIRS entry is relative.
  return candidates.empty() ? fs::path() : candidates.front();
#endif
}

fs::path ProgramFile(const char* argv0) {
  std::error_code ec;
  // Where /proc/self/exe is missing, as off Linux, ec is set and argv0 is used instead.
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (!ec && !self.empty()) return self;
  return argv0 != nullptr ? fs::path(argv0) : fs::path();
}

}  // namespace korvane
