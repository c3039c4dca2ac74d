#include "keyboard/HostLayout.h"

namespace vantrel {

namespace {

// Every row pairs its keys one for one; a slip in the data stops the build.
template <std::size_t N>
constexpr bool RowsPair(const LayoutKeyRow (&rows)[N]) {
  for (const LayoutKeyRow& row : rows) {
    if (row.usKeys.size() != row.typed.size()) {
      return false;
    }
  }
  return true;
}

// The rows below are the first two levels (plain and with Shift) of group 1 of each layout's
// definition in xkeyboard-config (Debian's xkb-data, /usr/share/X11/xkb/symbols). Characters
// that need AltGr are on level 3 and up and have no code.

// symbols/ru, xkb_symbols "winkeys" (the default, with ru(common)): ЙЦУКЕН.
constexpr LayoutKeyRow kRussian[] = {
    {u"`1234567890-=", u"ё1234567890-="},
    {u"~!@#$%^&*()_+", u"Ё!\"№;%:?*()_+"},
    {u"qwertyuiop[]\\", u"йцукенгшщзхъ\\"},
    {u"QWERTYUIOP{}|", u"ЙЦУКЕНГШЩЗХЪ/"},
    {u"asdfghjkl;'", u"фывапролджэ"},
    {u"ASDFGHJKL:\"", u"ФЫВАПРОЛДЖЭ"},
    {u"zxcvbnm,./", u"ячсмитьбю."},
    {u"ZXCVBNM<>?", u"ЯЧСМИТЬБЮ,"},
    {u" ", u" "},
};

// symbols/de, xkb_symbols "basic": QWERTZ. ^ ´ and ` are dead keys.
constexpr LayoutKeyRow kGerman[] = {
    {u"1234567890-", u"1234567890ß"},
    {u"~!@#$%^&*()_", u"°!\"§$%&/()=?"},
    {u"qwertyuiop[]\\", u"qwertzuiopü+#"},
    {u"QWERTYUIOP{}|", u"QWERTZUIOPÜ*'"},
    {u"asdfghjkl;'", u"asdfghjklöä"},
    {u"ASDFGHJKL:\"", u"ASDFGHJKLÖÄ"},
    {u"zxcvbnm,./", u"yxcvbnm,.-"},
    {u"ZXCVBNM<>?", u"YXCVBNM;:_"},
    {u" ", u" "},
};

// symbols/fr, xkb_symbols "basic": AZERTY, digits with Shift. ^ and ¨ are dead keys.
constexpr LayoutKeyRow kFrench[] = {
    {u"`1234567890-=", u"²&é\"'(-è_çà)="},
    {u"~!@#$%^&*()_+", u"~1234567890°+"},
    {u"qwertyuiop]\\", u"azertyuiop$*"},
    {u"QWERTYUIOP}|", u"AZERTYUIOP£µ"},
    {u"asdfghjkl;'", u"qsdfghjklmù"},
    {u"ASDFGHJKL:\"", u"QSDFGHJKLM%"},
    {u"zxcvbnm,./", u"wxcvbn,;:!"},
    {u"ZXCVBNM<>?", u"WXCVBN?./§"},
    {u" ", u" "},
};

// symbols/gb, xkb_symbols "basic". The key right of ' types # and ~; \ and | sit on the key left
// of Z, which the device never presses.
constexpr LayoutKeyRow kBritish[] = {
    {u"`1234567890-=", u"`1234567890-="},
    {u"~!@#$%^&*()_+", u"¬!\"£$%^&*()_+"},
    {u"qwertyuiop[]\\", u"qwertyuiop[]#"},
    {u"QWERTYUIOP{}|", u"QWERTYUIOP{}~"},
    {u"asdfghjkl;'", u"asdfghjkl;'"},
    {u"ASDFGHJKL:\"", u"ASDFGHJKL:@"},
    {u"zxcvbnm,./", u"zxcvbnm,./"},
    {u"ZXCVBNM<>?", u"ZXCVBNM<>?"},
    {u" ", u" "},
};

static_assert(RowsPair(kRussian) && RowsPair(kGerman) && RowsPair(kFrench) && RowsPair(kBritish));

constexpr std::u16string_view kLatinLetters = u"abcdefghijklmnopqrstuvwxyz";
constexpr std::u16string_view kCyrillicLetters = u"абвгдеёжзийклмнопрстуфхцчшщъыьэюя";

constexpr std::array<std::string_view, kHostLayouts.size()> kIds = {"us", "ru", "de", "fr", "gb"};

}  // namespace

std::span<const LayoutKeyRow> LayoutKeyRows(HostLayout layout) {
  switch (layout) {
    case HostLayout::Us:
      break;
    case HostLayout::Russian:
      return kRussian;
    case HostLayout::German:
      return kGerman;
    case HostLayout::French:
      return kFrench;
    case HostLayout::British:
      return kBritish;
  }
  return {};
}

std::u16string_view LayoutLetters(HostLayout layout) {
  return layout == HostLayout::Russian ? kCyrillicLetters : kLatinLetters;
}

std::string_view HostLayoutId(HostLayout layout) {
  return kIds.at(static_cast<std::size_t>(layout));
}

std::optional<HostLayout> HostLayoutFromId(std::string_view id) {
  for (const HostLayout layout : kHostLayouts) {
    if (HostLayoutId(layout) == id) {
      return layout;
    }
  }
  return std::nullopt;
}

}  // namespace vantrel
