#pragma once

#include <QString>

#include "link/WriteOutcome.h"

namespace vantrel {

// Why a write command failed, as a person would say it, to stand beside "Ошибка записи строки N";
// empty when it succeeded.
QString WriteCauseText(const WriteOutcome& outcome);

// Where the write stopped, for whoever wants to know more (a tooltip, the command line's message):
// which report of how many; empty when there is nothing to add.
QString WriteCauseDetail(const WriteOutcome& outcome);

}  // namespace vantrel
