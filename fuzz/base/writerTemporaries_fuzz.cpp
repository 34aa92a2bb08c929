// The writer's id read from the name of a file found in a folder, which
// may be a writer's temporary file ".<target>.oxtmp@<machine>.<id>.<letters>",
// an older build's ".<target>.oxtmp.<id>.<letters>" or
// ".<target>.<id>.<letters>", or a file a library left beside one.
// Whatever the name, the id read is 0 or positive and the form none just
// when the id is 0; a name read as a writer's is, but for its letters,
// ".<target read>" then ".oxtmp" and "@<machine read>" when read as marked
// then ".<id>." (its digits the id's, perhaps after zeros); a marked
// name's target is the name nameFor makes for it, and a side file's suffix
// after it keeps the reading. A name nameFor makes from the input (the
// first 4 bytes the id, the next 8 the letters, then a byte that counts the
// host name's bytes after it, the rest the target's name, with dots and
// digits of its own) reads back as marked, with its id, machine and target
// or, where the whole would pass the system's limit of a file name, the
// target's front, and stays within that limit with each suffix.

#include <sys/types.h>

#include <algorithm>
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
constexpr std::size_t kMaxFileName = 255;
constexpr std::size_t kLongestSuffix = 8;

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

bool sameReading(const temporaries::sTemporaryName& a, const temporaries::sTemporaryName& b) {
  return a.form == b.form && a.writer == b.writer && a.target == b.target && a.machine == b.machine;
}

// Each suffix after the name keeps its reading, and the name with it stays
// within the limit.
void checkSuffixes(const std::string& name, const temporaries::sTemporaryName& read) {
  for (std::string_view suffix : kSideSuffixes)
    if (!sameReading(temporaries::writerOf(name + std::string(suffix)), read)) std::abort();
}

void checkRead(std::string_view name) {
  const temporaries::sTemporaryName read = temporaries::writerOf(name);
  if (read.writer < 0) std::abort();
  if ((read.writer == 0) != (read.form == temporaries::eNameForm::none)) std::abort();
  if (read.writer == 0) return;
  const std::string_view core = withoutSideSuffix(name);
  const bool marked = read.form == temporaries::eNameForm::marked;
  if (!marked && !read.machine.empty()) std::abort();
  const std::string mark =
      marked ? "." + std::string(temporaries::kMarker) + (read.machine.empty() ? "" : "@" + read.machine) : "";
  const std::string front = "." + read.target + mark + ".";
  if (read.target.empty() || core.size() < front.size() + 2 + kLetterCount || !core.starts_with(front) ||
      core[core.size() - kLetterCount - 1] != '.')
    std::abort();
  // The id's digits, which may lead with zeros.
  std::string_view digits = core.substr(front.size(), core.size() - front.size() - kLetterCount - 1);
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) std::abort();
  while (digits.size() > 1 && digits[0] == '0') digits.remove_prefix(1);
  if (digits != std::to_string(read.writer)) std::abort();
  const std::string madeFront = front + std::to_string(read.writer) + ".";
  if (marked && read.target.find_first_of(std::string_view("/\0", 2)) == std::string::npos &&
      madeFront.size() + kLetterCount + kLongestSuffix <= kMaxFileName) {
    const std::string made =
        fileNameOf(temporaries::nameFor("folder/" + read.target, read.machine, read.writer, 0));
    if (made.size() != madeFront.size() + kLetterCount || !made.starts_with(madeFront)) std::abort();
  }
  if (!hasSideSuffix(name)) checkSuffixes(std::string(name), read);
}

void checkMade(const uint8_t* data, size_t size) {
  if (size < kIdBytes + kRandomBytes + 1) return;
  uint32_t idBits = 0;
  uint64_t random = 0;
  std::memcpy(&idBits, data, kIdBytes);
  std::memcpy(&random, data + kIdBytes, kRandomBytes);
  const auto writer = static_cast<pid_t>(1 + idBits % static_cast<uint32_t>(INT_MAX));
  const char* rest = reinterpret_cast<const char*>(data) + kIdBytes + kRandomBytes;
  std::size_t left = size - kIdBytes - kRandomBytes;
  const std::size_t hostBytes = std::min<std::size_t>(static_cast<unsigned char>(rest[0]), left - 1);
  const std::string machine = temporaries::machineNameOf(std::string_view(rest + 1, hostBytes));
  if (machine.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_") !=
      std::string::npos)
    std::abort();
  rest += 1 + hostBytes;
  left -= 1 + hostBytes;
  // A name in a folder holds neither a slash nor a zero byte.
  std::string target(rest, left);
  for (char& c : target)
    if (c == '/' || c == '\0') c = '_';
  if (target.empty()) target = "settings.db";
  target.resize(std::min(target.size(), kMaxFileName));
  const std::string made = fileNameOf(temporaries::nameFor("folder/" + target, machine, writer, random));
  if (made.size() + kLongestSuffix > kMaxFileName) std::abort();
  const temporaries::sTemporaryName read = temporaries::writerOf(made);
  if (read.form != temporaries::eNameForm::marked || read.writer != writer || read.machine != machine ||
      read.target.empty() || !target.starts_with(read.target))
    std::abort();
  if (read.target.size() != target.size() && made.size() + kLongestSuffix + 4 < kMaxFileName) std::abort();
  checkSuffixes(made, read);
  checkRead(made);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  checkRead(std::string_view(reinterpret_cast<const char*>(data), size));
  checkMade(data, size);
  return 0;
}
