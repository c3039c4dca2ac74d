#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>

#include "WindowFixture.h"

namespace vantrel::testing {
namespace {

struct Spoken {
  const char* name;         // objectName
  const char* spokenName;   // what a screen reader calls the control
  const char* description;  // nullptr: none required
};

const Spoken kControls[] = {
    {"sImage1", "Vantrel", nullptr},
    {"ButtonConnectToVantrel", "Подключиться к устройству Vantrel", nullptr},
    {"VantrelEdit1", "Строка 1 (однократное нажатие)",
     "Устройство набирает эту строку, когда его кнопку нажимают один раз"},
    {"VantrelEdit2", "Строка 2 (двойное нажатие)",
     "Устройство набирает эту строку, когда его кнопку нажимают два раза"},
    {"VantrelEdit3", "Строка 3 (тройное нажатие)",
     "Устройство набирает эту строку, когда его кнопку нажимают три раза"},
    {"ButtonPassAutoGen1", "Создать случайную строку 1", nullptr},
    {"ButtonPassAutoGen2", "Создать случайную строку 2", nullptr},
    {"ButtonPassAutoGen3", "Создать случайную строку 3", nullptr},
    {"AddEnterCheckBox1", "Enter в конце строки 1", nullptr},
    {"AddEnterCheckBox2", "Enter в конце строки 2", nullptr},
    {"AddEnterCheckBox3", "Enter в конце строки 3", nullptr},
    {"SetP1Button", "Записать строку 1", nullptr},
    {"SetP2Button", "Записать строку 2", nullptr},
    {"SetP3Button", "Записать строку 3", nullptr},
    {"CheckBoxShowPassStr", "Отобразить значения строк", nullptr},
    {"RzURLLabel1", "Сайт Vantrel: vantrel.example", nullptr},
    {"ButtonCheckDevice", "Проверить, что набирает устройство", nullptr},
};

using Accessibility = WindowFixture;

TEST_F(Accessibility, EveryControlHasTheNameAScreenReaderSpeaks) {
  Open();
  for (const Spoken& c : kControls) {
    SCOPED_TRACE(c.name);
    QWidget* widget = Find<QWidget>(QString::fromLatin1(c.name));
    ASSERT_NE(widget, nullptr);
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(widget);
    ASSERT_NE(spoken, nullptr);
    EXPECT_EQ(spoken->text(QAccessible::Name), QString::fromUtf8(c.spokenName));
    if (c.description != nullptr) {
      EXPECT_EQ(spoken->text(QAccessible::Description), QString::fromUtf8(c.description));
    }
  }
}

TEST_F(Accessibility, EachSlotLabelLeadsToItsField) {
  Open();
  for (int slot = 1; slot <= 3; ++slot) {
    SCOPED_TRACE(slot);
    QLabel* label = Find<QLabel>(QStringLiteral("sLabel%1").arg(slot));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->buddy(), Edit(slot));
    // The label's relation is what lets a reader announce the field with its label.
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(Edit(slot));
    const auto labelledBy = field->relations(QAccessible::Label);
    ASSERT_EQ(labelledBy.size(), 1);
    EXPECT_EQ(labelledBy.front().first->object(), label);
  }
}

}  // namespace
}  // namespace vantrel::testing
