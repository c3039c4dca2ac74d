#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <functional>

namespace vantrel::testing {

// Runs the event loop until `done` holds. The deadline only keeps a broken build from hanging the
// suite; it is far beyond what any passing run needs.
inline bool RunEventsUntil(const std::function<bool()>& done) {
  QDeadlineTimer deadline(60'000);
  while (!done()) {
    if (deadline.hasExpired()) {
      return false;
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
  }
  return true;
}

}  // namespace vantrel::testing
