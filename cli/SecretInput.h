#pragma once

#include <QString>
#include <cstdint>

namespace vantrel {

// NoInput: the input ended before its first byte (an empty pipe, a closed input, Ctrl-D at the
// prompt), which is no string at all; an empty line is an empty string.
enum class SecretInputStatus { Ok, NoInput, TooLong, Mismatch, Interrupted, Unreadable };

// Reads one line from `fd` into `text`: up to the first line feed or the end of the input, the line
// end ("\n" or "\r\n") not part of it; the rest of the input is left unread. Text that cannot be
// the string of a slot, however encoded, is TooLong. Every buffer that held it is wiped.
SecretInputStatus ReadSecretLine(int fd, QString& text);

// Asks on the terminal at `fd` twice, with the terminal's echo off; the prompts go to standard
// error. Mismatch when the two answers differ.
SecretInputStatus AskSecretTwice(int fd, std::uint8_t slot, QString& text);

}  // namespace vantrel
