/*
 * Reads what sysfs tells about hidraw nodes. DeviceOf resolves a node's device link under the
 * configured root into the absolute path of its HID device directory. ReportDescriptor reads the
 * report_descriptor file in such a directory, up to the kernel's size cap.
 */
#include "hid/linux/HidrawSysfs.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <climits>
#include <cstdlib>

namespace vantrel {

namespace {

// The kernel caps report descriptors at 4096 bytes (HID_MAX_DESCRIPTOR_SIZE).
constexpr std::size_t kMaxDescriptorSize = 4096;

}  // namespace

std::optional<std::string> HidrawSysfs::DeviceOf(const std::string& name) const {
  // A name holding a slash, or naming . or .., would reach outside class/hidraw, so only a plain
  // entry name is looked up.
  if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..") {
    return std::nullopt;
  }
  const std::string link = root_ + "/class/hidraw/" + name + "/device";
  char resolved[PATH_MAX];
  if (realpath(link.c_str(), resolved) == nullptr) {
    return std::nullopt;
  }
  return std::string(resolved);
}

std::optional<std::vector<std::uint8_t>> HidrawSysfs::ReportDescriptor(
    const std::string& devicePath) {
  const std::string file = devicePath + "/report_descriptor";
  const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    return std::nullopt;
  }
  // One byte more than the largest descriptor, so that an oversized file shows as such.
  std::vector<std::uint8_t> bytes(kMaxDescriptorSize + 1);
  std::size_t filled = 0;
  bool failed = false;
  // The loop ends at end of file (got is 0), on an error other than EINTR, or once all 4097 bytes
  // are filled.
  while (filled < bytes.size()) {
    const ssize_t got = read(fd, bytes.data() + filled, bytes.size() - filled);
    if (got < 0 && errno == EINTR) {
      continue;
    }
    if (got <= 0) {
      failed = got < 0;
      break;
    }
    filled += static_cast<std::size_t>(got);
  }
  close(fd);
  // Filling all 4097 bytes means the file is larger than any descriptor the kernel allows, so it
  // is refused rather than cut short.
  if (failed || filled > kMaxDescriptorSize) {
    return std::nullopt;
  }
  bytes.resize(filled);
  return bytes;
}

}  // namespace vantrel
