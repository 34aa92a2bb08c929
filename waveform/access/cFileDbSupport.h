#ifndef OX_WAVEFORM_ACCESS_CFILEDBSUPPORT_H
#define OX_WAVEFORM_ACCESS_CFILEDBSUPPORT_H

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "waveform/access/fileDbSupport.h"
#include "waveform/model/cCurvePlotProperties.h"

namespace ox3 {

class cCurvePlotParserPlugin;
class cCurvePlotParserPWFCurveData;
class cSST2FileData;
class cOxMemoryFile;
namespace curvePlotParserNutmeg {
struct cTextResume;
}

// One opened waveform source: its names, storage kind, the time and size
// last seen, and the marks the viewer closes and reloads by. Owned by the
// data model root; sections and curves only point at it. The root copies a
// fresh record into its list before any handle exists.
class cFileDbSupport {
 public:
  cCurvePlotProperties properties;
  int64_t lastWriteTime = 0;
  uint64_t fileSize = 0;
  std::string fullFileName;  // as given; the root's key
  std::string fileName;      // last path component when the file existed
  std::string displayName;   // fileName, with " (n)" from file index 2 on
  unsigned fileIndex = 1;
  cCurvePlotParserPlugin* plugin = nullptr;  // not owned
  fileDbSupport::db_type dbType = fileDbSupport::db_none;
  bool flagMarked = false;
  bool flagFileExists = true;
  bool flagFileIsOpen = false;
  bool flagReloaded = false;
  bool flagFullReload = true;
  bool flagIncrementalFileReload = false;
  bool flagFileCanBeClosedByUser = true;
  // A successful reload clears flagMarked; a plug-in that reloads the file
  // itself keeps it marked.
  bool flagReloadClearsMark = true;
  // Marking files for reloading includes this one, closable or not.
  bool flagAlwaysMarkForReload = false;
  // The mapping values are read from on demand; shared by copies, which
  // exist only before any handle is opened.
  std::shared_ptr<cOxMemoryFile> memoryFile;
  // The database of a PWF file (kind 43), made by the PWF reader; it
  // delivers the values of the file's curves.
  std::shared_ptr<cCurvePlotParserPWFCurveData> pwfData;
  // The decoded index of an SST2 database (kinds 64 to 70), which its
  // curves' values are read through.
  std::shared_ptr<cSST2FileData> sst2FileData;
  // Where the raw-file reader may read this text file on from once it has
  // grown; null when a reload reads it again from its start.
  std::shared_ptr<curvePlotParserNutmeg::cTextResume> nutmegTextResume;
  // Two file offsets a data block, in file order: where its data begin and
  // where they end (exclusive). Filled by the reader that sets the kind.
  std::vector<uint64_t> blockBounds;
  // Further files holding parts of the source, numbered from 1.
  std::vector<fileDbSupport::cPartialFile> partialFiles;

  cFileDbSupport() = default;
  explicit cFileDbSupport(const std::string& name);
  cFileDbSupport(const std::string& name, fileDbSupport::db_type kind);

  // Names, time and size from the file (the current time when it is missing).
  void defineFileNames(const std::string& name);
  void setFileIndex(unsigned index);
  void initDbSupport(fileDbSupport::db_type kind) {
    dbType = kind;
    blockBounds.clear();
  }
  // False, nothing added, when a partial file of that name is listed.
  bool addPartialFile(const std::string& name, int64_t lastWriteTime, uint64_t fileSize);
  bool checkDbSupportActive() const { return fileDbSupport::checkDbSupportActive(dbType); }
  bool checkCanBeReloaded() const;
  bool checkSectionNamesAreUniqueByConstruction() const;
  // A handle for reading on demand; true when one is open. A kind that
  // reads on demand maps the file; the others only check that it exists.
  bool openFile();
  // The SST2 index, made empty on first request; never null.
  cSST2FileData* getSST2FileDataPtr();
  // Releases the mapping and the PWF database: a reload reads the file as
  // it is now.
  void closeFile();
};

}  // namespace ox3

#endif  // OX_WAVEFORM_ACCESS_CFILEDBSUPPORT_H
