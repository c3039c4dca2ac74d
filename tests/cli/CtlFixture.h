#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QString>

#include "CtlOutput.h"
#include "FakeHidBus.h"
#include "FakePause.h"
#include "LinkFixture.h"
#include "hid/HidController.h"

namespace vantrel::testing {

// vantrelctl's commands over the fake bus, with what they print kept.
class CtlFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureCoreApplication(); }

  // The controller's first scan, as the program makes it before a command runs.
  void Start() { QCoreApplication::processEvents(); }

  FakeHidBus bus;
  HidController controller{bus};
  FakePause pause;
  QString out;
  QString error;
  CtlOutput output{[this](const QString& text) { out += text; },
                   [this](const QString& text) { error += text; }, false};
};

}  // namespace vantrel::testing
