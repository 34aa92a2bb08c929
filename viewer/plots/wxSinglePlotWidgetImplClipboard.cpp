// A single plot as source and target of curves: copy, cut and paste
// through the viewer's clipboard, and drag and drop.

#include "viewer/commands/wxZeruZarurereAction.h"
#include "viewer/commands/wxZeruZarurereActionNumbers.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/plots/wxSinglePlotWidgetImpl.h"
#include "viewer/shell/wxCurveDragIcons.h"
#include "viewer/shell/wxCurveListDataObject.h"
#include "waveform/model/cCurvePlotVariable.h"

using namespace zeruZarurereActionNumber;

namespace {

using wxSinglePlotClipConversion = ox3::derivedCurveFunction::complex_data_conversion_type;

// Both forms drop the action silently when the plot has no page callbacks.
void wxSinglePlotClipSend(wxSinglePlotWidgetImpl& plot, unsigned number) {
  wxZeruZarurereAction action(false, zeruZarurereAction::act_type(number));
  if (plot.flagPageCallBacks) plot.page.zeruZarurereVirtualCallBackAction(action);
}

void wxSinglePlotClipSend(wxSinglePlotWidgetImpl& plot, wxZeruZarurereAction& action) {
  if (plot.flagPageCallBacks) plot.page.zeruZarurereVirtualCallBackAction(action);
}

}  // namespace

// Fills the viewer's clipboard with the marked curve parts. Real and imaginary parts are separate
// entries, so one curve can give two, and each records its index and this widget for a later cut.
void wxSinglePlotWidgetImpl::copySelectedCurvesToClipboard(bool dragAndDrop, bool cut, bool selectedOnly, bool all) {
  wxZeruZarurereClipBoard& clip = viewerConfiguration;
  clip.initOperation(nullptr, dragAndDrop, cut);
  unsigned made = 0;
  for (unsigned i = 0; i < curves.size(); ++i) {
    wxSinglePlotWidgetData& curve = curves[i];
    for (const bool imaginary : {false, true}) {
      const bool shown = imaginary ? curve.checkImagIsShown() : curve.checkRealIsShown();
      // The first condition that holds decides: all, then the selected parts, otherwise the
      // highlighted ones. A part that is not shown is left out even with all.
      const bool marked = all            ? true
                          : selectedOnly ? (imaginary ? curve.flagImagSelected : curve.flagRealSelected)
                                         : (imaginary ? curve.flagImagHighlighted : curve.flagRealHighlighted);
      if (!shown || !marked) continue;
      const wxSinglePlotClipConversion conversion = imaginary ? curve.imagConversion : curve.realConversion;
      const auto& annotations = imaginary ? curve.imagAnnotations : curve.realAnnotations;
      if (dragAndDrop)
        clip.addDragAndDropEntry(curve.curveDescription, i, imaginary, this, conversion, annotations);
      else
        clip.addEntry(curve.curveDescription, i, imaginary, this, conversion, annotations);
      ++made;
    }
  }
  // A drag gets its own data object in startDragOperation. With nothing marked, the system
  // clipboard keeps what it held.
  if (dragAndDrop || made == 0) return;
  auto* object = new wxCurveListDataObject(applicationRoot, &viewerConfiguration, false);
  object->setFlagEnableUseOfTmpTable(false);
  applicationRoot.getClipboard().setClipboardData(object);
}

// Looks at selected parts alone; highlighting does not count here.
bool wxSinglePlotWidgetImpl::checkIfCurvesCanBeCopied() const {
  for (const wxSinglePlotWidgetData& curve : curves)
    if (curve.flagRealSelected || curve.flagImagSelected) return true;
  return false;
}

void wxSinglePlotWidgetImpl::startDragOperation(bool selectedOnly, bool move) {
  wxZeruZarurereClipBoard& clip = viewerConfiguration;
  resetCopyFailureFlags();
  copySelectedCurvesToClipboard(true, move, selectedOnly, false);
  // Both flags start each drag as false. The drop sets them, and on_checkDragSuccess reads them
  // afterwards.
  clip.flagDropAccepted = false;
  clip.flagDropSomeAccepted = false;
  const size_t dragged = clip.dragAndDropEntries.size();
  // Nothing was marked, so no drag begins and action 182 is not sent.
  if (dragged == 0) {
    flagCurvePressed = 3;
    return;
  }
  wxSinglePlotClipSend(*this, 182);
  getMousePositionOnScreen(dragScreenX, dragScreenY);
  auto* object = new wxCurveListDataObject(applicationRoot, &viewerConfiguration, true);
  object->setFlagEnableUseOfTmpTable(true);
  flagSingleDragIcon = flagDragArmed || dragged == 1;
  const char* const* picture = flagDragArmed   ? nullptr
                               : dragged == 1 ? wxCurveDragIcons::plot_new_16_xpm
                                              : wxCurveDragIcons::plot_new_several_32_xpm;
  // The widget owns the object from here; the end of the drag arrives as
  // command event dragCompleteEvent.
  if (!executeDragAndDrop(object, picture, flagDragArmed ? 153u : 0u)) {
    // No end of a drag will arrive in this case, so the message and action 183, which otherwise
    // follow the drag, are issued here.
    flagTargetRefusedDnd = true;
    printDnDErrorMessage(true);
    wxSinglePlotClipSend(*this, 183);
  }
}

// Only queues the event; removing curves that were cut is left to the command handling.
void wxSinglePlotWidgetImpl::on_dragComplete() { insertCommandEvent(dragCompleteEvent); }

// A drop taken in part counts as refused. If no plot took anything, an export string that was
// generated shows that the data were asked for as text, which counts as success.
void wxSinglePlotWidgetImpl::on_checkDragSuccess(bool, bool& refused) {
  const wxZeruZarurereClipBoard& clip = viewerConfiguration;
  if (clip.flagDropAccepted)
    refused = false;
  else if (clip.flagDropSomeAccepted)
    refused = true;
  else
    refused = !clip.checkIfExportStringHasBeenGenerated();
}

void wxSinglePlotWidgetImpl::refusedDragAndDropEffectVirtualSignalEffectIsComplete() {
  const wxZeruZarurereClipBoard& clip = viewerConfiguration;
  // A partly accepted drop is enough, because the removal skips the entries that were not
  // accepted.
  if ((clip.flagDropAccepted || clip.flagDropSomeAccepted) && clip.flagDragAndDropCut)
    removeCurvesAfterCutAndPasteOperation(true);
  // Action 183 follows from the command handling that runs this.
}

// Completes a cut by removing this plot's accepted entries from its curves. Entries from other
// plots in the same list are left alone.
void wxSinglePlotWidgetImpl::removeCurvesAfterCutAndPasteOperation(bool dragAndDrop) {
  if (!checkCurvesMayBeRemoved()) return;
  wxZeruZarurereClipBoard& clip = viewerConfiguration;
  // Drawing stays off while the curve list is being changed and is switched on again before the
  // final update.
  plotBuffer.flagDrawingEnabled = false;
  removedCurves();
  bool changed = false;
  unsigned removed = 0;
  for (auto& entry : dragAndDrop ? clip.dragAndDropEntries : clip.clipBoardEntries) {
    if (entry.sourceWidget != static_cast<void*>(this)) continue;
    // Indexes date from the copy, and each curve removed since shifts the later ones down. With
    // sources 1 and 3, removing the first turns 3 into 2. The test keeps the unsigned subtraction
    // from wrapping round.
    const unsigned idx = entry.sourceIndex >= removed ? entry.sourceIndex - removed : 0;
    if (!entry.flagAccepted) {
      // The curve stays, so its entry gets the shifted index and still points to it.
      entry.sourceIndex = idx;
      continue;
    }
    if (idx >= curves.size()) continue;
    unsigned target = idx;
    // The plot may have changed since the copy, so the curve at the index is compared with the
    // entry, and on a mismatch its place is searched for.
    if (!(curves[idx].curveDescription.postProcessDescription == entry.curve.postProcessDescription)) {
      for (unsigned k = 0; k < curves.size(); ++k)
        if (curves[k].checkIfPlotIsIdentical(entry.curve)) {
          target = k;
          break;
        }
    }
    const size_t before = curves.size();
    bool changedToo = false;
    removeCurveFromVector(target, entry.flagImaginaryPart, changed, changedToo);
    // Removing one part of a complex curve may leave the curve in the list, so the shift is taken
    // from the real change in size.
    removed += static_cast<unsigned>(before - curves.size());
  }
  removeLastEntryIfEmpty();
  plotBuffer.flagDrawingEnabled = true;
  updateAfterRemove(changed, false);
}

void wxSinglePlotWidgetImpl::executePasteAction() {
  const std::string& internal = viewerConfiguration.internalDndFormatName;
  // The viewer's own format is preferred, since its entries carry styles and annotations that text
  // cannot. Other formats are fetched as text, file name or HTML and handed to the page as an
  // action.
  if (!internal.empty() && applicationRoot.getClipboard().checkCustomFormatIsAvailable(internal)) {
    executeInternalPasteAction();
    return;
  }
  wxCurveListDataObject local(applicationRoot, &viewerConfiguration, false);
  local.registerTextFormatImpl(oxSystemSettings::dnd_external);
  local.registerFileNameFormat(oxSystemSettings::dnd_external);
  local.registerHtmlFormatImpl(oxSystemSettings::dnd_external);
  applicationRoot.getClipboard().retrieveData(local);
  // Without data or a format name there is nothing to paste, and no action is sent.
  if (local.getReceivedData().empty() || local.getReceivedFormatName().empty()) return;
  wxZeruZarurereAction action(plotName, act_paste_on_plot);
  action.stringArguments = {local.getReceivedData(), local.getReceivedFormatName()};
  wxSinglePlotClipSend(*this, action);
}

bool wxSinglePlotWidgetImpl::on_paste(const std::string& format, const char* data, unsigned length) {
  const std::string& internal = viewerConfiguration.internalDndFormatName;
  if (!internal.empty() && format == internal) {
    executeInternalPasteAction();
    return true;
  }
  wxZeruZarurereAction action(plotName, act_paste_on_plot);
  // No data reads as empty.
  action.stringArguments = {data == nullptr ? std::string() : std::string(data, length), format};
  wxSinglePlotClipSend(*this, action);
  return true;
}

void wxSinglePlotWidgetImpl::executeInternalPasteAction() {
  resetCopyFailureFlags();
  const bool report = flagReportAdmissionFailures;
  // Muted during the copy so that a failure is reported once, by printDnDErrorMessage, and not by
  // the copy as well. The earlier setting is put back afterwards.
  flagReportAdmissionFailures = false;
  const bool done = copySelectedCurvesFromClipboard(false);
  flagReportAdmissionFailures = report;
  if (!done) printDnDErrorMessage(false);
  // Sent after a failed paste as well as after a good one.
  wxSinglePlotClipSend(*this, 181);
}

bool wxSinglePlotWidgetImpl::on_drop(int, int, const std::string& format, const char* data, unsigned length) {
  wxZeruZarurereClipBoard& clip = viewerConfiguration;
  clip.dropPageName = plotName;
  if (oxClipboardDataObject::check_is_string_format(format) || oxClipboardDataObject::check_is_html_format(format) ||
      format == wxCurveListDataObject::getExternalDndFormatStrXml() ||
      cOxClipboardDataObject::checkIsFileNameFormat(format)) {
    // Unlike on_paste, which reads missing data as empty, a drop without data is refused before
    // the plot is made active.
    if (data == nullptr) return false;
    setActiveWindow();
    wxZeruZarurereAction action(plotName, act_drop_on_plot);
    action.stringArguments = {std::string(data, length), format};
    wxSinglePlotClipSend(*this, action);
    return true;
  }
  if (format != wxCurveListDataObject::getInternalDndFormatStr(&viewerConfiguration)) return false;
  // Exactly the 4-byte identity of this viewer; shorter or longer data
  // are never read as one.
  if (!wxCurveListDataObject::checkPayloadIsIdentityOf(&viewerConfiguration, data, length)) return false;
  setActiveWindow();
  // If a true drop target is set, it handles the drop in this plot's place.
  if (trueDropTarget != nullptr) return trueDropTarget->trueDropTargetVirtualHandleDropToTarget();
  return handleDropToTargetImpl();
}

bool wxSinglePlotWidgetImpl::handleDropToTargetImpl() {
  wxZeruZarurereClipBoard& clip = viewerConfiguration;
  clip.dropPageName = plotName;
  resetCopyFailureFlags();
  // In this mode no curve is added here: incompatible descriptions are taken out of the list, and
  // the result says whether at least some were accepted.
  if (clip.flagCurveListMode) {
    // The viewer loads what is left of the list and plots it afterwards.
    removeIncompatibleCurveDescriptions(clip);
    printDnDErrorMessage(true);
    return clip.flagDropSomeAccepted || clip.flagDropAccepted;
  }
  const bool report = flagReportAdmissionFailures;
  flagReportAdmissionFailures = false;
  const bool done = copySelectedCurvesFromClipboard(true);
  flagReportAdmissionFailures = report;
  if (!done) printDnDErrorMessage(true);
  return done;
}

// Adds the clipboard's entries to this plot and returns false if one was not taken. Entries are
// handled one by one, so a failure does not undo those already added.
bool wxSinglePlotWidgetImpl::copySelectedCurvesFromClipboard(bool dragAndDrop) {
  wxZeruZarurereClipBoard& clip = viewerConfiguration;
  auto& entries = dragAndDrop ? clip.dragAndDropEntries : clip.clipBoardEntries;
  const unsigned earlier = static_cast<unsigned>(curves.size());
  const cYBounds before = yBounds();
  // Decided before curves are added, because the plot is no longer empty afterwards. Without an
  // unzoom, the y axes are fitted using the bounds saved above.
  const bool unzoomAfter = curves.empty() || viewerConfiguration.unzoomWhenCurveIsAdded;
  plotBuffer.flagDrawingEnabled = false;
  addedCurves();
  bool result = true;
  bool selfDrop = false;
  unsigned added = 0;
  for (auto& entry : entries) {
    // Clipboard entries can be pasted repeatedly, so acceptance starts anew each time. In a drag,
    // entries already accepted are skipped further down.
    if (!dragAndDrop) entry.flagAccepted = false;
    if (entry.curve.postProcessDescription.checkIsMarkedForClosing()) {
      ++added;
      continue;
    }
    // Curves dropped on the plot they came from are not added. The result is false, but selfDrop
    // keeps the error message away.
    if (dragAndDrop && entry.sourceWidget == static_cast<void*>(this)) {
      result = false;
      selfDrop = true;
      continue;
    }
    if (dragAndDrop && entry.flagAccepted) continue;
    const ox3::cCurvePlotVariable* variable = entry.curve.getCurvePlotVariablePtr();
    wxSinglePlotClipConversion first = ox3::derivedCurveFunction::conversion_real;
    wxSinglePlotClipConversion second = wxSinglePlotClipConversion(1);
    // Only complex data can need two conversions; otherwise the defaults above stand.
    if (variable != nullptr && variable->flagComplex())
      ox3::derivedCurveFunction::split_conversion_type(entry.complexConversion, first, second);
    wxCurveDescription description(entry.curve);
    unsigned k = 0;
    if (!addCurveToPlotData(description, first, second, k, earlier)) {
      result = false;
      continue;
    }
    if (flagCurveWasShown) reportCurveAlreadyShown(description);
    if (k < curves.size()) {
      wxSinglePlotWidgetData& curve = curves[k];
      // The entry's conversion tells which part of the new curve it became, and flagImaginaryPart
      // which part it was at the source. The two can differ: an imaginary part plotted as the real
      // one has its imaginary style copied to the real style.
      if (entry.complexConversion == curve.realConversion || variable == nullptr || !variable->flagComplex()) {
        copyAnnotationsToCurveData(curve, entry.annotations, false);
        if (entry.flagImaginaryPart)
          curve.curveDescription.curveStyle.copyImagToRealStyle(entry.curve.curveStyle);
        else
          curve.curveDescription.curveStyle.copyRealStyle(entry.curve.curveStyle);
      } else if (entry.complexConversion == curve.imagConversion) {
        copyAnnotationsToCurveData(curve, entry.annotations, true);
        if (entry.flagImaginaryPart)
          curve.curveDescription.curveStyle.copyImagStyle(entry.curve.curveStyle);
        else
          curve.curveDescription.curveStyle.copyRealToImagStyle(entry.curve.curveStyle);
      }
    }
    // removeCurvesAfterCutAndPasteOperation removes only entries with this mark from the source.
    entry.flagAccepted = true;
    ++added;
  }
  if (dragAndDrop) {
    if (result) clip.flagDropAccepted = true;
    // These flags are only set here, not cleared, so both hold after a full drop and just this one
    // after a partial drop.
    if (added > 0) clip.flagDropSomeAccepted = true;
  }
  if (added > 0) {
    legend.computeSectionNameGeneFlags();
    plotBuffer.setAddedCurve();
    if (unzoomAfter) {
      unzoom(true);
    } else {
      fitYAxesToAddedCurves(before);
    }
    // Comes after the unzoom or fit, so that an active sliding window has the last word on the
    // range shown.
    zoomToSlidingWindow(true);
    updateLegendAxesAndRulers(true);
  }
  if (!result && flagReportAdmissionFailures && !selfDrop) {
    const std::string text = added == 0 ? "The curves could not be plotted." : "Only a part of the curves were plotted.";
    viewerConfiguration.logger.errorMsg(text);
    if (flagPageCallBacks) page.analogPlotVirtualStatusBarMessage(2, text, "");
  }
  removeLastEntryIfEmpty();
  if (flagActiveWindow) setActiveWindow();
  // Must precede the redraw request, as drawing was off while the curves were added.
  plotBuffer.flagDrawingEnabled = true;
  eventuallyRedraw(false, true);
  return result;
}

void wxSinglePlotWidgetImpl::printDnDErrorMessage(bool dragAndDrop) {
  const std::string text =
      wxSinglePlotWidgetUndoBuffer::printDnDErrorMessage(dragAndDrop, viewerConfiguration, plotName,
                                                         viewerConfiguration.logger);
  // An empty text means there is nothing to report, and the status bar keeps its content.
  if (!text.empty() && flagPageCallBacks) page.analogPlotVirtualStatusBarMessage(2, text, "");
}
