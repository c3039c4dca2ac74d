/*
 * Checks that the window's settings, when they go through the native store on Windows, land in the
 * registry as plain strings, one subkey per component. The fixture switches the store to native
 * before each test and wipes the program's key both before and after it, so every test starts
 * empty and leaves nothing behind. Listed reads the key back through reg.exe rather than
 * QSettings, so the type and raw text are checked as the system holds them, not as Qt converts
 * them.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>

#include "WindowFixture.h"

// Windows only: the settings in the registry, where the program's native store puts them.

namespace vantrel::testing {
namespace {

// The header line that reg.exe prints for the program's key; Listed cuts it off to find each
// subkey's name.
const QString kRoot = QStringLiteral("HKEY_CURRENT_USER\\Software\\Zolvex\\Vantrel");

struct RegistryValue {
  QString type;
  QString data;
};

class SettingsRegistry : public WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    nativeSettings = true;
    // Clearing in SetUp as well as TearDown removes values left by an earlier run that stopped
    // before its TearDown.
    ClearStore();
  }
  void TearDown() override {
    WindowFixture::TearDown();
    ClearStore();
  }
  static void ClearStore() {
    // With organization and application names, QSettings on Windows addresses the same key that
    // kRoot names.
    QSettings(QStringLiteral("Zolvex"), QStringLiteral("Vantrel")).clear();
  }

  // Every value under the program's key, as the system's own reg.exe lists it, by
  // "subkey\name".
  static QMap<QString, RegistryValue> Listed() {
    QProcess reg;
    reg.start(QStringLiteral("reg.exe"), {QStringLiteral("query"), kRoot, QStringLiteral("/s")});
    // A failure is recorded after 30 s, but parsing still goes on with whatever output arrived.
    EXPECT_TRUE(reg.waitForFinished(30000));
    QMap<QString, RegistryValue> values;
    QString key;
    // A value line is indented and holds a name, a REG_ type and data, separated by whitespace.
    // The data runs to the end of the line, quotes included, so "    Checked    REG_SZ
    // \"True\"" gives the name Checked, the type REG_SZ and the data "True" with its quotes.
    static const QRegularExpression valueLine(QStringLiteral("^\\s+(\\S+)\\s+(REG_\\w+)\\s+(.*)$"));
    for (const QString& line :
         QString::fromLocal8Bit(reg.readAllStandardOutput())
             .split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts)) {
      // A key header: the text after kRoot and its backslash becomes the current subkey, e.g.
      // kRoot followed by \AddEnterCheckBox1 gives AddEnterCheckBox1.
      if (line.startsWith(kRoot)) {
        key = line.mid(kRoot.size() + 1);
        continue;
      }
      const QRegularExpressionMatch match = valueLine.match(line);
      if (match.hasMatch()) {
        // Keys are built as "subkey\name" so they match the names in the tests' expected tables.
        values.insert(key + u'\\' + match.captured(1), {match.captured(2), match.captured(3)});
      }
    }
    return values;
  }
};

TEST_F(SettingsRegistry, BoxesAreStringsOfTheQuotedWordsUnderTheirComponentsKeys) {
  Open();
  Enter(2)->setChecked(true);
  ShowBox()->setChecked(true);
  Edit(1)->setText(QStringLiteral("secret-never-stored"));
  Close();

  const QMap<QString, RegistryValue> values = Listed();
  const struct {
    const char* name;
    const char* data;
  } expected[] = {{"AddEnterCheckBox1\\Checked", "\"False\""},
                  {"AddEnterCheckBox2\\Checked", "\"True\""},
                  {"AddEnterCheckBox3\\Checked", "\"False\""},
                  {"CheckBoxShowPassStr\\Checked", "\"True\""}};
  for (const auto& e : expected) {
    SCOPED_TRACE(e.name);
    ASSERT_TRUE(values.contains(QLatin1String(e.name)));
    EXPECT_EQ(values[QLatin1String(e.name)].type, QStringLiteral("REG_SZ"));
    EXPECT_EQ(values[QLatin1String(e.name)].data, QLatin1String(e.data));
  }
  // Exactly four values: the text typed into slot 1 must not appear under any name.
  EXPECT_EQ(values.size(), 4) << QStringList(values.keys()).join(u',').toStdString();

  Open();
  EXPECT_FALSE(Enter(1)->isChecked());
  EXPECT_TRUE(Enter(2)->isChecked());
  EXPECT_FALSE(Enter(3)->isChecked());
  EXPECT_TRUE(ShowBox()->isChecked());
  EXPECT_TRUE(Edit(1)->text().isEmpty());
}

TEST_F(SettingsRegistry, AChosenLayoutIsAStringOfItsOwn) {
  Open();
  QComboBox* layouts = Find<QComboBox>(QStringLiteral("ComboBoxHostLayout"));
  ASSERT_NE(layouts, nullptr);
  // The enum value is used directly as the combo index, so the list order must follow HostLayout.
  layouts->setCurrentIndex(static_cast<int>(HostLayout::Russian));
  // Lets any queued handling of the index change run before Close saves.
  QCoreApplication::processEvents();
  Close();

  const QMap<QString, RegistryValue> values = Listed();
  ASSERT_TRUE(values.contains(QStringLiteral("ComboBoxHostLayout\\Layout")));
  EXPECT_EQ(values[QStringLiteral("ComboBoxHostLayout\\Layout")].type, QStringLiteral("REG_SZ"));
  EXPECT_EQ(values[QStringLiteral("ComboBoxHostLayout\\Layout")].data, QStringLiteral("ru"));
}

}  // namespace
}  // namespace vantrel::testing
