#pragma once

namespace vantrel {

// vantrelctl's exit statuses.
inline constexpr int kExitOk = 0;
inline constexpr int kExitWriteFailed = 1;  // the device refused a report or went away
inline constexpr int kExitUsage = 2;        // also: no input at all
inline constexpr int kExitNoDevice = 3;
inline constexpr int kExitNoAccess = 4;
inline constexpr int kExitUnwritable = 5;  // a character the device cannot type
// 128 + SIGINT, as a shell reports it; main gives 143 or 129 when SIGTERM or SIGHUP stopped it.
inline constexpr int kExitInterrupted = 130;

}  // namespace vantrel
