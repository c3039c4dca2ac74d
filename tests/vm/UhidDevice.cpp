/*
 * Runs one virtual HID device through /dev/uhid on its own thread. Start opens /dev/uhid and an
 * eventfd, then starts Run. Run waits out the delay, sends the create request and hands over to
 * Serve. Serve answers the kernel's report requests until stopped or told to vanish, then sends
 * destroy. The state moves from Creating to Created or Failed, and then to Gone. It is kept under
 * mutex_, and changed_ is notified on each change. WaitCreated blocks on that and then polls sysfs
 * for the hidraw node tagged with uniq_. Destroy signals the eventfd and joins the thread before
 * closing both descriptors.
 */
#include "UhidDevice.h"

#include <fcntl.h>
#include <linux/uhid.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace vantrel::vm {

namespace {

bool WriteEvent(int fd, const uhid_event& event) {
  // A short write counts as failure, since uhid takes whole events only.
  return write(fd, &event, sizeof event) == static_cast<ssize_t>(sizeof event);
}

std::string NextUniq() {
  // Static and atomic, so every device in the process gets its own uniq even across threads: the
  // first is "vantrel-vm-1".
  static std::atomic<int> counter{0};
  return "vantrel-vm-" + std::to_string(++counter);
}

// True when a hidraw node stands for the HID device whose uevent carries HID_UNIQ=`uniq`.
bool HidrawNodeExists(const std::string& uniq) {
  std::error_code error;
  // With the error_code overload, a missing directory ends the loop without throwing, and the
  // result is false.
  for (const auto& node : std::filesystem::directory_iterator("/sys/class/hidraw", error)) {
    std::ifstream uevent(node.path() / "device" / "uevent");
    const std::string text{std::istreambuf_iterator<char>(uevent), {}};
    // The newline on each side keeps "vantrel-vm-1" from matching a line HID_UNIQ=vantrel-vm-10.
    if (text.find("\nHID_UNIQ=" + uniq + "\n") != std::string::npos) {
      return true;
    }
  }
  return false;
}

}  // namespace

UhidDevice::UhidDevice(Identity identity, FeatureHandler onSetFeature)
    : identity_(std::move(identity)), uniq_(NextUniq()), onSetFeature_(std::move(onSetFeature)) {}

UhidDevice::~UhidDevice() {
  // Needed because a std::thread that is still joinable when destroyed calls std::terminate.
  Destroy();
}

bool UhidDevice::Start(std::chrono::milliseconds delay) {
  uhid_ = open("/dev/uhid", O_RDWR | O_CLOEXEC);
  if (uhid_ < 0) {
    return false;
  }
  stop_ = eventfd(0, EFD_CLOEXEC);
  if (stop_ < 0) {
    close(uhid_);
    uhid_ = -1;
    return false;
  }
  // The state is set before the thread starts, so a WaitCreated right after Start waits instead of
  // seeing Idle and returning false.
  SetState(State::Creating);
  thread_ = std::thread([this, delay] { Run(delay); });
  return true;
}

bool UhidDevice::WaitCreated() {
  {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return state_ != State::Creating; });
    if (state_ != State::Created) {
      // Failed gives false. Gone can only follow Created, so a device that already vanished still
      // counts as created.
      return state_ == State::Gone;
    }
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!HidrawNodeExists(uniq_)) {
    if (std::chrono::steady_clock::now() >= deadline) {
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

std::chrono::steady_clock::time_point UhidDevice::CreatedAt() const {
  std::lock_guard lock(mutex_);
  return createdAt_;
}

void UhidDevice::Destroy() {
  // A device that was never started, failed to start or was already destroyed has no thread. This
  // makes a second Destroy, such as the destructor's, do nothing.
  if (!thread_.joinable()) {
    return;
  }
  const std::uint64_t one = 1;
  // Writing to the eventfd makes it readable, which wakes the thread's poll both in Run's delay
  // and in Serve.
  if (write(stop_, &one, sizeof one) < 0) {
    // The eventfd cannot be full after one write; nothing else can go wrong here.
  }
  // Joining before closing means the thread never uses a closed descriptor.
  thread_.join();
  close(uhid_);
  close(stop_);
  uhid_ = stop_ = -1;
}

void UhidDevice::SetState(State state) {
  {
    std::lock_guard lock(mutex_);
    state_ = state;
  }
  changed_.notify_all();
}

void UhidDevice::Run(std::chrono::milliseconds delay) {
  pollfd stop{stop_, POLLIN, 0};
  // 0 means the delay ran out with no stop. A stop during the delay, or a poll error, ends the
  // thread as Failed without creating anything. With delay 0, poll returns at once.
  if (poll(&stop, 1, static_cast<int>(delay.count())) != 0) {
    SetState(State::Failed);
    return;
  }
  if (!Create()) {
    SetState(State::Failed);
    return;
  }
  Serve();
}

bool UhidDevice::Create() {
  uhid_event event{};
  event.type = UHID_CREATE2;
  uhid_create2_req& create = event.u.create2;
  // Copies at most the field size minus one, so the zeroed event keeps a terminating zero. The
  // uniq copy below works the same way.
  const std::size_t nameLength = std::min(identity_.name.size(), sizeof create.name - 1);
  std::memcpy(create.name, identity_.name.data(), nameLength);
  std::memcpy(create.uniq, uniq_.data(), std::min(uniq_.size(), sizeof create.uniq - 1));
  // An oversized descriptor fails before any request, and Run then marks the device Failed.
  if (identity_.descriptor.size() > sizeof create.rd_data) {
    return false;
  }
  std::memcpy(create.rd_data, identity_.descriptor.data(), identity_.descriptor.size());
  create.rd_size = static_cast<std::uint16_t>(identity_.descriptor.size());
  create.bus = identity_.bus;
  create.vendor = identity_.vendor;
  create.product = identity_.product;
  // The time is taken before the request, so that arrival latencies are not flattered.
  const auto requestedAt = std::chrono::steady_clock::now();
  if (!WriteEvent(uhid_, event)) {
    return false;
  }
  {
    std::lock_guard lock(mutex_);
    // createdAt_ is written before the state becomes Created, so a waiter woken by Created reads
    // the final time under the same mutex.
    createdAt_ = requestedAt;
  }
  SetState(State::Created);
  return true;
}

void UhidDevice::Serve() {
  pollfd fds[2] = {{uhid_, POLLIN, 0}, {stop_, POLLIN, 0}};
  for (;;) {
    // Blocks without a timeout. Interrupted polls are retried, and any other error leaves the loop
    // to destroy the device.
    if (poll(fds, 2, -1) < 0) {
      if (errno == EINTR) {
        continue;
      }
      break;
    }
    // The stop is checked before reading, so a request pending at that moment gets no answer.
    if (fds[1].revents != 0) {
      break;
    }
    uhid_event event{};
    if (read(uhid_, &event, sizeof event) <= 0) {
      continue;
    }
    if (event.type == UHID_GET_REPORT) {
      // Nothing is ever read from the device.
      Answer(UHID_GET_REPORT_REPLY, event.u.get_report.id, EIO);
    } else if (event.type == UHID_SET_REPORT) {
      const uhid_set_report_req& request = event.u.set_report;
      // Clamped to the data buffer, so an oversized size field cannot read past it.
      const std::size_t size = std::min<std::size_t>(request.size, sizeof request.data);
      // Output and input reports, and every report on a device with no handler, get an error
      // reply.
      ReportAnswer answer = ReportAnswer::Refuse;
      if (request.rtype == UHID_FEATURE_REPORT && onSetFeature_) {
        answer = onSetFeature_(std::span<const std::uint8_t>(request.data, size));
      }
      if (answer == ReportAnswer::Ignore) {
        // Sending nothing leaves the kernel to time the request out.
        continue;
      }
      Answer(UHID_SET_REPORT_REPLY, request.id, answer == ReportAnswer::Refuse ? EIO : 0);
      if (answer == ReportAnswer::AcceptThenVanish) {
        // The reply goes out first, so the report succeeds before the device disappears. Returning
        // here skips the destroy below, which would be a second one.
        SendDestroy();
        SetState(State::Gone);
        return;
      }
    }
  }
  // Reached on a stop signal or a poll error.
  SendDestroy();
  SetState(State::Gone);
}

void UhidDevice::Answer(std::uint32_t type, std::uint32_t id, std::uint16_t error) {
  uhid_event reply{};
  reply.type = type;
  // The two reply kinds keep id and err in different members. The id echoes the request's id.
  if (type == UHID_GET_REPORT_REPLY) {
    reply.u.get_report_reply.id = id;
    reply.u.get_report_reply.err = error;
  } else {
    reply.u.set_report_reply.id = id;
    reply.u.set_report_reply.err = error;
  }
  WriteEvent(uhid_, reply);
}

bool UhidDevice::SendDestroy() {
  uhid_event event{};
  event.type = UHID_DESTROY;
  return WriteEvent(uhid_, event);
}

}  // namespace vantrel::vm
