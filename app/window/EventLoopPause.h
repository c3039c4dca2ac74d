#pragma once

#include <chrono>

#include "slot/Pause.h"

namespace vantrel {

// Waits in a nested event loop, so that the window repaints, takes input and gets its timers and
// device notifications while a write pauses between reports. The window keeps the controls that
// would start another command off meanwhile.
class EventLoopPause : public Pause {
 public:
  // `scale` shortens every wait, for tests that want the real event loop at a faster pace.
  explicit EventLoopPause(double scale = 1.0) : scale_(scale) {}
  void Wait(std::chrono::milliseconds duration) override;

 private:
  double scale_;
};

}  // namespace vantrel
