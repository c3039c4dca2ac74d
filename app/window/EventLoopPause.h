#pragma once

#include <chrono>

#include "slot/Pause.h"

namespace vantrel {

// Waits in a nested event loop that holds user input back: the window repaints and timers and
// device notifications are delivered, while clicks, keys and close requests wait for the write.
class EventLoopPause : public Pause {
 public:
  // `scale` shortens every wait, for tests that want the real event loop at a faster pace.
  explicit EventLoopPause(double scale = 1.0) : scale_(scale) {}
  void Wait(std::chrono::milliseconds duration) override;

 private:
  double scale_;
};

}  // namespace vantrel
