/*
 * Keeps one plot's axes, views, curves and activation in step, and feeds its timers and dialogs
 * back into it. Changes first mark parts of plotBuffer as out of date and then ask for a redraw.
 * Scroll and zoom requests are gathered in a counter and carried out together when a timer fires.
 * The page hears of changes through call-backs, which go out only while flagPageCallBacks is set.
 */
#include "viewer/plots/wxSinglePlotWidgetImpl.h"

#include <cmath>

#include "gui/backend/gtkApplicationRoot.h"
#include "viewer/commands/wxZeruZarurereAction.h"
#include "viewer/commands/wxZeruZarurereActionNumbers.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/shell/wxCurveListDataObject.h"

using namespace zeruZarurereActionNumber;

wxSinglePlotWidgetImpl::wxSinglePlotWidgetImpl(gtkOxWidget* parent, wxZeruZarurereConfiguration& settings,
                                               wxAnalogPlotVirtual& page, int x, int y, unsigned width,
                                               unsigned height)
    : gtkOxWidget(parent, x, y, width, height, 0, oxSystemSettings::border_default, 0),
      cPlotWidgetCommon(parent->getRoot(), settings, page),
      xAxis(settings),
      y1Axis(settings),
      y2Axis(settings),
      legend(this, settings, curves),
      plotBuffer(this, settings),
      y1LabelBitmap(),
      y2LabelBitmap(),
      y1LabelBitmapDisabled(),
      y2LabelBitmapDisabled() {
  setWidgetLabel("wxSinglePlotWidgetImpl");
  setWidgetColours(settings.getBackgroundColor(), settings.getForegroundColor());
  // The loop relies on consecutive ids: a timer id outside this range would not be inserted here.
  for (long id = timerToolTip; id <= timerDelayedProperties; ++id) insertTimerEvent(id);
  toolTipPen = oxDrawContext::cOxPen();
  toolTipPen.colour = settings.getBackgroundColor();
  toolTipPen.width = 1;
  toolTipPen.extraWidth = 0;
  toolTipPen.lineStyle = oxDrawContext::ox_line_style(1);
  y1Axis.axisIndex = 0;
  y2Axis.axisIndex = 1;
  y2Axis.flagUsed = false;
  // The ruler of tool tips and clicks builds no labels and is never drawn.
  pickRuler.flagMouseRuler = true;
  // A new plot shows neither rulers button.
  flagRulersButton = false;
  flagNoRulersButton = false;
  // Curves of this viewer come in its own format, everything else (curve
  // lists, text, file names, HTML) from any program.
  setWidgetAcceptsDrops(wxCurveListDataObject::getInternalDndFormatStr(&viewerConfiguration),
                        oxSystemSettings::dnd_internal, false);
  setWidgetAcceptsDrops(wxCurveListDataObject::getExternalDndFormatStrXml(), oxSystemSettings::dnd_external, false);
  setWidgetAcceptsStringDrops(oxSystemSettings::dnd_external);
  setWidgetAcceptsFileNameDrops(oxSystemSettings::dnd_external);
  setWidgetAcceptsHtmlDrops(oxSystemSettings::dnd_external);
  plotBuffer.setFullRedrawRequired();
  legend.legendType = settings.legendPosition;
  // The page is still placing the plot: it hears of no clearing yet.
  emptyPlot(false);
  complexRepresentation = static_cast<complex_data_conversion_type>(settings.plotComplexRepresentation);
  configurationChanged();
  registerEventHandlers(true, true, true, false, true, true);
}

wxSinglePlotWidgetImpl::~wxSinglePlotWidgetImpl() {
  // Switched off first, so that nothing set off by destroying the widget calls into the page,
  // which may be going away itself.
  flagPageCallBacks = false;
  destroyWidget(true);
  stopTimer(timerToolTip);
}

void wxSinglePlotWidgetImpl::setName(const std::string& name) {
  setWidgetLabel("wxSinglePlotWidgetImpl - " + name);
  plotName = name;
  viewerConfiguration.curvePlotNameAttributed(name);
}

// Height kept free for the x axis, larger when it has a label. A font height of 24 gives 30
// without a label and 54 with one; a height of 30 gives 35 and 65.
int wxSinglePlotWidgetImpl::xAxisBandHeight() const {
  const int t = static_cast<int>(viewerConfiguration.axisFontHeight);
  if (static_cast<const std::string&>(xAxisLabel).empty()) return t > 24 ? t + 5 : 30;
  return t > 24 ? 2 * t + 5 : t + 30;
}

void wxSinglePlotWidgetImpl::configurationChanged() {
  const wxZeruZarurereConfiguration& c = viewerConfiguration;
  // The rotated titles take the axis font and colours of the configuration.
  createAxisBitmaps();
  gridFlags = {c.showXAxisZeroLine, c.showYAxisZeroLine, c.showSecondYAxisZeroLine,
               c.showCoarseXGrid,   c.showCoarseYGrid,   c.showCoarseSecondYGrid,
               c.showFineXGrid,     c.showFineYGrid,     c.showFineSecondYGrid};
  rulerStatus = singlePlotWidgetImpl::ruler_status_none;
  clearTextDimensionsForAnnotations();
  plotBuffer.setAddedCurve();
  plotBuffer.setFullRedrawRequired();
  plotBuffer.setCompleteBufferFullRedrawRequired();
  eventuallyRedraw(false, true);
  if (flagActiveWindow) setActiveWindow();
  int p0 = 0, p1 = 0;
  // The positions go to locals first, so that the axes and the page are touched only when one of
  // them moved.
  computeYAxisPositions(p0, p1, y2Axis.flagUsed);
  if (p0 != y1Axis.axisPosition || p1 != y2Axis.axisPosition) {
    applyYAxisPositions(p0, p1);
    if (flagPageCallBacks) page.analogPlotVirtualSynchronizeY1AxisPositions(this, p1);
  }
  // One height serves all three: the x axis sits at it and both y axes start from it, so they must
  // change together.
  const int band = xAxisBandHeight();
  xAxis.axisPosition = band;
  y1Axis.originPixel = band;
  y2Axis.originPixel = band;
  updateLegendAxesAndRulers(false);
}

// The x axis starts where the second y axis sits, so p1 matters even while y2Axis is unused.
void wxSinglePlotWidgetImpl::applyYAxisPositions(int p0, int p1) {
  y1Axis.axisPosition = p0;
  y2Axis.axisPosition = p1;
  xAxis.originPixel = p1;
}

// wasActive is read before the page is called, as that call may change the flag through
// setFlagActiveWindow. On a plot that is already active this only tells the page again, which
// other methods here use to refresh it; the redraw is kept for a real change.
void wxSinglePlotWidgetImpl::setActiveWindow() {
  const bool wasActive = flagActiveWindow;
  if (!wasActive && flagMouseAutoScroll) startEventTimer(timerMouseAutoScroll, 30, false);
  if (flagPageCallBacks) {
    page.analogPlotVirtualSetActiveWindow(this);
    page.analogPlotVirtualShowAnalogPlotProperties(this);
  }
  if (!wasActive) {
    flagActiveWindow = true;
    plotBuffer.setCompleteBufferAxesRedrawRequired();
    eventuallyRedraw(false, true);
  }
}

void wxSinglePlotWidgetImpl::updateActiveWindowIfCurrent() {
  if (flagActiveWindow) setActiveWindow();
}

// Sets the state without calling the page, so the page can use it from its own call-back. Losing
// activity also ends auto-scrolling and the tool tip, which would otherwise go on in an inactive
// plot.
void wxSinglePlotWidgetImpl::setFlagActiveWindow(bool active) {
  if (active == flagActiveWindow) return;
  flagActiveWindow = active;
  plotBuffer.setCompleteBufferAxesRedrawRequired();
  eventuallyRedraw(false, true);
  if (!active) {
    flagMouseAutoScroll = false;
    autoScrollDirection = 0;
    stopTimer(timerMouseAutoScroll);
    stopToolTipCounter(singlePlotWidgetImpl::tooltip_annotation_none);
  }
}

// A repeat of the same operation keeps the count and a different one starts at 0, so steps of two
// operations never add up. Raise the count after this call, not before, as a change of operation
// clears it.
void wxSinglePlotWidgetImpl::setScheduledOperation(scheduled_operation_type op) {
  if (op != scheduledOperation) {
    scheduledOperation = op;
    scheduledCount = 0;
  }
  startEventTimer(timerScheduledOperation, 30, true);
}

void wxSinglePlotWidgetImpl::timerEventForScheduledOperation() {
  const int count = scheduledCount;
  const double f = viewerConfiguration.zoomFactor;
  // Each counted step multiplies: with a factor of 2 and a count of 3, in is 0.125 and out is 8. A
  // count of 0 gives 1 both ways.
  const double in = std::pow(1.0 / f, count), out = std::pow(f, count);
  switch (scheduledOperation) {
    case singlePlotWidgetImpl::scheduled_scroll_x:
      if (count != 0) {
        if (!xAxis.flagLogarithmic) {
          scrollXFactor(count * xAxis.valuePerPixel, true);
        } else {
          // A logarithmic axis is scrolled by a factor, so the pixel position becomes an exponent
          // of 10. When axisPosition equals logOffset, a count of 50 at 0.01 per pixel gives 10 to
          // the 0.5, about 3.16.
          scrollXFactor(std::pow(10.0, (y2Axis.axisPosition + count - xAxis.logOffset) * xAxis.valuePerPixel), true);
        }
        syncAfterScrolling(true);
      }
      break;
    case singlePlotWidgetImpl::scheduled_scroll_y1: scrollY0(count, true); break;
    case singlePlotWidgetImpl::scheduled_scroll_y2: scrollY1(count, true); break;
    case singlePlotWidgetImpl::scheduled_zoom_in_x: zoomFactor(in, 1, 1); break;
    case singlePlotWidgetImpl::scheduled_zoom_out_x: zoomFactor(out, 1, 1); break;
    case singlePlotWidgetImpl::scheduled_zoom_in_y1: zoomFactor(1, in, 1); break;
    case singlePlotWidgetImpl::scheduled_zoom_out_y1: zoomFactor(1, out, 1); break;
    case singlePlotWidgetImpl::scheduled_zoom_in_y2: zoomFactor(1, 1, in); break;
    case singlePlotWidgetImpl::scheduled_zoom_out_y2: zoomFactor(1, 1, out); break;
    case singlePlotWidgetImpl::scheduled_zoom_in_all: zoomFactor(in, in, in); break;
    case singlePlotWidgetImpl::scheduled_zoom_out_all: zoomFactor(out, out, out); break;
    default: break;
  }
  scheduledOperation = singlePlotWidgetImpl::scheduled_none;
  scheduledCount = 0;
}

unsigned long long wxSinglePlotWidgetImpl::slidingWindowPauseMilliseconds(double seconds) {
  // Converting a negative or NaN product to an unsigned count is undefined
  // and could pause the sliding window for ever.
  if (!(seconds > 0.0)) return 0;
  const double ms = seconds * 1000.0;
  // Tested in floating point before the conversion, so infinity ends at the limit. The cast cuts
  // fractions: 1.7 milliseconds become 1.
  if (!(ms < static_cast<double>(maxSlidingWindowPauseMs))) return maxSlidingWindowPauseMs;
  return static_cast<unsigned long long>(ms);
}

void wxSinglePlotWidgetImpl::startSlidingWindowPause() {
  startEventTimer(timerSlidingWindowPause, slidingWindowPauseMilliseconds(slidingWindowUserZoomTimeout), true);
}

void wxSinglePlotWidgetImpl::on_timerEvent(long id) {
  switch (id) {
    case timerToolTip: showToolTip(); break;
    case timerMouseAutoScroll: mouseAutoScroll(); break;
    case timerHideLegend:
      // While a context menu is open the legend stays, and the question is put off by another 2000
      // milliseconds.
      if (getRoot().getFlagContextMenuIsShown()) {
        startEventTimer(timerHideLegend, 2000, true);
      } else {
        setFlagLegendCanBeHidden();
      }
      break;
    case timerScheduledOperation: timerEventForScheduledOperation(); break;
    case timerSlidingWindowPause:
      flagSlidingWindowSuspended = false;
      flagSlidingWindowUserZoom = false;
      zoomToSlidingWindow(false);
      break;
    case timerDelayedActivation:
      // The plot may have lost its activity while the timer ran, and it must not take it back.
      if (flagActiveWindow) setActiveWindow();
      break;
    case timerDelayedProperties:
      if (flagPageCallBacks) page.analogPlotVirtualShowAnalogPlotProperties(this);
      break;
    default: break;
  }
}

// The plot keeps the events of its own dialogs and passes the rest to the page; with call-backs
// off those are dropped.
void wxSinglePlotWidgetImpl::zeruZarurereVirtualCallBackAction(wxZeruZarurereAction& action) {
  // The annotation text dialog's Ok and its closing.
  if (action.actionNumber() == act_annotation_dialog_confirmed) {
    applyAnnotationDialogChanges();
    return;
  }
  if (action.actionNumber() == act_export_dialog_confirmed) {
    exportDataFromDialog();
    return;
  }
  if (action.actionNumber() == act_dialog_closed) {
    if (flagPageCallBacks)
      wxZeruZarurereWidgetVirtualMinimum::zeruZarurereVirtualCallBackAction(
          act_reenable_file_reloading);
    return;
  }
  if (flagPageCallBacks) page.zeruZarurereVirtualCallBackAction(action);
}

void wxSinglePlotWidgetImpl::clear() {
  // Asked once, before anything is emptied, since the steps below have to agree on it. emptyPlot
  // still sees the logarithmic flag, so it only redraws and leaves the new range to unzoom.
  const bool xAxisLocked = flagPageCallBacks && page.analogPlotVirtualCheckIfXAxisTypeIsLocked(this);
  emptyPlot(xAxisLocked);
  // A view of the gone curves would leave a scroll bar over nothing.
  if (!xAxisLocked) {
    xAxis.flagLogarithmic = false;
    unzoom(false);
  }
  if (flagPageCallBacks) page.analogPlotVirtualCurvesWereCleared(this);
}

void wxSinglePlotWidgetImpl::emptyPlot(bool keepXAxis) {
  curves.clear();
  // The qualified name matters: a plain clear() would be this class's own, which calls emptyPlot
  // again without end.
  if (!keepXAxis) wxSinglePlotViewPortList::clear();
  // The undo history stays, so that removing the last curve can be undone.
  resetCopyFailureFlags();
  flagTrashButton = false;
  flagAutoXAxisLabel = flagAutoY1AxisLabel = flagAutoY2AxisLabel = true;
  y1Annotations.clear();
  y2Annotations.clear();
  targetCurveIndex = -1;
  rangeAnchorCurve = -1;
  y2Axis.flagUsed = false;
  if (!keepXAxis) {
    xAxis.resetLabelAndScaleFactor();
    xAxis.setDataUnitIdentifier(0);
    xAxis.setBoundingBox(0.0, 1.0);
  }
  for (wxSinglePlotWidgetAxis* axis : {static_cast<wxSinglePlotWidgetAxis*>(&y1Axis),
                                       static_cast<wxSinglePlotWidgetAxis*>(&y2Axis)}) {
    axis->resetLabelAndScaleFactor();
    axis->setDataUnitIdentifier(0);
    axis->setBoundingBox(0.0, 1.0);
  }
  // The reset axes read 0 ... 1, not the plot's pixels; a logarithmic x
  // axis is switched back by its caller, which then shows the range anew.
  if (xAxis.flagLogarithmic) {
    fullRedraw();
  } else {
    zoomToBox(keepXAxis ? xAxis.minValue : 0.0, keepXAxis ? xAxis.maxValue : 1.0, 0.0, 1.0, 0.0, 1.0, false, false);
  }
}

// Old extremes are dropped before new ones are computed for a curve, and the bounding box follows
// only after the loop, when all reloaded curves are up to date. If no variable was reloaded, axes,
// page and view stay untouched.
void wxSinglePlotWidgetImpl::redrawAfterReload() {
  bool reloaded = false;
  for (wxSinglePlotWidgetData& curve : curves) {
    if (!curve.curveDescription.postProcessDescription.checkVariableWasReloaded()) continue;
    reloaded = true;
    curve.resetMinMaxInitialized();
    curve.computeDerivedMinMaxValuesIfNecessary(true);
  }
  if (!reloaded) return;
  computeBoundingBox();
  updateLegendAxesAndRulers(true);
  if (flagActiveWindow) setActiveWindow();
  zoomToSlidingWindow(false);
  fullRedraw();
}
