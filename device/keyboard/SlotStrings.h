#pragma once

#include <QString>
#include <array>

namespace vantrel {

// The three slots' strings and Enter options as a front end holds them, to compare with what the
// device typed. Slot N is at index N - 1.
struct SlotStrings {
  std::array<QString, 3> texts;
  std::array<bool, 3> enter{};
};

}  // namespace vantrel
