#include "Interrupt.h"

#include <csignal>
#include <initializer_list>

namespace vantrel {

namespace {

volatile std::sig_atomic_t interruptSignal = 0;

extern "C" void OnInterrupt(int number) {
  if (interruptSignal == 0) {
    interruptSignal = number;
  }
}

}  // namespace

void CatchInterrupts() {
  struct sigaction action = {};
  action.sa_handler = OnInterrupt;
  sigemptyset(&action.sa_mask);
  // No SA_RESTART: a read waiting at the terminal returns, so the prompt can end at once.
  action.sa_flags = 0;
  for (const int number : {SIGINT, SIGTERM, SIGHUP}) {
    sigaction(number, &action, nullptr);
  }
  struct sigaction ignore = {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGPIPE, &ignore, nullptr);
}

bool Interrupted() {
  return interruptSignal != 0;
}

int InterruptedExitStatus() {
  return 128 + (interruptSignal != 0 ? static_cast<int>(interruptSignal) : SIGINT);
}

}  // namespace vantrel
