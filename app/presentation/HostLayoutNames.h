#pragma once

#include <QLocale>
#include <QString>

#include "keyboard/HostLayout.h"

namespace vantrel {

// How the window names each layout, as in its choice: "Английская (US)", "Русская"…
QString HostLayoutCaption(HostLayout layout);

// What status panel 1 says the fields take on `layout`, naming the layout in short.
QString LayoutCharactersNotice(HostLayout layout);

// Whether Qt's input locale is that of `layout`: the language and the country it is made for.
bool IsLocaleOf(const QLocale& locale, HostLayout layout);

}  // namespace vantrel
