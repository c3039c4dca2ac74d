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

// Presses a key the way the window system delivers it: queued.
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

// Clicks the middle of `widget` the way the window system delivers it: queued.
void QueueClick(QWidget* widget) {
  QWindow* window = widget->window()->windowHandle();
  const QPointF local = widget->mapTo(widget->window(), widget->rect().center());
  const QPointF global = widget->mapToGlobal(widget->rect().center());
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
        window, local, global, type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
        Qt::LeftButton, type);
  }
}

TEST_F(Responsiveness, FullSlotWriteKeepsTheWindowGoingAndTakesNoOtherCommand) {
  const auto device = bus.AddQuietly(u"Vantrel");
  Open(&fastPause);
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  Edit(1)->setText(QString(148, QLatin1Char('k')));
  Enter(1)->setChecked(true);
  Edit(2)->setText(QStringLiteral("two"));
  WriteButton(1)->setFocus();
  const QList<QPushButton*> others = {WriteButton(2), WriteButton(3),
                                      Find<QPushButton>(QStringLiteral("ButtonPassAutoGen2")),
                                      Find<QPushButton>(QStringLiteral("ButtonConnectToVantrel")),
                                      Find<QPushButton>(QStringLiteral("ButtonCheckDevice"))};

  // A timer that fires whenever the event loop turns: each pause must see it at least once,
  // however slowly the machine runs.
  std::vector<int> ticksInPause(152, 0);
  int maxProgress = 0;
  bool othersOff = true;
  QStringList statusDuring;
  bool slotKeptDuringPass = true;
  QProgressBar* progress = Find<QProgressBar>(QStringLiteral("WriteProgressBar"));
  QTimer ticker;
  ticker.setInterval(0);
  QObject::connect(&ticker, &QTimer::timeout, [&] {
    if (fastPause.waits == 0 || fastPause.waits >= static_cast<int>(ticksInPause.size())) {
      return;
    }
    if (++ticksInPause[static_cast<std::size_t>(fastPause.waits)] == 1 && fastPause.waits == 1) {
      // A key typed, another slot's write clicked and the start timer firing, all mid-write.
      Edit(3)->setFocus();
      QueueKeyPress(window->windowHandle(), Qt::Key_Z, QStringLiteral("z"));
      QueueClick(WriteButton(2));
      window->TimerStartTimer();
    }
    for (QPushButton* button : others) {
      othersOff = othersOff && !button->isEnabled();
    }
    if (statusDuring.isEmpty() || statusDuring.back() != window->StatusText()) {
      statusDuring.append(window->StatusText());
    }
    slotKeptDuringPass = slotKeptDuringPass && link->NumPassForSend == 1;
    if (progress->isVisible()) {
      maxProgress = std::max(maxProgress, progress->maximum());
    }
  });
  ticker.start();

  WriteButton(1)->click();
  ticker.stop();
  QCoreApplication::processEvents();  // anything the write held back would come now

  ASSERT_EQ(fastPause.waits, 151);
  const auto firstIdle = std::find(ticksInPause.begin() + 1, ticksInPause.end(), 0);
  EXPECT_EQ(firstIdle, ticksInPause.end())
      << "no timer fired during pause " << (firstIdle - ticksInPause.begin());
  EXPECT_EQ(Edit(3)->text(), QStringLiteral("z")) << "the window takes keys during the write";
  EXPECT_TRUE(othersOff) << "no other command could be started during the write";
  EXPECT_EQ(statusDuring, QStringList{QStringLiteral("Запись строки 1…")});
  EXPECT_TRUE(slotKeptDuringPass);
  EXPECT_EQ(maxProgress, 151);
  EXPECT_FALSE(progress->isVisible());
  // Neither the click nor the timer's pass ran, then or afterwards: slot 1's reports alone, and
  // its result stays.
  EXPECT_EQ(device->reports.size(), 151u);
  EXPECT_EQ(link->NumPassForSend, 1);
  EXPECT_EQ(window->StatusText(), QStringLiteral("Строка 1 успешно записана"));
  for (QPushButton* button : others) {
    EXPECT_TRUE(button->isEnabled()) << button->objectName().toStdString();
  }
  EXPECT_EQ(QApplication::focusWidget(), Edit(3)) << "focus stays where the person put it";
}

TEST_F(Responsiveness, FocusGoesBackToTheButtonThatStartedTheWrite) {
  bus.AddQuietly(u"Vantrel");
  Open(&fastPause);
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  Edit(2)->setText(QStringLiteral("abc"));
  WriteButton(2)->setFocus();
  QWidget* focusDuring = nullptr;
  fastPause.beforeWait = [&](int wait) {
    if (wait == 2) {
      focusDuring = QApplication::focusWidget();
    }
  };
  WriteButton(2)->click();
  EXPECT_NE(focusDuring, WriteButton(2)) << "a button that is off holds no focus";
  EXPECT_EQ(QApplication::focusWidget(), WriteButton(2));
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
  EXPECT_EQ(statusDuringWrite[0], QStringLiteral("Запись строки 1…"));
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
