/*
 * Checks that the checkbox state outlives closing and reopening the window through an INI file,
 * that slot text is never written, that a save replaces whatever else the file held, that
 * unexpected stored values fall back to unchecked and masked, and that a store which can't be
 * written is reported once. Store and Stored open the same file that the fixture's SettingsPath
 * names, so a test can plant values before Open and inspect them after Close. Each QSettings here
 * is a local object, and QSettings writes its changes to disk when it is destroyed.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QSettings>
#include <QTest>

#include "ModalAnswer.h"
#include "WindowFixture.h"

namespace vantrel::testing {
namespace {

class Settings : public WindowFixture {
 protected:
  void Store(const QString& key, const QVariant& value) {
    // Destroyed when Store returns, which flushes the value to the file before the next Open reads
    // it.
    QSettings store(SettingsPath(), QSettings::IniFormat);
    store.setValue(key, value);
  }
  QSettings Stored() { return QSettings(SettingsPath(), QSettings::IniFormat); }
};

TEST_F(Settings, FirstRunHasEverythingUncheckedAndMasked) {
  Open();
  for (int slot = 1; slot <= 3; ++slot) {
    EXPECT_FALSE(Enter(slot)->isChecked());
    EXPECT_EQ(Edit(slot)->echoMode(), QLineEdit::Password);
  }
  EXPECT_FALSE(ShowBox()->isChecked());
}

TEST_F(Settings, RoundTripOverTwoLifetimesKeepsEachBoxApart) {
  Open();
  Enter(2)->setChecked(true);
  ShowBox()->setChecked(true);
  Edit(1)->setText(QStringLiteral("secret-never-stored"));
  Close();

  {
    // The block ends this QSettings before the raw file is opened below.
    QSettings stored = Stored();
    // Four keys: three enter boxes and the show box. The typed text is absent, and the raw bytes
    // below check that again.
    EXPECT_EQ(stored.allKeys().size(), 4) << stored.allKeys().join(u',').toStdString();
    // The stored value is the word with its quotes, not a bool.
    EXPECT_EQ(stored.value("AddEnterCheckBox1/Checked").toString(), QStringLiteral("\"False\""));
    EXPECT_EQ(stored.value("AddEnterCheckBox2/Checked").toString(), QStringLiteral("\"True\""));
    EXPECT_EQ(stored.value("AddEnterCheckBox3/Checked").toString(), QStringLiteral("\"False\""));
    EXPECT_EQ(stored.value("CheckBoxShowPassStr/Checked").toString(), QStringLiteral("\"True\""));
  }
  QFile file(SettingsPath());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // Searching the raw file catches the text under any key or encoding the keys would not show.
  EXPECT_FALSE(file.readAll().contains("secret-never-stored"));
  file.close();

  Open();
  EXPECT_FALSE(Enter(1)->isChecked());
  EXPECT_TRUE(Enter(2)->isChecked());
  EXPECT_FALSE(Enter(3)->isChecked());
  EXPECT_TRUE(ShowBox()->isChecked());
  for (int slot = 1; slot <= 3; ++slot) {
    // The restored show box must also set the echo mode on load, not only tick itself.
    EXPECT_EQ(Edit(slot)->echoMode(), QLineEdit::Normal) << "restored show box unmasks";
  }
  EXPECT_TRUE(Edit(1)->text().isEmpty());

  // A second round shows that a box can be cleared again, so saved values are not only ever added.
  Enter(2)->setChecked(false);
  Enter(3)->setChecked(true);
  Close();
  Open();
  EXPECT_FALSE(Enter(2)->isChecked());
  EXPECT_TRUE(Enter(3)->isChecked());
}

TEST_F(Settings, SaveDeletesWhatElseWasStored) {
  Store("Stale/Entry", "x");
  Open();
  Close();
  EXPECT_FALSE(Stored().contains("Stale/Entry"));
  // Still four: the save rewrote the file with its own keys only.
  EXPECT_EQ(Stored().allKeys().size(), 4);
}

TEST_F(Settings, GarbageValuesLeaveTheBoxesAsDesigned) {
  // Each value differs from the exact quoted "True": no quotes, wrong case, a number, empty, one
  // quote, a list.
  const QVariant garbage[] = {QStringLiteral("True"),   QStringLiteral("\"true\""),
                              QStringLiteral("1"),      QStringLiteral(""),
                              QStringLiteral("\"True"), QVariant(QStringList{"\"True\""})};
  for (const QVariant& value : garbage) {
    SCOPED_TRACE(value.toString().toStdString());
    Store("AddEnterCheckBox1/Checked", value);
    Store("CheckBoxShowPassStr/Checked", value);
    Open();
    // Anything other than the exact form reads as unchecked, and the fields stay masked.
    EXPECT_FALSE(Enter(1)->isChecked());
    EXPECT_FALSE(ShowBox()->isChecked());
    EXPECT_EQ(Edit(1)->echoMode(), QLineEdit::Password);
    window.reset();  // no save: the next round reads the same garbage
    // Removing the file too means each round reads only the two values it just stored.
    settings.reset();
    QFile::remove(SettingsPath());
  }
}

// A store that cannot be written is told once, at the first choice that would be lost; the window
// works on as before.
TEST_F(Settings, UnreachableStoreIsToldOnceAndChangesNothingElse) {
  // A store below a plain file can be neither read nor written, whoever runs the test.
  QFile blocker(TempPath(QStringLiteral("not-a-folder")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  // The parent of this path is a regular file, so the folder for the store can never be made.
  settingsPath = blocker.fileName() + QStringLiteral("/Vantrel.conf");

  Open();
  EXPECT_FALSE(Enter(1)->isChecked());
  // The usual startup status with no device: the store failure changes nothing at startup.
  EXPECT_EQ(window->StatusText(), QStringLiteral("Vantrel не найдено."));
  int boxes = 0;
  QString text;
  QString details;
  const auto answer = AnswerNextMessageBox([&](QMessageBox& box) {
    ++boxes;
    text = box.text();
    details = box.informativeText();
  });
  Enter(1)->setChecked(true);
  EXPECT_EQ(boxes, 1);
  EXPECT_EQ(text, QStringLiteral("Настройки не удастся сохранить."));
  // The path appears in native separators, e.g. backslashes on Windows.
  EXPECT_TRUE(details.contains(QDir::toNativeSeparators(settingsPath))) << details.toStdString();
  // A second handler counts any further box instead of leaving it open to block the test.
  const auto noSecond = AnswerNextMessageBox([&](QMessageBox&) { ++boxes; });
  ShowBox()->setChecked(true);
  // Gives a queued box time to appear.
  QTest::qWait(50);
  EXPECT_EQ(boxes, 1) << "said once";
  Close();  // the save fails quietly
  // After reopening, the check set above is gone, because the save failed.
  Open();
  EXPECT_FALSE(Enter(1)->isChecked());
  EXPECT_EQ(Edit(1)->echoMode(), QLineEdit::Password);
}

// The counterpart of the test above: the same check with a writable store shows no box.
TEST_F(Settings, AWritableStoreSaysNothing) {
  Open();
  int boxes = 0;
  const auto answer = AnswerNextMessageBox([&](QMessageBox&) { ++boxes; });
  Enter(1)->setChecked(true);
  QTest::qWait(50);
  EXPECT_EQ(boxes, 0);
}

}  // namespace
}  // namespace vantrel::testing
