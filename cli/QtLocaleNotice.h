#pragma once

namespace vantrel {

// From now on Qt's notice that it switched a locale whose character encoding is not UTF-8 to a
// UTF-8 one is not printed. Qt 6.8 gives it while the application object is made, under LANG=C for
// one, and a command's standard error is for the command's own messages.
void HoldBackQtLocaleNotice();

}  // namespace vantrel
