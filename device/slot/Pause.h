#pragma once

#include <chrono>

namespace vantrel {

// Waits between two reports. The window waits without freezing; tests do not wait at all.
class Pause {
 public:
  virtual ~Pause() = default;
  virtual void Wait(std::chrono::milliseconds duration) = 0;
};

}  // namespace vantrel
