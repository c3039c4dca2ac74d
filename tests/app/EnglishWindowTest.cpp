// The window in English: every text it shows comes from the catalogues, and every caption fits the
// controls the Russian ones fit. Run again under each font setting on a real X server.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QRegularExpression>

#include "CaptionRoom.h"
#include "WindowFixture.h"
#include "dialogs/DeviceCheckDialog.h"
#include "startup/InterfaceLanguage.h"
#include "widgets/StatusPanel.h"

namespace vantrel::testing {
namespace {

class EnglishWindow : public WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    ASSERT_TRUE(UseLanguage(InterfaceLanguage::English, &catalogues_));
  }

  StatusPanel* Panel() const { return Find<StatusPanel>(QStringLiteral("sStatusBar1Panel0")); }

  // Every text of every control a person sees or a screen reader reads.
  static void ExpectEnglish(const QWidget* root) {
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    QList<const QWidget*> widgets = {root};
    for (const QWidget* child : root->findChildren<QWidget*>()) {
      widgets.append(child);
    }
    for (const QWidget* widget : widgets) {
      SCOPED_TRACE(widget->objectName().toStdString());
      for (const QString& text :
           {CaptionOf(const_cast<QWidget*>(widget)), widget->accessibleName(),
            widget->accessibleDescription(), widget->toolTip(), widget->windowTitle()}) {
        EXPECT_FALSE(text.contains(cyrillic)) << text.toStdString();
      }
    }
  }

 private:
  QObject catalogues_;  // the translators; they go with it, after the window
};

TEST_F(EnglishWindow, EveryTextIsEnglishAndEveryCaptionFits) {
  bus.AddQuietly(u"Vantrel");
  Open();
  FireStartTimer();
  ExpectEnglish(window.get());
  EXPECT_EQ(WriteButton(2)->text(), QStringLiteral("Write string 2"));
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    const QString caption = CaptionOf(widget);
    if (caption.isEmpty() || !widget->isVisible() || widget->objectName().isEmpty()) {
      continue;
    }
    SCOPED_TRACE(widget->objectName().toStdString());
    const QFontMetrics metrics(widget->font());
    EXPECT_LE(metrics.horizontalAdvance(caption), ContentsRoom(widget).width())
        << caption.toStdString();
  }
  auto* choice = Find<QComboBox>(QStringLiteral("ComboBoxHostLayout"));
  for (int i = 0; i < choice->count(); ++i) {
    EXPECT_LE(choice->fontMetrics().horizontalAdvance(choice->itemText(i)), ItemRoom(choice))
        << choice->itemText(i).toStdString();
  }
}

// A failed write and a string the device cannot type, as an English reader meets them.
TEST_F(EnglishWindow, ResultsAndNotesAreEnglishAndWhole) {
  const auto device = bus.AddQuietly(u"Vantrel");
  device->refuseReport = 3;
  Open();
  Edit(2)->setText(QStringLiteral("Ab1"));
  WriteButton(2)->click();
  EXPECT_EQ(window->StatusText(), QStringLiteral("Failed to write string 2"));
  EXPECT_EQ(Panel()->Note(), QStringLiteral("the device took only part of the string"));
  EXPECT_EQ(Panel()->toolTip(),
            QStringLiteral("the device took only part of the string (report 3 of 5 refused)"));

  Find<QComboBox>(QStringLiteral("ComboBoxHostLayout"))->setCurrentIndex(2);
  Edit(3)->setText(QStringLiteral("abc%1\u0416").arg(QString(144, QLatin1Char('x'))));
  const QString note = Panel()->Note();
  EXPECT_TRUE(note.startsWith(QStringLiteral("string 3, character 148: "))) << note.toStdString();
  EXPECT_EQ(Panel()->NoteLabel()->text(), note) << "shown whole";
  ExpectEnglish(window.get());
}

TEST_F(EnglishWindow, TheDeviceCheckIsEnglish) {
  Open();
  DeviceCheckDialog dialog(window->Table(), SlotStrings{}, false, window.get());
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Device check"));
  ExpectEnglish(&dialog);
}

}  // namespace
}  // namespace vantrel::testing
