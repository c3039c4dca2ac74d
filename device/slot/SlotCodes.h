#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "keyboard/KeyCodeTable.h"
#include "slot/SlotProtocol.h"

namespace vantrel {

// The key codes of one write: the string's codes, Enter when asked for, and the terminator.
// It holds a password, so it wipes itself when it goes.
class CodeSequence {
 public:
  static constexpr std::size_t kCapacity = 255;

  CodeSequence() = default;
  ~CodeSequence();
  CodeSequence(const CodeSequence&) = delete;
  CodeSequence& operator=(const CodeSequence&) = delete;

  std::size_t size() const { return count_; }
  std::uint8_t operator[](std::size_t i) const { return codes_[i]; }
  const std::uint8_t* begin() const { return codes_.data(); }
  const std::uint8_t* end() const { return codes_.data() + count_; }

  bool Append(std::uint8_t code);
  void Wipe();

 private:
  std::array<std::uint8_t, kCapacity> codes_{};
  std::size_t count_ = 0;
};

enum class EncodeResult { Ok, TooLong, NoCode };

// Turns `text` into `out`: one code per UTF-16 unit, then 96 when `addEnter`, then 0. On a
// failure `out` is left empty.
EncodeResult EncodeSlotString(const KeyCodeTable& table, std::u16string_view text, bool addEnter,
                              CodeSequence& out);

// The index of the first UTF-16 unit of `text` that has no key code; nullopt when every one has.
std::optional<std::size_t> FirstUnencodable(const KeyCodeTable& table, std::u16string_view text);

// The 1-based position of the character that UTF-16 unit `unitIndex` of `text` belongs to, as a
// person counts characters: a pair of surrogates is one.
int CharacterPosition(std::u16string_view text, std::size_t unitIndex);

// A slot's string turned into its key codes once, when a write command starts, so that every
// device of the pass gets the same codes. Wipes them when it goes.
struct EncodedSlot {
  EncodedSlot(const KeyCodeTable& table, std::u16string_view text, bool addEnter);

  CodeSequence codes;  // first: `result` is computed into it
  EncodeResult result = EncodeResult::Ok;
  int unencodablePosition = 0;  // 1-based, for EncodeResult::NoCode
};

}  // namespace vantrel
