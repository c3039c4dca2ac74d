/*
 * Collects the keys the device types into a check field and decodes them back to the device's key
 * codes. Add takes each press. When the platform gives a scan code, it is mapped to a keyboard
 * usage and then through the chosen layout's table to a code; otherwise the text alone is used.
 * Add counts characters, unknown keys and Enter, and notes whether the layout turned the keys into
 * other characters. After Finish, the next non-modifier press wipes the capture first. SlotsAlike
 * encodes each of the three slot strings the way a write would and compares them code for code.
 */
#include "check/KeyCapture.h"

#include <algorithm>

#include "slot/TextUnits.h"

namespace vantrel {

KeyCapture::KeyCapture(const KeyCodeTable& table, ScanCodeSet set) : table_(table), set_(set) {}

KeyCapture::~KeyCapture() {
  Wipe();
}

KeyCapture::Press KeyCapture::Add(std::uint32_t scanCode, bool shift, QStringView text) {
  const bool withScanCode = scanCode != kNoScanCode;
  std::optional<std::uint8_t> usage;
  if (withScanCode) {
    usage = UsageOfScanCode(set_, scanCode);
    // Modifiers return before the finished check, so a Shift held for the next string does not
    // wipe the previous capture.
    if (usage && IsModifierUsage(*usage)) {
      return Press::Modifier;
    }
  } else if (text.isEmpty()) {
    // Without a scan code, an event with no text is taken as a modifier.
    return Press::Modifier;
  }
  // The device types each string anew: a key after a finished capture starts the next one.
  if (finished_) {
    Wipe();
  }
  std::optional<std::uint8_t> code;
  if (withScanCode) {
    if (usage) {
      code = table_.CodeOfKey(*usage, shift);
    }
    // A key on which the chosen layout types no character holds nothing a slot can.
    if (code && *code != KeyCodeTable::kEnter && table_[*code].Char == 0) {
      code.reset();
    }
    if (code && *code != KeyCodeTable::kEnter) {
      // Only keys decoded to a character are compared, and the comparison can only raise layout_.
      CompareText(table_[*code].Char, text);
    }
  } else {
    // Any press without a scan code marks the whole capture as decoded from text.
    withoutScanCodes_ = true;
    if (text == u"\r" || text == u"\n") {
      code = KeyCodeTable::kEnter;
    } else if (text.size() == 1) {
      // Only a single UTF-16 unit can be looked up; longer text stays without a code and counts as
      // unknown.
      code = table_.CodeOf(text.front().unicode());
    }
  }
  if (code == KeyCodeTable::kEnter) {
    enter_ = true;
    // Enter is neither counted among the characters nor appended to codes_.
    return Press::Enter;
  }
  ++characters_;
  if (!code) {
    ++unknown_;
  } else if (!codes_.Append(*code)) {
    // A code that does not fit is dropped, and overflow_ makes every slot comparison come out
    // empty.
    overflow_ = true;
  }
  return Press::Character;
}

void KeyCapture::CompareText(char16_t sent, QStringView text) {
  if (text.size() == 1 && text.front() == sent) {
    return;
  }
  const QChar sentChar(sent);
  const bool otherCase = text.size() == 1 && sentChar.isLetter() && text.front().isLetter() &&
                         text.front().toLower() == sentChar.toLower();
  // For example, sent 'a' with text "A" gives LetterCase, while text ";" gives Changed. std::max
  // keeps the strongest effect seen so far.
  layout_ = std::max(layout_, otherCase ? LayoutEffect::LetterCase : LayoutEffect::Changed);
}

QString KeyCapture::Text() const {
  QString text;
  text.reserve(static_cast<qsizetype>(codes_.size()));
  for (const std::uint8_t code : codes_) {
    text.append(QChar(table_[code].Char));
  }
  return text;
}

std::vector<std::uint8_t> KeyCapture::MatchingSlots(const SlotStrings& strings) const {
  return SlotsAlike(strings, false);
}

std::vector<std::uint8_t> KeyCapture::SlotsDifferingOnlyInEnter(const SlotStrings& strings) const {
  return SlotsAlike(strings, true);
}

std::vector<std::uint8_t> KeyCapture::SlotsAlike(const SlotStrings& strings,
                                                 bool otherEnter) const {
  std::vector<std::uint8_t> matching;
  // An unknown or dropped key means the captured codes are incomplete, so no slot can be said to
  // match.
  if (unknown_ > 0 || overflow_) {
    return matching;
  }
  // Compared as the write would send them: the codes, Enter when asked for, the terminator.
  CodeSequence captured;
  for (const std::uint8_t code : codes_) {
    captured.Append(code);
  }
  if (enter_) {
    captured.Append(KeyCodeTable::kEnter);
  }
  captured.Append(KeyCodeTable::kTerminator);
  for (std::uint8_t slot = 1; slot <= 3; ++slot) {
    CodeSequence expected;
    // The Enter option compared is the slot's own, or its opposite when otherEnter is set.
    const bool enter = strings.enter.at(slot - 1) != otherEnter;
    // A slot whose string cannot be encoded matches nothing.
    if (EncodeSlotString(table_, Utf16Units(strings.texts.at(slot - 1)), enter, expected) ==
            EncodeResult::Ok &&
        std::equal(captured.begin(), captured.end(), expected.begin(), expected.end())) {
      matching.push_back(slot);
    }
  }
  return matching;
}

void KeyCapture::Wipe() {
  codes_.Wipe();
  characters_ = 0;
  unknown_ = 0;
  overflow_ = false;
  enter_ = false;
  withoutScanCodes_ = false;
  layout_ = LayoutEffect::None;
  // Every count and flag is reset, so Empty() holds afterwards and the next key is taken without
  // another wipe.
  finished_ = false;
}

}  // namespace vantrel
