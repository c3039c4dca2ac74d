#include <gtest/gtest.h>

#include <QSet>
#include <QString>

#include "KeyCodeTable.h"
#include "RandomString.h"

namespace vantrel {
namespace {

const QString kLower = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
const QString kUpper = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
const QString kDigits = QStringLiteral("0123456789");
const QString kSymbols = QStringLiteral("[]{},.\";:-+#");

struct SwitchCase {
  bool lower, upper, digits, symbols;
  QString alphabet;
};

TEST(MakeRandomString, AlphabetFollowsTheSwitchesInClassOrder) {
  const SwitchCase cases[] = {
      {true, true, true, true, kLower + kUpper + kDigits + kSymbols},
      {false, false, false, false, kLower},
      {true, false, false, false, kLower},
      {false, true, false, false, kUpper},
      {false, false, true, false, kDigits},
      {false, false, false, true, kSymbols},
      {false, true, true, false, kUpper + kDigits},
      {true, false, false, true, kLower + kSymbols},
  };
  for (const SwitchCase& c : cases) {
    EXPECT_EQ(RandomStringAlphabet(c.lower, c.upper, c.digits, c.symbols), c.alphabet);
    const QString drawn = MakeRandomString(500, c.lower, c.upper, c.digits, c.symbols);
    ASSERT_EQ(drawn.size(), 500);
    for (const QChar ch : drawn) {
      ASSERT_TRUE(c.alphabet.contains(ch)) << drawn.toStdString();
    }
  }
  EXPECT_EQ(RandomStringAlphabet(true, true, true, true).size(), 74);
}

TEST(MakeRandomString, EveryCharacterOfTheAlphabetTurnsUpAndCanBeWritten) {
  KeyCodeTable table;
  table.Build();
  QSet<QChar> seen;
  for (int i = 0; i < 400; ++i) {
    const QString drawn = MakeRandomString(18, true, true, true, true);
    ASSERT_EQ(drawn.size(), 18);
    for (const QChar ch : drawn) {
      seen.insert(ch);
      ASSERT_TRUE(table.CodeOf(ch.unicode()).has_value());
    }
  }
  // 7200 draws from 74 characters: a character missing by chance has odds below 1e-40.
  EXPECT_EQ(seen.size(), 74);
}

TEST(MakeRandomString, DrawsAreUniformAcrossPositions) {
  // Chi-square over 26 letters with 26,000 draws; 25 degrees of freedom, p = 1e-6 at about 75.
  std::array<int, 26> counts{};
  const QString drawn = MakeRandomString(26000, true, false, false, false);
  for (const QChar ch : drawn) {
    ++counts.at(static_cast<std::size_t>(ch.unicode() - u'a'));
  }
  double chiSquare = 0;
  for (const int count : counts) {
    chiSquare += (count - 1000.0) * (count - 1000.0) / 1000.0;
  }
  EXPECT_LT(chiSquare, 75.0);
}

TEST(MakeRandomString, ZeroLengthGivesAnEmptyString) {
  EXPECT_TRUE(MakeRandomString(0, true, true, true, true).isEmpty());
}

}  // namespace
}  // namespace vantrel
