#pragma once

#include <QString>

#include "keyboard/HostLayout.h"
#include "slot/UnwritableCharacter.h"

namespace vantrel {

// The window's notes about a slot's string, shown after the status text and on the field.

// Slot `slot` holds a character the device cannot type on `layout`. The character itself is named
// only when `nameCharacter`, that is while the strings are shown.
QString UnwritableNote(int slot, const UnwritableCharacter& found, bool nameCharacter,
                       HostLayout layout = HostLayout::Us);

// A paste into slot `slot` offered `offered` characters, of which `kept` fitted.
QString InsertionCutNote(int slot, int kept, int offered);

}  // namespace vantrel
