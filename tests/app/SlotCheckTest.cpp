/*
 * Checks what the window says, while a slot's string is typed or pasted, about characters the
 * device can't write and about pasted text cut at the field limit, and how that note sits beside
 * the status text once writes run. The fixture adds a device, opens the window and fires its start
 * timer. Panel and Note read what the status panel shows, and Marked reads the edit's property.
 * LiveCheck and PasteCut run one test body over tables of cases. The other tests check how the
 * mark clears, how the show box changes the wording, which slot is named, the red frame, that the
 * longest notes fit, and how a write failure's cause is shown.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QTest>

#include "WindowFixture.h"
#include "widgets/Appearance.h"
#include "widgets/StatusPanel.h"
#include "window/SlotNoteText.h"

namespace vantrel::testing {
namespace {

// What the window says of a slot's string while it is typed or pasted, and why a write failed.
class SlotCheck : public WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    device = bus.AddQuietly(u"Vantrel");
    Open();
    // Fired in SetUp so every test starts after the window's start pass.
    FireStartTimer();
  }

  StatusPanel* Panel() const { return Find<StatusPanel>(QStringLiteral("sStatusBar1Panel0")); }
  QString Note() const { return Panel()->Note(); }
  // A field counts as marked when its kUnwritableProperty reads true.
  static bool Marked(const QLineEdit* edit) { return edit->property(kUnwritableProperty).toBool(); }

  // Types `text` as a keyboard of any layout would: one key press per character, with its text.
  static void Type(QLineEdit* edit, const QString& text) {
    // Going by UCS-4 code points sends one event for a character outside the BMP, not one per
    // UTF-16 half. Key_unknown leaves the event text as the only input, as it would be from a
    // layout the window can't know.
    for (const char32_t character : text.toUcs4()) {
      QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString::fromUcs4(&character, 1),
                          Qt::NoModifier);
    }
  }

  void Paste(int slot, const QString& clipboardText) {
    QGuiApplication::clipboard()->setText(clipboardText);
    Edit(slot)->setFocus();
    // Ctrl+V into the focused edit goes through the edit's own key handling, unlike setText.
    QTest::keyClick(Edit(slot), Qt::Key_V, Qt::ControlModifier);
  }

  std::shared_ptr<FakeDevice> device;
};

struct LiveCase {
  const char* name;
  std::u16string text;
  bool shown;   // the show box checked
  bool pasted;  // pasted in one piece, not typed
  // The expected note; it is empty when every character can be written.
  const char* note;
};

class LiveCheck : public SlotCheck, public ::testing::WithParamInterface<LiveCase> {};

TEST_P(LiveCheck, MarksTheFieldAndNamesThePosition) {
  const LiveCase& c = GetParam();
  ShowBox()->setChecked(c.shown);
  const QString text = QString::fromStdU16String(c.text);
  if (c.pasted) {
    Paste(2, text);
  } else {
    Type(Edit(2), text);
  }

  const QString note = QString::fromUtf8(c.note);
  EXPECT_EQ(Note(), note);
  // An empty note must mean no mark, and the tooltip repeats the note exactly.
  EXPECT_EQ(Marked(Edit(2)), !note.isEmpty());
  EXPECT_EQ(Edit(2)->toolTip(), note);
  // The note is added to the existing description rather than replacing it.
  EXPECT_EQ(Edit(2)->accessibleDescription().contains(note), true);
  // Only slot 2 is edited, so a mark on slot 1 or 3 would be spread wrongly.
  EXPECT_FALSE(Marked(Edit(1)) || Marked(Edit(3))) << "only the field that holds it is marked";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LiveCheck,
    ::testing::Values(
        LiveCase{"Latin", u"Ab1!~", false, false, ""},
        LiveCase{"CyrillicAtThree", u"ab\u0416d", false, false,
                 "строка 2, 3-й символ: похоже, включена русская раскладка, а выбрана "
                 "«Английская\u00A0(US)»"},
        LiveCase{"CyrillicNamedWhileShown", u"ab\u0416d", true, false,
                 "строка 2, 3-й символ «Ж»: похоже, включена русская раскладка, а выбрана "
                 "«Английская\u00A0(US)»"},
        LiveCase{"PastedTab", u"a\tb", false, true,
                 "строка 2, 2-й символ: такого символа нет на клавиатуре US"},
        LiveCase{"EmojiCountsAsOne", u"\U0001F600\u00e9", false, false,
                 "строка 2, 1-й символ: такого символа нет на клавиатуре US"},
        // A place marker in the string is the string's own text, not one for arg() to fill.
        LiveCase{"PastedPercentSignsNamedAsTheyAre", u"%1\u00e9", true, true,
                 "строка 2, 3-й символ «é»: такого символа нет на клавиатуре US"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// Backspace removes the one bad character, and the field's description returns to what it was
// before the mark, so the note was taken out again, not left behind.
TEST_F(SlotCheck, MarkGoesWithTheCharacterAndTheFieldKeepsItsDescription) {
  const QString description = Edit(1)->accessibleDescription();
  Type(Edit(1), QStringLiteral("pЖ"));
  ASSERT_TRUE(Marked(Edit(1)));
  ASSERT_FALSE(Panel()->NoteLabel()->isHidden());

  QTest::keyClick(Edit(1), Qt::Key_Backspace);
  EXPECT_FALSE(Marked(Edit(1)));
  EXPECT_EQ(Note(), QString());
  EXPECT_TRUE(Panel()->NoteLabel()->isHidden());
  EXPECT_EQ(Edit(1)->accessibleDescription(), description);
  EXPECT_EQ(Edit(1)->toolTip(), QString());
}

// While masked, the note leaves the character out; checking the show box adds it in guillemets,
// and unchecking drops it again.
TEST_F(SlotCheck, ShowingTheStringsNamesTheCharacterAndHidingThemStopsNamingIt) {
  Edit(3)->setText(QStringLiteral("xyzЖ"));
  ASSERT_FALSE(Note().contains(QStringLiteral("Ж")));
  ShowBox()->click();
  EXPECT_TRUE(Note().contains(QStringLiteral("«Ж»"))) << Note().toStdString();
  ShowBox()->click();
  EXPECT_FALSE(Note().contains(QStringLiteral("Ж"))) << Note().toStdString();
}

// Slot 3 gets its fault first, yet the note names slot 1. A successful write of slot 2 changes the
// status but not the note. Once slot 1 is cleared, the note moves to slot 3's 2nd character.
TEST_F(SlotCheck, EarliestSlotWithAFaultIsNamedAndTheNoteOutlivesOtherStatusTexts) {
  Edit(3)->setText(QStringLiteral("aЖ"));
  Edit(1)->setText(QStringLiteral("bcdЖ"));
  EXPECT_TRUE(Note().startsWith(QStringLiteral("строка 1, 4-й символ"))) << Note().toStdString();

  Edit(2)->setText(QStringLiteral("ok"));
  WriteButton(2)->click();
  EXPECT_EQ(window->StatusText(), QStringLiteral("Строка 2 успешно записана"));
  EXPECT_TRUE(Note().startsWith(QStringLiteral("строка 1,"))) << "a fault in a field stays told";

  Edit(1)->clear();
  EXPECT_TRUE(Note().startsWith(QStringLiteral("строка 3, 2-й символ")));
}

// The pixel at the middle of the left edge must be strongly red with little green, and must differ
// from the same pixel when the field is not marked.
TEST_F(SlotCheck, MarkedFieldIsFramedInRed) {
  const QImage plain = Edit(1)->grab().toImage();
  Edit(1)->setText(QStringLiteral("Ж"));
  const QImage marked = Edit(1)->grab().toImage();
  const QPoint leftEdge(0, marked.height() / 2);
  const QColor frame = marked.pixelColor(leftEdge);
  EXPECT_GT(frame.red(), 200);
  EXPECT_LT(frame.green(), 100);
  EXPECT_NE(plain.pixelColor(leftEdge), frame);
}

struct PasteCase {
  const char* name;
  int before;  // characters already in the field
  int pasted;  // characters on the clipboard
  int kept;    // pasted characters that fit; -1: all, and no note
};

class PasteCut : public SlotCheck, public ::testing::WithParamInterface<PasteCase> {};

TEST_P(PasteCut, IsReportedWithTheLengthPasted) {
  const PasteCase& c = GetParam();
  Edit(1)->setText(QString(c.before, QLatin1Char('a')));
  // Moves the cursor to the end so the paste lands after the `before` characters.
  Edit(1)->end(false);
  Paste(1, QString(c.pasted, QLatin1Char('b')));

  const int kept = c.kept < 0 ? c.pasted : c.kept;
  EXPECT_EQ(Edit(1)->text().size(), c.before + kept);
  // E.g. OneTooMany: 149 pasted and 148 kept fills in "вставлено 149, поместилось 148".
  const QString note =
      c.kept < 0 ? QString()
                 : QStringLiteral("строка 1 обрезана: символов вставлено %1, поместилось %2")
                       .arg(c.pasted)
                       .arg(c.kept);
  EXPECT_EQ(Note(), note);
  EXPECT_EQ(Panel()->toolTip(), note);
}

// The field holds 148 characters. AfterTenCharacters leaves room for 138 of the 139 pasted.
// IntoAFullField keeps 0 but still gives the note.
INSTANTIATE_TEST_SUITE_P(Cases, PasteCut,
                         ::testing::Values(PasteCase{"Fits", 0, 148, -1},
                                           PasteCase{"OneTooMany", 0, 149, 148},
                                           PasteCase{"TenThousand", 0, 10000, 148},
                                           PasteCase{"AfterTenCharacters", 10, 139, 138},
                                           PasteCase{"IntoAFullField", 148, 5, 0}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// Unlike an unwritable-character note, the cut note goes away with the next status text.
TEST_F(SlotCheck, CutPasteNoteGoesWithTheNextStatusText) {
  Paste(2, QString(200, QLatin1Char('b')));
  ASSERT_FALSE(Note().isEmpty());
  WriteButton(2)->click();
  EXPECT_EQ(window->StatusText(), QStringLiteral("Строка 2 успешно записана"));
  EXPECT_EQ(Note(), QString());
}

// The longest notes the window makes, each on the line under the rows beside the longest status
// text: none may be shortened. Run again under each font setting on a real X server.
TEST_F(SlotCheck, TheLongestNotesFitTheirLineWhole) {
  // The widest numbers in the cut note: slot 3, 148 kept out of a million pasted.
  QStringList notes = {InsertionCutNote(3, 148, 1000000),
                       QStringLiteral("ошибка записи строки 3: устройство извлечено во время "
                                      "записи, строка записана не вся")};
  // For each host layout, one note with the character taken as Cyrillic and one with it taken as
  // Latin, at the last position, with strings shown.
  for (const HostLayout layout : kHostLayouts) {
    for (const bool cyrillic : {false, true}) {
      UnwritableCharacter found;
      found.position = 148;
      found.character = QStringLiteral("Щ");
      found.cyrillic = cyrillic;
      found.latin = !cyrillic;
      notes.append(UnwritableNote(3, found, true, layout));
    }
  }
  for (const QString& note : notes) {
    Panel()->Show(QStringLiteral("Ошибка записи строки 3"), note);
    EXPECT_EQ(Panel()->NoteLabel()->text(), note) << note.toStdString();
    // The label must keep the note unshortened, and its width in the label's own font must fit the
    // label's contents rectangle.
    EXPECT_LE(Panel()->NoteLabel()->fontMetrics().horizontalAdvance(note),
              Panel()->NoteLabel()->contentsRect().width());
  }
}

TEST_F(SlotCheck, FailureCauseStandsUnderTheRowsWholeAndInTheTooltip) {
  // The device refuses the third report it gets.
  device->refuseReport = 3;
  Edit(2)->setText(QStringLiteral("Ab1"));
  Enter(2)->setChecked(true);
  WriteButton(2)->click();

  const QString cause = QStringLiteral("устройство приняло только часть строки");
  EXPECT_EQ(window->StatusText(), QStringLiteral("Ошибка записи строки 2"));
  EXPECT_EQ(Note(), cause);
  // "Ab1" with Enter makes six reports: the start, one per character, the Enter and the closing
  // one, so the tooltip says 3 of 6.
  EXPECT_EQ(Panel()->toolTip(), cause + QStringLiteral(" (отклонён отчёт 3 из 6)"));
  const QLabel* shown = Panel()->NoteLabel();
  EXPECT_TRUE(shown->isVisible());
  EXPECT_EQ(shown->text(), cause) << "the cause is shown whole";
  EXPECT_EQ(shown->toolTip(), Panel()->toolTip());

  // A fault typed after the write replaces the cause as the note.
  Edit(1)->setText(QStringLiteral("abcЖ"));
  EXPECT_TRUE(Note().startsWith(QStringLiteral("строка 1, 4-й символ")))
      << "a fault typed after the write is newer news than its cause";
  Edit(1)->clear();

  // With the refusal gone, the next write succeeds and clears both the note and the tooltip.
  device->refuseReport.reset();
  WriteButton(2)->click();
  EXPECT_EQ(window->StatusText(), QStringLiteral("Строка 2 успешно записана"));
  EXPECT_EQ(Note(), QString());
  EXPECT_EQ(Panel()->toolTip(), QString());
}

}  // namespace
}  // namespace vantrel::testing
