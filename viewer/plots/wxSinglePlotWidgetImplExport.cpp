/*
 * Exports a plot's curves through the export table that the viewer configuration points to.
 * exportData chooses the curves by their marks, copies them to the clipboard, fills the table from
 * there and lets the table write. For that time it changes settings in the shared configuration
 * and the table's page name, and puts them back before it returns. exportDataByCommand and
 * exportDataFromDialog both end in it and differ in how they find out which marks may be used.
 */
#include <algorithm>
#include <functional>
#include <vector>

#include "gui/backend/gtkApplicationRoot.h"
#include "viewer/commands/wxZeruZarurereActionNumbers.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/plots/wxSinglePlotWidgetImpl.h"
#include "viewer/table/cExportTableDataDialog.h"
#include "viewer/table/wxTreeGridData.h"
#include "waveform/model/cCurveDataVectors.h"
#include "waveform/model/cCurvePlotDataSection.h"
#include "waveform/model/cCurvePlotDataType.h"
#include "waveform/model/cCurvePlotVariable.h"

using namespace zeruZarurereActionNumber;

namespace {

// Which parts go: every shown one, or the shown parts with the mark.
bool wxSinglePlotExportAnyPart(const std::vector<wxSinglePlotWidgetData>& curves, bool selected, bool all) {
  for (const wxSinglePlotWidgetData& curve : curves) {
    // A mark alone is not enough: a highlighted imaginary part that isn't shown doesn't count.
    // With all set, the marks are ignored and any shown part will do.
    const bool real = all || (selected ? curve.flagRealSelected : curve.flagRealHighlighted);
    const bool imaginary = all || (selected ? curve.flagImagSelected : curve.flagImagHighlighted);
    if ((real && curve.checkRealIsShown()) || (imaginary && curve.checkImagIsShown())) return true;
  }
  return false;
}

// The x values of the plot's first curve that holds values of its own, a
// single run, strictly increasing; empty when there is none.
std::vector<double> wxSinglePlotExportSampledX(const std::vector<wxSinglePlotWidgetData>& curves) {
  for (const wxSinglePlotWidgetData& shown : curves) {
    const wxCurveDescription& description = shown.curveDescription;
    const ox3::cCurvePlotVariable* curve = description.getCurvePlotVariablePtr();
    const ox3::cCurvePlotDataSection* section = description.postProcessDescription.section;
    // Algebraic curves are passed over because they are to be computed at the x values found here,
    // and a section with a sweep matrix because it is no single run.
    if (curve == nullptr || section == nullptr || curve->type == nullptr || curve->type->checkIsAlgebraicCurve() ||
        section->checkDefinesSweepMatrix()) {
      continue;
    }
    ox3::cCurveDataVectors v;
    curve->computeDataVectors(*section, description.postProcessDescription.getSweepVariableIndex(), v);
    // The x values come as doubles or as floats, with the other pointer null; without either there
    // is nothing to read.
    if (v.xd == nullptr && v.xf == nullptr) continue;
    std::vector<double> xs;
    xs.reserve(v.count);
    for (unsigned k = 0; k < v.count; ++k) xs.push_back(v.xd != nullptr ? v.xd[k] : double(v.xf[k]));
    // adjacent_find looks for a neighbour pair whose left value is greater or equal, so finding
    // none proves a strict increase. 1, 2, 3 is accepted; 1, 2, 2, 3 fails at the equal pair, and
    // the search goes on with the next curve.
    if (xs.size() >= 2 && std::adjacent_find(xs.begin(), xs.end(), std::greater_equal<>()) == xs.end()) return xs;
  }
  return {};
}

}  // namespace

// The configured x is the starting value, and a ruler replaces it only if it is active. With a
// fixed ruler status the fixed ruler goes before the mouse ruler; with both rulers only the mouse
// ruler counts.
void wxSinglePlotWidgetImpl::defineExporterSpiceInitialConditionsX() {
  wxZeruZarurereConfiguration& c = viewerConfiguration;
  c.spiceInitialConditionsEffectiveX = c.spiceInitialConditionsX;
  if (!c.spiceInitialConditionsAtRuler) return;
  if (rulerStatus == singlePlotWidgetImpl::ruler_status_fixed) {
    if (fixedRuler.flagActive)
      c.spiceInitialConditionsEffectiveX = fixedRuler.xValue;
    else if (mouseRuler.flagActive)
      c.spiceInitialConditionsEffectiveX = mouseRuler.xValue;
  } else if (rulerStatus == singlePlotWidgetImpl::ruler_status_both && mouseRuler.flagActive) {
    c.spiceInitialConditionsEffectiveX = mouseRuler.xValue;
  }
}

// The three arguments say which restrictions are possible, the configuration says which are
// wanted, and a restriction applies only if both agree. Returns false when there is no table,
// nothing to export or the writer failed.
bool wxSinglePlotWidgetImpl::exportData(bool highlightedAvailable, bool selectedAvailable, bool intervalAvailable) {
  wxZeruZarurereConfiguration& c = viewerConfiguration;
  wxTreeGridData* table = c.exportTable;
  if (table == nullptr) return false;
  table->rowsAndColumnsInverted =
      c.checkIfHtmlExportIsSelected() ? c.plotExportInvertRowsAndColumns : c.exportInvertRowsAndColumns;

  // Highlighting goes before selection: with both wanted and both available, only the highlighted
  // curves go out. If neither applies, all shown curves do.
  const bool byHighlight = highlightedAvailable && c.exportOnlyHighlighted;
  const bool bySelection = !byHighlight && selectedAvailable && c.exportOnlySelected;
  const bool all = !byHighlight && !bySelection;
  const char* failure = byHighlight   ? "Export failed (no curves highlighted)."
                        : bySelection ? "Export failed (no curves selected)."
                                      : "Export failed (no curves).";
  // Tested before the copy, so an export that finds no curves leaves the clipboard's contents
  // alone.
  if (!wxSinglePlotExportAnyPart(curves, bySelection, all)) {
    applicationRoot.errorMsg(failure);
    if (flagPageCallBacks) page.analogPlotVirtualStatusBarMessage(2, failure, std::string());
    return false;
  }
  copySelectedCurvesToClipboard(true, false, bySelection, all);

  // Kept for the restoring lines at the end. A return added in between would leave the user's
  // export settings changed.
  const bool onlyInterval = c.exportOnlyInterval, onlySelected = c.exportOnlySelected;
  defineExporterSpiceInitialConditionsX();
  if (!intervalAvailable) c.exportOnlyInterval = false;
  // The choice of curves is made: the table exports all it holds.
  c.exportOnlySelected = false;

  // A curve of x is written at the plot's x values, row by row beside the
  // curves it is drawn with.
  const std::vector<double> plotX = wxSinglePlotExportSampledX(curves);
  // When a curve can't be computed at the shared x values, it is updated in the ordinary way
  // instead.
  for (wxSinglePlotWidgetData& curve : curves)
    if (!curve.updateAlgebraicCurveAt(plotX)) curve.updateAlgebraicCurve();
  table->gridList.setDefaultValuesForAlgebraicCurves(0.0, 0.0, 0.0, false);
  table->initFromClipboard(true);
  // The table carries the plot's name only while it writes.
  const std::string tableName = table->tablePageName;
  table->tablePageName = plotName;
  // The table's own result: a writer that failed is no export.
  const bool exported = table->exportFromDialog(fixedRuler.xValue, mouseRuler.xValue, "plot");

  c.exportOnlySelected = onlySelected;
  c.exportOnlyInterval = onlyInterval;
  table->tablePageName = tableName;
  return exported;
}

void wxSinglePlotWidgetImpl::exportDataDialog() {
  hideToolTip();
  if (viewerConfiguration.exportTable == nullptr) return;
  // The qualified name calls the base class's version directly, not an override. It comes before
  // the dialog opens, so the action is already sent while the user is choosing.
  if (flagPageCallBacks)
    wxZeruZarurereWidgetVirtualMinimum::zeruZarurereVirtualCallBackAction(
        act_disable_file_reloading);
  const bool both = rulerStatus == singlePlotWidgetImpl::ruler_status_both;
  // Two rulers include one, so whatever the dialog offers for a single ruler is offered for both
  // as well.
  const bool one = both || rulerStatus == singlePlotWidgetImpl::ruler_status_fixed;
  bool selected = false, highlighted = false;
  checkIfCurvesAreSelectedOrHighlighted(selected, highlighted);
  cExportTableDataDialog dialog(this, viewerConfiguration, *this);
  dialog.enableItemsForPlot(both, selected, highlighted, one);
  dialog.showDialogModal();
}

// Both marks are passed as available without looking. If the configuration wants only highlighted
// curves and none is, the command fails with a message, whereas the dialog's way falls back to the
// next choice.
bool wxSinglePlotWidgetImpl::exportDataByCommand() {
  // An interval needs both cursors, as the dialog offers it: one cursor or
  // none bounds nothing, and the export writes every row.
  return exportData(true, true, rulerStatus == singlePlotWidgetImpl::ruler_status_both);
}

void wxSinglePlotWidgetImpl::exportDataFromDialog() {
  bool selected = false, highlighted = false;
  // The out arguments are filled as selected, highlighted, while exportData takes highlighted
  // first; two bools swapped by mistake would still compile.
  checkIfCurvesAreSelectedOrHighlighted(selected, highlighted);
  exportData(highlighted, selected, rulerStatus == singlePlotWidgetImpl::ruler_status_both);
  // Set whatever the export returned, because the settings chosen in the dialog count even if
  // nothing was written.
  viewerConfiguration.setFlagConfigChanged(true);
}
