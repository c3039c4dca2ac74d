#include <gtest/gtest.h>

#include <qpa/qwindowsysteminterface.h>
#include <QProgressBar>
#include <QTest>
#include <algorithm>
#include <vector>

#include "HookedPause.h"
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
  HookedPause fastPause;
};

TEST_F(Responsiveness, FullSlotWriteKeepsTimersAndPaintingGoingWhileInputWaits) {
  const auto device = bus.AddQuietly(u"Vantrel");
  Open(&fastPause);
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  Edit(1)->setText(QString(148, QLatin1Char('k')));
  Enter(1)->setChecked(true);
  Edit(2)->setFocus();

  // A timer that fires whenever the event loop turns: each pause must see it at least once,
  // however slowly the machine runs.
  std::vector<int> ticksInPause(152, 0);
  int maxProgress = 0;
  bool keyHeldBack = true;
  bool slotKeptDuringPass = true;
  QProgressBar* progress = Find<QProgressBar>(QStringLiteral("WriteProgressBar"));
  QTimer ticker;
  ticker.setInterval(0);
  QObject::connect(&ticker, &QTimer::timeout, [&] {
    if (fastPause.waits == 0 || fastPause.waits >= static_cast<int>(ticksInPause.size())) {
      return;
    }
    if (++ticksInPause[static_cast<std::size_t>(fastPause.waits)] == 1 && fastPause.waits == 1) {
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
  ASSERT_EQ(fastPause.waits, 151);
  const auto firstIdle = std::find(ticksInPause.begin() + 1, ticksInPause.end(), 0);
  EXPECT_EQ(firstIdle, ticksInPause.end())
      << "no timer fired during pause " << (firstIdle - ticksInPause.begin());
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
  fastPause.beforeWait = [&](int wait) {
    if (wait == 2) {
      QTimer::singleShot(0, [&] {
        bus.Plug(u"Vantrel");
        statusDuringWrite.append(window->StatusText());
      });
    }
  };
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
  fastPause.beforeWait = [&](int wait) {
    if (wait == 2) {
      QTimer::singleShot(0, [&] {
        window->close();
        visibleAfterClose = window->isVisible();
      });
    }
  };
  WriteButton(1)->click();

  EXPECT_TRUE(visibleAfterClose);
  EXPECT_EQ(device->reports.size(), 10u) << "the whole string reached the device";
  // The close is queued for the next turn of the loop; the bound is only a net.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); }, 30000))
      << "the close goes ahead once the write is over";
}

}  // namespace
}  // namespace vantrel::testing
