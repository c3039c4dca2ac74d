#include "secrets/ProcessHardening.h"

#include <sys/prctl.h>
#include <sys/resource.h>

namespace vantrel {

bool HardenProcess() {
  const rlimit noCore{0, 0};
  const bool coreOff = setrlimit(RLIMIT_CORE, &noCore) == 0;
  // A process that is not dumpable also leaves no core through a core pipe, and only root may
  // attach to it or read its memory.
  const bool undumpable = prctl(PR_SET_DUMPABLE, 0, 0, 0, 0) == 0;
  return coreOff && undumpable;
}

}  // namespace vantrel
