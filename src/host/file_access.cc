// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/file_access.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <system_error>
#include <utility>

namespace korvane {

namespace fs = std::filesystem;

namespace {

// The system's reason for errno `error`, as the middle of a sentence.
std::string Reason(int error) {
  // The system message is turned into the middle of a sentence: a leading capital becomes lower
  // case, so "Permission denied" gives "permission denied". A word whose second letter is also a
  // capital is left as it is.
  std::string text = std::generic_category().message(error);
  if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z' &&
      !(text.size() > 1 && text[1] >= 'A' && text[1] <= 'Z')) {
    text[0] = static_cast<char>(text[0] - 'A' + 'a');
  }
  return text;
}

std::string KindReason(mode_t mode) {
  // Kinds are tested in this order, and any other kind that is not a regular file gets the general
  // reason.
  if (S_ISDIR(mode)) return "is a folder, not a file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device, not a file";
  if (S_ISFIFO(mode)) return "is a pipe, not a file";
  if (S_ISSOCK(mode)) return "is a socket, not a file";
  return "is not a regular file";
}

std::string MissingOr(int error, const char* verb) {
  // A missing path gets its own short reason. Every other errno is reported with the verb and the
  // system's message.
  if (error == ENOENT) return "is missing";
  return std::string("cannot be ") + verb + ": " + Reason(error);
}

// Closes a descriptor on every way out.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  // Closes now; the errno of a failed close, else 0.
  int Close() {
    // fd_ becomes -1 before the close, so the destructor does not close the descriptor a second
    // time, whatever close returned.
    const int fd = std::exchange(fd_, -1);
    return ::close(fd) == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

// Writes all of `bytes`; the errno of a failure, else 0.
int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    // write may take fewer bytes than asked, so the loop goes on from where it stopped. A write
    // interrupted by a signal is retried.
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

}  // namespace

FileError::FileError(const fs::path& path, std::string reason)
    : std::runtime_error(path.string() + ": " + reason),
      reason_(std::move(reason)) {}

std::string WhyNotAFile(const fs::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return MissingOr(errno, "read");
  return S_ISREG(st.st_mode) ? "" : KindReason(st.st_mode);
}

std::string ReadWholeFile(const fs::path& path, std::size_t max_bytes) {
  // Not blocking: opening a pipe for reading would wait for a writer.
  Descriptor fd(
      ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  // With O_NONBLOCK, opening a pipe returns at once, and the kind check below then refuses it.
  if (fd.get() < 0) throw FileError(path, MissingOr(errno, "read"));
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) {
    throw FileError(path, MissingOr(errno, "read"));
  }
  if (!S_ISREG(st.st_mode)) throw FileError(path, KindReason(st.st_mode));
  // The size from fstat is checked first, so a file known to be too large is refused before any
  // buffer is made.
  if (static_cast<std::size_t>(st.st_size) > max_bytes) {
    throw FileError(path, "is larger than " + std::to_string(max_bytes) +
                              " bytes: it is not a file of the game");
  }
  std::string bytes;
  // The buffer starts at the size fstat reported.
  bytes.resize(static_cast<std::size_t>(st.st_size));
  std::size_t got = 0;
  // A file that grows while it is read is read to the bound and no further.
  for (;;) {
    if (got == bytes.size()) {
      if (bytes.size() > max_bytes) {
        throw FileError(path, "is larger than " + std::to_string(max_bytes) +
                                  " bytes: it is not a file of the game");
      }
      // The buffer grows by 4096 bytes at most, and never beyond max_bytes + 1. Filling that one
      // extra byte proves the file is over the bound. With max_bytes 100 and a 100-byte file, the
      // buffer grows to 101, the next read returns 0 and the file is accepted. If that read
      // returns a byte, got reaches 101 and the file is refused.
      bytes.resize(std::min(bytes.size() + 4096, max_bytes + 1));
    }
    const ssize_t n = ::read(fd.get(), bytes.data() + got, bytes.size() - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw FileError(path, "cannot be read: " + Reason(errno));
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  // This trims the buffer to what was read, which also covers a file that shrank after fstat.
  bytes.resize(got);
  return bytes;
}

void WriteWholeFile(const fs::path& path, std::string_view bytes) {
  Descriptor fd(::open(
      path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0666));
  if (fd.get() < 0) {
    throw FileError(path, "cannot be written: " + Reason(errno));
  }
  int error = WriteAll(fd.get(), bytes);
  const int closed = fd.Close();
  // A failed close is reported only when every write succeeded, so the first error is the one
  // named.
  if (error == 0) error = closed;
  if (error != 0) throw FileError(path, "cannot be written: " + Reason(error));
}

fs::path ReplaceTarget(const fs::path& path) {
  struct stat st {};
  // lstat looks at a link itself rather than where it leads. A path that names nothing yet is
  // written as a new file.
  if (::lstat(path.c_str(), &st) != 0) {
    if (errno == ENOENT) return path;
    throw FileError(path, "cannot be written: " + Reason(errno));
  }
  if (S_ISREG(st.st_mode)) return path;
  if (!S_ISLNK(st.st_mode)) throw FileError(path, KindReason(st.st_mode));
  std::error_code ec;
  // std::filesystem::canonical follows every link in the chain, so the result is the file the link
  // finally leads to.
  const fs::path target = fs::canonical(path, ec);
  if (ec) {
    throw FileError(path, "is a link to nothing that can be written: " +
                              Reason(ec.value()));
  }
  if (::stat(target.c_str(), &st) != 0) {
    throw FileError(path, "cannot be written: " + Reason(errno));
  }
  if (!S_ISREG(st.st_mode)) {
    throw FileError(path, "is a link to " + target.string() + ", which " +
                              KindReason(st.st_mode));
  }
  return target;
}

void ReplaceFile(const fs::path& path, std::string_view bytes) {
  const fs::path target = ReplaceTarget(path);
  // The temporary is made beside the target rather than beside the link, so the rename stays
  // within one folder. mkstemp replaces the six X's with a name that does not exist yet, and it
  // opens the file.
  std::string temporary = target.string() + ".XXXXXX";
  Descriptor fd(::mkstemp(temporary.data()));
  if (fd.get() < 0) {
    throw FileError(path, "cannot be written: " + Reason(errno));
  }
  int error = WriteAll(fd.get(), bytes);
  // Readable as any file the game writes; mkstemp makes it private.
  if (error == 0 && ::fchmod(fd.get(), 0644) != 0) error = errno;
  // The bytes reach the disk before the rename. Without this, the new name could point at a file
  // whose data is not on the disk.
  if (error == 0 && ::fsync(fd.get()) != 0) error = errno;
  const int closed = fd.Close();
  if (error == 0) error = closed;
  // Each step runs only if the ones before it succeeded. After a failed write, a closed descriptor
  // is the only other step taken before the temporary is removed.
  if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) {
    error = errno;
  }
  if (error != 0) {
    ::unlink(temporary.c_str());
    throw FileError(path, "cannot be written: " + Reason(error));
  }
  // The new name itself reaches the disk with its folder.
  const fs::path folder = target.has_parent_path() ? target.parent_path() : ".";
  Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // Neither opening the folder nor syncing it raises an error: the new file is already in place by
  // this point.
  if (dir.get() >= 0) ::fsync(dir.get());
}

}  // namespace korvane
