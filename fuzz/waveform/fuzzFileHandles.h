#ifndef OX_FUZZ_WAVEFORM_FUZZFILEHANDLES_H
#define OX_FUZZ_WAVEFORM_FUZZFILEHANDLES_H

#include <cstdio>
#include <string>

#include "base/files/cOxMemoryFile.h"
#include "base/parsers/cBitWiseParser.h"
#include "fuzz/waveform/fuzzMemoryFile.h"

// Both file handles a value reader is given (the mapping and the buffered
// stream), over the fuzz input in an anonymous in-memory file, so no
// harness writes to the disk.
class fuzzFileHandles {
 public:
  explicit fuzzFileHandles(const std::string& bytes) : memory_(bytes) {
    path = memory_.path;
    if (path.empty() || !mapped.file.openFile(path)) return;
    buffered.file.stream = std::fopen(path.c_str(), "rb");
    buffered.file.size = bytes.size();
    open_ = true;
  }
  fuzzFileHandles(const fuzzFileHandles&) = delete;
  fuzzFileHandles& operator=(const fuzzFileHandles&) = delete;

  // True when both handles read the input.
  bool open() const { return open_; }

  std::string path;
  ox3::cBitWiseParser<ox3::cOxMemoryFile> mapped;
  ox3::cBitWiseParser<ox3::cOxBinFile> buffered;

 private:
  fuzzMemoryFile memory_;
  bool open_ = false;
};

#endif  // OX_FUZZ_WAVEFORM_FUZZFILEHANDLES_H
