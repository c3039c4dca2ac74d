/*
 * Tests the backend's pure Windows helpers without any device. Error codes are mapped to HidResult
 * separately for opening and for sending. A HID string buffer is cut to its text, and wide text is
 * converted to UTF-8. Each test is a case table run through one helper.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hid/windows/WindowsHidErrors.h"
#include "hid/windows/WindowsText.h"

namespace vantrel {
namespace {

struct ErrorCase {
  DWORD error;
  HidResult onOpen;
  HidResult onSend;
};

// Access denied is the only listed error whose meaning differs: AccessDenied on open, Refused on
// send. The missing-device errors are Gone both ways, and the rest listed fall back to Refused,
// even ERROR_SUCCESS.
TEST(WindowsHidErrors, EachErrorMeansWhatItMeansForOpeningAndForSending) {
  const std::vector<ErrorCase> cases = {
      {ERROR_ACCESS_DENIED, HidResult::AccessDenied, HidResult::Refused},
      {ERROR_FILE_NOT_FOUND, HidResult::Gone, HidResult::Gone},
      {ERROR_PATH_NOT_FOUND, HidResult::Gone, HidResult::Gone},
      {ERROR_DEVICE_NOT_CONNECTED, HidResult::Gone, HidResult::Gone},
      {ERROR_DEV_NOT_EXIST, HidResult::Gone, HidResult::Gone},
      // A stalled request and a bad argument (Wine's answer for a report the device lacks).
      {ERROR_GEN_FAILURE, HidResult::Refused, HidResult::Refused},
      {ERROR_INVALID_PARAMETER, HidResult::Refused, HidResult::Refused},
      {ERROR_SHARING_VIOLATION, HidResult::Refused, HidResult::Refused},
      {ERROR_SUCCESS, HidResult::Refused, HidResult::Refused},
  };
  for (const ErrorCase& c : cases) {
    EXPECT_EQ(HidResultOfOpenError(c.error), c.onOpen) << "error " << c.error;
    EXPECT_EQ(HidResultOfSendError(c.error), c.onSend) << "error " << c.error;
  }
}

// Copies at most size characters and pads with NULs, so text longer than size - 1 leaves no NUL in
// the buffer.
std::vector<wchar_t> Buffer(const std::wstring& text, std::size_t size) {
  std::vector<wchar_t> buffer(size, L'\0');
  std::copy(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(std::min(size, text.size())),
            buffer.begin());
  return buffer;
}

TEST(HidStringFromBuffer, EndsAtTheFirstNulAndNeverPassesTheLongestStringWindowsAllows) {
  const std::wstring longest(kHidStringChars, L'x');
  struct Case {
    std::vector<wchar_t> buffer;
    std::u16string expected;
  };
  // For example, longest plus "y" fills all kHidStringChars + 1 elements with no NUL, yet the
  // result stops at kHidStringChars x's. Non-ASCII text and a surrogate pair pass through
  // unchanged. An empty vector gives empty text.
  const std::vector<Case> cases = {
      {Buffer(L"Vantrel", kHidStringChars + 1), u"Vantrel"},
      {Buffer(L"", kHidStringChars + 1), u""},
      {{}, u""},
      {Buffer(std::wstring(L"Van\0trel", 8), kHidStringChars + 1), u"Van"},
      // Full length: Windows leaves no NUL; the last element of the buffer is not text.
      {Buffer(longest + L"y", kHidStringChars + 1), std::u16string(kHidStringChars, u'x')},
      {Buffer(L"Устройство", kHidStringChars + 1), u"Устройство"},
      {Buffer(L"\xD83D\xDD11 key", kHidStringChars + 1), u"\xD83D\xDD11 key"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HidStringFromBuffer(c.buffer), c.expected);
  }
}

TEST(Utf8FromWide, KeepsAsciiPathsAndEncodesTheRest) {
  EXPECT_EQ(Utf8FromWide(L""), "");
  EXPECT_EQ(Utf8FromWide(L"\\\\?\\hid#vid_1209&pid_0001#7&1a2b&0&0000#{4d1e55b2}"),
            "\\\\?\\hid#vid_1209&pid_0001#7&1a2b&0&0000#{4d1e55b2}");
  // The two-byte-per-character letters become two bytes each, and the surrogate pair becomes one
  // four-byte sequence rather than two separate encodings.
  EXPECT_EQ(Utf8FromWide(L"\u00e9\u0416\xD83D\xDD11"), "\xC3\xA9\xD0\x96\xF0\x9F\x94\x91");
}

}  // namespace
}  // namespace vantrel
