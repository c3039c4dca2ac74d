#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "FakeHidBus.h"
#include "FakePause.h"
#include "hid/HidController.h"
#include "link/DeviceLink.h"
#include "window/UnitMain.h"

namespace vantrel::testing {

// The real window over a fake HID bus, with its settings in a temporary folder.
class WindowFixture : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(settingsDir_.isValid()); }
  void TearDown() override { Close(); }

  QString SettingsPath() const {
    return settingsPath.isEmpty() ? settingsDir_.filePath(QStringLiteral("Vantrel.conf"))
                                  : settingsPath;
  }
  QString TempPath(const QString& name) const { return settingsDir_.filePath(name); }

  // Opens the window and lets the event loop run its first scan.
  void Open(Pause* pause = nullptr) {
    settings = nativeSettings ? std::make_unique<QSettings>(QStringLiteral("Zolvex"),
                                                            QStringLiteral("Vantrel"))
                              : std::make_unique<QSettings>(SettingsPath(), QSettings::IniFormat);
    // A window left from an earlier Open() goes before the link and the controller it used.
    window.reset();
    link.reset();
    controller.reset();
    controller = std::make_unique<HidController>(bus);
    link = std::make_unique<DeviceLink>(*controller, pause ? *pause : fakePause);
    window = std::make_unique<TFormVantrel>(*link, *settings);
    window->show();
    QCoreApplication::processEvents();
  }

  // Closes the window as the program's end does, saving the settings.
  void Close() {
    window.reset();
    link.reset();
    controller.reset();
    settings.reset();
  }

  // Fires the one-shot start timer now instead of waiting a second.
  void FireStartTimer() {
    QTimer* timer = window->findChild<QTimer*>(QStringLiteral("TimerStart"));
    ASSERT_NE(timer, nullptr);
    ASSERT_TRUE(timer->isActive());
    ASSERT_EQ(timer->interval(), 1000);
    window->TimerStartTimer();
  }

  template <typename T>
  T* Find(const QString& name) const {
    T* child = window->findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name.toStdString();
    return child;
  }
  QLineEdit* Edit(int slot) const {
    return Find<QLineEdit>(QStringLiteral("VantrelEdit%1").arg(slot));
  }
  QCheckBox* Enter(int slot) const {
    return Find<QCheckBox>(QStringLiteral("AddEnterCheckBox%1").arg(slot));
  }
  QPushButton* WriteButton(int slot) const {
    return Find<QPushButton>(QStringLiteral("SetP%1Button").arg(slot));
  }
  QCheckBox* ShowBox() const { return Find<QCheckBox>(QStringLiteral("CheckBoxShowPassStr")); }
  bool WriteButtonsEnabled() const {
    return WriteButton(1)->isEnabled() && WriteButton(2)->isEnabled() &&
           WriteButton(3)->isEnabled();
  }
  bool WriteButtonsDisabled() const {
    return !WriteButton(1)->isEnabled() && !WriteButton(2)->isEnabled() &&
           !WriteButton(3)->isEnabled();
  }

  FakeHidBus bus;
  FakePause fakePause;
  std::unique_ptr<QSettings> settings;
  std::unique_ptr<HidController> controller;
  std::unique_ptr<DeviceLink> link;
  std::unique_ptr<TFormVantrel> window;
  QString settingsPath;         // empty: a file in a fresh temporary folder
  bool nativeSettings = false;  // true: the system's own store, as the program uses it

 private:
  QTemporaryDir settingsDir_;
};

}  // namespace vantrel::testing
