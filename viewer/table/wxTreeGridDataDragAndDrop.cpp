// The spreadsheet as drag source and drop target of curves.

#include "viewer/commands/wxZeruZarurereActionNumbers.h"
#include "viewer/shell/wxCurveDragIcons.h"
#include "viewer/shell/wxCurveListDataObject.h"
#include "viewer/table/wxTreeGridData.h"

using namespace zeruZarurereActionNumber;

bool wxTreeGridData::treeGridVirtualColumnIsDragged(unsigned column, bool control) {
  // The flag has to be set before startDragOperation, which reads it to choose the drag's picture
  // and button argument. A drag with the control key held copies; without it, the drag is a cut.
  rightButtonDrag = false;
  startDragOperation(!control, column);
  return true;
}

bool wxTreeGridData::treeGridVirtualColumnIsDraggedRightButton(unsigned column, bool control) {
  if (!rightButtonDragsEnabled) return false;
  rightButtonDrag = true;
  startDragOperation(!control, column);
  return true;
}

void wxTreeGridData::startDragOperation(bool cut, unsigned column) {
  internalMove = false;
  resetCopyFailureFlagsImpl();
  // Reloading stays disabled for the whole drag. Every way out has to enable it again: the end of
  // this method if the drag does not start, otherwise
  // refusedDragAndDropEffectVirtualSignalEffectIsComplete.
  owner.zeruZarurereVirtualCallBackAction(act_disable_file_reloading);
  copySelectedCurvesToClipboard(true, cut);
  dragSourceColumn = column;
  const size_t dragged = configuration.dragAndDropEntries.size();
  // A drag of a sweep column has no entries. It can still move that column within this table, but
  // handleDropToTargetImpl refuses it in another one because of this flag.
  if (dragged == 0) configuration.flagDragWithoutCurves = true;
  lastExportFormat = TreeGridExportFormatType(0);
  exportString.clear();
  auto* object = new wxCurveListDataObject(getRoot(), &configuration, true);
  object->setTablePtr(this);
  const char* const* picture = rightButtonDrag ? nullptr
                               : dragged <= 1  ? wxCurveDragIcons::plot_new_16_xpm
                                               : wxCurveDragIcons::plot_new_several_32_xpm;
  // The widget owns the object from here; the drop is answered when the
  // drag ends (on_dragComplete).
  if (executeDragAndDrop(object, picture, rightButtonDrag ? 153u : 0u)) return;
  // This part runs only if executeDragAndDrop returned false. A reason already recorded, such as a
  // forbidden position, is not replaced by "(no curve selected)".
  if (dragged > 0) {
    undoBuffer.targetRefusedDnd = true;
    printDnDErrorMessage(true);
  } else if (!undoBuffer.onlySingleSelection && !undoBuffer.badDropPosition) {
    undoBuffer.noCurveSelected = true;
    printDnDErrorMessage(true);
  }
  owner.zeruZarurereVirtualCallBackAction(act_reenable_file_reloading);
}

// The end of the drag is only posted as an event here; on_commandEvent picks it up and does the
// closing work.
void wxTreeGridData::on_dragComplete() { insertCommandEvent(dragCompleteEvent); }

void wxTreeGridData::on_commandEvent(long id) {
  if (id == dragCompleteEvent) {
    refusedDragAndDropEffectVirtualSignalEffectIsComplete();
    return;
  }
  wxTreeGridImpl::on_commandEvent(id);
}

void wxTreeGridData::on_checkDragSuccess(bool, bool& refused) {
  // A drop accepted only in part still counts as refused here, although its accepted curves stay
  // in the target. With no curves accepted, a filled export string in the table or the
  // configuration counts as success.
  if (configuration.flagDropAccepted)
    refused = false;
  else if (configuration.flagDropSomeAccepted)
    refused = true;
  else
    refused = exportString.empty() && configuration.exportString.empty();
}

void wxTreeGridData::refusedDragAndDropEffectVirtualSignalEffectIsComplete() {
  const bool taken = configuration.flagDropAccepted || configuration.flagDropSomeAccepted;
  // The source columns of a cut go only now, when the entries show which curves the target has
  // accepted; the refused ones stay here.
  if (taken && configuration.flagDragAndDropCut) removeCurvesAfterCutAndPasteOperation(true);
  if (!taken && !configuration.dragAndDropEntries.empty() && exportString.empty() &&
      configuration.exportString.empty()) {
    undoBuffer.targetRefusedDnd = true;
    printDnDErrorMessage(true);
  }
  owner.zeruZarurereVirtualCallBackAction(act_reenable_file_reloading);
}

bool wxTreeGridData::on_drop(int, int, const std::string& format, const char* data, unsigned length) {
  const bool foreign = cOxClipboardDataObject::checkIsStringFormat(format) ||
                       cOxClipboardDataObject::checkIsHtmlFormat(format) ||
                       format == wxCurveListDataObject::getExternalDndFormatStrXml() ||
                       cOxClipboardDataObject::checkIsFileNameFormat(format);
  if (!foreign) {
    if (format != wxCurveListDataObject::getInternalDndFormatStr(&configuration)) return false;
    setActiveWindow();
    // Only the identity of this very viewer, compared as a number.
    if (!wxCurveListDataObject::checkPayloadIsIdentityOf(&configuration, data, length)) return false;
    return handleDropToTargetImpl();
  }
  // The check has to precede the string built below from pointer and length. That string takes
  // exactly length bytes, so the data needs no terminating zero.
  if (data == nullptr || length == 0) return false;
  setActiveWindow();
  wxZeruZarurereAction action(tablePageName, act_drop_on_plot);
  action.stringArguments = {std::string(data, length), format};
  owner.zeruZarurereVirtualCallBackAction(action);
  return true;
}

bool wxTreeGridData::handleDropToTargetImpl() {
  internalMove = false;
  unsigned row = 0, column = 0;
  dropPositionValid = hitTest(row, column);
  dropRow = row;
  dropColumn = column;
  const unsigned sweeps = sweepCount();
  // A drop on the source table itself reorders one column and adds no curve, so the entries are
  // not used.
  if (configuration.sourceWidget == static_cast<void*>(this)) {
    internalMove = true;
    if (dropPositionValid) {
      unsigned selected = 0;
      for (unsigned c = 0; c < nbOfTotalCols; ++c) selected += getTotalColIsSelected(c) ? 1u : 0u;
      // A column may move only among its own kind. With two sweep columns, 0 onto 1 and 3 onto 5
      // are allowed if these columns exist, but 1 onto 4 is a bad position.
      const bool sameKind = (dragSourceColumn < sweeps && dropColumn < sweeps) ||
                            (dragSourceColumn >= sweeps && dropColumn >= sweeps && dragSourceColumn < nbOfTotalCols &&
                             dropColumn < nbOfTotalCols);
      if (selected > 1) {
        undoBuffer.onlySingleSelection = true;
      } else if (sameKind) {
        moveTotalColumn(dragSourceColumn, dropColumn);
        configuration.flagDropAccepted = true;
        return true;
      } else {
        undoBuffer.badDropPosition = true;
      }
    }
    printDnDErrorMessage(true);
    return false;
  }
  if (configuration.flagDragWithoutCurves) return false;
  configuration.targetPlotName = tablePageName;
  resetCopyFailureFlagsImpl();
  if (configuration.flagCurveListMode) {
    // The viewer loads what is left of the list and adds it here afterwards.
    removeIncompatibleCurveDescriptions(configuration);
    printDnDErrorMessage(true);
    // The drop position is kept only while curves may still follow from the list; otherwise it
    // would steer a later insertion.
    if (!configuration.flagDropSomeAccepted) dropPositionValid = false;
    return true;
  }
  const bool report = reportRefusals;
  // The copy's own message is silenced, since printDnDErrorMessage gives the exact reason below.
  // The previous setting is put back afterwards.
  reportRefusals = false;
  const bool done = copySelectedCurvesFromClipboard(true);
  reportRefusals = report;
  if (!done) printDnDErrorMessage(true);
  dropPositionValid = false;
  return done;
}

void wxTreeGridData::removeCurvesAfterCutAndPasteOperation(bool dragAndDrop) {
  // A move within this table also sets flagDropAccepted. Without this return, a drag that counts
  // as a cut would delete the column it has just moved.
  if (dragAndDrop && internalMove) return;
  undoBuffer.removedCurves();
  const bool grouped = groupRemovals;
  groupRemovals = true;
  const unsigned sweeps = sweepCount();
  // Source indices date from the moment of copying, so each must be lowered by the columns removed
  // since. For entries 1, 3 and 4, the removals happen at 1, 2 and 2.
  unsigned offset = 0;
  for (auto& entry : dragAndDrop ? configuration.dragAndDropEntries : configuration.clipBoardEntries) {
    if (entry.sourceWidget != static_cast<void*>(this) || !entry.flagAccepted) {
      entry.sourceIndex = entry.sourceIndex >= offset ? entry.sourceIndex - offset : 0;
      continue;
    }
    const unsigned before = gridList.getNumberOfOrdinaryVariables();
    unsigned p = entry.sourceIndex >= offset ? entry.sourceIndex - offset : 0;
    const wxCurveDescription* atP = p < before ? gridList.getDescPtrFromColIndex(p) : nullptr;
    if (atP == nullptr || !(atP->postProcessDescription == entry.curve.postProcessDescription)) {
      // Entries follow the shown order, so the lowered index may point to another curve. In that
      // case the first column with an equal description is taken.
      for (unsigned k = 0; k < before; ++k) {
        const wxCurveDescription* d = gridList.getDescPtrFromColIndex(k);
        if (d != nullptr && d->postProcessDescription == entry.curve.postProcessDescription) {
          p = k;
          break;
        }
      }
    }
    if (p >= before) continue;
    removeTotalColumn(p + sweeps);
    // The shift is measured and not assumed to be one, so it stays right if a call removes no
    // column or several.
    offset += before - gridList.getNumberOfOrdinaryVariables();
  }
  undoBuffer.removeLastEntryIfEmpty();
  // The earlier value is restored, not simply false, so a caller that had already turned grouping
  // on keeps it.
  groupRemovals = grouped;
}
