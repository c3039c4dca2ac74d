/*
 * Builds the alphabet of the chosen character classes, then fills a string of the requested length
 * with characters drawn from it by the system generator.
 */
#include "RandomString.h"

#include <QRandomGenerator>

namespace vantrel {

QString RandomStringAlphabet(bool Lower, bool Upper, bool Digits, bool Symbols) {
  QString alphabet;
  if (Lower) {
    alphabet += QStringLiteral("abcdefghijklmnopqrstuvwxyz");
  }
  if (Upper) {
    alphabet += QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  }
  if (Digits) {
    alphabet += QStringLiteral("0123456789");
  }
  if (Symbols) {
    alphabet += QStringLiteral("[]{},.\";:-+#");
  }
  // With all four switches off, lowercase letters are used instead, so the alphabet is never empty
  // and bounded() never gets a zero bound.
  if (alphabet.isEmpty()) {
    alphabet = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
  }
  return alphabet;
}

QString MakeRandomString(std::uint16_t Length, bool Lower, bool Upper, bool Digits, bool Symbols) {
  // With Lower and Digits the alphabet has 36 characters, so each position takes any one of them
  // with chance 1/36.
  const QString alphabet = RandomStringAlphabet(Lower, Upper, Digits, Symbols);
  QRandomGenerator* random = QRandomGenerator::system();
  // The string is sized up front so each position can be assigned by index; a Length of 0 gives an
  // empty string.
  QString result(Length, QChar());
  for (std::uint16_t i = 0; i < Length; ++i) {
    // bounded() rejects the biased tail, so every position is equally likely.
    result[i] =
        alphabet[static_cast<qsizetype>(random->bounded(static_cast<quint32>(alphabet.size())))];
  }
  return result;
}

}  // namespace vantrel
