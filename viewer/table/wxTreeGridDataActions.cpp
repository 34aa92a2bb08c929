// The spreadsheet's column menu, sorting, filters and action dispatcher.

#include "viewer/commands/wxZeruZarurereActionNumbers.h"
#include "viewer/commands/wxZeruZarurereCommandNumbers.h"
#include "viewer/curves/wxCurveStyle.h"
#include "viewer/table/wxTreeGridData.h"

using namespace zeruZarurereActionNumber;
using namespace zeruZarurereCommandNumber;

namespace {

// These ids are offsets: the menu adds firstId to them, while treeGridVirtualExecuteColMenuAction
// compares them directly with the id it receives. Complex conversions are numbered from 0 and the
// bus entries take 10102 to 10121. A changed value must keep the split id and both ranges apart,
// because the id alone decides which action runs.
constexpr unsigned wxTreeGridDataSplitId = 10100;
constexpr unsigned wxTreeGridDataFirstBusId = 10102;
constexpr unsigned wxTreeGridDataMaxBusEntries = 20;
// More pages than any table has: a scroll by it reaches the last or first row.
constexpr int wxTreeGridDataPagesToEitherEnd = 100000;

using wxTreeGridDataConversion = ox3::derivedCurveFunction::complex_data_conversion_type;

// The commands of the language that the table carries out whenever it is
// asked; undo and redo answer for themselves.
bool wxTreeGridDataCarriesOutCommand(unsigned number) {
  // executeAction asks this after its switch and then sets handled, even if the command found
  // nothing to do, as with a copy while nothing is selected.
  switch (number) {
    case cmd_copy_curve:
    case cmd_cut_curve:
    case cmd_remove_curve:
    case cmd_select_all_curves:
    case cmd_move_left:
    case cmd_move_right:
    case cmd_move_up:
    case cmd_move_down:
    case cmd_move_page_up:
    case cmd_move_page_down:
    case cmd_move_end:
    case cmd_move_home: return true;
    default: return false;
  }
}

// Both halves of the conversion are given: the column can be split.
bool wxTreeGridDataIsPair(wxTreeGridDataConversion conversion) {
  wxTreeGridDataConversion first{}, second{};
  ox3::derivedCurveFunction::split_conversion_type(conversion, first, second);
  return first != ox3::derivedCurveFunction::conversion_none && second != ox3::derivedCurveFunction::conversion_none;
}

// One radio entry per complex conversion, the current one ticked.
void wxTreeGridDataConversionMenu(ox3::cOxMenuEntry& menu, unsigned firstId, wxTreeGridDataConversion current) {
  ox3::cOxMenuEntry* sub = menu.addSubItem("Complex Curve Representation", 0);
  for (unsigned i = 0; i < ox3::derivedCurveFunction::get_nb_conversion_type_strings(); ++i) {
    wxTreeGridDataConversion conversion{};
    const std::string name = ox3::derivedCurveFunction::conversion_type_to_string(i, conversion);
    // The entry's offset is the same index i that conversion_type_to_string takes, so
    // treeGridVirtualExecuteColMenuAction gets the conversion back by passing the id to that
    // function again. Ticking compares the conversion itself, not the index.
    sub->items.emplace_back(static_cast<long>(firstId + i), ox3::oxMenuEntry::radio_item, name, conversion == current,
                            true, 0u);
  }
}

}  // namespace

void wxTreeGridData::treeGridVirtualAppendMenuItemsToColMenu(unsigned column, ox3::cOxMenuEntry& menu,
                                                             unsigned firstId) {
  const unsigned n = sweepCount();
  // Sweep variables fill the columns below n and curves follow from n on, while gridList counts
  // curves from 0. With two sweep variables, column 5 is therefore curve 3.
  if (column >= n) {
    const unsigned c = column - n;
    conversion_type conversion{};
    if (gridList.checkIfCurveIsComplex(c, conversion)) {
      wxTreeGridDataConversionMenu(menu, firstId, conversion);
      // Splitting is offered only if the conversion now in use breaks into two halves; any other
      // complex curve gets the representation submenu alone.
      if (wxTreeGridDataIsPair(conversion))
        menu.items.emplace_back(static_cast<long>(firstId + wxTreeGridDataSplitId), ox3::oxMenuEntry::plain_item,
                                "Split Complex Curve", false, true, 0u);
    }
    unsigned width = 0;
    if (gridList.checkIfCurveIsDigital(c, width)) {
      std::vector<std::string> names;
      wxCurveStyle::getDigitalDataAsStrings(names);
      const wxCurveDescription* d = gridList.getDescPtrFromColIndex(c);
      // If there is no description for the column, format 0 is the one ticked.
      const unsigned current = d != nullptr ? static_cast<unsigned>(d->postProcessDescription.digitalFormat) : 0;
      ox3::cOxMenuEntry* sub = menu.addSubItem("Bus Value Representation", 0);
      // The cap keeps the ids inside the range that the executing method recognises as bus
      // formats. A twenty-first name would get offset 10122 and be taken for a complex conversion
      // index there.
      for (unsigned i = 0; i < names.size() && i < wxTreeGridDataMaxBusEntries; ++i)
        sub->items.emplace_back(static_cast<long>(firstId + wxTreeGridDataFirstBusId + i), ox3::oxMenuEntry::check_item,
                                names[i], i == current, true, 0u);
    }
    return;
  }
  conversion_type conversion{};
  // A sweep column can change its complex representation, but gets neither the split entry nor the
  // bus formats.
  if (gridList.checkIfSweepVariableIsComplex(column, conversion)) wxTreeGridDataConversionMenu(menu, firstId, conversion);
}

void wxTreeGridData::treeGridVirtualExecuteColMenuAction(unsigned column, unsigned id) {
  const unsigned n = sweepCount();
  // The split and bus ids are tested first, since whatever passes both tests is read as a
  // conversion index further down. A split asked for on a sweep column does nothing.
  if (id == wxTreeGridDataSplitId) {
    if (column >= n && gridList.splitComplexVariable(column, column - n)) refreshGridOptionsAndGrid(n >= 2);
    return;
  }
  // The distance from the first bus id is the format number: id 10105 gives digital_data_type 3.
  if (id >= wxTreeGridDataFirstBusId && id < wxTreeGridDataFirstBusId + wxTreeGridDataMaxBusEntries) {
    if (column < n) return;
    gridList.setDigitalBusRepresentation(column - n,
                                         ox3::derivedCurveFunction::digital_data_type(id - wxTreeGridDataFirstBusId));
    redraw(true, true);
    return;
  }
  conversion_type conversion{};
  ox3::derivedCurveFunction::conversion_type_to_string(id, conversion);
  // An index that yields conversion_none changes nothing and causes no redraw.
  if (conversion == ox3::derivedCurveFunction::conversion_none) return;
  if (column < n) {
    gridList.setSweepVariableComplexConversion(column, conversion);
  } else {
    gridList.setCurveComplexConversion(column - n, conversion);
    setColLabelsAndType(column, column + 1);
  }
  redraw(true, true);
}

bool wxTreeGridData::treeGridVirtualCheckColCanBeSorted(unsigned column, bool& ascending, bool& descending,
                                                        bool& unsorted) const {
  const unsigned n = sweepCount();
  // Only sweep columns can be sorted. For a curve column the three output flags stay as the caller
  // set them.
  if (column >= n) return false;
  ascending = descending = true;
  // The unsorted state is offered only with a single sweep variable; with two or more, just the
  // two directions remain.
  unsorted = n == 1;
  return true;
}

bool wxTreeGridData::treeGridVirtualCheckIfSimplifiedSortingIsPossible(int column, unsigned& count, unsigned& step,
                                                                       unsigned& monotony) {
  const unsigned n = sweepCount();
  // The column is signed, so a negative one must be caught before the cast to unsigned. An empty
  // section list has no current sweep values worth reading, and all three outputs stay untouched
  // then.
  if (column < 0 || static_cast<unsigned>(column) >= n || gridList.sectionData().empty()) return false;
  const auto kind = gridList.currentSweepValues()[static_cast<unsigned>(column)].monotony;
  // Monotony is reported as 1 for increasing, 2 for decreasing and 0 for anything else. It is
  // written before the section is asked, so it is set even if the answer below is false.
  monotony = ox3::derivedCurveFunction::check_monotony_increasing(kind)   ? 1
             : ox3::derivedCurveFunction::check_monotony_decreasing(kind) ? 2
                                                                          : 0;
  // With several sweep variables the first section decides and supplies count and step. With one
  // variable the column is a single run over all rows, hence the row count and a step of 1.
  if (n >= 2)
    return gridList.sectionData().front().checkIfSimplifiedSortingIsPossible(static_cast<unsigned>(column), count,
                                                                              step);
  count = gridList.getNumberOfRows();
  step = 1;
  return true;
}

void wxTreeGridData::executeActionSortColumn(wxZeruZarurereAction& action) {
  // The argument is a position among the shown columns, not a total column. It stays a long long
  // until the range check is done, because a negative value cast to unsigned would become a huge
  // index.
  const long long shown = action.getIntArgument(0);
  const unsigned n = sweepCount();
  if (shown < 0 || shown >= n || static_cast<unsigned long long>(shown) >= effectiveToTotalCol.size()) return;
  const unsigned total = effectiveToTotalCol[static_cast<unsigned>(shown)];
  // The shown position is translated first and the result tested again: a shown position below n
  // may still lead to a curve column, which cannot be sorted. Each early return leaves
  // action.handled as it was.
  if (total >= n) return;
  // The comparison ignores case. Any text other than "up" or "down", an empty one included, puts
  // the column back to unsorted.
  const std::string direction = action.getStringArgumentLowerCase(0);
  if (direction == "up")
    setTotalColIsSortedAscending(total);
  else if (direction == "down")
    setTotalColIsSortedDescending(total);
  else
    setTotalColIsUnsorted(total);
  treeGridInternalReSort(static_cast<int>(total));
  action.handled = true;
}

namespace {

// The sweep column whose variable or label carries the name; false when
// none does.
bool wxTreeGridDataFindSweepColumn(const wxTreeGridList& grid, const std::string& name, unsigned& column) {
  if (grid.sectionData().empty()) return false;
  const wxTreeGridSectionData& first = grid.sectionData().front();
  const unsigned n = grid.getNumberOfSweepVariables();
  // Variable names are searched in all columns before any header label is looked at. A variable
  // name in column 2 thus wins over an equal label in column 0, and within each pass the leftmost
  // match counts. The names come from the first section alone.
  for (unsigned i = 0; i < n; ++i) {
    std::string unit;
    if (first.getSweepVariableName(i, ox3::derivedCurveFunction::conversion_undefined, unit,
                                   grid.getFlagAcceptSeveralSweepVariables()) == name) {
      column = i;
      return true;
    }
  }
  for (unsigned j = 0; j < n; ++j) {
    if (first.getSweepVarColHeaderLabel(j, grid.getFlagAcceptSeveralSweepVariables()) == name) {
      column = j;
      return true;
    }
  }
  return false;
}

}  // namespace

bool wxTreeGridData::executeActionAddFilterRule(const std::string& name, const std::string& rule) {
  // An empty table refuses the rule silently, whereas an unknown name in a filled table leaves a
  // debug message.
  if (gridList.sectionData().empty()) return false;
  unsigned column = 0;
  if (wxTreeGridDataFindSweepColumn(gridList, name, column)) return addFilterRule(column, rule);
  configuration.logger.debugMsg("The curve \"" + name + "\" was not found.");
  return false;
}

bool wxTreeGridData::executeActionAddNumberFilterRule(const std::string& name, const std::vector<double>& values) {
  if (gridList.sectionData().empty()) return false;
  unsigned column = 0;
  // The list of numbers goes to the other overload of addFilterRule; the search for the column is
  // the same as for a text rule.
  if (wxTreeGridDataFindSweepColumn(gridList, name, column)) return addFilterRule(column, values);
  configuration.logger.debugMsg("The curve \"" + name + "\" was not found.");
  return false;
}

void wxTreeGridData::executeAction(wxZeruZarurereAction& action) {
  // The count is taken before the switch, so n and keep describe the table as it was before the
  // action, even where a case clears it or changes its columns.
  const unsigned n = sweepCount();
  const bool keep = n >= 2;
  switch (action.actionNumber()) {
    case act_paste_from_sidebar:
    case cmd_paste_curve: executeInternalPasteAction(); break;
    case act_remove_curves_after_cut: removeCurvesAfterCutAndPasteOperation(false); break;
    case act_drop_curves:
    case act_drop_curves_in_plot:
    case act_plot_clipboard_curves: executeActionPlotClipboardCurves(action); break;
    case cmd_copy_curve: executeActionCopyCurves(false); break;
    case cmd_cut_curve: executeActionCopyCurves(true); break;
    case act_set_active_window: setActiveWindow(); break;
    case act_export_data: executeActionExportData(action); break;
    case act_export_data_dialog:
    case cmd_show_export_as_data_dialog: exportDataDialog(); break;
    // Both actions share one method, which looks at the action number again to tell them apart.
    case act_apply_page_parameters:
    case act_split_complex_curves: executeActionSplitComplexCurves(action, keep); break;
    case act_configuration_changed: executeActionConfigurationChanged(); break;
    case act_close_marked:
      closeAllThatIsMarked();
      setActiveWindow();
      break;
    case act_redraw_after_reload: redrawAfterReload(); break;
    case act_set_complex_representation:
      gridList.setTableComplexCurveRepresentation(conversion_type(action.getIntArgument(0)));
      setActiveWindow();
      break;
    case act_tab_closes:
      // Closing the tab also empties the undo buffer, after the clearing; act_clear_plot clears
      // the table in the same way but leaves the buffer alone.
      clear(true);
      undoBuffer.clearUndoBuffer();
      action.handled = true;
      break;
    case act_invert_table_grid: executeActionInvertRowsAndColumns(action.flagArgument, keep); break;
    case act_repeat_values_in_expander: executeActionRepeatValuesInExpander(action.flagArgument); break;
    case act_interpolate_missing_values:
      gridList.setInterpolateMissingValues(action.flagArgument);
      redraw(true, true);
      setActiveWindow();
      break;
    case act_clear_filters: clearAllFilters(); break;
    case act_set_filter:
      action.handled = executeActionAddFilterRule(action.getStringArgument(0), action.getStringArgument(1));
      break;
    case act_set_number_filter:
      // The numbers are handed over as the whole list of double arguments, while the curve name is
      // still the first string argument.
      action.handled = executeActionAddNumberFilterRule(action.getStringArgument(0), action.doubleArguments);
      break;
    case act_clear_plot:
      clear(true);
      action.handled = true;
      break;
    case act_get_number_of_columns:
      action.setIntReturnValue(n, 0);
      action.handled = true;
      break;
    case act_sort_column: executeActionSortColumn(action); break;
    case act_move_column: executeActionMoveColumn(action); break;
    case cmd_remove_curve:
      removeSelectedColumns(true);
      setActiveWindow();
      break;
    case cmd_select_all_curves:
      selectAll();
      redraw(true, true);
      setActiveWindow();
      break;
    case cmd_undo:
      // The answer must be taken before the step is performed, since performing it changes what
      // can still be undone. Redo follows the same order.
      action.handled = undoBuffer.checkCanUndo();
      performUndoAction();
      break;
    case cmd_redo:
      action.handled = undoBuffer.checkCanRedo();
      performRedoAction();
      break;
    case cmd_move_left: scroll(-1, 0); break;
    case cmd_move_right: scroll(1, 0); break;
    case cmd_move_up: scroll(0, -1); break;
    case cmd_move_down: scroll(0, 1); break;
    case cmd_move_page_up: scrollPage(-1); break;
    case cmd_move_page_down: scrollPage(1); break;
    case cmd_move_end: scrollPage(wxTreeGridDataPagesToEitherEnd); break;
    case cmd_move_home: scrollPage(-wxTreeGridDataPagesToEitherEnd); break;
    default: break;
  }
  // A command answers 0 only when the page that carries it out says so, as
  // a plot does.
  if (wxTreeGridDataCarriesOutCommand(action.actionNumber())) action.handled = true;
}

void wxTreeGridData::executeActionPlotClipboardCurves(wxZeruZarurereAction& action) {
  // The flag asks for a replacement, so the old content goes before the new curves are added.
  // Passing true to the copy below makes it read the drag-and-drop entries, not those of the
  // clipboard.
  if (action.flagArgument) clear(true);
  action.flagFound = true;
  action.handled = copySelectedCurvesFromClipboard(true);
  // The drop position serves one insertion only; a later one must not land at an old position.
  dropPositionValid = false;
}

void wxTreeGridData::executeActionCopyCurves(bool cut) {
  // Cells, rows and the x columns hold no curve to move, but their values
  // can be copied as text.
  if (!cut && !checkIfCurvesAreSelected() && checkIfCellsAreSelected()) {
    copySelectedCellsToClipboard();
    return;
  }
  // The list is cleared at the start of the copy, so an empty list afterwards means that no curve
  // was taken. The old failure flags are then reset and the one reason set, and the user sees just
  // "(no curve selected)".
  copySelectedCurvesToClipboard(false, cut);
  if (!configuration.clipBoardEntries.empty()) return;
  resetCopyFailureFlagsImpl();
  undoBuffer.noCurveSelected = true;
  printDnDErrorMessage(false);
}

void wxTreeGridData::executeActionExportData(wxZeruZarurereAction& action) {
  configuration.exportFileName = action.getStringArgument(0);
  // flagFound is set whatever comes of the export; success is told by handled alone.
  action.flagFound = true;
  action.handled = exportFromDialog(-1e300, 1e300);
}

void wxTreeGridData::executeActionSplitComplexCurves(wxZeruZarurereAction& action, bool keep) {
  // act_split_complex_curves brings a new value for the split flag, while
  // act_apply_page_parameters works with the value already stored and refreshes the grid even if
  // nothing was split.
  const bool apply = action.actionNumber() == act_apply_page_parameters;
  if (!apply) gridList.setFlagSplitComplexCurves(action.flagArgument);
  if (gridList.getFlagSplitComplexCurves() && gridList.splitComplexCurvesImpl()) refreshGridOptionsAndGrid(keep);
  if (apply) refreshGridOptionsAndGrid(keep);
  setActiveWindow();
}

void wxTreeGridData::executeActionConfigurationChanged() {
  configurationChanged();
  gridList.handleAddedSectionData();
  applyConfiguration();
  refreshGridOptionsAndGrid(false);
}

void wxTreeGridData::executeActionInvertRowsAndColumns(bool inverted, bool keep) {
  // inverseRowCol is not told which layout is wanted, so the comparison has to come first. A
  // repeated request for the present layout then leaves the grid alone.
  if (inverted == rowsAndColumnsInverted) return;
  inverseRowCol();
  refreshGridOptionsAndGrid(keep);
}

void wxTreeGridData::executeActionRepeatValuesInExpander(bool repeat) {
  // One argument drives both fields, so they have to be changed together before the redraw.
  repeatValuesInExpander = repeat;
  expanderRowCellsShown = repeat;
  redraw(true, true);
}
