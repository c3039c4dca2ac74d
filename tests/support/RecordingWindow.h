#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

#include "link/WriteRequest.h"
#include "presentation/LinkView.h"
#include "texts/StatusTexts.h"

namespace vantrel::testing {

// Stands in for the window in device tests: keeps what the presenter shows and holds the slot
// rows a write command is made from.
class RecordingWindow : public LinkView {
 public:
  void SetWriteButtonsEnabled(bool enabled) override { buttonsEnabled = enabled; }
  void SetWriting(bool isWriting) override { writing = isWriting; }
  // As the window does, a new status text clears the note.
  void SetStatusText(const QString& text) override {
    statusTexts.append(text);
    cause.clear();
    causeDetail.clear();
  }
  void ShowWriteProgress(int sent, int total) override {
    progressShown = true;
    lastProgress = {sent, total};
  }
  void HideWriteProgress() override { progressShown = false; }
  void ShowWriteCause(const QString& text, const QString& detail) override {
    cause = text;
    causeDetail = detail;
  }
  void ShowEncodingNotice() override {
    ++encodingNotices;
    if (duringNotice) {
      duringNotice();
    }
  }
  void ShowAccessDeniedNotice() override { ++accessNotices; }

  // The write command of slot `slot` as the window makes it from its row.
  WriteRequest Request(std::uint8_t slot, HostLayout layout = HostLayout::Us) const {
    WriteRequest request;
    request.slot = slot;
    if (slot >= 1 && slot <= 3) {
      request.text = texts.at(slot - 1U);
      request.enter = enter.at(slot - 1U);
    }
    request.layout = layout;
    return request;
  }

  QString Status() const { return statusTexts.isEmpty() ? QString() : statusTexts.back(); }

  bool buttonsEnabled = false;
  bool writing = false;
  QStringList statusTexts;
  bool progressShown = false;
  std::array<int, 2> lastProgress{};
  QString cause;
  QString causeDetail;
  std::array<QString, 3> texts;
  std::array<bool, 3> enter{};
  int encodingNotices = 0;
  int accessNotices = 0;
  std::function<void()> duringNotice;
};

}  // namespace vantrel::testing
