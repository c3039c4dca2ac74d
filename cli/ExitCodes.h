#pragma once

namespace vantrel {

// vantrelctl's exit statuses.
inline constexpr int kExitOk = 0;
inline constexpr int kExitWriteFailed = 1;  // the device refused a report or went away
inline constexpr int kExitUsage = 2;
inline constexpr int kExitNoDevice = 3;
inline constexpr int kExitNoAccess = 4;
inline constexpr int kExitUnwritable = 5;     // a character the device cannot type
inline constexpr int kExitInterrupted = 130;  // 128 + SIGINT, as a shell reports it

}  // namespace vantrel
