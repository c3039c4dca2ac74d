#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

#include "keyboard/HostLayout.h"
#include "secrets/RandomString.h"

namespace vantrel {

// What the command line of vantrelctl asks for.
struct CtlRequest {
  enum class Command { Usage, Help, Version, List, Write, Generate, Watch };

  Command command = Command::Usage;
  QString problem;                     // for Usage: what is wrong, in one phrase
  bool json = false;                   // list
  std::uint8_t slot = 0;               // write: 1, 2 or 3
  bool enter = false;                  // write
  QString device;                      // write: only this node; empty for every device
  bool show = false;                   // write: name a character the device cannot type
  int length = kGeneratedLength;       // generate
  HostLayout layout = HostLayout::Us;  // write and generate: the computer's layout
};

// `arguments` without the program name. The string to write is never taken from here: every
// user can read a command line.
CtlRequest ParseCtlArguments(const QStringList& arguments);

QString CtlHelpText();
// "vantrelctl: PROBLEM; справка: vantrelctl --help" and a line end.
QString CtlUsageText(const QString& problem);

}  // namespace vantrel
