#pragma once

#include <QString>
#include <functional>

namespace vantrel {

// Where a command of vantrelctl speaks: standard output for results, standard error for messages.
struct CtlOutput {
  std::function<void(const QString&)> out;
  std::function<void(const QString&)> error;
  bool progressBar = false;  // standard error is a terminal: a write draws its progress there
};

}  // namespace vantrel
