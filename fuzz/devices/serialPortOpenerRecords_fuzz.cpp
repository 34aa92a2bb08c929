// What the look-up of a serial port's openers reads under /proc: a
// descriptor's fdinfo text, whose "tty-index:" line names a master's
// pseudo-terminal, the name of a process directory, and the system's list
// of locks. The same bytes go to every reader. A number read is never
// negative, reads back from its own decimal form, and a line put in front
// of the fdinfo text changes nothing. Whether the list holds a flock on a
// file does not change with a line put in front of it that holds another
// lock on the file, or behind it for a waiter; a flock on the file behind
// it is held. A flock held by one process is held, and so is one of that
// process's behind the list; another process's leaves it as it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "devices/ports/serialPortOpenerRecords.h"

namespace records = ox3::serialPortOpenerRecords;

namespace {

constexpr records::sLockedFile kFile{0x0, 0x19, 4242};
constexpr pid_t kHolder = 77;

void checkLocks(std::string_view text) {
  const bool held = records::checkFlockHeld(text, kFile);
  const std::string list(text);
  if (records::checkFlockHeld("1: POSIX  ADVISORY  WRITE 7 00:19:4242 0 EOF\n" + list, kFile) != held) std::abort();
  if (records::checkFlockHeld(list + "\n2: -> FLOCK  ADVISORY  WRITE 8 00:19:4242 0 EOF\n", kFile) != held)
    std::abort();
  if (!records::checkFlockHeld(list + "\n3: FLOCK  ADVISORY  WRITE 9 00:19:4242 0 EOF\n", kFile)) std::abort();
  // A flock one process holds is one the list holds; another process's
  // flock on the file is not that process's.
  const bool heldBy = records::checkFlockHeldBy(text, kFile, kHolder);
  if (heldBy && !held) std::abort();
  if (records::checkFlockHeldBy(list + "\n4: FLOCK  ADVISORY  WRITE 9 00:19:4242 0 EOF\n", kFile, kHolder) != heldBy)
    std::abort();
  if (!records::checkFlockHeldBy(list + "\n5: FLOCK  ADVISORY  WRITE 77 00:19:4242 0 EOF\n", kFile, kHolder))
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const std::optional<long> index = records::readPtyIndex(text);
  if (index) {
    if (*index < 0) std::abort();
    if (records::readPtyIndex("tty-index:\t" + std::to_string(*index) + "\n") != index) std::abort();
  }
  if (records::readPtyIndex("pos:\t0\n" + std::string(text)) != index) std::abort();

  checkLocks(text);

  const std::optional<pid_t> process = records::readProcessNumber(text);
  if (process) {
    if (*process < 0 || text.find_first_not_of("0123456789") != std::string_view::npos) std::abort();
    if (records::readProcessNumber(std::to_string(*process)) != process) std::abort();
  }
  return 0;
}
