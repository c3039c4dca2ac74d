#pragma once

#include <chrono>
#include <thread>

#include "slot/Pause.h"

namespace vantrel {

// Really waits, blocking the thread: for a front end with no window to keep alive.
class SleepPause : public Pause {
 public:
  void Wait(std::chrono::milliseconds duration) override { std::this_thread::sleep_for(duration); }
};

}  // namespace vantrel
