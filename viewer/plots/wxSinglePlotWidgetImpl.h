#ifndef OX_VIEWER_PLOTS_WXSINGLEPLOTWIDGETIMPL_H
#define OX_VIEWER_PLOTS_WXSINGLEPLOTWIDGETIMPL_H

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "gui/backend/gtkOxDrawableBitmap.h"
#include "gui/backend/gtkOxWidget.h"
#include "gui/framework/oxDialogBoxes.h"
#include "viewer/decorations/wxAnnotation.h"
#include "viewer/decorations/wxPlotBuffer.h"
#include "viewer/decorations/wxSinglePlotWidgetLegend.h"
#include "viewer/decorations/wxSinglePlotWidgetRuler.h"
#include "viewer/decorations/wxSinglePlotWidgetXAxis.h"
#include "viewer/decorations/wxSinglePlotWidgetYAxis.h"
#include "viewer/drawing/wxPlotDrawerColBuffer.h"
#include "viewer/plots/cPlotWidgetCommon.h"
#include "viewer/plots/singlePlotWidgetImplTypes.h"
#include "viewer/plots/wxAnalogPlotVirtual.h"
#include "viewer/plots/wxRefusedDragAndDropEffect.h"
#include "viewer/plots/wxSinglePlotViewPort.h"
#include "viewer/shell/wxZeruZarurereWidgetVirtual.h"

class gtkOxBufferedDrawContextInverted;
class gtkOxMemoryDrawContextInverted;

namespace zeruZarurereClipBoard {
class cMenuActivationFlags;
}

// One interactive x-y plot: curves against an x axis and up to two y axes,
// with a legend, a button bar, a zoom history and an undo buffer, painted
// through two off-screen stages. A page makes it, lays it out and hears
// from it only through wxAnalogPlotVirtual, and only while
// flagPageCallBacks is set. Every change marks buffers and requests a
// display; painting happens once, in on_display.
//
// Geometry (widget W x H, y upward): the x-axis band is P_x high
// (xAxis.axisPosition), the first y axis line stands at P_y1
// (y1Axis.axisPosition), the plot area starts at P_y2
// (y2Axis.axisPosition) and ends at the canvas width Wc (W, or the
// legend's left edge while the legend is on the right).
//
// Timers: 10100 tool tip, 10101 mouse auto scroll, 10102 hiding the
// legend, 10103 coalesced wheel operation (30 ms), 10104 end of the
// sliding-window pause, 10105 delayed activation, 10106 delayed plot
// properties. GUI thread only; members are public for the page and the
// later parts.
class wxSinglePlotWidgetImpl : public gtkOxWidget,
                               public wxRefusedDragAndDropEffect,
                               public wxSinglePlotViewPortList,
                               public wxZeruZarurereWidgetVirtualMinimum,
                               public cPlotWidgetCommon {
 public:
  using scheduled_operation_type = singlePlotWidgetImpl::scheduled_operation_type;

  static constexpr long timerToolTip = 10100;
  static constexpr long timerMouseAutoScroll = 10101;
  static constexpr long timerHideLegend = 10102;
  static constexpr long timerScheduledOperation = 10103;
  static constexpr long timerSlidingWindowPause = 10104;
  static constexpr long timerDelayedActivation = 10105;
  static constexpr long timerDelayedProperties = 10106;
  // The longest sliding-window pause, in milliseconds.
  static constexpr unsigned long long maxSlidingWindowPauseMs = 1ull << 31;

  // ---- axes and legend
  int targetCurveIndex = -1;
  bool flagTargetImaginaryPart = false;
  wxSinglePlotWidgetXAxis xAxis;
  wxSinglePlotWidgetYAxis y1Axis;
  wxSinglePlotWidgetYAxis y2Axis;
  wxSinglePlotWidgetLegend legend;
  // Ruler 0 and ruler 1; the picking ruler only answers which curve lies
  // closest to the mouse and is never shown.
  wxSinglePlotWidgetRuler fixedRuler{xAxis, y1Axis, y2Axis, legend};
  wxSinglePlotWidgetRuler mouseRuler{xAxis, y1Axis, y2Axis, legend};
  wxSinglePlotWidgetRuler pickRuler{xAxis, y1Axis, y2Axis, legend};
  singlePlotWidgetImpl::ruler_status_type rulerStatus = singlePlotWidgetImpl::ruler_status_none;
  bool flagRulersActive = false;
  bool flagCurvePicking = true;
  // ---- adding curves
  // The last addCurveToPlotData found its curve shown as asked.
  bool flagCurveWasShown = false;
  // ---- scrolling
  bool flagMouseAutoScroll = false;
  bool flagRightDragZoom = false;
  int autoScrollAnchorX = 0;
  int autoScrollAnchorY = 0;
  int autoScrollDirection = 0;
  // ---- painting
  wxPlotBuffer plotBuffer;
  wxPlotDrawerColBuffer columnBuffer;
  ox3::cOxString xAxisLabel;
  ox3::cOxString y1AxisLabel;
  ox3::cOxString y2AxisLabel;
  bool flagAutoXAxisLabel = true;
  bool flagAutoY1AxisLabel = true;
  bool flagAutoY2AxisLabel = true;
  gtkOxDrawableBitmap y1LabelBitmap;
  gtkOxDrawableBitmap y2LabelBitmap;
  gtkOxDrawableBitmap y1LabelBitmapDisabled;
  gtkOxDrawableBitmap y2LabelBitmapDisabled;
  // ---- zoom
  double minimumXSpan = 1e-40;
  int zoomBoxX0 = 0;
  int zoomBoxY0 = 0;
  int zoomBoxX1 = 0;
  int zoomBoxY1 = 0;
  // ---- mouse
  int mouseX = 0;
  int mouseY = 0;
  int annotationMoveStartX = 0;
  int annotationMoveStartY = 0;
  bool flagLegendMoving = false;
  bool flagLegendCanBeHidden = true;
  bool flagZoomBoxPending = false;
  bool moveBoxActive = false;
  singlePlotWidgetImpl::zoom_box_type zoomBoxStyle = singlePlotWidgetImpl::zoom_box_auto;
  int rangeAnchorCurve = -1;
  bool flagRangeAnchorImaginary = false;
  // Index 3 x kind + axis; kinds zero line, coarse, fine; axes x, y1, y2.
  std::vector<bool> gridFlags;
  // ---- annotations
  std::vector<singlePlotWidgetAnnotations::wxAnnotation> y1Annotations;
  std::vector<singlePlotWidgetAnnotations::wxAnnotation> y2Annotations;
  double yMarginRatio = 0.03;
  // ---- tool tips
  std::string toolTipStartValueText;
  std::vector<double> interpolationPoints;
  oxDrawContext::cOxPen toolTipPen;
  bool flagToolTipCurveMarked = false;
  singlePlotWidgetImpl::tooltip_annotation_type toolTipAnnotationType = singlePlotWidgetImpl::tooltip_annotation_none;
  unsigned toolTipCurveIndex = ~0u;
  bool flagToolTipImaginaryPart = false;
  // ---- scheduled operations
  scheduled_operation_type scheduledOperation = singlePlotWidgetImpl::scheduled_none;
  int scheduledCount = 0;
  bool flagMotionEventQueued = false;
  int currentAnnotationSource = 0;
  unsigned currentAnnotationCurve = 0;
  bool flagCurrentAnnotationImaginary = false;
  bool flagCurrentAnnotationDigital = false;
  unsigned currentAnnotationIndex = 0;
  // ---- drag and drop
  bool flagSingleDragIcon = false;
  int dragScreenX = 0;
  int dragScreenY = 0;
  oxDialogBoxes::cAnnotationDialogData annotationDialogData;
  int editedAxisLabel = -1;  // a plot_axis_type, -1 while no title is edited
  singlePlotWidgetAnnotations::wxAnnotation* editedAnnotation = nullptr;
  // ---- sliding window
  bool flagSlidingWindow = false;
  bool flagSlidingWindowUserZoom = false;
  bool flagSlidingWindowSuspended = false;
  double slidingWindowUserZoomTimeout = 0.0;  // seconds
  double slidingWindowXInterval = 0.0;
  bool flagDragArmed = false;

  wxSinglePlotWidgetImpl(gtkOxWidget* parent, wxZeruZarurereConfiguration& settings, wxAnalogPlotVirtual& page,
                         int x, int y, unsigned width, unsigned height);
  ~wxSinglePlotWidgetImpl() override;

  // ---- identity and configuration
  // Label "wxSinglePlotWidgetImpl - <name>"; the configuration's plot
  // counter stays above the name's number.
  void setName(const std::string& name);
  std::string boxSizerVirtualGetLabel() const override { return plotName; }
  void configurationChanged();

  // ---- activation
  // The page hears SetActiveWindow, then ShowAnalogPlotProperties; then
  // the plot marks itself active and redraws its axes.
  void setActiveWindow();
  void updateActiveWindowIfCurrent();
  // Without telling the page; a deactivated plot stops auto scroll and
  // its tool tip.
  void setFlagActiveWindow(bool active);
  void startDelayedShowPlotPropertiesTimer() { startEventTimer(timerDelayedProperties, 100, true); }
  void startDelayedUpdateActiveWindowTimer() { startEventTimer(timerDelayedActivation, 100, true); }

  // ---- scheduled operations: a burst within 30 ms runs once with the
  // summed count
  void setScheduledOperation(scheduled_operation_type op);
  void timerEventForScheduledOperation();
  void on_timerEvent(long id) override;
  // The pause after a user zoom in sliding-window mode: NaN and negative
  // seconds count as 0, the result is capped at maxSlidingWindowPauseMs.
  static unsigned long long slidingWindowPauseMilliseconds(double seconds);
  void startSlidingWindowPause();

  // ---- commands that the plot's state can refuse, each with its error
  // line in the viewer's log
  // Drawn by GTK at its own size, with a plot area of more than a pixel.
  bool checkLaidOutOnScreen() const;
  // The zoom of a command (the six limits of zoomToBox, or none to unzoom,
  // recorded); false before the layout.
  bool zoomFromCommand(const std::vector<double>& box, bool percent);
  // A command's ruler (setRuler); false before the layout and for a place
  // outside the shown x range.
  bool setCursorFromCommand(double x, bool percent);
  // True when the x axis has, or takes, that type; false without curves.
  bool setXAxisType(bool logarithmic);
  // The fields of a curve style, one bit each, in the style's stored order.
  enum style_field : unsigned {
    style_real_colour = 1u << 0,
    style_imag_colour = 1u << 1,
    style_real_line_width = 1u << 2,
    style_imag_line_width = 1u << 3,
    style_real_line_style = 1u << 4,
    style_imag_line_style = 1u << 5,
    style_real_symbol = 1u << 6,
    style_imag_symbol = 1u << 7,
  };
  // The fields in which the two styles differ.
  static unsigned differingStyleFields(const wxCurveStyle& a, const wxCurveStyle& b);
  // The stored style of a curve (section and index of stored) changed in
  // the fields given: every shown curve of it takes those fields and is
  // drawn anew; its other fields stay as the plot shows them. True when
  // this plot shows the curve.
  bool takeStoredCurveStyle(const wxCurveDescriptionBase& stored, unsigned fields);

  // ---- views (zoom history)
  // 1 the next view, -1 the previous one, anything else nothing.
  void switchViewPorts(int direction);
  // Absolute values (or percentages of the bounding box); NaN leaves an
  // axis; record appends the view to the history.
  void zoomToBox(double x0, double x1, double y0, double y1, double y20, double y21, bool percentage, bool record);
  // Factors above 1 zoom in, about the middle of each range.
  void zoomFactor(double x, double y1, double y2);
  // The bounding box of the curves with the y margins.
  void unzoom(bool record);
  void scrollXFactor(double distance, bool record);
  void scrollY0(int pixels, bool record);
  void scrollY1(int pixels, bool record);
  void recordView();

  // ---- painting
  void on_display() override;
  void paint(gtkOxMemoryDrawContextInverted& dc, unsigned width, unsigned height);
  void paint(gtkOxMemoryDrawContextInverted& dc);
  void on_size(int width, int height) override;
  // Draws the curves not yet in the plot-area bitmap.
  virtual void drawAllCurves(gtkOxMemoryDrawContextInverted& dc);
  // Colorized and highlighted curves over the plot area.
  virtual void drawAllHighlightedCurves(gtkOxMemoryDrawContextInverted& dc);
  void drawGrid(gtkOxMemoryDrawContextInverted& dc, int x0, int y0, int x1, int y1);
  void drawAxes(gtkOxMemoryDrawContextInverted& dc, int width, int height);
  // The x title centred under the plot area in the axis font and colour.
  void drawXAxisTitle(gtkOxMemoryDrawContextInverted& dc, int width);
  // A y title's rotated bitmap from left on, centred on the plot area's
  // height; returns where the title ends (left without a title).
  int drawYAxisTitle(gtkOxMemoryDrawContextInverted& dc, const ox3::cOxString& title,
                     const gtkOxDrawableBitmap& active, const gtkOxDrawableBitmap& inactive, int left, int height);
  void drawLegend(gtkOxMemoryDrawContextInverted& dc, int width, int height);
  void drawButtons(gtkOxMemoryDrawContextInverted& dc, int width, int height);
  void computeAxesTicks(gtkOxMemoryDrawContextInverted& dc, int width, int height);
  void initDC(gtkOxMemoryDrawContextInverted& dc, int flipHeight, bool clear);
  void setClippingRegionImpl(gtkOxMemoryDrawContextInverted& dc, int x0, int y0, int x1, int y1, int, int);
  void fullRedraw();
  void axesMustBeRedrawn();
  void legendMustBeRedrawn();
  void getCanvasSize(int& width, int& height) const;
  void getCanvasCoordinates(int x, int y, int& cx, int& cy) const;
  void getCanvasCoordinates(int x, int y, int& cx, int& cy, int& width, int& height) const;
  void getDrawAreaSize(int& width, int& height) const;
  // The y axis positions (P_y1, P_y2) for the current labels: each band
  // widens by the axis font's height for its rotated title; the second y
  // axis adds its band only while it is shown.
  void computeYAxisPositions(int& p0, int& p1, bool secondShown) const;
  // After the plot area moved its edges it shows the same ranges over its
  // new pixels, so nothing is cut off and no scroll bar appears; full redraw.
  void keepRangesOverPlotArea();
  void updateLegendAxesAndRulers(bool recompute);

  // ---- adding curves
  // Actions 7, 8 and 9: the viewer clipboard's drag-and-drop entries not
  // yet taken go into this plot (replacing its curves when replace is
  // set); each curve added is marked accepted, and the clipboard learns
  // whether all (flagDropAccepted) or some (flagDropSomeAccepted) went in.
  // True when every offered entry was added.
  bool plotDragAndDropEntries(bool replace);
  // With the plot's representation; false without a section or when the
  // curve is refused (the undo buffer's failure marks tell why).
  bool addToPlot(wxCurveDescription& description);
  // Added and skipped descriptions leave the vector; true when all did.
  bool addToPlot(std::vector<wxCurveDescription>& descriptions, unsigned total);
  // A curve the plot already shows with the asked parts is taken (true)
  // and changes nothing; flagCurveWasShown tells the caller so.
  bool addCurveToPlotData(wxCurveDescription& description, complex_data_conversion_type primary,
                          complex_data_conversion_type secondary, unsigned& index, unsigned limit);
  bool addCurveToPlotData(wxCurveDescription& description, complex_data_conversion_type representation,
                          unsigned& index, unsigned limit);
  bool addCurveToPlotData(wxCurveDescription& description, unsigned& index, unsigned limit);
  // The steps of adding a curve. A refusal sets the failure marks, is
  // reported while flagReportAdmissionFailures is set, and answers false;
  // a and b are the axes of the primary and secondary parts, 0 the first
  // y axis, 1 the second.
  void reportAdmissionFailure(const char* text);
  // The x unit is the reason when xIncompatible, else the y unit, told
  // with yMessage.
  void markAxisRefused(bool xIncompatible, const char* yMessage);
  // The same reason in the viewer's words into the clipboard's
  // dropRefusal, for the command that asked for the curve.
  void noteAxesRefusal(const wxCurveDescription& description, complex_data_conversion_type conversion,
                       bool xIncompatible);
  // A curve of a kind or over an x the plot cannot draw, likewise; the
  // first reason of a request stands.
  void noteKindRefusal(const wxCurveDescription& description);
  bool admitCurve(wxCurveDescription& description);
  bool takeAxesBesideShownCurves(wxCurveDescription& description, complex_data_conversion_type p,
                                 complex_data_conversion_type s, bool hasSecond, unsigned& a, unsigned& b,
                                 bool& secondTaken);
  bool takeAxesOfFirstCurve(wxCurveDescription& description, complex_data_conversion_type p,
                            complex_data_conversion_type s, bool hasSecond, unsigned& a, unsigned& b,
                            bool& secondTaken, bool& initX);
  void placeSecondYAxis();
  // A curve found shown takes the new axes; otherwise a new one is added.
  void storeCurve(wxCurveDescription& description, complex_data_conversion_type p, complex_data_conversion_type s,
                  bool complex, const wxSinglePlotWidgetAxis& axisA, const wxSinglePlotWidgetAxis& axisB,
                  unsigned b, bool found, unsigned& index);
  // 0 first y axis, 1 second, ~0u refused (xIncompatible tells whether
  // the x unit was the reason).
  unsigned getCorrespondingAxis(const wxCurveDescription& description, complex_data_conversion_type conversion,
                                bool& xIncompatible);
  // Whether a curve would not fit two y axes of these units (negative: the
  // axis is free); sets flagIncompatY then. The units stay the caller's.
  bool removeIncompatibleCurveDescriptions(const ox3::cCurvePlotVariable& curve, complex_data_conversion_type forReal,
                                           complex_data_conversion_type first, complex_data_conversion_type second,
                                           int unit1, int unit2);
  // Every complex curve shown with the split of representation; false,
  // nothing changed, when the units need a third y axis.
  bool setComplexCurveConversion(complex_data_conversion_type representation);
  // The same for the user: rulers off, annotations cleared, unzoomed.
  void changeComplexCurveRepresentation(unsigned representation);
  bool findCurveIndex(const wxCurveDescriptionBase& description, unsigned& index) const;
  bool findCurveIndex(const std::string& curveName, const std::string& sectionName, unsigned& index) const;
  // The first shown curve that the command index of that section names, the
  // curve and its cut as wxCurveOfIndex numbers them.
  bool findCurveIndexByIdAndIndex(unsigned sectionId, unsigned variableIndex, unsigned& index) const;
  wxSinglePlotWidgetData* getCurvePtrFromCurveIndex(unsigned index);
  const wxSinglePlotWidgetData* getCurvePtrFromCurveIndex(unsigned index) const;
  unsigned getDataSize() const { return static_cast<unsigned>(curves.size()); }
  // Curves may be removed unless the plot holds only its own computed
  // ones.
  bool checkCurvesCanBeRemoved() const { return !curves.empty(); }
  // Empties the plot: curves, failure marks, labels; the undo history
  // stays. The x axis shows the empty plot's linear range with no zoom
  // history, unless the page locks the x axis type (connected plots share
  // it): then the x axis and the history stay. The page hears of it last.
  void clear();
  // Empties the plot as one undoable step (the trash and close buttons).
  void removeAllCurves();
  // Lets go of the curves whose data are about to close (act_close_marked).
  void closeAllThatIsMarked();

  // ---- actions addressed to the plot: results travel in the record
  // (handled, flagFound); true when the number has a case here.
  bool executeAction(wxZeruZarurereAction& action);
  // Curves whose data were reloaded get their ranges again; nothing when
  // none was reloaded.
  void redrawAfterReload();

  // ---- curves exchanged through the viewer's clipboard (copy 326, cut
  // 328, paste 6 and 327, removal after a cut 87) and by drag and drop
  // With all: every shown part; else the selected or the highlighted
  // parts. A copy or cut also goes to the system clipboard.
  void copySelectedCurvesToClipboard(bool dragAndDrop, bool cut, bool selectedOnly, bool all = false);
  bool checkIfCurvesCanBeCopied() const;
  void startDragOperation(bool selectedOnly, bool move);
  void on_dragComplete() override;
  void on_checkDragSuccess(bool started, bool& refused) override;
  // Accepted entries this plot was the source of leave it, as one step.
  void removeCurvesAfterCutAndPasteOperation(bool dragAndDrop);
  void executePasteAction();
  bool on_paste(const std::string& format, const char* data, unsigned length) override;
  void executeInternalPasteAction();
  // Curves only from this very viewer: a payload that is not its 4-byte
  // identity is refused; text, HTML, XML and file names go to the page.
  bool on_drop(int x, int y, const std::string& format, const char* data, unsigned length) override;
  bool handleDropToTargetImpl();
  // Leaves in the clipboard's curve list (a browser drag) only what this
  // plot would take, adding nothing: flagDropAccepted stays set when
  // nothing was removed, flagDropSomeAccepted tells whether anything is
  // left, and the failure marks say why curves went.
  void removeIncompatibleCurveDescriptions(wxZeruZarurereClipBoard& clipboard);
  // The entries of one list join the plot as one undo step; true when
  // every entry was taken.
  bool copySelectedCurvesFromClipboard(bool dragAndDrop);
  void printDnDErrorMessage(bool dragAndDrop);
  static constexpr long dragCompleteEvent = 1653;

  // ---- data export through the configuration's export table
  // The shown parts (restricted to the highlighted or selected ones when
  // available and asked for) written by the table in the chosen format;
  // the table's result, false without table or curves. The export
  // settings are left as found, but the effective SPICE x.
  bool exportData(bool highlightedAvailable, bool selectedAvailable, bool intervalAvailable);
  // "Export Data" for this plot, modal; reloading pauses until it closes.
  void exportDataDialog();
  // The dialog's Export (act_export_dialog_confirmed).
  void exportDataFromDialog();
  // The export_as_data command: the settings' choices, the interval only
  // where both cursors stand.
  bool exportDataByCommand();
  // spiceInitialConditionsEffectiveX from the rulers when asked for.
  void defineExporterSpiceInitialConditionsX();

  // ---- page parameters
  // The page-level switches of the record: grid flags (only from a record
  // of nine), log x, legend, complex representation; then a full redraw.
  void applyPageParameterChanges(zeruZarurereClipBoard::cMenuActivationFlags& flags);

  // ---- call-backs of the bases
  void refusedDragAndDropEffectVirtualSignalEffectIsComplete() override;
  using wxZeruZarurereWidgetVirtualMinimum::zeruZarurereVirtualCallBackAction;
  void zeruZarurereVirtualCallBackAction(wxZeruZarurereAction& action) override;

  // ---- axis layout, titles and grids
  static constexpr long motionReplayEvent = 1199;
  // P_x from the x title and the axis font height; true when it changed.
  bool setXAxisPosition();
  // Also tells the page when the plot area's left edge moved.
  void setYAxisPositions(bool twoAxes);
  // Collects the largest plot-area edge in position and takes it over.
  void synchronizeY1AxisPosition(int& position);
  // Gives up the second y axis when no shown part needs both.
  void updateAxes();
  // factor: the label scale factor of the x axis that connected plots share.
  void forceXAxis(bool logarithmic, int unit, const std::string& label, double factor);
  void getXAxisLabelAndScaleFactor(std::string& label, double& factor) const;
  int getXAxisDataUnitIdentifier() const;
  // False without curves or when the x axis already has that scale.
  bool enableLogXAxis(bool on);
  bool updateScaleForLogXAxis(double min, double max, int from, int to);
  // The y axes are always linear.
  bool logY0Axis(bool) { return false; }
  bool logY1Axis(bool) { return false; }
  void setXAxisPos(int position);
  void setY0AxisPos(int position);
  void setY1AxisPos(int position);
  // String argument 0 a unit, double argument 0 the scale (1 when absent,
  // 0 releases a forced factor); axes of another unit stay. The axes of
  // the unit show their values divided by the scale, titled with the
  // scale's prefix. False, with an error line naming the plot, the unit
  // and why, for an unknown unit or a scale below 0. A unit no axis shows
  // yet keeps its scale until an axis of that unit comes with a curve.
  bool setAxisScaleFactor(wxZeruZarurereAction& action);
  // The scale on every axis of a unit compatible with unit; false when no
  // axis shows such a unit.
  bool applyAxisScaleFactor(int unit, const std::string& unitText, double scale);
  // Scales kept for units no axis showed, onto the axes that show them now.
  void applyWaitingAxisScaleFactors();
  void enableAutoAxisLabel(bool on);
  // The common variable and sweep names of curves first... as titles.
  void computeAutoAxisLabels(unsigned first);
  // Titles lose carriage returns, new-lines become blanks, ends trimmed.
  void editAxisLabel(const std::string& x, const std::string& y1, const std::string& y2);
  // The title dialog of a plot_axis_type, modal.
  void editAxisLabel(unsigned axis);
  void createAxisBitmaps();
  // Widget coordinates, y downward; axis a plot_axis_type.
  bool checkAxisLabelWasHit(int x, int y, unsigned& axis);
  void setGridFlag(bool on, unsigned index);
  void xZeroLine(bool on) { setGridFlag(on, singlePlotWidgetImpl::grid_x_zero_line); }
  void y0ZeroLine(bool on) { setGridFlag(on, singlePlotWidgetImpl::grid_y1_zero_line); }
  void y1ZeroLine(bool on) { setGridFlag(on, singlePlotWidgetImpl::grid_y2_zero_line); }
  void xCoarseGrid(bool on) { setGridFlag(on, singlePlotWidgetImpl::grid_x_coarse); }
  void y0CoarseGrid(bool on) { setGridFlag(on, singlePlotWidgetImpl::grid_y1_coarse); }
  void y1CoarseGrid(bool on) { setGridFlag(on, singlePlotWidgetImpl::grid_y2_coarse); }
  void xFineGrid(bool on) { setGridFlag(on, singlePlotWidgetImpl::grid_x_fine); }
  void y0FineGrid(bool on) { setGridFlag(on, singlePlotWidgetImpl::grid_y1_fine); }
  void y1FineGrid(bool on) { setGridFlag(on, singlePlotWidgetImpl::grid_y2_fine); }

  // ---- legend
  void showLegend(bool show);
  void onShowLegendImpl();
  void setLegendType(unsigned type, int width, int height);
  void setLegendType(unsigned type);
  // A side panel is 0.3 x width wide, at most 300 pixels.
  void defineLegendSize(int width, int height);
  void updateLegend();
  // Hides an automatically shown legend unless the mouse is over it.
  void disableAutoLegend(bool force);
  void setFlagLegendCanBeHidden();
  bool checkInLegendBBox() const;
  bool checkMouseIsOverScrollableLegend(bool& horizontal, bool& vertical) const;
  // Per legend row: the curve index and whether it is the imaginary part.
  const std::vector<unsigned>& plotDataIndices() const;
  const std::vector<bool>& flagImagPart() const;
  const wxSinglePlotWidgetData* getCurvePtr(unsigned row) const;

  // ---- bounding box, fit and zoom
  void getBoundingBox(double& xMin, double& xMax, double& y0Min, double& y0Max, double& y1Min, double& y1Max) const;
  void setBoundingBox(double xMin, double xMax, double y0Min, double y0Max, double y1Min, double y1Max);
  bool defineXIntervalFromBoundingBox(double& start, double& end) const;
  // A range narrower than 1e-40 is widened about its middle.
  void fixBBoxValues(double& min, double& max) const;
  // A y range narrower than 1e-40 (a flat curve) is widened about its
  // value by a thousandth of it, or by 1 about 0, so that the curve stands
  // inside the plot between labelled ticks.
  void fixFlatYValues(double& min, double& max) const;
  // Installs a view; false and nothing changed when a value is 1e100 or
  // more, a y extent below minimumXSpan, or a log x bound not positive.
  // "Maximum zoom range reached." when refused or unchanged and asked for.
  bool fitPrintMessage(const double& xs, const double& xe, const double& y0s, const double& y0e, const double& y1s,
                       const double& y1e, bool record, bool printMessage);
  bool fit(const double& xs, const double& xe, const double& y0s, const double& y0e, const double& y1s,
           const double& y1e, bool record);
  bool checkXAxisMaxZoomExceeded(double, double) const;
  void printMaxZoomRangeMsg();
  void zoomIn(int n);
  void zoomOut(int n);
  void zoomX(int n);
  void zoomOutX(int n);
  void zoomY0(int n);
  void zoomOutY0(int n);
  void zoomY1(int n);
  void zoomOutY1(int n);
  void zoomY();
  void unzoom();
  // The x range given, both y axes to their data with 3 % margins.
  void unzoomY(double xs, double xe, bool record);
  void unzoomY();
  void unzoomY1();
  // Unzooms as far as the page allows (after curves were added).
  void unzoomLockedWindows();
  // Six values (percentages of the data range with percent); NaN keeps
  // that axis; any other count unzooms.
  void zoomToBox(const std::vector<double>& values, bool percent, bool record);

  // ---- zoom box (plot pixels, y upward)
  singlePlotWidgetImpl::zoom_box_type getZoomBoxStyle() const;
  void setZoomBoxStyle(singlePlotWidgetImpl::zoom_box_type style);
  void incrementZoomBoxStyle();
  void drawZoomBox();
  void drawZoomBoxImpl(gtkOxMemoryDrawContextInverted& dc, int width, int height);
  // Applies and ends the box; true when a view was fitted.
  bool zoomToBox();
  void zoomToBoxUnzoomY(double& y0Start, double& y0End, double& y1Start, double& y1End, int plotWidth,
                        int plotHeight);
  void zoomToBoxUnzoomX(double& xStart, double& xEnd, int plotWidth, int plotHeight);

  // ---- scrolling, wheel and synchronisation
  void scrollX(int pixels, bool record);
  void scrollDX(double pixels, bool record);
  void scrollLeft();
  void scrollRight();
  void moveLeft();
  void moveRight();
  void scrollY(int pixels, bool record);
  void scrollDown();
  void scrollUp();
  void scrollDownY0();
  void scrollUpY0();
  void scrollDownY1();
  void scrollUpY1();
  void moveDown();
  void moveUp();
  // One wheel step (positive up) over the zone under the mouse; steps
  // within 30 ms add up. False for a zone without wheel use.
  bool handleMouseWheel(int direction);
  // Hands the view to the page, which passes it to connected plots.
  void syncAfterScrolling(bool record);
  void plotWasZoomed(bool record);
  // Installs a view of a connected plot without passing it on.
  void sync(const analogPlotVirtual::cScrollInfo& info, bool record);
  void recomputeDeltaX();

  // ---- auto scroll and sliding window
  void enableMouseAutoScroll(bool on, int x, int y);
  void performEnableAutoScrollAction(bool on);
  // One tick: a tenth of the pointer's distance from the anchor.
  void mouseAutoScroll();
  void drawMouseAutoScrollIndicator(gtkOxMemoryDrawContextInverted& dc);
  // A width of 0 or less switches the window off.
  void defineSlidingWindow(double timeout, double interval);
  void defineSlidingWindow(const wxZeruZarurereAction& action);
  bool zoomToSlidingWindow(bool force);
  void setFlagSlidingWindowUserZoomAction(bool on);
  void setFlagSlidingWindowUserZoomActionImpl(bool on);
  void zoomUserActionPerformed();

  // ---- mouse zones and motion (widget pixels, y downward)
  void on_motion(int x, int y) override;
  void on_enter(int x, int y) override;
  void on_leave() override;
  // A page change or a closed window hides the plot: the tool tip goes
  // with it.
  void on_hide() override;
  // Command events are menu commands (motionReplayEvent replays the mouse motion);
  // file reloading is allowed again afterwards.
  void on_commandEvent(long id) override;
  // realMotion: a real motion or enter event (restarts the tool-tip delay).
  void onMotionImpl(int x, int y, bool leftHeld, bool rightHeld, bool realMotion, bool ctrlHeld);
  void onMotionImpl(bool realMotion);
  // The steps of a motion: a drag moves what the press took (a ruler, the
  // legend, a scroll bar, a curve) or the zoom box; a hover names the zone
  // under the pointer and takes the pointer shape it shows.
  void restartMotionToolTip(bool realMotion);
  void rightDragZoomMotion(int dx, int dy);
  bool pointerPassedDragDistance() const;
  void leftDragMotion(int dx, int dy, int width, int height, bool ctrlHeld);
  void dragGrabbedItem(int width, int height, bool ctrlHeld);
  void moveZoomBox(int dx, int dy, int width, int height);
  void stretchZoomBox();
  // True when a curve drag started and the motion is done.
  bool rightDragMotion();
  void hoverMotion(int width, int height);
  void refreshScrollBarsUnderPointer();
  void releaseRulerGrab();
  // True when the pointer is over a button, the legend or an annotation
  // and the motion is done.
  bool hoverOverButtonsLegendOrAnnotation(int width, int height, unsigned rulerType);
  // The zone of the plot or axes under the pointer; pointer is set where
  // the zone has its own shape.
  singlePlotWidgetImpl::mouse_position_type axisZoneUnderPointer(int width, int height,
                                                                 singlePlotWidgetImpl::cursor_type& pointer);
  // A ruler within 3 pixels of the pointer is taken for moving.
  void grabRulerUnderPointer(unsigned rulerType, singlePlotWidgetImpl::cursor_type& pointer);
  void grabVerticalRuler(singlePlotWidgetImpl::cursor_type& pointer);
  void grabHorizontalRuler(singlePlotWidgetImpl::cursor_type& pointer);
  // at is the pointer's pixel along the ruler's axis; shape the pointer
  // shown over the ruler.
  void grabRuler(int at, int mouseRulerAt, int fixedRulerAt, singlePlotWidgetImpl::cursor_type shape,
                 singlePlotWidgetImpl::cursor_type& pointer);
  // A press may come with no motion inside the plot before it (a pointer
  // brought onto the plot at once, a tap): the zone and position under the
  // press are taken first, as a motion to it without buttons would have.
  void followPointerToPress(int x, int y);
  // At most one replay is queued: motionReplayEvent to the plot itself.
  void registerOnMotionEvent();
  void triggerMouseMotionEvent() { adaptMousePositionFromButtonBar(); }
  using cPlotWidgetCommon::adaptMousePositionFromButtonBar;
  bool adaptMousePositionFromButtonBar();
  // False unless curve picking is allowed by the plot and the
  // configuration; else the picking ruler's closest curve to the mouse.
  bool getClosestCurveIndex(unsigned& index, bool& imaginary);
  bool getClosestCurveIndex(unsigned& index, bool& imaginary, double& x, double& y, std::string& valueText);
  // "x = X y = Y", or "x = X y1 = Y1 y2 = Y2" with the second y axis in
  // use; default stream format.
  static std::string cursorPositionText(double x, double y1, double y2, bool secondAxis);
  // The drawing width: the legend's left edge while it is on the right.
  int mouseAreaWidth() const;

  // ---- mouse buttons (widget pixels, y downward)
  static constexpr long editAnnotationEvent = 1630;
  void on_leftDown(int x, int y) override;
  void on_leftUp(int x, int y) override;
  void on_doubleLeftDown(int x, int y) override;
  void on_middleDown(int x, int y) override;
  void on_middleUp(int, int) override {}
  void on_rightDown(int x, int y) override;
  void on_rightUp(int x, int y) override;
  // A press in the plot area: a curve near the mouse is highlighted (ctrl
  // adds it) and becomes a drag candidate; otherwise, or with shift,
  // startZoomBox is set.
  void handleLeftDownStandard(int x, int y, bool ctrl, bool shift, bool& startZoomBox);
  // Menus and ctrl panning.
  void rightDownImpl(int x, int y);
  // Ends panning, rulers mode, annotation moves, auto scroll and the
  // tool-tip annotation mode.
  void escapePressedAction();
  // The "Clear And Close Plot" button: clears a plot with curves, else
  // asks the page to close it when the page has other plots.
  void closeThisPlotImpl();

  // ---- menus
  // Extra entries of the page, the plot-window section and, with curves,
  // the measurement section.
  void showMainContextMenu(int x, int y);
  // Reloading is suspended while the menu is up; a choice runs onMenuImpl.
  void showPopupMenu(ox3::cOxMenuEntry& menu, int x, int y);
  // A menu command or command event; every command but motionReplayEvent ends with a
  // queued motion replay. Unknown ids go to the page as trigger events.
  void onMenuImpl(int id);
  void appendPlotWindowFunctionsToContextMenu(ox3::cOxMenuEntry& menu,
                                              const singlePlotWidgetImpl::wxContextMenuActivation& activation, bool,
                                              bool withCloseOthers, int);
  void appendComplexCurveRepresentationChoiceToContextMenu(
      ox3::cOxMenuEntry& menu, const singlePlotWidgetImpl::wxContextMenuActivation& activation);
  void appendMeasurementFunctionsToContextMenu(ox3::cOxMenuEntry& menu,
                                               const singlePlotWidgetImpl::wxContextMenuActivation& activation);

  // ---- removing curves, undo and redo
  using entry_type = singlePlotWidgetUndoBuffer::wxSinglePlotWidgetUndoBufferEntry<wxSinglePlotWidgetData>;
  // One part of a valid curve, recorded in the step under construction;
  // a complex curve keeps a part still drawn.
  void removeCurveFromVector(unsigned index, bool imaginaryPart, bool& changed, bool& changedToo);
  // bounds: pairs (first, one past the run); openRun closes the last run
  // at the end. An odd or empty list erases nothing.
  void eraseRangeOfCurves(bool openRun, std::vector<unsigned>& bounds);
  bool checkCurvesMayBeRemoved() const;
  // The first curve showing the description, as one undo step.
  bool removeFromPlotImpl(const wxCurveDescriptionBase& description);
  bool removeFromPlot(const wxCurveDescriptionBase& description);
  void removeSelectedCurves();
  // The target part of a context menu.
  void onRemoveCurveImpl();
  void updateAfterRemove(bool changed, bool);
  void performUndoAction();
  void performRedoAction();
  void performUndoRedoActionAdd(const entry_type& step);
  void performUndoRedoActionRemove(const entry_type& step);

  // ---- rulers (ruler 0 fixed, 1 mouse)
  void activateRulersImpl(bool on);
  void setFixedRuler(int x, int y, bool fromMotion);
  void setFixedRuler(bool fromMotion) { setFixedRuler(mouseX, mouseY, fromMotion); }
  void setMouseRuler(int x, int y, bool fromMotion);
  void setMouseRuler(bool fromMotion) { setMouseRuler(mouseX, mouseY, fromMotion); }
  // Other ruler numbers do nothing.
  void setRulerImpl(unsigned ruler, int x, int y);
  // Values (or percentages of the data range); status 0 keeps the state.
  void setRuler(unsigned ruler, double x, double y, bool percent, int status, bool rulersMode);
  // A command's ruler at an x value or percentage, at row 0.
  void setRuler(double x, bool percent);
  void synchronizeRulers();
  void synchronizeRulers(singlePlotWidgetImpl::ruler_status_type status, bool rulersMode,
                         const wxSinglePlotWidgetRuler& fixed, const wxSinglePlotWidgetRuler& mouse);
  void clearRuler(int ruler, int status, bool rulersMode);
  void clearRulers();
  void disableFixedRuler(bool notify);
  void disableMouseRuler(bool notify);
  void redrawRulers();
  void disableRulerRepositioning();
  void setRulerType(singlePlotWidgetRuler::ruler_type type);
  bool checkIfRulerIsShown() const {
    return rulerStatus >= singlePlotWidgetImpl::ruler_status_fixed &&
           rulerStatus <= singlePlotWidgetImpl::ruler_status_move_mouse;
  }
  // Both rulers shown: their x values in increasing order.
  bool defineXIntervalFromRulers(double& from, double& to) const;

  // ---- selection, highlighting and curve styles
  // Highlighting a part also selects it; true for a valid index.
  bool highlightCurve(unsigned index, bool imaginaryPart, bool exclusive);
  // Both parts of a complex curve; the page hears of the curve once.
  bool highlightCurve(const wxCurveDescriptionBase& description, bool exclusive);
  // The part's marks without a word to the page; true when they changed.
  bool markCurvePartHighlighted(unsigned index, bool imaginaryPart);
  // The highlighted mark only; the selection stays.
  void clearHighlighting(unsigned index, bool imaginaryPart);
  void clearHighlighting(const wxCurveDescriptionBase& description);
  // The page hears only when something was cleared.
  void clearHighlightingAll(bool clearSelection, bool notifyPage);
  void deselectAllSelectRange(std::vector<wxSinglePlotWidgetData>& list, unsigned first, bool firstImaginary,
                              unsigned last, bool lastImaginary, unsigned& counter, bool& inRange);
  // From rangeAnchorCurve to the clicked part.
  void deselectAllSelectRange(int index, bool imaginaryPart);
  void selectAll();
  void checkIfCurvesAreSelectedOrHighlighted(bool& selected, bool& highlighted) const;
  // Of the target part; an unchanged value tells nobody.
  void onSymbolImpl(unsigned symbol);
  void onLineWidthImpl(unsigned width);
  void onLineStyleImpl(unsigned lineStyle);

  // ---- annotations (pixels y upward). Curve annotations live in the
  // curves' stores, plot annotations in y1Annotations and y2Annotations
  // (combined index: y1 first), one value annotation in each ruler.
  using wxAnnotation = singlePlotWidgetAnnotations::wxAnnotation;
  // Whether a tool stage belongs to the tool: true exactly on its range.
  static bool checkValueAnnotationIsActive(unsigned kind);
  static bool checkNameAnnotationIsActive(unsigned kind);
  static bool checkTangentLineAnnotationIsActive(unsigned kind);
  static bool checkLinearInterpolationAnnotationIsActive(unsigned kind);
  static bool checkSplineInterpolationAnnotationIsActive(unsigned kind);
  static bool checkPolynomialInterpolationAnnotationIsActive(unsigned kind);
  static bool checkCompareSameCurveAnnotationIsActive(unsigned kind);
  static bool checkMeasureDxSameCurveAnnotationIsActive(unsigned kind);
  static bool checkMeasureDySameCurveAnnotationIsActive(unsigned kind);
  static bool checkCompareAnnotationIsActive(unsigned kind);
  static bool checkMeasureDxAnnotationIsActive(unsigned kind);
  static bool checkMeasureDyAnnotationIsActive(unsigned kind);
  // The points and preview stages of the interpolation tools.
  static bool checkInterpolationHoldsPoints(unsigned stage);
  // Actions act_first_annotation to act_last_annotation start (on) or end
  // a tool; cmd_add_text_annotation_to_plot adds a text annotation centred
  // on the point, asking for the text in the dialog when empty.
  void addAnnotation(unsigned action, int x, int y, bool on, const std::string& text);
  void addAnnotation(unsigned action, int x, int y, bool on) { addAnnotation(action, x, y, on, std::string()); }
  void addAnnotationImpl(singlePlotWidgetImpl::tooltip_annotation_type kind, bool on, int x, int y);
  // The dispatcher's point: the middle of the plot area, two thirds up.
  void addAnnotationAtDefaultPoint(unsigned action, bool on, const std::string& text);
  void cancelAnnotrationDrawing();
  // Keeps an interpolation annotation whose points are being picked;
  // nothing in any other stage.
  void makePendingAnnotationsPermanent();
  // Curves' and rulers' annotations; a ruler's moves into y1Annotations.
  void makeAnnotationsPermanent();
  // An equal entry is replaced: the copy goes last with its own flags.
  wxAnnotation& annotate(bool secondAxis, const wxAnnotation& annotation);
  // A curve index beyond the curves annotates the plot itself.
  void highlightAnnotation(unsigned curveIndex, bool imaginary, bool clearFirst, const wxAnnotation& annotation);
  void highlightAnnotation(const wxCurveDescriptionBase& description, bool imaginary, bool clearFirst,
                           const wxAnnotation& annotation);
  // The first equal plot annotation; a permanent one only when forced.
  void clearAnnotation(bool secondAxis, const wxAnnotation& annotation, bool force);
  void clearAnnotation(unsigned curveIndex, bool imaginary, bool clearAll, const wxAnnotation& annotation, bool force);
  void clearAnnotation(const wxCurveDescriptionBase& description, bool imaginary, bool clearAll,
                       const wxAnnotation& annotation, bool force);
  // all: every annotation; else the pending ones. True when any went.
  bool clearAnnotations(bool all);
  bool clearAnnotations() { return clearAnnotations(true); }
  // False for a bad index or values that make no annotation (then the
  // warning "Failed to create annotation.").
  bool executeAddCurveAnnotation(unsigned curveIndex, const std::string& typeName, const std::string& text,
                                 bool highlighted, const std::vector<double>& values);
  void executeAddCurveAnnotationAction(wxZeruZarurereAction& action, bool highlighted);
  // The command's curve index names a curve as findCurveIndexByIdAndIndex
  // finds it.
  void executeAddCurveAnnotationActionByIdAndIndex(wxZeruZarurereAction& action, bool highlighted);
  // The command's one error line says why the shown curve took no annotation.
  void refuseCurveAnnotation(wxZeruZarurereAction& action, unsigned curve);
  void executeClearCurveAnnotationsAction(wxZeruZarurereAction& action);
  int getNumberOfAnnotations() const;
  int getNumberOfPendingAnnotations() const;
  // The text dialog's accepted result onto editedAnnotation (or the edited
  // axis label); both are reset afterwards.
  void applyAnnotationDialogChanges();
  // The annotation font with its own ascent, which places label texts
  // inside their boxes.
  void selectAnnotationFont(gtkOxMemoryDrawContextInverted& dc) const;
  void drawAllAnnotations(gtkOxMemoryDrawContextInverted& dc, int halfWidth);
  void drawHighLightedAnnotations(gtkOxMemoryDrawContextInverted& dc, int halfWidth);
  void drawGlobalAnnotations(gtkOxMemoryDrawContextInverted& dc);
  void drawHighLightedGlobalAnnotations(gtkOxMemoryDrawContextInverted& dc);
  void clearTextDimensionsForAnnotations();
  void annotationsMustBeRedrawn();
  // Outputs untouched for a null curve or with scale factors switched off.
  void defineScaleFactorsForAnnotations(const wxSinglePlotWidgetData* curve, bool imaginary, double& yFactor,
                                        std::string& yUnit, double& xFactor, std::string& xUnit) const;
  // Menu commands of annotations; false for any other id.
  bool onAnnotationMenuImpl(int id);

  // ---- annotation hit tests, moving and context menu
  // The annotation under the point, recorded in the hit record and the
  // mouse zone (31 to 34).
  bool onMotionCheckIsOverAnnotation(int x, int y, int width, int height);
  bool onMotionCheckIsOverGlobalAnnotation(int x, int y, bool highlighted);
  bool onMotionCheckIsOverCurveAnnotation(int x, int y);
  bool onMotionCheckIsOverHighlightedCurveAnnotation(int x, int y);
  // The curve annotation under (x, y) among the highlighted ones or the others.
  bool onMotionCheckIsOverCurveAnnotation(int x, int y, bool highlighted);
  bool onMotionCheckIsOverRulerAnnotation(int x, int y, unsigned ruler, bool highlighted);
  // Walks the curves from the last; the first annotation that
  // `inPart(curve, imaginary, index)` finds (the real part asked first)
  // becomes the current one, under the mouse.
  template <class InPart>
  bool findCurveAnnotationUnderMouse(InPart&& inPart);
  // Null when the hit record designates nothing (any more).
  wxAnnotation* getCurrentAnnotationPtr(unsigned& axisIndex, bool& discrete);
  void enableMoveAnnotation(bool on);
  // The annotation's text, cut to 30 characters or its first line, with
  // " ..." when something was left out.
  static std::string annotationContextMenuTitle(const std::string& text);
  void showAnnotationContextMenu(const wxAnnotation& annotation, int x, int y);

  // ---- computed curves of interpolation annotations
  // False only when no section could be had or the evaluation failed; an
  // annotation without an expression changes nothing.
  bool createOrUpdatePostProcessCurveForAnnotation(wxSinglePlotWidgetData& curve, wxAnnotation& annotation,
                                                   bool imaginary);
  void copyAnnotationsToCurveData(wxSinglePlotWidgetData& curve, const std::vector<wxAnnotation>& annotations,
                                  bool imaginary);

  // ---- annotation text dialog
  // Null: the annotation of the hit record.
  void editAnnotationText(wxAnnotation* annotation);
  void initAnnotationEditAction(wxAnnotation& annotation, oxDialogBoxes::cAnnotationDialogData& data, bool imaginary,
                                bool digital, wxSinglePlotWidgetData* curve);
  // Runs the dialog modally; always false.
  bool showEditAnnotationDialog(wxAnnotation* annotation, oxDialogBoxes::cAnnotationDialogData& data);

  // ---- tool tips and the annotation tools that follow the mouse
  wxAnnotation toolTipAnnotation;
  void startToolTipCounter();
  // The steps of startToolTipCounter: without a tool the delay of the
  // automatic tool tip; with one, the path its stage takes (the preview
  // point of an interpolation, the second point of a measurement, or the
  // first point), each leaving the stage the search reached.
  void restartAutomaticToolTipDelay();
  void followToolTipInterpolationPreview();
  void followToolTipSecondPoint();
  // Found: the found curve part becomes the tool-tip curve part.
  bool findToolTipSecondPoint(unsigned first, unsigned firstCurve, bool firstImaginary, double x0, double y0,
                              double& x, double& y, std::string& text);
  void writeToolTipSecondPointLabel(std::ostream& label, const wxSinglePlotWidgetData& second, bool dxMode,
                                    const std::string& text, double x0, double x, double y);
  void followToolTipFirstPoint();
  // False when the tool finds no value at the point (a tangent without a
  // slope).
  bool showToolTipFirstPoint(unsigned first, unsigned index, bool imaginary, double x, double y,
                             const std::string& text);
  // The pen of "no value defined".
  void useForegroundToolTipPen();
  void startToolTipCounterIfMouseOver();
  // The automatic tool tip names the curve under the last motion: it shows
  // only while the pointer still rests there on the plot itself.
  bool showToolTip();
  bool checkPointerRestsAtLastMotion() const;
  void hideToolTip();
  void hideAutomaticToolTip();
  void stopToolTipCounter();
  void stopToolTipCounter(singlePlotWidgetImpl::tooltip_annotation_type mode);
  void makeToolTipAnnotationPermanent();
  // A press in the plot area while a tool runs; false when the stage
  // leaves the press to the normal handling.
  bool toolTipAnnotationPress();
  void drawToolTipAnnotation(gtkOxMemoryDrawContextInverted& dc);
  bool defineAnnotationToolTipPen(const wxSinglePlotWidgetData* curve, bool imaginary);
  void createTooltipAnnotationLabelFirstDefined(std::ostream& stream, const wxSinglePlotWidgetData& curve,
                                                const std::string& valueText, double y, double yFactor,
                                                const std::string& yUnit);
  void createTooltipAnnotationLabelFirstDefined(std::ostream& stream, const wxSinglePlotWidgetData& curve,
                                                const std::string& valueText, double y, double yFactor,
                                                const std::string& yUnit, double x, double xFactor,
                                                const std::string& xUnit);
  void createTooltipAnnotationLabelDelta(std::ostream& stream, const wxSinglePlotWidgetData& curve,
                                         const std::string& valueText, double y, double yFactor,
                                         const std::string& yUnit, double x, double xFactor, const std::string& xUnit);
  void toolTipMustBeRedrawn() { eventuallyRedraw(false, true); }
  bool checkToolTipIsAccurate() const { return false; }
  std::string getToolTipTypeAsString() const { return "????"; }

 private:
  // The case of the action number alone; true when there is one. The
  // numbers fall into three tables: the plot window's actions, the
  // commands on its curves and view, its annotations.
  bool executeActionCase(wxZeruZarurereAction& action);
  bool executePlotWindowAction(wxZeruZarurereAction& action);
  bool executeCurveCommand(wxZeruZarurereAction& action);
  bool executeAnnotationAction(wxZeruZarurereAction& action);
  // Steps of the tables.
  void redrawCompleteBuffer();
  void updateLegendLayout();
  // The tab closes: the plot lets go of its curves and its section.
  void letGoWhenTabCloses();
  void showAllGridLines(bool on);
  void unhighlightAllCurves();
  // Every highlighting off with argument 0 set, else that of the command's curve.
  void unhighlightCurveOfCommand(const wxZeruZarurereAction& action);
  // The press by the kind of tool: offset is the stage less the tool's first.
  void toolTipPointToolPress(unsigned offset);
  void toolTipInterpolationToolPress(unsigned first, unsigned offset);
  void toolTipTwoPointToolPress(unsigned first, unsigned offset);
  // The found point becomes the first of the interpolation's points.
  void startInterpolationAtFoundPoint(unsigned first);
  // The buttons show the mode: the rulers button while it is off.
  void setRulerButtons(bool on);
  // A curve refused for its x unit: the warning and the status bar name
  // the curve, this plot and both units.
  void reportXUnitRefusal(const wxCurveDescription& curve);
  // The curve asked for is already shown: the log line and the status
  // bar name the curve and this plot.
  void reportCurveAlreadyShown(const wxCurveDescription& curve);
  // Logs "The plot "<name>" has not been laid out on screen yet: <what>."
  // and gives true when it has not.
  bool refuseBeforeLayout(const std::string& what) const;
  void selectionChanged();
  bool pickedPartIsMarked(unsigned index, bool imaginary) const;
  void startZoomBoxAt(int x, int y, bool ctrl);
  void leftDownByZone(int x, int y, bool ctrl, bool shift, bool& startZoomBox);
  // The sliding window pauses after a user zoom.
  void endUserZoomForSlidingWindow();
  void legendScrolled(bool moved);
  // Lets `change` edit the style of the context menu's target curve; when
  // it returns true the plot is drawn again and the page told of the style.
  template <class Change>
  void changeTargetCurveStyle(Change&& change);
  // At pixel column x, or at the x value atValue when given (a command's
  // place, which no pixel rounds).
  void placeRuler(wxSinglePlotWidgetRuler& ruler, unsigned number, int x, int y, bool fromMotion,
                  std::optional<double> atValue = std::nullopt);
  void hideRuler(wxSinglePlotWidgetRuler& ruler, unsigned number, bool notify);
  // The curves' label slot of ruler 0 or 1: the fixed ruler, which shows
  // its differences against the mouse ruler, keeps its labels in slot 1.
  static unsigned rulerLabelSlot(unsigned number) { return number == 0 ? 1 : 0; }
  int valueToRulerPixel(const wxSinglePlotWidgetAxis& axis, double value, bool percent) const;

  // clear() without the x view and the page: the y axes' data, and the x
  // axis's data and zoom history unless keepXAxis.
  void emptyPlot(bool keepXAxis);
  // The axes' clip ranges, tool tip, redraw and history after a new view.
  void viewChanged(bool record);
  void yRangesWithMargins(double& a0, double& a1, double& b0, double& b1) const;
  // The y data ranges and the second axis's use, taken before curves come.
  struct cYBounds {
    double y1Min = 0, y1Max = 0, y2Min = 0, y2Max = 0;
    bool y2Used = false;
  };
  cYBounds yBounds() const;
  // Curves came without an unzoom: each y axis whose data reach past what
  // they reached before, or that came into use, is fitted to its data, so
  // that the new curves show; the x view stays.
  void fitYAxesToAddedCurves(const cYBounds& before);
  int scrollStep() const;
  bool reverseScrolling() const;
  // The scroll primitive's argument for a shift of pixels.
  double xScrollDelta(double pixels) const;
  void moveHorizontally(bool left);
  void moveVertically(bool up);
  // The bounding box of the axes widened by one curve.
  void incrementBoundingBox(const wxSinglePlotWidgetData& curve);
  // Only the curves before index `before` count as already in the box.
  void widenBoundingBox(const wxSinglePlotWidgetData& curve, size_t before);
  void computeBoundingBox();
  // The x range of the curves alone, without the start a logarithmic axis
  // put in place of values at or below 0; kept without curves.
  void fitXBoundingBoxToCurves();
  void applyYAxisPositions(int p0, int p1);
  int xAxisBandHeight() const;
  void drawIntoPlotArea(int plotWidth, int plotHeight);

  // A scale factor given for a unit before any axis showed it, as a page
  // sets up its factors before its first curve comes.
  struct cWaitingAxisScale {
    int unit = 0;
    std::string unitText;
    double scale = 1.0;
  };
  std::vector<cWaitingAxisScale> waitingAxisScales;
};

#endif  // OX_VIEWER_PLOTS_WXSINGLEPLOTWIDGETIMPL_H
