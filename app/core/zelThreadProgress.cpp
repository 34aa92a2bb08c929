#include "app/core/zelThreadProgress.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

namespace zelThreadProgress {

namespace {

// Fields of "stat" after the command's closing parenthesis, counted from
// the state (field 3 of proc(5)).
constexpr size_t kUserTicksField = 11;    // utime, field 14
constexpr size_t kSystemTicksField = 12;  // stime, field 15

std::string textOf(const std::string& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::vector<std::string_view> wordsOf(std::string_view text) {
  std::vector<std::string_view> words;
  for (size_t at = 0; at < text.size();) {
    while (at < text.size() && isBlank(text[at])) ++at;
    const size_t start = at;
    while (at < text.size() && !isBlank(text[at])) ++at;
    if (at > start) words.push_back(text.substr(start, at - start));
  }
  return words;
}

// A count as the kernel writes one: decimal digits, within 64 bits. A text
// of any other form is no reading, rather than a count made up of it.
std::optional<unsigned long long> countOf(std::string_view digits) {
  if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  unsigned long long value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

// The count of the line "name: count" in io; 0 where no line names it (a
// kernel without the threads' I/O accounting has no io file).
std::optional<unsigned long long> valueIn(std::string_view io, std::string_view name) {
  for (size_t start = 0; start < io.size();) {
    const size_t end = std::min(io.find('\n', start), io.size());
    const std::string_view line = io.substr(start, end - start);
    if (line.substr(0, name.size()) == name && line.substr(name.size(), 2) == ": ")
      return countOf(line.substr(name.size() + 2));
    start = end + 1;
  }
  return 0;
}

}  // namespace

std::optional<cReading> fromTexts(const std::string& stat, const std::string& io) {
  // The command may hold blanks, parentheses and line ends of its own.
  const std::string::size_type close = stat.rfind(')');
  if (close == std::string::npos) return std::nullopt;
  const std::vector<std::string_view> words = wordsOf(std::string_view(stat).substr(close + 1));
  if (words.size() <= kSystemTicksField || words[0].size() != 1) return std::nullopt;
  const std::optional<unsigned long long> user = countOf(words[kUserTicksField]);
  const std::optional<unsigned long long> system = countOf(words[kSystemTicksField]);
  const std::optional<unsigned long long> read = valueIn(io, "rchar");
  const std::optional<unsigned long long> written = valueIn(io, "wchar");
  if (!user || !system || !read || !written) return std::nullopt;
  cReading reading;
  reading.sleeping = words[0] == "S";
  reading.ticks = *user + *system;
  reading.bytes = *read + *written;
  return reading;
}

std::optional<cReading> of(pid_t thread) {
  const std::string folder = "/proc/self/task/" + std::to_string(thread) + "/";
  return fromTexts(textOf(folder + "stat"), textOf(folder + "io"));
}

}  // namespace zelThreadProgress
