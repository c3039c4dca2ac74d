/*
 * Drives the slot commands end to end against fake devices on the bus: the reports a write sends,
 * the status text and cause for each outcome, refusal and removal mid-write, the access notice
 * shown once per run, auto-fill, the show box and the 148-character limit. Report builds one
 * expected report. The examples show that slot n starts with command n*10 and sends each datum
 * with n*10+1, ending with data 0.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <QSet>
#include <QStyle>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "ModalAnswer.h"
#include "WindowFixture.h"
#include "secrets/RandomString.h"
#include "texts/NoticeTexts.h"
#include "widgets/StatusPanel.h"

namespace vantrel::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Nine zero bytes by default, with the command at index 1 and the data at index 2; index 0 stays
// zero.
Bytes Report(std::uint8_t command, std::uint8_t data, std::size_t length = 9) {
  Bytes report(length, 0);
  report[1] = command;
  report[2] = data;
  return report;
}

using SlotCommands = WindowFixture;

TEST_F(SlotCommands, WritesSlotTwoAsTheSixReportsOfTheExample) {
  // A second device on the bus, so the window has to pick the right one.
  bus.AddQuietly(u"USB Mouse");
  const auto device = bus.AddQuietly(u"Vantrel");
  Open();
  FireStartTimer();
  Edit(2)->setText(QStringLiteral("Ab1"));
  Enter(2)->setChecked(true);

  QTest::mouseClick(WriteButton(2), Qt::LeftButton);

  // Start command 20, then 21 carrying one byte for each of A, b and 1, then 96 for Enter and the
  // closing 0.
  const std::vector<Bytes> expected = {Report(20, 0),  Report(21, 1),  Report(21, 38),
                                       Report(21, 27), Report(21, 96), Report(21, 0)};
  EXPECT_EQ(device->reports, expected);
  EXPECT_EQ(window->StatusText(), QStringLiteral("Строка 2 успешно записана"));
  EXPECT_TRUE(WriteButtonsEnabled());
  // One pause per report sent.
  EXPECT_EQ(fakePause.waits.size(), 6u);
  // Checked after the write returns: a pass closes the device when it ends.
  EXPECT_FALSE(device->open) << "the device is closed once the pass is over";
}

TEST_F(SlotCommands, EachSlotWritesItsOwnFieldAndEnterOption) {
  const auto device = bus.AddQuietly(u"Vantrel");
  Open();
  for (int slot = 1; slot <= 3; ++slot) {
    Edit(slot)->setText(QString::number(slot));
  }
  Enter(3)->setChecked(true);
  for (int slot = 1; slot <= 3; ++slot) {
    device->reports.clear();
    WriteButton(slot)->click();
    // E.g. slot 2 starts with 20 and puts with 21.
    const auto put = static_cast<std::uint8_t>(slot * 10 + 1);
    std::vector<Bytes> expected = {Report(static_cast<std::uint8_t>(slot * 10), 0),
                                   Report(put, static_cast<std::uint8_t>(26 + slot))};
    if (slot == 3) {
      expected.push_back(Report(put, 96));
    }
    expected.push_back(Report(put, 0));
    EXPECT_EQ(device->reports, expected) << "slot " << slot;
    EXPECT_EQ(window->StatusText(), QStringLiteral("Строка %1 успешно записана").arg(slot));
  }
}

TEST_F(SlotCommands, WriteWithoutTheDeviceFailsEvenRightAfterASuccess) {
  const auto device = bus.AddQuietly(u"Vantrel");
  Open();
  Edit(1)->setText(QStringLiteral("pass"));
  WriteButton(1)->click();
  ASSERT_EQ(window->StatusText(), QStringLiteral("Строка 1 успешно записана"));

  // After a success, the next click must still find the device is gone.
  bus.Unplug(device);
  WriteButton(1)->click();
  EXPECT_EQ(window->StatusText(), QStringLiteral("Ошибка записи строки 1"));
  EXPECT_TRUE(WriteButtonsEnabled()) << "a write command ends in the connected state";
}

// A device pulled out during a write is told after the result, and the failed write stays in sight
// beside it, whole, until the next write.
TEST_F(SlotCommands, RemovalDuringAWriteLeavesTheFailureInSight) {
  const auto device = bus.AddQuietly(u"Vantrel");
  Open();
  Edit(2)->setText(QStringLiteral("Ab1"));
  // Pulls the device out during the second pause.
  fakePause.during = [&](int number) {
    if (number == 2) {
      bus.Unplug(device);
    }
  };
  WriteButton(2)->click();
  // The removal is the newest news, so it takes the status text, while the failed write stays as
  // the note.
  EXPECT_EQ(window->StatusText(), QStringLiteral("Устройство извлечено."));
  const auto* panel = Find<StatusPanel>(QStringLiteral("sStatusBar1Panel0"));
  const QString kept = QStringLiteral(
      "ошибка записи строки 2: устройство извлечено во время записи, строка записана не вся");
  EXPECT_EQ(panel->NoteLabel()->text(), kept);
  EXPECT_TRUE(panel->NoteLabel()->isVisible());
  // "Ab1" without Enter makes five reports; the unplug during pause 2 shows on report 3.
  EXPECT_EQ(panel->toolTip(), kept + QStringLiteral(" (на отчёте 3 из 5)"));

  // Cleared so that the next write is not unplugged too.
  fakePause.during = nullptr;
  bus.Plug(u"Vantrel");
  EXPECT_EQ(window->StatusText(), QStringLiteral("Устройство подключено."));
  EXPECT_EQ(panel->NoteLabel()->text(), kept) << "still in sight beside the next event";
  WriteButton(2)->click();
  EXPECT_EQ(window->StatusText(), QStringLiteral("Строка 2 успешно записана"));
  EXPECT_TRUE(panel->NoteLabel()->isHidden()) << "gone with the next write";
}

TEST_F(SlotCommands, UnwritableCharacterShowsTheNoticeThenTheFailureText) {
  const auto device = bus.AddQuietly(u"Vantrel");
  Open();
  // The Cyrillic letters can't be encoded, so no report reaches the device.
  Edit(3)->setText(QStringLiteral("пароль1"));
  QString title, text;
  int buttons = 0;
  QMessageBox::Icon icon = QMessageBox::Warning;
  const auto answer = AnswerNextMessageBox([&](QMessageBox& box) {
    title = box.windowTitle();
    text = box.text();
    buttons = static_cast<int>(box.buttons().size());
    icon = box.icon();
  });

  WriteButton(3)->click();

  EXPECT_EQ(title, QStringLiteral("Vantrel"));
  EXPECT_EQ(text, QStringLiteral("Не удалось подготовить строку к записи"));
  EXPECT_EQ(buttons, 1);
  // A plain notice: no icon and one button.
  EXPECT_EQ(icon, QMessageBox::NoIcon);
  EXPECT_TRUE(device->reports.empty());
  EXPECT_EQ(window->StatusText(), QStringLiteral("Ошибка записи строки 3"));
}

TEST_F(SlotCommands, RefusedReportGivesTheFailureText) {
  const auto device = bus.AddQuietly(u"Vantrel");
  device->refuseReport = 2;
  Open();
  Edit(2)->setText(QStringLiteral("abc"));
  WriteButton(2)->click();
  // Two attempts: the write stops at the refused report and sends nothing after it.
  EXPECT_EQ(device->attempts, 2);
  EXPECT_EQ(window->StatusText(), QStringLiteral("Ошибка записи строки 2"));
}

TEST_F(SlotCommands, AccessDeniedIsExplainedOncePerRun) {
  const auto device = bus.AddQuietly(u"Vantrel");
  device->denyAccess = true;
  Open();
  int notices = 0;
  QString text;
  const auto answer = AnswerNextMessageBox([&](QMessageBox& box) {
    ++notices;
    text = box.text() + box.informativeText();
  });
  WriteButton(1)->click();
  EXPECT_EQ(window->StatusText(), QStringLiteral("Ошибка записи строки 1"));
  EXPECT_EQ(notices, 1);
  // This system's advice: the udev rule on Linux, what holds the device on Windows.
  EXPECT_EQ(text, AccessDeniedText() + AccessFixText());

  // Counts any box the second click might show.
  const auto secondAnswer = AnswerNextMessageBox([&](QMessageBox&) { ++notices; });
  WriteButton(2)->click();
  // Without this wait, a box queued by the second click could be missed.
  QTest::qWait(30);  // time for a second box to show up, if one were shown
  EXPECT_EQ(window->StatusText(), QStringLiteral("Ошибка записи строки 2"));
  EXPECT_EQ(notices, 1);
}

TEST_F(SlotCommands, AutoFillsEighteenCharactersOfTheAlphabetAndKeepsTheMasking) {
  Open();
  // Every character of each fill must come from this alphabet, with all four flags on.
  const QString alphabet = RandomStringAlphabet(true, true, true, true);
  for (int slot = 1; slot <= 3; ++slot) {
    QPushButton* autoButton = Find<QPushButton>(QStringLiteral("ButtonPassAutoGen%1").arg(slot));
    autoButton->click();
    const QString first = Edit(slot)->text();
    autoButton->click();
    const QString second = Edit(slot)->text();
    EXPECT_EQ(first.size(), 18);
    // Two clicks in a row give different strings.
    EXPECT_NE(first, second);
    for (const QChar c : first) {
      EXPECT_TRUE(alphabet.contains(c)) << QString(c).toStdString();
    }
    EXPECT_EQ(Edit(slot)->echoMode(), QLineEdit::Password);
  }
}

TEST_F(SlotCommands, ShowBoxUnmasksAndMasksAllThreeFields) {
  Open();
  for (int slot = 1; slot <= 3; ++slot) {
    EXPECT_EQ(Edit(slot)->echoMode(), QLineEdit::Password);
  }
  ShowBox()->click();
  for (int slot = 1; slot <= 3; ++slot) {
    EXPECT_EQ(Edit(slot)->echoMode(), QLineEdit::Normal);
  }
  ShowBox()->click();
  for (int slot = 1; slot <= 3; ++slot) {
    EXPECT_EQ(Edit(slot)->echoMode(), QLineEdit::Password);
  }
  // The style's password character must be '*'.
  EXPECT_EQ(Edit(1)->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter), '*');
}

TEST_F(SlotCommands, FieldsTakeNoMoreThan148CharactersTypedOrPasted) {
  Open();
  QLineEdit* edit = Edit(1);
  edit->setFocus();
  // Typing 150 keeps 148; pasting 200 below keeps the first 148.
  QTest::keyClicks(edit, QString(150, QLatin1Char('a')));
  EXPECT_EQ(edit->text().size(), 148);

  edit->clear();
  QApplication::clipboard()->setText(QString(200, QLatin1Char('b')));
  edit->paste();
  EXPECT_EQ(edit->text(), QString(148, QLatin1Char('b')));
}

// Each outcome of a write as the window shows it: the result text, its cause beside it and in the
// tooltip, and the write buttons on again.
struct OutcomeCase {
  const char* name;
  std::u16string product;
  // Sets the fake device's faults before the window opens.
  std::function<void(FakeDevice&)> behave;
  std::u16string text;
  const char* status;
  const char* cause;
  // nullptr means the tooltip must equal the cause.
  const char* tooltip;  // nullptr: the cause
};

class WindowOutcome : public WindowFixture, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(WindowOutcome, ShowsItsTextAndCause) {
  const OutcomeCase& c = GetParam();
  c.behave(*bus.AddQuietly(c.product));
  Open();
  Edit(3)->setText(QString::fromStdU16String(c.text));
  const auto answer = AnswerNextMessageBox([](QMessageBox&) {});
  window->SetP3ButtonClick();  // the handler: without a device the button itself is off
  EXPECT_EQ(window->StatusText(), QString::fromUtf8(c.status));
  const auto* panel = Find<StatusPanel>(QStringLiteral("sStatusBar1Panel0"));
  EXPECT_EQ(panel->Note(), QString::fromUtf8(c.cause));
  EXPECT_EQ(panel->NoteLabel()->text(), panel->Note()) << "shown whole";
  EXPECT_EQ(panel->toolTip(), QString::fromUtf8(c.tooltip != nullptr ? c.tooltip : c.cause));
  EXPECT_TRUE(WriteButtonsEnabled());
}

// Leaves the device as added.
const auto kAsIs = [](FakeDevice&) {};

// A product other than the device's name gives no device. Refused and Removed act at report 2 of
// 5, since "Ab1" without Enter makes five reports. The letter in "AbЖ" is the 3rd character.
INSTANTIATE_TEST_SUITE_P(
    Cases, WindowOutcome,
    ::testing::Values(
        OutcomeCase{"Written", u"Vantrel", kAsIs, u"Ab1", "Строка 3 успешно записана", "", nullptr},
        OutcomeCase{"NoDevice", u"USB Keyboard", kAsIs, u"Ab1", "Ошибка записи строки 3",
                    "устройство не найдено", nullptr},
        OutcomeCase{"NoAccess", u"Vantrel", [](FakeDevice& d) { d.denyAccess = true; }, u"Ab1",
                    "Ошибка записи строки 3", "нет доступа к устройству", nullptr},
        OutcomeCase{"Unencodable", u"Vantrel", kAsIs, u"AbЖ", "Ошибка записи строки 3",
                    "устройство не может набрать символ в позиции 3", nullptr},
        OutcomeCase{"Refused", u"Vantrel", [](FakeDevice& d) { d.refuseReport = 2; }, u"Ab1",
                    "Ошибка записи строки 3", "устройство приняло только часть строки",
                    "устройство приняло только часть строки (отклонён отчёт 2 из 5)"},
        OutcomeCase{"Removed", u"Vantrel", [](FakeDevice& d) { d.unplugAtReport = 2; }, u"Ab1",
                    "Ошибка записи строки 3",
                    "устройство извлечено во время записи, строка записана не вся",
                    "устройство извлечено во время записи, строка записана не вся (на отчёте 2 "
                    "из 5)"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
}  // namespace vantrel::testing
