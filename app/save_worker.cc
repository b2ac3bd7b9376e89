// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "save_worker.h"

#include <exception>
#include <utility>

#include "save_writer.h"

namespace korvane {

// thread_ is the last member declared, so all the others are built before Run starts on it.
SaveWorker::SaveWorker() : thread_([this] { Run(); }) {}

SaveWorker::~SaveWorker() {
  {
    std::unique_lock lock(mutex_);
    // Setting this under the lock means Run cannot miss it between testing its predicate and
    // waiting.
    stopping_ = true;
  }
  changed_.notify_all();
  // join returns once Run has written any save still waiting.
  thread_.join();
}

void SaveWorker::Post(std::filesystem::path path, SavedLevel save) {
  {
    std::unique_lock lock(mutex_);
    // This replaces any job Run has not yet taken, so only the newest waits.
    waiting_ = Job{std::move(path), std::move(save)};
  }
  changed_.notify_all();
}

void SaveWorker::Cancel() {
  std::unique_lock lock(mutex_);
  waiting_.reset();
  changed_.wait(lock, [this] { return !writing_; });
}

void SaveWorker::Finish() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !writing_ && !waiting_; });
}

std::string SaveWorker::TakeError() {
  std::unique_lock lock(mutex_);
  return std::exchange(error_, std::string());
}

void SaveWorker::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return stopping_ || waiting_; });
    // Whatever waits is written before the worker stops.
    if (!waiting_) return;
    Job job = std::move(*waiting_);
    waiting_.reset();
    writing_ = true;
    // The lock is released during the write, so Post, Cancel and TakeError never wait on the disk.
    lock.unlock();
    std::string error;
    try {
      WriteSave(job.path, job.save);
    } catch (const std::exception& e) {
      error = e.what();
    }
    lock.lock();
    writing_ = false;
    // A success stores an empty error, so TakeError tells only of the latest write.
    error_ = std::move(error);
    changed_.notify_all();
  }
}

}  // namespace korvane
