#include "window/EventLoopPause.h"

#include <QEventLoop>
#include <QTimer>
#include <thread>

namespace vantrel {

namespace {

// Qt's timers wake whole milliseconds late at worst; the loop hands over this long before the end
// and a sleep of the thread ends the pause on time, so a write takes its pauses and no more.
constexpr std::chrono::microseconds kHandOver{1500};

}  // namespace

void EventLoopPause::Wait(std::chrono::milliseconds duration) {
  using Clock = std::chrono::steady_clock;
  const auto scaled = std::chrono::duration_cast<Clock::duration>(duration * scale_);
  const Clock::time_point end = Clock::now() + scaled;
  const auto looped = std::chrono::duration_cast<std::chrono::milliseconds>(scaled - kHandOver);
  if (looped.count() > 0) {
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(looped);
    loop.exec();
  }
  std::this_thread::sleep_until(end);
}

}  // namespace vantrel
