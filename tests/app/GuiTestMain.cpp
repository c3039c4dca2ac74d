#include <gtest/gtest.h>

#include <QApplication>

#include "widgets/Appearance.h"

// The window tests need a QApplication with the program's own look, on the offscreen platform.
int main(int argc, char* argv[]) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication application(argc, argv);
  vantrel::ApplyAppearance(application);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
