#pragma once

namespace vantrel {

// Keeps the strings being written out of crash dumps and away from debuggers of other processes:
// no core file, and no ptrace or /proc/PID/mem access for other processes of the same user.
// Called first thing in main, before any string exists. False when the system refused a part.
bool HardenProcess();

}  // namespace vantrel
