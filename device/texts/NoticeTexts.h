#pragma once

#include <QString>

namespace vantrel {

// The texts of the device link's notices, shared by the window's boxes and the command-line tool.
QString EncodingNoticeText();  // a slot string holds a character the device cannot type
QString AccessDeniedText();    // the device node may not be opened by this user
// How to get access on this system; each system has its own advice (texts/linux, texts/windows).
QString AccessFixText();

}  // namespace vantrel
