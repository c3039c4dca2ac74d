#include <gtest/gtest.h>

#include "KeyCodeTable.h"

namespace vantrel {
namespace {

TEST(KeyCodeTable, OverviewExample) {
  KeyCodeTable table;
  table.Build();
  EXPECT_EQ(table.CodeOf(u'A'), 1);
  EXPECT_EQ(table.CodeOf(u'b'), 38);
  EXPECT_EQ(table.CodeOf(u'1'), 27);
}

}  // namespace
}  // namespace vantrel
