/*
 * Walks a HID report descriptor item by item to find the byte length of its longest feature
 * report. Global items set the report size, count and ID; Push and Pop save and restore them on a
 * bounded stack. Each Feature main item adds size times count bits to the total of the current
 * report ID. Collections must nest and close. Truncated items, bad report IDs, stack misuse or
 * oversized reports refuse the whole descriptor with a status and length 0.
 */
#include "hid/ReportDescriptor.h"

#include <array>
#include <cstddef>
#include <vector>

namespace vantrel {

namespace {

// Item types and tags of the HID class definition, section 6.2.2.
constexpr unsigned kTypeMain = 0;
constexpr unsigned kTypeGlobal = 1;
constexpr unsigned kLongItemPrefix = 0xFE;

constexpr unsigned kMainFeature = 0xB;
constexpr unsigned kMainCollection = 0xA;
constexpr unsigned kMainEndCollection = 0xC;

constexpr unsigned kGlobalReportSize = 0x7;
constexpr unsigned kGlobalReportId = 0x8;
constexpr unsigned kGlobalReportCount = 0x9;
constexpr unsigned kGlobalPush = 0xA;
constexpr unsigned kGlobalPop = 0xB;

// Linux allows four levels; a little more room costs nothing and refuses no real device.
constexpr std::size_t kMaxPushDepth = 16;
// Report IDs are one byte. featureBits keeps a total per ID, with index 0 for reports that come
// before any ID is declared.
constexpr unsigned kMaxReportId = 255;
// FeatureReportByteLength is a 16-bit field, report ID byte included.
constexpr std::uint64_t kMaxReportBits = (0xFFFFu - 1u) * 8u;

// These are the global items this parser tracks; Push copies all three, report ID included.
struct GlobalState {
  std::uint32_t reportSize = 0;
  std::uint32_t reportCount = 0;
  unsigned reportId = 0;  // 0: no report ID declared yet
};

FeatureReportSize Refuse(DescriptorStatus status) {
  return {status, 0};
}

}  // namespace

FeatureReportSize ParseFeatureReportSize(std::span<const std::uint8_t> descriptor) {
  if (descriptor.empty()) {
    return Refuse(DescriptorStatus::Malformed);
  }
  GlobalState global;
  std::vector<GlobalState> stack;
  // The array is zero-initialised, and with 256 entries any accepted report ID indexes it
  // directly.
  std::array<std::uint64_t, kMaxReportId + 1> featureBits{};
  std::size_t collectionDepth = 0;
  bool anyCollection = false;

  std::size_t pos = 0;
  while (pos < descriptor.size()) {
    const unsigned prefix = descriptor[pos];
    if (prefix == kLongItemPrefix) {
      // Long items: prefix, data size, tag, data. None is defined; skip it whole.
      if (descriptor.size() - pos < 3) {
        return Refuse(DescriptorStatus::Truncated);
      }
      // The data size byte follows the prefix. Since pos < size, the subtractions in these checks
      // cannot wrap.
      const std::size_t dataSize = descriptor[pos + 1];
      if (descriptor.size() - pos - 3 < dataSize) {
        return Refuse(DescriptorStatus::Truncated);
      }
      pos += 3 + dataSize;
      continue;
    }

    // In a short item prefix, bits 0-1 give the data size (code 3 means 4 bytes), bits 2-3 the
    // type and bits 4-7 the tag. For example, 0x75 0x08 has size code 1, type 1 (global) and tag
    // 7, so it is Report Size 8.
    const unsigned sizeCode = prefix & 0x3u;
    const std::size_t dataSize = sizeCode == 3 ? 4 : sizeCode;
    const unsigned type = (prefix >> 2) & 0x3u;
    const unsigned tag = prefix >> 4;
    if (descriptor.size() - pos - 1 < dataSize) {
      return Refuse(DescriptorStatus::Truncated);
    }
    // The data is little-endian, and a 4-byte item fills all 32 bits.
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < dataSize; ++i) {
      value |= static_cast<std::uint32_t>(descriptor[pos + 1 + i]) << (8 * i);
    }
    pos += 1 + dataSize;

    if (type == kTypeMain) {
      if (tag == kMainFeature) {
        // For example, Report Size 8 and Report Count 64 under ID 2 add 512 bits to
        // featureBits[2]. A second Feature item under ID 2 adds to the same total.
        std::uint64_t& bits = featureBits[global.reportId];
        // The product of two 32-bit values fits in 64 bits, and the cap below keeps the running
        // sum from wrapping on the next item.
        bits += std::uint64_t{global.reportSize} * global.reportCount;
        if (bits > kMaxReportBits) {
          return Refuse(DescriptorStatus::Malformed);
        }
      } else if (tag == kMainCollection) {
        ++collectionDepth;
        anyCollection = true;
      } else if (tag == kMainEndCollection) {
        if (collectionDepth == 0) {
          return Refuse(DescriptorStatus::Malformed);
        }
        --collectionDepth;
      }
    } else if (type == kTypeGlobal) {
      switch (tag) {
        case kGlobalReportSize:
          global.reportSize = value;
          break;
        case kGlobalReportCount:
          global.reportCount = value;
          break;
        case kGlobalReportId:
          // A Report ID of 0 is reserved, and anything above 255 does not fit the table.
          if (value == 0 || value > kMaxReportId) {
            return Refuse(DescriptorStatus::Malformed);
          }
          global.reportId = value;
          break;
        case kGlobalPush:
          // Nesting pushes deeper than kMaxPushDepth is taken as malformed.
          if (stack.size() == kMaxPushDepth) {
            return Refuse(DescriptorStatus::Malformed);
          }
          stack.push_back(global);
          break;
        case kGlobalPop:
          // A Pop without a matching Push is malformed.
          if (stack.empty()) {
            return Refuse(DescriptorStatus::Malformed);
          }
          global = stack.back();
          stack.pop_back();
          break;
        default:
          break;
      }
    }
    // Local and reserved items carry nothing this parser needs.
  }

  // A descriptor that opens no collection describes no device.
  if (collectionDepth != 0 || !anyCollection) {
    return Refuse(DescriptorStatus::Malformed);
  }
  std::uint64_t longestBits = 0;
  for (const std::uint64_t bits : featureBits) {
    longestBits = bits > longestBits ? bits : longestBits;
  }
  // With no Feature items, the descriptor is valid and the device has no feature report, which is
  // reported as length 0.
  if (longestBits == 0) {
    return {DescriptorStatus::Ok, 0};
  }
  // The bits are rounded up to bytes, plus one for the report ID byte, added whether or not IDs
  // were declared. For example, 512 bits give 64 + 1 = 65.
  return {DescriptorStatus::Ok, static_cast<int>((longestBits + 7) / 8 + 1)};
}

}  // namespace vantrel
