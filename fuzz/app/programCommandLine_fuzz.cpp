// The program's command line as main() receives it: the input split at NUL
// bytes into the words after the program's name. The whole line is kept for
// the viewer; a line that is refused names an option it holds; a usable
// line chooses an edition.

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/core/cZelGuiMainData.h"
#include "app/core/cZelProgramCommandLine.h"

namespace {

bool holdsBlank(const std::string& text) { return text.find_first_of(" \t") != std::string::npos; }

// A word as the parser joins it into its line: with a blank, in double
// quotes, only the value of an option given with its value ("--name=a b").
std::string joined(const std::string& word) {
  if (!holdsBlank(word)) return word;
  const size_t equals = word.find('=');
  if (word.starts_with("--") && equals != std::string::npos && !holdsBlank(word.substr(0, equals)))
    return word.substr(0, equals + 1) + '"' + word.substr(equals + 1) + '"';
  return '"' + word + '"';
}

std::string lowered(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The option an error names: one of the words, or "--" and a word the
// parser took from the line (in any case). The parser reads the words as
// one line, a word with a blank in double quotes, so a quote opened in one
// word runs on over the words after it.
bool namesAWordOfTheLine(const std::string& error, const std::vector<std::string>& words) {
  const std::string prefix = "unknown option ";
  if (error.compare(0, prefix.size(), prefix) != 0) return false;
  const std::string option = error.substr(prefix.size());
  std::string line;
  for (size_t i = 1; i < words.size(); ++i) {
    if (words[i] == option) return true;
    line += joined(words[i]) + ' ';
  }
  const size_t last = option.find_last_not_of(' ');
  return option.size() > 2 && last != std::string::npos &&
         lowered(line).find(lowered(option.substr(2, last - 1))) != std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> words{"oxtuvo"};
  if (size > 0) words.emplace_back();
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == 0)
      words.emplace_back();
    else
      words.back() += static_cast<char>(data[i]);
  }
  std::vector<const char*> argv;
  for (const std::string& word : words) argv.push_back(word.c_str());
  argv.push_back(nullptr);
  const cZelProgramCommandLine line(static_cast<int>(words.size()), argv.data());
  if (line.arguments() != words) std::abort();
  if (!line.error().empty()) {
    if (!namesAWordOfTheLine(line.error(), words)) std::abort();
    return 0;
  }
  cZelGuiMainData settings;
  line.applyEdition(settings);
  return 0;
}
