/*
 * Does the bookkeeping around one reader's parse or reload of a waveform file. After a first read,
 * finishParsedSections completes the new sections. A reload runs prepareReload, then the reader,
 * then finishReload, which between them snapshot the sections, mark them, and work out what
 * changed. A file that only grew goes through finishAppendedReload instead, without marking its
 * old sections for closing. The file status taken before a read is stored in the file's record,
 * and currentDataSection is left pointing at the section the step ended on.
 */
#include "waveform/access/cCurvePlotParserCommon.h"

#include <sys/stat.h>

namespace ox3 {

// Joins both parts into one comparable number: 2 seconds and 5 nanoseconds give 2000000005. Signed
// 64 bits hold such times for about 292 years either side of the epoch.
int64_t cCurvePlotParserCommon::cStatusAsRead::modifiedNanoseconds() const {
  constexpr int64_t kNanosecondsPerSecond = 1000000000;
  return seconds * kNanosecondsPerSecond + nanoseconds;
}

// Has to be called before the reader opens the file, so that a change made during the read still
// shows as a difference afterwards.
std::optional<cCurvePlotParserCommon::cStatusAsRead> cCurvePlotParserCommon::statusBeforeRead(
    const std::string& fileName) {
  struct stat status {};
  if (fileName.empty() || ::stat(fileName.c_str(), &status) != 0) return std::nullopt;
  return cStatusAsRead{static_cast<uint64_t>(status.st_size), int64_t{status.st_mtim.tv_sec},
                       int64_t{status.st_mtim.tv_nsec}};
}

void cCurvePlotParserCommon::keepStatusAsRead(cCurvePlotDataFile& file, const std::string& fileName,
                                              const std::optional<cStatusAsRead>& status) {
  // A read may leave no record under this name, and then there is nothing to update.
  cFileDbSupport* record = file.findDbSupportPtr(fileName);
  if (record == nullptr || record->dbType == fileDbSupport::db_plugin ||
      record->dbType == fileDbSupport::db_plugin_database)
    return;
  // Values read from a file beside the one read are held to that file as
  // it is after the read.
  const std::optional<cStatusAsRead> values =
      record->valuesFileName() == fileName ? status : statusBeforeRead(record->valuesFileName());
  // Without a status the record keeps what it had, rather than being given a size and time of
  // zero.
  if (values) record->keepStatusAsRead(values->size, values->modifiedNanoseconds());
  // The poll is held to the status the read began with, as the loads are,
  // so that every change they refuse is one it reads again: a status taken
  // while the file is cut pairs its new size with its old time, which the
  // system sets last, and the loads refuse the file as written again at
  // that size. The record's own look, made later in the read, may see the
  // cut done.
  if (status) record->takeStatusOfRead(status->seconds, status->nanoseconds, status->size);
}

// Takes one record per section in list order. This must happen before the sections are prepared
// for reload, because compareDataSectionsChanges later compares against these records.
void cCurvePlotParserCommon::initDataSectionsChanges(const std::vector<cCurvePlotDataSection*>& sections,
                                                     std::vector<cCurvePlotDataSectionChanges>& records) const {
  records.clear();
  records.reserve(sections.size());
  for (const cCurvePlotDataSection* section : sections) records.emplace_back(*section);
}

void cCurvePlotParserCommon::initDataSectionsToBeReloaded(const std::vector<cCurvePlotDataSection*>& sections,
                                                          bool markAll, bool resetStorage) const {
  for (cCurvePlotDataSection* section : sections) {
    if (!markAll) {
      section->initForReload(resetStorage);
      continue;
    }
    // With mark-all every old section starts out as one to close, with its name and variables
    // taken as changed. A section still marked after the read is passed over by
    // findFirstReloadedDataSection.
    section->setFlagMustClose(true);
    section->setReloadNewSection(false);
    section->setReloadNameChanged(true);
    section->setReloadVariablesAdded(true);
    section->setReloadVariablesRemoved(true);
  }
}

// Leaves currentDataSection null when the list is empty or every section is still marked for
// closing.
void cCurvePlotParserCommon::findFirstReloadedDataSection(const std::vector<cCurvePlotDataSection*>& sections) {
  currentDataSection = nullptr;
  for (cCurvePlotDataSection* section : sections) {
    if (!section->checkMustClose()) {
      currentDataSection = section;
      return;
    }
  }
}

void cCurvePlotParserCommon::compareDataSectionsChanges(
    const std::vector<cCurvePlotDataSection*>& sections,
    const std::vector<cCurvePlotDataSectionChanges>& records) const {
  for (size_t i = 0; i < sections.size(); ++i) {
    // With 2 records and 3 sections, the first two are compared and the third is flagged as new,
    // with its change flags cleared because it has no earlier state to differ from.
    if (i < records.size()) {
      records[i].compareSection(*sections[i]);
      continue;
    }
    sections[i]->setReloadNewSection(true);
    sections[i]->setReloadNameChanged(false);
    sections[i]->setReloadVariablesAdded(false);
    sections[i]->setReloadVariablesRemoved(false);
  }
}

// The return value says whether the outcome is settled, not whether it was good: an interrupted
// parse also returns true. Nothing is logged for the codes that return false.
bool cCurvePlotParserCommon::printErrorMessageAndQuit(const std::string& type, const std::string& fileName,
                                                      returnCode& code) {
  const std::string quoted = "\"" + fileName + "\"";
  switch (code) {
    case rc_ok:
      infoMsg("The " + type + " file " + quoted + " was parsed succesfully.");
      return true;
    case rc_partly_parsed:
      highWarnMsg("The " + type + " file " + quoted + " was parsed only partially .");
      return true;
    case rc_file_format_recognized:
      errorMsg("Failed to parse the " + type + " file " + quoted + ".");
      // Changes the caller's code. An rc_failed passed in returns false, while this one returns
      // true, so the two can be told apart only by the return value.
      code = rc_failed;
      return true;
    case rc_action_interrupted:
      errorMsg("File parsing was interrupted while parsing " + quoted + ".");
      return true;
    default:
      return false;
  }
}

// The argument first is the section count from before the read, so sections of files read earlier
// are left out of the tree and naming steps.
void cCurvePlotParserCommon::finishParsedSections(cCurvePlotDataFile& file, unsigned first) {
  if (flagCreateCurveHierarchy)
    file.createCurveHierarchy(first, curveHierarchyMergeThreshold, flagCurveHierarchyVariant);
  file.attributeUniqueNamesToNewDataSections(first);
  // Guards the call to back, which is undefined on an empty list.
  if (file.sectionCount == 0) return;
  currentDataSection = &file.sections.back();
  file.exporter.finishExportingOfDataSection(*currentDataSection);
}

// The order matters: the list is fetched first, then the snapshot is taken, and only then are the
// sections marked or reset. With change monitoring off, records stays empty.
void cCurvePlotParserCommon::prepareReload(cCurvePlotDataFile& file, cFileDbSupport& record,
                                           std::vector<cCurvePlotDataSection*>& sections,
                                           std::vector<cCurvePlotDataSectionChanges>& records) {
  unsigned marked = 0;
  file.getListOfAssociatedSections(&record, sections, true, marked);
  const bool pwf = record.dbType == fileDbSupport::db_pwf;
  const bool plugin = record.dbType == fileDbSupport::db_plugin || record.dbType == fileDbSupport::db_plugin_database;
  // Every other reader reads the file again from its start.
  if (!pwf && !plugin) record.closeFile();
  if (flagMonitorReloadChangesInSections) initDataSectionsChanges(sections, records);
  // PWF and plug-in files are only marked. For all others the last argument is true, so their
  // sections are initialised with a storage reset.
  initDataSectionsToBeReloaded(sections, pwf || plugin, !plugin);
}

returnCode cCurvePlotParserCommon::finishReload(cCurvePlotDataFile& file, cFileDbSupport& record,
                                                std::vector<cCurvePlotDataSection*>& sections,
                                                const std::vector<cCurvePlotDataSectionChanges>& records,
                                                returnCode code) {
  // Works on the list as the reader left it, before it is fetched again below.
  findFirstReloadedDataSection(sections);
  if (record.flagFileExists && record.flagReloadClearsMark) record.flagMarked = false;
  // Counts the sections before the list is refreshed, so that later ones are told apart for
  // naming: 3 before and 5 after gives 3. Marked sections or a full reload bring it to 0.
  unsigned keep = static_cast<unsigned>(sections.size());
  unsigned marked = 0;
  file.getListOfAssociatedSections(&record, sections, false, marked);
  if (marked != 0 || record.flagFullReload) keep = 0;
  if (flagCreateCurveHierarchy)
    file.createCurveHierarchy(sections, curveHierarchyMergeThreshold, flagCurveHierarchyVariant);
  file.attributeUniqueNamesToDataSections(sections, keep);
  record.flagReloaded = true;
  // Runs after the tree and the unique names are set, so the comparison sees the sections in their
  // final state.
  if (flagMonitorReloadChangesInSections) compareDataSectionsChanges(sections, records);
  return code;
}

returnCode cCurvePlotParserCommon::finishAppendedReload(cCurvePlotDataFile& file, cFileDbSupport& record,
                                                        const std::vector<cCurvePlotDataSection*>& before,
                                                        returnCode code) {
  // Clears the six lowest change bits left by an earlier reload and keeps the higher ones: 0x49
  // becomes 0x40.
  for (cCurvePlotDataSection* section : before) section->mReloadFlags &= ~0x3fu;
  // Appended data can only continue the last old section, so that one alone is flagged as having
  // new values. With no old sections there is nothing to flag.
  if (!before.empty()) {
    before.back()->setReloadValueChanged(true);
    before.back()->setReloadSweepValueChanged(true);
  }
  std::vector<cCurvePlotDataSection*> sections;
  unsigned marked = 0;
  file.getListOfAssociatedSections(&record, sections, false, marked);
  // Relies on the fresh list holding the old sections first, in the same order, and being no
  // shorter than before: 2 old and 5 now gives the last 3 as added.
  std::vector<cCurvePlotDataSection*> added(sections.begin() + static_cast<std::ptrdiff_t>(before.size()),
                                            sections.end());
  for (cCurvePlotDataSection* section : added) section->setReloadNewSection(true);
  record.flagFullReload = false;
  if (record.flagFileExists && record.flagReloadClearsMark) record.flagMarked = false;
  if (flagCreateCurveHierarchy)
    file.createCurveHierarchy(added, curveHierarchyMergeThreshold, flagCurveHierarchyVariant);
  // Passes the old section count, just as finishReload does with keep, while the tree above is
  // built for the added sections only.
  file.attributeUniqueNamesToDataSections(sections, static_cast<unsigned>(before.size()));
  findFirstReloadedDataSection(sections);
  record.flagReloaded = true;
  return code;
}

}  // namespace ox3
