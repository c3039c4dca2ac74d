#pragma once

#include <QString>
#include <optional>

#include "keyboard/HostLayout.h"

namespace vantrel {

// The keyboard layout the computer types with now, as far as the system's keyboard state tells.
struct ActiveLayout {
  // How the system names it, such as "Russian"; empty when the system does not tell.
  QString name;
  // Which of the window's layouts it is, when it is one of them.
  std::optional<HostLayout> offered;
};

// Asks the system: on X11 the active XKB group, on Windows the layout of this thread. Elsewhere
// (another platform, Wayland, a failure) it knows nothing.
ActiveLayout ReadActiveLayout();

}  // namespace vantrel
