#pragma once

namespace vantrel::vm {

// Tests that only a copy of the program running as an ordinary user runs; the copy that root runs
// leaves them out and starts that copy itself.
inline constexpr char kOrdinaryUserTests[] = "OrdinaryUser*";

}  // namespace vantrel::vm
