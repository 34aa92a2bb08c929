// The system's list of locks as the demo launcher reads it to see its
// program hold the settings (/proc/locks): any bytes. A holder is found
// only on a line that names its id and ends its place with the inode, and
// the line the system writes for it is found after whatever came before.

#include <sys/types.h>

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "app/demo/cZelDemoStartGate.h"

namespace {

constexpr pid_t kProgram = 4242;
constexpr unsigned long long kInode = 131;
constexpr const char* kProgramsLine = "1: FLOCK  ADVISORY  WRITE 4242 08:02:131 0 EOF\n";

bool holds(const std::string& text) {
  std::istringstream locks(text);
  return zelDemoLocksListHolds(locks, kInode, kProgram);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (holds(text) && (text.find("4242") == std::string::npos || text.find(":131") == std::string::npos))
    std::abort();
  if (!holds(text + "\n" + kProgramsLine)) std::abort();
  return 0;
}
