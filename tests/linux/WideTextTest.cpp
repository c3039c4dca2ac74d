/*
 * Checks Utf16FromWide against a table of wide strings. Plain and Cyrillic text pass through
 * unchanged, and code points above U+FFFF become surrogate pairs. Lone surrogates and values past
 * U+10FFFF each become U+FFFD.
 */
#include <gtest/gtest.h>

#include <string>

#include "hid/linux/WideText.h"

namespace vantrel {
namespace {

// One input and the UTF-16 text it must convert to.
struct WideCase {
  std::wstring wide;
  std::u16string utf16;
};

class Utf16FromWideTest : public ::testing::TestWithParam<WideCase> {};

TEST_P(Utf16FromWideTest, Converts) {
  EXPECT_EQ(Utf16FromWide(GetParam().wide.c_str()), GetParam().utf16);
}

// Worked pair: 0x1F600 minus 0x10000 is 0xF600. Its top ten bits, 0x3D, give 0xD800 + 0x3D =
// 0xD83D, and its low ten bits, 0x200, give 0xDC00 + 0x200 = 0xDE00. wchar_t(-1) lies outside
// every code point whether wchar_t is signed or not.
INSTANTIATE_TEST_SUITE_P(
    Strings, Utf16FromWideTest,
    ::testing::Values(WideCase{L"", u""}, WideCase{L"Vantrel", u"Vantrel"},
                      WideCase{L" Vantrel\t", u" Vantrel\t"}, WideCase{L"Вантрел", u"Вантрел"},
                      WideCase{std::wstring{L'a', wchar_t(0xFFFF), L'b'}, u"a\uFFFFb"},
                      // Beyond the BMP: a surrogate pair.
                      WideCase{std::wstring{wchar_t(0x1F600)}, u"\xD83D\xDE00"},
                      WideCase{std::wstring{wchar_t(0x10FFFF)}, u"\xDBFF\xDFFF"},
                      // Not code points: a lone surrogate and values past U+10FFFF.
                      WideCase{std::wstring{L'x', wchar_t(0xD800), L'y'}, u"x\uFFFDy"},
                      WideCase{std::wstring{wchar_t(0x110000)}, u"\uFFFD"},
                      WideCase{std::wstring{wchar_t(-1)}, u"\uFFFD"}));

}  // namespace
}  // namespace vantrel
