/*
 * Makes random strings from an alphabet built from four class switches. Each character is drawn
 * from the system generator with an unbiased bound. The plain overloads use the US Latin letters.
 * The table overloads use the layout's own letters and keep only characters that the table has a
 * key code for, falling back to the layout's lowercase letters when nothing is left.
 */
#include "secrets/RandomString.h"

#include <QRandomGenerator>

namespace vantrel {

namespace {

// Classes are appended in the order lower, upper, digits, symbols; with no class chosen the
// alphabet is the lowercase letters alone.
QString ClassesAlphabet(const QString& letters, bool Lower, bool Upper, bool Digits, bool Symbols) {
  QString alphabet;
  if (Lower) {
    alphabet += letters;
  }
  if (Upper) {
    alphabet += letters.toUpper();
  }
  if (Digits) {
    alphabet += QStringLiteral("0123456789");
  }
  if (Symbols) {
    alphabet += QStringLiteral("[]{},.\";:-+#");
  }
  if (alphabet.isEmpty()) {
    alphabet = letters;
  }
  return alphabet;
}

QString Letters(HostLayout layout) {
  const std::u16string_view letters = LayoutLetters(layout);
  // QChar and char16_t are both 16-bit units, so the layout's letters are taken over unit for
  // unit.
  return QString(reinterpret_cast<const QChar*>(letters.data()),
                 static_cast<qsizetype>(letters.size()));
}

QString DrawFrom(const QString& alphabet, std::uint16_t Length) {
  QRandomGenerator* random = QRandomGenerator::system();
  // A Length of 0 gives an empty string without touching the generator.
  QString result(Length, QChar());
  for (std::uint16_t i = 0; i < Length; ++i) {
    // bounded() rejects the biased tail, so every position is equally likely.
    result[i] =
        alphabet[static_cast<qsizetype>(random->bounded(static_cast<quint32>(alphabet.size())))];
  }
  return result;
}

}  // namespace

QString RandomStringAlphabet(bool Lower, bool Upper, bool Digits, bool Symbols) {
  return ClassesAlphabet(Letters(HostLayout::Us), Lower, Upper, Digits, Symbols);
}

QString MakeRandomString(std::uint16_t Length, bool Lower, bool Upper, bool Digits, bool Symbols) {
  return DrawFrom(RandomStringAlphabet(Lower, Upper, Digits, Symbols), Length);
}

QString RandomStringAlphabet(const KeyCodeTable& table, bool Lower, bool Upper, bool Digits,
                             bool Symbols) {
  const QString letters = Letters(table.Layout());
  QString alphabet;
  // Digits or symbols that the layout cannot type are dropped. If only Symbols is chosen and none
  // of them can be typed, the alphabet ends up empty and falls back below.
  for (const QChar ch : ClassesAlphabet(letters, Lower, Upper, Digits, Symbols)) {
    if (table.CodeOf(ch.unicode())) {
      alphabet += ch;
    }
  }
  // Every layout types its own lowercase letters.
  return alphabet.isEmpty() ? letters : alphabet;
}

QString MakeRandomString(const KeyCodeTable& table, std::uint16_t Length, bool Lower, bool Upper,
                         bool Digits, bool Symbols) {
  return DrawFrom(RandomStringAlphabet(table, Lower, Upper, Digits, Symbols), Length);
}

}  // namespace vantrel
