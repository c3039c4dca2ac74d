#include <windows.h>

#include <cstdint>
#include <vector>

#include "dialogs/ActiveLayout.h"

namespace vantrel {

namespace {

// The languages whose own layout is one the window offers.
std::optional<HostLayout> OfferedLayout(LANGID language) {
  switch (language) {
    case MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US):
      return HostLayout::Us;
    case MAKELANGID(LANG_RUSSIAN, SUBLANG_RUSSIAN_RUSSIA):
      return HostLayout::Russian;
    case MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN):
      return HostLayout::German;
    case MAKELANGID(LANG_FRENCH, SUBLANG_FRENCH):
      return HostLayout::French;
    case MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_UK):
      return HostLayout::British;
    default:
      return std::nullopt;
  }
}

// The language's name in the language of Windows' own texts, as its language bar shows it.
QString LanguageName(LANGID language) {
  const LCID locale = MAKELCID(language, SORT_DEFAULT);
  const int size = GetLocaleInfoW(locale, LOCALE_SLOCALIZEDDISPLAYNAME, nullptr, 0);
  if (size <= 1) {
    return {};
  }
  std::vector<wchar_t> name(static_cast<std::size_t>(size));
  if (GetLocaleInfoW(locale, LOCALE_SLOCALIZEDDISPLAYNAME, name.data(), size) != size) {
    return {};
  }
  return QString::fromWCharArray(name.data(), size - 1);
}

}  // namespace

// The high word of the thread's layout handle names the physical layout: the language whose own
// layout it is (0x0419 for the Russian one, even when it is added to another language), or, with
// its top bits set, an input method or a variant such as Dvorak, which no language names.
ActiveLayout ReadActiveLayout() {
  const auto handle = reinterpret_cast<std::uintptr_t>(GetKeyboardLayout(0));
  const auto layout = static_cast<LANGID>((handle >> 16) & 0xFFFF);
  if (layout == 0 || (layout & 0xE000) == 0xE000) {
    return {};
  }
  return {LanguageName(layout), OfferedLayout(layout)};
}

}  // namespace vantrel
