#pragma once

#include <QString>

namespace vantrel {

// What the window shows of the device link, as the presenter decides it: the write buttons, the
// controls that would start another command, status panel 0, the progress of a write, the cause
// of a failed one and the boxes.
class LinkView {
 public:
  virtual ~LinkView() = default;
  virtual void SetWriteButtonsEnabled(bool enabled) = 0;
  // While a write runs, nothing may start another command: the controls that could are off, and
  // keyboard focus goes back where it was when the write ends.
  virtual void SetWriting(bool writing) = 0;
  virtual void SetStatusText(const QString& text) = 0;
  // `sent` of `total` reports of the running write.
  virtual void ShowWriteProgress(int sent, int total) = 0;
  virtual void HideWriteProgress() = 0;
  // A note on the status text: why the write that has just shown its failure text failed, or,
  // beside a later device event, what became of the last write; `detail` says more, for whoever
  // asks (where the write stopped). Both empty after a success. A new status text clears them.
  virtual void ShowWriteCause(const QString& cause, const QString& detail) = 0;
  // Modal boxes; each returns when the person has closed it.
  virtual void ShowEncodingNotice() = 0;
  virtual void ShowAccessDeniedNotice() = 0;
};

}  // namespace vantrel
