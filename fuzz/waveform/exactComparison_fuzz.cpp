// Two files compared line by line, as "compare_files" compares them: the
// input cut at its first 0x1E byte into the two files. Line ends of either
// kind and empty lines do not count; every other byte does. The answer must
// be the one the lines themselves give, whichever file is first.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/waveform/fuzzMemoryFile.h"
#include "waveform/model/cCurvePlotDataFile.h"

namespace {

// The non-empty lines, cut at every CR and LF.
std::vector<std::string> exactLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (const char c : text) {
    if (c != '\r' && c != '\n') {
      line += c;
    } else if (!line.empty()) {
      lines.push_back(line);
      line.clear();
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string a, b;
  fuzzSplitInTwo(std::string(reinterpret_cast<const char*>(data), size), a, b);
  const fuzzMemoryFile first(a), second(b);
  if (first.path.empty() || second.path.empty()) return 0;
  const bool same = exactLines(a) == exactLines(b);
  if (ox3::cCurvePlotDataFile::compareTwoFilesExact(first.path, second.path) != same) std::abort();
  if (ox3::cCurvePlotDataFile::compareTwoFilesExact(second.path, first.path) != same) std::abort();
  if (!ox3::cCurvePlotDataFile::compareTwoFilesExact(first.path, first.path)) std::abort();
  return 0;
}
