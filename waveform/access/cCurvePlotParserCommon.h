#ifndef OX_WAVEFORM_ACCESS_CCURVEPLOTPARSERCOMMON_H
#define OX_WAVEFORM_ACCESS_CCURVEPLOTPARSERCOMMON_H

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/cExceptions.h"
#include "waveform/access/cCurvePlotDataSectionChanges.h"
#include "waveform/access/cCurvePlotParserOptions.h"
#include "waveform/model/cCurvePlotDataFile.h"

namespace ox3 {

// The layer the parse and reload drivers share: one attempt of one reader
// with its bookkeeping, and the records by which a reload tells what
// changed in each section. A reader P is built on the data file and these
// options, offers parseFile(name) and reloadFile(name, sections), and keeps
// its options in mOptions and its interrupted flag in mFlagInterrupted.
// A failed first read leaves the data model as it found it. Runs on the
// caller's thread; no lock of its own.
class cCurvePlotParserCommon : public cCurvePlotParserOptions {
 public:
  // The section the last step points to: the last one read, or the first
  // one a reload kept. Not owned; may be null.
  cCurvePlotDataSection* currentDataSection = nullptr;

  template <class P>
  returnCode parseFromFile(P& reader, cCurvePlotDataFile& file, const std::string& fileName);
  // Text without a file: the reader lists every section it makes in
  // newDataSections, and a failed attempt removes exactly those. A success
  // gets the curve tree only: no unique names, no export, and no file
  // record is touched.
  template <class P>
  returnCode parseFromString(P& reader, cCurvePlotDataFile& file, const std::string& text);
  // A failed reload removes nothing: the sections keep their marks.
  template <class P>
  returnCode reloadFromFile(P& reader, cCurvePlotDataFile& file, cFileDbSupport& record);
  // A file that only grew, read on by a reader that offers
  // reloadAppended(name, sections): its sections keep their values, the
  // last one gets what was appended (change bits 0x10 and 0x20), further
  // ones are new (bit 8). rc_incompatible, nothing changed, when the reader
  // cannot read on; the caller then reloads the whole file.
  template <class P>
  returnCode reloadAppendedFromFile(P& reader, cCurvePlotDataFile& file, cFileDbSupport& record);

  // ---- reload bookkeeping on the sections of one file, in model order
  void initDataSectionsChanges(const std::vector<cCurvePlotDataSection*>& sections,
                               std::vector<cCurvePlotDataSectionChanges>& records) const;
  // Mark-all (PWF and plug-in files) marks only the sections; otherwise
  // every section gets its reload initialisation.
  void initDataSectionsToBeReloaded(const std::vector<cCurvePlotDataSection*>& sections, bool markAll,
                                    bool resetStorage) const;
  void findFirstReloadedDataSection(const std::vector<cCurvePlotDataSection*>& sections);
  // Pairs by position; sections beyond the records are new.
  void compareDataSectionsChanges(const std::vector<cCurvePlotDataSection*>& sections,
                                  const std::vector<cCurvePlotDataSectionChanges>& records) const;
  // Logs the outcome; true when the driver stops with `code` (0, 15, 26,
  // and 16, which becomes 3).
  bool printErrorMessageAndQuit(const std::string& type, const std::string& fileName, returnCode& code);

 private:
  // The file's size and last-write time as a read of it begins; none when
  // it cannot be examined.
  struct cStatusAsRead {
    uint64_t size = 0;
    int64_t seconds = 0, nanoseconds = 0;
    int64_t modifiedNanoseconds() const;
  };
  static std::optional<cStatusAsRead> statusBeforeRead(const std::string& fileName);
  // After a read: the record of the file holds the status its read began
  // with, for its loads (cFileReadLayout) and for the poll, except a
  // plug-in's, whose host watches its own files.
  static void keepStatusAsRead(cCurvePlotDataFile& file, const std::string& fileName,
                               const std::optional<cStatusAsRead>& status);
  // Sections from `first` on get their curve tree and unique names.
  void finishParsedSections(cCurvePlotDataFile& file, unsigned first);
  returnCode finishReload(cCurvePlotDataFile& file, cFileDbSupport& record,
                          std::vector<cCurvePlotDataSection*>& sections,
                          const std::vector<cCurvePlotDataSectionChanges>& records, returnCode code);
  returnCode finishAppendedReload(cCurvePlotDataFile& file, cFileDbSupport& record,
                                  const std::vector<cCurvePlotDataSection*>& before, returnCode code);
  void prepareReload(cCurvePlotDataFile& file, cFileDbSupport& record,
                     std::vector<cCurvePlotDataSection*>& sections,
                     std::vector<cCurvePlotDataSectionChanges>& records);
};

template <class P>
returnCode cCurvePlotParserCommon::parseFromFile(P& reader, cCurvePlotDataFile& file, const std::string& fileName) {
  const unsigned before = file.sectionCount;
  currentDataSection = nullptr;
  if (reader.mOptions.checkActionIsInterrupted()) return rc_action_interrupted;
  const std::optional<cStatusAsRead> status = statusBeforeRead(fileName);
  const returnCode code = reader.parseFile(fileName);
  if (code == rc_ok || code == rc_partly_parsed) {
    keepStatusAsRead(file, fileName, status);
    finishParsedSections(file, before);
    return code;
  }
  file.removeLastDataSection(before);
  file.removeDbSupport(fileName);
  return reader.mFlagInterrupted ? rc_action_interrupted : code;
}

template <class P>
returnCode cCurvePlotParserCommon::parseFromString(P& reader, cCurvePlotDataFile& file, const std::string& text) {
  newDataSections.clear();
  currentDataSection = nullptr;
  if (reader.mOptions.checkActionIsInterrupted()) return rc_action_interrupted;
  const returnCode code = reader.parseString(text);
  if (code != rc_ok && code != rc_partly_parsed) {
    file.removeDataSections(newDataSections);
    return code;
  }
  if (flagCreateCurveHierarchy)
    file.createCurveHierarchy(newDataSections, curveHierarchyMergeThreshold, flagCurveHierarchyVariant);
  if (file.sectionCount != 0) currentDataSection = &file.sections.back();
  return code;
}

template <class P>
returnCode cCurvePlotParserCommon::reloadFromFile(P& reader, cCurvePlotDataFile& file, cFileDbSupport& record) {
  if (reader.mOptions.checkActionIsInterrupted()) return rc_action_interrupted;
  std::vector<cCurvePlotDataSection*> sections;
  std::vector<cCurvePlotDataSectionChanges> records;
  prepareReload(file, record, sections, records);
  currentDataSection = nullptr;
  const std::optional<cStatusAsRead> status = statusBeforeRead(record.fullFileName);
  const returnCode code = reader.reloadFile(record.fullFileName, sections);
  if (code == rc_ok || code == rc_partly_parsed) {
    keepStatusAsRead(file, record.fullFileName, status);
    return finishReload(file, record, sections, records, code);
  }
  if (code == rc_failed && reader.mFlagInterrupted) return rc_action_interrupted;
  return code;
}

template <class P>
returnCode cCurvePlotParserCommon::reloadAppendedFromFile(P& reader, cCurvePlotDataFile& file,
                                                          cFileDbSupport& record) {
  if (reader.mOptions.checkActionIsInterrupted()) return rc_action_interrupted;
  std::vector<cCurvePlotDataSection*> sections;
  unsigned marked = 0;
  file.getListOfAssociatedSections(&record, sections, false, marked);
  const std::optional<cStatusAsRead> status = statusBeforeRead(record.fullFileName);
  const returnCode code = reader.reloadAppended(record.fullFileName, sections);
  if (code == rc_ok || code == rc_partly_parsed) {
    keepStatusAsRead(file, record.fullFileName, status);
    return finishAppendedReload(file, record, sections, code);
  }
  if (code == rc_failed && reader.mFlagInterrupted) return rc_action_interrupted;
  return code;
}

}  // namespace ox3

#endif  // OX_WAVEFORM_ACCESS_CCURVEPLOTPARSERCOMMON_H
