#include "waveform/access/cFileDbSupport.h"

#include <sys/stat.h>

#include <cctype>
#include <ctime>

#include "base/files/cOxMemoryFile.h"
#include "waveform/pluginHost/cCurvePlotParserPlugin.h"
#include "waveform/readers/cCurvePlotParserPWFCurveData.h"
#include "waveform/readers/cSST2FileData.h"

namespace ox3 {

namespace {

// Last-write time and size of a file; false when it cannot be examined.
bool timeAndSizeOf(const std::string& name, int64_t& time, uint64_t& size) {
  struct stat status {};
  if (name.empty() || ::stat(name.c_str(), &status) != 0) return false;
  time = status.st_mtime;
  size = static_cast<uint64_t>(status.st_size);
  return true;
}

}  // namespace

namespace fileDbSupport {

bool cPartialFile::checkFileChanged() {
  int64_t time = 0;
  uint64_t size = 0;
  timeAndSizeOf(name, time, size);
  if (time == lastWriteTime && size == fileSize) return false;
  lastWriteTime = time;
  fileSize = size;
  return true;
}

bool checkDbSupportActive(db_type kind) {
  switch (static_cast<int>(kind)) {
    case 0: case 3: case 17: case 18: case 19: case 20: case 22: case 23: case 24: case 25: case 26: case 27:
    case 28: case 29: case 40: case 45: case 46: case 47: case 49: case 50: case 52: case 54: case 55: case 58:
    case 59: case 60: case 61: case 62: case 63: case 71: case 72:
      return false;
    default:
      return true;
  }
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
    lastWriteTime = status.st_mtime;
    fileSize = static_cast<uint64_t>(status.st_size);
  } else {
    fileName = name;
    lastWriteTime = std::time(nullptr);
    fileSize = 0;
  }
  setFileIndex(fileIndex);
}

void cFileDbSupport::setFileIndex(unsigned index) {
  fileIndex = index;
  displayName = index >= 2 ? fileName + " (" + std::to_string(index) + ")" : fileName;
}

bool cFileDbSupport::addPartialFile(const std::string& name, int64_t lastWriteTime, uint64_t fileSize) {
  for (const fileDbSupport::cPartialFile& partial : partialFiles) {
    if (partial.name == name) return false;
  }
  partialFiles.push_back({name, lastWriteTime, fileSize});
  return true;
}

bool cFileDbSupport::checkCanBeReloaded() const {
  if (fullFileName.empty()) return false;
  switch (static_cast<int>(dbType)) {
    case 0: case 36: case 39: case 41: case 42: case 45: case 49: case 50: case 57: case 66: case 67: case 69:
      return false;
    default:
      return dbType < 73;
  }
}

bool cFileDbSupport::checkSectionNamesAreUniqueByConstruction() const {
  return dbType == fileDbSupport::db_tdms || dbType == fileDbSupport::db_strided_complex;
}

namespace {

// SST2 kinds 64, 65, 68 and 70 read the values from the ".trn" file beside
// the ".dsn" file the record is named after.
std::string fileToOpen(const std::string& name, fileDbSupport::db_type kind) {
  if ((kind != 64 && kind != 65 && kind != 68 && kind != 70) || name.size() < 4) return name;
  std::string extension = name.substr(name.size() - 4);
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension == ".dsn" ? name.substr(0, name.size() - 4) + ".trn" : name;
}

}  // namespace

cSST2FileData* cFileDbSupport::getSST2FileDataPtr() {
  if (sst2FileData == nullptr) sst2FileData = std::make_shared<cSST2FileData>();
  return sst2FileData.get();
}

bool cFileDbSupport::openFile() {
  const std::string name = fileToOpen(fullFileName, dbType);
  struct stat status {};
  const bool exists = !name.empty() && ::stat(name.c_str(), &status) == 0;
  // A file gone from its name is not read through an old mapping.
  if (!exists || !checkDbSupportActive()) {
    if (!exists) memoryFile.reset();
    flagFileIsOpen = exists;
    return flagFileIsOpen;
  }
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

bool cFileDbSupport::checkFileChanged() {
  int64_t time = 0;
  uint64_t size = 0;
  // While a writer may still extend a PWF file, every look is worth a
  // reload: the database itself tells what is new.
  if (dbType == fileDbSupport::db_pwf && pwfData != nullptr && pwfData->checkIfReloadMakesSense()) {
    if (timeAndSizeOf(fullFileName, time, size)) lastWriteTime = time, fileSize = size;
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
  if (!timeAndSizeOf(fullFileName, time, size)) return false;
  if (time == lastWriteTime && size == fileSize) return false;
  lastWriteTime = time;
  fileSize = size;
  return true;
}

bool cFileDbSupport::getFileProperty(int& index, curvePlotProperties::data_type& kind, std::string& name,
                                     std::string& text, double& value) const {
  kind = curvePlotProperties::data_type(0);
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
