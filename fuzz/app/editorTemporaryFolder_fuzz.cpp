// The editor page's folder for the status-flag help text, from TMPDIR as
// the environment holds it. The first byte says whether TMPDIR is set; the
// rest, up to the first NUL byte, is its text. A set, non-empty TMPDIR is
// the folder as it stands; an unset or empty one leaves the text's own
// default, and the reader answers nothing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/embedding/cZelTextEditorPage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  std::string value(reinterpret_cast<const char*>(data + 1), size - 1);
  value = value.substr(0, value.find('\0'));
  const bool set = (data[0] & 1) != 0;
  if (set) {
    ::setenv("TMPDIR", value.c_str(), 1);
  } else {
    ::unsetenv("TMPDIR");
  }
  if (zelEditorTemporaryFolder() != (set ? value : std::string())) std::abort();
  return 0;
}
