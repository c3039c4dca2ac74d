#pragma once

#include <QString>

#include "check/KeyCapture.h"
#include "dialogs/ActiveLayout.h"
#include "keyboard/SlotStrings.h"

namespace vantrel {

// The texts of the device check.

// What the person is asked to do, and what the dialog says while it waits and while keys come.
QString CheckPromptText();
QString CheckWaitingText();
QString CheckTypingText();

// The outcome of a capture: how many characters came and whether Enter ended them, which of the
// window's strings they equal (or equal but for the Enter at the end), and what the active layout
// did to them compared with the chosen one, naming the active layout when the system told it and it
// is not the chosen one.
QString CheckResultText(const KeyCapture& capture, const SlotStrings& strings,
                        const ActiveLayout& active);

}  // namespace vantrel
