#pragma once

#include <functional>

#include "window/EventLoopPause.h"

namespace vantrel::testing {

// The window's own pause, at a tenth of the real pace, numbering its waits: `beforeWait` runs
// just before wait number n (from 1) starts, so a test can post an event into a chosen pause.
class HookedPause : public Pause {
 public:
  void Wait(std::chrono::milliseconds duration) override {
    ++waits;
    if (beforeWait) {
      beforeWait(waits);
    }
    pause_.Wait(duration);
  }

  int waits = 0;
  std::function<void(int wait)> beforeWait;

 private:
  EventLoopPause pause_{0.1};
};

}  // namespace vantrel::testing
