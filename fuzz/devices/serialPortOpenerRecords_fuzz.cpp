// What the look-up of a serial port's openers reads under /proc: a
// descriptor's fdinfo text, whose "tty-index:" line names a master's
// pseudo-terminal, and the name of a process directory. The same bytes go
// to both readers. A number read is never negative, reads back from its
// own decimal form, and a line put in front of the fdinfo text changes
// nothing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "devices/ports/serialPortOpenerRecords.h"

namespace records = ox3::serialPortOpenerRecords;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const std::optional<long> index = records::readPtyIndex(text);
  if (index) {
    if (*index < 0) std::abort();
    if (records::readPtyIndex("tty-index:\t" + std::to_string(*index) + "\n") != index) std::abort();
  }
  if (records::readPtyIndex("pos:\t0\n" + std::string(text)) != index) std::abort();

  const std::optional<pid_t> process = records::readProcessNumber(text);
  if (process) {
    if (*process < 0 || text.find_first_not_of("0123456789") != std::string_view::npos) std::abort();
    if (records::readProcessNumber(std::to_string(*process)) != process) std::abort();
  }
  return 0;
}
