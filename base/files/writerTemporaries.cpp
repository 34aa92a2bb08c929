#include "base/files/writerTemporaries.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <filesystem>
#include <functional>
#include <system_error>

#include "base/files/fileContents.h"

namespace ox3::writerTemporaries {

namespace {

constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::size_t kLetterCount = sizeof(kLetters) - 1;
constexpr std::size_t kRandomLetters = 6;
// What a writer that opens the temporary file by name may leave beside it:
// SQLite's rollback journal and its write-ahead log with its index.
constexpr std::string_view kSideFileSuffixes[] = {"-journal", "-wal", "-shm"};
constexpr std::size_t longestSideSuffix() {
  std::size_t longest = 0;
  for (std::string_view suffix : kSideFileSuffixes) longest = std::max(longest, suffix.size());
  return longest;
}
constexpr std::size_t kLongestSideSuffix = longestSideSuffix();
// A process id has no more digits than this (a pid_t's largest value).
constexpr std::size_t kMaxIdDigits = 10;
// The system's limit of a file name in a folder (NAME_MAX).
constexpr std::size_t kMaxFileName = 255;
// The longest machine name in a file name: a host name (64 bytes at most)
// whose every byte is a letter, digit or '-'; longer ones are hashed.
constexpr std::size_t kMaxMachineName = 64;
constexpr std::string_view kHashedMachinePrefix = "__";
constexpr std::string_view kHexDigits = "0123456789ABCDEF";
constexpr char kMachineSeparator = '@';
constexpr char kEscape = '_';
constexpr std::size_t kMostContinuationBytes = 3;

// In /proc/<id>/stat, the fields after the state up to the start time.
constexpr int kStatFieldsBeforeStart = 18;
constexpr std::int64_t kNanosecondsPerSecond = 1000000000;
// A writer started at most this long after its file's last change may
// still be its writer: a file server's clock, or one set back, must not
// make a running writer's file look older than its writer. A process
// that took a dead writer's id within this time keeps that writer's files
// until it ends.
constexpr std::int64_t kClockSlack = 60 * kNanosecondsPerSecond;

std::string_view withoutSideSuffix(std::string_view name) {
  for (std::string_view suffix : kSideFileSuffixes)
    if (name.size() > suffix.size() && name.ends_with(suffix)) return name.substr(0, name.size() - suffix.size());
  return name;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::int64_t nanosecondsOf(const timespec& time) {
  return static_cast<std::int64_t>(time.tv_sec) * kNanosecondsPerSecond + time.tv_nsec;
}

// The next field of a text of fields cut by blanks; empty at its end.
std::string_view nextField(std::string_view& text) {
  constexpr std::string_view kBlanks = " \t\n";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) {
    text = {};
    return {};
  }
  text.remove_prefix(first);
  const std::size_t end = std::min(text.find_first_of(kBlanks), text.size());
  const std::string_view field = text.substr(0, end);
  text.remove_prefix(end);
  return field;
}

// The writer may end while its entry is read: no text.
std::string fileText(const std::string& path) { return fileContents::read(path).value_or(std::string()); }

// The 64-bit FNV-1a hash: the same for the same name on every machine.
std::uint64_t hashOf(std::string_view text) {
  constexpr std::uint64_t kOffsetBasis = 14695981039346656037ULL;
  constexpr std::uint64_t kPrime = 1099511628211ULL;
  std::uint64_t hash = kOffsetBasis;
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * kPrime;
  return hash;
}

bool isMachineNameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || isDigit(c) || c == '-' || c == '_';
}

// The target's name in a temporary file's name: the whole of it where the
// name with the longest side suffix stays within the system's limit, else
// its front, cut at the end of a UTF-8 character.
std::string_view targetPartOf(std::string_view target, std::size_t restOfName) {
  if (restOfName + kLongestSideSuffix >= kMaxFileName) return target;
  const std::size_t room = kMaxFileName - kLongestSideSuffix - restOfName;
  if (target.size() <= room) return target;
  // A byte that continues a character, of the three at most that follow
  // its first; bytes that are no UTF-8 are cut anywhere.
  const auto continues = [&](std::size_t at) { return (static_cast<unsigned char>(target[at]) & 0xC0) == 0x80; };
  std::size_t end = room;
  for (std::size_t back = 0; back < kMostContinuationBytes && continues(end); ++back) --end;
  return target.substr(0, continues(end) ? room : end);
}

// Reads the front of a marked name, before ".<id>.", as target and machine.
sTemporaryName markedFront(std::string_view front, pid_t writer) {
  const std::string older = "." + std::string(kMarker);
  if (front.size() > older.size() && front.ends_with(older))
    return {eNameForm::marked, writer, std::string(front.substr(0, front.size() - older.size())), std::string()};
  const std::string marker = "." + std::string(kMarker) + kMachineSeparator;
  const std::size_t at = front.rfind(marker);
  if (at == std::string_view::npos || at == 0) return {};
  const std::string_view machine = front.substr(at + marker.size());
  if (machine.empty() || machine.size() > kMaxMachineName ||
      !std::all_of(machine.begin(), machine.end(), isMachineNameCharacter))
    return {};
  return {eNameForm::marked, writer, std::string(front.substr(0, at)), std::string(machine)};
}

// The wall-clock time at which a process started startTicks after the boot.
std::int64_t wallClockOfStart(unsigned long long startTicks) {
  timespec now{}, sinceBoot{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  ::clock_gettime(CLOCK_BOOTTIME, &sinceBoot);
  const auto ticksPerSecond = static_cast<unsigned long long>(::sysconf(_SC_CLK_TCK));
  const std::int64_t start =
      static_cast<std::int64_t>(startTicks / ticksPerSecond) * kNanosecondsPerSecond +
      static_cast<std::int64_t>(startTicks % ticksPerSecond) * kNanosecondsPerSecond /
          static_cast<std::int64_t>(ticksPerSecond);
  return nanosecondsOf(now) - nanosecondsOf(sinceBoot) + start;
}

// Whether a sweep on machine removes a temporary file of this name once its
// writer can no longer write it: the marked form of this machine, or of
// none, as an older build's is likely this machine's; the unmarked one
// when its target is one the sweep takes it of, as a user's file may look
// like one. Another machine's writer may be running there.
bool sweeps(const sTemporaryName& name, const std::string& machine,
            const std::function<bool(const std::string&)>& takesUnmarkedOf) {
  if (name.form == eNameForm::marked) return name.machine.empty() || name.machine == machine;
  return name.form == eNameForm::unmarked && takesUnmarkedOf(name.target);
}

void removeLeftovers(const std::string& folder, const std::function<bool(const std::string&)>& takesUnmarkedOf) {
  const std::string machine = thisMachine();
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const sTemporaryName name = writerOf(it->path().filename().string());
    if (!sweeps(name, machine, takesUnmarkedOf)) continue;
    const std::string path = it->path().string();
    struct stat info;
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) continue;
    if (!mayStillWrite(name.writer, info.st_mtim)) ::unlink(path.c_str());
  }
}

}  // namespace

std::string machineNameOf(std::string_view hostName) {
  std::string name;
  for (const char c : hostName) {
    if (c != kEscape && isMachineNameCharacter(c)) {
      name += c;
    } else {
      const auto byte = static_cast<unsigned char>(c);
      name += kEscape;
      name += kHexDigits[byte >> 4];
      name += kHexDigits[byte & 0xF];
    }
  }
  if (name.size() <= kMaxMachineName) return name;
  std::string hashed(kHashedMachinePrefix);
  const std::uint64_t hash = hashOf(hostName);
  for (int shift = 60; shift >= 0; shift -= 4) hashed += kHexDigits[(hash >> shift) & 0xF];
  return hashed;
}

std::string thisMachine() {
  char host[kMaxMachineName + 1] = {};
  if (::gethostname(host, sizeof host - 1) != 0) return std::string();
  return machineNameOf(host);
}

std::string nameFor(const std::string& target, std::string_view machine, pid_t writer, std::uint64_t random) {
  const std::filesystem::path path(target);
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  std::string rest = "." + std::string(kMarker);
  if (!machine.empty()) rest += kMachineSeparator + std::string(machine);
  rest += "." + std::to_string(writer) + ".";
  for (std::size_t i = 0; i < kRandomLetters; ++i, random /= kLetterCount) rest += kLetters[random % kLetterCount];
  const std::string name = "." + std::string(targetPartOf(path.filename().string(), 1 + rest.size())) + rest;
  return (folder / name).string();
}

sTemporaryName writerOf(std::string_view fileName) {
  // Read from the end: the letters, the writer's id, and before them the
  // target's name, which may hold dots and digits of its own.
  const std::string_view name = withoutSideSuffix(fileName);
  if (name.size() <= kRandomLetters) return {};
  const std::size_t letters = name.size() - kRandomLetters;
  if (name.find_first_not_of(kLetters, letters) != std::string_view::npos || name[letters - 1] != '.') return {};
  const std::size_t idEnd = letters - 1;
  std::size_t id = idEnd;
  while (id > 0 && isDigit(name[id - 1])) --id;
  // ".<at least one character>." before the id.
  if (id == idEnd || idEnd - id > kMaxIdDigits || id < 3 || name[id - 1] != '.' || name[0] != '.') return {};
  pid_t writer = 0;
  const auto [end, error] = std::from_chars(name.data() + id, name.data() + idEnd, writer);
  if (error != std::errc() || end != name.data() + idEnd || writer <= 0) return {};
  const std::string_view front = name.substr(1, id - 2);
  const sTemporaryName marked = markedFront(front, writer);
  if (marked.form == eNameForm::marked) return marked;
  return {eNameForm::unmarked, writer, std::string(front), std::string()};
}

std::optional<sProcessStart> readProcessStat(std::string_view stat) {
  // The command name before the state stands in parentheses and may hold
  // blanks and parentheses itself.
  const std::size_t nameEnd = stat.rfind(')');
  if (nameEnd == std::string_view::npos) return std::nullopt;
  std::string_view fields = stat.substr(nameEnd + 1);
  const std::string_view state = nextField(fields);
  if (state.size() != 1) return std::nullopt;
  for (int field = 0; field < kStatFieldsBeforeStart; ++field) nextField(fields);
  const std::string_view start = nextField(fields);
  sProcessStart read{state[0], 0};
  if (start.empty() || !std::all_of(start.begin(), start.end(), isDigit)) return std::nullopt;
  const auto [end, error] = std::from_chars(start.data(), start.data() + start.size(), read.startTicks);
  if (error != std::errc() || end != start.data() + start.size()) return std::nullopt;
  return read;
}

bool mayStillWrite(pid_t writer, const timespec& changed) {
  if (::kill(writer, 0) != 0 && errno == ESRCH) return false;
  const std::optional<sProcessStart> process = readProcessStat(fileText("/proc/" + std::to_string(writer) + "/stat"));
  if (!process) return true;
  // An ended process that its parent has not collected yet writes no more.
  if (process->state == 'Z' || process->state == 'X') return false;
  return wallClockOfStart(process->startTicks) <= nanosecondsOf(changed) + kClockSlack;
}

void removeLeftoversIn(const std::string& folder) {
  removeLeftovers(folder, [](const std::string&) { return true; });
}

void removeLeftoversNamed(const std::string& folder, const std::vector<std::string>& targets) {
  removeLeftovers(folder, [&](const std::string& name) {
    return std::find(targets.begin(), targets.end(), name) != targets.end();
  });
}

void removeLeftoversBeside(const std::string& target) {
  const std::filesystem::path path(target);
  const std::string targetName = path.filename().string();
  removeLeftovers(path.has_parent_path() ? path.parent_path().string() : std::string("."),
                  [&](const std::string& name) { return name == targetName; });
}

void removeLeftoversOfKind(const std::string& target) {
  const std::filesystem::path path(target);
  const std::string ending = path.extension().string();
  if (ending.empty()) return removeLeftoversBeside(target);
  removeLeftovers(path.has_parent_path() ? path.parent_path().string() : std::string("."),
                  [&](const std::string& name) { return name.size() > ending.size() && name.ends_with(ending); });
}

}  // namespace ox3::writerTemporaries
