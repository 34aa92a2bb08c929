// The menu state of a multi-plot page: what its active plot allows,
// published to the viewer's menu bar, tool bar and side bar.
#include <algorithm>

#include "gui/backend/gtkApplicationRoot.h"
#include "viewer/commands/wxZeruZarurereAction.h"
#include "viewer/commands/wxZeruZarurereActionNumbers.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/plots/wxMultiPlotWidget.h"
#include "viewer/plots/wxSinglePlotWidgetImpl.h"

using namespace zeruZarurereActionNumber;

// Fills the flags from scratch for one plot. The page and its window type are set even without a
// plot; everything after the null check describes the plot.
void wxMultiPlotWidget::setMenuActivationFlagsCommon(wxSinglePlotWidgetImpl* plot,
                                                     zeruZarurereClipBoard::cMenuActivationFlags& flags) {
  const auto shown = std::count_if(plotWindows.begin(), plotWindows.end(),
                                   [this](const wxSinglePlotWidgetImpl* p) { return checkPlotIsVisibleToSizer(p); });
  // Also true when no plot is shown, since the count is then 0.
  const bool onlyOneShown = shown < 2;
  singlePlotWidgetImpl::wxContextMenuActivation activation;
  analogPlotVirtualGetContextMenuActivation(activePlot, activation);
  // Clearing must come before the first assignment, because several flags below are set only under
  // a condition and otherwise keep the cleared value.
  flags.clearMenuActivationFlags();
  flags.pageWidget = static_cast<gtkOxWidget*>(this);
  flags.windowType = analogPlotVirtualGetPlotWindowType();
  if (plot == nullptr) return;
  flags.gridLines = plot->gridFlags;
  flags.flagLogarithmicXAxis = plot->xAxis.flagLogarithmic;
  flags.complexConversion = plot->complexRepresentation;
  if (plot->checkIfCurvesCanBeCopied()) {
    flags.flagCopyPossible = flags.flagCutPossible = true;
    flags.flagRemovePossible = activation.flagRemoveOtherCurvesEntry;
  }
  flags.flagCloseOtherPlotsPossible = activation.flagCloseOtherPlotsEntry;
  flags.flagExtra3 = activation.flagViewerEntry;
  flags.flagClosePlotPossible = true;
  flags.flagLegendShown = plot->legend.checkIfLegendIsShown();
  flags.flagLegendCanBeToggled = plot->legend.checkIfLegendCanBeToggled();
  flags.flagCursorMode = plot->flagRulersActive;
  flags.flagNextViewPort = plot->checkNextViewPortExists();
  flags.flagPreviousViewPort = plot->checkPreviousViewPortExists();
  flags.flagSecondYAxis = plot->y2Axis.flagUsed;
  flags.flagAutoScroll = plot->flagMouseAutoScroll;
  flags.flagAutoScrollPossible = true;
  flags.flagPlotMaximized = onlyOneShown;
  flags.flagRulersShown = plot->checkIfRulerIsShown();
  // A negative count is raised to 0 before the cast; -1 would otherwise become 4294967295.
  flags.numberOfAnnotations = static_cast<uint32_t>(std::max(plot->getNumberOfAnnotations(), 0));
  flags.numberOfPendingAnnotations = static_cast<uint32_t>(std::max(plot->getNumberOfPendingAnnotations(), 0));
  // Only ever lowered here; for an empty plot the value left by the clearing stands.
  if (!plot->curves.empty()) flags.flagNoCurves = false;
}

// Chooses where the flags are stored. Each query action is answered through its handled flag: a
// detached page keeps its own set, the active tab uses the viewer's shared set, and a page that is
// neither stores and announces nothing, so a background tab can't overwrite the active tab's menu
// state.
void wxMultiPlotWidget::updateGridMenu(bool force, const zeruZarurereClipBoard::cMenuActivationFlags& flags) {
  wxZeruZarurereAction detached(false, act_query_detached);
  zeruZarurereVirtualCallBackAction(detached);
  if (detached.handled) {
    updateGridMenu(force, flags, menuActivationFlags);
    return;
  }
  wxZeruZarurereAction current(false, act_query_active_tab);
  zeruZarurereVirtualCallBackAction(current);
  if (current.handled) updateGridMenu(force, flags, viewerConfiguration.menuActivationFlags);
}

void wxMultiPlotWidget::updateGridMenu(bool force, const zeruZarurereClipBoard::cMenuActivationFlags& flags,
                                       zeruZarurereClipBoard::cMenuActivationFlags& stored) {
  if (!force && !stored.checkMenuFlagsChanged(flags)) return;
  // Stored before the announcement, so that whoever handles the action finds the new state.
  // Unchanged flags are announced only when forced.
  stored = flags;
  zeruZarurereVirtualCallBackAction(act_menu_activation_changed);
}
