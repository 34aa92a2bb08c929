#ifndef OX_FUZZ_FUZZCOMMANDLINEWORDS_H
#define OX_FUZZ_FUZZCOMMANDLINEWORDS_H

// The program command line a host hands to an embedded viewer or editor,
// made from fuzz input and kept inside one scratch folder. The input is
// split at NUL bytes into at most maxWords words. An option word (a minus
// sign first, then only letters, digits, '_' and '-') and a number of at
// most five digits (a port, a log level) stay as they are; every other word
// becomes the name of a file in the folder, "w_" and the word's letters,
// digits and '_'. So the parser sees the input's options and their order,
// while each file it names, to read or to write, lies in the folder.

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace oxFuzzCommandLine {

constexpr size_t maxWords = 32;
constexpr size_t maxNameLength = 32;
constexpr size_t maxNumberDigits = 5;

inline bool isOptionWord(const std::string& word) {
  if (word.size() < 2 || word[0] != '-') return false;
  for (unsigned char c : word)
    if (!std::isalnum(c) && c != '_' && c != '-') return false;
  return true;
}

inline bool isShortNumber(const std::string& word) {
  if (word.empty() || word.size() > maxNumberDigits) return false;
  for (unsigned char c : word)
    if (!std::isdigit(c)) return false;
  return true;
}

inline std::string fileWord(const std::filesystem::path& folder, const std::string& word) {
  std::string name = "w_";
  for (unsigned char c : word)
    if ((std::isalnum(c) || c == '_') && name.size() < maxNameLength) name += char(c);
  return (folder / name).string();
}

// argv[0] is the host's name.
inline std::vector<std::string> confinedWords(const uint8_t* data, size_t size, const std::filesystem::path& folder) {
  std::vector<std::string> words{"host"};
  std::string word;
  const auto take = [&] {
    if (words.size() > maxWords) return;
    words.push_back(isOptionWord(word) || isShortNumber(word) ? word : fileWord(folder, word));
  };
  for (size_t at = 0; at < size; ++at) {
    if (data[at] != 0) {
      word += char(data[at]);
      continue;
    }
    take();
    word.clear();
  }
  if (!word.empty()) take();
  return words;
}

inline std::vector<const char*> pointersOf(const std::vector<std::string>& words) {
  std::vector<const char*> pointers;
  for (const std::string& w : words) pointers.push_back(w.c_str());
  return pointers;
}

}  // namespace oxFuzzCommandLine

#endif  // OX_FUZZ_FUZZCOMMANDLINEWORDS_H
