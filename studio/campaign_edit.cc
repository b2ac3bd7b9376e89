// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "campaign_edit.h"

#include <utility>

namespace korvane {

// An undo command that holds whole campaigns from before and after an edit and hands one to
// `apply` on undo or redo.
CampaignEdit::CampaignEdit(std::function<void(const Campaign&)> apply,
                           Campaign before, Campaign after, const QString& text,
                           int merge_key)
    : QUndoCommand(text),
      apply_(std::move(apply)),
      before_(std::move(before)),
      after_(std::move(after)),
      merge_key_(merge_key) {}

void CampaignEdit::undo() { apply_(before_); }

void CampaignEdit::redo() { apply_(after_); }

bool CampaignEdit::mergeWith(const QUndoCommand* other) {
  // Only commands with the same nonzero key merge; key 0 gives id -1, which QUndoStack never
  // merges.
  if (other->id() != id()) return false;
  // Keeps its own before_, so the merged run undoes as one step.
  after_ = static_cast<const CampaignEdit*>(other)->after_;
  return true;
}

}  // namespace korvane
