// Building sections into the browser tree: matching each level against
// the existing items and creating the rest of a branch in one go.
#include <algorithm>

#include "viewer/browser/wxZeruZarurereBrowserTreeGrid.h"
#include "waveform/access/cFileDbSupport.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/model/cCurvePlotDataSection.h"

using namespace zeruZarurereBrowserTreeGrid;
using namespace browserConfiguration;
using ox3::cCurvePlotDataCurveHierarchy;
using ox3::cCurvePlotDataSection;
using ox3::cFileDbSupport;

namespace {

// Walks the configured level order to place a section: the replace and find methods go down
// through items that already exist, and at the first missing level the create methods build the
// rest of the branch. A shared wxInsertOperation carries the insert row, insert expander, current
// depth and new rows until executeInsertOperator applies them. Lookups read mRows and expanders,
// so an item still waiting in the operation is not found and must be applied before a later lookup
// may need it. A section therefore goes through a fixed order: permutation array, insert position
// at the tree's end, fixInsertRow, walk from level 0, execution.
std::string browserBuildLowerCase(std::string text) {
  for (char& c : text) c = cCurvePlotDataCurveHierarchy::toLower(c);
  return text;
}

// A hierarchy that was created but holds neither children nor root curves counts as absent. The
// callers then fall back to the flat mVariables list, so the curves still get their rows.
bool browserBuildHasHierarchy(const cCurvePlotDataSection& section) {
  return section.mCurveHierarchyCreated &&
         (!section.mCurveHierarchy.children.empty() || !section.mCurveHierarchy.curveIndices.empty());
}

}  // namespace

// Decides whether a level produces an item for this section; the walk skips a level that does not
// apply, so the tree gets no empty step. An index of 0 stands for no index: mAlterIndex 0 gives no
// row, mAlterIndex 2 gives "alter 2". File name and curve name apply to any section, and an
// unknown kind to none.
bool wxZeruZarurereBrowserTreeGrid::levelApplies(unsigned kind, const cCurvePlotDataSection& section) const {
  switch (kind) {
    case priority_file_name:
    case priority_curve_name:
      return true;
    case priority_section_name:
      return section.mShowSectionName;
    case priority_analysis_type:
      return section.mShowAnalysisType;
    case priority_alter_index:
      return section.mAlterIndex != 0;
    case priority_run_index_or_parameter:
      return section.mStepIndex != 0;
    case priority_additional_index:
      return section.mAdditionalDifferentiatorIndex != 0;
    case priority_sweep_variable_value:
      return section.checkDefinesSweepMatrix();
    default:
      return false;
  }
}

// True when no level from position on applies to the section, so the curves can be plain leaf
// rows. Callers pass the place after the curve name, because the curve name itself applies and
// would make the result false. With the order file, curve, sweep values, a section without a sweep
// matrix gives true from position 2, one with a matrix gives false.
bool wxZeruZarurereBrowserTreeGrid::checkIfCurveNameIsLowestUsedPriority(unsigned position,
                                                                         const cCurvePlotDataSection& section) const {
  const auto& order = configuration.browserConfiguration.mGroupPriorities;
  for (size_t p = position; p < order.size(); ++p)
    if (levelApplies(order[p], section)) return false;
  return true;
}

// Stricter than the curve name check: a sweep level from position on gives false even when the
// section has no sweep matrix. Callers therefore start one past the sweep level they stand on.
bool wxZeruZarurereBrowserTreeGrid::checkIfSweepVariableIsLowestUsedPriority(
    unsigned position, const cCurvePlotDataSection& section) const {
  const auto& order = configuration.browserConfiguration.mGroupPriorities;
  for (size_t p = position; p < order.size(); ++p)
    if (order[p] == priority_sweep_variable_value || levelApplies(order[p], section)) return false;
  return true;
}

// The first level that applies decides. With alter index ahead of file name, a section with
// mAlterIndex 0 gives true, since the alter level is passed over, while mAlterIndex 2 gives false.
// An order without a file name level gives false as well.
bool wxZeruZarurereBrowserTreeGrid::checkIfFileNameIsHighestUsedPriority(const cCurvePlotDataSection& section) const {
  for (unsigned kind : configuration.browserConfiguration.mGroupPriorities) {
    if (kind == priority_file_name) return true;
    if (levelApplies(kind, section)) return false;
  }
  return false;
}

// Asks the question for the sections the data root associates with the file and returns their
// number in count. count is set before the test, so it holds on a false result too. A file with an
// empty list gives true with count 0; callers that need a real section must look at count.
bool wxZeruZarurereBrowserTreeGrid::checkIfFileNameIsHighestUsedPriority(const cFileDbSupport& file, unsigned& count) {
  std::vector<cCurvePlotDataSection*> sections;
  unsigned marked = 0;
  dataRoot.getListOfAssociatedSections(&file, sections, true, marked);
  count = static_cast<unsigned>(sections.size());
  for (const cCurvePlotDataSection* section : sections)
    if (!checkIfFileNameIsHighestUsedPriority(*section)) return false;
  return true;
}

// --- adding the new sections ---

void wxZeruZarurereBrowserTreeGrid::appendNewSectionsImpl() {
  wxInsertOperation operation(mLogger);
  std::set<const cFileDbSupport*> handled;
  for (cCurvePlotDataSection& section : dataRoot.sections) {
    if (mShownSections.count(&section) != 0 || section.checkMustClose()) continue;
    // Noted before the outcome is known, so a file whose section is put off below does not get a
    // row from the file pass either.
    handled.insert(section.mFileDbSupport);
    // Must precede the walk, since the run parameter order depends on the section and the step
    // index level relies on it.
    computeRunParameterPermutationArray(section);
    operation.clearCurrentlyInsertedCurve();
    // The end of the tree is read anew for each section because the previous one may have added
    // rows and expanders. Level 0 makes the walk start among the root items.
    operation.setInsertRowAndExpander(static_cast<uint32_t>(mRows.size()), getNumberOfExpanders(), 0);
    fixInsertRow(operation);
    // Taken after fixInsertRow, which may have moved the row up by one to stay above a trailing
    // "..." row; this is the value to go back to if the section is put off.
    const uint32_t startRow = operation.mInsertRowIndex;
    replaceSectionInRootItemImpl(0, operation, section);
    const bool toolBox = section.getDbType() == ox3::fileDbSupport::db_tool_box_other;
    // Matches a branch that came down to a single root row of file type with no expander, meaning
    // nothing below the file name was produced. Sections of type db_tool_box_other are exempt and
    // keep such a row.
    const bool loneFile = operation.mInsertExpanderLevel == 0 && operation.mNewRows.size() == 1 &&
                          operation.mNewExpanders.empty() && operation.mNewRows.front().checkIsFileType();
    if (!toolBox && loneFile) {
      // Only a file name would show: tried again at the next update.
      operation.clearInserted();
      operation.setInsertRow(startRow);
      continue;
    }
    executeInsertOperator(operation);
    // Reached also when the walk matched existing items throughout or the filter rules hid the
    // section. Such a section counts as shown too, so later calls do not walk it again.
    mShownSections.insert(&section);
  }
  for (cFileDbSupport& file : dataRoot.files) {
    // Passes over files that are marked, belong to a tool box type, have no display name, were met
    // in the section pass or already have their row.
    if (file.flagMarked || file.dbType == ox3::fileDbSupport::db_tool_box ||
        file.dbType == ox3::fileDbSupport::db_tool_box_other || handled.count(&file) != 0 ||
        mFilesWithoutSections.count(&file) != 0 || file.displayName.empty())
      continue;
    std::vector<cCurvePlotDataSection*> live;
    unsigned marked = 0;
    dataRoot.getListOfAssociatedSections(&file, live, false, marked);
    // A file whose sections were shown by an earlier call is not in handled, because the first
    // pass skipped those sections. This test keeps it from getting a second row.
    if (!live.empty()) continue;
    operation.clearCurrentlyInsertedCurve();
    operation.setInsertRowAndExpander(static_cast<uint32_t>(mRows.size()), getNumberOfExpanders(), 0);
    fixInsertRow(operation);
    // The row goes straight into mNewRows instead of through a push method, so mCurrentRowIndex
    // has to be advanced by hand to keep in step. It has no expander and curve index -1, as there
    // is nothing to open or plot below it.
    operation.mNewRows.emplace_back(row_file_name, &file, noExpander, file.displayName, -1);
    ++operation.mCurrentRowIndex;
    executeInsertOperator(operation);
    mFilesWithoutSections.insert(&file);
  }
  // The grid is told once, after both passes, and also when nothing was added.
  dataChanged(false, true);
  mBrowserConfigurationOutdated = true;
}

// Sets the insert position to the end of the root level and walks the section from there. New rows
// may still be waiting in the operation on return, so the caller has to execute it; the
// permutation array and mShownSections are the caller's business as well.
void wxZeruZarurereBrowserTreeGrid::replaceSectionInRootItem(wxInsertOperation& operation,
                                                             cCurvePlotDataSection& section) {
  operation.clearCurrentlyInsertedCurve();
  operation.setInsertRowAndExpander(static_cast<uint32_t>(mRows.size()), getNumberOfExpanders(), 0);
  fixInsertRow(operation);
  replaceSectionInRootItemImpl(0, operation, section);
}

// Follows the section down through existing items, starting at level p. A found item moves the
// operation one step deeper and the loop goes on; the first missing one hands p and the operation
// to createTreeToInsertReplaceOrAppend, which finishes the branch. With file, section name, curve
// and a known file but a new section name, creation starts at p = 1 beneath the file's row.
void wxZeruZarurereBrowserTreeGrid::replaceSectionInRootItemImpl(unsigned p, wxInsertOperation& operation,
                                                                 cCurvePlotDataSection& section) {
  const auto& order = configuration.browserConfiguration.mGroupPriorities;
  for (; p < order.size(); ++p) {
    const unsigned kind = order[p];
    switch (kind) {
      case priority_file_name: {
        const std::string& label = section.uniqueShortFileNameOrSectionName();
        // The file object is passed with the label, so matching can take into account which file a
        // row stands for and not just its text.
        if (!findExistingItem(operation, label, row_file_name, section.mFileDbSupport)) {
          createTreeToInsertReplaceOrAppend(p, operation, section);
          return;
        }
        // After a match the innermost existing expander is the file's own, so its first row is the
        // file row. Its text is set to the label computed now; the bounds and type checks keep a
        // -1 or another kind of row from being written.
        const int header = getExistingParentExpanderFirstRowIndex(operation);
        if (header >= 0 && static_cast<size_t>(header) < mRows.size() && mRows[header].checkIsFileType())
          mRows[header].mValue = label;
        break;
      }
      case priority_section_name:
      case priority_analysis_type:
      case priority_alter_index:
      case priority_additional_index: {
        // A level that does not apply is passed over without a search, and the next level is
        // looked up under the same parent.
        if (!levelApplies(kind, section)) break;
        bool found = false;
        if (kind == priority_section_name) found = findItemForSectionName(operation, section);
        if (kind == priority_analysis_type) found = findItemForAnalysisType(operation, section);
        if (kind == priority_alter_index) found = findItemForAlterIndex(operation, section);
        if (kind == priority_additional_index) found = findItemForAdditionalIndex(operation, section);
        if (!found) {
          createTreeToInsertReplaceOrAppend(p, operation, section);
          return;
        }
        break;
      }
      case priority_run_index_or_parameter: {
        if (section.mStepIndex == 0) break;
        // Saved before the search because the step index may span several run parameter levels and
        // the search can leave the operation at another depth.
        const uint32_t depth = operation.mCurrentExpanderLevel;
        bool hidden = false;
        if (findItemForStepIndex(operation, section, hidden)) break;
        // A hidden section is represented by the "..." row, so no branch is created for it and the
        // levels below are not visited.
        if (hidden) return;
        // Puts the operation back to the depth it had before the search and drops deeper entries,
        // since creation starts over from this level. With depth 2 the entries 0 to 2 stay, entry
        // 2 being the one at the level where the new item goes.
        operation.setInsertExpanderLevel(depth);
        if (operation.mExpandersByLevel.size() > depth + 1) operation.mExpandersByLevel.resize(depth + 1);
        createTreeToInsertReplaceOrAppend(p, operation, section);
        return;
      }
      case priority_sweep_variable_value:
        if (!section.checkDefinesSweepMatrix()) break;
        // The sweep level ends this walk: replaceSweepVariables receives p and deals with the
        // levels below it for the sweep values. When no level follows, the matched item already
        // stands for the section and nothing is added.
        if (!checkIfSweepVariableIsLowestUsedPriority(p + 1, section)) replaceSweepVariables(p, operation, section);
        return;
      case priority_curve_name:
        // Reached when the levels above were found. With further levels below the curve name, each
        // curve has to be matched separately; with none, the existing item keeps the curves it has
        // and the section adds no rows.
        if (!checkIfCurveNameIsLowestUsedPriority(p + 1, section)) replaceAllCurvesInRootItem(p, operation, section);
        return;
      default:
        break;
    }
  }
}

// Creates the branch from level p down without looking for existing items, because nothing can
// exist beneath a new parent. pushed counts the expanders opened in this call, which are closed
// again at the end. It is local, so a nested call made for a curve closes its own expanders and
// leaves the caller's open.
void wxZeruZarurereBrowserTreeGrid::createTreeToInsertReplaceOrAppend(unsigned p, wxInsertOperation& operation,
                                                                      cCurvePlotDataSection& section) {
  const auto& order = configuration.browserConfiguration.mGroupPriorities;
  unsigned pushed = 0;
  // The largest size_t value means no file row was made: it is not below any mNewRows size, so the
  // test after the loop fails.
  size_t fileRow = static_cast<size_t>(-1);
  bool stop = false;
  for (; p < order.size() && !stop; ++p) {
    const unsigned kind = order[p];
    switch (kind) {
      case priority_file_name:
        fileRow = operation.mNewRows.size();
        operation.pushFileNameExpander(section.uniqueShortFileNameOrSectionName());
        ++pushed;
        break;
      case priority_section_name:
        if (!levelApplies(kind, section)) break;
        operation.pushSectionNameExpander(section);
        ++pushed;
        break;
      case priority_analysis_type:
        if (!levelApplies(kind, section)) break;
        operation.pushAnalysisTypeExpander(section);
        ++pushed;
        break;
      case priority_alter_index:
        if (!levelApplies(kind, section)) break;
        operation.pushAlterIndexExpander(section);
        ++pushed;
        break;
      case priority_additional_index:
        if (!levelApplies(kind, section)) break;
        operation.pushAdditionalIndexExpander(section);
        ++pushed;
        break;
      case priority_run_index_or_parameter: {
        if (section.mStepIndex == 0) break;
        bool hidden = false;
        // A run parameter order can open several expanders for this one level, so the count is
        // added instead of a single step. It counts even when hidden comes back true.
        pushed += createStepIndexExpanders(operation, section, hidden);
        // The filter rules stopped the branch, so the curve state is dropped and deeper levels are
        // not built. Expanders opened so far are still closed below, which keeps pushes and pops
        // in balance.
        if (hidden) {
          operation.clearCurrentlyInsertedCurve();
          stop = true;
        }
        break;
      }
      case priority_sweep_variable_value:
        if (!section.checkDefinesSweepMatrix()) break;
        // Gets p, not p + 1, and takes over the remaining levels, which is why the loop stops
        // here. Going on would create the curve level a second time outside the sweep values.
        createSweepVariables(p, operation, section);
        stop = true;
        break;
      case priority_curve_name:
        // With no applying level below, the curves become leaves and the last new row, their
        // header, receives the section. Otherwise each curve opens an expander and the remaining
        // levels are repeated beneath it.
        if (checkIfCurveNameIsLowestUsedPriority(p + 1, section)) {
          if (!operation.mNewRows.empty()) {
            wxBrowserRow& last = operation.mNewRows.back();
            last.mObject = &section;
            if (last.mType == row_file_name) last.mType = row_file_name_with_section;
          }
          addDataSectionCurvesAtLowestLevel(operation, section);
        } else {
          createTreeToInsertReplaceOrAppendAllCurves(p, operation, section);
        }
        stop = true;
        break;
      default:
        break;
    }
  }
  // Ties the file row to this section, whichever way the loop ended. The index is used rather than
  // a reference because later pushes may move the elements of mNewRows.
  if (fileRow < operation.mNewRows.size()) {
    operation.mNewRows[fileRow].mObject = &section;
    operation.mNewRows[fileRow].mType = row_file_name_with_section;
  }
  // Closes the expanders from the innermost outwards. For the order file, section name, curve with
  // both names new, pushed is 2: the section's group is completed first, then the file's around
  // it.
  for (unsigned i = 0; i < pushed; ++i) operation.completeAndPopExpander();
  operation.setCurveInformationOnLastRow();
}

// --- curves ---

std::string wxZeruZarurereBrowserTreeGrid::curveLabel(const cCurvePlotDataSection& section, unsigned curve,
                                                      const std::string& prefix, unsigned prefixLength) const {
  const std::string& name = section.mVariables[curve].name;
  std::string label = mUseFullHierarchicalNames ? name : simplifyCurveName(name, prefix, prefixLength);
  return label.empty() ? "curve " + std::to_string(curve) : label;
}

// A top level instance keeps its full name since there is no enclosing prefix to remove. If
// nothing is left of the name, the node's pseudo name takes its place, so the row does not end up
// blank.
std::string wxZeruZarurereBrowserTreeGrid::instanceLabel(const cCurvePlotDataCurveHierarchy& node,
                                                         const std::string& prefix, unsigned prefixLength,
                                                         bool topLevel) const {
  const std::string& name = node.fullHierarchicalName;
  std::string label = topLevel || mUseFullHierarchicalNames ? name : simplifyCurveName(name, prefix, prefixLength);
  return label.empty() ? node.getPseudoName() : label;
}

void wxZeruZarurereBrowserTreeGrid::createTreeToInsertReplaceOrAppendAllCurves(unsigned p, wxInsertOperation& operation,
                                                                               cCurvePlotDataSection& section) {
  // Set before the first curve because the rows made deeper down take the section from the
  // operation.
  operation.mCurrentSection = &section;
  if (browserBuildHasHierarchy(section)) {
    const cCurvePlotDataCurveHierarchy& root = section.mCurveHierarchy;
    // The index check belongs to the caller: the method called here reads mVariables[curve]
    // without testing the range.
    for (unsigned curve : root.curveIndices)
      if (curve < section.mVariables.size())
        createTreeToInsertReplaceOrAppendAllCurvesImpl(p, operation, section, curve, std::string(), 0);
    for (const cCurvePlotDataCurveHierarchy& node : root.children) {
      operation.pushInstanceWithExpander(instanceLabel(node, std::string(), 0, true));
      createTreeToInsertReplaceOrAppendAllCurvesInHierarchicalDataSection(p, operation, section, node);
      operation.completeAndPopExpander();
    }
    return;
  }
  for (unsigned curve = 0; curve < section.mVariables.size(); ++curve)
    createTreeToInsertReplaceOrAppendAllCurvesImpl(p, operation, section, curve, std::string(), 0);
}

// Gives one curve its own expander and builds the levels after the curve name inside it.
// mCurrentCurveIndex is set first so that the rows created by the nested call can be tied to this
// curve. A curve that must close leaves no row. The caller guarantees that curve is a valid index.
void wxZeruZarurereBrowserTreeGrid::createTreeToInsertReplaceOrAppendAllCurvesImpl(
    unsigned p, wxInsertOperation& operation, cCurvePlotDataSection& section, unsigned curve, const std::string& prefix,
    unsigned prefixLength) {
  if (section.mVariables[curve].checkMustClose()) return;
  operation.mCurrentCurveIndex = static_cast<int32_t>(curve);
  operation.pushCurveNameWithExpander(curveLabel(section, curve, prefix, prefixLength));
  createTreeToInsertReplaceOrAppend(p + 1, operation, section);
  operation.completeAndPopExpander();
}

void wxZeruZarurereBrowserTreeGrid::createTreeToInsertReplaceOrAppendAllCurvesInHierarchicalDataSection(
    unsigned p, wxInsertOperation& operation, cCurvePlotDataSection& section,
    const cCurvePlotDataCurveHierarchy& node) {
  const std::string prefix = browserBuildLowerCase(node.fullHierarchicalName);
  // One more than the prefix, for the separator after the instance name: "xtop" has 4 characters
  // and gives 5, so the remainder starts right after the separator. The prefix is in lower case,
  // as simplifyCurveName expects.
  const auto length = static_cast<unsigned>(node.fullHierarchicalName.size() + 1);
  for (unsigned curve : node.curveIndices)
    if (curve < section.mVariables.size())
      createTreeToInsertReplaceOrAppendAllCurvesImpl(p, operation, section, curve, prefix, length);
  for (const cCurvePlotDataCurveHierarchy& child : node.children) {
    // The child is labelled with this node's prefix, while its own curves use the child's prefix,
    // computed in the recursive call. Push and pop enclose that call, so the nesting of expanders
    // follows the nesting of instances.
    operation.pushInstanceWithExpander(instanceLabel(child, prefix, length, false));
    createTreeToInsertReplaceOrAppendAllCurvesInHierarchicalDataSection(p, operation, section, child);
    operation.completeAndPopExpander();
  }
}

// Adds the curves as leaves without expanders, for orders in which nothing applies below the curve
// name. Section and index go directly into each row, as no deeper level follows that could supply
// them. Instances still open groups, and curves that must close are left out.
void wxZeruZarurereBrowserTreeGrid::addDataSectionCurvesAtLowestLevel(wxInsertOperation& operation,
                                                                      cCurvePlotDataSection& section) {
  if (browserBuildHasHierarchy(section)) {
    const cCurvePlotDataCurveHierarchy& root = section.mCurveHierarchy;
    for (unsigned curve : root.curveIndices) {
      if (curve >= section.mVariables.size() || section.mVariables[curve].checkMustClose()) continue;
      const std::string& name = section.mVariables[curve].name;
      operation.pushCurve(name.empty() ? "curve " + std::to_string(curve) : name, &section,
                          static_cast<int32_t>(curve));
    }
    for (const cCurvePlotDataCurveHierarchy& node : root.children) {
      operation.pushInstanceWithExpander(instanceLabel(node, std::string(), 0, true));
      addHierarchicalDataSection(operation, section, node);
      operation.completeAndPopExpander();
    }
    return;
  }
  for (unsigned curve = 0; curve < section.mVariables.size(); ++curve)
    if (!section.mVariables[curve].checkMustClose())
      operation.pushCurve(section.mVariables[curve].name, &section, static_cast<int32_t>(curve));
}

void wxZeruZarurereBrowserTreeGrid::addHierarchicalDataSection(wxInsertOperation& operation,
                                                               cCurvePlotDataSection& section,
                                                               const cCurvePlotDataCurveHierarchy& node) {
  const std::string prefix = browserBuildLowerCase(node.fullHierarchicalName);
  const auto length = static_cast<unsigned>(node.fullHierarchicalName.size() + 1);
  // Leaves of this instance come before its child instances. Indices outside mVariables are
  // skipped, so a hierarchy that refers to more curves than the section has does no harm.
  for (unsigned curve : node.curveIndices) {
    if (curve >= section.mVariables.size() || section.mVariables[curve].checkMustClose()) continue;
    operation.pushCurve(curveLabel(section, curve, prefix, length), &section, static_cast<int32_t>(curve));
  }
  for (const cCurvePlotDataCurveHierarchy& child : node.children) {
    operation.pushInstanceWithExpander(instanceLabel(child, prefix, length, false));
    addHierarchicalDataSection(operation, section, child);
    operation.completeAndPopExpander();
  }
}

// Matches the curves and instances of a section one by one when levels follow the curve name. Each
// is applied to the tree before the next is looked up, so two with the same label share one item
// instead of creating it twice.
void wxZeruZarurereBrowserTreeGrid::replaceAllCurvesInRootItem(unsigned p, wxInsertOperation& operation,
                                                               cCurvePlotDataSection& section) {
  operation.mCurrentSection = &section;
  // Every match or creation can leave the operation deeper, so the level is put back after each
  // curve and instance. Without that the next one would be searched for beneath its predecessor
  // instead of beside it.
  const uint32_t depth = operation.mInsertExpanderLevel;
  if (browserBuildHasHierarchy(section)) {
    const cCurvePlotDataCurveHierarchy& root = section.mCurveHierarchy;
    for (unsigned curve : root.curveIndices) {
      if (curve < section.mVariables.size())
        replaceAllCurvesInRootItemImpl(p, operation, section, curve, std::string(), 0);
      operation.setInsertExpanderLevel(depth);
    }
    for (const cCurvePlotDataCurveHierarchy& node : root.children) {
      const std::string label = instanceLabel(node, std::string(), 0, true);
      if (findExistingItem(operation, label, row_instance)) {
        replaceAllCurvesInHierarchicalDataSection(p, operation, section, node);
      } else {
        operation.pushInstanceWithExpander(label);
        createTreeToInsertReplaceOrAppendAllCurvesInHierarchicalDataSection(p, operation, section, node);
        operation.completeAndPopExpander();
        // Needed in this branch because a new instance was just collected; in the other branch the
        // curves and instances are applied one at a time by the method called there.
        executeInsertOperator(operation);
      }
      operation.setInsertExpanderLevel(depth);
    }
  } else {
    for (unsigned curve = 0; curve < section.mVariables.size(); ++curve) {
      replaceAllCurvesInRootItemImpl(p, operation, section, curve, std::string(), 0);
      operation.setInsertExpanderLevel(depth);
    }
  }
  // The additions have been applied by now. Clearing leaves nothing behind for the caller, which
  // executes the same operation again after the walk.
  operation.clear();
}

// Finds or creates the item of one curve and applies the result at once. For a found curve the
// normal walk resumes at p + 1 beneath it; for a new one the remaining levels are created
// directly. Returns false, with the tree untouched, for a curve that must close. The range of
// curve is the caller's responsibility.
bool wxZeruZarurereBrowserTreeGrid::replaceAllCurvesInRootItemImpl(unsigned p, wxInsertOperation& operation,
                                                                   cCurvePlotDataSection& section, unsigned curve,
                                                                   const std::string& prefix, unsigned prefixLength) {
  if (section.mVariables[curve].checkMustClose()) return false;
  operation.mCurrentCurveIndex = static_cast<int32_t>(curve);
  const std::string label = curveLabel(section, curve, prefix, prefixLength);
  if (findExistingItem(operation, label, row_curve_name)) {
    replaceSectionInRootItemImpl(p + 1, operation, section);
  } else {
    operation.pushCurveNameWithExpander(label);
    createTreeToInsertReplaceOrAppend(p + 1, operation, section);
    operation.completeAndPopExpander();
  }
  // Serves both branches: below a found curve the walk may also have collected new rows for its
  // deeper levels.
  executeInsertOperator(operation);
  return true;
}

// Continues the matching inside an instance that exists. The level on entry is that of the
// instance's children and is restored after every curve and child, so siblings are searched under
// the same instance. A missing child is built as a whole and applied before the next one is looked
// up.
void wxZeruZarurereBrowserTreeGrid::replaceAllCurvesInHierarchicalDataSection(
    unsigned p, wxInsertOperation& operation, cCurvePlotDataSection& section,
    const cCurvePlotDataCurveHierarchy& node) {
  const std::string prefix = browserBuildLowerCase(node.fullHierarchicalName);
  const auto length = static_cast<unsigned>(node.fullHierarchicalName.size() + 1);
  const uint32_t depth = operation.mInsertExpanderLevel;
  for (unsigned curve : node.curveIndices) {
    if (curve < section.mVariables.size()) replaceAllCurvesInRootItemImpl(p, operation, section, curve, prefix, length);
    operation.setInsertExpanderLevel(depth);
  }
  for (const cCurvePlotDataCurveHierarchy& child : node.children) {
    const std::string label = instanceLabel(child, prefix, length, false);
    if (findExistingItem(operation, label, row_instance)) {
      replaceAllCurvesInHierarchicalDataSection(p, operation, section, child);
    } else {
      operation.pushInstanceWithExpander(label);
      createTreeToInsertReplaceOrAppendAllCurvesInHierarchicalDataSection(p, operation, section, child);
      operation.completeAndPopExpander();
      executeInsertOperator(operation);
    }
    operation.setInsertExpanderLevel(depth);
  }
}

// --- finding existing items ---

bool wxZeruZarurereBrowserTreeGrid::findExistingItem(wxInsertOperation& operation, const std::string& label,
                                                     browser_row_type kind, const void* object) {
  const uint32_t depth = operation.mCurrentExpanderLevel;
  // Entries from the current depth on belong to an earlier search and are dropped; a leftover
  // sibling would mislead fixInsertRow about who owns a "..." row.
  if (operation.mExpandersByLevel.size() > depth) operation.mExpandersByLevel.resize(depth);
  if (depth == 0) {
    if (findExpanderInSiblingsAndDefineInsertPosition(operation, 0, 0, label, kind, object)) {
      fixInsertRow(operation);
      return true;
    }
    // The root level has no parent to limit it, so a new root item goes behind the last row and
    // the last expander.
    operation.setInsertRowAndExpander(static_cast<uint32_t>(mRows.size()), getNumberOfExpanders(), 0);
    fixInsertRow(operation);
    return false;
  }
  if (depth > operation.mExpandersByLevel.size()) return false;
  const wxInsertOperationExpander& parentEntry = operation.mExpandersByLevel[depth - 1];
  // A parent that is itself new has no children in mRows or expanders yet, so there is nothing to
  // search.
  if (parentEntry.isNew() || parentEntry.mExistingIndex < 0 ||
      static_cast<unsigned>(parentEntry.mExistingIndex) >= expanders.size())
    return false;
  const auto parentIndex = static_cast<unsigned>(parentEntry.mExistingIndex);
  const wxTreeGridExpander parent = expanders[parentIndex];
  // One past the parent's last row, as nbRows includes the header: a header at row 10 with nbRows
  // 5 covers rows 10 to 14 and gives 15. A group reaching beyond mRows is not searched.
  const size_t end = static_cast<size_t>(parent.totalPermutedRow) + parent.nbRows;
  if (end > mRows.size()) return false;
  // Children follow their parent in the expander list, so the search starts right after it and
  // ends at the first expander of a lower level.
  if (findExpanderInSiblingsAndDefineInsertPosition(operation, parentIndex + 1, depth, label, kind, object)) {
    fixInsertRow(operation);
    return true;
  }
  const unsigned next = getNextEquivalentExpander(parentIndex);
  // The new expander goes before the next one that is not nested in the parent, which places it
  // behind the parent's existing children. Level and row must be set before fixInsertRow, which
  // reads them.
  operation.mInsertExpanderIndex = operation.mCurrentExpanderIndex = next;
  operation.setInsertExpanderLevel(depth);
  operation.setInsertRow(static_cast<uint32_t>(end));
  fixInsertRow(operation);
  return false;
}

// Pushes the missing item but does not execute the operation, so the caller still has to complete
// the expander and apply the insertion. The result tells whether the item was there before.
bool wxZeruZarurereBrowserTreeGrid::findExistingOrCreateItem(wxInsertOperation& operation, const std::string& label,
                                                             browser_row_type kind, const void* object) {
  const bool found = findExistingItem(operation, label, kind, object);
  if (!found) operation.pushExpander(label, kind);
  return found;
}

bool wxZeruZarurereBrowserTreeGrid::findItemForFile(wxInsertOperation& operation, cFileDbSupport& file,
                                                    const std::string& label) {
  return findExistingItem(operation, label, row_file_name, &file);
}

bool wxZeruZarurereBrowserTreeGrid::findItemForFile(wxInsertOperation& operation, cFileDbSupport& file) {
  return findItemForFile(operation, file, file.displayName);
}

bool wxZeruZarurereBrowserTreeGrid::findItemForSectionName(wxInsertOperation& operation,
                                                           cCurvePlotDataSection& section) {
  return findExistingItem(operation, section.mName, row_section_name);
}

bool wxZeruZarurereBrowserTreeGrid::findItemForAnalysisType(wxInsertOperation& operation,
                                                            cCurvePlotDataSection& section) {
  return findExistingItem(operation, section.analysisTypeString(), row_analysis_type);
}

// The text has to equal the one the matching push method gives the row, or the search would miss
// an existing item and a second one would appear.
bool wxZeruZarurereBrowserTreeGrid::findItemForAlterIndex(wxInsertOperation& operation,
                                                          cCurvePlotDataSection& section) {
  return findExistingItem(operation, "alter " + std::to_string(section.mAlterIndex), row_alter_index);
}

bool wxZeruZarurereBrowserTreeGrid::findItemForAdditionalIndex(wxInsertOperation& operation,
                                                               cCurvePlotDataSection& section) {
  return findExistingItem(operation, "section (" + std::to_string(section.mAdditionalDifferentiatorIndex) + ")",
                          row_additional_index);
}

bool wxZeruZarurereBrowserTreeGrid::findItemForCurveName(wxInsertOperation& operation, const std::string& label) {
  return findExistingItem(operation, label, row_curve_name);
}

bool wxZeruZarurereBrowserTreeGrid::findItemForInstanceName(wxInsertOperation& operation, const std::string& label) {
  return findExistingItem(operation, label, row_instance);
}

// Walks the expanders of one level under one parent, from position on. Deeper ones are stepped
// over, a shallower one means the parent's group has ended. On success position is the match; on a
// miss it stays where the walk stopped, which the caller uses to go on from there.
bool wxZeruZarurereBrowserTreeGrid::findExpanderInSiblings(unsigned& position, unsigned level, const std::string& label,
                                                           browser_row_type kind, const void* object) const {
  const auto n = static_cast<unsigned>(expanders.size());
  while (position < n) {
    const wxTreeGridExpander& x = expanders[position];
    if (x.level < level) return false;
    if (x.level > level) {
      ++position;
      continue;
    }
    if (x.totalPermutedRow >= mRows.size()) return false;
    if (mRows[x.totalPermutedRow].matches(label, kind, object)) return true;
    // A link that does not lead forward or leaves the list ends the walk, which rules out an
    // endless loop.
    if (x.nextIdentical <= position || x.nextIdentical >= n) return false;
    position = x.nextIdentical;
  }
  return false;
}

// Same walk as findExpanderInSiblings but without comparing labels: it remembers the last expander
// of the level and returns its index, or -1 if there is none before the group ends. position is
// moved along as well.
int wxZeruZarurereBrowserTreeGrid::findLastChildExpander(unsigned& position, unsigned level) const {
  const auto n = static_cast<unsigned>(expanders.size());
  int result = -1;
  while (position < n) {
    const wxTreeGridExpander& x = expanders[position];
    if (x.level < level) break;
    if (x.level > level) {
      ++position;
      continue;
    }
    result = static_cast<int>(position);
    if (x.nextIdentical <= position || x.nextIdentical >= n) break;
    position = x.nextIdentical;
  }
  return result;
}

// Records the search result in the operation. For a match, the insert position becomes the end of
// the found group, ready for a new child. For a miss just the last sibling is noted, and the
// caller sets the position. In both cases the noted neighbour lets fixInsertRow decide which group
// a preceding "..." row belongs to.
bool wxZeruZarurereBrowserTreeGrid::findExpanderInSiblingsAndDefineInsertPosition(wxInsertOperation& operation,
                                                                                  unsigned position, unsigned level,
                                                                                  const std::string& label,
                                                                                  browser_row_type kind,
                                                                                  const void* object) {
  unsigned at = position;
  if (findExpanderInSiblings(at, level, label, kind, object)) {
    const wxTreeGridExpander x = expanders[at];
    operation.setExistingExpandersByLevel(static_cast<int32_t>(at), x.level, x.expanded);
    operation.setInsertRow(x.totalPermutedRow + x.nbRows);
    operation.mInsertExpanderIndex = operation.mCurrentExpanderIndex = getNextEquivalentExpander(at);
    unsigned child = at + 1;
    // The last child of the found item is stored one level deeper. If the group ends in a "..."
    // row, this tells whether the row is the child's or the item's own.
    const int last = findLastChildExpander(child, x.level + 1);
    if (last >= 0) {
      operation.mExpandersByLevel.resize(x.level + 2);
      operation.mExpandersByLevel[x.level + 1].clear();
      operation.mExpandersByLevel[x.level + 1].mExistingIndex = last;
    }
    return true;
  }
  const int last = findLastChildExpander(at, level);
  if (last >= 0) {
    if (operation.mExpandersByLevel.size() < level + 1) operation.mExpandersByLevel.resize(level + 1);
    operation.mExpandersByLevel[level].mExistingIndex = last;
    operation.mExpandersByLevel[level].mNewIndex = -1;
  }
  return false;
}

const wxTreeGridExpander* wxZeruZarurereBrowserTreeGrid::entryExpander(const wxInsertOperation& operation,
                                                                       unsigned depth) const {
  if (depth >= operation.mExpandersByLevel.size()) return nullptr;
  const wxInsertOperationExpander& entry = operation.mExpandersByLevel[depth];
  if (entry.isNew()) {
    // mNewIndex counts in the list as it will be after the insertion, so the insert index is
    // subtracted to reach mNewExpanders: with insert index 7, entry 8 is mNewExpanders[1]. The
    // pointer refers to a vector element and must not be kept across a change to either list.
    const auto index = static_cast<uint32_t>(entry.mNewIndex);
    if (index >= operation.mInsertExpanderIndex &&
        index - operation.mInsertExpanderIndex < operation.mNewExpanders.size())
      return &operation.mNewExpanders[index - operation.mInsertExpanderIndex];
  }
  if (entry.mExistingIndex >= 0 && static_cast<unsigned>(entry.mExistingIndex) < expanders.size())
    return &expanders[static_cast<unsigned>(entry.mExistingIndex)];
  return nullptr;
}

// Keeps new rows above the "..." row of their parent. The flag is cleared first, so it reflects
// this position alone. At row 0 there is no row before the insert position and nothing to test.
void wxZeruZarurereBrowserTreeGrid::fixInsertRow(wxInsertOperation& operation) {
  operation.setFlagHasDots(false);
  const uint32_t r = operation.mInsertRowIndex;
  if (r > 0 && r <= mRows.size() && mRows[r - 1].matches("...", row_dots, nullptr))
    fixInsertRowForExistingExpanders(operation);
}

// Moves the insert row up by one if the "..." row before it belongs directly to the current
// parent. Take a parent covering rows 4 to 9 with the dots in row 9 and an insert row of 10: it
// becomes 9. If the last child covers rows 7 to 9, the dots are the child's and the row stays 10.
void wxZeruZarurereBrowserTreeGrid::fixInsertRowForExistingExpanders(wxInsertOperation& operation) {
  const uint32_t r = operation.mInsertRowIndex - 1;
  const uint32_t depth = operation.mCurrentExpanderLevel;
  auto contains = [r](const wxTreeGridExpander& x) {
    // The sum is formed in 64 bits so that a large row number cannot wrap around and exclude a row
    // that lies inside.
    return r >= x.totalPermutedRow && r < static_cast<uint64_t>(x.totalPermutedRow) + x.nbRows;
  };
  if (depth > 0) {
    const wxTreeGridExpander* parent = entryExpander(operation, depth - 1);
    if (parent == nullptr || !contains(*parent)) return;
  }
  // A sibling containing the row owns the dots; inserting above them would put the new item inside
  // that sibling's group.
  if (const wxTreeGridExpander* sibling = entryExpander(operation, depth))
    if (contains(*sibling)) return;
  operation.setInsertRow(r);
  operation.setFlagHasDots(true);
}

// Translates the operation's innermost existing expander into its header row. Returns -1 when
// there is none or its index is out of range, so callers must test before indexing mRows.
int wxZeruZarurereBrowserTreeGrid::getExistingParentExpanderFirstRowIndex(const wxInsertOperation& operation) const {
  const int32_t index = operation.getExistingParentExpanderIndex();
  if (index < 0 || static_cast<unsigned>(index) >= expanders.size()) return -1;
  return static_cast<int>(expanders[static_cast<unsigned>(index)].totalPermutedRow);
}

// Scans forward from position and skips whole groups that belong to another file or section, so
// not every row is visited. On success position is the row found; on failure it is unchanged. The
// section is dereferenced and must not be null.
bool wxZeruZarurereBrowserTreeGrid::findCurveItem(unsigned& position, const cCurvePlotDataSection* section,
                                                  unsigned curve, const std::vector<unsigned>&) const {
  size_t end = mRows.size();
  size_t r = position;
  auto groupEnd = [&](uint32_t e) -> size_t {
    return static_cast<size_t>(expanders[e].totalPermutedRow) + expanders[e].nbRows;
  };
  while (r < end) {
    const wxBrowserRow& row = mRows[r];
    const uint32_t e = row.mExpanderIndex;
    // True when the row is the header of its group. Just then may the group be skipped or used as
    // a limit, since an ordinary row inside it says nothing about the whole.
    const bool heads = e < expanders.size() && expanders[e].totalPermutedRow == r;
    // Rows without an object, such as plain level headers, tell nothing about file or section, so
    // the scan steps into their groups.
    if (row.mObject == nullptr) {
      ++r;
      continue;
    }
    if (row.checkIsFileType()) {
      cFileDbSupport* file = nullptr;
      row.checkDefinesFile(file);
      if (!heads) {
        ++r;
      } else if (file == section->mFileDbSupport) {
        // Inside the group of the section's own file the search is limited to that group. The
        // limit can only shrink, so a nested group does not widen it again.
        end = std::min(end, groupEnd(e));
        ++r;
      } else {
        // Jumps over the group of another file; r + 1 guarantees progress even if the group's end
        // does not lie beyond the current row.
        r = std::max(r + 1, groupEnd(e));
      }
      continue;
    }
    // Tested before the header logic, so a row that heads a group and itself stands for the curve
    // is found as well.
    if (row.mObject == section && row.mCurveIndex == static_cast<int32_t>(curve)) {
      position = static_cast<unsigned>(r);
      return true;
    }
    if (!heads) {
      ++r;
    } else if (row.mObject == section) {
      end = std::min(end, groupEnd(e));
      ++r;
    } else {
      r = std::max(r + 1, groupEnd(e));
    }
  }
  return false;
}
