#pragma once

#include <chrono>
#include <functional>
#include <vector>

#include "slot/Pause.h"

namespace vantrel::testing {

// Records each pause instead of waiting; `during` runs inside each one, as other events would.
class FakePause : public Pause {
 public:
  void Wait(std::chrono::milliseconds duration) override {
    waits.push_back(duration);
    if (during) {
      during(static_cast<int>(waits.size()));
    }
  }

  std::vector<std::chrono::milliseconds> waits;
  std::function<void(int pauseNumber)> during;
};

}  // namespace vantrel::testing
