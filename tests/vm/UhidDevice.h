#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace vantrel::vm {

// How a device answers one SET_REPORT request from the kernel.
enum class ReportAnswer {
  Accept,
  Refuse,            // an error reply: the sender's report fails
  Ignore,            // no reply at all: the kernel gives up on it after its own timeout
  AcceptThenVanish,  // a good reply, and then the device is destroyed
};

// One HID device made by the kernel's uhid driver. Its own thread creates it (after a delay, if
// asked), answers the kernel's requests for it and destroys it, as firmware would.
class UhidDevice {
 public:
  struct Identity {
    std::string name;
    std::uint16_t bus = 0x03;  // BUS_USB: hidapi skips virtual buses
    std::uint32_t vendor = 0;
    std::uint32_t product = 0;
    std::vector<std::uint8_t> descriptor;
  };
  // Called on the device's thread with each feature report, report ID byte first.
  using FeatureHandler = std::function<ReportAnswer(std::span<const std::uint8_t> report)>;

  UhidDevice(Identity identity, FeatureHandler onSetFeature);
  ~UhidDevice();
  UhidDevice(const UhidDevice&) = delete;
  UhidDevice& operator=(const UhidDevice&) = delete;

  // Opens /dev/uhid and starts the thread, which creates the device after `delay`. False (errno
  // set) when /dev/uhid cannot be opened.
  bool Start(std::chrono::milliseconds delay = std::chrono::milliseconds(0));
  // Waits until the kernel has made the device's hidraw node; false when creating it failed. The
  // kernel adds the device in the background after the create request.
  bool WaitCreated();
  // When the kernel was asked to create the device.
  std::chrono::steady_clock::time_point CreatedAt() const;
  // Destroys the device, if it still exists, and stops the thread. The kernel has removed the
  // device when this returns.
  void Destroy();

 private:
  enum class State { Idle, Creating, Created, Failed, Gone };

  void Run(std::chrono::milliseconds delay);
  bool Create();
  void Serve();
  void Answer(std::uint32_t type, std::uint32_t id, std::uint16_t error);
  bool SendDestroy();
  void SetState(State state);

  Identity identity_;
  std::string uniq_;  // tells our hidraw node apart in sysfs
  FeatureHandler onSetFeature_;
  int uhid_ = -1;
  int stop_ = -1;  // eventfd that ends the thread
  std::thread thread_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  State state_ = State::Idle;
  std::chrono::steady_clock::time_point createdAt_;
};

}  // namespace vantrel::vm
