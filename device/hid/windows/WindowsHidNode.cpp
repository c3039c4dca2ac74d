#include "hid/windows/WindowsHidNode.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

extern "C" {
#include <hidsdi.h>
}

#include "hid/windows/HidInterfaces.h"
#include "hid/windows/WindowsHidErrors.h"
#include "hid/windows/WindowsText.h"
#include "secrets/MemoryWipe.h"

namespace vantrel {

namespace {

struct HandleCloser {
  void operator()(void* handle) const { CloseHandle(handle); }
};
using Handle = std::unique_ptr<void, HandleCloser>;

// nullptr when the device cannot be opened; GetLastError() says why.
Handle OpenInterface(const std::wstring& path, DWORD access) {
  HANDLE handle = CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, 0, nullptr);
  return Handle(handle == INVALID_HANDLE_VALUE ? nullptr : handle);
}

// For sending: read and write access where the system grants it, else none. Windows holds
// keyboards and mice open exclusively for their drivers and refuses them to others for reading,
// yet lets a handle without access rights send and fetch feature reports.
Handle OpenForReports(const std::wstring& path) {
  Handle handle = OpenInterface(path, GENERIC_READ | GENERIC_WRITE);
  if (!handle && GetLastError() == ERROR_ACCESS_DENIED) {
    handle = OpenInterface(path, 0);
  }
  return handle;
}

}  // namespace

WindowsHidNode::WindowsHidNode(std::wstring interfacePath)
    : interfacePath_(std::move(interfacePath)) {}

WindowsHidNode::~WindowsHidNode() {
  Close();
}

std::optional<std::u16string> WindowsHidNode::ReadProductString() {
  // An empty string is asked again: some devices are listed before their strings can be read.
  if (product_ && !product_->empty()) {
    return product_;
  }
  const Handle handle = OpenInterface(interfacePath_, 0);
  if (!handle) {
    return std::nullopt;
  }
  std::array<wchar_t, kHidStringChars + 1> buffer{};
  if (!HidD_GetProductString(handle.get(), buffer.data(),
                             static_cast<ULONG>(buffer.size() * sizeof(wchar_t)))) {
    return std::nullopt;
  }
  product_ = HidStringFromBuffer(buffer);
  return product_;
}

std::optional<int> WindowsHidNode::ReadFeatureReportByteLength() {
  const Handle handle = OpenInterface(interfacePath_, 0);
  if (!handle) {
    return std::nullopt;
  }
  PHIDP_PREPARSED_DATA preparsed = nullptr;
  if (!HidD_GetPreparsedData(handle.get(), &preparsed)) {
    return std::nullopt;
  }
  HIDP_CAPS caps{};
  const NTSTATUS status = HidP_GetCaps(preparsed, &caps);
  HidD_FreePreparsedData(preparsed);
  if (status != HIDP_STATUS_SUCCESS) {
    return std::nullopt;
  }
  return caps.FeatureReportByteLength;
}

std::string WindowsHidNode::Path() const {
  return Utf8FromWide(interfacePath_);
}

bool WindowsHidNode::MayOpen() {
  if (open_) {
    return true;
  }
  return OpenForReports(interfacePath_) != nullptr;
}

HidResult WindowsHidNode::Open() {
  if (open_) {
    return HidResult::Accepted;
  }
  Handle handle = OpenForReports(interfacePath_);
  if (!handle) {
    const HidResult result = HidResultOfOpenError(GetLastError());
    return result == HidResult::Refused && !StillPresent() ? HidResult::Gone : result;
  }
  open_ = handle.release();
  return HidResult::Accepted;
}

void WindowsHidNode::Close() {
  if (open_) {
    CloseHandle(open_);
    open_ = nullptr;
  }
}

HidResult WindowsHidNode::SendFeatureReport(std::span<const std::uint8_t> report) {
  if (!open_ || report.empty()) {
    return HidResult::Refused;
  }
  // HidD_SetFeature takes a buffer it may write to; the report is copied so the caller's stays
  // const, and the copy is wiped since a report carries a piece of a secret.
  std::vector<std::uint8_t> buffer(report.begin(), report.end());
  const bool sent =
      HidD_SetFeature(open_, buffer.data(), static_cast<ULONG>(buffer.size())) != FALSE;
  const DWORD error = sent ? ERROR_SUCCESS : GetLastError();
  SecureWipe(buffer.data(), buffer.size());
  if (sent) {
    return HidResult::Accepted;
  }
  const HidResult result = HidResultOfSendError(error);
  return result == HidResult::Refused && !StillPresent() ? HidResult::Gone : result;
}

bool WindowsHidNode::StillPresent() {
  const std::vector<std::wstring> present = ListHidInterfaces();
  return std::find(present.begin(), present.end(), interfacePath_) != present.end();
}

}  // namespace vantrel
