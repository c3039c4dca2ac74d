/*
 * Tests the device check dialog. The DeviceCheck fixture fills the real window's three slots and
 * opens the dialog, then SendDeviceTyping feeds its capture field the key events of a device
 * press; the tests read the result label, the masked field, the idle timer, accessibility events
 * and focus. A result has three lines: how many characters came and whether Enter ended them,
 * which slots they equal, and what the keyboard layout did. CheckWording works without window or
 * dialog, filling a KeyCapture by hand and calling CheckResultText with chosen slots and a chosen
 * reported layout. One test drives a real X server and skips itself without one.
 */
#include <gtest/gtest.h>

#include <utility>

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <memory>
#include <ostream>
#include <string>

#include "DeviceKeyStrokes.h"
#include "DeviceTyping.h"
#include "WindowFixture.h"
#include "dialogs/DeviceCheckDialog.h"
#include "dialogs/DeviceCheckText.h"
#include "startup/InterfaceLanguage.h"

namespace vantrel::testing {
namespace {

// The closing sentence of every layout warning; cases with a nullptr layout line check only the
// warning's start and this end, because its middle names whatever layout the system reports.
const QString kLayoutWarning = QStringLiteral(
    "Переключитесь на английскую (US) раскладку, прежде чем нажимать кнопку устройства.");

// The check dialog over the real window, whose slot 2 holds "Ab1" with Enter, slot 1 "Ab" with
// Enter and slot 3 "Ab1" without.
class DeviceCheck : public WindowFixture {
 protected:
  // These strings make the cases distinct: "Ab1" with Enter equals only slot 2, "Ab1" without
  // Enter only slot 3, and "Ab" without Enter differs from slot 1 only in the Enter.
  void SetUp() override {
    WindowFixture::SetUp();
    Open();
    Edit(1)->setText(QStringLiteral("Ab"));
    Enter(1)->setChecked(true);
    Edit(2)->setText(QStringLiteral("Ab1"));
    Enter(2)->setChecked(true);
    Edit(3)->setText(QStringLiteral("Ab1"));
  }
  // The dialog goes before the window that parents it.
  void TearDown() override {
    // The window, as the dialog's Qt parent, would delete it as well; resetting here first means
    // the dialog is destroyed once, by its unique_ptr, while the window still exists.
    dialog.reset();
    WindowFixture::TearDown();
  }

  // The dialog takes the window's current "show strings" state, so a test sets ShowBox before
  // calling this to choose a masked or a shown field. Calling it again replaces and destroys the
  // previous dialog.
  void OpenCheck() {
    dialog = std::make_unique<DeviceCheckDialog>(window->Table(), window->Slots(),
                                                 ShowBox()->isChecked(), window.get());
    dialog->show();
    // Lets the pending show events run before the test sends keys or reads the dialog.
    QCoreApplication::processEvents();
  }

  QLineEdit* Field() const {
    return dialog->findChild<QLineEdit*>(QStringLiteral("CheckCaptureField"));
  }
  QString Result() const {
    return dialog->findChild<QLabel*>(QStringLiteral("CheckResult"))->text();
  }
  // The timer that ends a capture without Enter after a pause; tests check its interval and then
  // call FinishCapture instead of waiting it out.
  QTimer* IdleTimer() const { return dialog->findChild<QTimer*>(QStringLiteral("CheckIdleTimer")); }

  // sent is what the device means to type and texts what the layout made of the same keys; e.g.
  // sent "Ab1" with texts "Фи1" is that press on a Russian layout.
  void DeviceTypes(std::u16string_view sent, std::u16string_view texts, bool enter,
                   bool scanCodes = true) {
    SendDeviceTyping(Field(), window->Table(), sent, texts, enter, scanCodes);
  }

  std::unique_ptr<DeviceCheckDialog> dialog;
};

// One press of the device and the three result lines it must give: the character count, the slot
// match and the layout line.
struct Outcome {
  const char* name;
  std::u16string sent;
  std::u16string texts;
  bool enter;
  bool scanCodes;
  const char* count;
  const char* match;
  const char* layout;  // the whole line, or, for a warning, nullptr
};

// gtest calls this to print a case, so a failure shows the case's name instead of the struct's
// bytes.
void PrintTo(const Outcome& c, std::ostream* out) {
  *out << c.name;
}

class CheckOutcome : public DeviceCheck, public ::testing::WithParamInterface<Outcome> {};

TEST_P(CheckOutcome, SaysWhatCameWhichSlotItEqualsAndWhatTheLayoutDid) {
  const Outcome& c = GetParam();
  OpenCheck();
  DeviceTypes(c.sent, c.texts, c.enter, c.scanCodes);
  // Without Enter the capture stays open: the label shows the typing text and the idle timer runs
  // with kIdleMs; FinishCapture ends the capture at once, as the timer would.
  if (!c.enter) {
    EXPECT_EQ(Result(), CheckTypingText());
    ASSERT_TRUE(IdleTimer()->isActive());
    EXPECT_EQ(IdleTimer()->interval(), DeviceCheckDialog::kIdleMs);
    dialog->FinishCapture();
  }
  // Whether ended by Enter or by FinishCapture, once the result is out the timer no longer runs.
  EXPECT_FALSE(IdleTimer()->isActive());

  // E.g. "UsLayout" gives "Получено символов: 3, в конце Enter.", then "Совпадает со строкой 2."
  // and the unchanged-layout line.
  const QStringList lines = Result().split(QLatin1Char('\n'));
  ASSERT_EQ(lines.size(), 3) << Result().toStdString();
  EXPECT_EQ(lines[0], QString::fromUtf8(c.count));
  EXPECT_EQ(lines[1], QString::fromUtf8(c.match));
  if (c.layout != nullptr) {
    EXPECT_EQ(lines[2], QString::fromUtf8(c.layout));
  } else {
    EXPECT_TRUE(lines[2].startsWith(
        QStringLiteral("Раскладка клавиатуры меняет то, что набирает устройство: сейчас включена")))
        << lines[2].toStdString();
    EXPECT_TRUE(lines[2].endsWith(kLayoutWarning)) << lines[2].toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CheckOutcome,
    ::testing::Values(
        // Slot 3 differs only in the Enter: the exact match is the one told.
        Outcome{"UsLayout", u"Ab1", u"Ab1", true, true, "Получено символов: 3, в конце Enter.",
                "Совпадает со строкой\u00A02.", "Раскладка клавиатуры набранное не изменила."},
        Outcome{"RussianLayout", u"Ab1", u"Фи1", true, true, "Получено символов: 3, в конце Enter.",
                "Совпадает со строкой\u00A02.", nullptr},
        Outcome{"NoSlot", u"Ab1x", u"Ab1x", true, true, "Получено символов: 4, в конце Enter.",
                "Не совпадает ни с одной строкой в окне.",
                "Раскладка клавиатуры набранное не изменила."},
        Outcome{"PauseEndsItWithoutEnter", u"Ab1", u"Ab1", false, true,
                "Получено символов: 3, без Enter в конце.", "Совпадает со строкой\u00A03.",
                "Раскладка клавиатуры набранное не изменила."},
        Outcome{"OnlyTheEnterDiffers", u"Ab", u"Ab", false, true,
                "Получено символов: 2, без Enter в конце.",
                "Совпадает со строкой\u00A01, кроме Enter в\u00A0конце: устройство его "
                "не\u00A0набрало, а\u00A0в\u00A0окне для этой строки отмечено «+\u00A0Enter "
                "в\u00A0конце».",
                "Раскладка клавиатуры набранное не изменила."},
        Outcome{"NoScanCodes", u"Ab1", u"Ab1", true, false, "Получено символов: 3, в конце Enter.",
                "Совпадает со строкой\u00A02.",
                "Система не сообщила коды клавиш (так бывает, например, в удалённом рабочем "
                "столе), поэтому раскладку проверить нельзя: символы взяты такими, какими их "
                "выдала раскладка."}),
    [](const ::testing::TestParamInfo<Outcome>& param) { return std::string(param.param.name); });

// Runs twice, masked then shown, each round opening a new dialog over the same window.
TEST_F(DeviceCheck, FieldMasksWhatCameUnlessTheStringsAreShownAndIsEmptiedOnClose) {
  for (const bool shown : {false, true}) {
    SCOPED_TRACE(shown ? "shown" : "masked");
    ShowBox()->setChecked(shown);
    OpenCheck();
    EXPECT_EQ(QApplication::focusWidget(), Field());
    DeviceTypes(u"Ab1", u"Фи1", true);
    // Masked, each received character shows as one asterisk, three for "Ab1"; shown, the field
    // holds what the device meant to type ("Ab1"), not what the Russian layout produced ("Фи1").
    EXPECT_EQ(Field()->text(), shown ? QStringLiteral("Ab1") : QStringLiteral("***"));

    // reject hides the dialog but keeps the object, so the checks below read the same dialog's
    // emptied field, capture and result.
    dialog->reject();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(Field()->text().isEmpty());
    EXPECT_TRUE(dialog->Capture().Empty());
    EXPECT_TRUE(dialog->Capture().Text().isEmpty());
    EXPECT_FALSE(Result().contains(QStringLiteral("Совпадает")));
  }
}

// The result label's descriptions at the accessibility events sent for it: what a screen reader
// is told as the result changes.
std::vector<QString> toldResults;

// A plain function, since installUpdateHandler takes a function pointer with no captures; so it
// records into the global toldResults, and only description changes of the CheckResult label
// count.
void RecordResultEvent(QAccessibleEvent* event) {
  if (event->type() == QAccessible::DescriptionChanged &&
      event->object()->objectName() == QStringLiteral("CheckResult")) {
    toldResults.push_back(
        QAccessible::queryAccessibleInterface(event->object())->text(QAccessible::Description));
  }
}

TEST_F(DeviceCheck, AScreenReaderIsToldEachResultUnderTheLabelsName) {
  OpenCheck();
  QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(
      dialog->findChild<QLabel*>(QStringLiteral("CheckResult")));
  // The name stays fixed; the description carries the current result text, starting as the waiting
  // text.
  EXPECT_EQ(spoken->text(QAccessible::Name), QStringLiteral("Результат проверки"));
  EXPECT_EQ(spoken->text(QAccessible::Description), CheckWaitingText());

  // As when a screen reader runs: the platform's accessibility turned on, which passes the events.
  QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
  ASSERT_NE(platform, nullptr);
  // The previous state is kept so it can be restored and later tests run with accessibility as
  // they found it.
  const bool wasActive = platform->isActive();
  platform->setActive(true);
  // The previous handler is kept too and put back after the rounds.
  const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(RecordResultEvent);
  std::vector<QString> told[2];
  // Two identical presses: the second shows a result is told again even when its text equals the
  // one already told.
  for (std::vector<QString>& round : told) {
    toldResults.clear();
    DeviceTypes(u"Ab1", u"Ab1", true);
    round = toldResults;
  }
  // Read before reject, which sets the label back to the waiting text, as toldOnClose shows.
  const QString result = Result();
  toldResults.clear();
  dialog->reject();
  const std::vector<QString> toldOnClose = toldResults;
  QAccessible::installUpdateHandler(previous);
  platform->setActive(wasActive);

  // Once while the device types, not at every key, and once with the result.
  ASSERT_TRUE(result.startsWith(QStringLiteral("Получено символов: 3"))) << result.toStdString();
  for (const std::vector<QString>& round : told) {
    EXPECT_EQ(round, (std::vector<QString>{CheckTypingText(), result}));
  }
  // Closing tells exactly one change, back to the waiting text.
  EXPECT_EQ(toldOnClose, std::vector<QString>{CheckWaitingText()});
}

// Unread characters, no match and the note about missing scan codes: the most lines, in Russian and
// in English, whose sentences run longer in places. Run under each font setting too.
TEST_F(DeviceCheck, TheLongestResultFitsTheFixedDialog) {
  // Each round passes UseLanguage a QObject of its own, which is destroyed when the round ends.
  for (const auto& [language, unread] :
       {std::pair{InterfaceLanguage::Russian, "Не распознано: 2"},
        std::pair{InterfaceLanguage::English, "Not recognised: 2"}}) {
    SCOPED_TRACE(unread);
    QObject catalogues;
    ASSERT_TRUE(UseLanguage(language, &catalogues));
    OpenCheck();
    // Without key codes, "Фи1" is taken as it came, so nothing matches and the note about missing
    // key codes is added; the assertion below checks "Не распознано: 2" is among the lines.
    DeviceTypes(u"Ab1", u"Фи1", true, false);
    const auto* result = dialog->findChild<QLabel*>(QStringLiteral("CheckResult"));
    ASSERT_TRUE(Result().contains(QString::fromUtf8(unread))) << Result().toStdString();
    // The wrapped text needs no more height than the label has at its own width, and the label
    // ends inside the dialog, whose size is fixed.
    EXPECT_LE(result->heightForWidth(result->contentsRect().width()),
              result->contentsRect().height());
    EXPECT_LE(result->geometry().bottom(), dialog->contentsRect().bottom());
    // Destroyed before the round's QObject goes, so the next round opens a fresh dialog in the
    // next language.
    dialog.reset();
  }
}

// A second press after a finished result starts over: the field holds two asterisks for "xy", not
// five, and the count is 2.
TEST_F(DeviceCheck, ANewPressAfterAResultStartsANewCheck) {
  OpenCheck();
  DeviceTypes(u"Ab1", u"Ab1", true);
  DeviceTypes(u"xy", u"xy", true);
  EXPECT_EQ(Field()->text(), QStringLiteral("**"));
  // "\nНе" is the start of the no-match line: "xy" equals no slot.
  EXPECT_TRUE(Result().startsWith(QStringLiteral("Получено символов: 2, в конце Enter.\nНе ")));
}

// Tab moves focus out of the field instead of being captured as a key, so the capture stays empty;
// Escape then rejects the dialog.
TEST_F(DeviceCheck, EscapeClosesItAndTabLeavesTheField) {
  OpenCheck();
  QTest::keyClick(Field(), Qt::Key_Tab);
  EXPECT_NE(QApplication::focusWidget(), Field());
  EXPECT_TRUE(dialog->Capture().Empty());
  Field()->setFocus();
  QTest::keyClick(Field(), Qt::Key_Escape);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(dialog->result(), QDialog::Rejected);
}

// Clicking the button does not return while the modal dialog is open, so the checks run from a
// timer polling every 5 ms for the active modal widget, which then rejects it.
TEST_F(DeviceCheck, TheWindowsButtonOpensItModalOverTheWindow) {
  QString title;
  bool fieldFocused = false;
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* open = qobject_cast<DeviceCheckDialog*>(QApplication::activeModalWidget());
    // On the first ticks the dialog may not be open or shown yet; the timer keeps polling.
    if (open == nullptr || !open->isVisible()) {
      return;
    }
    // Stopped first so the checks run once, even if further ticks come while they run.
    poll.stop();
    title = open->windowTitle();
    // The widget that takes the keys once the dialog is active, which may come a little later.
    fieldFocused =
        open->focusWidget() == open->findChild<QLineEdit*>(QStringLiteral("CheckCaptureField"));
    EXPECT_EQ(open->parentWidget(), window.get());
    // The window's look, and names for screen readers.
    EXPECT_EQ(open->font().pointSize(), 8);
    EXPECT_EQ(QFontInfo(open->font()).family(), QStringLiteral("Tahoma"));
    EXPECT_EQ(open->palette().color(QPalette::Window), window->palette().color(QPalette::Window));
    EXPECT_EQ(open->minimumSize(), open->maximumSize()) << "fixed size";
    for (const auto& [name, spoken] : {std::pair{"CheckCaptureField", "То, что набрало устройство"},
                                       std::pair{"CheckResult", "Результат проверки"}}) {
      QWidget* widget = open->findChild<QWidget*>(QString::fromLatin1(name));
      ASSERT_NE(widget, nullptr);
      EXPECT_EQ(QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name),
                QString::fromUtf8(spoken));
    }
    // Closing the dialog lets the button's click return to the lines below.
    open->reject();
  });
  poll.start();
  Find<QPushButton>(QStringLiteral("ButtonCheckDevice"))->click();
  // Set inside the timer; the title stays empty if the dialog never appeared, failing here.
  EXPECT_EQ(title, QStringLiteral("Проверка устройства"));
  EXPECT_TRUE(fieldFocused);
}

// Over a real X server the key events come from the X keymap: xdotool presses the device's keys
// through XTEST on the US and on the Russian layout, and the scan codes Qt reports must still
// decode to what the device sent; the warning names the layout as the X server does. Run under
// Xvfb by the device_check_x11 test; skipped elsewhere.
TEST_F(DeviceCheck, RealX11KeyEventsDecodeOnEveryLayout) {
  if (QGuiApplication::platformName() != QStringLiteral("xcb") ||
      QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty() ||
      QStandardPaths::findExecutable(QStringLiteral("setxkbmap")).isEmpty()) {
    GTEST_SKIP() << "needs an X server, xdotool and setxkbmap";
  }
  const struct {
    const char* layout;
    QStringList keys;  // the keys of shift+a, b, 1 and Enter, by their names on that layout
    const char* layoutLine;
  } cases[] = {
      {"us", {"shift+a", "b", "1", "Return"}, "Раскладка клавиатуры набранное не изменила."},
      {"ru",
       {"shift+Cyrillic_ef", "Cyrillic_i", "1", "Return"},
       "Раскладка клавиатуры меняет то, что набирает устройство: сейчас включена раскладка "
       "«Russian». Переключитесь на английскую (US) раскладку, прежде чем нажимать кнопку "
       "устройства."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.layout);
    // Switches the X server's layout before the dialog opens; a nonzero exit fails the case.
    ASSERT_EQ(QProcess::execute(QStringLiteral("setxkbmap"), {QString::fromLatin1(c.layout)}), 0);
    OpenCheck();
    // xdotool sends keys to the focused window, so the test waits until the field really has
    // focus.
    dialog->activateWindow();
    QTRY_COMPARE(QApplication::focusWidget(), Field());
    // "--delay 20" puts 20 ms between the keys.
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"),
                                QStringList{QStringLiteral("key"), QStringLiteral("--delay"),
                                            QStringLiteral("20")} +
                                    c.keys),
              0);
    // The key events come through the X server, so the result is polled for until its count line
    // appears.
    QTRY_VERIFY(Result().startsWith(QStringLiteral("Получено")));
    // On the Russian layout Cyrillic_ef and Cyrillic_i sit on the A and B keys, so the scan codes
    // still decode to "Ab1" with Enter and slot 2 matches; only the layout line differs.
    EXPECT_EQ(Result(), QStringLiteral("Получено символов: 3, в конце Enter.\n"
                                       "Совпадает со строкой\u00A02.\n") +
                            QString::fromUtf8(c.layoutLine));
    dialog.reset();
  }
}

// The wording of a result, from a capture made by hand, over the window's strings and what the
// system told of the active layout.
struct Wording {
  const char* name;
  std::u16string sent;
  std::u16string texts;
  bool enter;
  // The window's three slot strings and their Enter marks, given to CheckResultText as they stand.
  SlotStrings window;
  // The layout the system named; {} stands for a system that names none.
  ActiveLayout active;
  const char* text;
  int otherKeys = 0;  // presses of F1, a key the device never presses, before the Enter
};

void PrintTo(const Wording& c, std::ostream* out) {
  *out << c.name;
}

// Slot 1 "Ab" and slot 2 "Ab1", both with Enter, and slot 3 "Ab1" without.
const SlotStrings kWindow = {{"Ab", "Ab1", "Ab1"}, {true, true, false}};

// Needs no window or dialog: the capture is filled from key strokes and the wording is computed
// from it alone.
class CheckWording : public ::testing::TestWithParam<Wording> {};

TEST_P(CheckWording, NamesTheSlotsAndTheLayout) {
  const Wording& c = GetParam();
  KeyCodeTable table;
  table.Build();
  // Strokes and capture both use the evdev scan code set, so the codes the capture reads back
  // decode the same way.
  KeyCapture capture(table, ScanCodeSet::Evdev);
  // Turns what the device sends and what the layout made of it into key strokes, and adds each to
  // the capture.
  const auto type = [&](std::u16string_view sent, std::u16string_view texts, bool enter) {
    for (const KeyStroke& stroke :
         DeviceKeyStrokes(table, ScanCodeSet::Evdev, sent, texts, enter)) {
      capture.Add(stroke.scanCode, stroke.shift, stroke.text);
    }
  };
  // Characters first, without Enter, so any F1 presses fall between them and the Enter.
  type(c.sent, c.texts, false);
  // Evdev key codes are the Linux kernel's codes plus 8; F1 is 59 there, giving 67.
  constexpr std::uint32_t kF1 = 59 + 8;
  for (int i = 0; i < c.otherKeys; ++i) {
    // No text: F1 types no character, and, as the OtherKeys case shows, "Ab" with two F1 presses
    // is counted as 4 received, 2 not recognised.
    capture.Add(kF1, false, u"");
  }
  // Empty strings, so this adds only the Enter, when the case has one.
  type(u"", u"", c.enter);
  EXPECT_EQ(CheckResultText(capture, c.window, c.active), QString::fromUtf8(c.text));
}

// When characters changed although the system names US, or names no layout, the warning says a
// non-US layout is on instead of naming one; a layout without a HostLayout is still named. Changed
// letter case on US gives the Caps Lock line instead. Several matching slots are listed as "1 и 3"
// or "1, 2 и 3".
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckWording,
    ::testing::Values(
        Wording{"NamedAsOnX11",
                u"Ab1",
                u"Фи1",
                true,
                kWindow,
                {"Russian", HostLayout::Russian},
                "Получено символов: 3, в конце Enter.\nСовпадает со строкой\u00A02.\nРаскладка "
                "клавиатуры меняет то, что набирает устройство: сейчас включена раскладка "
                "«Russian». Переключитесь на английскую (US) раскладку, прежде чем нажимать "
                "кнопку устройства."},
        Wording{"NamedAsOnWindows",
                u"y",
                u"z",
                false,
                kWindow,
                {"Немецкий (Германия)", HostLayout::German},
                "Получено символов: 1, без Enter в конце.\nНе совпадает ни с одной строкой в "
                "окне.\nРаскладка клавиатуры меняет то, что набирает устройство: сейчас включена "
                "раскладка «Немецкий (Германия)». Переключитесь на английскую (US) раскладку, "
                "прежде чем нажимать кнопку устройства."},
        // The system names the chosen layout while the characters came out changed: it is wrong.
        Wording{"SystemNamesTheChosenLayout",
                u"Ab1",
                u"Фи1",
                true,
                {{"Ab1", "x", "Ab1"}, {true, true, true}},
                {"English (US)", HostLayout::Us},
                "Получено символов: 3, в конце Enter.\nСовпадает со строками\u00A01\u00A0и\u00A03."
                "\nРаскладка клавиатуры меняет то, что набирает устройство: сейчас включена не "
                "английская (US) раскладка. Переключитесь на английскую (US) раскладку, прежде "
                "чем нажимать кнопку устройства."},
        Wording{"SystemDoesNotTell",
                u"b",
                u"и",
                true,
                {{"b", "b", "b"}, {true, true, true}},
                {},
                "Получено символов: 1, в конце Enter.\nСовпадает со строками\u00A01,\u00A02\u00A0и"
                "\u00A03.\nРаскладка клавиатуры меняет то, что набирает устройство: сейчас "
                "включена не английская (US) раскладка. Переключитесь на английскую (US) "
                "раскладку, прежде чем нажимать кнопку устройства."},
        // A layout the window does not offer, and the Enter the window's slots want is missing.
        Wording{"EnterMissingOnAnotherLayout",
                u"Ab1",
                u"Ax1",
                false,
                {{"Ab1", "x", "Ab1"}, {true, true, true}},
                {"English (Dvorak)", std::nullopt},
                "Получено символов: 3, без Enter в конце.\nСовпадает со строками\u00A01\u00A0и"
                "\u00A03, кроме Enter в\u00A0конце: устройство его не\u00A0набрало, а\u00A0в\u00A0"
                "окне для этих строк отмечено «+\u00A0Enter в\u00A0конце».\nРаскладка клавиатуры "
                "меняет то, что набирает устройство: сейчас включена раскладка «English "
                "(Dvorak)». Переключитесь на английскую (US) раскладку, прежде чем нажимать "
                "кнопку устройства."},
        Wording{"EnterTheSlotGoesWithout",
                u"Ab1",
                u"Ab1",
                true,
                {{"Ab", "Ab1", "x"}, {true, false, false}},
                {},
                "Получено символов: 3, в конце Enter.\nСовпадает со строкой\u00A02, кроме Enter "
                "в\u00A0конце: устройство его набрало, а\u00A0в\u00A0окне для этой строки "
                "«+\u00A0Enter в\u00A0конце» не\u00A0отмечено.\nРаскладка клавиатуры набранное "
                "не изменила."},
        Wording{"CapsLock",
                u"Ab",
                u"aB",
                true,
                kWindow,
                {"English (US)", HostLayout::Us},
                "Получено символов: 2, в конце Enter.\nСовпадает со строкой\u00A01.\nБуквы "
                "пришли в другом регистре: похоже, включён Caps Lock. Выключите его, прежде чем "
                "нажимать кнопку устройства."},
        Wording{"OtherKeys",
                u"Ab",
                u"Ab",
                false,
                kWindow,
                {},
                "Получено символов: 4, без Enter в конце. Не распознано: 2 — таких клавиш "
                "устройство не нажимает.\nНе совпадает ни с одной строкой в окне.\nРаскладка "
                "клавиатуры набранное не изменила.",
                2},
        Wording{"OnlyEnter",
                u"",
                u"",
                true,
                kWindow,
                {"Russian", HostLayout::Russian},
                "Пришёл только Enter, без символов.\nНе совпадает ни с одной строкой в окне.\n"
                "Раскладка клавиатуры набранное не изменила."}),
    [](const ::testing::TestParamInfo<Wording>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace vantrel::testing
