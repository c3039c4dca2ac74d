#pragma once

#include <QLocale>
#include <QString>
#include <cstdint>
#include <vector>

#include "check/KeyCapture.h"

namespace vantrel {

// The texts of the device check.

// What the person is asked to do, and what the dialog says while it waits and while keys come.
QString CheckPromptText();
QString CheckWaitingText();
QString CheckTypingText();

// The name of the layout Qt reports, such as "русский (Россия)"; empty when Qt cannot tell one
// other than the chosen layout (no locale, or the chosen one's own while the text came out
// changed).
QString LayoutName(const QLocale& locale, HostLayout chosen = HostLayout::Us);

// The outcome of a capture: how many characters came and whether Enter ended them, which slots
// they equal, and what the active layout did to them compared with the chosen one. `layoutName` as
// LayoutName() gives it.
QString CheckResultText(const KeyCapture& capture, const std::vector<std::uint8_t>& matching,
                        const QString& layoutName);

}  // namespace vantrel
