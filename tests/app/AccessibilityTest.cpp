#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>

#include "WindowFixture.h"
#include "dialogs/DeviceCheckDialog.h"

namespace vantrel::testing {
namespace {

struct Spoken {
  const char* name;  // objectName
  // What a screen reader calls the control; nullptr for the layout box, which Qt on Linux names
  // by its value, a reader then naming it by its label (see EachLabelLeadsToItsControl).
  const char* spokenName;
  const char* description;  // what it says the control does; empty: nothing
};

const Spoken kControls[] = {
    {"sImage1", "Vantrel", ""},
    {"ButtonConnectToVantrel", "Подключиться к устройству Vantrel", ""},
    {"VantrelEdit1", "Строка 1 (однократное нажатие)",
     "Устройство набирает эту строку, когда его кнопку нажимают один раз"},
    {"VantrelEdit2", "Строка 2 (двойное нажатие)",
     "Устройство набирает эту строку, когда его кнопку нажимают два раза"},
    {"VantrelEdit3", "Строка 3 (тройное нажатие)",
     "Устройство набирает эту строку, когда его кнопку нажимают три раза"},
    {"ButtonPassAutoGen1", "Auto, строка 1", "Заменяет строку 1 случайными символами"},
    {"ButtonPassAutoGen2", "Auto, строка 2", "Заменяет строку 2 случайными символами"},
    {"ButtonPassAutoGen3", "Auto, строка 3", "Заменяет строку 3 случайными символами"},
    {"AddEnterCheckBox1", "+ Enter в конце строки 1", ""},
    {"AddEnterCheckBox2", "+ Enter в конце строки 2", ""},
    {"AddEnterCheckBox3", "+ Enter в конце строки 3", ""},
    {"SetP1Button", "Записать строку 1", ""},
    {"SetP2Button", "Записать строку 2", ""},
    {"SetP3Button", "Записать строку 3", ""},
    {"CheckBoxShowPassStr", "Отобразить значения строк", ""},
    {"ComboBoxHostLayout", nullptr,
     "Раскладка, включённая на компьютере, где устройство набирает строки"},
    {"RzURLLabel1", "vantrel.example", "Сайт Vantrel"},
    {"ButtonCheckDevice", "Проверить устройство…",
     "Показывает, что набирает устройство, и сравнивает это со строками окна"},
};

using Accessibility = WindowFixture;

TEST_F(Accessibility, EveryControlHasTheNameAndDescriptionAScreenReaderSpeaks) {
  Open();
  for (const Spoken& c : kControls) {
    SCOPED_TRACE(c.name);
    QWidget* widget = Find<QWidget>(QString::fromLatin1(c.name));
    ASSERT_NE(widget, nullptr);
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(widget);
    ASSERT_NE(spoken, nullptr);
    if (c.spokenName != nullptr) {
      EXPECT_EQ(spoken->text(QAccessible::Name).toStdString(), c.spokenName);
    }
    EXPECT_EQ(spoken->text(QAccessible::Description).toStdString(), c.description);
  }
}

// A person who sees "Auto" and says it, or hears it and looks for it, finds the same control: the
// spoken name begins with the caption on the screen, of the window's controls and the dialog's.
TEST_F(Accessibility, EverySpokenNameBeginsWithTheCaptionOnTheScreen) {
  Open();
  DeviceCheckDialog dialog(window->Table(), window->Slots(), false, nullptr);
  const auto spokenName = [](QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name).toStdString();
  };
  for (QWidget* top : {static_cast<QWidget*>(window.get()), static_cast<QWidget*>(&dialog)}) {
    for (QAbstractButton* button : top->findChildren<QAbstractButton*>()) {
      SCOPED_TRACE(button->objectName().toStdString());
      EXPECT_TRUE(spokenName(button).starts_with(button->text().toStdString()))
          << spokenName(button);
    }
    for (QLabel* label : top->findChildren<QLabel*>()) {
      // The check's result is spoken as its description, under a name of its own.
      if (label->text().isEmpty() || label->objectName() == QStringLiteral("CheckResult")) {
        continue;
      }
      SCOPED_TRACE(label->objectName().toStdString());
      EXPECT_TRUE(spokenName(label).starts_with(label->text().toStdString())) << spokenName(label);
    }
  }
}

TEST_F(Accessibility, EachLabelLeadsToItsControl) {
  Open();
  const struct {
    const char* label;
    QWidget* control;
  } cases[] = {{"sLabel1", Edit(1)},
               {"sLabel2", Edit(2)},
               {"sLabel3", Edit(3)},
               {"sLabelHostLayout", Find<QWidget>(QStringLiteral("ComboBoxHostLayout"))}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    QLabel* label = Find<QLabel>(QString::fromLatin1(c.label));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->buddy(), c.control);
    // The label's relation is what lets a reader announce the control with its label.
    QAccessibleInterface* control = QAccessible::queryAccessibleInterface(c.control);
    const auto labelledBy = control->relations(QAccessible::Label);
    ASSERT_EQ(labelledBy.size(), 1);
    EXPECT_EQ(labelledBy.front().first->object(), label);
  }
}

}  // namespace
}  // namespace vantrel::testing
