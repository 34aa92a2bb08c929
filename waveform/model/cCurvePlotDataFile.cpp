/*
 * Holds an ordered list of curve sections and a list of file records, and keeps the two consistent
 * while sections are added, looked up, marked and closed. A section points to its file record, and
 * several sections may share one. Adding a section by file name first finds or creates the record,
 * then links the new section to it. Closing runs in two steps: flags are set on sections and
 * files, then a later call erases what is marked. Sections go before records, because a record may
 * be erased only when no section points to it.
 */
#include "waveform/model/cCurvePlotDataFile.h"

#include <fstream>

#include "base/files/cOxFilePath.h"

namespace ox3 {

namespace {

// Groups both tool box kinds. Several methods below still tell them apart, because
// db_tool_box_other sections are emptied in place while db_tool_box sections are kept or erased.
bool isToolBox(fileDbSupport::db_type kind) {
  return kind == fileDbSupport::db_tool_box_other || kind == fileDbSupport::db_tool_box;
}

}  // namespace

cCurvePlotDataFile::cCurvePlotDataFile() { clear(); }

// Sections and file records are torn down while the plugins still exist; the explicit clear()
// fixes that order regardless of how the members are declared.
cCurvePlotDataFile::~cCurvePlotDataFile() {
  clear();
  plugins.clear();
}

// Returns null past the end. The bound is sectionCount, not the list's own size, so the counter
// has to match the list or std::next would run off it. The walk is linear in n.
cCurvePlotDataSection* cCurvePlotDataFile::getDataSectionFromIndex(unsigned n) {
  if (n >= sectionCount) return nullptr;
  return &*std::next(sections.begin(), n);
}

const cCurvePlotDataSection* cCurvePlotDataFile::getDataSectionFromIndex(unsigned n) const {
  if (n >= sectionCount) return nullptr;
  return &*std::next(sections.begin(), n);
}

// The identifier stays with a section while its position shifts as others are inserted or removed.
// Null when no section carries it.
cCurvePlotDataSection* cCurvePlotDataFile::findSectionFromId(unsigned id) {
  for (cCurvePlotDataSection& section : sections) {
    if (section.mIdentifier == id) return &section;
  }
  return nullptr;
}

// The insertion methods in this file all come through here, which keeps sectionCount and the
// identifiers in step with the list. After clear() the first section gets 100, the next 101, and
// removing a section does not free its number. The returned reference stays valid while other
// sections come and go, since std::list does not move its elements.
cCurvePlotDataSection& cCurvePlotDataFile::newSection(std::list<cCurvePlotDataSection>::iterator at,
                                                      const std::string& name, cFileDbSupport* file) {
  const unsigned identifier = static_cast<unsigned>(nextSectionIdentifier++);
  auto placed = sections.emplace(at, name, file, identifier);
  ++sectionCount;
  return *placed;
}

void cCurvePlotDataFile::finishLastExport() {
  if (!sections.empty()) exporter.finishExportingOfDataSection(sections.back());
}

cCurvePlotDataSection* cCurvePlotDataFile::addDataSection(cFileDbSupport& file) {
  return &newSection(sections.end(), std::string(), &file);
}

cCurvePlotDataSection* cCurvePlotDataFile::addDataSection(const std::string& name, const std::string& fileName) {
  // Must run before the new section is appended, because it works on sections.back(), which would
  // otherwise already be the new, empty one.
  finishLastExport();
  cFileDbSupport& file = findDbSupport(fileName);
  return &newSection(sections.end(), name, &file);
}

// Throws through findDbSupport when a record of this name exists with another kind; no section has
// been added by then.
cCurvePlotDataSection* cCurvePlotDataFile::addDataSection(const std::string& name, const std::string& fileName,
                                                          fileDbSupport::db_type kind) {
  finishLastExport();
  cFileDbSupport& file = findDbSupport(fileName, kind);
  return &newSection(sections.end(), name, &file);
}

std::list<cCurvePlotDataSection>::iterator cCurvePlotDataFile::find(const cCurvePlotDataSection* section) {
  for (auto it = sections.begin(); it != sections.end(); ++it) {
    if (&*it == section) return it;
  }
  return sections.end();
}

// A null `after` puts the section first; an `after` that is not in the list puts it last, because
// find() then yields end().
cCurvePlotDataSection* cCurvePlotDataFile::insertDataSection(const cCurvePlotDataSection* after,
                                                             const std::string& name, const std::string& fileName,
                                                             fileDbSupport::db_type kind) {
  finishLastExport();
  cFileDbSupport& file = findDbSupport(fileName, kind);
  auto at = sections.begin();
  if (after != nullptr) {
    at = find(after);
    if (at != sections.end()) ++at;
  }
  return &newSection(at, name, &file);
}

cCurvePlotDataSection* cCurvePlotDataFile::insertNewToolBoxSection(const std::string& name,
                                                                   const std::string& fileName,
                                                                   fileDbSupport::db_type kind) {
  cFileDbSupport& file = findDbSupport(fileName, kind);
  // Skips the leading run of db_tool_box sections and inserts behind it. With kinds tool_box,
  // tool_box, pwf the new section lands at position 2, ahead of the pwf one. A db_tool_box section
  // further back does not affect the place.
  auto at = sections.begin();
  while (at != sections.end() && at->getDbType() == fileDbSupport::db_tool_box) ++at;
  return &newSection(at, name, &file);
}

// Compares addresses and does not read through the pointer before it is found in the list, so null
// or an unknown pointer just gives false. The file record stays, even if this was its last
// section.
bool cCurvePlotDataFile::removeDataSection(const cCurvePlotDataSection* section) {
  const auto at = find(section);
  if (at == sections.end()) return false;
  sections.erase(at);
  --sectionCount;
  return true;
}

// Stops at the first pointer not found. Sections removed before it stay removed, so false can mean
// a partly processed list. A pointer listed twice fails on its second turn.
bool cCurvePlotDataFile::removeDataSections(const std::vector<cCurvePlotDataSection*>& list) {
  for (const cCurvePlotDataSection* section : list) {
    if (!removeDataSection(section)) return false;
  }
  return true;
}

void cCurvePlotDataFile::removeLastDataSection() {
  if (sections.empty()) return;
  sections.back().clear();
  sections.pop_back();
  --sectionCount;
}

// Trims from the back until n sections are left; nothing happens if there are fewer. The loop
// relies on sectionCount matching the list: with an empty list and a positive count, the call
// inside would return without lowering it and the loop would not end.
void cCurvePlotDataFile::removeLastDataSection(unsigned n) {
  while (sectionCount > n) removeLastDataSection();
}

// Replaces the contents of `out`. markedCount counts marked sections whether or not they are
// listed: three sections on the file, one of them marked, give two entries and a count of 1 when
// includeMarked is false.
void cCurvePlotDataFile::getListOfAssociatedSections(const cFileDbSupport* file,
                                                     std::vector<cCurvePlotDataSection*>& out, bool includeMarked,
                                                     unsigned& markedCount) {
  out.clear();
  markedCount = 0;
  for (cCurvePlotDataSection& section : sections) {
    if (section.mFileDbSupport != file) continue;
    if (section.checkMustClose()) {
      ++markedCount;
      if (!includeMarked) continue;
    }
    out.push_back(&section);
  }
}

unsigned cCurvePlotDataFile::getNumberOfToolBoxSections() const {
  unsigned count = 0;
  for (const cCurvePlotDataSection& section : sections) count += isToolBox(section.getDbType()) ? 1 : 0;
  return count;
}

// Rebuilds the sections from position `from` to the end; a `from` past the last section does
// nothing.
void cCurvePlotDataFile::createCurveHierarchy(unsigned from, unsigned mergeLimit, bool groupComponents) {
  unsigned position = 0;
  for (cCurvePlotDataSection& section : sections) {
    if (position++ >= from) section.createCurveHierarchy(mergeLimit, groupComponents);
  }
}

bool cCurvePlotDataFile::createCurveHierarchy(unsigned mergeLimit, bool groupComponents) {
  if (sections.empty()) return groupComponents;
  sections.back().createCurveHierarchy(mergeLimit, groupComponents);
  return true;
}

bool cCurvePlotDataFile::createCurveHierarchy(const std::vector<cCurvePlotDataSection*>& list, unsigned mergeLimit,
                                              bool groupComponents) {
  if (list.empty()) return groupComponents;
  for (cCurvePlotDataSection* section : list) section->createCurveHierarchy(mergeLimit, groupComponents);
  return true;
}

void cCurvePlotDataFile::collectGarbage() {
  for (cCurvePlotDataSection& section : sections) section.collectGarbage();
}

void cCurvePlotDataFile::decolorizeAllCurves() {
  for (cCurvePlotDataSection& section : sections) section.decolorizeAllCurves();
}

void cCurvePlotDataFile::setFlagReloaded(bool on) {
  for (cCurvePlotDataSection& section : sections) section.setFlagReloaded(on);
}

// Zeroes each reference count before calling releaseDb(), overriding whatever references are still
// counted. Holders that expect their curve to stay loaded are not asked.
void cCurvePlotDataFile::forceReleaseOfAllCurves() {
  for (cCurvePlotDataSection& section : sections) {
    for (cCurvePlotSweepVariable& sweep : section.mSweepVariables) sweep.referenceCount = 0, sweep.releaseDb();
    for (cCurvePlotVariable& curve : section.mVariables) curve.referenceCount = 0, curve.releaseDb();
  }
}

// Returns the record whose full name matches, or appends a new one. With `force` a match of
// another kind throws instead of being returned. An empty name never matches, so each such call
// creates a record of its own.
cFileDbSupport& cCurvePlotDataFile::findDbSupportImpl(const std::string& fileName, fileDbSupport::db_type kind,
                                                      bool force) {
  const cFileDbSupport probe(fileName, kind);
  unsigned index = 1;
  for (cFileDbSupport& file : files) {
    if (!fileName.empty() && file.fullFileName == fileName) {
      if (force && file.dbType != kind) throw cLoggedException("cCurvePlotDataFile::findDbSupport");
      return file;
    }
    // Gives records that share a fileName distinct indices: if two of them carry 1 and 3, the new
    // one gets 4, and the first of its name gets 1. For an empty name the records are all taken
    // into account, whatever their names.
    if (fileName.empty() || file.fileName == probe.fileName) index = std::max(index, file.fileIndex + 1);
  }
  files.push_back(probe);
  files.back().setFileIndex(index);
  files.back().changeLogger = fileChangeLogger_;
  return files.back();
}

// Accepts an existing record of whatever kind; db_none applies just to a record created here.
cFileDbSupport& cCurvePlotDataFile::findDbSupport(const std::string& fileName) {
  return findDbSupportImpl(fileName, fileDbSupport::db_none, false);
}

cFileDbSupport& cCurvePlotDataFile::findDbSupport(const std::string& fileName, fileDbSupport::db_type kind) {
  return findDbSupportImpl(fileName, kind, true);
}

// The const lookups cannot create a record, so a missing name throws here, whereas the non-const
// overload would add one.
const cFileDbSupport& cCurvePlotDataFile::findDbSupport(const std::string& fileName) const {
  const cFileDbSupport* file = findDbSupportPtr(fileName);
  if (file == nullptr) throw cLoggedException("cCurvePlotDataFile::findDbSupport");
  return *file;
}

const cFileDbSupport& cCurvePlotDataFile::findDbSupport(const std::string& fileName,
                                                        fileDbSupport::db_type kind) const {
  const cFileDbSupport& file = findDbSupport(fileName);
  if (file.dbType != kind) throw cLoggedException("cCurvePlotDataFile::findDbSupport");
  return file;
}

cFileDbSupport* cCurvePlotDataFile::findDbSupportPtr(const std::string& fileName) {
  for (cFileDbSupport& file : files) {
    if (file.fullFileName == fileName) return &file;
  }
  return nullptr;
}

const cFileDbSupport* cCurvePlotDataFile::findDbSupportPtr(const std::string& fileName) const {
  // The cast is harmless because the non-const version only reads the list; it exists to share the
  // search loop.
  return const_cast<cCurvePlotDataFile*>(this)->findDbSupportPtr(fileName);
}

// Yields the position in the record list, the same number dbFile() takes, and leaves `index`
// untouched on failure. The name passes through cOxFilePath first, whereas findDbSupportPtr
// compares it as given. Positions shift when an earlier record is erased.
bool cCurvePlotDataFile::getDbSupportIndexFromName(const std::string& fileName, unsigned& index) const {
  const std::string normalised = cOxFilePath(fileName).name();
  unsigned position = 0;
  for (const cFileDbSupport& file : files) {
    if (file.fullFileName == normalised) {
      index = position;
      return true;
    }
    ++position;
  }
  return false;
}

bool cCurvePlotDataFile::getDbSupportIndexFromName(const std::string& fileName, fileDbSupport::db_type kind,
                                                   unsigned& index) const {
  const std::string normalised = cOxFilePath(fileName).name();
  unsigned position = 0;
  for (const cFileDbSupport& file : files) {
    // A record with the right name but another kind does not end the search; a later one may still
    // match both.
    if (file.fullFileName == normalised && file.dbType == kind) {
      index = position;
      return true;
    }
    ++position;
  }
  return false;
}

cFileDbSupport& cCurvePlotDataFile::dbFile(unsigned n) {
  if (n >= files.size()) throw cLoggedException("cCurvePlotDataFile::dbFile");
  return *std::next(files.begin(), n);
}

// Tells whether a section points to this record. The erasing loops below ask it first, since
// dropping a record in use would leave that section with a dangling pointer.
bool cCurvePlotDataFile::recordInUse(const cFileDbSupport* file) const {
  for (const cCurvePlotDataSection& section : sections) {
    if (section.mFileDbSupport == file) return true;
  }
  return false;
}

// Looks at the first record of this name and silently keeps it while a section uses it. The return
// after the erase matters, as the iterator is invalid from then on.
void cCurvePlotDataFile::removeDbSupport(const std::string& fileName) {
  for (auto it = files.begin(); it != files.end(); ++it) {
    if (it->fullFileName != fileName) continue;
    if (!recordInUse(&*it)) files.erase(it);
    return;
  }
}

// A record without sections also counts as opened. The name has to equal the stored full name
// exactly.
bool cCurvePlotDataFile::checkIfFileHasAlreadyBeenOpened(const std::string& fileName) const {
  for (const cCurvePlotDataSection& section : sections) {
    if (section.mFileDbSupport != nullptr && section.mFileDbSupport->fullFileName == fileName) return true;
  }
  return findDbSupportPtr(fileName) != nullptr;
}

// Updates the existing records and remembers the pointer for those that findDbSupportImpl creates
// later. Nothing here deletes the logger.
void cCurvePlotDataFile::setFileChangeLogger(cOxLogger* logger) {
  fileChangeLogger_ = logger;
  for (cFileDbSupport& file : files) file.changeLogger = logger;
}

// Closes the files but keeps their records and sections. Unless `all` is set, the pwf, plugin and
// plugin database kinds stay open.
void cCurvePlotDataFile::closeDbFiles(bool all) {
  for (cFileDbSupport& file : files) {
    const bool keep = file.dbType == fileDbSupport::db_pwf || file.dbType == fileDbSupport::db_plugin ||
                      file.dbType == fileDbSupport::db_plugin_database;
    if (all || !keep) file.closeFile();
  }
}

// First step of closing; nothing is erased yet. Without `all`, a section is marked if it has no
// file or its file may be closed by the user. A file flagged flagAlwaysMarkForReload is marked
// even if the user may not close it, while its sections are not.
void cCurvePlotDataFile::markAllSectionsAndFiles(bool all) {
  for (cCurvePlotDataSection& section : sections) {
    if (all || section.mFileDbSupport == nullptr || section.mFileDbSupport->flagFileCanBeClosedByUser) {
      section.mMustClose = true;
    }
  }
  for (cFileDbSupport& file : files) {
    if (all || file.flagFileCanBeClosedByUser || file.flagAlwaysMarkForReload) file.flagMarked = true;
  }
}

void cCurvePlotDataFile::unmarkUnclosableFilesAndSections() {
  for (cFileDbSupport& file : files) {
    if (!file.flagFileCanBeClosedByUser) file.flagMarked = false;
  }
}

// Clears the close flag of db_tool_box sections that are still referred to. It has to run between
// marking and closeMarkedFilesAndSections(), which does not check for references itself.
void cCurvePlotDataFile::vetoClosingOnToolBoxSectionsStillInUse() {
  for (cCurvePlotDataSection& section : sections) {
    if (section.checkMustClose() && section.getDbType() == fileDbSupport::db_tool_box && section.checkIsReferedTo()) {
      section.setFlagMustClose(false);
    }
  }
}

// Counts just the files currently marked, so the result is 0 before marking.
unsigned cCurvePlotDataFile::getNbOfFilesExceptToolBox() const {
  unsigned count = 0;
  for (const cFileDbSupport& file : files) count += file.flagMarked && !isToolBox(file.dbType) ? 1 : 0;
  return count;
}

void cCurvePlotDataFile::closeMarkedFilesAndSectionsExceptToolBox() {
  for (auto it = sections.begin(); it != sections.end();) {
    const fileDbSupport::db_type kind = it->getDbType();
    // Sections of this kind survive: a marked one loses its contents but keeps its place in the
    // list and its identity.
    if (kind == fileDbSupport::db_tool_box_other) {
      if (it->checkMustClose()) it->clear();
      it->mMustClose = false;
    } else if (kind == fileDbSupport::db_tool_box && it->checkIsReferedTo()) {
      it->mMustClose = false;
    } else if (it->checkMustClose()) {
      it = sections.erase(it);
      --sectionCount;
      continue;
    } else {
      it->mMustClose = false;
    }
    ++it;
  }
  // Runs after the section pass so that recordInUse() no longer sees the erased sections. Tool box
  // records are unmarked and kept, even with no section left.
  for (auto it = files.begin(); it != files.end();) {
    if (isToolBox(it->dbType)) {
      it->flagMarked = false;
    } else if (it->flagMarked && !recordInUse(&*it)) {
      it = files.erase(it);
      continue;
    }
    ++it;
  }
}

// Treats tool box sections like the others: a marked one is erased even if referred to.
void cCurvePlotDataFile::closeMarkedFilesAndSections() {
  for (auto it = sections.begin(); it != sections.end();) {
    if (it->checkMustClose()) {
      it = sections.erase(it);
      --sectionCount;
    } else {
      ++it;
    }
  }
  for (auto it = files.begin(); it != files.end();) {
    if (it->flagMarked && !recordInUse(&*it)) {
      it = files.erase(it);
    } else {
      ++it;
    }
  }
}

// Also sets the initial state for the constructor. Sections go first because they point into the
// file records. Numbering restarts at 100, so an identifier remembered from before may later name
// a different section.
void cCurvePlotDataFile::clear() {
  sections.clear();
  typeIndex.clear();
  typeTable.clear();
  typeList.clear();
  for (cFileDbSupport& file : files) file.closeFile();
  files.clear();
  nextSectionIdentifier = 100;
  sectionCount = 0;
}

// Ignores the close marks. Sections of kind db_tool_box_other are emptied but stay, db_tool_box
// ones stay untouched while referred to, and the rest are erased.
void cCurvePlotDataFile::clearExceptToolBox() {
  for (auto it = sections.begin(); it != sections.end();) {
    const fileDbSupport::db_type kind = it->getDbType();
    if (kind == fileDbSupport::db_tool_box_other) {
      it->clear();
    } else if (!(kind == fileDbSupport::db_tool_box && it->checkIsReferedTo())) {
      it = sections.erase(it);
      --sectionCount;
      continue;
    }
    ++it;
  }
  for (auto it = files.begin(); it != files.end();) {
    if (!isToolBox(it->dbType) && !recordInUse(&*it)) {
      it = files.erase(it);
    } else {
      ++it;
    }
  }
}

// Compares text line by line, ignoring the style of line ends and also blank lines, since a run of
// CR and LF is skipped as one. Thus "a", CR LF, CR LF, "b" equals "a", LF, "b", LF. Spaces and
// letter case do count. A file that cannot be opened gives false; two empty files are equal.
bool cCurvePlotDataFile::compareTwoFilesExact(const std::string& first, const std::string& second) {
  // Binary mode keeps the platform from translating line ends, so the lambdas below see the bytes
  // as stored.
  std::ifstream a(first, std::ios::binary), b(second, std::ios::binary);
  if (!a || !b) return false;
  auto skipLineEnds = [](std::ifstream& in) {
    while (in.peek() == '\r' || in.peek() == '\n') in.get();
  };
  // A line runs up to CR or LF, so that CR LF and LF files read alike.
  auto readLine = [](std::ifstream& in, std::string& line) {
    line.clear();
    for (int c = in.peek(); c != EOF && c != '\r' && c != '\n'; c = in.peek()) line.push_back(char(in.get()));
    return !in.bad();
  };
  skipLineEnds(a);
  skipLineEnds(b);
  std::string lineA, lineB;
  for (;;) {
    const bool endA = a.peek() == EOF, endB = b.peek() == EOF;
    // If one file ends first, the other still has a non-blank line, because line ends were skipped
    // beforehand; the files then differ.
    if (endA || endB) return endA && endB;
    if (!readLine(a, lineA) || !readLine(b, lineB) || lineA != lineB) return false;
    skipLineEnds(a);
    skipLineEnds(b);
  }
}

}  // namespace ox3
