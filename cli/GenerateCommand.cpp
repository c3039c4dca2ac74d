#include "Commands.h"
#include "ExitCodes.h"
#include "secrets/RandomString.h"
#include "secrets/SecureWipe.h"

namespace vantrel {

int RunGenerate(int length, CtlOutput& output, HostLayout layout) {
  KeyCodeTable table;
  table.Build(layout);
  // Every class of character, as the window's Auto buttons generate.
  QString text =
      MakeRandomString(table, static_cast<std::uint16_t>(length), true, true, true, true);
  output.out(text);
  output.out(QStringLiteral("\n"));
  SecureWipeString(text);
  return kExitOk;
}

}  // namespace vantrel
