// The spreadsheet's model: building, the grid's questions, removal, undo
// and redo.

#include "viewer/table/wxTreeGridData.h"

#include <algorithm>

#include "viewer/commands/wxZeruZarurereActionNumbers.h"
#include "viewer/table/cExportTableDataDialog.h"
#include "waveform/gridexport/exportGridHandle.h"
#include "waveform/model/cCurvePlotDataSection.h"
#include "waveform/model/cCurvePlotVariable.h"

using namespace zeruZarurereActionNumber;

// The base class gets this object as the source of its cell data. The setup waits for create() in
// the body, because it needs gridList and undoBuffer, which are constructed only after the base.
wxTreeGridData::wxTreeGridData(gtkOxWidget* parent, wxZeruZarurereConfiguration& configuration,
                               wxZeruZarurereWidgetVirtual& owner, int x, int y, int width, int height)
    : wxTreeGridImpl(parent, *this, x, y, width, height), configuration(configuration), owner(owner) {
  create();
}

wxTreeGridData::~wxTreeGridData() {
  // The data model is torn down with the viewer: nobody may give load
  // references back to sections that go first.
  if (configuration.applicationClosing) {
    gridList.clearSectionPtrsForDestructor();
    undoBuffer.clearSectionPtrsForDestructor();
  }
}

void wxTreeGridData::create() {
  setWidgetLabel("wxTreeGridData");
  groupRemovals = false;
  selectionCallBacksEnabled = true;
  setWidgetAcceptsFileNameDrops(oxSystemSettings::dnd_external);
  setWidgetAcceptsStringDrops(oxSystemSettings::dnd_external);
  setWidgetAcceptsHtmlDrops(oxSystemSettings::dnd_external);
  colMenuEnabled = true;
  // Only a starting value: clear() below reaches refreshGridOptionsAndGrid(), which sets it again
  // from the number of sweeps.
  sortingAllowed = true;
  removingAllowed = true;
  reorderingAllowed = true;
  expanderMenuItems = true;
  rowSelectionEnabled = false;
  rowSuppressionAllowed = false;
  sortIndicatorsShown = true;
  colSelectionEnabled = true;
  cellSelectionEnabled = true;
  singleColSorting = true;
  inverseButtonShown = true;
  sortByHeaderClick = false;
  cellMargin = 5;
  firstRowNumber = 0;
  applyConfiguration();
  // Must come before clear(), whose call of setActiveWindow() copies the flag into the menu state.
  rowsAndColumnsInverted = configuration.spreadsheetInvertRowsAndColumns;
  clear(true);
  rightButtonDrag = false;
  exportDialogFlag = false;
}

// Copies the settings into the grid list and the grid but redraws nothing, so a caller that
// changes a visible table has to refresh it afterwards. The inversion of rows and columns is not
// among them; create() reads that one.
void wxTreeGridData::applyConfiguration() {
  const auto& c = configuration;
  gridList.setFlagAcceptSeveralSweepVariables(c.spreadsheetAcceptSeveralSweepVariables);
  gridList.setTableComplexCurveRepresentation(conversion_type(c.spreadsheetComplexRepresentation));
  gridList.setFlagSplitComplexCurves(c.spreadsheetSplitComplexCurves);
  gridList.setInterpolateMissingValues(c.spreadsheetInterpolateMissingValues);
  gridList.setTableCompareValuesRelEps(c.sweepValuesRelativeError);
  gridList.setPrecision(c.spreadsheetPrecision);
  // The offset stays 0 unless the local time check changes it, so the check has to run before the
  // offset is handed on.
  int offset = 0;
  gridList.setFlagUseLocalTime(c.checkIfLocalTimeIsUsed(offset));
  gridList.setUniversalTimeOffset(offset);
  useExpanders = c.spreadsheetUseExpanders;
  repeatValuesInExpander = c.spreadsheetRepeatValues;
  expanderRowCellsShown = repeatValuesInExpander;
  checkXAxisUnit = c.checkXAxisUnitInSpreadsheet;
  colDragDistance = c.dragStartDistance;
  rightButtonDragsEnabled = c.customerSpecialization == 1;
  setFont(c.spreadsheetFont);
}

// Empties the table and forgets the pending drop, the export text and the copy failure flags. The
// undo buffer only has its failure flags reset here.
void wxTreeGridData::clear(bool resetDefaults) {
  gridList.clear(resetDefaults);
  reportRefusals = true;
  undoBuffer.resetCopyFailureFlags();
  gridList.resetCopyFailureFlags();
  dropPositionValid = false;
  dropRow = dropColumn = dragSourceColumn = 0;
  // Has to follow gridList.clear(), since the filter, sorting and expander options are derived
  // from the sweep count that is left.
  refreshGridOptionsAndGrid();
  setActiveWindow();
  lastExportFormat = TreeGridExportFormatType(0);
  exportString.clear();
  internalMove = false;
}

// The sweep count decides the layout. With two or more sweeps the grid may use expanders and
// sorting is off; with none or one it is a plain sortable table. For example, one sweep gives
// dataChanged(false, false) even if the caller passes keepExpanders as true.
void wxTreeGridData::refreshGridOptionsAndGrid(bool keepExpanders) {
  const unsigned n = sweepCount();
  filtersEnabled = n > 0;
  filterButtonShown = n > 0;
  if (n >= 2) {
    sortingAllowed = false;
    dataChanged(useExpanders, keepExpanders);
  } else {
    sortingAllowed = true;
    dataChanged(false, false);
  }
}

void wxTreeGridData::updateGrid(bool keepExpanders) { refreshGridOptionsAndGrid(keepExpanders); }

void wxTreeGridData::logRefusal(const std::string& text) {
  if (reportRefusals && !text.empty()) logger().debugMsg(text);
}

void wxTreeGridData::statusMessage(unsigned severity, const std::string& text, const std::string& detail) {
  owner.zeruZarurereVirtualStatusBarMessage(severity, text, detail);
}

// Adds one curve to the model, or refuses it with false and a logged reason. True does not prove
// that a column was added: a curve already present also gives true, so a caller that needs to know
// compares the size of colToCurveMap() before and after. The grid itself is not refreshed here.
bool wxTreeGridData::addCurveToPlotData(wxCurveDescription& description, conversion_type conversion) {
  ox3::cPostProcessCurveDescription& h = description.postProcessDescription;
  ox3::cCurvePlotDataSection* section = h.section;
  const ox3::cCurvePlotVariable* curve = description.getCurvePlotVariablePtr();
  if (section == nullptr || curve == nullptr) return false;
  // A conversion has a meaning for complex values only. Real curves get the undefined one whatever
  // the caller passed, so the duplicate check below compares them alike; a complex curve without a
  // choice takes the representation set for the table.
  if (!ox3::exportGridHandle::holdsComplexValues(h)) {
    conversion = ox3::derivedCurveFunction::conversion_undefined;
  } else if (conversion == ox3::derivedCurveFunction::conversion_undefined) {
    conversion = gridList.getTableComplexCurveRepresentation();
  }
  // Drops the message of an earlier curve, so that a refusal logged below belongs to this one.
  gridList.clearErrorMessage();
  if (curve->checkIsParameterizedCurve()) {
    // A parameterized curve fits a table with no sweep yet or with exactly one; with two sweep
    // columns, for example, it is refused.
    if (sweepCount() != 0 && sweepCount() != 1) {
      undoBuffer.incompatNbSweepVariables = true;
      gridList.setFlagIncompatNbSweepVariables();
      logRefusal("Incompatible number of sweep curves.");
      return false;
    }
    if (!gridList.checkSweepUnitCorrepondsImpl(h.sweepPermutation, *section, *curve, checkXAxisUnit) ||
        gridList.checkMoreThanOneSectionAndMoreThanOneSweepVariable(section, true)) {
      logRefusal(gridList.errorMessage());
      return false;
    }
    if (gridList.getFlagCheckIfCurveAlreadyExists() && gridList.checkIfCurveAlreadyExists(description, conversion, true))
      return true;
    wxTreeGridSectionData* data = gridList.createSectionData(section, true);
    const unsigned index = data->add(description, conversion);
    // The position in this map is the column of the curve without the sweep columns, and the entry
    // pairs the section data with the index of the curve in it. With 2 sweeps, map entry 3 is
    // total column 5. Code that adds, removes or moves curves has to keep map and grid columns in
    // step.
    gridList.colToCurveMap().emplace_back(data, index);
    updateSweepVariables(description, true);
    return true;
  }
  // An empty table takes any sweeps, as its first curve defines them. Later curves have to match
  // the sweeps already there.
  if (sweepCount() > 0 && !gridList.checkIfSweepDataTypesCorrespondImpl(*section, description, false)) {
    // A refusal always leaves its reason for the paste and drop message.
    if (!gridList.getFlagIncompatDataType() && !gridList.getFlagIncompatX() &&
        section->mSweepVariables.size() != sweepCount())
      gridList.setFlagIncompatNbSweepVariables();
    logRefusal(gridList.errorMessage());
    return false;
  }
  if (!gridList.checkSweepUnitCorrepondsImpl(h.sweepPermutation, *section, *curve, checkXAxisUnit) ||
      gridList.checkMoreThanOneSectionAndMoreThanOneSweepVariable(section, false)) {
    logRefusal(gridList.errorMessage());
    return false;
  }
  // With more than one sweep, duplicates are looked for even if the flag is off; with fewer, only
  // the flag decides.
  if ((gridList.getFlagCheckIfCurveAlreadyExists() || sweepCount() > 1) &&
      gridList.checkIfCurveAlreadyExists(description, conversion, false))
    return true;
  wxTreeGridSectionData* data = gridList.findOrCreateSectionData(section, false);
  const unsigned index = data->add(description, conversion);
  updateSweepVariables(description, false);
  gridList.colToCurveMap().emplace_back(data, index);
  return true;
}

// Only the first curve defines the sweep columns; once there are any, the call does nothing. For
// an ordinary curve with two or more sweeps it also marks each sweep column with its sort
// direction.
void wxTreeGridData::updateSweepVariables(const wxCurveDescription& description, bool xyCurve) {
  if (sweepCount() > 0) return;
  gridList.updateSweepVariables(description, xyCurve);
  if (xyCurve) return;
  const ox3::cCurvePlotDataSection* section = description.postProcessDescription.section;
  if (section == nullptr) return;
  const auto n = static_cast<unsigned>(section->mSweepVariables.size());
  if (n < 2 || sweepCount() < 2) return;
  const std::vector<unsigned>& perm = description.postProcessDescription.sweepPermutation;
  // Sweep p of the section marks total column p: a permutation {1, 0} handles column 1 first and
  // then column 0. Entries out of range are skipped.
  for (unsigned i = 0; i < n && i < perm.size(); ++i) {
    const unsigned p = perm[i];
    if (p >= n) continue;
    auto& sweep = const_cast<ox3::cCurvePlotSweepVariable&>(section->mSweepVariables[p]);
    // Whatever is not found to be decreasing counts as ascending.
    if (ox3::derivedCurveFunction::check_monotony_decreasing(sweep.computeMonotonyTypeIfNecessary()))
      setTotalColIsSortedDescending(p);
    else
      setTotalColIsSortedAscending(p);
  }
}

void wxTreeGridData::splitComplexCurves() {
  if (gridList.splitComplexCurvesImpl()) refreshGridOptionsAndGrid(sweepCount() >= 2);
}

// Lets each section data object take in its reloaded values, then chooses the cheapest update that
// is enough: a rebuild of the rows, a redraw, or nothing.
void wxTreeGridData::redrawAfterReload() {
  bool rowsChanged = false, valuesChanged = false;
  unsigned objects = 0;
  for (auto& data : gridList.sectionData()) {
    bool rows = false, values = false;
    data.redrawAfterReload(rows, values);
    rowsChanged |= rows;
    valuesChanged |= values;
    ++objects;
  }
  bool rebuild = false;
  // With a single section, changed rows need a rebuild only if their number differs. If 100 rows
  // were reloaded as 100, a redraw will do; if they became 120, the rows are built anew. With
  // several sections, one row count does not settle it, so a change of rows in one of them is
  // enough.
  if (objects == 1 && rowsChanged) {
    rebuild = gridList.sectionData().front().computeNbOfRows(gridList.getFlagAcceptSeveralSweepVariables()) !=
              gridList.getNumberOfRows();
  } else if (objects >= 2) {
    rebuild = rowsChanged;
  }
  if (rebuild) {
    // The rows have to be computed before the grid is told to read them again.
    gridList.handleAddedSectionData();
    refreshGridOptionsAndGrid();
  } else if (rowsChanged || valuesChanged) {
    redraw(true, true);
  }
}

void wxTreeGridData::closeAllThatIsMarked() {
  const bool enabled = undoBuffer.getFlagUndoBufferEnabled();
  // Curves whose data are closing must not be recorded as removals that could be undone. The
  // earlier state of the flag is put back after the loop, and then the undo buffer drops its own
  // marked curves.
  undoBuffer.setFlagUndoBufferEnabled(false);
  const unsigned sweeps = sweepCount();
  // Runs from the last curve to the first, since a removal shifts the columns behind it. The
  // decrement inside the condition keeps the unsigned counter right: 3 curves give 2, 1, 0.
  for (unsigned c = gridList.getNumberOfOrdinaryVariables(); c-- > 0;) {
    const wxCurveDescription* d = gridList.getDescPtrFromColIndex(c);
    // A column without a description is removed too.
    if (d == nullptr || wxTreeGridCurveIsClosing(d->postProcessDescription)) removeTotalColumn(c + sweeps);
  }
  undoBuffer.setFlagUndoBufferEnabled(enabled);
  undoBuffer.closeAllThatIsMarked();
}

void wxTreeGridData::highlightCurve(const wxCurveDescriptionBase& curve, bool clearOthers) {
  // Without this, selecting the columns here would report the highlighting back to the owner
  // through treeGridVirtualColSelected().
  selectionCallBacksEnabled = false;
  bool first = true;
  const unsigned sweeps = sweepCount();
  for (unsigned c = 0; c < gridList.getNumberOfOrdinaryVariables(); ++c) {
    const wxCurveDescription* d = gridList.getDescPtrFromColIndex(c);
    // The comparison leaves the conversion out, so one complex curve shown in several columns has
    // all of them selected.
    if (d == nullptr || !(d->postProcessDescription == curve.postProcessDescription)) continue;
    // Only the first hit may clear the old selection; a later one would otherwise deselect the
    // columns found before it.
    selectCol(c + sweeps, clearOthers && first);
    first = false;
  }
  // The curve is not in this table, but the old selection still has to go if the caller asked for
  // that.
  if (first && clearOthers) clearSelection();
  redraw(true, true);
  selectionCallBacksEnabled = true;
}

// Brings the menu state up to date. The owner is asked first, and its "handled" serves as a yes: a
// table that is neither the active tab nor detached leaves the menu alone.
void wxTreeGridData::setActiveWindow() {
  wxZeruZarurereAction current(false, act_query_active_tab);
  owner.zeruZarurereVirtualCallBackAction(current);
  wxZeruZarurereAction detached(false, act_query_detached);
  owner.zeruZarurereVirtualCallBackAction(detached);
  if (!current.handled && !detached.handled) return;
  wxTreeGridMenuState state;
  const bool curves = checkIfCurvesAreSelected();
  // Cutting and removing need a selected curve column, while selected cells or a sweep column are
  // enough for copying.
  state.cutPossible = state.removePossible = curves;
  state.copyPossible = curves || checkIfCellsAreSelected();
  state.undoPossible = undoBuffer.checkCanUndo();
  state.redoPossible = undoBuffer.checkCanRedo();
  state.noCurves = nbOfTotalCols == 0;
  state.splitComplexCurves = gridList.getFlagSplitComplexCurves();
  state.interpolateMissingValues = gridList.getInterpolateMissingValues();
  state.invertRowsAndColumns = rowsAndColumnsInverted;
  state.repeatValuesInExpander = repeatValuesInExpander;
  state.repeatValuesPossible = sweepCount() >= 2;
  updateGridMenu(false, state, pageMenuFlags);
}

void wxTreeGridData::updateGridMenu(bool force, const wxTreeGridMenuState& source, wxTreeGridMenuState& target) {
  // Notifies the owner only when something differs from the last reported state, so
  // setActiveWindow() can be called after each small change. With force set, it always notifies.
  if (!force && source == target) return;
  target = source;
  owner.zeruZarurereVirtualCallBackAction(act_menu_activation_changed);
}

bool wxTreeGridData::checkIfCurvesAreSelected() const {
  // Starts behind the sweep columns, so a selection of sweeps alone does not count as selected
  // curves.
  for (unsigned c = sweepCount(); c < nbOfTotalCols; ++c)
    if (getTotalColIsSelected(c)) return true;
  return false;
}

bool wxTreeGridData::checkIfCellsAreSelected() const { return anyColSelected || anyRowSelected || anyCellSelected; }

void wxTreeGridData::selectAll() { selectAllColumns(); }

// Gives the sweeps of the section in the order their columns are displayed. With the permutation
// {2, 0, 1} and the sweep columns displayed as 1, 0, 2, the result is {0, 2, 1}. An empty result
// means there is no usable order.
void wxTreeGridData::computeSweepPermutationArray(const wxTreeGridSectionData& data, std::vector<unsigned>& out) const {
  out.clear();
  const std::vector<unsigned>* perm = data.sweepPermutationArray();
  const unsigned n = sweepCount();
  if (perm == nullptr || perm->size() != n || effectiveToTotalCol.size() <= n || n == 0) return;
  // Stops at the first curve column. If a sweep column is hidden or stands behind a curve, fewer
  // than n entries are found and the result is emptied.
  for (unsigned i = 0; i < effectiveToTotalCol.size() && effectiveToTotalCol[i] < n; ++i)
    out.push_back((*perm)[effectiveToTotalCol[i]]);
  if (out.size() != n) out.clear();
}

// Counts up one level and sets the levels inside it back to 0, like an odometer. With perm {1, 0,
// 2}, indices {4, 2, 7} and level 0, the result is {0, 3, 0}. Nothing is carried over, so the
// caller has to check the raised index against its limit.
void wxTreeGridData::incrementIndexArray(const std::vector<unsigned>& perm, std::vector<unsigned>& indices,
                                         unsigned level) {
  if (level >= perm.size() || perm[level] >= indices.size()) return;
  ++indices[perm[level]];
  for (unsigned k = level + 1; k < perm.size(); ++k)
    if (perm[k] < indices.size()) indices[perm[k]] = 0;
}

// ---- the grid's questions

std::string wxTreeGridData::treeGridVirtualGetColHeaderLabel(unsigned column) const {
  return gridList.getColHeaderLabelImpl(column);
}

std::string wxTreeGridData::treeGridVirtualGetColHeaderToolTip(unsigned column) const {
  return gridList.getColHeaderToolTipImpl(column);
}

std::string wxTreeGridData::treeGridVirtualGetValue(unsigned column, unsigned row) {
  return gridList.getValueApartImpl(column, row);
}

double wxTreeGridData::treeGridVirtualGetDoubleValue(unsigned column, unsigned row) {
  return gridList.getDoubleValueImpl(column, row);
}

void wxTreeGridData::treeGridVirtualGetDoubleVectorValue(unsigned column, unsigned row, std::vector<double>& values) {
  gridList.getDoubleVectorValueImpl(column, row, values);
}

bool wxTreeGridData::treeGridVirtualIsEnabled(unsigned column, unsigned row) { return gridList.isEnabled(column, row); }

treeGridVirtual::data_type wxTreeGridData::treeGridVirtualGetColType(unsigned column) const {
  switch (static_cast<unsigned>(gridList.getColTypeImpl(column))) {
    case ox3::curvePlotProperties::data_double: return treeGridVirtual::type_real;
    case ox3::curvePlotProperties::data_double_complex: return treeGridVirtual::type_complex;
    default: return treeGridVirtual::type_text;
  }
}

// Expanders need an outer sweep to group by, hence at least two sweeps, whatever the setting says.
bool wxTreeGridData::treeGridVirtualGetGridUsesExpanders() const { return useExpanders && sweepCount() >= 2; }

// Null stands for a sweep column; the callers use this to leave sweeps out of what they report to
// the owner.
const wxCurveDescription* wxTreeGridData::curveOfColumn(unsigned column) const {
  if (column < sweepCount()) return nullptr;
  return gridList.getDescPtrFromColIndex(column - sweepCount());
}

// Expects the index without the sweep columns. An index past the map gives the undefined
// conversion.
wxTreeGridData::conversion_type wxTreeGridData::conversionOfCurve(unsigned curveIndex) const {
  if (curveIndex >= gridList.colToCurveMap().size()) return ox3::derivedCurveFunction::conversion_undefined;
  const auto& entry = gridList.colToCurveMap()[curveIndex];
  conversion_type conversion = ox3::derivedCurveFunction::conversion_undefined;
  entry.first->getDescPtrFromCurveIndex(entry.second, conversion);
  return conversion;
}

// Selecting a sweep column updates the menu but is not reported as a highlighted curve.
void wxTreeGridData::treeGridVirtualColSelected(unsigned column, bool flag) {
  if (!selectionCallBacksEnabled) return;
  setActiveWindow();
  if (const wxCurveDescription* d = curveOfColumn(column)) owner.zeruZarurereVirtualCurveHighlighted(*d, flag);
}

void wxTreeGridData::treeGridVirtualColDeselected(unsigned column, bool flag) {
  if (!selectionCallBacksEnabled) return;
  setActiveWindow();
  if (const wxCurveDescription* d = curveOfColumn(column)) owner.zeruZarurereVirtualCurveUnhighlighted(*d, flag);
}

void wxTreeGridData::treeGridVirtualColHeaderActivated(unsigned column) {
  if (!selectionCallBacksEnabled) return;
  setActiveWindow();
  bool left = false, right = false, control = false, shift = false;
  getMouseStatus(left, right, control, shift);
  if (const wxCurveDescription* d = curveOfColumn(column)) owner.zeruZarurereVirtualCurveActivated(*d, !control);
}

// ---- removal, undo and redo

void wxTreeGridData::treeGridVirtualColHasBeenRemoved(unsigned column) {
  // The grid counts the sweep columns, removeCurve() does not.
  if (column < sweepCount()) return;
  removeCurve(column - sweepCount());
  setActiveWindow();
}

// Records the curve for undo, takes it out of the model and rebuilds the rows if they are
// affected. Outside a group each call opens an undo entry of its own; inside one,
// removeSelectedColumns() has opened a common entry.
void wxTreeGridData::removeCurve(unsigned curveIndex) {
  if (curveIndex >= gridList.colToCurveMap().size()) return;
  // A copy, because the removal below changes the map this entry comes from.
  const auto entry = gridList.colToCurveMap()[curveIndex];
  if (!groupRemovals) undoBuffer.removedCurves();
  // Has to happen before removeCurveImpl(), while the description and the conversion can still be
  // looked up.
  if (const wxCurveDescription* d = entry.first->getDescPtrFromCurveIndex(entry.second))
    undoBuffer.addToRemovedCurves(*d, conversionOfCurve(curveIndex), curveIndex);
  if (!groupRemovals) undoBuffer.removeLastEntryIfEmpty();
  const unsigned rows = gridList.getNumberOfRows();
  if (!gridList.removeCurveImpl(entry.first, entry.second, curveIndex)) return;
  // If the curve took rows with it or was the last one, the rows have to be built again; otherwise
  // the remaining columns stay valid as they are.
  if (gridList.getNumberOfRows() != rows || gridList.checkIsEmpty()) {
    gridList.handleAddedSectionData();
    refreshGridOptionsAndGrid();
  }
  setActiveWindow();
}

void wxTreeGridData::removeSelectedColumns(bool refresh) {
  // The return comes before groupRemovals is set, so later single removals still get their own
  // undo entries.
  if (nbOfTotalCols > 0 && checkAllColumnsAreSelected()) {
    clear(true);
    return;
  }
  // One entry is opened for the whole selection, so a single undo brings all its curves back. It
  // is dropped again if no curve was recorded, for example when only sweep columns were selected.
  undoBuffer.removedCurves();
  groupRemovals = true;
  treeGridInternalRemoveSelectedColumns(refresh);
  undoBuffer.removeLastEntryIfEmpty();
  groupRemovals = false;
}

// Takes the curves of an entry out of the table, for undoing an addition or repeating a removal.
// Curves no longer found are skipped.
void wxTreeGridData::performUndoRedoActionRemove(wxTreeGridUndoBuffer::cEntry& entry) {
  const size_t objects = gridList.sectionData().size();
  bool removed = false;
  for (auto record = entry.records.rbegin(); record != entry.records.rend(); ++record) {
    unsigned c = record->column;
    if (!gridList.findColIndex(record->curve, record->conversion, c)) continue;
    // Columns may have moved since the entry was made. The place found now is written back, so
    // that the opposite action puts the curve there again.
    record->column = c;
    removeTotalColumn(c + sweepCount());
    removed = true;
  }
  if (removed && objects != gridList.sectionData().size()) {
    gridList.handleAddedSectionData();
    refreshGridOptionsAndGrid();
  }
}

// Puts the curves of an entry back, for undoing a removal or repeating an addition. Going
// backwards matters for a removal, whose columns were noted one after the other: from A B C D, B
// goes from 1 and then D from 2. Undo puts D at 2 and then B at 1, which gives A B C D.
void wxTreeGridData::performUndoRedoActionAdd(wxTreeGridUndoBuffer::cEntry& entry) {
  const size_t objects = gridList.sectionData().size();
  bool appended = false;
  bool insertedOnly = true;
  for (auto record = entry.records.rbegin(); record != entry.records.rend(); ++record) {
    wxCurveDescription curve(record->curve);
    const size_t before = gridList.colToCurveMap().size();
    // The size is compared as well, because a curve that is already there also returns true
    // without a new map entry.
    if (!addCurveToPlotData(curve, record->conversion) || gridList.colToCurveMap().size() == before) continue;
    auto& map = gridList.colToCurveMap();
    const unsigned last = static_cast<unsigned>(map.size() - 1);
    // A new curve always arrives at the end of the map and is moved to its old place. With 2
    // sweeps, 5 curves after adding and recorded column 1, entry 4 moves to 1 and the grid gets a
    // new total column 3. Once a section object was added, the curve stays at the end, as a
    // rebuild follows anyway.
    if (record->column < last && objects == gridList.sectionData().size()) {
      const auto moved = map.back();
      map.pop_back();
      map.insert(map.begin() + record->column, moved);
      insertTotalColumn(record->column + sweepCount(), 1);
    } else {
      appended = true;
      insertedOnly = false;
    }
  }
  // A new section object may change the rows, so everything is rebuilt without keeping the
  // expanders. Appended columns rebuild too but keep them, and columns inserted in place need only
  // a redraw.
  if (objects != gridList.sectionData().size()) {
    gridList.handleAddedSectionData();
    refreshGridOptionsAndGrid(false);
  } else if (appended) {
    gridList.handleAddedSectionData();
    refreshGridOptionsAndGrid(sweepCount() >= 2);
  } else if (insertedOnly) {
    redraw(true, true);
  }
}

void wxTreeGridData::performUndoAction() {
  const bool enabled = undoBuffer.getFlagUndoBufferEnabled();
  if (wxTreeGridUndoBuffer::cEntry* entry = undoBuffer.getPreviousUndo()) {
    // Keeps the additions and removals made while undoing from being recorded as new steps. The
    // flag goes back to what it was, not simply to true.
    undoBuffer.setFlagUndoBufferEnabled(false);
    if (entry->type == wxTreeGridUndoBuffer::entry_added)
      performUndoRedoActionRemove(*entry);
    else
      performUndoRedoActionAdd(*entry);
    undoBuffer.setFlagUndoBufferEnabled(enabled);
  }
  setActiveWindow();
}

// Mirrors performUndoAction() with the two cases swapped. If there is nothing to redo, only the
// menu state is updated.
void wxTreeGridData::performRedoAction() {
  const bool enabled = undoBuffer.getFlagUndoBufferEnabled();
  if (wxTreeGridUndoBuffer::cEntry* entry = undoBuffer.getNextRedo()) {
    undoBuffer.setFlagUndoBufferEnabled(false);
    if (entry->type == wxTreeGridUndoBuffer::entry_added)
      performUndoRedoActionAdd(*entry);
    else
      performUndoRedoActionRemove(*entry);
    undoBuffer.setFlagUndoBufferEnabled(enabled);
  }
  setActiveWindow();
}

// Moves a sweep column among the sweep columns; the first argument is the source and the last one
// the target. A refused move leaves "handled" untouched, so the sender can tell.
void wxTreeGridData::executeActionMoveColumn(wxZeruZarurereAction& action) {
  if (action.doubleArguments.empty()) return;
  const long long source = action.getIntArgument(0);
  const double target = action.doubleArguments.back();
  const unsigned n = sweepCount();
  // Written as !(target >= 0) so that NaN is refused too. With both limits checked, the cast below
  // is in range and cuts off a fraction: 1.7 becomes 1.
  if (source < 0 || source >= n || !(target >= 0) || target >= n) return;
  treeGridInternalMoveColumns(static_cast<unsigned>(source), static_cast<unsigned>(target));
  action.handled = true;
}

// ---- call-backs of the Export Data dialog

void wxTreeGridData::exportDataDialog() {
  // Reloading stays off while the dialog is open. It comes back with act_dialog_closed below,
  // which the dialog's page sends from its destructor, so a cancelled export restores it as well.
  owner.zeruZarurereVirtualCallBackAction(act_disable_file_reloading);
  cExportTableDataDialog dialog(this, configuration, *this);
  dialog.enableItemsForTable(treeGridVirtualGetGridUsesExpanders(), gridList.getTableCompareValuesRelEps(),
                             rowsAndColumnsInverted, checkIfCurvesAreSelected(),
                             gridList.getInterpolateMissingValues());
  dialog.showDialogModal();
}

void wxTreeGridData::zeruZarurereVirtualCallBackAction(wxZeruZarurereAction& action) {
  // This object is the owner the dialog calls back. Actions other than these two are ignored and
  // not passed on to the table's own owner.
  switch (action.actionNumber()) {
    case act_export_dialog_confirmed:
      exportFromDialog(-1e300, 1e300);
      // On confirmation the dialog has stored its options in the configuration, which therefore
      // counts as changed.
      configuration.setFlagConfigChanged(true);
      break;
    case act_dialog_closed:
      owner.zeruZarurereVirtualCallBackAction(act_reenable_file_reloading);
      break;
    default: break;
  }
}
