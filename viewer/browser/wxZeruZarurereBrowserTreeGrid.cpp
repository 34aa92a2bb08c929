/*
 * Shows the browser tree from two structures kept in step, the flat row list mRows and the
 * expanders inherited from the grid, which refer to each other by index. An insert operation
 * brings a batch of rows and groups, and the rows, the expanders with their sibling links and the
 * visible row count must then be updated in that order. Selection and activation of a row are
 * turned into a section and a curve for the viewer callback, while highlights from outside select
 * rows here. mSelectionCallbacksEnabled breaks the loop between these two directions.
 */
#include "viewer/browser/wxZeruZarurereBrowserTreeGrid.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "gui/framework/cOxGuiBase.h"
#include "gui/treegrid/wxTreeGridDataWindowImpl.h"
#include "viewer/commands/wxZeruZarurereAction.h"
#include "viewer/commands/wxZeruZarurereActionNumbers.h"
#include "viewer/curves/wxCurveDescription.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/model/cCurvePlotDataSection.h"

using namespace zeruZarurereActionNumber;

using namespace zeruZarurereBrowserTreeGrid;
using ox3::cCurvePlotDataSection;
using ox3::cFileDbSupport;

wxZeruZarurereBrowserTreeGrid::wxZeruZarurereBrowserTreeGrid(gtkOxWidget* parent,
                                                             wxZeruZarurereConfiguration& configurationRecord,
                                                             wxZeruZarurereBrowserVirtual& viewer,
                                                             ox3::cCurvePlotDataFile& data)
    : wxTreeGridImpl(parent, *this, 0, 0, 100, 100),
      configuration(configurationRecord),
      callBack(viewer),
      dataRoot(data) {
  setWidgetLabel("wxZeruZarurereBrowserTreeGrid");
  setEnableRowHeader(false);
  enableLevelDependentSorting("", "");
  cellDragDistance = 5.0;
  treeMode = true;
  expanderStyle = 3;
  colMovingAllowed = false;
  reorderingAllowed = false;
  gridLinesShown = false;
  colLinesShown = false;
  colMenuEnabled = false;
  firstColMenuEnabled = true;
  multipleSelection = true;
  caseSensitiveSorting = false;
  truncatedTextToolTips = false;
  sidebarLook = true;
  firstRowNumber = 0;
  mSelectionCallbacksEnabled = true;
  // These two are the values that configurationChanged() compares with, so they must be set before
  // it is called below.
  mUseFullHierarchicalNames = false;
  mRunParameterStyle = zeruZarurereConfiguration::browser_run_indices;
  mColumnsResizedByUser = false;
  configurationChanged();
  clearBrowser();
  removeScrollBars(true, false);
  mBrowserConfigurationOutdated = true;
  mRightButtonDrag = false;
}

wxZeruZarurereBrowserTreeGrid::~wxZeruZarurereBrowserTreeGrid() = default;

void wxZeruZarurereBrowserTreeGrid::raiseAction(unsigned number) {
  wxZeruZarurereAction action(false, wxZeruZarurereAction::act_type(number));
  callBack.zeruZarurereVirtualCallBackAction(action);
}

// --- applying an insertion ---

void wxZeruZarurereBrowserTreeGrid::executeInsertOperator(wxInsertOperation& operation) {
  // A batch without rows is just cleared. Clearing comes last because the insertion steps read the
  // batch's sizes and positions.
  if (!operation.mNewRows.empty()) insertRowsAndExpanders(operation);
  operation.clearInserted();
}

void wxZeruZarurereBrowserTreeGrid::insertNewRows(wxInsertOperation& operation) {
  // An index past the end appends. Moving the elements out leaves the size of mNewRows unchanged,
  // and the later steps count on that.
  const size_t at = std::min<size_t>(operation.mInsertRowIndex, mRows.size());
  // The batch's rows are cleared right after (clearInserted): moved, not copied.
  mRows.insert(mRows.begin() + static_cast<std::ptrdiff_t>(at), std::make_move_iterator(operation.mNewRows.begin()),
               std::make_move_iterator(operation.mNewRows.end()));
}

// Opens a gap of n expanders at the insertion point, lets the enclosing groups grow by the k new
// rows and repairs the sibling links around the gap. Links are indices, so each one that crosses
// the gap must shift by n.
void wxZeruZarurereBrowserTreeGrid::insertNewExpanders(wxInsertOperation& operation) {
  const auto k = static_cast<unsigned>(operation.mNewRows.size());
  const auto n = static_cast<unsigned>(operation.mNewExpanders.size());
  const auto E = static_cast<unsigned>(expanders.size());
  const unsigned at = std::min(operation.mInsertExpanderIndex, E);
  // Resized first, so that the shift has room at the end. The shift is also needed with n at 0,
  // because the new rows still push the later groups down.
  expanders.resize(E + n);
  if (at < E) moveExpandersBackWard(at, E, n, k);
  auto& path = operation.mExpandersByLevel;
  unsigned d = 0;
  // Walks the existing groups that enclose the insertion, outermost first. d is used again after
  // the loop, where it names the level at which the walk stopped.
  for (; d < path.size() && !path[d].isNew() && d < operation.mInsertExpanderLevel; ++d) {
    const int32_t index = path[d].mExistingIndex;
    if (index < 0 || static_cast<unsigned>(index) >= at) continue;
    wxTreeGridExpander& x = expanders[static_cast<unsigned>(index)];
    x.nbRows += k;
    // The next sibling has moved by n, so both directions of the link are renewed. With the gap at
    // 4 and n = 2, a group at 1 whose next was 5 now points to 7, and 7 points back to 1. A link
    // that doesn't lead forward marks the end of a chain and is left alone.
    if (n != 0 && x.nextIdentical > static_cast<unsigned>(index) && x.nextIdentical >= at &&
        x.nextIdentical + n < expanders.size()) {
      x.nextIdentical += n;
      expanders[x.nextIdentical].previousIdentical = static_cast<uint32_t>(index);
    }
  }
  if (n == 0) return;
  insertExpanders(at, operation.mNewExpanders);
  if (d < path.size()) {
    // The path entry at the insertion's own level is the group just before the gap. Once its level
    // is confirmed, it is linked to the first new group.
    const int32_t last = path[d].mExistingIndex;
    if (last >= 0 && static_cast<unsigned>(last) < at &&
        expanders[static_cast<unsigned>(last)].level == operation.mInsertExpanderLevel)
      expanders[static_cast<unsigned>(last)].nextIdentical = at;
  }
}

// Adds the new rows that show to the grid's visible count. Under a new or a closed parent they are
// hidden and the count stays.
void wxZeruZarurereBrowserTreeGrid::updateEffectiveNbOfRows(wxInsertOperation& operation) {
  const unsigned level = operation.mCurrentExpanderLevel;
  if (level > 0) {
    if (level > operation.mExpandersByLevel.size()) return;
    const auto& parent = operation.mExpandersByLevel[level - 1];
    if (parent.isNew() || !parent.mExistingExpanded) return;
  }
  // New groups are collapsed: the rows at the insertion's own depth show.
  const unsigned first = std::min<unsigned>(operation.mInsertRowIndex, static_cast<unsigned>(mRows.size()));
  const unsigned end =
      std::min<unsigned>(first + static_cast<unsigned>(operation.mNewRows.size()), static_cast<unsigned>(mRows.size()));
  unsigned shown = 0;
  // Counts a closed group as one row and jumps over its contents: a closed group of 4 rows
  // followed by 2 plain rows adds 3. Comparing totalPermutedRow with r confirms that the row is
  // the group's head, and the minimum step of 1 keeps the loop going if nbRows is 0.
  for (unsigned r = first; r < end;) {
    ++shown;
    const uint32_t e = mRows[r].mExpanderIndex;
    if (e < expanders.size() && expanders[e].totalPermutedRow == r && !expanders[e].expanded)
      r += std::max<uint32_t>(1, expanders[e].nbRows);
    else
      ++r;
  }
  // Not capped by the grid's row count: the grid learns the new rows at
  // its next dataChanged, which caps the count itself.
  effectiveNbOfRows += shown;
}

void wxZeruZarurereBrowserTreeGrid::insertRowsAndExpanders(wxInsertOperation& operation) {
  insertNewRows(operation);
  insertNewExpanders(operation);
  // Expanders behind the gap have new indices, so their head rows must be pointed at them again.
  // This has to precede updateEffectiveNbOfRows(), which looks groups up through mExpanderIndex.
  for (unsigned i = operation.mCurrentExpanderIndex; i < expanders.size(); ++i) {
    const uint32_t row = expanders[i].totalPermutedRow;
    if (row < mRows.size()) mRows[row].mExpanderIndex = i;
  }
  updateEffectiveNbOfRows(operation);
}

// Like insertRowsAndExpanders(), but without renumbering, so the rows must arrive with expander
// indices that are already right.
void wxZeruZarurereBrowserTreeGrid::appendRowsAndExpanders(wxInsertOperation& operation) {
  insertNewRows(operation);
  insertNewExpanders(operation);
  updateEffectiveNbOfRows(operation);
}

// Drops the rows and expanders together with the permutations and rules. The sweep permutations in
// the shared configuration go as well. The rows hold plain pointers to sections, so they must not
// outlive them.
void wxZeruZarurereBrowserTreeGrid::clearBrowser() {
  mContextRow = none;
  mContextExpander = none;
  mShownSections.clear();
  mFilesWithoutSections.clear();
  mRunParameterPermutation.clear();
  mSweepVariablePermutation.clear();
  mRunParameterRules.clear();
  mSweepVariableRules.clear();
  mRows.clear();
  configuration.sweepPermutations.clear();
  wxTreeGridExpanderHandler::clear();
  effectiveNbOfRows = 0;
  dataChanged(false, false);
  maximizeDataWindowColSize();
  mBrowserConfigurationOutdated = true;
}

// --- grid interface ---

std::string wxZeruZarurereBrowserTreeGrid::treeGridVirtualGetValue(unsigned column, unsigned row) {
  return column == 0 && row < mRows.size() ? mRows[row].mValue : std::string();
}

std::string wxZeruZarurereBrowserTreeGrid::treeGridVirtualGetToolTip(unsigned column, unsigned row) {
  return column == 0 && row < mRows.size() ? mRows[row].getToolTip(dataRoot) : std::string();
}

// Asks the viewer to hold back file reloading while the menu is open and to resume it afterwards.
void wxZeruZarurereBrowserTreeGrid::treeGridVirtualPopupMenuShown(bool shown) {
  raiseAction(shown ? act_disable_file_reloading : act_reenable_file_reloading);
}

// Yields a null section and curve -1 when the row has none; a section can also come back without a
// curve. The index list is left untouched, so callers pass on the empty one they created.
void wxZeruZarurereBrowserTreeGrid::getSectionAndCurveId(unsigned row, cCurvePlotDataSection*& section, int& curve,
                                                         std::vector<unsigned>&) const {
  section = nullptr;
  curve = -1;
  if (row >= mRows.size()) return;
  const wxBrowserRow& r = mRows[row];
  if (r.mObject == nullptr || r.checkIsFileType()) {
    // The object of a file name row isn't a section, so it must not be cast. Other rows of file
    // type count when their curve index fits the section.
    if (r.mType != row_file_name && r.mObject != nullptr && r.mCurveIndex >= 0) {
      auto* s = static_cast<cCurvePlotDataSection*>(r.mObject);
      if (static_cast<size_t>(r.mCurveIndex) < s->mVariables.size()) {
        section = s;
        curve = r.mCurveIndex;
      }
    }
    return;
  }
  section = static_cast<cCurvePlotDataSection*>(r.mObject);
  if (r.mCurveIndex >= 0 && static_cast<size_t>(r.mCurveIndex) < section->mVariables.size()) curve = r.mCurveIndex;
}

// The callback may lead to a highlight that selects rows again. The flag is down during the call,
// so such a nested selection isn't reported a second time.
void wxZeruZarurereBrowserTreeGrid::selectionFollowUp(unsigned row, bool selected, bool flag) {
  if (!mSelectionCallbacksEnabled) return;
  mSelectionCallbacksEnabled = false;
  rowSelectedImpl(row, selected, flag);
  mSelectionCallbacksEnabled = true;
}

void wxZeruZarurereBrowserTreeGrid::rowSelectedImpl(unsigned row, bool selected, bool flag) {
  if (row >= mRows.size()) return;
  cCurvePlotDataSection* section = nullptr;
  int curve = -1;
  std::vector<unsigned> indices;
  getSectionAndCurveId(row, section, curve, indices);
  // Files, groups and sections without a curve can be selected, but the viewer isn't told.
  if (section == nullptr || curve < 0) return;
  if (selected)
    callBack.zeruZarurereVirtualHighlightCurveFromBrowser(section, static_cast<unsigned>(curve), indices, flag);
  else
    callBack.zeruZarurereVirtualClearCurveHighlightingFromBrowser(section, static_cast<unsigned>(curve), indices, flag);
}

void wxZeruZarurereBrowserTreeGrid::treeGridVirtualElementActivated(unsigned, unsigned row) {
  if (!mSelectionCallbacksEnabled) return;
  mSelectionCallbacksEnabled = false;
  // Runs for whatever row was activated, while the callback below needs a curve.
  plotAllImpl(row);
  cCurvePlotDataSection* section = nullptr;
  int curve = -1;
  std::vector<unsigned> indices;
  getSectionAndCurveId(row, section, curve, indices);
  if (section != nullptr && curve >= 0) {
    // Stays 0 when there is no window, which counts as Control not held and passes true as the
    // last argument.
    GdkModifierType state = GdkModifierType(0);
    GdkWindow* window = getDrawableWindow();
    if (window != nullptr) gdk_window_get_pointer(window, nullptr, nullptr, &state);
    const bool control = (state & GDK_CONTROL_MASK) != 0;
    callBack.zeruZarurereVirtualCurveActivatedFromBrowser(section, static_cast<unsigned>(curve), indices, !control);
  }
  mSelectionCallbacksEnabled = true;
}

// Returning false leaves both colours as the grid chose them. The file name test must come before
// the cast, as such a row's object isn't a section.
bool wxZeruZarurereBrowserTreeGrid::treeGridVirtualGetCellColours(unsigned column, unsigned row, bool, unsigned& text,
                                                                  unsigned& background) {
  const unsigned mode = configuration.browserColorization;
  if (mode == zeruZarurereConfiguration::browser_no_colorization || column != 0 || row >= mRows.size()) return false;
  const wxBrowserRow& r = mRows[row];
  if (r.mType == row_file_name || r.mObject == nullptr || r.mCurveIndex < 0) return false;
  const auto* section = static_cast<const cCurvePlotDataSection*>(r.mObject);
  if (static_cast<size_t>(r.mCurveIndex) >= section->mVariables.size()) return false;
  const std::vector<double>& colorization = section->mVariables[static_cast<size_t>(r.mCurveIndex)].colorization;
  if (colorization.empty() || colorization.size() > 3) return false;
  // Only a value an integer holds is a colour; anything else colours nothing.
  const double value = colorization.front();
  // Converting a double beyond the range of long long is undefined, and this limit is 2 to the
  // power of 63. NaN and infinity are refused for the same reason.
  if (!std::isfinite(value) || std::fabs(value) >= 9223372036854775808.0) return false;
  // Drops the fraction and keeps the low 32 bits: 16711680.7 becomes 0xFF0000.
  const auto colour =
      static_cast<unsigned>(static_cast<unsigned long long>(static_cast<long long>(value)) & 0xFFFFFFFFu);
  if (mode == zeruZarurereConfiguration::browser_colorize_text) {
    text = colour;
    background = 0xFFFFFF;
    return true;
  }
  if (mode == zeruZarurereConfiguration::browser_colorize_text_background) {
    background = colour;
    // A background whose contrast to black is below 192 gets white text, any other gets black.
    text = ox3::cOxGuiBase::getColourContrast(colour, 0) < 192.0 ? 0xFFFFFFu : 0u;
    return true;
  }
  return false;
}

// Widens the single column to fill the window but doesn't shrink it: at a width of 300 the target
// is 295, so 200 grows to 295 and 400 stays. A column the user has resized is left alone.
void wxZeruZarurereBrowserTreeGrid::maximizeDataWindowColSize() {
  if (mColumnsResizedByUser) return;
  int width = 0, height = 0;
  getDataWindowExpectedClientSize(width, height);
  // A data window under 10 pixels is taken as not laid out yet, so the widget's own size is used.
  if (width < 10 || height < 10) getWidgetSize(width, height);
  const int target = std::max(1, width - 5);
  if (nbOfTotalCols == 1 && !colWidths.empty() && colWidths[0] < target) {
    colWidths[0] = target;
    setFlagEffectiveColXStartPositionNeedsUpdate();
    redraw(true, true);
  }
}

void wxZeruZarurereBrowserTreeGrid::on_size(int width, int height) {
  wxTreeGridImpl::on_size(width, height);
  maximizeDataWindowColSize();
}

void wxZeruZarurereBrowserTreeGrid::executeAction(wxZeruZarurereAction& action) {
  if (action.actionNumber() == act_redraw) redrawRequired(true, true);
}

// Changed name or parameter settings alter the rows themselves and need a rebuild. The new values
// are stored first, so the next call compares with them.
void wxZeruZarurereBrowserTreeGrid::configurationChanged() {
  if (configuration.browserFullHierarchicalNames != mUseFullHierarchicalNames ||
      configuration.browserParameterKind != mRunParameterStyle) {
    mUseFullHierarchicalNames = configuration.browserFullHierarchicalNames;
    mRunParameterStyle = configuration.browserParameterKind;
    rebuildKeepingExpanders();
  }
  if (configuration.browserFont != font) {
    setFont(configuration.browserFont);
    // The groups and their visible rows stay as they are.
    dataChanged(false, true);
  }
}

// Mirrors a highlight made elsewhere as a row selection, if the configuration asks for it. A curve
// without a matching row changes nothing beyond the clearing.
void wxZeruZarurereBrowserTreeGrid::curveHighlightedImpl(const wxCurveDescription& description, bool clearOthers,
                                                         bool highlighted) {
  const unsigned mode = configuration.browserSelectHighlightedCurves;
  if (mode != zeruZarurereConfiguration::browser_select_if_visible &&
      mode != zeruZarurereConfiguration::browser_select_always)
    return;
  // Saved and not simply set to true afterwards, because this can run inside one of the callbacks
  // above, where the flag is already down.
  const bool saved = mSelectionCallbacksEnabled;
  mSelectionCallbacksEnabled = false;
  // Wrapped in a lambda so that each early return still reaches the line that restores the flag.
  [&] {
    if (clearOthers) {
      clearSelection();
      if (!highlighted) return;
    }
    const ox3::cPostProcessCurveDescription& curve = description.postProcessDescription;
    if (curve.section == nullptr) return;
    if (!curve.sweepPermutation.empty()) {
      computeSweepVariablesPermutationArray(*curve.section, false);
      // Sweep indices have a meaning only for one order of the sweep variables. If the browser's
      // order for this section differs, the indices would lead to another curve's row.
      if (curve.sweepPermutation != mSweepVariablePermutation) return;
    }
    unsigned row = 0;
    if (!findCurveItem(row, curve.section, curve.curveIndex, curve.sweepIndices) || row >= mRows.size()) return;
    if (highlighted) {
      // Scrolling to a hidden row belongs to the "always" mode; the other mode selects the row
      // where it is.
      if (mode == zeruZarurereConfiguration::browser_select_always && !checkIsVisible(row)) ensureVisible(row);
      selectRow(row, false);
    } else {
      deselectRow(row, false);
    }
  }();
  mSelectionCallbacksEnabled = saved;
}
