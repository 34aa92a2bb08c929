#ifndef OX_WAVEFORM_ACCESS_CFILEDBSUPPORT_H
#define OX_WAVEFORM_ACCESS_CFILEDBSUPPORT_H

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "waveform/access/cFileReadLayout.h"
#include "waveform/access/cMappedRecordCoverage.h"
#include "waveform/access/fileDbSupport.h"
#include "waveform/model/cCurvePlotProperties.h"

namespace ox3 {

class cCurvePlotParserPlugin;
class cOxLogger;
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
  // The last-write time seen, in the file system's seconds, and its
  // nanoseconds beside them: a file written again within one second at
  // the same size is a change too.
  int64_t lastWriteTime = 0;
  int64_t lastWriteNanoseconds = 0;
  uint64_t fileSize = 0;
  // The size of the text a table reader last read whole (0: none yet): a
  // reload finds by it whether the file grew, so is still being written.
  uint64_t sizeAtLastRead = 0;
  std::string fullFileName;  // as given; the root's key
  std::string fileName;      // last path component when the file existed
  std::string displayName;   // fileName, with " (n)" from file index 2 on; empty without one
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
  // The last read ended where a writer still is: opened again, the file is
  // read again as a reload reads it, and answers as that does.
  bool flagReadInPart = false;
  // The mapping values are read from on demand; shared by copies, which
  // exist only before any handle is opened.
  std::shared_ptr<cOxMemoryFile> memoryFile;
  // Which blocks of interleaved records have been copied whole from the
  // mapping, so that their pages may go; shared like the mapping.
  std::shared_ptr<cMappedRecordCoverage> recordCoverage = std::make_shared<cMappedRecordCoverage>();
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
  // What the reader that located the values saw of the file; its reader
  // sets it again on every read, closing the file keeps it.
  cFileReadLayout readLayout;
  // Where checkStillAsRead says a change when its caller gives no logger;
  // set by the data model root. Not owned.
  cOxLogger* changeLogger = nullptr;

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
  // The file values are read from on demand: the record's own, or for the
  // SST2 kinds of a ".dsn" record the ".trn" file beside it.
  std::string valuesFileName() const;
  // A handle for reading on demand; true when one is open. A kind that
  // reads on demand maps the file; the others only check that it exists.
  bool openFile();
  // The SST2 index, made empty on first request; never null.
  cSST2FileData* getSST2FileDataPtr();
  // Releases the mapping and the PWF database: a reload reads the file as
  // it is now.
  void closeFile();
  // After a read of the file: the status its read began with goes to the
  // layout, and a change is said again once the file changes anew.
  void keepStatusAsRead(uint64_t size, int64_t modifiedNanoseconds);
  // Whether the file still stands as its reader read it (cFileReadLayout),
  // asked of the open mapping, or, for a kind that reads on demand and
  // holds none (a file cut to 0 bytes cannot be mapped), of the file by
  // name: values are read from it only then. False, with one error line
  // naming the file and why ("The file "…" changed since it was read: it
  // has another header at byte 0 than it was read with."), said once for
  // each change, whichever load asks (to `changeLogger` when the caller
  // gives none); the stored time and size stay for
  // the poll, so that a reload reads the file as it is. True for a kind
  // that holds its values in memory.
  bool checkStillAsRead(cOxLogger* logger);

  // True once after the file, or one of its partial files, changed on disk
  // since it was last seen (its time to the nanosecond, or its size): the
  // new time and size are stored, so the next
  // call without a further change answers false. A missing file answers
  // false. A PWF file (43) that a writer may still extend always answers
  // true; a plug-in file (48) answers as its plug-in host does, and one the
  // host reloads itself is marked and stays marked.
  bool checkFileChanged();
  // A read of the file as it is now: its time and size, and its partial
  // files', are stored as seen, so that the poll reads it again only after
  // a further change (a failed read of an unchanged file is said once).
  void takeStatusAsSeen();
  // The time and size a read of the file began with, stored as seen: every
  // change since, one that its loads refuse included, is a change to the
  // poll.
  void takeStatusOfRead(int64_t seconds, int64_t nanoseconds, uint64_t size) {
    storeTimeAndSize(seconds, nanoseconds, size);
  }

  // ---- properties
  // Index 0 is the file itself ("File Name", fullFileName, data kind 2);
  // any other index is lowered by one (the caller's variable too) and
  // names the entry of `properties` at that index. False past the end.
  // What the property does not set reads 0, empty, empty and -1e-300.
  bool getFileProperty(int& index, curvePlotProperties::data_type& kind, std::string& name, std::string& text,
                       double& value) const;
  // "File Name : " and fullFileName on a line of its own (not for tool-box
  // kinds 49 and 50 or a record without a name), then the properties.
  // Always true.
  bool dumpProperties(std::stringstream& out, bool newLineFirst) const;
  // The same on any stream; a line break comes first only when asked.
  bool dumpProperties(std::ostream& out, bool newLineFirst) const;

 private:
  void storeTimeAndSize(int64_t seconds, int64_t nanoseconds, uint64_t size);

  std::string mChangeSaid;  // why the file last failed checkStillAsRead
};

}  // namespace ox3

#endif  // OX_WAVEFORM_ACCESS_CFILEDBSUPPORT_H
