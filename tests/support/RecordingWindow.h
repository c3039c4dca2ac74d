#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

#include "link/LinkView.h"
#include "link/SlotSource.h"
#include "link/UserNotices.h"

namespace vantrel::testing {

// Stands in for the window in device tests: keeps what the link shows and holds the slot rows.
class RecordingWindow : public LinkView, public SlotSource, public UserNotices {
 public:
  void SetWriteButtonsEnabled(bool enabled) override { buttonsEnabled = enabled; }
  void SetStatusText(const QString& text) override { statusTexts.append(text); }
  void ShowWriteProgress(int sent, int total) override {
    progressShown = true;
    lastProgress = {sent, total};
  }
  void HideWriteProgress() override { progressShown = false; }
  void ShowWriteCause(const QString& text) override { cause = text; }

  QString SlotText(std::uint8_t slot) const override { return texts.at(slot - 1); }
  bool EnterOption(std::uint8_t slot) const override {
    ++enterReads;
    return enter.at(slot - 1);
  }

  void ShowEncodingNotice() override {
    ++encodingNotices;
    if (duringNotice) {
      duringNotice();
    }
  }
  void ShowAccessDeniedNotice() override { ++accessNotices; }

  QString Status() const { return statusTexts.isEmpty() ? QString() : statusTexts.back(); }

  bool buttonsEnabled = false;
  QStringList statusTexts;
  bool progressShown = false;
  std::array<int, 2> lastProgress{};
  QString cause;
  std::array<QString, 3> texts;
  std::array<bool, 3> enter{};
  mutable int enterReads = 0;
  int encodingNotices = 0;
  int accessNotices = 0;
  std::function<void()> duringNotice;
};

}  // namespace vantrel::testing
