/*
 * Builds the program's device link over the real Linux backend so guest tests can drive it, and
 * decodes what the device stored. StartLink creates the platform, controller, link and presenter
 * in that order, each holding a reference to the one before. The destructor releases them in
 * reverse. RunEventsUntil runs the Qt event loop that the link's scans and hot-plug reports need.
 * Write fills a window row and runs the link's write command. Typed reads stored codes back
 * through the key code table and an independent US layout.
 */
#include "GuestLinkTest.h"

#include <QEventLoop>
#include <QTimer>
#include <cstdio>

#include "UsKeyboardLayout.h"

namespace vantrel::vm {

GuestLinkTest::~GuestLinkTest() {
  // The link refers to the controller, which refers to the platform.
  presenter.reset();
  link.reset();
  controller.reset();
  platform.reset();
}

void GuestLinkTest::StartLink(LinuxHidPlatform::Environment environment) {
  platform = std::make_unique<LinuxHidPlatform>(std::move(environment));
  controller = std::make_unique<HidController>(*platform);
  link = std::make_unique<DeviceLink>(*controller, pause);
  presenter = std::make_unique<LinkPresenter>(*link, window);
  presenter->ActionDisableControlExecute();
  // Every test starts on the US table, so Write and Typed agree until a test calls UseLayout
  // itself.
  UseLayout(HostLayout::Us);
  // The first scan and the start of watching run in one event-loop call.
  ASSERT_TRUE(RunEventsUntil(
      [this] { return platform->Watching() != LinuxHidPlatform::ChangeSource::NotWatching; }));
}

void GuestLinkTest::UseLayout(HostLayout layout) {
  table.Build(layout);
}

bool GuestLinkTest::RunEventsUntil(const std::function<bool()>& done,
                                   std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  QEventLoop loop;
  QTimer check;
  // The condition is polled every 2 ms from inside the loop, so it always runs on this thread
  // between other events.
  check.setInterval(2);
  QObject::connect(&check, &QTimer::timeout, &loop, [&] {
    if (done() || std::chrono::steady_clock::now() >= deadline) {
      loop.quit();
    }
  });
  check.start();
  loop.exec();
  // The condition is checked again after the loop, so false means the deadline passed first.
  return done();
}

bool GuestLinkTest::Write(std::uint8_t slot, const QString& text, bool enter) {
  // Slot numbers start at 1: slot 1 is row index 0.
  window.texts.at(slot - 1) = text;
  window.enter.at(slot - 1) = enter;
  link->WriteCommand(window.Request(slot, table.Layout()));
  // The result is read from the link's writer right after WriteCommand returns.
  return link->Writer().ResultPassWrite;
}

QString GuestLinkTest::Typed(const std::vector<std::uint8_t>& codes) const {
  QString typed;
  for (const std::uint8_t code : codes) {
    // A code past the table gives U+FFFD, so it shows up as a mismatch in the compared string
    // instead of indexing out of range.
    if (code >= KeyCodeTable::kEntryCount) {
      typed.append(QChar(0xFFFD));
      continue;
    }
    const KeyCodeEntry& entry = table[code];
    // A key the US layout types nothing for also gives U+FFFD.
    typed.append(QChar(UsKeyboardLayout::Typed(entry.Usage, entry.Shift != 0).value_or(0xFFFD)));
  }
  return typed;
}

void PrintFigure(const std::string& what, double value, const char* unit) {
  std::printf("VM-FIGURE: %s: %.1f %s\n", what.c_str(), value, unit);
  // Flushed at once, so the figure reaches the console even if the process ends early.
  std::fflush(stdout);
}

}  // namespace vantrel::vm
