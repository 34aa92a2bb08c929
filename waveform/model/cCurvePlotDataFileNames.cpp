// Sections found by their names, and unique display names.

#include <set>
#include <sstream>

#include "base/cOxLogger.h"
#include "base/text/cOxUtf8Text.h"
#include "base/text/cWildCardPatternMatch.h"
#include "waveform/model/cCurvePlotDataFile.h"

namespace ox3 {

namespace {

// A run of a sweep is also named as the browser labels it: with the values
// of its run parameters, alone ("run 1, v(b) = 0") or after its file.
enum class nameKind { complete, file, shortFile, plain, runWithValues, runLabel };

// The order is a precedence. The pointer search and the collecting search try one kind on all
// sections before the next kind, so a complete name on the last section wins over a file name on
// the first.
constexpr nameKind allNameKinds[] = {nameKind::complete, nameKind::file,          nameKind::shortFile,
                                     nameKind::plain,    nameKind::runWithValues, nameKind::runLabel};

std::string runLabelOf(const cCurvePlotDataSection& section) {
  std::ostringstream out;
  section.addRunParametersToName(out, true, true);
  return out.str();
}

// A section with step index 0 yields its ordinary complete name for both run kinds, so those two
// kinds add new matches only where a step index is set.
std::string nameOf(const cCurvePlotDataSection& section, nameKind kind) {
  switch (kind) {
    case nameKind::complete: return section.completeName(false);
    case nameKind::file: return section.fileName();
    case nameKind::shortFile: return section.uniqueShortFileName();
    case nameKind::runWithValues: return section.completeName(section.mStepIndex != 0);
    case nameKind::runLabel: return section.mStepIndex == 0 ? section.completeName(false) : runLabelOf(section);
    default: return section.name();
  }
}

// A name that is no UTF-8 reaches a host escaped ("\xHH"), and the host
// names the section back as it was given.
bool namesMatch(const std::string& name, const std::string& text) {
  if (name == text) return true;
  // Only an invalid name is compared in escaped form; a valid one has to equal the text byte for
  // byte.
  return !oxUtf8Text::isValid(name) && oxUtf8Text::escapeInvalid(name) == text;
}

}  // namespace

// When several sections fit under the same kind, the first in display order is returned; null
// means that no kind fitted.
cCurvePlotDataSection* cCurvePlotDataFile::getDataSectionPtrFromName(const std::string& text) {
  for (nameKind kind : allNameKinds) {
    for (cCurvePlotDataSection& section : sections) {
      if (namesMatch(nameOf(section, kind), text)) return &section;
    }
  }
  return nullptr;
}

// File names come first here, unlike in the pointer search, so the same text can lead to a
// different section in the two functions.
bool cCurvePlotDataFile::getDataSectionIndexFromName(const std::string& text, int analysisType,
                                                     unsigned& index) const {
  for (nameKind kind : {nameKind::file, nameKind::shortFile, nameKind::plain, nameKind::complete,
                        nameKind::runWithValues, nameKind::runLabel}) {
    unsigned position = 0;
    for (const cCurvePlotDataSection& section : sections) {
      const bool anyAnalysis = analysisType == curvePlotDataSection::unknown_analysis;
      if ((anyAnalysis || analysisType == section.mAnalysisType) && namesMatch(nameOf(section, kind), text)) {
        index = position;
        return true;
      }
      // Sections skipped by the analysis filter are counted too, as the index is a place in the
      // whole list. With two sections of one file, of types 1 and 2, asking for the file name and
      // type 2 gives index 1.
      ++position;
    }
  }
  index = sectionCount;
  return false;
}

bool cCurvePlotDataFile::getDataSectionIndexFromName(const std::string& text, unsigned& index) const {
  return getDataSectionIndexFromName(text, 32, index);
}

bool cCurvePlotDataFile::getDataSectionIndexFromCompleteName(const std::string& text, unsigned& index) const {
  unsigned position = 0;
  for (const cCurvePlotDataSection& section : sections) {
    if (namesMatch(section.completeName(false), text)) {
      index = position;
      return true;
    }
    ++position;
  }
  index = sectionCount;
  return false;
}

// An exact match yields one section even with wildcards on, so a name that itself holds pattern
// characters is still found literally. An unknown file name leaves the result empty.
void cCurvePlotDataFile::getAllDataSectionFromName(const std::string& name, const std::string& fileName,
                                                   bool wildcards, std::vector<cCurvePlotDataSection*>& out) {
  out.clear();
  std::string pattern = name;
  if (!fileName.empty()) {
    const cFileDbSupport* file = findDbSupportPtr(fileName);
    if (file == nullptr) return;
    // The part before " - " is taken as the file part and exchanged for the record's display name.
    // With display name "b.raw", "a.raw - tran" becomes "b.raw - tran"; a name without the
    // separator is replaced as a whole.
    const std::string lead = name.substr(0, name.find(" - "));
    if (lead != file->displayName) {
      const size_t at = pattern.find(lead);
      if (at != std::string::npos) pattern.replace(at, lead.size(), file->displayName);
    }
  }
  for (nameKind kind : allNameKinds) {
    for (cCurvePlotDataSection& section : sections) {
      if (namesMatch(nameOf(section, kind), pattern)) {
        out.push_back(&section);
        return;
      }
    }
  }
  if (!wildcards) return;
  const cWildCardPatternMatch matcher;
  for (nameKind kind : allNameKinds) {
    for (cCurvePlotDataSection& section : sections) {
      if (matcher.checkMatches(nameOf(section, kind), pattern)) out.push_back(&section);
    }
    // The first kind with a match supplies the whole result. Going on to further kinds could list
    // a section twice.
    if (!out.empty()) return;
  }
}

// Removes a single section, the one the index search finds first. A file name shared by three
// sections therefore takes away one of them.
bool cCurvePlotDataFile::removeDataSection(const std::string& name) {
  unsigned index = 0;
  if (!getDataSectionIndexFromName(name, index)) return false;
  return removeDataSection(getDataSectionFromIndex(index));
}

void cCurvePlotDataFile::attributeUniqueNamesToNewDataSections(unsigned first) {
  if (sectionCount < first) return;
  std::vector<cCurvePlotDataSection*> collected;
  unsigned position = 0;
  for (cCurvePlotDataSection& section : sections) {
    // The new sections are made unique among themselves; those before `first` are neither compared
    // nor renamed.
    if (position++ >= first && !section.checkSectionNameIsUniqueByConstruction()) collected.push_back(&section);
  }
  attributeUniqueNamesToDataSections(collected, 0);
}

// Entries before `first` count as already named. The new ones first try to fit in with the display
// flags of entry 0, and if none clashes the older names stay as they are. A clash, or `first`
// being 0, renames the whole list.
void cCurvePlotDataFile::attributeUniqueNamesToDataSections(const std::vector<cCurvePlotDataSection*>& list,
                                                            unsigned first) {
  if (first == list.size()) return;
  if (first > 0 && !list.empty()) {
    const bool showName = list[0]->mShowSectionName, showType = list[0]->mShowAnalysisType;
    bool collision = false;
    for (size_t k = first; k < list.size() && !collision; ++k) {
      cCurvePlotDataSection& section = *list[k];
      section.mShowSectionName = showName;
      section.mShowAnalysisType = showType;
      for (size_t j = 0; j < k && !collision; ++j) {
        const cCurvePlotDataSection& other = *list[j];
        // A zero step or alter index in the new section clashes with any value in the other, while
        // a nonzero one clashes only with its equal: step 2 beside step 1 is no collision.
        collision = section.uniqueShortFileName() == other.uniqueShortFileName() &&
                    (section.mStepIndex == 0 || section.mStepIndex == other.mStepIndex) &&
                    (section.mAlterIndex == 0 || section.mAlterIndex == other.mAlterIndex) &&
                    (!showType || section.mAnalysisType == other.mAnalysisType) &&
                    (!showName || section.mName == other.mName);
      }
    }
    if (!collision) return;
  }
  // A lone section has nothing to be told apart from, so the extra name parts are switched off.
  if (sectionCount <= 1) {
    if (list.size() == 1 && !list[0]->checkSectionNameIsUniqueByConstruction()) {
      list[0]->mShowSectionName = list[0]->mShowAnalysisType = false;
      list[0]->mAdditionalDifferentiatorIndex = 0;
    }
    return;
  }
  // Grouping is finished before anything is written, so clearing indices below cannot move a
  // section to another group.
  curvePlotDataFile::cSectionNames names;
  for (cCurvePlotDataSection* section : list) {
    if (!section->checkSectionNameIsUniqueByConstruction()) names.i(section);
  }
  const bool showNames = names.byName.size() >= 2;
  for (auto& [name, types] : names.byName) {
    const bool showTypes = types.byType.size() >= 2;
    for (auto& [type, alters] : types.byType) {
      const bool keepAlter = alters.byAlter.size() >= 2;
      for (auto& [alter, runs] : alters.byAlter) {
        const bool keepRun = runs.byRun.size() >= 2;
        for (auto& [run, group] : runs.byRun) {
          unsigned differentiator = 0;
          for (cCurvePlotDataSection* section : group.sections) {
            section->mShowSectionName = showNames;
            section->mShowAnalysisType = showTypes;
            // An index is kept only where it tells siblings apart. Two sections with equal name
            // and type, both alter 1 and step 1, end with alter 0, step 0 and differentiators 1
            // and 2. The cleared values are gone for later calls.
            if (!keepAlter) section->mAlterIndex = 0;
            if (!keepRun) section->mStepIndex = 0;
            section->mAdditionalDifferentiatorIndex = group.sections.size() >= 2 ? ++differentiator : 0;
          }
        }
      }
    }
  }
}

// Takes one more than the highest differentiator among the file's other sections of the same name:
// with 0 and 2 in use it becomes 3. Without such a section, or without a file record, it is 0.
void cCurvePlotDataFile::makeDataSectionNameUnique(cCurvePlotDataSection* section) {
  if (section == nullptr) return;
  unsigned differentiator = 0;
  if (section->mFileDbSupport != nullptr) {
    for (const cCurvePlotDataSection& other : sections) {
      // Leaving out the section itself keeps repeated calls from raising its number.
      if (&other == section || other.mFileDbSupport != section->mFileDbSupport || other.checkMustClose()) continue;
      if (other.mName == section->mName) differentiator = std::max(differentiator, other.mAdditionalDifferentiatorIndex + 1);
    }
  }
  section->mAdditionalDifferentiatorIndex = differentiator;
}

bool cCurvePlotDataFile::checkUniqueSectionNames(cOxLogger* logger) const {
  bool unique = true;
  std::set<std::string> seen;
  for (const cFileDbSupport& file : files) {
    if (file.displayName.empty()) continue;
    if (!seen.insert(file.displayName).second) {
      if (logger) logger->noclMsg("The file name \"" + file.displayName + "\" is used more than once.");
      unique = false;
    }
  }
  // File names and complete names are checked apart, so a complete name equal to some file name is
  // not reported.
  seen.clear();
  for (const cCurvePlotDataSection& section : sections) {
    const std::string complete = section.completeName(false);
    if (!seen.insert(complete).second) {
      if (logger) logger->noclMsg("The complete section name \"" + complete + "\" is used more than once.");
      unique = false;
    }
  }
  return unique;
}

}  // namespace ox3
