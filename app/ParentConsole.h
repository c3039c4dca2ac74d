#pragma once

namespace vantrel {

// A Windows program built for the window gets no console: its answers to --help, --version and
// a wrong argument would go nowhere. Sends its standard output and error to the console of the
// command prompt that started it, unless they already lead somewhere (a pipe or a file).
void UseParentConsole();

}  // namespace vantrel
