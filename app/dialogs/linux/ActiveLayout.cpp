#include <QGuiApplication>
#include <memory>
#include <utility>

#include "dialogs/ActiveLayout.h"

// Last: Xlib's macros (None, KeyPress, Bool…) would clash with names in the headers above.
#include <X11/XKBlib.h>

namespace vantrel {

namespace {

// The names xkeyboard-config gives the layouts the window offers.
std::optional<HostLayout> OfferedLayout(const QString& name) {
  static const std::pair<const char*, HostLayout> kNames[] = {
      {"English (US)", HostLayout::Us},
      {"Russian", HostLayout::Russian},
      {"German", HostLayout::German},
      {"French", HostLayout::French},
      {"English (UK)", HostLayout::British}};
  for (const auto& [known, layout] : kNames) {
    if (name == QLatin1String(known)) {
      return layout;
    }
  }
  return std::nullopt;
}

// The name of the core keyboard's active group, as the keymap the X server holds names it.
QString GroupName(Display* display) {
  XkbStateRec state{};
  if (XkbGetState(display, XkbUseCoreKbd, &state) != Success) {
    return {};
  }
  const std::unique_ptr<XkbDescRec, void (*)(XkbDescPtr)> keyboard(
      XkbAllocKeyboard(), [](XkbDescPtr desc) { XkbFreeKeyboard(desc, 0, True); });
  if (!keyboard || XkbGetNames(display, XkbGroupNamesMask, keyboard.get()) != Success ||
      keyboard->names == nullptr || state.group >= XkbNumKbdGroups) {
    return {};
  }
  const Atom atom = keyboard->names->groups[state.group];
  if (atom == None) {
    return {};
  }
  char* name = XGetAtomName(display, atom);
  if (name == nullptr) {
    return {};
  }
  // xkeyboard-config writes its names in UTF-8, and the server keeps their bytes.
  QString text = QString::fromUtf8(name);
  XFree(name);
  return text;
}

}  // namespace

ActiveLayout ReadActiveLayout() {
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  Display* display = x11 != nullptr ? x11->display() : nullptr;
  if (display == nullptr) {
    return {};
  }
  QString name = GroupName(display);
  std::optional<HostLayout> offered = OfferedLayout(name);
  return {std::move(name), offered};
}

}  // namespace vantrel
