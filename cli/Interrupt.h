#pragma once

namespace vantrel {

// From now on Ctrl-C (SIGINT) does not end the program but raises a flag: a write stops between
// two reports, a read from the terminal returns, and the program ends in its own time.
void CatchInterrupts();
bool Interrupted();

}  // namespace vantrel
