#pragma once

#include <QString>
#include <cstdint>

namespace vantrel {

// The window's slot rows, read at the moment of a write. `slot` is 1, 2 or 3.
class SlotSource {
 public:
  virtual ~SlotSource() = default;
  virtual QString SlotText(std::uint8_t slot) const = 0;
  virtual bool EnterOption(std::uint8_t slot) const = 0;
};

}  // namespace vantrel
