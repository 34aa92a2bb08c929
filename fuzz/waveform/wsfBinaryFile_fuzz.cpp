// Bytes read as a WSF binary file: header, types, sweep, variables and all
// value records into one section.

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "waveform/access/cCurvePlotParserOptions.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/readers/cCurvePlotParserWsfBin.h"

// The reader wants a path, so the bytes go into an anonymous memory file that is reached through
// its descriptor.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const int fd = ::memfd_create("wsfb", 0);
  if (fd < 0) return 0;
  // After a short write the file would no longer be the input, so such a run is dropped.
  if (::write(fd, data, size) != static_cast<ssize_t>(size)) {
    ::close(fd);
    return 0;
  }
  // The path works only while fd is open, hence the close after the inner block has ended.
  const std::string path = "/proc/self/fd/" + std::to_string(fd);
  {
    ox3::cCurvePlotDataFile root;
    ox3::cCurvePlotParserOptions options;
    ox3::cCurvePlotParserWsfBin reader(root, options);
    const ox3::returnCode result = reader.parseFile(path);
    if (result == ox3::rc_ok || result == ox3::rc_partly_parsed) {
      // A second reader fills the sections the first one made, also after a partial parse.
      ox3::cCurvePlotParserWsfBin again(root, options);
      std::vector<ox3::cCurvePlotDataSection*> sections;
      for (ox3::cCurvePlotDataSection& section : root.sections) sections.push_back(&section);
      again.reloadFile(path, sections);
    }
  }
  ::close(fd);
  return 0;
}
