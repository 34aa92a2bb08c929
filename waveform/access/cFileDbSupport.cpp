#include "waveform/access/cFileDbSupport.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <iterator>

#include "base/cOxLogger.h"
#include "base/files/cOxMemoryFile.h"
#include "waveform/pluginHost/cCurvePlotParserPlugin.h"
#include "waveform/readers/cCurvePlotParserPWFCurveData.h"
#include "waveform/readers/cSST2FileData.h"

namespace ox3 {

namespace {

// The last-write time of a file as the Part's 32-bit seconds keep it, with
// the nanoseconds the file system adds, and its size.
struct cTimeAndSize {
  int64_t seconds = 0;
  int64_t nanoseconds = 0;
  uint64_t size = 0;
};

cTimeAndSize timeAndSizeOf(const struct stat& status) {
  return {static_cast<int64_t>(status.st_mtim.tv_sec), static_cast<int64_t>(status.st_mtim.tv_nsec),
          static_cast<uint64_t>(status.st_size)};
}

// False when the file cannot be examined.
bool timeAndSizeOf(const std::string& name, cTimeAndSize& seen) {
  struct stat status {};
  if (name.empty() || ::stat(name.c_str(), &status) != 0) return false;
  seen = timeAndSizeOf(status);
  return true;
}

}  // namespace

namespace fileDbSupport {

bool cPartialFile::checkFileChanged() {
  cTimeAndSize seen;
  timeAndSizeOf(name, seen);
  const bool sameTime = seen.seconds == lastWriteTime &&
                        (lastWriteNanoseconds == kNanosecondsUnseen || seen.nanoseconds == lastWriteNanoseconds);
  lastWriteNanoseconds = seen.nanoseconds;
  if (sameTime && seen.size == fileSize) return false;
  lastWriteTime = seen.seconds;
  fileSize = seen.size;
  return true;
}

namespace {

// Kinds without a role in this system, kept because files and records store
// them: those that hold their values in memory, and those that refuse a
// reload.
constexpr int inMemoryKindsWithoutRole[] = {18, 19, 20, 22, 40, 52, 54, 55,
                                            58, 59, 60, 61, 62, 63, 72};
constexpr int notReloadableKindsWithoutRole[] = {39, 41, 42};

bool among(const int* first, const int* last, int kind) {
  return std::find(first, last, kind) != last;
}

}  // namespace

bool checkDbSupportActive(db_type kind) {
  switch (kind) {
    case db_none:
    case db_nutmeg_ascii:
    case db_tabulated:
    case db_wsf_index:
    case db_wsf_index_reading:
    case db_wsf_ascii:
    case db_wsf_binary:
    case db_psf_log:
    case db_psf_ascii:
    case db_partner_source:
    case db_viewer:
    case db_html:
    case db_plugin:
    case db_tool_box_other:
    case db_tool_box:
    case db_tecplot: return false;
    default:
      return !among(std::begin(inMemoryKindsWithoutRole), std::end(inMemoryKindsWithoutRole), kind);
  }
}

bool checkSst2DesignFileKind(db_type kind) {
  return kind == db_sst2_design_values || kind == db_sst2_design_positioned ||
         kind == db_sst2_design_sweep;
}

bool checkSst2TransientFileKind(int kind) {
  return kind >= db_sst2 && kind <= db_sst2_last && !checkSst2DesignFileKind(db_type(kind));
}

}  // namespace fileDbSupport

cFileDbSupport::cFileDbSupport(const std::string& name) { defineFileNames(name); }

cFileDbSupport::cFileDbSupport(const std::string& name, fileDbSupport::db_type kind) : dbType(kind) {
  defineFileNames(name);
}

void cFileDbSupport::defineFileNames(const std::string& name) {
  fullFileName = name;
  nutmegTextResume.reset();
  struct stat status {};
  flagFileExists = !name.empty() && ::stat(name.c_str(), &status) == 0;
  if (flagFileExists) {
    const size_t slash = name.find_last_of('/');
    fileName = slash == std::string::npos ? name : name.substr(slash + 1);
    const cTimeAndSize seen = timeAndSizeOf(status);
    lastWriteTime = seen.seconds;
    lastWriteNanoseconds = seen.nanoseconds;
    fileSize = seen.size;
  } else {
    fileName = name;
    lastWriteTime = std::time(nullptr);
    lastWriteNanoseconds = 0;
    fileSize = 0;
  }
  setFileIndex(fileIndex);
}

void cFileDbSupport::setFileIndex(unsigned index) {
  fileIndex = index;
  // Sections of no file (a command's own) show their own names: a count
  // after an empty name would stand in for them.
  displayName = index >= 2 && !fileName.empty() ? fileName + " (" + std::to_string(index) + ")" : fileName;
}

bool cFileDbSupport::addPartialFile(const std::string& name, int64_t lastWriteTime, uint64_t fileSize) {
  for (const fileDbSupport::cPartialFile& partial : partialFiles) {
    if (partial.name == name) return false;
  }
  partialFiles.push_back({name, lastWriteTime, fileSize});
  return true;
}

bool cFileDbSupport::checkCanBeReloaded() const {
  using namespace fileDbSupport;
  if (fullFileName.empty()) return false;
  switch (dbType) {
    case db_none:
    case db_tdms_big_endian:
    case db_viewer:
    case db_tool_box_other:
    case db_tool_box:
    case db_wdf_sweep: return false;
    default:
      if (checkSst2DesignFileKind(dbType)) return false;
      return !among(std::begin(notReloadableKindsWithoutRole),
                    std::end(notReloadableKindsWithoutRole), dbType) &&
             dbType <= db_last;
  }
}

bool cFileDbSupport::checkSectionNamesAreUniqueByConstruction() const {
  return dbType == fileDbSupport::db_tdms || dbType == fileDbSupport::db_strided_complex;
}

namespace {

// The SST2 kinds of the ".trn" file read the values from the ".trn" file
// beside the ".dsn" file the record is named after.
std::string fileToOpen(const std::string& name, fileDbSupport::db_type kind) {
  if (!fileDbSupport::checkSst2TransientFileKind(kind) || name.size() < 4) return name;
  std::string extension = name.substr(name.size() - 4);
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension == ".dsn" ? name.substr(0, name.size() - 4) + ".trn" : name;
}

// False when the mapping holds a file other than the one of that status; a
// served string or a copy holds none.
bool mapsFileOf(const cOxMemoryFile& mapping, const struct stat& status) {
  struct stat mapped {};
  if (mapping.fileDescriptor <= 0 || mapping.ownedCopy != 0 || ::fstat(mapping.fileDescriptor, &mapped) != 0)
    return true;
  return mapped.st_dev == status.st_dev && mapped.st_ino == status.st_ino;
}

}  // namespace

std::string cFileDbSupport::valuesFileName() const { return fileToOpen(fullFileName, dbType); }

cSST2FileData* cFileDbSupport::getSST2FileDataPtr() {
  if (sst2FileData == nullptr) sst2FileData = std::make_shared<cSST2FileData>();
  return sst2FileData.get();
}

bool cFileDbSupport::openFile() {
  const std::string name = valuesFileName();
  struct stat status {};
  const bool exists = !name.empty() && ::stat(name.c_str(), &status) == 0;
  // A file gone from its name is not read through an old mapping.
  if (!exists || !checkDbSupportActive()) {
    if (!exists) memoryFile.reset();
    flagFileIsOpen = exists;
    return flagFileIsOpen;
  }
  // Nor through the mapping of a file another was renamed over: the values
  // are read, and checked, where the name leads.
  if (memoryFile != nullptr && !mapsFileOf(*memoryFile, status)) memoryFile.reset();
  if (memoryFile == nullptr || memoryFile->data == nullptr) {
    auto mapped = std::make_shared<cOxMemoryFile>();
    memoryFile = mapped->openFile(name) ? mapped : nullptr;
  }
  flagFileIsOpen = memoryFile != nullptr;
  return flagFileIsOpen;
}

void cFileDbSupport::closeFile() {
  memoryFile.reset();
  pwfData.reset();
  flagFileIsOpen = false;
}

void cFileDbSupport::keepStatusAsRead(uint64_t size, int64_t modifiedNanoseconds) {
  readLayout.keepStatusAsRead(size, modifiedNanoseconds);
  mChangeSaid.clear();
}

bool cFileDbSupport::checkStillAsRead(cOxLogger* logger) {
  const bool mapped = memoryFile != nullptr && memoryFile->data != nullptr;
  if (!mapped && !checkDbSupportActive()) return true;
  const std::string why =
      mapped ? readLayout.whyChanged(*memoryFile) : readLayout.whyChanged(valuesFileName());
  if (why.empty()) {
    mChangeSaid.clear();
    return true;
  }
  if (logger == nullptr) logger = changeLogger;
  if (logger != nullptr && why != mChangeSaid) {
    logger->errorMsg("The file \"" + fullFileName + "\" changed since it was read: it " + why + ".");
    mChangeSaid = why;
  }
  return false;
}

bool cFileDbSupport::checkFileChanged() {
  cTimeAndSize seen;
  // While a writer may still extend a PWF file, every look is worth a
  // reload: the database itself tells what is new.
  if (dbType == fileDbSupport::db_pwf && pwfData != nullptr && pwfData->checkIfReloadMakesSense()) {
    if (timeAndSizeOf(fullFileName, seen)) storeTimeAndSize(seen.seconds, seen.nanoseconds, seen.size);
    return true;
  }
  if (dbType == fileDbSupport::db_plugin_database && plugin != nullptr) {
    bool reloadClearsMark = true;
    const bool changed = plugin->checkFileChanged(fullFileName, reloadClearsMark);
    if (!reloadClearsMark) {
      flagMarked = true;
      flagReloadClearsMark = false;
    }
    return changed;
  }
  for (fileDbSupport::cPartialFile& partial : partialFiles) {
    if (partial.checkFileChanged()) return true;
  }
  if (!timeAndSizeOf(fullFileName, seen)) return false;
  if (seen.seconds == lastWriteTime && seen.nanoseconds == lastWriteNanoseconds && seen.size == fileSize) return false;
  storeTimeAndSize(seen.seconds, seen.nanoseconds, seen.size);
  return true;
}

void cFileDbSupport::takeStatusAsSeen() {
  for (fileDbSupport::cPartialFile& partial : partialFiles) partial.checkFileChanged();
  cTimeAndSize seen;
  if (timeAndSizeOf(fullFileName, seen)) storeTimeAndSize(seen.seconds, seen.nanoseconds, seen.size);
}

void cFileDbSupport::storeTimeAndSize(int64_t seconds, int64_t nanoseconds, uint64_t size) {
  lastWriteTime = seconds;
  lastWriteNanoseconds = nanoseconds;
  fileSize = size;
}

bool cFileDbSupport::getFileProperty(int& index, curvePlotProperties::data_type& kind, std::string& name,
                                     std::string& text, double& value) const {
  kind = curvePlotProperties::unclear;
  name.clear();
  text.clear();
  value = -1e-300;
  if (index == 0) {
    kind = curvePlotProperties::data_string;
    name = "File Name";
    text = fullFileName;
    return true;
  }
  --index;
  // The property list counts its own copy down while it walks.
  int position = index;
  return properties.getProperty(position, kind, name, text, value);
}

bool cFileDbSupport::dumpProperties(std::stringstream& out, bool newLineFirst) const {
  if (dbType != fileDbSupport::db_tool_box_other && dbType != fileDbSupport::db_tool_box && !fullFileName.empty()) {
    if (newLineFirst) out << "\n";
    out << "File Name : " << fullFileName;
    properties.dumpProperties(out, true, false);
  } else {
    properties.dumpProperties(out, newLineFirst, false);
  }
  return true;
}

bool cFileDbSupport::dumpProperties(std::ostream& out, bool newLineFirst) const {
  std::stringstream text;
  dumpProperties(text, newLineFirst);
  out << text.str();
  return true;
}

}  // namespace ox3
