#include "app/core/zelThreadProgress.h"

#include <fstream>
#include <iterator>
#include <sstream>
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

// The value of "name: value" in io; 0 where it is missing.
unsigned long long valueIn(const std::string& io, const std::string& name) {
  const std::string::size_type at = io.find(name + ": ");
  if (at == std::string::npos) return 0;
  return std::strtoull(io.c_str() + at + name.size() + 2, nullptr, 10);
}

}  // namespace

std::optional<cReading> fromTexts(const std::string& stat, const std::string& io) {
  // The command may hold blanks and parentheses of its own.
  const std::string::size_type close = stat.rfind(')');
  if (close == std::string::npos) return std::nullopt;
  std::istringstream fields(stat.substr(close + 1));
  const std::vector<std::string> words{std::istream_iterator<std::string>(fields),
                                       std::istream_iterator<std::string>()};
  if (words.size() <= kSystemTicksField) return std::nullopt;
  cReading reading;
  reading.sleeping = words[0] == "S";
  reading.ticks = std::strtoull(words[kUserTicksField].c_str(), nullptr, 10) +
                  std::strtoull(words[kSystemTicksField].c_str(), nullptr, 10);
  reading.bytes = valueIn(io, "rchar") + valueIn(io, "wchar");
  return reading;
}

std::optional<cReading> of(pid_t thread) {
  const std::string folder = "/proc/self/task/" + std::to_string(thread) + "/";
  return fromTexts(textOf(folder + "stat"), textOf(folder + "io"));
}

}  // namespace zelThreadProgress
