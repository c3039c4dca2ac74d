#include <gtest/gtest.h>

#include <QCoreApplication>
#include <memory>

namespace vantrel::testing {
namespace {

// The backend's notifiers, timers and the controller's first scan need an application object and
// its event loop on the main thread.
class QtCoreEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { app_ = std::make_unique<QCoreApplication>(argc_, argv_); }
  void TearDown() override { app_.reset(); }

 private:
  int argc_ = 1;
  char name_[16] = "tests";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QCoreApplication> app_;
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new QtCoreEnvironment);

}  // namespace
}  // namespace vantrel::testing
