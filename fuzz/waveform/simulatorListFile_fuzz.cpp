// Bytes read as a simulator log file and as a WSF index: the files they
// name are listed, not opened, and the log's properties go to the log's
// own section, so parent chains and cycles of any shape are followed.

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "waveform/access/cCurvePlotParser.h"
#include "waveform/model/cCurvePlotDataFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const int fd = ::memfd_create("list", 0);
  if (fd < 0) return 0;
  if (::write(fd, data, size) != static_cast<ssize_t>(size)) {
    ::close(fd);
    return 0;
  }
  const std::string path = "/proc/self/fd/" + std::to_string(fd);
  {
    ox3::cCurvePlotDataFile root;
    ox3::cCurvePlotParser parser;
    parser.flagParseReferencedFiles = false;
    std::vector<ox3::cCurvePlotDataSection*> sections;
    if (parser.parseCadenceLogFile(root, path) == ox3::rc_ok && !root.sections.empty()) {
      for (ox3::cCurvePlotDataSection& section : root.sections) sections.push_back(&section);
      std::vector<ox3::cCurvePlotFileReference> references;
      parser.getListOfFilesDefinedInCadenceLogFile(sections, references);
      for (ox3::cCurvePlotFileReference& reference : references) reference.section = sections.front();
      for (ox3::cCurvePlotFileReference& reference : references)
        parser.addSectionPropertiesFromLogFile(references, reference);
    }
    ox3::cCurvePlotDataFile other;
    if (parser.parseWsfIndexFile(other, path) == ox3::rc_ok) {
      sections.clear();
      for (ox3::cCurvePlotDataSection& section : other.sections) sections.push_back(&section);
      std::vector<std::string> names;
      parser.getListOfFilesDefinedInWsfIndexFile(sections, names);
    }
  }
  ::close(fd);
  return 0;
}
