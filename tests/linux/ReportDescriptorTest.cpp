#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "hid/ReportDescriptor.h"

namespace vantrel {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Inside one application collection, as every real descriptor has it.
Bytes InCollection(const Bytes& body) {
  constexpr std::array<std::uint8_t, 7> kOpening{0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01};
  // Sized once and filled: inserting into a growing vector sets off false array-bounds warnings
  // in GCC 12 at -O3.
  Bytes bytes(kOpening.size() + body.size() + 1);
  const auto bodyStart = std::copy(kOpening.begin(), kOpening.end(), bytes.begin());
  std::copy(body.begin(), body.end(), bodyStart);
  bytes.back() = 0xC0;
  return bytes;
}

// The boot keyboard of the HID class definition, appendix E.6.
const Bytes kBootKeyboard{
    0x05, 0x01, 0x09, 0x06, 0xA1, 0x01, 0x05, 0x07, 0x19, 0xE0, 0x29, 0xE7, 0x15, 0x00, 0x25, 0x01,
    0x75, 0x01, 0x95, 0x08, 0x81, 0x02, 0x95, 0x01, 0x75, 0x08, 0x81, 0x01, 0x95, 0x05, 0x75, 0x01,
    0x05, 0x08, 0x19, 0x01, 0x29, 0x05, 0x91, 0x02, 0x95, 0x01, 0x75, 0x03, 0x91, 0x01, 0x95, 0x06,
    0x75, 0x08, 0x15, 0x00, 0x25, 0x65, 0x05, 0x07, 0x19, 0x00, 0x29, 0x65, 0x81, 0x00, 0xC0};

// The boot mouse of appendix E.10: a physical collection inside the application collection.
const Bytes kMouse{0x05, 0x01, 0x09, 0x02, 0xA1, 0x01, 0x09, 0x01, 0xA1, 0x00, 0x05, 0x09, 0x19,
                   0x01, 0x29, 0x03, 0x15, 0x00, 0x25, 0x01, 0x95, 0x03, 0x75, 0x01, 0x81, 0x02,
                   0x95, 0x01, 0x75, 0x05, 0x81, 0x01, 0x05, 0x01, 0x09, 0x30, 0x09, 0x31, 0x15,
                   0x81, 0x25, 0x7F, 0x75, 0x08, 0x95, 0x02, 0x81, 0x06, 0xC0, 0xC0};

// A vendor device without report IDs: 64-byte input and output reports, an 8-byte feature report.
const Bytes kVendorFeature8 = InCollection({
    0x15, 0x00, 0x26, 0xFF, 0x00, 0x75, 0x08,  // logical 0..255, 8 bits
    0x95, 0x40, 0x09, 0x01, 0x81, 0x02,        // input, 64 bytes
    0x95, 0x40, 0x09, 0x01, 0x91, 0x02,        // output, 64 bytes
    0x95, 0x08, 0x09, 0x01, 0xB1, 0x02,        // feature, 8 bytes
});

// Report 1 has two feature items of 6 bytes (12 in all), report 2 one of 10; report 3 is a
// larger input report.
const Bytes kTwoReportIds = InCollection({
    0x75, 0x08,                                      // 8 bits
    0x85, 0x01, 0x95, 0x06, 0x09, 0x01, 0xB1, 0x02,  // report 1: 6 bytes
    0x85, 0x02, 0x95, 0x0A, 0x09, 0x02, 0xB1, 0x02,  // report 2: 10 bytes
    0x85, 0x01, 0x95, 0x06, 0x09, 0x03, 0xB1, 0x02,  // report 1 again: 6 more
    0x85, 0x03, 0x95, 0x40, 0x09, 0x04, 0x81, 0x02,  // report 3: input, 64 bytes
});

struct ParseCase {
  const char* name;
  Bytes descriptor;
  DescriptorStatus status;
  int byteLength;
};

class ParseFeatureReportSizeTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseFeatureReportSizeTest, GivesLengthOrRefuses) {
  const ParseCase& c = GetParam();
  const FeatureReportSize size = ParseFeatureReportSize(c.descriptor);
  EXPECT_EQ(size.status, c.status);
  EXPECT_EQ(size.byteLength, c.byteLength);
}

constexpr DescriptorStatus kOk = DescriptorStatus::Ok;
constexpr DescriptorStatus kTruncated = DescriptorStatus::Truncated;
constexpr DescriptorStatus kMalformed = DescriptorStatus::Malformed;

Bytes PushedDeep(int depth) {
  Bytes body;
  body.insert(body.end(), static_cast<std::size_t>(depth), 0xA4);
  body.insert(body.end(), static_cast<std::size_t>(depth), 0xB4);
  return InCollection(body);
}

INSTANTIATE_TEST_SUITE_P(
    Descriptors, ParseFeatureReportSizeTest,
    ::testing::Values(
        ParseCase{"BootKeyboardHasNoFeatureReport", kBootKeyboard, kOk, 0},
        ParseCase{"MouseHasNoFeatureReport", kMouse, kOk, 0},
        ParseCase{"VendorFeature8WithoutIdsIs9", kVendorFeature8, kOk, 9},
        ParseCase{"LongestReportIdPlusOne", kTwoReportIds, kOk, 13},
        ParseCase{"BitsRoundUpToBytes", InCollection({0x75, 0x01, 0x95, 0x0C, 0xB1, 0x02}), kOk, 3},
        ParseCase{"FeatureOfNoBitsIsNoReport", InCollection({0x75, 0x08, 0x95, 0x00, 0xB1, 0x02}),
                  kOk, 0},
        ParseCase{"TwoAndFourByteData",
                  InCollection({0x76, 0x08, 0x00, 0x97, 0x03, 0x00, 0x00, 0x00, 0xB1, 0x02}), kOk,
                  4},
        ParseCase{"PopRestoresReportCount",
                  InCollection({0x75, 0x08, 0x95, 0x02, 0xA4, 0x95, 0x20, 0xB4, 0xB1, 0x02}), kOk,
                  3},
        ParseCase{"PopRestoresReportId",
                  InCollection({0x85, 0x01, 0x75, 0x08, 0x95, 0x02, 0xA4, 0x85, 0x02, 0x95, 0x20,
                                0xB1, 0x02, 0xB4, 0xB1, 0x02}),
                  kOk, 33},
        ParseCase{"NestedPushPop",
                  InCollection({0x75, 0x08, 0x95, 0x01, 0xA4, 0x95, 0x02, 0xA4, 0x95, 0x03, 0xB4,
                                0xB4, 0xB1, 0x02}),
                  kOk, 2},
        ParseCase{"PushAtTheDepthLimit", PushedDeep(16), kOk, 0},
        ParseCase{"PushBeyondTheDepthLimit", PushedDeep(17), kMalformed, 0},
        // The long item's data would read as Report Count 64 if it were taken for short items.
        ParseCase{"LongItemSkippedWhole",
                  InCollection({0x75, 0x08, 0x95, 0x01, 0xFE, 0x02, 0x00, 0x95, 0x40, 0xB1, 0x02}),
                  kOk, 2},
        ParseCase{"UnknownItemsSkipped",
                  InCollection({0xF4, 0x0C, 0x75, 0x08, 0x95, 0x01, 0xB1, 0x02, 0x00, 0xD1, 0x01}),
                  kOk, 2},
        ParseCase{"LongestThatFitsSixteenBits",
                  InCollection({0x75, 0x08, 0x96, 0xFE, 0xFF, 0xB1, 0x02}), kOk, 65535},
        ParseCase{"OneByteTooLong", InCollection({0x75, 0x08, 0x96, 0xFF, 0xFF, 0xB1, 0x02}),
                  kMalformed, 0},
        ParseCase{
            "HugeSizeTimesCount",
            InCollection({0x77, 0xFF, 0xFF, 0xFF, 0xFF, 0x97, 0xFF, 0xFF, 0xFF, 0xFF, 0xB1, 0x02}),
            kMalformed, 0},
        ParseCase{"Empty", {}, kMalformed, 0},
        ParseCase{"ReportIdZero", InCollection({0x85, 0x00}), kMalformed, 0},
        ParseCase{"ReportIdAbove255", InCollection({0x86, 0x00, 0x01}), kMalformed, 0},
        ParseCase{"PopWithoutPush", InCollection({0xB4}), kMalformed, 0},
        ParseCase{"EndCollectionWithoutCollection", {0xC0}, kMalformed, 0},
        ParseCase{
            "CollectionNotClosed", {0xA1, 0x01, 0x75, 0x08, 0x95, 0x01, 0xB1, 0x02}, kMalformed, 0},
        ParseCase{"NoCollection", {0x75, 0x08, 0x95, 0x01, 0xB1, 0x02}, kMalformed, 0},
        ParseCase{"ShortItemDataMissing", {0x75}, kTruncated, 0},
        ParseCase{"FourByteDataCut", {0x97, 0x01, 0x02, 0x03}, kTruncated, 0},
        ParseCase{"LongItemHeaderCut", {0xFE, 0x05}, kTruncated, 0},
        ParseCase{"LongItemDataCut", {0xFE, 0x05, 0x00, 0x01, 0x02}, kTruncated, 0}),
    [](const ::testing::TestParamInfo<ParseCase>& param) { return std::string(param.param.name); });

// Every proper prefix of a real descriptor is refused: either an item is cut or a collection is
// left open. Each prefix sits in a buffer of its own exact size, so a read past it shows under
// AddressSanitizer.
TEST(ParseFeatureReportSize, RefusesEveryCutOfRealDescriptors) {
  for (const Bytes* whole : {&kBootKeyboard, &kMouse, &kVendorFeature8, &kTwoReportIds}) {
    ASSERT_EQ(ParseFeatureReportSize(*whole).status, DescriptorStatus::Ok);
    for (std::size_t cut = 0; cut < whole->size(); ++cut) {
      const Bytes prefix(whole->begin(), whole->begin() + static_cast<std::ptrdiff_t>(cut));
      const FeatureReportSize size = ParseFeatureReportSize(prefix);
      EXPECT_NE(size.status, DescriptorStatus::Ok) << "cut at " << cut;
      EXPECT_EQ(size.byteLength, 0) << "cut at " << cut;
    }
  }
}

}  // namespace
}  // namespace vantrel
