/*
 * Tests the "Раскладка компьютера:" choice in the real window over the fake HID bus. They cover
 * what the box offers, how a choice changes the window's key code table, the live note and the
 * status-bar notice, and which reports reach the fake device. They also cover what is stored in
 * the settings file and read back, and how the device check dialog decodes typed keys with the
 * chosen layout. The fixture finds controls by object name, and `Choose` sets the box index
 * straight from the `HostLayout` value. `CaptureTyping` fills a `KeyCapture` with the strokes
 * `DeviceKeyStrokes` makes for evdev scan codes, so the wording test needs no window.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <memory>
#include <vector>

#include "CaptionRoom.h"
#include "DeviceKeyStrokes.h"
#include "DeviceTyping.h"
#include "ModalAnswer.h"
#include "WindowFixture.h"
#include "dialogs/DeviceCheckDialog.h"
#include "dialogs/DeviceCheckText.h"
#include "presentation/HostLayoutNames.h"
#include "widgets/StatusPanel.h"

namespace vantrel::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The window with the layout chosen in "Раскладка компьютера:".
class HostLayoutChoice : public WindowFixture {
 protected:
  QComboBox* Choice() const { return Find<QComboBox>(QStringLiteral("ComboBoxHostLayout")); }
  // The item index is taken to equal the enum's integer value; the first test checks index 0 is
  // US, and the stored-layout test checks German's index the same way.
  void Choose(HostLayout layout) { Choice()->setCurrentIndex(static_cast<int>(layout)); }
  QString Note() const { return Find<StatusPanel>(QStringLiteral("sStatusBar1Panel0"))->Note(); }
  QString Notice() const { return Find<QLabel>(QStringLiteral("sStatusBar1Panel1"))->text(); }
  // A new QSettings on the fixture's file at each call, so it reads what the window wrote at its
  // last save rather than a cached copy.
  QSettings Stored() const { return QSettings(SettingsPath(), QSettings::IniFormat); }
};

TEST_F(HostLayoutChoice, OffersTheFiveLayoutsUsFirstUnderItsLabel) {
  Open();
  // One style; a no-break space keeps each name on one line.
  const QStringList captions = {"Английская\u00A0(US)", "Русская", "Немецкая", "Французская",
                                "Английская\u00A0(UK)"};
  // Collected into a list so that both the names and their order are compared at once.
  QStringList offered;
  for (int i = 0; i < Choice()->count(); ++i) {
    offered.append(Choice()->itemText(i));
  }
  EXPECT_EQ(offered, captions);
  EXPECT_EQ(Choice()->currentIndex(), 0);
  EXPECT_EQ(window->Table().Layout(), HostLayout::Us);
  EXPECT_EQ(Find<QLabel>(QStringLiteral("sLabelHostLayout"))->buddy(), Choice());
  EXPECT_FALSE(Choice()->accessibleName().isEmpty());
  // The notice tells which characters the chosen layout allows; it changes with each choice.
  EXPECT_EQ(Notice(), QStringLiteral("Только символы ASCII"));
  Choose(HostLayout::Russian);
  EXPECT_EQ(window->Table().Layout(), HostLayout::Russian);
  EXPECT_EQ(Notice(), QStringLiteral("Только раскладка RU"));
  Choose(HostLayout::British);
  EXPECT_EQ(Notice(), QStringLiteral("Только раскладка UK"));
}

// Run under each font setting on Xvfb as well, beside the window's other captions.
TEST_F(HostLayoutChoice, EveryCaptionFitsTheBox) {
  Open();
  const QFontMetrics metrics(Choice()->font());
  for (int i = 0; i < Choice()->count(); ++i) {
    EXPECT_LE(metrics.horizontalAdvance(Choice()->itemText(i)), ItemRoom(Choice()))
        << Choice()->itemText(i).toStdString();
  }
  const QLabel* notice = Find<QLabel>(QStringLiteral("sStatusBar1Panel1"));
  // Every layout's notice is measured, not just the shown one, since any of them can land in the
  // same label.
  for (const HostLayout layout : kHostLayouts) {
    EXPECT_LE(QFontMetrics(notice->font()).horizontalAdvance(LayoutCharactersNotice(layout)),
              notice->contentsRect().width());
  }
}

// "Пароль1" written for a Russian computer goes out as the reports of "Gfhjkm1" on a US one.
TEST_F(HostLayoutChoice, ACyrillicPasswordIsWrittenAsTheKeysThatTypeIt) {
  const auto device = bus.AddQuietly(u"Vantrel");
  Open();
  Edit(1)->setText(QStringLiteral("Gfhjkm1"));
  Enter(1)->setChecked(true);
  WriteButton(1)->click();
  // Kept before clearing so the Russian write can be compared with it byte for byte.
  const std::vector<Bytes> usReports = device->reports;

  device->reports.clear();
  Choose(HostLayout::Russian);
  Edit(1)->setText(QStringLiteral("Пароль1"));
  WriteButton(1)->click();
  EXPECT_EQ(window->StatusText(), QStringLiteral("Строка 1 успешно записана"));
  ASSERT_EQ(usReports.size(), 10u) << "begin, seven characters, Enter, end";
  EXPECT_EQ(device->reports, usReports);
}

TEST_F(HostLayoutChoice, ALatinStringIsNotWrittenForARussianComputer) {
  const auto device = bus.AddQuietly(u"Vantrel");
  Open();
  Choose(HostLayout::Russian);
  Edit(1)->setText(QStringLiteral("Parol1"));
  QString notice;
  // The returned timer must live until the click below returns, since the message box opens inside
  // that click.
  const auto answer = AnswerNextMessageBox([&](QMessageBox& box) { notice = box.text(); });
  WriteButton(1)->click();
  EXPECT_EQ(notice, QStringLiteral("Не удалось подготовить строку к записи"));
  EXPECT_EQ(window->StatusText(), QStringLiteral("Ошибка записи строки 1"));
  // When preparing the string fails, not even the opening report reaches the device.
  EXPECT_TRUE(device->reports.empty());
}

TEST_F(HostLayoutChoice, TheLiveCheckFollowsTheChoice) {
  Open();
  Edit(1)->setText(QStringLiteral("Пароль1"));
  // The note counts characters from 1 and names the chosen layout by its caption, no-break space
  // included.
  EXPECT_EQ(Note(), QStringLiteral("строка 1, 1-й символ: похоже, включена русская раскладка, а "
                                   "выбрана «Английская\u00A0(US)»"));
  Choose(HostLayout::Russian);
  // An empty note means the check found nothing wrong in any of the strings.
  EXPECT_EQ(Note(), QString()) << "the same string is fine for a Russian computer";
  Edit(2)->setText(QStringLiteral("мойParol"));
  EXPECT_EQ(Note(), QStringLiteral("строка 2, 4-й символ: похоже, включена английская раскладка, "
                                   "а выбрана «Русская»"));
  // With string 2 emptied, the note falls back to string 1, whose Cyrillic is wrong again under
  // German.
  Edit(2)->clear();
  Choose(HostLayout::German);
  EXPECT_EQ(Note(), QStringLiteral("строка 1, 1-й символ: похоже, включена русская раскладка, а "
                                   "выбрана «Немецкая»"));
  // German types @ with AltGr, which the device does not press.
  Edit(1)->setText(QStringLiteral("yz@"));
  EXPECT_EQ(Note(), QStringLiteral("строка 1, 3-й символ: устройство не наберёт его на этой "
                                   "раскладке, AltGr оно не нажимает"));
}

TEST_F(HostLayoutChoice, AutoDrawsOnlyWhatTheLayoutTypes) {
  Open();
  Choose(HostLayout::Russian);
  int cyrillic = 0;
  // Fifty draws give 900 characters, so a draw that can use the Cyrillic keys is all but sure to
  // show one; each drawn character must also have a key code in the table.
  for (int i = 0; i < 50; ++i) {
    Find<QPushButton>(QStringLiteral("ButtonPassAutoGen1"))->click();
    const QString drawn = Edit(1)->text();
    ASSERT_EQ(drawn.size(), 18);
    for (const QChar ch : drawn) {
      ASSERT_TRUE(window->Table().CodeOf(ch.unicode()).has_value());
      cyrillic += ch.script() == QChar::Script_Cyrillic ? 1 : 0;
    }
  }
  EXPECT_GT(cyrillic, 0);
  EXPECT_EQ(Note(), QString());
}

TEST_F(HostLayoutChoice, IsKeptBesideTheFourBoxesWhenItIsNotUs) {
  Open();
  Choose(HostLayout::German);
  Enter(2)->setChecked(true);
  Close();
  {
    const QSettings stored = Stored();
    // Five keys: the layout beside the four boxes the window stores. Checked states are stored as
    // quoted words, so the raw values carry the quotes.
    EXPECT_EQ(stored.allKeys().size(), 5) << stored.allKeys().join(u',').toStdString();
    EXPECT_EQ(stored.value("ComboBoxHostLayout/Layout").toString(), QStringLiteral("de"));
    EXPECT_EQ(stored.value("AddEnterCheckBox2/Checked").toString(), QStringLiteral("\"True\""));
    EXPECT_EQ(stored.value("CheckBoxShowPassStr/Checked").toString(), QStringLiteral("\"False\""));
  }

  Open();
  EXPECT_EQ(Choice()->currentIndex(), static_cast<int>(HostLayout::German));
  EXPECT_EQ(window->Table().Layout(), HostLayout::German);
  EXPECT_TRUE(Enter(2)->isChecked());
  // Going back to US removes the layout key instead of storing a US code, which leaves the four
  // boxes.
  Choose(HostLayout::Us);
  Close();
  EXPECT_FALSE(Stored().contains("ComboBoxHostLayout/Layout"));
  EXPECT_EQ(Stored().allKeys().size(), 4);
}

TEST_F(HostLayoutChoice, AnUnknownStoredLayoutLeavesUs) {
  // An upper-case code, an unknown code, an empty string and a list each fail to name a layout,
  // and each must leave US chosen.
  const QVariant garbage[] = {QStringLiteral("RU"), QStringLiteral("xx"), QStringLiteral(""),
                              QVariant(QStringList{"ru"})};
  for (const QVariant& value : garbage) {
    SCOPED_TRACE(value.toString().toStdString());
    Stored().setValue("ComboBoxHostLayout/Layout", value);
    Open();
    EXPECT_EQ(Choice()->currentIndex(), 0);
    EXPECT_EQ(window->Table().Layout(), HostLayout::Us);
    window.reset();  // no save: the next round reads its own value
    settings.reset();
  }
}

// The device check decodes with the chosen layout: what a Russian computer types matches the
// Cyrillic slot, and the warning asks for the chosen layout.
TEST_F(HostLayoutChoice, TheDeviceCheckComparesWithTheChosenLayout) {
  Open();
  Choose(HostLayout::Russian);
  Edit(1)->setText(QStringLiteral("Пароль1"));
  Enter(1)->setChecked(true);
  ShowBox()->setChecked(true);
  // The same keys, as a Russian computer and as a US one turn them into text; the captured field
  // reads "Пароль1" both times, and only the layout line differs.
  const struct {
    std::u16string_view texts;
    const char* layoutLine;  // the start of the last line
  } cases[] = {{u"Пароль1", "Раскладка клавиатуры набранное не изменила."},
               {u"Gfhjkm1", "Раскладка клавиатуры меняет то, что набирает устройство"}};
  for (const auto& c : cases) {
    DeviceCheckDialog dialog(window->Table(), window->Slots(), true, window.get());
    dialog.show();
    auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("CheckCaptureField"));
    SendDeviceTyping(field, window->Table(), u"Пароль1", c.texts, true);
    EXPECT_EQ(field->text(), QStringLiteral("Пароль1"));
    const QStringList lines =
        dialog.findChild<QLabel*>(QStringLiteral("CheckResult"))->text().split(u'\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringLiteral("Получено символов: 7, в конце Enter."));
    EXPECT_EQ(lines[1], QStringLiteral("Совпадает со строкой\u00A01."));
    EXPECT_TRUE(lines[2].startsWith(QString::fromUtf8(c.layoutLine))) << lines[2].toStdString();
    dialog.reject();
  }
}

// Scan codes are always the evdev set here, whatever the platform, so these captures give the same
// result everywhere; the capture is returned to allow chaining.
KeyCapture& CaptureTyping(KeyCapture& capture, const KeyCodeTable& table, std::u16string_view sent,
                          std::u16string_view texts, bool enter = true) {
  for (const KeyStroke& stroke : DeviceKeyStrokes(table, ScanCodeSet::Evdev, sent, texts, enter)) {
    capture.Add(stroke.scanCode, stroke.shift, stroke.text);
  }
  return capture;
}

// What the system tells of the active layout, against the chosen Russian one.
TEST(HostLayoutWording, TheWarningNamesTheActiveLayoutOnlyWhenTheSystemKnowsAnother) {
  KeyCodeTable table;
  table.Build(HostLayout::Russian);
  KeyCapture capture(table, ScanCodeSet::Evdev);
  // The device sends the keys for the Russian string, but the computer turns them into US letters,
  // so the layout counts as changed.
  CaptureTyping(capture, table, u"Пароль1", u"Gfhjkm1");
  const SlotStrings window = {{"Пароль1", "", ""}, {true, false, false}};
  // The active layout is named only when the system gives a non-empty name and its layout is not
  // the chosen Russian one; an unknown layout with a name is named too.
  const struct {
    ActiveLayout told;
    const char* active;
  } cases[] = {{{"English (US)", HostLayout::Us}, "раскладка «English (US)»"},
               {{"Английский (США)", HostLayout::Us}, "раскладка «Английский (США)»"},
               {{"English (Dvorak)", std::nullopt}, "раскладка «English (Dvorak)»"},
               {{"Russian", HostLayout::Russian}, "не раскладка «Русская»"},
               {{"", HostLayout::Us}, "не раскладка «Русская»"},
               {{}, "не раскладка «Русская»"}};
  for (const auto& c : cases) {
    EXPECT_EQ(CheckResultText(capture, window, c.told),
              QStringLiteral("Получено символов: 7, в конце Enter.\nСовпадает со строкой\u00A01.\n"
                             "Раскладка клавиатуры меняет то, что набирает устройство: сейчас "
                             "включена %1. Переключитесь на раскладку «Русская», прежде "
                             "чем нажимать кнопку устройства.")
                  .arg(QString::fromUtf8(c.active)))
        << c.told.name.toStdString();
  }
}

// The longest warnings, on the layout with the longest name and with a long name of the active
// one: after unread keys and no match, and after a match with three slots but for the Enter. Run
// under each font setting on Xvfb as well.
TEST_F(HostLayoutChoice, TheLongestWarningFitsTheCheckDialog) {
  Open();
  Choose(HostLayout::French);
  KeyCodeTable us;
  us.Build();
  KeyCapture unread(window->Table(), ScanCodeSet::Evdev);
  // US "[" is a dead key on French, and "z" types w there.
  CaptureTyping(unread, us, u"[[z", u"^^w");
  // The two dead "[" presses are the keys the capture could not read.
  ASSERT_EQ(unread.Unknown(), 2);
  unread.Add(24 + 8, false, u"a");  // q on US: a on French, typed as "a" by a US computer
  KeyCapture butEnter(window->Table(), ScanCodeSet::Evdev);
  // French "a" and "z" are US q and w.
  CaptureTyping(butEnter, window->Table(), u"azerty", u"qwerty", false);
  const SlotStrings strings = {{"azerty", "azerty", "azerty"}, {true, true, true}};
  // A long name for the active layout, to make the warning line as long as it can get.
  const ActiveLayout told = {"Английский (Соединенное Королевство)", HostLayout::British};

  DeviceCheckDialog dialog(window->Table(), window->Slots(), false, window.get());
  dialog.show();
  auto* result = dialog.findChild<QLabel*>(QStringLiteral("CheckResult"));
  const struct {
    const KeyCapture& capture;
    QString part;  // what makes it long
  } longest[] = {{unread, QStringLiteral("Не распознано: 2")},
                 {butEnter, QStringLiteral("строками\u00A01,\u00A02\u00A0и\u00A03, кроме Enter")}};
  // Each capture must count as a layout change, or the long warning line would not appear at all.
  for (const auto& [capture, part] : longest) {
    ASSERT_EQ(capture.Layout(), LayoutEffect::Changed);
    result->setText(CheckResultText(capture, strings, told));
    ASSERT_TRUE(result->text().contains(part)) << result->text().toStdString();
    // With word wrap, the height the text needs at the label's width must fit its height, and the
    // label must end inside the dialog.
    EXPECT_LE(result->heightForWidth(result->contentsRect().width()),
              result->contentsRect().height())
        << result->text().toStdString();
    EXPECT_LE(result->geometry().bottom(), dialog.contentsRect().bottom());
  }
}

}  // namespace
}  // namespace vantrel::testing
