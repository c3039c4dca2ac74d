#pragma once

namespace vantrel {

// From now on Ctrl-C (SIGINT), SIGTERM and SIGHUP (a closed terminal or a lost SSH session) do not
// end the program but raise a flag: a write stops between two reports, a read from the terminal
// returns, and the program ends in its own time. SIGPIPE is ignored: output to a reader that has
// gone fails as an error the program reports, and never ends it.
void CatchInterrupts();
bool Interrupted();
// The exit status for an interrupted run: 128 + the signal, as a shell reports a program that
// signal ended (130 for Ctrl-C).
int InterruptedExitStatus();

}  // namespace vantrel
