/*
 * Turns a slot string into the key codes the device is sent. CodeSequence holds them in a fixed
 * array and zeroes that array when wiped or destroyed. EncodeSlotString fills the sequence, and
 * FirstUnencodable together with CharacterPosition locate the character that stopped it.
 * EncodedSlot does the encoding once per write command.
 */
#include "slot/SlotCodes.h"

#include <QChar>

#include "secrets/SecureWipe.h"

namespace vantrel {

CodeSequence::~CodeSequence() {
  Wipe();
}

bool CodeSequence::Append(std::uint8_t code) {
  // When full, the code is refused and the stored codes are left as they are.
  if (count_ == kCapacity) {
    return false;
  }
  codes_[count_++] = code;
  return true;
}

void CodeSequence::Wipe() {
  // The whole array is zeroed, not only the used part, so the codes of an earlier longer string go
  // as well.
  SecureWipe(codes_.data(), codes_.size());
  count_ = 0;
}

EncodeResult EncodeSlotString(const KeyCodeTable& table, std::u16string_view text, bool addEnter,
                              CodeSequence& out) {
  // Wiping first means a failure never leaves codes from a previous encoding behind.
  out.Wipe();
  // At most 148 units plus Enter and the terminator make 150 codes, under the capacity of 255, so
  // no Append here can be refused.
  if (text.size() > static_cast<std::size_t>(kMaxSlotLength)) {
    return EncodeResult::TooLong;
  }
  for (const char16_t unit : text) {
    const std::optional<std::uint8_t> code = table.CodeOf(unit);
    if (!code) {
      out.Wipe();
      return EncodeResult::NoCode;
    }
    out.Append(*code);
  }
  if (addEnter) {
    out.Append(KeyCodeTable::kEnter);
  }
  out.Append(KeyCodeTable::kTerminator);
  return EncodeResult::Ok;
}

std::optional<std::size_t> FirstUnencodable(const KeyCodeTable& table, std::u16string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!table.CodeOf(text[i])) {
      return i;
    }
  }
  return std::nullopt;
}

int CharacterPosition(std::u16string_view text, std::size_t unitIndex) {
  int position = 1;
  // For text "a", a surrogate pair, then "b", with unitIndex 3: i=0 gives 2, i=1 gives 3, and i=2
  // pairs with i=1, so "b" is at position 3. An index past the end stops at the text's length.
  for (std::size_t i = 0; i < unitIndex && i < text.size(); ++i) {
    // The low half of a pair belongs to the character its high half started.
    const bool pairsWithPrevious =
        i > 0 && QChar::isLowSurrogate(text[i]) && QChar::isHighSurrogate(text[i - 1]);
    if (!pairsWithPrevious) {
      ++position;
    }
  }
  return position;
}

EncodedSlot::EncodedSlot(const KeyCodeTable& table, std::u16string_view text, bool addEnter)
    : result(EncodeSlotString(table, text, addEnter, codes)) {
  if (result == EncodeResult::NoCode) {
    unencodablePosition = CharacterPosition(text, FirstUnencodable(table, text).value_or(0));
  }
}

}  // namespace vantrel
