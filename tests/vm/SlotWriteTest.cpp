#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "GuestLinkTest.h"
#include "VirtualVantrel.h"

namespace vantrel::vm {
namespace {

using std::chrono::duration;
using std::chrono::steady_clock;
using Bytes = std::vector<std::uint8_t>;

QString WriteFailedText(int slot) {
  return QStringLiteral("Ошибка записи строки %1").arg(slot);
}

// Every printable character once, then again from the start, up to the longest slot string.
QString LongestSlotString() {
  QString text;
  for (int i = 0; text.size() < 148; ++i) {
    text.append(QChar(0x20 + i % 95));
  }
  return text;
}

TEST_F(GuestLinkTest, WritesASlotByteForByte) {
  VirtualVantrel vantrel;
  ASSERT_TRUE(vantrel.Start());
  StartLink();

  EXPECT_TRUE(Write(2, QStringLiteral("Ab1"), true));

  EXPECT_EQ(vantrel.Reports(), (std::vector<Bytes>{
                                   {0, 20, 0, 0, 0, 0, 0, 0, 0},
                                   {0, 21, 1, 0, 0, 0, 0, 0, 0},
                                   {0, 21, 38, 0, 0, 0, 0, 0, 0},
                                   {0, 21, 27, 0, 0, 0, 0, 0, 0},
                                   {0, 21, 96, 0, 0, 0, 0, 0, 0},
                                   {0, 21, 0, 0, 0, 0, 0, 0, 0},
                               }));
  ASSERT_TRUE(vantrel.StoredSlot(2).has_value());
  EXPECT_EQ(Typed(*vantrel.StoredSlot(2)), QStringLiteral("Ab1\n"));
  EXPECT_EQ(window.Status(), QStringLiteral("Строка 2 успешно записана"));
}

TEST_F(GuestLinkTest, StoresTheLongestSlotWhole) {
  VirtualVantrel vantrel;
  ASSERT_TRUE(vantrel.Start());
  StartLink();
  const QString text = LongestSlotString();

  const auto started = steady_clock::now();
  EXPECT_TRUE(Write(3, text, true));
  PrintFigure("151-report write, 50 ms pauses included",
              duration<double, std::milli>(steady_clock::now() - started).count(), "ms");

  EXPECT_EQ(vantrel.Reports().size(), 151u);
  ASSERT_TRUE(vantrel.StoredSlot(3).has_value());
  EXPECT_EQ(Typed(*vantrel.StoredSlot(3)), text + QChar(u'\n'));
}

// For a computer on the Russian layout a Cyrillic password is stored as the keys that type it
// there: read back through the Russian table it is the password, typed on a US computer it is the
// same keys' Latin letters.
TEST_F(GuestLinkTest, StoresACyrillicPasswordWrittenForTheRussianLayout) {
  VirtualVantrel vantrel;
  ASSERT_TRUE(vantrel.Start());
  StartLink();
  UseLayout(HostLayout::Russian);

  EXPECT_TRUE(Write(1, QStringLiteral("Пароль1"), true));

  const std::optional<std::vector<std::uint8_t>> stored = vantrel.StoredSlot(1);
  ASSERT_TRUE(stored.has_value());
  KeyCodeTable russian;
  russian.Build(HostLayout::Russian);
  QString readBack;
  for (const std::uint8_t code : *stored) {
    const KeyCodeEntry& pressed = table[code];
    const std::optional<std::uint8_t> key = russian.CodeOfKey(pressed.Usage, pressed.Shift != 0);
    readBack.append(key == KeyCodeTable::kEnter ? QChar(u'\n') : QChar(russian[key.value()].Char));
  }
  EXPECT_EQ(readBack, QStringLiteral("Пароль1\n"));
  EXPECT_EQ(Typed(*stored), QStringLiteral("Gfhjkm1\n"));
}

TEST_F(GuestLinkTest, StopsAtTheFirstRefusedReportAndTheNextWriteWorks) {
  VirtualVantrel vantrel(VirtualVantrel::kDefaultFeatureDataBytes, {.refuseReport = 4});
  ASSERT_TRUE(vantrel.Start());
  StartLink();

  EXPECT_FALSE(Write(3, QStringLiteral("Ab1"), true));
  EXPECT_EQ(vantrel.Reports().size(), 4u);  // begin and three codes, the third refused
  EXPECT_FALSE(vantrel.StoredSlot(3).has_value());
  EXPECT_EQ(window.Status(), WriteFailedText(3));
  EXPECT_EQ(window.cause, QStringLiteral("устройство приняло только часть строки"));
  EXPECT_EQ(window.causeDetail, QStringLiteral("отклонён отчёт 4 из 6"));

  EXPECT_TRUE(Write(3, QStringLiteral("Ab1"), true));
  ASSERT_TRUE(vantrel.StoredSlot(3).has_value());
  EXPECT_EQ(Typed(*vantrel.StoredSlot(3)), QStringLiteral("Ab1\n"));
}

TEST_F(GuestLinkTest, FailsAReportTheDeviceNeverAnswers) {
  VirtualVantrel vantrel(VirtualVantrel::kDefaultFeatureDataBytes, {.ignoreReport = 2});
  ASSERT_TRUE(vantrel.Start());
  StartLink();

  const auto started = steady_clock::now();
  EXPECT_FALSE(Write(1, QStringLiteral("Ab1"), false));
  PrintFigure("write with an unanswered 2nd report",
              duration<double, std::milli>(steady_clock::now() - started).count(), "ms");
  EXPECT_EQ(vantrel.Reports().size(), 2u);
  EXPECT_EQ(window.Status(), WriteFailedText(1));

  EXPECT_TRUE(Write(1, QStringLiteral("Ab1"), false));
  ASSERT_TRUE(vantrel.StoredSlot(1).has_value());
  EXPECT_EQ(Typed(*vantrel.StoredSlot(1)), QStringLiteral("Ab1"));
}

TEST_F(GuestLinkTest, ReportsTheRemovalOfADeviceThatVanishesMidWrite) {
  VirtualVantrel vantrel(VirtualVantrel::kDefaultFeatureDataBytes, {.vanishAfterReport = 3});
  ASSERT_TRUE(vantrel.Start());
  StartLink();

  EXPECT_FALSE(Write(1, QStringLiteral("Ab1"), true));
  // The third report was answered, but the kernel may fail it all the same as the device goes.
  EXPECT_EQ(vantrel.Reports().size(), 3u);
  EXPECT_EQ(window.Status(), WriteFailedText(1));
  EXPECT_EQ(window.cause,
            QStringLiteral("устройство извлечено во время записи, строка записана не вся"));

  // Only the product string read before the device went can tell that it was ours.
  ASSERT_TRUE(RunEventsUntil([this] { return window.removedAt.has_value(); }));
  EXPECT_EQ(window.Status(), QString::fromUtf8(kTextRemoved));
  // Beside the removal, the write's failure stays told.
  EXPECT_EQ(window.cause, QStringLiteral("ошибка записи строки 1: устройство извлечено во время "
                                         "записи, строка записана не вся"));
  EXPECT_TRUE(window.buttonsEnabled);

  link->ConnectCommand();
  EXPECT_EQ(window.Status(), QString::fromUtf8(kTextNotFound));
  EXPECT_FALSE(window.buttonsEnabled);
}

}  // namespace
}  // namespace vantrel::vm
