/*
 * Drives the real window over the fixture's fake HID bus and checks its status-bar text and write
 * buttons at start-up, on the start timer's pass, on the connect button and across unplug and
 * replug. Devices are added quietly before Open(), so only the window's first scan, run by Open's
 * single processEvents(), can find them. FireStartTimer() then calls the timer's slot at once
 * instead of waiting. The expected texts are exact strings, so any rewording of a status message
 * fails here.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "WindowFixture.h"

namespace vantrel::testing {
namespace {

using Startup = WindowFixture;

TEST_F(Startup, WithoutTheDeviceEndsNotFoundAfterTheStartTimer) {
  bus.AddQuietly(u"USB Keyboard");
  Open();
  EXPECT_EQ(window->StatusText(), QStringLiteral("Vantrel не найдено."));
  EXPECT_TRUE(WriteButtonsDisabled());

  // The real one-second timer, once, so that its wiring is covered too. The bound is only a net
  // for a machine too busy to keep time.
  QTimer* timer = Find<QTimer>(QStringLiteral("TimerStart"));
  // Only this test waits for the live timer; qWaitFor keeps the event loop running while it polls,
  // and the check after it expects the fake bus to have counted exactly one scan.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !timer->isActive(); }, 60000));
  EXPECT_EQ(bus.ScanCount(), 1);
  EXPECT_EQ(window->StatusText(), QStringLiteral("Vantrel не найдено."));
  EXPECT_TRUE(WriteButtonsDisabled());
}

TEST_F(Startup, WithTheDeviceConnectsOnTheFirstScanAndAgainOnTheStartPass) {
  bus.AddQuietly(u"USB Keyboard");
  const auto device = bus.AddQuietly(u"Vantrel");
  Open();
  EXPECT_EQ(window->StatusText(), QStringLiteral("Устройство подключено."));
  EXPECT_TRUE(WriteButtonsEnabled());

  // The first scan and the start pass leave different texts, which is how the test tells that the
  // pass ran.
  FireStartTimer();
  EXPECT_EQ(window->StatusText(), QStringLiteral("Vantrel подключено."));
  EXPECT_TRUE(WriteButtonsEnabled());
  EXPECT_FALSE(Find<QTimer>(QStringLiteral("TimerStart"))->isActive());
  EXPECT_TRUE(device->reports.empty()) << "the start pass writes nothing";
}

TEST_F(Startup, TheStartPassWritesNothingEvenAfterAWriteCommand) {
  const auto device = bus.AddQuietly(u"Vantrel");
  Open();
  Edit(1)->setText(QStringLiteral("x"));
  WriteButton(1)->click();
  ASSERT_EQ(device->reports.size(), 3u);
  FireStartTimer();
  EXPECT_EQ(device->reports.size(), 3u);
  EXPECT_EQ(window->StatusText(), QStringLiteral("Vantrel подключено."));
}

TEST_F(Startup, ConnectButtonFollowsTheDevice) {
  Open();
  QPushButton* connect = Find<QPushButton>(QStringLiteral("ButtonConnectToVantrel"));
  connect->click();
  EXPECT_EQ(window->StatusText(), QStringLiteral("Vantrel не найдено."));
  EXPECT_TRUE(WriteButtonsDisabled());

  bus.AddQuietly(u"Vantrel");
  connect->click();  // no notification yet: the controller does not know the device
  EXPECT_EQ(window->StatusText(), QStringLiteral("Vantrel не найдено."));
  bus.Notify();
  EXPECT_EQ(window->StatusText(), QStringLiteral("Устройство подключено."));
  connect->click();
  EXPECT_EQ(window->StatusText(), QStringLiteral("Vantrel подключено."));
  EXPECT_TRUE(WriteButtonsEnabled());
}

TEST_F(Startup, RemovalAndPlugInWhileTheWindowIsOpen) {
  const auto device = bus.AddQuietly(u"Vantrel");
  Open();
  FireStartTimer();

  bus.Unplug(device);
  EXPECT_EQ(window->StatusText(), QStringLiteral("Устройство извлечено."));
  EXPECT_TRUE(WriteButtonsEnabled()) << "a removal changes only the text";
  // With the buttons still on, the click reaches the link and fails against the unplugged device,
  // leaving the slot-1 write error.
  WriteButton(1)->click();
  EXPECT_EQ(window->StatusText(), QStringLiteral("Ошибка записи строки 1"));

  const auto again = bus.Plug(u"Vantrel");
  EXPECT_EQ(window->StatusText(), QStringLiteral("Устройство подключено."));
  EXPECT_TRUE(WriteButtonsEnabled());
  WriteButton(1)->click();
  EXPECT_EQ(window->StatusText(), QStringLiteral("Строка 1 успешно записана"));
  // The reports are counted on the replugged device, not on the one removed.
  EXPECT_EQ(again->reports.size(), 2u);
}

}  // namespace
}  // namespace vantrel::testing
