#include "ReportDescriptors.h"

namespace vantrel::vm {

namespace {

// Generic Desktop / Keyboard: modifier byte, reserved byte, LED output, six key slots. The
// collection stays open so that a caller can add items to it.
const std::vector<std::uint8_t> kKeyboardOpen = {
    0x05, 0x01,  // Usage Page (Generic Desktop)
    0x09, 0x06,  // Usage (Keyboard)
    0xA1, 0x01,  // Collection (Application)
    0x05, 0x07,  //   Usage Page (Keyboard/Keypad)
    0x19, 0xE0,  //   Usage Minimum (Left Control)
    0x29, 0xE7,  //   Usage Maximum (Right GUI)
    0x15, 0x00,  //   Logical Minimum (0)
    0x25, 0x01,  //   Logical Maximum (1)
    0x75, 0x01,  //   Report Size (1)
    0x95, 0x08,  //   Report Count (8)
    0x81, 0x02,  //   Input (Data, Variable, Absolute)
    0x95, 0x01,  //   Report Count (1)
    0x75, 0x08,  //   Report Size (8)
    0x81, 0x01,  //   Input (Constant)
    0x05, 0x08,  //   Usage Page (LEDs)
    0x19, 0x01,  //   Usage Minimum (1)
    0x29, 0x05,  //   Usage Maximum (5)
    0x95, 0x05,  //   Report Count (5)
    0x75, 0x01,  //   Report Size (1)
    0x91, 0x02,  //   Output (Data, Variable, Absolute)
    0x95, 0x01,  //   Report Count (1)
    0x75, 0x03,  //   Report Size (3)
    0x91, 0x01,  //   Output (Constant)
    0x05, 0x07,  //   Usage Page (Keyboard/Keypad)
    0x19, 0x00,  //   Usage Minimum (0)
    0x29, 0x65,  //   Usage Maximum (0x65)
    0x15, 0x00,  //   Logical Minimum (0)
    0x25, 0x65,  //   Logical Maximum (0x65)
    0x95, 0x06,  //   Report Count (6)
    0x75, 0x08,  //   Report Size (8)
    0x81, 0x00,  //   Input (Data, Array)
};
constexpr std::uint8_t kEndCollection = 0xC0;

}  // namespace

std::vector<std::uint8_t> ReportDescriptors::Vantrel(int featureDataBytes) {
  std::vector<std::uint8_t> descriptor = kKeyboardOpen;
  descriptor.insert(descriptor.end(), {
                                          0x06,
                                          0x00,
                                          0xFF,  // Usage Page (Vendor 0xFF00)
                                          0x09,
                                          0x01,  // Usage (1)
                                          0x15,
                                          0x00,  // Logical Minimum (0)
                                          0x26,
                                          0xFF,
                                          0x00,  // Logical Maximum (255)
                                          0x75,
                                          0x08,  // Report Size (8)
                                          0x95,
                                          static_cast<std::uint8_t>(featureDataBytes),
                                          0xB1,
                                          0x02,  // Feature (Data, Variable, Absolute)
                                          kEndCollection,
                                      });
  return descriptor;
}

std::vector<std::uint8_t> ReportDescriptors::Keyboard() {
  std::vector<std::uint8_t> descriptor = kKeyboardOpen;
  descriptor.push_back(kEndCollection);
  return descriptor;
}

std::vector<std::uint8_t> ReportDescriptors::Mouse() {
  return {
      0x05, 0x01,  // Usage Page (Generic Desktop)
      0x09, 0x02,  // Usage (Mouse)
      0xA1, 0x01,  // Collection (Application)
      0x09, 0x01,  //   Usage (Pointer)
      0xA1, 0x00,  //   Collection (Physical)
      0x05, 0x09,  //     Usage Page (Buttons)
      0x19, 0x01,  //     Usage Minimum (1)
      0x29, 0x03,  //     Usage Maximum (3)
      0x15, 0x00,  //     Logical Minimum (0)
      0x25, 0x01,  //     Logical Maximum (1)
      0x95, 0x03,  //     Report Count (3)
      0x75, 0x01,  //     Report Size (1)
      0x81, 0x02,  //     Input (Data, Variable, Absolute)
      0x95, 0x01,  //     Report Count (1)
      0x75, 0x05,  //     Report Size (5)
      0x81, 0x01,  //     Input (Constant)
      0x05, 0x01,  //     Usage Page (Generic Desktop)
      0x09, 0x30,  //     Usage (X)
      0x09, 0x31,  //     Usage (Y)
      0x15, 0x81,  //     Logical Minimum (-127)
      0x25, 0x7F,  //     Logical Maximum (127)
      0x75, 0x08,  //     Report Size (8)
      0x95, 0x02,  //     Report Count (2)
      0x81, 0x06,  //     Input (Data, Variable, Relative)
      0xC0,        //   End Collection
      0xC0,        // End Collection
  };
}

}  // namespace vantrel::vm
