/*
 * Tests MakeRandomString and RandomStringAlphabet. The alphabet joins lowercase, uppercase, digits
 * and symbols in that order, and falls back to lowercase when every switch is off. Draws stay
 * within the alphabet, reach each of its characters, spread evenly, and can all be written through
 * the key code table. The overloads taking a table draw only what that layout types: on US they
 * give the same alphabet as the plain ones.
 */
#include <gtest/gtest.h>

#include <QSet>
#include <QString>
#include <string>

#include "keyboard/KeyCodeTable.h"
#include "secrets/RandomString.h"

namespace vantrel {
namespace {

const QString kLower = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
const QString kUpper = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
const QString kDigits = QStringLiteral("0123456789");
// Twelve symbols, so all four classes together give 26 + 26 + 10 + 12 = 74 characters.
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
  // 400 strings of 18 give 7200 draws. Each must have a code in the default table, so the device
  // can type it.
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

TEST(MakeRandomString, OnUsTheLayoutsAlphabetIsTheUsOne) {
  KeyCodeTable table;
  table.Build(HostLayout::Us);
  // The four bits of 0–15 give every combination of the four switches once.
  for (int switches = 0; switches < 16; ++switches) {
    const bool lower = switches & 1, upper = switches & 2, digits = switches & 4,
               symbols = switches & 8;
    EXPECT_EQ(RandomStringAlphabet(table, lower, upper, digits, symbols),
              RandomStringAlphabet(lower, upper, digits, symbols))
        << switches;
  }
}

// What each layout's Auto draws from: its own letters in both cases, the digits, and the
// symbols it can type; and every draw can be written.
TEST(MakeRandomString, OtherLayoutsDrawOnlyWhatTheyType) {
  const struct {
    HostLayout layout;
    QString lower;
    QString symbols;
  } cases[] = {
      {HostLayout::Russian, QStringLiteral("абвгдеёжзийклмнопрстуфхцчшщъыьэюя"),
       QStringLiteral(",.\";:-+")},
      {HostLayout::German, kLower, QStringLiteral(",.\";:-+#")},
      {HostLayout::French, kLower, QStringLiteral(",.\";:-+")},
      {HostLayout::British, kLower, kSymbols},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(HostLayoutId(c.layout)));
    KeyCodeTable table;
    table.Build(c.layout);
    const QString alphabet = c.lower + c.lower.toUpper() + kDigits + c.symbols;
    EXPECT_EQ(RandomStringAlphabet(table, true, true, true, true), alphabet);
    // Here too, all switches off falls back to the layout's own lowercase letters.
    EXPECT_EQ(RandomStringAlphabet(table, false, false, false, false), c.lower);
    QSet<QChar> seen;
    for (int i = 0; i < 400; ++i) {
      for (const QChar ch : MakeRandomString(table, 18, true, true, true, true)) {
        seen.insert(ch);
        ASSERT_TRUE(table.CodeOf(ch.unicode()).has_value()) << QString(ch).toStdString();
      }
    }
    // Every character of the layout's alphabet turned up, and no other.
    EXPECT_EQ(seen.size(), alphabet.size());
  }
}

TEST(MakeRandomString, ZeroLengthGivesAnEmptyString) {
  EXPECT_TRUE(MakeRandomString(0, true, true, true, true).isEmpty());
}

}  // namespace
}  // namespace vantrel
