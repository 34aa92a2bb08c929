#include <fstream>
#include <optional>
#include <string>
#include <utility>

#include "base/files/cOxMemoryFile.h"
#include "base/files/fileContents.h"
#include "waveform/readers/curvePlotParserNutmeg.h"

namespace ox3 {

returnCode cCurvePlotParserNutmeg::readImpl(bool reload, bool appended, const std::string& fileName,
                                            const std::vector<cCurvePlotDataSection*>& sections) {
  cOxMemoryFile mapped;
  std::string copy;
  const char* begin = nullptr;
  size_t size = 0;
  if (mapped.openFile(fileName)) {
    begin = mapped.data;
    size = mapped.size;
  } else {
    // Read with plain reads: a read error (a directory) is no exception.
    std::optional<std::string> read = fileContents::read(fileName);
    if (!read) return rc_could_not_open_file;
    copy = std::move(*read);
    begin = copy.data();
    size = copy.size();
  }
  curvePlotParserNutmeg::cParser parser(mDataFile, mOptions);
  const returnCode result = appended ? parser.readAppended(fileName, sections, begin, begin + size)
                                     : parser.parseFileImpl(reload, fileName, sections, begin, begin + size);
  mFlagInterrupted = parser.mFlagInterrupted;
  return result;
}

bool cCurvePlotParserNutmeg::checkStartsAsRawFile(const std::string& fileName) {
  // The key stands at the start, behind a few blanks at most.
  constexpr std::streamsize kLookedAt = 256;
  std::ifstream in(fileName, std::ios::binary);
  std::string start(static_cast<size_t>(kLookedAt), '\0');
  in.read(start.data(), kLookedAt);
  start.resize(static_cast<size_t>(in.gcount()));
  return curvePlotParserNutmeg::startsWithRawHeaderLine(start.data(), start.data() + start.size());
}

}  // namespace ox3
