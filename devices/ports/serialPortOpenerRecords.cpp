#include "devices/ports/serialPortOpenerRecords.h"

#include <algorithm>
#include <charconv>
#include <system_error>

namespace ox3::serialPortOpenerRecords {

namespace {

constexpr std::string_view kPtyIndexKey = "tty-index:";
constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kFlockType = "FLOCK";
constexpr int kHexadecimal = 16;
// In a line of the list of locks, the fields before the type (its number)
// and before the file (type, kind, mode and process).
constexpr int kFieldsBeforeType = 1;
constexpr int kFieldsFromTypeToFile = 4;

bool isDigits(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// The whole of `digits` as a number of type T, nullopt when it overflows T.
template <typename T>
std::optional<T> readNumber(std::string_view digits, int base = 10) {
  if (base == 10 ? !isDigits(digits) : digits.empty()) return std::nullopt;
  T value{};
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

std::string_view trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// The next field of a line, blanks around it skipped; empty at its end.
std::string_view nextField(std::string_view& line) {
  const size_t first = line.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) {
    line = {};
    return {};
  }
  line.remove_prefix(first);
  const size_t end = std::min(line.find_first_of(kBlanks), line.size());
  const std::string_view field = line.substr(0, end);
  line.remove_prefix(end);
  return field;
}

// "<major>:<minor>:<inode>", the device numbers in hex.
std::optional<sLockedFile> readLockedFile(std::string_view field) {
  const size_t first = field.find(':');
  const size_t second = first == std::string_view::npos ? first : field.find(':', first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  const std::optional<unsigned> major = readNumber<unsigned>(field.substr(0, first), kHexadecimal);
  const std::optional<unsigned> minor = readNumber<unsigned>(field.substr(first + 1, second - first - 1), kHexadecimal);
  const std::optional<unsigned long long> inode = readNumber<unsigned long long>(field.substr(second + 1));
  if (!major || !minor || !inode) return std::nullopt;
  return sLockedFile{*major, *minor, *inode};
}

// A flock the line names on the file, and its holder when the line gives a
// number for it.
struct cFlockOn {
  bool held = false;
  std::optional<pid_t> holder;
};

cFlockOn flockOn(std::string_view line, const sLockedFile& file) {
  for (int field = 0; field < kFieldsBeforeType; ++field) nextField(line);
  if (nextField(line) != kFlockType) return {};
  for (int field = 1; field < kFieldsFromTypeToFile - 1; ++field) nextField(line);
  const std::optional<pid_t> holder = readNumber<pid_t>(nextField(line));
  const std::optional<sLockedFile> locked = readLockedFile(nextField(line));
  if (!locked || locked->major != file.major || locked->minor != file.minor || locked->inode != file.inode) return {};
  return {true, holder};
}

// Whether a line of the list holds a flock on the file that `wanted` takes.
template <typename Wanted>
bool checkAnyFlockOn(std::string_view locks, const sLockedFile& file, Wanted wanted) {
  while (!locks.empty()) {
    const size_t end = locks.find('\n');
    const cFlockOn lock = flockOn(locks.substr(0, end), file);
    if (lock.held && wanted(lock.holder)) return true;
    locks = end == std::string_view::npos ? std::string_view() : locks.substr(end + 1);
  }
  return false;
}

}  // namespace

std::optional<pid_t> readProcessNumber(std::string_view name) { return readNumber<pid_t>(name); }

std::optional<long> readPtyIndex(std::string_view fdinfo) {
  while (!fdinfo.empty()) {
    const size_t end = fdinfo.find('\n');
    const std::string_view line = fdinfo.substr(0, end);
    fdinfo = end == std::string_view::npos ? std::string_view() : fdinfo.substr(end + 1);
    if (line.starts_with(kPtyIndexKey))
      return readNumber<long>(trimmed(line.substr(kPtyIndexKey.size())));
  }
  return std::nullopt;
}

bool checkFlockHeld(std::string_view locks, const sLockedFile& file) {
  return checkAnyFlockOn(locks, file, [](const std::optional<pid_t>&) { return true; });
}

bool checkFlockHeldBy(std::string_view locks, const sLockedFile& file, pid_t process) {
  return checkAnyFlockOn(locks, file, [process](const std::optional<pid_t>& holder) { return holder == process; });
}

}  // namespace ox3::serialPortOpenerRecords
