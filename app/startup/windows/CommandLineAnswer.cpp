#include <windows.h>

#include <QByteArray>

#include "startup/CommandLineAnswer.h"

namespace vantrel {

namespace {

bool LeadsNowhere(HANDLE handle) {
  return handle == nullptr || handle == INVALID_HANDLE_VALUE ||
         GetFileType(handle) == FILE_TYPE_UNKNOWN;
}

// A console takes the text as it is; a pipe or a file gets it in the system's code page. A stream
// that still leads nowhere after attaching goes to the attached console, if there is one.
void Write(DWORD stream, const QString& text) {
  if (text.isEmpty()) {
    return;
  }
  HANDLE handle = GetStdHandle(stream);
  HANDLE console = INVALID_HANDLE_VALUE;
  if (LeadsNowhere(handle)) {
    console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_WRITE, nullptr,
                          OPEN_EXISTING, 0, nullptr);
    if (console == INVALID_HANDLE_VALUE) {
      return;
    }
    handle = console;
  }
  DWORD mode = 0;
  DWORD written = 0;
  if (GetConsoleMode(handle, &mode)) {
    WriteConsoleW(handle, reinterpret_cast<const wchar_t*>(text.utf16()),
                  static_cast<DWORD>(text.size()), &written, nullptr);
  } else {
    const QByteArray bytes = text.toLocal8Bit();
    WriteFile(handle, bytes.constData(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  }
  if (console != INVALID_HANDLE_VALUE) {
    CloseHandle(console);
  }
}

}  // namespace

// A program built for the window gets no console of its own: started from a command prompt, its
// answer goes to the prompt's console, unless its output already leads to a pipe or a file.
void WriteCommandLineAnswer(const QString& out, const QString& error) {
  if (LeadsNowhere(GetStdHandle(STD_OUTPUT_HANDLE)) ||
      LeadsNowhere(GetStdHandle(STD_ERROR_HANDLE))) {
    AttachConsole(ATTACH_PARENT_PROCESS);
  }
  Write(STD_OUTPUT_HANDLE, out);
  Write(STD_ERROR_HANDLE, error);
}

}  // namespace vantrel
