#ifndef OX_VIEWER_TABLE_WXTREEGRIDDATA_H
#define OX_VIEWER_TABLE_WXTREEGRIDDATA_H

#include <ostream>
#include <string>
#include <vector>

#include "gui/treegrid/wxTreeGridImpl.h"
#include "gui/treegrid/wxTreeGridVirtual.h"
#include "viewer/commands/wxZeruZarurereActionNumbers.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/shell/wxZeruZarurereWidgetVirtual.h"
#include "viewer/table/wxTreeGridSectionData.h"
#include "viewer/table/wxTreeGridUndoBuffer.h"

namespace ox3 {
class cCurveFileExporterCommonOptions;
}

// The menu state a spreadsheet page publishes (window kind 3, the
// spreadsheet): what the edit entries may do and the page parameters.
struct wxTreeGridMenuState {
  bool cutPossible = false;
  bool copyPossible = false;
  bool removePossible = false;
  bool undoPossible = false;
  bool redoPossible = false;
  bool noCurves = true;
  bool splitComplexCurves = false;
  bool interpolateMissingValues = false;
  bool invertRowsAndColumns = false;
  bool repeatValuesInExpander = false;
  bool repeatValuesPossible = false;
  bool operator==(const wxTreeGridMenuState&) const = default;
};

// Sweep values written with the digits they need to stay apart, as a file
// export writes them, for as long as it lives; the cells shown keep the
// table's precision.
class wxTreeGridDataExactSweepTexts {
 public:
  explicit wxTreeGridDataExactSweepTexts(wxTreeGridList& grid) : grid(grid), exact(grid.getFlagExactSweepTexts()) {
    grid.setFlagExactSweepTexts(true);
  }
  ~wxTreeGridDataExactSweepTexts() { grid.setFlagExactSweepTexts(exact); }
  wxTreeGridDataExactSweepTexts(const wxTreeGridDataExactSweepTexts&) = delete;
  wxTreeGridDataExactSweepTexts& operator=(const wxTreeGridDataExactSweepTexts&) = delete;

 private:
  wxTreeGridList& grid;
  bool exact;
};

// The viewer's spreadsheet: a tree grid that is its own data interface.
// Its columns are, from the left, the sweep columns (fixed by the first
// curve that enters an empty table, changed only by clear) and then one
// column per curve; its rows are the merged sweep values of every shown
// curve. The grid model (gridList) does the merging and the cell texts;
// the table decides which curves join, answers the grid's questions, keeps
// undo records of added and removed columns and writes itself as text or
// to files.
//
// A total column index below getNumberOfSweepVariables() is a sweep
// column; a larger one minus that number is a curve index (a position in
// colToCurveMap). The configuration and the owner are referred to, not
// owned, and must outlive the table. GUI thread only.
class wxTreeGridData : public wxTreeGridImpl, public wxTreeGridVirtual, public wxZeruZarurereWidgetVirtualMinimum {
 public:
  using conversion_type = ox3::derivedCurveFunction::complex_data_conversion_type;

  wxTreeGridData(gtkOxWidget* parent, wxZeruZarurereConfiguration& configuration, wxZeruZarurereWidgetVirtual& owner,
                 int x, int y, int width, int height);
  ~wxTreeGridData() override;
  wxTreeGridData(const wxTreeGridData&) = delete;
  wxTreeGridData& operator=(const wxTreeGridData&) = delete;

  // ---- building the table
  // Empties grid model, undo flags, drop and export state; refreshes.
  void clear(bool resetDefaults);
  // One curve as one column; true when added or already present. A real
  // curve is stored with conversion 0, a complex one offered with 0 takes
  // the table's complex representation.
  bool addCurveToPlotData(wxCurveDescription& description, conversion_type conversion);
  // The sweep columns from the first curve; nothing once there are some.
  void updateSweepVariables(const wxCurveDescription& description, bool xyCurve);
  void splitComplexCurves();
  void updateGrid(bool keepExpanders);
  // Every section data object updates itself; rebuilds or redraws.
  void redrawAfterReload();
  // Removes, without undo records, every column of a section marked for
  // closing, then the undo records of such sections.
  void closeAllThatIsMarked();
  // Selects the columns of that curve (same section, index and cut).
  void highlightCurve(const wxCurveDescriptionBase& curve, bool clearOthers);
  // Asks the owner (188, 190) whether this page is current or detached;
  // only then publishes its menu state into pageMenuFlags.
  void setActiveWindow();
  // Copies source into target and sends 180 to the owner, unless nothing
  // changed and force is off.
  void updateGridMenu(bool force, const wxTreeGridMenuState& source, wxTreeGridMenuState& target);
  bool checkIfCurvesAreSelected() const;
  bool checkIfCellsAreSelected() const;
  void selectAll();
  // Refreshes grid options by the number of sweep columns, then the grid.
  void refreshGridOptionsAndGrid(bool keepExpanders = false);

  // ---- sweep permutations of sweep-matrix sections
  // The section's permutation in the order the sweep columns are shown;
  // empty when it does not fit.
  void computeSweepPermutationArray(const wxTreeGridSectionData& data, std::vector<unsigned>& out) const;
  // A mixed-radix counter: indices[perm[level]] + 1, the later ones 0.
  static void incrementIndexArray(const std::vector<unsigned>& perm, std::vector<unsigned>& indices, unsigned level);

  // ---- editing and undo
  // Removes one curve column and records it for undo.
  void removeCurve(unsigned curveIndex);
  // Every column selected: clear (no undo record); else one "removed" entry.
  void removeSelectedColumns(bool refresh);
  void performUndoAction();
  void performRedoAction();
  // Moves a sweep column (action 169).
  void executeActionMoveColumn(wxZeruZarurereAction& action);

  // ---- the viewer's curve clipboard
  // The selected curve columns, in the order shown, become the clipboard's
  // copy list (or drag list); 193 after a copy, 194 after a cut.
  void copySelectedCurvesToClipboard(bool dragAndDrop, bool cut);
  // The selected cells, rows or x columns as text on the clipboard, in the
  // form a column copy has; a warning says why when nothing was copied.
  void copySelectedCellsToClipboard();
  // The paste engine: every entry of the copy (or drag) list that fits
  // joins as a column, one "added" undo entry for all; true when every
  // entry was taken. Entries taken get flagAccepted.
  bool copySelectedCurvesFromClipboard(bool dragAndDrop);
  // Refills this (hidden) table from the clipboard for a text export:
  // one sweep column, no expanders, complex curves split, the export's
  // relative error, no undo records; the entries' flags are reset.
  bool initFromClipboard(bool dragAndDrop);
  // A paste from the viewer's own clipboard; 181 afterwards.
  void executeInternalPasteAction();
  // One status message (severity 2) for a paste or drop that failed in
  // part or whole; nothing when no reason is recorded.
  void printDnDErrorMessage(bool dragAndDrop);
  // ---- drag and drop (the control key copies, else the drag moves)
  bool treeGridVirtualColumnIsDragged(unsigned column, bool control) override;
  // Offered only while right-button drags are enabled.
  bool treeGridVirtualColumnIsDraggedRightButton(unsigned column, bool control) override;
  void startDragOperation(bool cut, unsigned column);
  void on_dragComplete() override;
  void on_commandEvent(long id) override;
  void on_checkDragSuccess(bool started, bool& refused) override;
  // End of a drag at the source: moved curves a target took leave here.
  void refusedDragAndDropEffectVirtualSignalEffectIsComplete();
  // Text, HTML, XML and file names go to the owner (254); curves only
  // from this very viewer (its identity compared, never dereferenced).
  bool on_drop(int x, int y, const std::string& format, const char* data, unsigned length) override;
  bool handleDropToTargetImpl();
  // Leaves in the clipboard's curve list (a browser drag) only what this
  // table would take, adding nothing: flagDropAccepted stays set when
  // nothing was removed, flagDropSomeAccepted tells whether anything is
  // left, and the grid model's incompatibility flags say why curves went.
  void removeIncompatibleCurveDescriptions(wxZeruZarurereClipBoard& clipboard);
  // The accepted entries this table was the source of leave it, as one
  // undo entry; nothing after a move inside the table.
  void removeCurvesAfterCutAndPasteOperation(bool dragAndDrop);
  static constexpr long dragCompleteEvent = 10101;
  void resetCopyFailureFlagsImpl() {
    undoBuffer.resetCopyFailureFlags();
    gridList.resetCopyFailureFlags();
  }

  // ---- menus, sorting, filters and the dispatcher
  void executeActionSortColumn(wxZeruZarurereAction& action);
  bool executeActionAddFilterRule(const std::string& name, const std::string& rule);
  bool executeActionAddNumberFilterRule(const std::string& name, const std::vector<double>& values);
  void executeAction(wxZeruZarurereAction& action);

  // ---- export
  // Writes the shown columns (sweep columns always with the selected
  // curves); false when nothing could be written.
  bool exportColumns(std::ostream& out, bool selectedOnly, bool expandedOnly, TreeGridExportFormatType format,
                     bool commaDecimal, double xMin, double xMax);
  // The same over the whole x range into the export text.
  bool exportColumns(bool selectedOnly, bool expandedOnly, TreeGridExportFormatType format, bool commaDecimal);
  // Writes the file the configuration names in its export format; true on
  // success. The precision, interpolation and selected-curves setting it
  // overrides are given back on every path.
  // Curves without a row write nothing and fail, naming the curves and
  // the x axis they have no values on, the axis of `axisOwner` ("table",
  // or "plot" for a plot's curves copied in); so does an interval that
  // holds no row.
  bool exportFromDialog(double xMin, double xMax, const std::string& axisOwner = "table");
  bool exportFromDialog() { return exportFromDialog(-1e300, 1e300); }
  // "Export Data" for this table: the owner hears 182 first, the dialog's
  // Export writes the file (293) and its closing lets the owner go on (183).
  void exportDataDialog();
  void initExporterOptions(ox3::cCurveFileExporterCommonOptions& options, double xMin, double xMax) const;
  bool checkExportedToCsv() const { return lastExportFormat == 1; }
  bool checkExportedToHtml() const { return lastExportFormat == 3 || lastExportFormat == 4; }

  // ---- owner call-back (293 export from the dialog, 294 dialog closed)
  void zeruZarurereVirtualCallBackAction(wxZeruZarurereAction& action) override;
  using wxZeruZarurereWidgetVirtualMinimum::zeruZarurereVirtualCallBackAction;

  // ---- the grid's questions
  unsigned treeGridVirtualGetNumberOfColumns() const override { return gridList.getNumberOfColumns(); }
  unsigned treeGridVirtualGetNumberOfRows() const override { return gridList.getNumberOfRows(); }
  std::string treeGridVirtualGetColHeaderLabel(unsigned column) const override;
  std::string treeGridVirtualGetColHeaderToolTip(unsigned column) const override;
  std::string treeGridVirtualGetValue(unsigned column, unsigned row) override;
  double treeGridVirtualGetDoubleValue(unsigned column, unsigned row) override;
  void treeGridVirtualGetDoubleVectorValue(unsigned column, unsigned row, std::vector<double>& values) override;
  bool treeGridVirtualIsEnabled(unsigned column, unsigned row) override;
  treeGridVirtual::data_type treeGridVirtualGetColType(unsigned column) const override;
  int treeGridVirtualGetFloatingPointPrecision() override { return static_cast<int>(gridList.getPrecision()); }
  bool treeGridVirtualGetDefaultExpanded() const override { return configuration.spreadsheetExpandByDefault; }
  bool treeGridVirtualGetGridUsesExpanders() const override;
  bool treeGridVirtualCheckExpanderCanBeSorted(unsigned) override { return true; }
  bool treeGridVirtualCheckFirstExpanderCanBeSortedHigh() override { return true; }
  bool treeGridVirtualCheckColCanBeRemoved(unsigned column) const override { return column >= sweepCount(); }
  bool treeGridVirtualCheckIfColCanBeMoved(unsigned from, unsigned to, bool& left, bool& right) const override {
    return gridList.checkIfColCanBeMoved(from, to, left, right);
  }
  void treeGridVirtualColHasBeenRemoved(unsigned column) override;
  void treeGridVirtualElementSelected(unsigned, unsigned, bool) override { selectionNotice(); }
  void treeGridVirtualElementDeselected(unsigned, unsigned, bool) override { selectionNotice(); }
  void treeGridVirtualRowSelected(unsigned, bool) override { selectionNotice(); }
  void treeGridVirtualRowDeselected(unsigned, bool) override { selectionNotice(); }
  void treeGridVirtualRowHeaderSelected(unsigned, bool) override { selectionNotice(); }
  void treeGridVirtualRowHeaderDeselected(unsigned, bool) override { selectionNotice(); }
  void treeGridVirtualElementActivated(unsigned, unsigned) override { selectionNotice(); }
  void treeGridVirtualColSelected(unsigned column, bool flag) override;
  void treeGridVirtualColDeselected(unsigned column, bool flag) override;
  void treeGridVirtualColHeaderActivated(unsigned column) override;
  void treeGridVirtualRowAndColWereInverted() override { setActiveWindow(); }
  void treeGridVirtualMouseActivityDetected() override { setActiveWindow(); }
  void treeGridVirtualAppendMenuItemsToColMenu(unsigned column, ox3::cOxMenuEntry& menu, unsigned firstId) override;
  void treeGridVirtualExecuteColMenuAction(unsigned column, unsigned relativeId) override;
  void treeGridVirtualPopupMenuShown(bool shown) override {
    owner.zeruZarurereVirtualCallBackAction(
        shown ? zeruZarurereActionNumber::act_disable_file_reloading
              : zeruZarurereActionNumber::act_reenable_file_reloading);
  }
  bool treeGridVirtualCheckColCanBeSorted(unsigned column, bool& ascending, bool& descending,
                                          bool& unsorted) const override;
  bool treeGridVirtualCheckIfSimplifiedSortingIsPossible(int column, unsigned& count, unsigned& step,
                                                         unsigned& monotony) override;
  bool treeGridVirtualCheckIfColumnAcceptsFilters(unsigned column) override { return column < sweepCount(); }

  unsigned sweepCount() const { return gridList.getNumberOfSweepVariables(); }

  // ---- state (names as the viewer's other parts read them)
  wxTreeGridList gridList;
  wxTreeGridUndoBuffer undoBuffer;
  wxZeruZarurereConfiguration& configuration;
  wxZeruZarurereWidgetVirtual& owner;
  bool useExpanders = true;
  bool reportRefusals = true;
  bool groupRemovals = false;
  bool selectionCallBacksEnabled = true;
  bool dropPositionValid = false;
  unsigned dropRow = 0;
  unsigned dropColumn = 0;
  unsigned dragSourceColumn = 0;
  TreeGridExportFormatType lastExportFormat = TreeGridExportFormatType(0);
  std::string exportString;
  std::string tablePageName;
  bool internalMove = false;
  bool rightButtonDrag = false;
  bool exportDialogFlag = false;
  wxTreeGridMenuState pageMenuFlags;
  bool rightButtonDragsEnabled = false;
  // "Check X axis unit" of the page.
  bool checkXAxisUnit = true;
  // Rows and columns inverted, repeat values in expander: page parameters.
  bool repeatValuesInExpander = false;

 private:
  void create();
  void applyConfiguration();
  void selectionNotice() {
    if (selectionCallBacksEnabled) setActiveWindow();
  }
  // The curve description of a total column, null for a sweep column.
  const wxCurveDescription* curveOfColumn(unsigned column) const;
  conversion_type conversionOfCurve(unsigned curveIndex) const;
  void logRefusal(const std::string& text);
  void statusMessage(unsigned severity, const std::string& text, const std::string& detail);
  // Removes the records' columns, last first (undo of "added", redo of
  // "removed").
  void performUndoRedoActionRemove(wxTreeGridUndoBuffer::cEntry& entry);
  void performUndoRedoActionAdd(wxTreeGridUndoBuffer::cEntry& entry);
  bool exportFile(std::ostream& out, ox3::cCurveFileExporterCommonOptions& options, const std::string& fileName,
                  double xMin, double xMax, std::string& failure);
  // The dialog export's writers, each saying its failure or success
  // (reportExportFailure): through an exporter plug-in (which says the
  // success too), the PWF writer by name, and every other format through a
  // replacing file's stream, which the first write its disk refuses ends.
  bool exportThroughPlugin(ox3::cCurveFileExporterCommonOptions& options, const std::string& fileName,
                           const std::string& name);
  bool exportToPwfFile(ox3::cCurveFileExporterCommonOptions& options, const std::string& fileName);
  bool exportToStreamFile(ox3::cCurveFileExporterCommonOptions& options, const std::string& fileName, double xMin,
                          double xMax);
  // The status-bar text with %% for the file, and the same as a line of the
  // viewer's log with the reason.
  void reportExportFailure(const std::string& text, const std::string& fileName, const std::string& reason);
  // Why a table without rows has nothing to export: its curves, quoted,
  // and the axis they have no values on.
  std::string noRowsReason(const std::string& axisOwner) const;
  // Whether a row lies in the interval, as the export takes rows; true
  // for the whole x range.
  bool checkAnyRowInInterval(double xMin, double xMax);
  // "Exported data to file "<name>" as <format>." on the status bar and in
  // the log; without " as …" for an empty format.
  void reportExported(const std::string& fileName, const std::string& format);

  // ---- the dispatcher's steps
  // Drop or plot the clipboard's curves; the flag argument clears first.
  void executeActionPlotClipboardCurves(wxZeruZarurereAction& action);
  // Nothing copied: the undo buffer and the log say why.
  void executeActionCopyCurves(bool cut);
  void executeActionExportData(wxZeruZarurereAction& action);
  // Also the page parameters' apply, which refreshes the grid in any case.
  void executeActionSplitComplexCurves(wxZeruZarurereAction& action, bool keep);
  void executeActionConfigurationChanged();
  void executeActionInvertRowsAndColumns(bool inverted, bool keep);
  void executeActionRepeatValuesInExpander(bool repeat);
};

#endif  // OX_VIEWER_TABLE_WXTREEGRIDDATA_H
