/*
 * Answers what a browser row stands for and collects new rows and expanders for insertion into the
 * tree grid. A row holds an untyped object pointer whose real type follows from the row type, so
 * the two must change together. An insert operation first gets its position and the existing
 * parents, then takes pushed expanders and curves, with completeAndPopExpander closing each group.
 * Its indices are absolute grid positions, while the new items wait in lists that start at the
 * insert position. One entry per level remembers the last sibling, existing or new, so that
 * expanders of the same level can be linked. clearInserted turns the finished batch into the
 * existing state for the next one.
 */
#include "viewer/browser/zeruZarurereBrowserTreeGrid.h"

#include <sys/stat.h>

#include <iostream>
#include <sstream>

#include "base/cOxLogger.h"
#include "waveform/access/cFileDbSupport.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/model/cCurvePlotDataSection.h"

namespace zeruZarurereBrowserTreeGrid {

using ox3::cCurvePlotDataSection;
using ox3::cFileDbSupport;

// --- wxBrowserRow ---

bool wxBrowserRow::checkDefinesFile(cFileDbSupport*& file) const {
  // Cleared first so that a false return leaves no stale pointer with the caller.
  file = nullptr;
  if (mObject == nullptr) return false;
  if (mType == row_file_name) {
    file = static_cast<cFileDbSupport*>(mObject);
    return true;
  }
  if (mType == row_file_name_with_section) {
    // A plain file row holds the file, this type holds a section and reaches the file through it.
    // The section's file may be null although the result is true, so callers must test the
    // pointer, as getToolTip does.
    file = static_cast<cCurvePlotDataSection*>(mObject)->mFileDbSupport;
    return true;
  }
  return false;
}

bool wxBrowserRow::checkDefinesSection(cCurvePlotDataSection*& section) const {
  section = nullptr;
  // File rows must be refused before the cast, as a plain file row holds a file object and not a
  // section.
  if (mObject == nullptr || checkIsFileType()) return false;
  section = static_cast<cCurvePlotDataSection*>(mObject);
  return true;
}

// Both outputs are set only on success; otherwise they are null and -1. A file row that carries a
// section can define a curve too, so only the plain file type is excluded.
bool wxBrowserRow::checkDefinesCurve(cCurvePlotDataSection*& section, int& curve) const {
  section = nullptr;
  curve = -1;
  if (mType == row_file_name || mObject == nullptr || mCurveIndex < 0) return false;
  auto* s = static_cast<cCurvePlotDataSection*>(mObject);
  // The stored index is checked against the section's present size: index 3 with three variables
  // is refused.
  if (static_cast<size_t>(mCurveIndex) >= s->mVariables.size()) return false;
  section = s;
  curve = mCurveIndex;
  return true;
}

// For kinds other than file names, type and label decide and the object is ignored. For file names
// a row that carries a section also counts, by its label or by the file behind its section.
bool wxBrowserRow::matches(const std::string& name, browser_row_type kind, const void* object) const {
  if (mType == kind && mValue == name) return true;
  if (kind != row_file_name) return false;
  if (mType == row_file_name_with_section) {
    if (mValue == name) return true;
    return mObject != nullptr && static_cast<const cCurvePlotDataSection*>(mObject)->mFileDbSupport == object;
  }
  // The null test keeps a search without an object from matching rows whose own object is null.
  if (mType == row_file_name) return mValue == name || (object != nullptr && mObject == object);
  return false;
}

std::string wxBrowserRow::getExistingFileName() const {
  if (mObject == nullptr) return std::string();
  const cFileDbSupport* file = nullptr;
  if (mType == row_file_name) {
    file = static_cast<const cFileDbSupport*>(mObject);
  } else {
    const auto* section = static_cast<const cCurvePlotDataSection*>(mObject);
    // A row that shows a valid curve gives no file name. A file row with a section is exempt,
    // because it stands for the file even when it carries a curve index.
    if (mType != row_file_name_with_section && mCurveIndex >= 0 &&
        static_cast<size_t>(mCurveIndex) < section->mVariables.size())
      return std::string();
    file = section->mFileDbSupport;
  }
  if (file == nullptr || file->fullFileName.empty()) return std::string();
  // The struct keyword is required, since stat is also the name of the function.
  struct stat info {};
  // The disk is asked on each call, so the answer holds only for that moment. Any existing path
  // passes, a directory included.
  return ::stat(file->fullFileName.c_str(), &info) == 0 ? file->fullFileName : std::string();
}

// The pending flag tells whether text already stands before the next line. The newline is written
// ahead of a line and not after it, so the text has no trailing newline, and callers can chain
// several dumps by passing the same flag on.
void wxBrowserRow::dumpSection(std::ostream& out, const cCurvePlotDataSection& section, bool& pending) {
  auto line = [&]() -> std::ostream& {
    if (pending) out << "\n";
    pending = true;
    return out;
  };
  if (section.mStepIndex != 0) line() << "Run Index : " << section.mStepIndex;
  for (unsigned position : section.mStepParameters) {
    // The step parameters are positions in the section's entries; positions out of range and
    // entries of another kind are skipped.
    if (position >= section.entries.size()) continue;
    const auto& property = section.entries[position];
    if (property.kind != ox3::curvePlotProperties::property_run_parameter) continue;
    line() << "Run Parameter : ";
    property.dumpValue(out);
  }
  const std::string analysis = section.analysisTypeString();
  if (!analysis.empty()) line() << "Analysis : " << analysis;
  // Collected in a separate stream so that the code can see whether anything was written, and set
  // the flag only then.
  std::stringstream rest;
  section.dumpProperties(rest, pending, false);
  if (!rest.str().empty()) {
    out << rest.str();
    pending = true;
  }
}

std::string wxBrowserRow::getToolTip(ox3::cCurvePlotDataFile& dataRoot) const {
  if (mObject == nullptr) return std::string();
  std::stringstream out;
  bool pending = false;
  if (checkIsFileType()) {
    cFileDbSupport* file = nullptr;
    checkDefinesFile(file);
    if (file == nullptr) return std::string();
    file->dumpProperties(static_cast<std::ostream&>(out), false);
    pending = !out.str().empty();
    std::vector<cCurvePlotDataSection*> sections;
    unsigned marked = 0;
    dataRoot.getListOfAssociatedSections(file, sections, false, marked);
    // Section details are added only when the file has exactly one section; with two or more, the
    // text could not say which one it describes.
    if (sections.size() == 1) dumpSection(out, *sections.front(), pending);
    return out.str();
  }
  auto* section = static_cast<cCurvePlotDataSection*>(mObject);
  // A row with a valid curve index gets the curve's text; an index of -1 or one past the end falls
  // through to the section's text.
  if (mCurveIndex >= 0 && static_cast<size_t>(mCurveIndex) < section->mVariables.size()) {
    const auto& curve = section->mVariables[static_cast<size_t>(mCurveIndex)];
    const std::string kind = curve.getVariableKindAsString();
    if (!kind.empty()) {
      out << "Variable Type: " << kind;
      pending = true;
    }
    if (curve.properties != nullptr) curve.properties->dumpProperties(out, pending, false);
    return out.str();
  }
  dumpSection(out, *section, pending);
  return out.str();
}

// --- wxInsertOperationExpander ---

void wxInsertOperationExpander::convertToExisting() {
  // Levels without a new expander keep their existing one. Otherwise the new one takes its place:
  // existing 4 and new 7 become existing 7 and new -1, so the next batch links to 7.
  if (mNewIndex == -1) return;
  mExistingIndex = mNewIndex;
  mExistingExpanded = mNewExpanded;
  mExistingHasDots = mNewHasDots;
  mNewIndex = -1;
  mNewExpanded = false;
  mNewHasDots = false;
}

// --- wxInsertOperation ---

void wxInsertOperation::clear() {
  mRootHasDots = false;
  mInsertExpanderIndex = mInsertExpanderLevel = mCurrentExpanderIndex = mCurrentExpanderLevel = 0;
  mInsertRowIndex = mCurrentRowIndex = 0;
  mExpandersByLevel.clear();
  mNewRows.clear();
  mNewExpanders.clear();
  clearCurrentlyInsertedCurve();
}

// Begins the next batch directly behind the last one. With insert row 10 and three rows pushed,
// the insert row becomes 13. The level goes the other way, back to the insert level, because the
// next batch starts under the same parent.
void wxInsertOperation::clearInserted() {
  mNewRows.clear();
  mNewExpanders.clear();
  mCurrentCurveIndex = 0;
  for (auto& entry : mExpandersByLevel) entry.convertToExisting();
  mCurrentExpanderLevel = mInsertExpanderLevel;
  mInsertExpanderIndex = mCurrentExpanderIndex;
  mInsertRowIndex = mCurrentRowIndex;
}

void wxInsertOperation::clearCurrentlyInsertedCurve() {
  mCurrentSection = nullptr;
  mCurrentCurveIndex = 0;
  mCurrentSweepIndices.clear();
}

void wxInsertOperation::setInsertRowAndExpander(uint32_t row, uint32_t expander, uint32_t level) {
  mInsertRowIndex = mCurrentRowIndex = row;
  mInsertExpanderIndex = mCurrentExpanderIndex = expander;
  mInsertExpanderLevel = mCurrentExpanderLevel = level;
}

// Turns an absolute expander index into its place in mNewExpanders: with insert index 5, index 7
// is slot 2. Existing expanders lie below the insert index and give null. The pointer holds only
// until the list next grows or shrinks.
wxTreeGridExpander* wxInsertOperation::newExpander(int32_t index) {
  if (index < 0 || static_cast<uint32_t>(index) < mInsertExpanderIndex) return nullptr;
  const size_t k = static_cast<uint32_t>(index) - mInsertExpanderIndex;
  return k < mNewExpanders.size() ? &mNewExpanders[k] : nullptr;
}

void wxInsertOperation::setNewExpanderByLevel(wxTreeGridExpander& expander) {
  const uint32_t d = mCurrentExpanderLevel;
  // The resize also drops deeper levels, whose last siblings sit under another parent and must not
  // be linked to.
  mExpandersByLevel.resize(d + 1);
  wxInsertOperationExpander& entry = mExpandersByLevel[d];
  entry.mNewHasDots = false;
  if (entry.mNewIndex >= 0) {
    expander.previousIdentical = static_cast<uint32_t>(entry.mNewIndex);
    // Both directions can be set here because the previous sibling is in the new list. An existing
    // sibling is not, so the branch below sets only the backward link.
    if (wxTreeGridExpander* previous = newExpander(entry.mNewIndex)) previous->nextIdentical = mCurrentExpanderIndex;
  } else if (entry.mExistingIndex >= 0) {
    expander.previousIdentical = static_cast<uint32_t>(entry.mExistingIndex);
  }
  entry.mNewIndex = static_cast<int32_t>(mCurrentExpanderIndex);
}

void wxInsertOperation::pushExpander() {
  wxTreeGridExpander expander;
  expander.totalPermutedRow = mCurrentRowIndex;
  expander.level = mCurrentExpanderLevel;
  // Its own index means that there is no previous sibling. setNewExpanderByLevel replaces it if
  // there is one, and completeAndPopExpander relies on this convention.
  expander.previousIdentical = mCurrentExpanderIndex;
  setNewExpanderByLevel(expander);
  mNewExpanders.push_back(expander);
  ++mCurrentExpanderIndex;
  ++mCurrentExpanderLevel;
}

void wxInsertOperation::pushExpander(const std::string& label, browser_row_type kind) {
  // The row is added first, while mCurrentExpanderIndex still names the expander about to be made.
  // The row counter moves last, so the expander's first row is this header.
  mNewRows.emplace_back(kind, nullptr, mCurrentExpanderIndex, label, -1);
  pushExpander();
  ++mCurrentRowIndex;
}

void wxInsertOperation::pushSectionNameExpander(const cCurvePlotDataSection& section) {
  pushExpander(section.mName, row_section_name);
}

void wxInsertOperation::pushAnalysisTypeExpander(const cCurvePlotDataSection& section) {
  pushExpander(section.analysisTypeString(), row_analysis_type);
}

void wxInsertOperation::pushAlterIndexExpander(const cCurvePlotDataSection& section) {
  pushExpander("alter " + std::to_string(section.mAlterIndex), row_alter_index);
}

void wxInsertOperation::pushAdditionalIndexExpander(const cCurvePlotDataSection& section) {
  pushExpander("section (" + std::to_string(section.mAdditionalDifferentiatorIndex) + ")", row_additional_index);
}

// Adds a leaf row, so the level and the expander counter stay as they are. The row keeps the raw
// section pointer, which must stay valid while the row is used.
void wxInsertOperation::pushCurve(const std::string& label, cCurvePlotDataSection* section, int32_t curve) {
  mNewRows.emplace_back(row_curve_name, section, noExpander, label, curve);
  if (!mCurrentSweepIndices.empty()) mNewRows.back().mSweepIndices = mCurrentSweepIndices;
  ++mCurrentRowIndex;
}

// Allows one dots row per parent, remembered in the parent's flag; the result tells whether a row
// was added.
bool wxInsertOperation::pushDots() {
  if (getFlagHasDots()) return false;
  mNewRows.emplace_back(row_dots, nullptr, noExpander, "...", -1);
  setFlagHasDots(true);
  ++mCurrentRowIndex;
  return true;
}

void wxInsertOperation::completeAndPopExpander() {
  if (mCurrentExpanderLevel == 0 || mCurrentExpanderIndex == 0) return;
  const uint32_t d = mCurrentExpanderLevel - 1;
  if (d < mExpandersByLevel.size()) {
    wxInsertOperationExpander& entry = mExpandersByLevel[d];
    const int32_t index = entry.mNewIndex;
    if (wxTreeGridExpander* x = newExpander(index)) {
      // The count includes the header: a first row of 10 and a current row of 14 give 4, so 1
      // means a header without children.
      x->nbRows = mCurrentRowIndex - x->totalPermutedRow;
      const bool last = x == &mNewExpanders.back();
      if (x->nbRows == 1 && last && mCurrentExpanderIndex == static_cast<uint32_t>(index) + 1) {
        // A header alone is no group: the previous sibling is the last one
        // again, and the existing side of the entry stays for the linking.
        const uint32_t previous = x->previousIdentical;
        entry.mNewIndex = -1;
        entry.mNewExpanded = false;
        entry.mNewHasDots = false;
        // A smaller index is a real sibling; an equal one is the mark for none set in
        // pushExpander.
        if (previous < static_cast<uint32_t>(index)) {
          if (wxTreeGridExpander* sibling = newExpander(static_cast<int32_t>(previous))) {
            // Zero means no next sibling. That is unambiguous, as a following sibling has an index
            // above 0.
            sibling->nextIdentical = 0;
            entry.mNewIndex = static_cast<int32_t>(previous);
          }
        }
        --mCurrentExpanderIndex;
        mNewExpanders.pop_back();
        // With a count of 1 the last new row is the header itself. It stays as a plain row and
        // must drop the index of the removed expander.
        if (!mNewRows.empty()) mNewRows.back().mExpanderIndex = noExpander;
      }
    }
  }
  --mCurrentExpanderLevel;
}

// Lets a header stand for a curve directly, and must run while that header is still the last new
// row.
void wxInsertOperation::setCurveInformationOnLastRow() {
  if (mCurrentSection == nullptr || mNewRows.empty()) return;
  wxBrowserRow& row = mNewRows.back();
  row.mObject = mCurrentSection;
  row.mCurveIndex = mCurrentCurveIndex;
  row.mSweepIndices = mCurrentSweepIndices;
  // The object is now a section, so the type has to change with it; otherwise checkDefinesFile
  // would cast the section to a file.
  if (row.mType == row_file_name) row.mType = row_file_name_with_section;
}

// Call it from the outermost level inwards: the expanded state reads the entry above, and the
// resize discards deeper entries. Level 2 makes 3 the current level, as new items go below that
// expander.
void wxInsertOperation::setExistingExpandersByLevel(int32_t existing, uint32_t level, bool expanded) {
  mInsertExpanderLevel = mCurrentExpanderLevel = level + 1;
  mExpandersByLevel.resize(level + 1);
  wxInsertOperationExpander& entry = mExpandersByLevel[level];
  entry.mExistingIndex = existing;
  entry.mNewIndex = -1;
  entry.mExistingHasDots = false;
  // True only if the levels above are expanded as well, so this one flag tells whether the
  // children can be seen.
  entry.mExistingExpanded = expanded && (level == 0 || mExpandersByLevel[level - 1].mExistingExpanded);
}

void wxInsertOperation::pushNewParentExpander(int32_t newIndex, bool expanded) {
  ++mCurrentExpanderLevel;
  mExpandersByLevel.resize(mCurrentExpanderLevel);
  wxInsertOperationExpander& entry = mExpandersByLevel[mCurrentExpanderLevel - 1];
  entry.mNewIndex = newIndex;
  entry.mNewExpanded = expanded;
  if (mCurrentExpanderLevel >= 2) {
    const wxInsertOperationExpander& above = mExpandersByLevel[mCurrentExpanderLevel - 2];
    const bool aboveExpanded = above.mExistingIndex >= 0 ? above.mExistingExpanded : above.mNewExpanded;
    // A new parent under a collapsed one counts as collapsed too, whatever the caller passed.
    if (!aboveExpanded) entry.mNewExpanded = false;
  }
}

void wxInsertOperation::defineNewSibling(int32_t newIndex) {
  mExpandersByLevel.resize(mCurrentExpanderLevel + 1);
  // Siblings at the current level sit at this index, while their parent is one entry before it.
  mExpandersByLevel[mCurrentExpanderLevel].mNewIndex = newIndex;
}

void wxInsertOperation::defineExistingSibling(int32_t existing, int32_t) {
  mExpandersByLevel.resize(mCurrentExpanderLevel + 1);
  mExpandersByLevel[mCurrentExpanderLevel].mExistingIndex = existing;
  // With the new index cleared, the next pushed expander links back to the existing one: after a
  // call with 6, its previousIdentical is 6.
  mExpandersByLevel[mCurrentExpanderLevel].mNewIndex = -1;
}

bool wxInsertOperation::checkIfParentExpanderIsNew() const {
  if (mCurrentExpanderLevel == 0 || mCurrentExpanderLevel > mExpandersByLevel.size()) return false;
  return mExpandersByLevel[mCurrentExpanderLevel - 1].isNew();
}

int32_t wxInsertOperation::getExistingParentExpanderIndex() const {
  if (mCurrentExpanderLevel == 0 || mCurrentExpanderLevel > mExpandersByLevel.size()) return -1;
  return mExpandersByLevel[mCurrentExpanderLevel - 1].mExistingIndex;
}

bool wxInsertOperation::checkParentExpanderIsExpanded() const {
  // The root has no expander that could be collapsed, so it counts as expanded.
  if (mCurrentExpanderLevel == 0) return true;
  if (mCurrentExpanderLevel > mExpandersByLevel.size()) return false;
  return mExpandersByLevel[mCurrentExpanderLevel - 1].mExistingExpanded;
}

bool wxInsertOperation::getFlagHasDots() const {
  if (mCurrentExpanderLevel == 0 || mCurrentExpanderLevel > mExpandersByLevel.size()) return mRootHasDots;
  return mExpandersByLevel[mCurrentExpanderLevel - 1].hasDots();
}

// The depth is an index into the entries and not a level: depth 0 is the entry that the version
// without an argument reads at level 1. A depth without an entry gives the root flag.
bool wxInsertOperation::getFlagHasDots(uint32_t depth) const {
  return depth < mExpandersByLevel.size() ? mExpandersByLevel[depth].hasDots() : mRootHasDots;
}

void wxInsertOperation::setFlagHasDots(bool flag) {
  if (mCurrentExpanderLevel == 0) {
    mRootHasDots = flag;
    return;
  }
  // A level without an entry has no place for the flag, so the call has no effect.
  if (mCurrentExpanderLevel > mExpandersByLevel.size()) return;
  wxInsertOperationExpander& entry = mExpandersByLevel[mCurrentExpanderLevel - 1];
  (entry.isNew() ? entry.mNewHasDots : entry.mExistingHasDots) = flag;
}

// Debug aid: the new expanders and rows go to the logger, the counters and level entries to
// standard output through pex.
void wxInsertOperation::p() const {
  std::ostringstream text;
  text << "new expanders : ";
  for (const auto& e : mNewExpanders)
    text << "\n  first " << e.totalPermutedRow << " rows " << e.nbRows << " level " << e.level << " next "
         << e.nextIdentical << " previous " << e.previousIdentical;
  text << "\nnew rows : ";
  for (const auto& row : mNewRows) text << "\n  row : " << row.mValue;
  mLogger.debugMsg(text.str());
  pex();
}

void wxInsertOperation::pex() const {
  std::cout << "mCurrentRowIndex      == " << mCurrentRowIndex << "\n"
            << "mCurrentExpanderIndex == " << mCurrentExpanderIndex << "\n"
            << "mCurrentExpanderLevel == " << mCurrentExpanderLevel << "\n"
            << "existing expanders by level : [";
  for (const auto& e : mExpandersByLevel) std::cout << " " << e.mExistingIndex;
  std::cout << " ]\nnew expanders by level : [";
  for (const auto& e : mExpandersByLevel) std::cout << " " << e.mNewIndex;
  std::cout << " ]\nhas dots by level : " << mRootHasDots << " [";
  for (const auto& e : mExpandersByLevel) std::cout << " " << e.hasDots();
  std::cout << " ]" << std::endl;
}

}  // namespace zeruZarurereBrowserTreeGrid
