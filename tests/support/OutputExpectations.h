#pragma once

#include <gtest/gtest.h>

#include <QString>

namespace vantrel::testing {

// What a program printed on one stream: one line holding `part`, or nothing when `part` is nullptr.
inline void ExpectLineOrNothing(const QString& printed, const char* part) {
  if (part == nullptr) {
    EXPECT_TRUE(printed.isEmpty()) << printed.toStdString();
    return;
  }
  EXPECT_TRUE(printed.contains(QString::fromUtf8(part))) << printed.toStdString();
  EXPECT_EQ(printed.count(QLatin1Char('\n')), 1) << "one line: " << printed.toStdString();
  EXPECT_TRUE(printed.endsWith(QLatin1Char('\n'))) << printed.toStdString();
}

}  // namespace vantrel::testing
