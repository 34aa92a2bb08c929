// The spreadsheet and the viewer's curve clipboard: copy, cut and paste.

#include "viewer/table/wxTreeGridData.h"

#include <algorithm>
#include <sstream>

#include "gui/framework/cOxClipboardTextObject.h"

#include "viewer/commands/wxZeruZarurereActionNumbers.h"
#include "viewer/shell/wxCurveListDataObject.h"
#include "waveform/gridexport/exportGridHandle.h"
#include "waveform/model/cCurvePlotVariable.h"

using namespace zeruZarurereActionNumber;

namespace {

using wxTreeGridDataClipConversion = ox3::derivedCurveFunction::complex_data_conversion_type;

// The reason of a failed paste or drop, in the words the user sees; empty
// when no failure flag is set.
std::string wxTreeGridDataFailureReason(const wxTreeGridUndoBuffer& b) {
  // The order is a ranking, since only the first flag set is reported. The test for both axes must
  // stand before the single ones, or its text could never be reached.
  if (b.noCurveSelected) return "(no curve selected)";
  if (b.onlySingleSelection) return "(only a single selection of curves can be moved)";
  if (b.badDropPosition) return "(the new position is not allowed)";
  if (b.incompatNbSweepVariables) return "(incompatible number of x axes)";
  if (b.incompatDataType) return "(incompatible data type)";
  if (b.incompatX && b.incompatY) return "(incompatible x and y axes)";
  if (b.incompatX) return "(incompatible x axes)";
  if (b.incompatY) return "(incompatible y axes)";
  if (b.targetRefusedDnd) return "(incompatible drop target)";
  return std::string();
}

}  // namespace

void wxTreeGridData::copySelectedCurvesToClipboard(bool dragAndDrop, bool cut) {
  auto& entries = dragAndDrop ? configuration.dragAndDropEntries : configuration.clipBoardEntries;
  configuration.initOperation(this, dragAndDrop, cut);
  // The list is emptied even if nothing is selected. Callers rely on this: they take an empty list
  // as the sign that there was no curve to copy or drag.
  entries.clear();
  if (!checkIfCurvesAreSelected()) return;
  const unsigned n = sweepCount();
  // The walk goes over the shown columns, so the entries follow the order on screen, which need
  // not be ascending in total columns. Selected sweep columns are passed over.
  for (unsigned e = 0; e < effectiveToTotalCol.size(); ++e) {
    const unsigned total = effectiveToTotalCol[e];
    if (total < n || !getTotalColIsSelected(total)) continue;
    // The column position lets a cut or move find its source column.
    if (const wxCurveDescription* d = gridList.getDescPtrFromColIndex(total - n))
      entries.emplace_back(*d, total - n, this, conversionOfCurve(total - n), false);
  }
  owner.zeruZarurereVirtualCallBackAction(cut ? act_add_style_to_clipboard_curves_all
                                              : act_add_style_to_clipboard_curves);
  // Only a clipboard copy hands over its data object here; for a drag, startDragOperation creates
  // the object itself.
  if (!dragAndDrop && !entries.empty()) {
    lastExportFormat = TreeGridExportFormatType(0);
    exportString.clear();
    auto* object = new wxCurveListDataObject(getRoot(), &configuration, false);
    object->setTablePtr(this);
    getRoot().getClipboard().setClipboardData(object);
  }
}

void wxTreeGridData::copySelectedCellsToClipboard() {
  std::ostringstream text;
  bool written = false;
  {
    // The inner block limits the life of this object to the export: it is destroyed before the
    // result is checked.
    wxTreeGridDataExactSweepTexts exact(gridList);
    text.precision(gridList.getPrecision());
    written = exportSelection(text, export_separated_text, configuration.commaDecimalSeparatorForDragAndDrop,
                              configuration.exportSeparator, configuration.exportTextDelimiter);
  }
  // On failure the method leaves before setClipboardData, so the clipboard keeps what it held.
  if (!written) {
    const std::string failure = "The selected cells could not be copied (nothing selected in \"" + tablePageName +
                                "\").";
    logger().warnMsg(failure);
    statusMessage(2, failure, "");
    return;
  }
  // The clipboard owns the object from here on.
  getRoot().getClipboard().setClipboardData(
      new oxClipboardDataObject::cTextObject<oxClipboard::gtkOxDataObject, std::string>(text.str()));
}

bool wxTreeGridData::copySelectedCurvesFromClipboard(bool dragAndDrop) {
  // c0 marks the border between old and new curves: after the loop, the map positions from c0 on
  // are the added columns.
  const size_t c0 = gridList.getNumberOfOrdinaryVariables();
  // The check for existing curves is off only while filling a table that starts without curves; it
  // is switched on again at the end in every case.
  if (c0 == 0) gridList.setFlagCheckIfCurveAlreadyExists(false);
  if (dropColumn >= nbOfTotalCols) dropPositionValid = false;
  undoBuffer.addedCurves();
  auto& entries = dragAndDrop ? configuration.dragAndDropEntries : configuration.clipBoardEntries;
  unsigned handled = 0;
  bool allAccepted = true;
  std::vector<const ox3::cPostProcessCurveDescription*> complexTaken;
  for (auto& entry : entries) {
    // A paste starts afresh, so the same clipboard can be pasted again. A drop keeps the flags,
    // and entries accepted earlier are skipped below.
    if (!dragAndDrop) entry.flagAccepted = false;
    if (wxTreeGridCurveIsClosing(entry.curve.postProcessDescription)) {
      // A closing curve is counted as handled although no column is added, so it does not turn the
      // whole operation into a failure.
      ++handled;
      continue;
    }
    if (entry.flagAccepted) continue;
    const bool complex = ox3::exportGridHandle::holdsComplexValues(entry.curve.postProcessDescription);
    // A plot hands both halves of a complex curve as entries of their own;
    // the columns of the first stand for the curve.
    if (complex && std::any_of(complexTaken.begin(), complexTaken.end(), [&](const auto* taken) {
          return *taken == entry.curve.postProcessDescription;
        })) {
      entry.flagAccepted = true;
      ++handled;
      continue;
    }
    wxTreeGridDataClipConversion conversion = ox3::derivedCurveFunction::conversion_undefined;
    if (complex) conversion = gridList.getTableComplexCurveRepresentation();
    wxTreeGridDataClipConversion first{}, second{};
    ox3::derivedCurveFunction::split_conversion_type(conversion, first, second);
    bool accepted = false;
    wxCurveDescription description(entry.curve);
    if (complex && gridList.getFlagSplitComplexCurves() && first != ox3::derivedCurveFunction::conversion_none &&
        second != ox3::derivedCurveFunction::conversion_none) {
      accepted = addCurveToPlotData(description, first);
      // The call stands before "&& accepted" on purpose: the other way round, a refused first half
      // would keep the second from being tried.
      accepted = addCurveToPlotData(description, second) && accepted;
    } else {
      accepted = addCurveToPlotData(description, conversion);
    }
    if (accepted) {
      entry.flagAccepted = true;
      ++handled;
      // The pointers lead into the entries themselves, so the list must not be changed while this
      // loop runs.
      if (complex) complexTaken.push_back(&entry.curve.postProcessDescription);
    } else {
      allAccepted = false;
    }
  }
  if (dragAndDrop && allAccepted) configuration.flagDropAccepted = true;
  if (handled > 0) {
    if (dragAndDrop) configuration.flagDropSomeAccepted = true;
    auto& map = gridList.colToCurveMap();
    const unsigned n = sweepCount();
    // Moving needs a drop onto an existing curve column and at least one added curve. In all other
    // cases the new columns stay at the end.
    if (dragAndDrop && dropPositionValid && dropColumn >= n && dropColumn - n < c0 && map.size() > c0) {
      // The new columns go to the drop position.
      const unsigned at = dropColumn - n;
      // The added columns trade places with the old ones from the drop position on. With c0 = 4,
      // six curves now and at = 1, the order 0 1 2 3 4 5 becomes 0 4 5 1 2 3.
      std::rotate(map.begin() + at, map.begin() + static_cast<long>(c0), map.end());
      dropPositionValid = false;
      const auto added = static_cast<unsigned>(map.size() - c0);
      // The undo buffer is filled after the rotation, so it gets the final positions: 1 and 2 in
      // the example above.
      for (unsigned k = 0; k < added; ++k) {
        undoBuffer.addToAddedCurves(*gridList.getDescPtrFromColIndex(at + k), conversionOfCurve(at + k), at + k);
      }
    } else {
      for (unsigned k = static_cast<unsigned>(c0); k < map.size(); ++k)
        undoBuffer.addToAddedCurves(*gridList.getDescPtrFromColIndex(k), conversionOfCurve(k), k);
    }
    gridList.checkIfSparseModeChanged();
    gridList.handleAddedSectionData();
    refreshGridOptionsAndGrid();
    setActiveWindow();
  }
  // Callers that explain a refusal through printDnDErrorMessage turn reportRefusals off first;
  // otherwise the user would get two messages for one failure.
  if (!allAccepted && reportRefusals && checkWidgetIsShown()) {
    std::string text;
    if (handled > 0)
      text = tablePageName.empty() ? "Only a part of the curves were plotted."
                                   : "Only a part of the curves were plotted to \"" + tablePageName + "\".";
    else
      text = tablePageName.empty() ? "The curves could not be plotted."
                                   : "The curves could not be plotted to \"" + tablePageName + "\".";
    logger().errorMsg(text);
    statusMessage(2, text, "");
  }
  gridList.setFlagCheckIfCurveAlreadyExists(true);
  // The undo entry was begun by addedCurves before it was known whether any curve would be
  // accepted, so an empty one is dropped here.
  undoBuffer.removeLastEntryIfEmpty();
  return allAccepted;
}

bool wxTreeGridData::initFromClipboard(bool dragAndDrop) {
  clear(false);
  gridList.setFlagAcceptSeveralSweepVariables(false);
  useExpanders = false;
  gridList.setTableCompareValuesRelEps(configuration.exportSweepValuesRelativeError);
  // This has to be set before the copy, which reads the flag to decide whether a complex curve
  // becomes two columns.
  gridList.setFlagSplitComplexCurves(true);
  // Undo is off during the filling, so the initial content of the table is no step that could be
  // undone.
  undoBuffer.setFlagUndoBufferEnabled(false);
  const bool done = copySelectedCurvesFromClipboard(dragAndDrop);
  undoBuffer.setFlagUndoBufferEnabled(true);
  // The acceptance marks are taken back, and for a drag the drop flags too, so this filling does
  // not count as the answer to the operation itself.
  for (auto& entry : dragAndDrop ? configuration.dragAndDropEntries : configuration.clipBoardEntries)
    entry.flagAccepted = false;
  if (dragAndDrop) configuration.flagDropSomeAccepted = configuration.flagDropAccepted = false;
  return done;
}

void wxTreeGridData::executeInternalPasteAction() {
  resetCopyFailureFlagsImpl();
  const bool report = reportRefusals;
  reportRefusals = false;
  const bool done = copySelectedCurvesFromClipboard(false);
  reportRefusals = report;
  if (!done) printDnDErrorMessage(false);
  // Accepted entries are removed last, because the message above still reads their flagAccepted to
  // tell a partial failure from a complete one.
  owner.zeruZarurereVirtualCallBackAction(act_remove_accepted_clipboard_curves);
}

void wxTreeGridData::printDnDErrorMessage(bool dragAndDrop) {
  // The grid's own refusal flags are gathered into the undo buffer, where the other reasons
  // already are. If none is set, the reason is empty and nothing is reported.
  if (gridList.getFlagIncompatDataType()) undoBuffer.incompatDataType = true;
  if (gridList.getFlagIncompatX()) undoBuffer.incompatX = true;
  if (gridList.getFlagIncompatNbSweepVariables()) undoBuffer.incompatNbSweepVariables = true;
  const std::string reason = wxTreeGridDataFailureReason(undoBuffer);
  if (reason.empty()) return;
  const auto& entries = dragAndDrop ? configuration.dragAndDropEntries : configuration.clipBoardEntries;
  bool some = false;
  for (const auto& entry : entries) some = some || entry.flagAccepted;
  const std::string target = "\"" + tablePageName + "\"";
  std::string text;
  // A browser drag carries a curve list, no entries, and still names the
  // drop target.
  if (entries.empty() && !(dragAndDrop && configuration.flagCurveListMode))
    text = reason;
  else if (some || (dragAndDrop && configuration.flagDropSomeAccepted))
    text = "Some curves were not accepted in " + target + " " + reason + ".";
  else
    text = (dragAndDrop ? "Drag-and-drop operation to " : "Copy-and-paste operation to ") + target + " failed " +
           reason + ".";
  logger().warnMsg(text);
  statusMessage(2, text, "");
}
