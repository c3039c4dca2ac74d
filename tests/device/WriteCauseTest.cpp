/*
 * Drives a full write through the link fixture and checks the cause and detail texts the window
 * shows beside the result, one case per way the device can behave. Each case adds a fake with a
 * product name and lets behave configure it before Start. It then sets slot 2 and sends the write
 * command. An empty cause expects the success status text; any other expects the failure text for
 * slot 2.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "LinkFixture.h"

namespace vantrel {
namespace {

using testing::FakeDevice;
using testing::LinkFixture;

// The cause shown beside the failure text, one case per cause, from the device's behaviour.
struct CauseCase {
  const char* name;
  std::u16string product;
  // Runs on the freshly added fake before Start, so its settings are in place for the first scan
  // and the write.
  std::function<void(FakeDevice&)> behave;
  std::u16string text;
  const char* cause;
  // Empty for success and for causes that carry no detail.
  const char* detail = "";
};

class WriteCause : public LinkFixture, public ::testing::WithParamInterface<CauseCase> {};

TEST_P(WriteCause, NamedBesideTheResult) {
  const CauseCase& c = GetParam();
  c.behave(*bus.AddQuietly(c.product));
  Start();
  SetSlot(2, QString::fromStdU16String(c.text), true);
  link.WriteCommand(window.Request(2));
  EXPECT_EQ(window.cause, QString::fromUtf8(c.cause));
  EXPECT_EQ(window.causeDetail, QString::fromUtf8(c.detail));
  EXPECT_EQ(window.Status(), QString::fromUtf8(*c.cause == '\0' ? "Строка 2 успешно записана"
                                                                : "Ошибка записи строки 2"));
}

// Leaves the fake as added, for cases where the outcome comes from the product name or the text.
const auto kAsIs = [](FakeDevice&) {};

// Refusing report 1 and refusing report 3 of 6 give different causes, because once the first
// report is taken the device holds part of the string. Removal at report 1 and at report 4 split
// the same way. A device with another product name ends in the not-found cause. Positions count
// characters: the emoji in "\U0001F600b" is position 1, and the tab in "ab\tc" is position 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, WriteCause,
    ::testing::Values(
        CauseCase{"Written", u"Vantrel", kAsIs, u"Ab1", ""},
        CauseCase{"NotFound", u"USB Keyboard", kAsIs, u"Ab1", "устройство не найдено"},
        CauseCase{"NoUsableReport", u"Vantrel", [](FakeDevice& d) { d.featureReportLength = 2; },
                  u"Ab1", "это устройство не принимает строки", "у него нет HID-отчёта для записи"},
        CauseCase{"NoAccess", u"Vantrel", [](FakeDevice& d) { d.denyAccess = true; }, u"Ab1",
                  "нет доступа к устройству"},
        // Once the first report is taken the device holds part of the string.
        CauseCase{"RefusedFirstOfSix", u"Vantrel", [](FakeDevice& d) { d.refuseReport = 1; },
                  u"Ab1", "устройство не приняло строку", "отклонён отчёт 1 из 6"},
        CauseCase{"RefusedThirdOfSix", u"Vantrel", [](FakeDevice& d) { d.refuseReport = 3; },
                  u"Ab1", "устройство приняло только часть строки", "отклонён отчёт 3 из 6"},
        CauseCase{"RemovedBeforeTheFirst", u"Vantrel", [](FakeDevice& d) { d.unplugAtReport = 1; },
                  u"Ab1", "устройство извлечено до записи", "на отчёте 1 из 6"},
        CauseCase{"RemovedAtFourthOfSix", u"Vantrel", [](FakeDevice& d) { d.unplugAtReport = 4; },
                  u"Ab1", "устройство извлечено во время записи, строка записана не вся",
                  "на отчёте 4 из 6"},
        CauseCase{"UnwritableCharacter", u"Vantrel", kAsIs, u"Ab\u0416",
                  "устройство не может набрать символ в позиции 3"},
        // A character outside the first plane is one character, though two UTF-16 units.
        CauseCase{"UnwritableAfterAnEmoji", u"Vantrel", kAsIs, u"\U0001F600b",
                  "устройство не может набрать символ в позиции 1"},
        CauseCase{"TabAfterTwoCharacters", u"Vantrel", kAsIs, u"ab\tc",
                  "устройство не может набрать символ в позиции 3"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
}  // namespace vantrel
