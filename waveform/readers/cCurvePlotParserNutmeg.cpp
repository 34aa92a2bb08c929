#include <sys/stat.h>

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <utility>

#include "base/cOxHeldMessages.h"
#include "base/files/cMappedPageGuard.h"
#include "base/files/cOxMemoryFile.h"
#include "base/files/fileContents.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/readers/curvePlotParserNutmeg.h"

namespace ox3 {

namespace {

// Reads of the mapping of a file cut under them, before a copy is read.
constexpr int kMappedReadsOfACutFile = 2;

// The mapped file holds fewer bytes than were mapped.
bool checkFileShrank(const cOxMemoryFile& mapped) {
  struct stat status {};
  return fstat(mapped.fileDescriptor, &status) != 0 || static_cast<std::uint64_t>(status.st_size) < mapped.size;
}

}  // namespace

returnCode cCurvePlotParserNutmeg::readImpl(bool reload, bool appended, const std::string& fileName,
                                            const std::vector<cCurvePlotDataSection*>& sections) {
  const unsigned sectionsBefore = mDataFile.sectionCount;
  // A read given up says nothing of what it found: its counts are of
  // bytes the read done again no longer sees.
  cOxHeldMessages held(mOptions);
  for (int read = 0;; ++read) {
    const bool mapping = read < kMappedReadsOfACutFile;
    bool cut = false;
    const size_t before = held.count();
    const returnCode result = readOnce(reload, appended, mapping, fileName, sections, cut);
    if (!cut || mFlagInterrupted) return result;
    held.dropSince(before);
    mOptions.warnMsg("The raw file \"" + fileName + "\" was cut while it was read; it is read again as it is.");
    undoRead(sectionsBefore, sections);
    if (appended) return rc_incompatible;
  }
}

returnCode cCurvePlotParserNutmeg::readOnce(bool reload, bool appended, bool mapping, const std::string& fileName,
                                            const std::vector<cCurvePlotDataSection*>& sections, bool& cut) {
  cOxMemoryFile mapped;
  std::optional<cMappedCutTolerance> tolerance;
  std::string copy;
  const char* begin = nullptr;
  size_t size = 0;
  if (mapping && mapped.openFile(fileName)) {
    begin = mapped.data;
    size = mapped.size;
    tolerance.emplace(begin, begin + size);
    if (!tolerance->held()) mapped.closeFile();
  }
  if (mapped.data == nullptr) {
    // Read with plain reads: a read error (a directory) is no exception.
    std::optional<std::string> read = fileContents::read(fileName);
    if (!read) return rc_could_not_open_file;
    copy = std::move(*read);
    begin = copy.data();
    size = copy.size();
  }
  // A full read locates the values of the file anew. The record keeps its
  // storage kind: a file that read its values on demand and holds text
  // values now fails as text after binary data in one file.
  if (cFileDbSupport* record = mDataFile.findDbSupportPtr(fileName); record != nullptr && !appended)
    record->readLayout.clear();
  curvePlotParserNutmeg::cParser parser(mDataFile, mOptions);
  const returnCode result = appended ? parser.readAppended(fileName, sections, begin, begin + size)
                                     : parser.parseFileImpl(reload, fileName, sections, begin, begin + size);
  mFlagInterrupted = parser.mFlagInterrupted;
  cut = mapped.data != nullptr && (tolerance->sawCut() || checkFileShrank(mapped));
  return result;
}

void cCurvePlotParserNutmeg::undoRead(unsigned sectionsBefore, const std::vector<cCurvePlotDataSection*>& sections) {
  mDataFile.removeLastDataSection(sectionsBefore);
  for (cCurvePlotDataSection* section : sections) section->initForReload(true);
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
