// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "folder_contents.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <system_error>

#include "board/board_file.h"
#include "board/square_file.h"
#include "components/component_file.h"
#include "host/data_error.h"
#include "host/data_reader.h"

namespace korvane {

namespace {

// Lists a data folder's boards, ground types and facilities for display. ReadAll opens each
// matching file with DataReader and hands it to a lambda for its kind, which fills the entry's
// name and a line of details. It records the reader's message for a file that fails, and each list
// comes out sorted by file name.
std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) {
    if (!text.empty()) text += ", ";
    text += name;
  }
  return text;
}

// A count of -1 means any facility; otherwise the result is the names listed, or "nothing" when
// there are none.
std::string Accepts(double count, const std::vector<std::string>& names) {
  if (count == -1) return "any facility";
  if (names.empty()) return "nothing";
  return Joined(names);
}

// Every file of `subfolder` ending in `extension`, read by `read`.
std::vector<FolderEntry> ReadAll(
    const DataFolder& folder, const std::string& subfolder,
    const std::string& extension,
    const std::function<void(DataReader&, FolderEntry&)>& read) {
  std::vector<FolderEntry> entries;
  std::error_code error;
  std::filesystem::directory_iterator it(folder.root() / subfolder, error);
  // A missing or unreadable subfolder gives an empty list.
  if (error) return entries;
  for (const auto& file : it) {
    if (file.path().extension() != extension) continue;
    FolderEntry entry;
    entry.file = subfolder + "\\" + file.path().filename().string();
    try {
      DataReader reader = DataReader::Open(folder, entry.file);
      read(reader, entry);
    } catch (const DataError& e) {
      // A file that fails is still listed, with its name and details left empty.
      entry.error = e.what();
    }
    entries.push_back(std::move(entry));
  }
  // Directory iteration has no set order, so entries are sorted by file name.
  std::sort(entries.begin(), entries.end(),
            [](const FolderEntry& a, const FolderEntry& b) {
              return a.file < b.file;
            });
  return entries;
}

}  // namespace

FolderContents ReadFolderContents(const DataFolder& folder) {
  FolderContents contents;
  contents.boards = ReadAll(
      folder, "boards", ".brd", [](DataReader& reader, FolderEntry& entry) {
        BoardFile board = BoardFile::Read(reader);
        entry.name = board.name;
        std::vector<std::string> types;
        for (const BoardFile::TypeEntry& type : board.types) {
          types.push_back(type.file);
        }
        // A board's details are its ground types' square files, such as "squares\lot.sq,
        // squares\road.sq".
        entry.details = Joined(types);
      });
  contents.ground = ReadAll(
      folder, "squares", ".sq", [](DataReader& reader, FolderEntry& entry) {
        SquareFile square = SquareFile::Read(reader);
        entry.name = square.name;
        // For example "holds any facility" or "holds Snack Cart, Diner".
        entry.details = "holds " + Accepts(square.can_count, square.can_list);
      });
  contents.facilities = ReadAll(
      folder, "comps", ".cmp", [](DataReader& reader, FolderEntry& entry) {
        CompRecord record = ComponentFile::Read(reader);
        entry.name = record.Name;
        entry.details = "code " + record.Code;
      });
  return contents;
}

}  // namespace korvane
