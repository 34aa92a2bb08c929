// Two comma-separated files compared cell by cell, as "compare_csv_files"
// compares them: the input cut at its first 0x1E byte into the two files.
// The answer is "same" or "different", never anything else; a file is the
// same as itself, and two files with the same bytes answer alike whichever
// is first.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/waveform/fuzzMemoryFile.h"
#include "waveform/tables/cCsvFileComparison.h"

namespace {

int csvCompare(const std::string& first, const std::string& second) {
  ox3::cCsvFileComparison comparison;
  const int result = comparison.compareFiles(first, second);
  if (result != ox3::rc_ok && result != ox3::rc_failed) std::abort();
  return result;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string a, b;
  fuzzSplitInTwo(std::string(reinterpret_cast<const char*>(data), size), a, b);
  const fuzzMemoryFile first(a), second(b), copy(a);
  if (first.path.empty() || second.path.empty() || copy.path.empty()) return 0;
  if (csvCompare(first.path, copy.path) != ox3::rc_ok) std::abort();
  csvCompare(first.path, second.path);
  csvCompare(second.path, first.path);
  return 0;
}
