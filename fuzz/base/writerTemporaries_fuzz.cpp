// The writer's id read from the name of a file found in a folder, which
// may be a writer's temporary file ".<target>.<id>.<letters>" or a file a
// library left beside one. Whatever the name, the id read is 0 or positive;
// a name read as a writer's is, but for its letters, the name nameFor makes
// for that writer (where its digits are the id's own decimal form), and a
// side file's suffix after it keeps the writer. A name nameFor makes from
// the input (the first 4 bytes the id, the next 8 the letters, the rest the
// target's name, with dots and digits of its own) reads back its id, with
// and without each suffix.

#include <sys/types.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "base/files/writerTemporaries.h"

namespace {

namespace temporaries = ox3::writerTemporaries;

constexpr std::string_view kSideSuffixes[] = {"-journal", "-wal", "-shm"};
constexpr std::size_t kLetterCount = 6;
constexpr std::size_t kIdBytes = 4;
constexpr std::size_t kRandomBytes = 8;

std::string fileNameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

std::string_view withoutSideSuffix(std::string_view name) {
  for (std::string_view suffix : kSideSuffixes)
    if (name.size() > suffix.size() && name.ends_with(suffix)) return name.substr(0, name.size() - suffix.size());
  return name;
}

bool hasSideSuffix(std::string_view name) {
  for (std::string_view suffix : kSideSuffixes)
    if (name.ends_with(suffix)) return true;
  return false;
}

void checkRead(std::string_view name) {
  const pid_t writer = temporaries::writerOf(name);
  if (writer < 0) std::abort();
  if (writer == 0) return;
  const std::string_view core = withoutSideSuffix(name);
  if (core.size() <= kLetterCount) std::abort();
  const std::string_view front = core.substr(0, core.size() - kLetterCount);
  const std::string id = "." + std::to_string(writer) + ".";
  if (front.ends_with(id)) {
    if (front.size() < id.size() + 2 || front[0] != '.') std::abort();
    const std::string target(front.substr(1, front.size() - id.size() - 1));
    if (target.find_first_of(std::string_view("/\0", 2)) == std::string::npos) {
      const std::string made = fileNameOf(temporaries::nameFor("folder/" + target, writer, 0));
      if (made.size() != core.size() || made.compare(0, front.size(), front) != 0) std::abort();
    }
  }
  if (!hasSideSuffix(name)) {
    for (std::string_view suffix : kSideSuffixes)
      if (temporaries::writerOf(std::string(name) + std::string(suffix)) != writer) std::abort();
  }
}

void checkMade(const uint8_t* data, size_t size) {
  if (size < kIdBytes + kRandomBytes) return;
  uint32_t idBits = 0;
  uint64_t random = 0;
  std::memcpy(&idBits, data, kIdBytes);
  std::memcpy(&random, data + kIdBytes, kRandomBytes);
  const auto writer = static_cast<pid_t>(1 + idBits % static_cast<uint32_t>(INT_MAX));
  // A name in a folder holds neither a slash nor a zero byte.
  std::string target(reinterpret_cast<const char*>(data) + kIdBytes + kRandomBytes,
                     size - kIdBytes - kRandomBytes);
  for (char& c : target)
    if (c == '/' || c == '\0') c = '_';
  if (target.empty()) target = "settings.db";
  const std::string made = fileNameOf(temporaries::nameFor("folder/" + target, writer, random));
  if (temporaries::writerOf(made) != writer) std::abort();
  for (std::string_view suffix : kSideSuffixes)
    if (temporaries::writerOf(made + std::string(suffix)) != writer) std::abort();
  checkRead(made);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  checkRead(std::string_view(reinterpret_cast<const char*>(data), size));
  checkMade(data, size);
  return 0;
}
