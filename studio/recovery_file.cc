// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recovery_file.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace korvane {

namespace {

// The magic text and the version lead the stream, and Read gives nothing when either differs, so a
// stream in any other layout is never taken for edits.
constexpr char kMagic[] = "korvane-studio unsaved edits";
constexpr quint32 kVersion = 1;

}  // namespace

RecoveryFile::RecoveryFile(const QString& folder) : folder_(folder) {
  QString dir =
      QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
      "/unsaved";
  // The file name is the hex of the SHA-1 of the folder path's UTF-8 bytes, so each folder path
  // has its own file; the path itself is also written inside, since Read compares it and the hash
  // cannot give it back.
  QByteArray hash =
      QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha1);
  path_ = dir + "/" + QString::fromLatin1(hash.toHex()) + ".edits";
}

void RecoveryFile::Keep(const std::map<std::string, std::string>& files) const {
  // An empty set removes the file rather than writing one with a count of zero.
  if (files.empty()) return Forget();
  QDir().mkpath(QFileInfo(path_).path());
  // QSaveFile writes into a temporary file and replaces the old one only on commit, so a studio
  // killed mid-write leaves the previous edits whole; when open fails, nothing is kept and nothing
  // is reported.
  QSaveFile file(path_);
  if (!file.open(QIODevice::WriteOnly)) return;
  QDataStream out(&file);
  out << QString(kMagic) << kVersion << folder_
      << static_cast<quint32>(files.size());
  for (const auto& [name, text] : files) {
    out << QString::fromStdString(name)
        << QByteArray(text.data(), static_cast<qsizetype>(text.size()));
  }
  file.commit();
}

std::optional<std::map<std::string, std::string>> RecoveryFile::Read() const {
  QFile file(path_);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  QDataStream in(&file);
  QString magic;
  quint32 version = 0;
  QString folder;
  quint32 count = 0;
  in >> magic >> version >> folder >> count;
  // A short or broken header, another folder's path or another layout all count as having no
  // edits.
  if (in.status() != QDataStream::Ok || magic != kMagic ||
      version != kVersion || folder != folder_) {
    return std::nullopt;
  }
  std::map<std::string, std::string> files;
  for (quint32 i = 0; i < count; ++i) {
    QString name;
    QByteArray text;
    in >> name >> text;
    // One unreadable entry drops the whole set rather than giving part of it back.
    if (in.status() != QDataStream::Ok) return std::nullopt;
    files[name.toStdString()] = text.toStdString();
  }
  return files;
}

void RecoveryFile::Forget() const { QFile::remove(path_); }

}  // namespace korvane
