/*
 * Keeps one description record per data section, found by the section's address and made on first
 * use, and answers requests for curve descriptions and styles through it. The records share one
 * set of random indices and the configuration, which also serves as the clipboard. Loading a
 * choice of curves takes two steps: initListOfCurvesOnClipboard turns names or an index into a
 * list on the clipboard, then getCurveDescriptionsForClipboardCurves reads that list and appends
 * the finished descriptions. Calls that take a section pointer throw on null, while calls that
 * take a section name give an empty result when it is unknown.
 */
#include "viewer/curves/wxDataFileCurveDescription.h"

#include <exception>
#include <string>
#include <vector>

#include "base/cExceptions.h"
#include "base/cOxLogger.h"
#include "viewer/commands/wxZeruZarurereCommand.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/curves/wxCurveOfIndex.h"
#include "viewer/curves/wxCurvesLoadedTogether.h"
#include "viewer/shell/wxZeruZarurereWidgetVirtual.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/model/cCurvePlotDataSection.h"

namespace {

// A template because the two sweep groups of the clipboard list hold different entry types that
// share only curveIndex. Repeats are kept, for example 2, 2, 5 when two cuts of curve 2 are
// listed; wxCurvesLoadedTogether drops them before it reads.
template <class Entries>
std::vector<unsigned> curveIndicesOf(const Entries& entries) {
  std::vector<unsigned> indices;
  for (const auto& entry : entries) indices.push_back(entry.curveIndex);
  return indices;
}

}  // namespace

wxDataFileCurveDescription::wxDataFileCurveDescription(wxZeruZarurereConfiguration& configuration)
    : configuration(configuration) {}

// Read from the configuration at each call, so a changed background setting counts from the next
// description on.
bool wxDataFileCurveDescription::whiteBackground() const { return configuration.mUseWhiteBackground; }

// The configuration object is itself the clipboard, so the list filled by
// initListOfCurvesOnClipboard and the entries made from it live there and not in this object.
wxZeruZarurereClipBoard& wxDataFileCurveDescription::clipBoard() { return configuration; }

// A linear search by address, so two sections of the same name keep separate records. `created`
// tells the caller whether the record was set up just now; updateAfterReload depends on it.
wxSectionCurveDescription& wxDataFileCurveDescription::findOrCreateDataSectionDescription(
    ox3::cCurvePlotDataSection* section, bool& created) {
  if (section == nullptr) {
    throw ox3::cLoggedException("wxDataFileCurveDescription::findOrCreateDataSectionDescription");
  }
  for (wxSectionCurveDescription& record : records) {
    if (record.section() == section) {
      created = false;
      return record;
    }
  }
  records.emplace_back(configuration);
  wxSectionCurveDescription& record = records.back();
  // The record must be in the container before init runs on it. If init throws, the record is
  // taken out again, so that a later call starts afresh instead of finding one that is half set
  // up.
  try {
    record.init(section, randomIndices, whiteBackground(), 1);
  } catch (...) {
    records.pop_back();
    throw;
  }
  created = true;
  return record;
}

// Drops the records of sections about to go. It reads type and flags through the stored section
// pointers, so it has to run while those sections still exist.
void wxDataFileCurveDescription::closeAllMarkedSections() {
  for (auto record = records.begin(); record != records.end();) {
    ox3::cCurvePlotDataSection* section = record->section();
    bool remove = false;
    if (section == nullptr) {
      remove = true;
    } else if (section->getDbType() == ox3::fileDbSupport::db_tool_box) {
      // For a tool box section the reference decides, not the mark: one still referred to stays
      // and loses its close mark, one no longer referred to loses its record even when it was
      // never marked.
      if (section->checkIsReferedTo()) {
        section->setFlagMustClose(false);
      } else {
        remove = true;
      }
    } else {
      remove = section->checkMustClose();
    }
    // erase returns the iterator after the removed record, so the loop advances in exactly one of
    // the two ways and never uses an invalid iterator.
    record = remove ? records.erase(record) : std::next(record);
  }
}

// Goes through the sections that belong to each reloaded file, passing over null files and
// sections marked to close. Sections that appeared with the reload get their record here.
void wxDataFileCurveDescription::updateAfterReload(ox3::cCurvePlotDataFile& dataFile,
                                                   const std::list<ox3::cFileDbSupport*>& files) {
  for (ox3::cFileDbSupport* file : files) {
    if (file == nullptr) continue;
    std::vector<ox3::cCurvePlotDataSection*> sections;
    unsigned marked = 0;
    dataFile.getListOfAssociatedSections(file, sections, true, marked);
    for (ox3::cCurvePlotDataSection* section : sections) {
      if (section->checkMustClose()) continue;
      bool created = false;
      wxSectionCurveDescription& record = findOrCreateDataSectionDescription(section, created);
      // A record created a moment ago was initialised from the reloaded section already; only
      // older ones have to be brought up to date, with the file's flag telling whether the reload
      // was a full one.
      if (!created) record.updateAfterReload(randomIndices, file->flagFullReload);
    }
  }
}

void wxDataFileCurveDescription::configurationChanged() {
  for (wxSectionCurveDescription& record : records) record.configurationChanged();
}

// The random indices go together with the records that were initialised with them, so the next
// record starts from an empty set.
void wxDataFileCurveDescription::clear() {
  records.clear();
  randomIndices.clear();
}

void wxDataFileCurveDescription::setCurveStyle(ox3::cCurvePlotDataSection* section, unsigned curveIndex,
                                               const std::vector<unsigned>& sweepPermutation,
                                               const std::vector<unsigned>& sweepIndices, const wxCurveStyle& style) {
  for (wxSectionCurveDescription& record : records) {
    // A record returns true when it has taken the style, which ends the search. If none takes it,
    // nothing changes and no record is made.
    if (record.setCurveStyle(section, curveIndex, sweepPermutation, sweepIndices, style)) return;
  }
}

// The form for a curve without a sweep cut: empty permutation and indices stand for "no cut".
void wxDataFileCurveDescription::setCurveStyle(ox3::cCurvePlotDataSection* section, unsigned curveIndex,
                                               const wxCurveStyle& style) {
  setCurveStyle(section, curveIndex, std::vector<unsigned>(), std::vector<unsigned>(), style);
}

// Changes existing records only; a section that has not been described yet gets no record and so
// no style from this call.
void wxDataFileCurveDescription::setCurveStyleAllCurves(ox3::cCurvePlotDataSection* section,
                                                        wxZeruZarurereCommand& command) {
  for (wxSectionCurveDescription& record : records) {
    if (record.section() == section) record.setCurveStyleAllCurves(command, randomIndices);
  }
}

void wxDataFileCurveDescription::setCurveStyleAllSections(wxZeruZarurereCommand& command) {
  // Only the wildcard reaches across sections. A command that names a single curve leaves all
  // styles as they are.
  if (command.curveName != "*") return;
  for (wxSectionCurveDescription& record : records) record.setCurveStyleAllCurves(command, randomIndices);
}

// Each record adds its matches to the same two lists, which are not emptied here.
void wxDataFileCurveDescription::findSectionsAndCurves(const std::string& text,
                                                       std::list<ox3::cCurvePlotDataSection*>& sections,
                                                       std::list<unsigned>& curveIndices) {
  for (wxSectionCurveDescription& record : records) record.findSectionsAndCurves(text, sections, curveIndices);
}

wxCurveDescriptionBase wxDataFileCurveDescription::getCurveDescriptionBase(ox3::cCurvePlotDataFile&,
                                                                           ox3::cCurvePlotDataSection* section,
                                                                           unsigned curveIndex) {
  bool created = false;
  // The curve index is passed twice, as the curve and as its style index, with a cut count of 1:
  // without a sweep matrix each curve has one style place of its own.
  return findOrCreateDataSectionDescription(section, created)
      .getCurveDescriptionBase(curveIndex, curveIndex, 1, randomIndices, whiteBackground());
}

wxCurveDescriptionBase wxDataFileCurveDescription::getCurveDescriptionBase(
    ox3::cCurvePlotDataFile&, ox3::cCurvePlotDataSection* section, unsigned curveIndex,
    const std::vector<unsigned>& sweepPermutation, const std::vector<unsigned>& sweepIndices) {
  bool created = false;
  wxSectionCurveDescription& record = findOrCreateDataSectionDescription(section, created);
  unsigned cuts = 1;
  // In a sweep matrix one curve is drawn as several cuts, so the style place is computed from
  // curve, permutation and sweep indices together, while curveIndex still names the curve that is
  // described.
  const unsigned styleIndex = section->computeSweepMatrixCurveIndex(curveIndex, sweepPermutation, sweepIndices, cuts);
  wxCurveDescriptionBase description =
      record.getCurveDescriptionBase(curveIndex, styleIndex, cuts, randomIndices, whiteBackground());
  // The record is asked only by curve and style index, so the cut has to be written into the
  // description afterwards; without this step it would not carry the permutation and indices it
  // was asked for.
  description.postProcessDescription.initForSweepMatrix(sweepPermutation, sweepIndices);
  return description;
}

wxCurveDescriptionBase wxDataFileCurveDescription::getCurveDescriptionBase(ox3::cCurvePlotDataFile& dataFile,
                                                                           const std::string& sectionName,
                                                                           const std::string& curveName) {
  ox3::cCurvePlotDataSection* section = dataFile.getDataSectionFromName(sectionName);
  // An unknown section name is an ordinary outcome here and yields a default description. Passing
  // the null on would make findOrCreateDataSectionDescription throw.
  if (section == nullptr) return wxCurveDescriptionBase();
  bool created = false;
  return findOrCreateDataSectionDescription(section, created).getCurveDescriptionBase(curveName);
}

wxCurveDescription wxDataFileCurveDescription::getCurveDescription(ox3::cCurvePlotDataFile& dataFile,
                                                                   ox3::cCurvePlotDataSection* section,
                                                                   unsigned curveIndex) {
  bool created = false;
  wxCurveDescription description =
      findOrCreateDataSectionDescription(section, created)
          .getCurveDescription(curveIndex, curveIndex, 1, randomIndices, whiteBackground());
  // Comes after the description is made, because making it may read the curve's values from the
  // file.
  dataFile.closeDbFiles(false);
  return description;
}

wxCurveDescription wxDataFileCurveDescription::getCurveDescription(ox3::cCurvePlotDataFile& dataFile,
                                                                   ox3::cCurvePlotDataSection* section,
                                                                   unsigned curveIndex,
                                                                   const std::vector<unsigned>& sweepPermutation,
                                                                   const std::vector<unsigned>& sweepIndices) {
  bool created = false;
  wxSectionCurveDescription& record = findOrCreateDataSectionDescription(section, created);
  unsigned cuts = 1;
  // The same style place as in the sweep form of getCurveDescriptionBase, so a cut has the same
  // style whether or not its values are loaded.
  const unsigned styleIndex = section->computeSweepMatrixCurveIndex(curveIndex, sweepPermutation, sweepIndices, cuts);
  wxCurveDescription description =
      record.getCurveDescription(curveIndex, styleIndex, cuts, randomIndices, whiteBackground());
  dataFile.closeDbFiles(false);
  description.postProcessDescription.initForSweepMatrix(sweepPermutation, sweepIndices);
  return description;
}

wxCurveDescription wxDataFileCurveDescription::getCurveDescription(ox3::cCurvePlotDataFile& dataFile,
                                                                   const std::string& sectionName,
                                                                   const std::string& curveName) {
  ox3::cCurvePlotDataSection* section = dataFile.getDataSectionFromName(sectionName);
  if (section == nullptr) return wxCurveDescription();
  bool created = false;
  wxCurveDescription description = findOrCreateDataSectionDescription(section, created)
                                       .getCurveDescription(curveName, randomIndices, whiteBackground());
  dataFile.closeDbFiles(false);
  return description;
}

// Replaces the content of the vector with all curves of the section, whereas
// addToCurveDescriptions appends and leaves closing the files and collecting garbage to its
// caller.
void wxDataFileCurveDescription::getCurveDescriptions(std::vector<wxCurveDescription>& descriptions,
                                                      ox3::cCurvePlotDataFile& dataFile,
                                                      ox3::cCurvePlotDataSection* section) {
  descriptions.clear();
  bool created = false;
  findOrCreateDataSectionDescription(section, created).addAllCurvesToCurveDescriptions(descriptions);
  dataFile.closeDbFiles(false);
  dataFile.collectGarbage();
}

void wxDataFileCurveDescription::getCurveDescriptionsForSectionName(std::vector<wxCurveDescription>& descriptions,
                                                                    ox3::cCurvePlotDataFile& dataFile,
                                                                    const std::string& sectionName) {
  descriptions.clear();
  if (ox3::cCurvePlotDataSection* section = dataFile.getDataSectionFromName(sectionName)) {
    bool created = false;
    findOrCreateDataSectionDescription(section, created).addAllCurvesToCurveDescriptions(descriptions);
    dataFile.closeDbFiles(false);
  }
  // Outside the branch on purpose of order: it follows the closing of the files when the section
  // was found, and it also runs when the name is unknown and the vector stays empty.
  dataFile.collectGarbage();
}

void wxDataFileCurveDescription::addToCurveDescriptions(std::vector<wxCurveDescription>& descriptions,
                                                        ox3::cCurvePlotDataSection* section) {
  bool created = false;
  findOrCreateDataSectionDescription(section, created).addAllCurvesToCurveDescriptions(descriptions);
}

void wxDataFileCurveDescription::addToClipBoardCurves(wxZeruZarurereClipBoard& clipBoard,
                                                      ox3::cCurvePlotDataSection* section) {
  bool created = false;
  findOrCreateDataSectionDescription(section, created).addAllCurvesToClipBoardCurves(clipBoard);
}

// Resolves names to list entries without loading any values. The old list is dropped first, so
// after a return of false the list is empty. Every section that matches the name contributes, and
// true means that at least one of them did.
bool wxDataFileCurveDescription::initListOfCurvesOnClipboard(ox3::cCurvePlotDataFile& dataFile,
                                                             const std::string& sectionName,
                                                             const std::string& curveName, const std::string& fileName,
                                                             ox3::cOxLogger& logger) {
  wxListOfCurveDescriptions& list = clipBoard().listOfCurveDescriptions;
  list.clear();
  std::vector<ox3::cCurvePlotDataSection*> sections;
  dataFile.getAllDataSectionFromName(sectionName, fileName, true, sections);
  if (sections.empty()) {
    logger.debugMsg("The section \"" + sectionName + "\" was not found.");
    return false;
  }
  bool added = false;
  for (ox3::cCurvePlotDataSection* section : sections) {
    const unsigned curves = section->getCompleteNumberOfVariables();
    if (section->checkDefinesSweepMatrix()) {
      std::vector<unsigned> permutation, cut;
      const unsigned index = section->findVariableIndexForSweepMatrix(curveName, permutation, cut);
      // An index below the number of curves means the name was found, together with the
      // permutation and cut it denotes. A curve marked to close does not count as found.
      if (index < curves && !section->mVariables[index].checkMustClose()) {
        list.addCurve(section, index, permutation, cut, logger);
        added = true;
      } else if (curveName == "*") {
        // A wildcard on a sweep matrix lists each cut of each curve as an entry of its own, in the
        // default permutation: 3 curves with 4 cuts give up to 12 entries, less those marked to
        // close and cuts without valid indices.
        section->getDefaultSweepPermutationArray(permutation);
        const unsigned cuts = section->computeNbOfCutsPerCurve(permutation);
        for (unsigned c = 0; c < curves; ++c) {
          if (section->mVariables[c].checkMustClose()) continue;
          for (unsigned k = 0; k < cuts; ++k) {
            if (!section->computeSweepIndicesForCut(k, permutation, cut)) continue;
            list.addCurve(section, c, permutation, cut, logger);
            added = true;
          }
        }
      }
      // Sweep matrix sections end here, so the pattern search below is not tried for them.
      continue;
    }
    const unsigned index = section->findVariableIndex(curveName);
    if (index < curves) {
      // Columns written under one name (ngspice's wrdata writes the real
      // and the imaginary part of a complex vector so) are curves of their
      // own: the name means every one of them.
      const std::string& found = section->mVariables[index].name;
      // For curves named a, b, b, c the name b is found at index 1, and the scan from there adds 1
      // and 2. Starting at the found index keeps it from being added twice.
      for (unsigned k = index; k < curves; ++k) {
        const ox3::cCurvePlotVariable& curve = section->mVariables[k];
        if (k == index || (curve.name == found && !curve.checkMustClose())) list.addCurve(section, k, logger);
      }
      added = true;
    } else if (curveName == "*") {
      // Tested after the exact name, so a curve that is really called "*" wins over the wildcard.
      // The section goes in as one entry, which is later loaded in a single pass.
      list.addSection(section);
      added = true;
    } else {
      std::vector<unsigned> matches;
      section->findAllVariableIndices(curveName, true, matches);
      if (matches.empty()) continue;
      // A pattern that matches everything is the same as the whole section: 5 matches among 5
      // curves give one section entry, 4 among 5 give four curve entries.
      if (matches.size() == curves) {
        list.addSection(section);
      } else {
        for (unsigned match : matches) list.addCurve(section, match, logger);
      }
      added = true;
    }
  }
  return added;
}

// The counterpart for a curve given by index. `refusal` holds a reason only when no section took
// the index; if several sections gave one, the last stands.
bool wxDataFileCurveDescription::initListOfCurvesOnClipboard(ox3::cCurvePlotDataFile& dataFile,
                                                             const std::string& sectionName, unsigned combinedIndex,
                                                             const std::string& fileName, ox3::cOxLogger& logger,
                                                             const std::vector<unsigned>& sweepPermutation,
                                                             const std::vector<unsigned>& sweepIndices,
                                                             std::string& refusal) {
  refusal.clear();
  wxListOfCurveDescriptions& list = clipBoard().listOfCurveDescriptions;
  list.clear();
  std::vector<ox3::cCurvePlotDataSection*> sections;
  dataFile.getAllDataSectionFromName(sectionName, fileName, true, sections);
  if (sections.empty()) {
    logger.debugMsg("The section \"" + sectionName + "\" was not found.");
    return false;
  }
  bool added = false;
  // The call stands to the left of the "or" so that it runs for every section; the other way
  // round, the first success would skip the sections after it.
  for (ox3::cCurvePlotDataSection* section : sections)
    added = addCurveOfIndex(*section, combinedIndex, sweepPermutation, sweepIndices, logger, refusal) || added;
  // A reason given by one section no longer matters once another has supplied the curve.
  if (added) refusal.clear();
  return added;
}

bool wxDataFileCurveDescription::addCurveOfIndex(ox3::cCurvePlotDataSection& section, unsigned combinedIndex,
                                                 const std::vector<unsigned>& sweepPermutation,
                                                 const std::vector<unsigned>& sweepIndices, ox3::cOxLogger& logger,
                                                 std::string& refusal) {
  const wxCurveOfIndex named(section, combinedIndex, sweepPermutation, sweepIndices);
  if (!named.found()) {
    // A section that gives no reason must not wipe out the reason of an earlier one.
    if (!named.refusal().empty()) refusal = named.refusal();
    return false;
  }
  wxListOfCurveDescriptions& list = clipBoard().listOfCurveDescriptions;
  // An empty permutation marks a curve outside a sweep matrix, which is listed without a cut.
  if (named.permutation.empty())
    list.addCurve(&section, named.curve, logger);
  else
    list.addCurve(&section, named.curve, named.permutation, named.cut, logger);
  return true;
}

// Works through the list in four groups: whole sections, single curves, cuts in the permutation
// chosen for their section, and cuts that carry their own permutation. A curve that fails to load
// is warned about and the rest go on; an interruption stops the groups still to come, but the
// closing steps at the end run all the same.
void wxDataFileCurveDescription::getCurveDescriptionsForClipboardCurves(ox3::cCurvePlotDataFile& dataFile,
                                                                        wxZeruZarurereWidgetVirtual& widget,
                                                                        ox3::cOxLogger& logger) {
  wxZeruZarurereClipBoard& clip = clipBoard();
  const wxListOfCurveDescriptions& list = clip.listOfCurveDescriptions;
  logger.setActionIsInterrupted(false);

  // The total is counted before anything is loaded, as the progress percentage and the final check
  // are both measured against it.
  unsigned total = 0;
  bool dbAccess = false;
  for (ox3::cCurvePlotDataSection* section : list.sections) {
    total += section->getCompleteNumberOfVariables();
    dbAccess = dbAccess || section->checkDbSupportActive();
  }
  auto countGroup = [&total, &dbAccess](const auto& group) {
    for (const auto& [section, entries] : group) {
      total += unsigned(entries.size());
      dbAccess = dbAccess || section->checkDbSupportActive();
    }
  };
  countGroup(list.curveIndices);
  countGroup(list.sweepIndexCurves);
  countGroup(list.permutedCurves);
  // Leaving here also keeps the progress computation below from dividing by zero.
  if (total == 0) {
    logger.debugMsg("No curves defined for loading from database.");
    return;
  }

  unsigned loaded = 0;
  const std::string loadingText = "Loading curves from database.";
  auto report = [&](const std::string& text, unsigned percent) {
    // Progress is shown only when at least one listed section has an active database behind it.
    if (dbAccess) widget.zeruZarurereVirtualLogProgressFromThread(text, "", percent, true);
  };
  // The fraction is cut off, not rounded: 2 of 3 curves give 66.
  auto progress = [&]() { report(loadingText, unsigned(100.0 * double(loaded) / double(total))); };
  progress();

  bool interrupted = false;
  // Each section's curves are read in one pass before their descriptions
  // are made, which then find them loaded.
  for (ox3::cCurvePlotDataSection* section : list.sections) {
    try {
      // Needs a name: it holds the load references until the end of the block, and a temporary
      // would give them back before the descriptions are made.
      const wxCurvesLoadedTogether together(*section, &logger);
      bool created = false;
      findOrCreateDataSectionDescription(section, created).addAllCurvesToClipBoardCurves(clip);
      // Reached only when no exception came, so a failed section adds nothing to the count
      // although its curves are in the total.
      loaded += section->getCompleteNumberOfVariables();
    } catch (const std::exception&) {
      logger.highWarnMsg("Failed to load curves from data base.");
    }
    progress();
    // The assignment is intended: the flag has to outlive the loop, because the later groups test
    // it before they load anything.
    if ((interrupted = logger.checkActionIsInterrupted())) break;
  }
  // Loads one curve and puts it on the clipboard. A null permutation selects the plain form;
  // otherwise sweepIndices must be given too, as both are dereferenced.
  auto loadOne = [&](ox3::cCurvePlotDataSection* section, unsigned curveIndex, const std::vector<unsigned>* permutation,
                     const std::vector<unsigned>* sweepIndices) {
    try {
      if (permutation == nullptr) {
        clip.addDragAndDropEntry(getCurveDescription(dataFile, section, curveIndex));
      } else {
        clip.addDragAndDropEntry(getCurveDescription(dataFile, section, curveIndex, *permutation, *sweepIndices));
      }
      // Counted after the entry is in, so a curve that threw leaves `loaded` below `total` and
      // shows up in the closing check.
      ++loaded;
    } catch (const std::exception&) {
      logger.highWarnMsg("Failed to load curve from data base.");
    }
  };
  if (!interrupted) {
    for (const auto& [section, indices] : list.curveIndices) {
      // Lives for one turn of the loop, so the values held for one section are given back before
      // the next section is read.
      const wxCurvesLoadedTogether together(*section, {indices.begin(), indices.end()}, &logger);
      for (unsigned index : indices) loadOne(section, index, nullptr, nullptr);
      progress();
      if ((interrupted = logger.checkActionIsInterrupted())) break;
    }
  }
  for (const auto& [section, entries] : list.sweepIndexCurves) {
    const auto permutation = clip.sweepPermutations.find(section);
    // These entries carry only their sweep indices; the permutation is looked up per section, and
    // a section without one is passed over.
    if (permutation != clip.sweepPermutations.end() && !interrupted) {
      // A copy: loading may change the clipboard's map.
      const std::vector<unsigned> chosen = permutation->second;
      const wxCurvesLoadedTogether together(*section, curveIndicesOf(entries), &logger);
      for (const auto& entry : entries) loadOne(section, entry.curveIndex, &chosen, &entry.sweepIndices);
    }
    progress();
    // The flag is only ever set, never taken back. The loop itself runs on after an interruption
    // but loads nothing more.
    interrupted = interrupted || logger.checkActionIsInterrupted();
  }
  for (const auto& [section, entries] : list.permutedCurves) {
    if (!interrupted) {
      const wxCurvesLoadedTogether together(*section, curveIndicesOf(entries), &logger);
      for (const auto& entry : entries)
        loadOne(section, entry.curveIndex, &entry.sweepPermutation, &entry.sweepIndices);
    }
    progress();
    interrupted = interrupted || logger.checkActionIsInterrupted();
  }

  dataFile.closeDbFiles(false);
  report(loadingText, 100);
  // Falls short after an interruption and also when curves failed or were passed over; the numbers
  // in the message tell by how much.
  if (loaded != total) {
    report("Loading of curves was interrupted.", 100);
    logger.errorMsg("Loading of curves interrupted, loaded " + std::to_string(loaded) + " of " + std::to_string(total) +
                    " curves.");
  }
  // By now the objects that held load references in the loops above are gone, so none of their
  // references remain when this runs.
  dataFile.collectGarbage();
}

// Replaces just the style of each entry by the one its section's record has for that curve and
// cut; the rest of the entry stays as it is.
void wxDataFileCurveDescription::addStyleToClipboardCurves(std::list<zeruZarurereClipBoard::cClipBoardEntry>& entries) {
  for (zeruZarurereClipBoard::cClipBoardEntry& entry : entries) {
    const ox3::cPostProcessCurveDescription& handle = entry.curve.postProcessDescription;
    // An entry without a section has no record to ask, and the lookup below would throw and leave
    // the remaining entries without their style.
    if (handle.section == nullptr) continue;
    unsigned cuts = 1;
    const unsigned styleIndex = handle.section->computeSweepMatrixCurveIndex(handle.curveIndex, handle.sweepPermutation,
                                                                             handle.sweepIndices, cuts);
    bool created = false;
    wxSectionCurveDescription& record = findOrCreateDataSectionDescription(handle.section, created);
    entry.curve.curveStyle =
        record.getCurveDescriptionBase(handle.curveIndex, styleIndex, cuts, randomIndices, whiteBackground())
            .curveStyle;
  }
}

// Chooses between the two lists of the clipboard: the entries for drag and drop, which the loading
// above fills, or the copied ones.
void wxDataFileCurveDescription::addStyleToClipboardCurves(bool dragAndDrop) {
  addStyleToClipboardCurves(dragAndDrop ? clipBoard().dragAndDropEntries : clipBoard().clipBoardEntries);
}
