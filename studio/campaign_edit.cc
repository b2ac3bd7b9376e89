// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "campaign_edit.h"

#include <utility>

#include "studio_document.h"

namespace korvane {

CampaignEdit::CampaignEdit(StudioDocument* document, Campaign before,
                           Campaign after, const QString& text, int merge_key)
    : QUndoCommand(text),
      document_(document),
      before_(std::move(before)),
      after_(std::move(after)),
      merge_key_(merge_key) {}

void CampaignEdit::undo() { document_->Set(before_); }

void CampaignEdit::redo() { document_->Set(after_); }

bool CampaignEdit::mergeWith(const QUndoCommand* other) {
  if (other->id() != id()) return false;
  after_ = static_cast<const CampaignEdit*>(other)->after_;
  return true;
}

}  // namespace korvane
