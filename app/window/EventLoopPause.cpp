#include "window/EventLoopPause.h"

#include <QEventLoop>
#include <QTimer>

namespace vantrel {

void EventLoopPause::Wait(std::chrono::milliseconds duration) {
  QEventLoop loop;
  QTimer timer;
  timer.setSingleShot(true);
  timer.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
  timer.start(std::chrono::milliseconds(static_cast<long long>(duration.count() * scale_)));
  loop.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace vantrel
