#pragma once

#include <QString>

namespace vantrel {

// What the device link shows in the window: the write buttons, status panel 0, the progress of a
// write and the cause of a failed one.
class LinkView {
 public:
  virtual ~LinkView() = default;
  virtual void SetWriteButtonsEnabled(bool enabled) = 0;
  virtual void SetStatusText(const QString& text) = 0;
  // `sent` of `total` reports of the running write; called before the first and after each one.
  virtual void ShowWriteProgress(int sent, int total) = 0;
  virtual void HideWriteProgress() = 0;
  // Why the write command that has just shown its failure text failed; empty after a success.
  virtual void ShowWriteCause(const QString& cause) = 0;
};

}  // namespace vantrel
