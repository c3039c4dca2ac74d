#include <gtest/gtest.h>

#include <qpa/qwindowsysteminterface.h>
#include <QProgressBar>
#include <QTest>

#include "EventLoopPause.h"
#include "WindowFixture.h"

namespace vantrel::testing {
namespace {

// Presses a key the way the window system delivers it: queued, so that an event loop that holds
// user input back does hold it.
void QueueKeyPress(QWindow* window, Qt::Key key, const QString& text) {
  QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
      window, QEvent::KeyPress, key, Qt::NoModifier, text);
  QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
      window, QEvent::KeyRelease, key, Qt::NoModifier, text);
}

class Responsiveness : public WindowFixture {
 protected:
  // Real nested event loops, at a tenth of the real pace: 5 ms after each report.
  EventLoopPause fastPause{0.1};
};

TEST_F(Responsiveness, FullSlotWriteKeepsTimersAndPaintingGoingWhileInputWaits) {
  const auto device = bus.AddQuietly(u"Vantrel");
  Open(&fastPause);
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  Edit(1)->setText(QString(148, QLatin1Char('k')));
  Enter(1)->setChecked(true);
  Edit(2)->setFocus();

  int ticks = 0;
  int maxProgress = 0;
  bool keyHeldBack = true;
  bool slotKeptDuringPass = true;
  QProgressBar* progress = Find<QProgressBar>(QStringLiteral("WriteProgressBar"));
  QTimer ticker;
  ticker.setInterval(10);
  QObject::connect(&ticker, &QTimer::timeout, [&] {
    ++ticks;
    if (ticks == 1) {
      QueueKeyPress(window->windowHandle(), Qt::Key_Z, QStringLiteral("z"));
      window->TimerStartTimer();  // the start timer firing mid-write waits for the write
    }
    keyHeldBack = keyHeldBack && Edit(2)->text().isEmpty();
    slotKeptDuringPass = slotKeptDuringPass && window->Link().NumPassForSend == 1;
    if (progress->isVisible()) {
      maxProgress = std::max(maxProgress, progress->maximum());
    }
  });
  ticker.start();

  WriteButton(1)->click();
  ticker.stop();

  EXPECT_EQ(device->reports.size(), 151u);
  EXPECT_GT(ticks, 20) << "timers kept ticking during the write";
  EXPECT_TRUE(keyHeldBack) << "keys wait until the write is over";
  EXPECT_TRUE(slotKeptDuringPass);
  EXPECT_EQ(maxProgress, 151);
  EXPECT_FALSE(progress->isVisible());
  // The deferred start-timer pass ran after the write, and wrote nothing more.
  EXPECT_EQ(window->Link().NumPassForSend, 0);
  EXPECT_EQ(device->reports.size(), 151u);
  EXPECT_EQ(window->StatusText(), QStringLiteral("Vantrel подключено."));

  QCoreApplication::processEvents();
  EXPECT_EQ(Edit(2)->text(), QStringLiteral("z")) << "the held key arrives afterwards";
}

TEST_F(Responsiveness, DeviceChangesDuringAWriteWaitForItsEnd) {
  const auto device = bus.AddQuietly(u"Vantrel");
  Open(&fastPause);
  Edit(1)->setText(QStringLiteral("abcdef"));
  QStringList statusDuringWrite;
  QTimer plugger;
  plugger.setSingleShot(true);
  plugger.setInterval(8);
  QObject::connect(&plugger, &QTimer::timeout, [&] {
    bus.Plug(u"Vantrel");
    statusDuringWrite.append(window->StatusText());
  });
  plugger.start();
  WriteButton(1)->click();

  EXPECT_EQ(device->reports.size(), 8u);
  ASSERT_EQ(statusDuringWrite.size(), 1);
  EXPECT_EQ(statusDuringWrite[0], QStringLiteral("Vantrel подключено."));
  // The arrival was applied when the write command had ended.
  EXPECT_EQ(window->StatusText(), QStringLiteral("Устройство подключено."));
}

TEST_F(Responsiveness, CloseRequestDuringAWriteWaitsForItsEnd) {
  const auto device = bus.AddQuietly(u"Vantrel");
  Open(&fastPause);
  Edit(1)->setText(QStringLiteral("abcdefgh"));
  bool visibleAfterClose = false;
  QTimer closer;
  closer.setSingleShot(true);
  closer.setInterval(8);
  QObject::connect(&closer, &QTimer::timeout, [&] {
    window->close();
    visibleAfterClose = window->isVisible();
  });
  closer.start();
  WriteButton(1)->click();

  EXPECT_TRUE(visibleAfterClose);
  EXPECT_EQ(device->reports.size(), 10u) << "the whole string reached the device";
  EXPECT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); }, 1000))
      << "the close goes ahead once the write is over";
}

}  // namespace
}  // namespace vantrel::testing
