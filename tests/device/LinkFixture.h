#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QString>
#include <ostream>

#include "FakeHidBus.h"
#include "FakePause.h"
#include "RecordingWindow.h"
#include "hid/HidController.h"
#include "link/DeviceLink.h"
#include "presentation/LinkPresenter.h"

// Readable failure messages for status texts.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

namespace vantrel::testing {

// The controller's first scan waits for the event loop, so every test here needs an application.
inline void EnsureCoreApplication() {
  if (QCoreApplication::instance() == nullptr) {
    static int argc = 1;
    static char name[] = "device_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
  }
}

// The device link wired to a fake bus, and presented to a recording window as the main window
// presents it.
class LinkFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureCoreApplication(); }

  // What the window does on creation, then one turn of the event loop for the first scan.
  void Start() {
    presenter.ActionDisableControlExecute();
    QCoreApplication::processEvents();
  }

  void SetSlot(std::uint8_t slot, const QString& text, bool enter) {
    window.texts.at(slot - 1) = text;
    window.enter.at(slot - 1) = enter;
  }

  FakeHidBus bus;
  HidController controller{bus};
  RecordingWindow window;
  FakePause pause;
  DeviceLink link{controller, pause};
  LinkPresenter presenter{link, window};
};

}  // namespace vantrel::testing
