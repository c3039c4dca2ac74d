#pragma once

#include <QString>

namespace vantrel {

// What the device link shows in the window: the write buttons, status panel 0 and the progress of
// a write.
class LinkView {
 public:
  virtual ~LinkView() = default;
  virtual void SetWriteButtonsEnabled(bool enabled) = 0;
  virtual void SetStatusText(const QString& text) = 0;
  // `sent` of `total` reports of the running write; called before the first and after each one.
  virtual void ShowWriteProgress(int sent, int total) = 0;
  virtual void HideWriteProgress() = 0;
};

}  // namespace vantrel
