// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One edit of the campaign on the undo stack: the campaign before and after.
#ifndef KORVANE_STUDIO_CAMPAIGN_EDIT_H_
#define KORVANE_STUDIO_CAMPAIGN_EDIT_H_

#include <QUndoCommand>
#include <functional>

#include "campaign.h"

namespace korvane {

class CampaignEdit : public QUndoCommand {
 public:
  // `apply` makes the campaign it is given the document's.
  CampaignEdit(std::function<void(const Campaign&)> apply, Campaign before,
               Campaign after, const QString& text, int merge_key);

  void undo() override;
  void redo() override;
  int id() const override { return merge_key_ == 0 ? -1 : merge_key_; }
  bool mergeWith(const QUndoCommand* other) override;

 private:
  std::function<void(const Campaign&)> apply_;
  Campaign before_;
  Campaign after_;
  int merge_key_;
};

}  // namespace korvane

#endif  // KORVANE_STUDIO_CAMPAIGN_EDIT_H_
