#pragma once

#include <QString>
#include <chrono>
#include <optional>

#include "RecordingWindow.h"
#include "link/DeviceLink.h"

namespace vantrel::vm {

// The recording window, also noting when the link last said that the device arrived or went.
class TimedWindow : public testing::RecordingWindow {
 public:
  using Clock = std::chrono::steady_clock;

  void SetStatusText(const QString& text) override {
    RecordingWindow::SetStatusText(text);
    if (text == QString::fromUtf8(kTextArrived)) {
      arrivedAt = Clock::now();
    } else if (text == QString::fromUtf8(kTextRemoved)) {
      removedAt = Clock::now();
    }
  }

  std::optional<Clock::time_point> arrivedAt;
  std::optional<Clock::time_point> removedAt;
};

}  // namespace vantrel::vm
