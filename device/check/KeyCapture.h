#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <vector>

#include "keyboard/KeyCodeTable.h"
#include "keyboard/ScanCodes.h"
#include "keyboard/SlotStrings.h"
#include "slot/SlotCodes.h"

namespace vantrel {

// How the text the computer's layout made of the key presses compares with what the device sent.
// Ordered: a later value outweighs an earlier one.
enum class LayoutEffect {
  None,
  LetterCase,  // only letters came in the other case, as with Caps Lock on
  Changed,     // other characters came: the active layout is not the chosen one
};

// What the device typed into the check, decoded key by key from the scan codes to the key codes
// it holds, so that the active layout cannot disguise it. It holds a password, so it wipes itself
// when it goes.
class KeyCapture {
 public:
  static constexpr std::uint32_t kNoScanCode = 0;

  enum class Press { Character, Enter, Modifier };

  KeyCapture(const KeyCodeTable& table, ScanCodeSet set);
  ~KeyCapture();
  KeyCapture(const KeyCapture&) = delete;
  KeyCapture& operator=(const KeyCapture&) = delete;

  // One key press: its native scan code (kNoScanCode when the platform gave none), whether Shift
  // was held, and the text the layout made of it. Without a scan code the text is all there is.
  Press Add(std::uint32_t scanCode, bool shift, QStringView text);
  // The typing is over; the next key that is no modifier starts a new capture.
  void Finish() { finished_ = true; }

  bool Empty() const { return characters_ == 0 && !enter_; }
  // Presses other than modifiers and Enter, and those of them that are no character the device
  // holds (a key it never presses, or a text without a key code).
  int Characters() const { return characters_; }
  int Unknown() const { return unknown_; }
  bool EndedByEnter() const { return enter_; }
  bool WithoutScanCodes() const { return withoutScanCodes_; }
  LayoutEffect Layout() const { return layout_; }
  // The layout the computer is meant to type with, which the decoding follows.
  HostLayout ChosenLayout() const { return table_.Layout(); }

  // The characters the device holds, as far as they were decoded.
  QString Text() const;
  // The slots (1 to 3) whose string and Enter option are exactly what came.
  std::vector<std::uint8_t> MatchingSlots(const SlotStrings& strings) const;
  // The slots whose string is what came but whose Enter option is the other one: Enter came and
  // the slot goes without, or the reverse.
  std::vector<std::uint8_t> SlotsDifferingOnlyInEnter(const SlotStrings& strings) const;

  void Wipe();

 private:
  void CompareText(char16_t sent, QStringView text);
  // The slots whose string is what came, with the Enter option that came or, when `otherEnter`,
  // with the other one.
  std::vector<std::uint8_t> SlotsAlike(const SlotStrings& strings, bool otherEnter) const;

  const KeyCodeTable& table_;
  ScanCodeSet set_;
  CodeSequence codes_;  // the decoded characters, without Enter
  int characters_ = 0;
  int unknown_ = 0;
  bool overflow_ = false;
  bool enter_ = false;
  bool withoutScanCodes_ = false;
  bool finished_ = false;
  LayoutEffect layout_ = LayoutEffect::None;
};

}  // namespace vantrel
