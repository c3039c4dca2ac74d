#pragma once

#include <QString>

#include "keyboard/HostLayout.h"

namespace vantrel {

// How the window names each layout, as in its choice: "Английская (US)", "Русская"…
QString HostLayoutCaption(HostLayout layout);

// What status panel 1 says the fields take on `layout`, naming the layout in short.
QString LayoutCharactersNotice(HostLayout layout);

}  // namespace vantrel
