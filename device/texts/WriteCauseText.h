#pragma once

#include <QString>

#include "link/WriteOutcome.h"

namespace vantrel {

// Why a write command failed, in the window's words, to stand beside "Ошибка записи строки N";
// empty when it succeeded.
QString WriteCauseText(const WriteOutcome& outcome);

}  // namespace vantrel
