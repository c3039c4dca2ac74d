#pragma once

#include <QString>
#include <cstdint>
#include <string>

#include "keyboard/HostLayout.h"

namespace vantrel {

// Everything one write command needs, taken by the link once when the command starts: which slot,
// its string, whether Enter follows it, the layout of the computer the device types into, and
// which device. A front end fills it in from its own controls or options.
struct WriteRequest {
  std::uint8_t slot = 0;  // 1, 2 or 3
  QString text;
  bool enter = false;
  HostLayout layout = HostLayout::Us;
  std::string onlyNode;  // a device node: only that device is written; empty: every device
};

}  // namespace vantrel
