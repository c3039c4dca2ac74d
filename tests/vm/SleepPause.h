#pragma once

#include <chrono>
#include <thread>

#include "Pause.h"

namespace vantrel::vm {

// Really waits, so that the device sees reports paced as the program paces them.
class SleepPause : public Pause {
 public:
  void Wait(std::chrono::milliseconds duration) override { std::this_thread::sleep_for(duration); }
};

}  // namespace vantrel::vm
