/*
 * Draws the plot in two layers: grid and curves go into a plot-area bitmap, and that bitmap goes
 * with axes, rulers, annotations, buttons and legend into a complete image, which on_display
 * copies to the window. plotBuffer keeps one status for each layer, so a change marks what is
 * stale and asks for a redraw, and paint renews only that. Drawing contexts count y upwards from
 * the bottom. The axis positions set the layout throughout, with y2Axis.axisPosition as the plot
 * area's left edge.
 */
#include <algorithm>
#include <exception>
#include <string>

#include "base/cOxMutex.h"
#include "gui/backend/gtkApplicationRoot.h"
#include "gui/backend/gtkOxDrawContext.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/plots/wxSinglePlotWidgetImpl.h"
#include "waveform/model/cCurvePlotDataFile.h"

namespace {

// A y axis band wide enough for its tick labels.
constexpr int singlePlotYAxisBand = 60;

}  // namespace

void wxSinglePlotWidgetImpl::fullRedraw() {
  plotBuffer.setFullRedrawRequired();
  plotBuffer.setCompleteBufferFullRedrawRequired();
  eventuallyRedraw(false, true);
}

// Marks the complete image alone, where fullRedraw marks the plot-area bitmap as well.
void wxSinglePlotWidgetImpl::axesMustBeRedrawn() {
  plotBuffer.setCompleteBufferAxesRedrawRequired();
  eventuallyRedraw(false, true);
}

void wxSinglePlotWidgetImpl::legendMustBeRedrawn() {
  plotBuffer.setAddedCurve();
  eventuallyRedraw(false, true);
}

void wxSinglePlotWidgetImpl::getCanvasSize(int& width, int& height) const {
  getWidgetSize(width, height);
  // A legend on the right takes its strip off the canvas. One on the left does not narrow it but
  // pushes the y axes to the right in computeYAxisPositions.
  if (legend.legendType == wxSinglePlotWidgetLegend::legend_right) width = legend.x0;
}

void wxSinglePlotWidgetImpl::getCanvasCoordinates(int x, int y, int& cx, int& cy) const {
  int width = 0, height = 0;
  getCanvasCoordinates(x, y, cx, cy, width, height);
}

void wxSinglePlotWidgetImpl::getCanvasCoordinates(int x, int y, int& cx, int& cy, int& width, int& height) const {
  getCanvasSize(width, height);
  cx = x;
  cy = height - y;
}

// A canvas of 800 by 600 with y2 at 120 and the x axis at 40 leaves 680 by 560. The results are
// zero or negative when the window is smaller than the axis bands.
void wxSinglePlotWidgetImpl::getDrawAreaSize(int& width, int& height) const {
  getCanvasSize(width, height);
  width -= y2Axis.axisPosition;
  height -= xAxis.axisPosition;
}

// With a left legend 100 wide and no y1 title, p0 is 160. A y2 title at font height 12 with a
// bitmap 14 wide then needs 60 + 14, so p1 is 234. Without a second axis p1 equals p0, which lets
// other code use the y2 position as the plot's left edge in either case.
void wxSinglePlotWidgetImpl::computeYAxisPositions(int& p0, int& p1, bool secondShown) const {
  const int left = legend.legendType == wxSinglePlotWidgetLegend::legend_left ? legend.width : 0;
  // A rotated title is as wide as its text is high.
  const int fontHeight = static_cast<int>(viewerConfiguration.axisFontHeight);
  const auto band = [&](const ox3::cOxString& title, const gtkOxDrawableBitmap& rotated) {
    if (static_cast<const std::string&>(title).empty()) return singlePlotYAxisBand;
    // The font height is the least width granted, so a title keeps its room even while its bitmap
    // is empty.
    return singlePlotYAxisBand + std::max(fontHeight, static_cast<int>(rotated.getWidth()));
  };
  p0 = left + band(y1AxisLabel, y1LabelBitmap);
  p1 = secondShown ? p0 + band(y2AxisLabel, y2LabelBitmap) : p0;
}

void wxSinglePlotWidgetImpl::updateLegendAxesAndRulers(bool recomputeRulerValues) {
  int wc = 0, h = 0;
  getCanvasSize(wc, h);
  legend.update(wc - y2Axis.axisPosition, h - xAxis.axisPosition);
  // on_size passes false here, which keeps the rulers' values through a resize.
  if (recomputeRulerValues) {
    mouseRuler.computeDoublePosition();
    fixedRuler.computeDoublePosition();
  }
  // A ruler keeps its x value through any change of the plot's size; its
  // line, drawn at its pixel, must follow its labels, drawn at its value.
  redrawRulers();
  xAxis.computeMinMaxUpdate(y2Axis.axisPosition, wc);
  y1Axis.computeMinMaxUpdate(xAxis.axisPosition, h);
  y2Axis.computeMinMaxUpdate(xAxis.axisPosition, h);
  plotBuffer.setCompleteBufferAxesRedrawRequired();
  eventuallyRedraw(false, true);
}

// flipHeight turns y upwards and must be the height of the bitmap being drawn: the widget's for
// the complete image, the plot area's for its own bitmap. Without clear the pixels already there
// are kept for partial drawing.
void wxSinglePlotWidgetImpl::initDC(gtkOxMemoryDrawContextInverted& dc, int flipHeight, bool clear) {
  dc.setHeight(flipHeight);
  if (clear) {
    dc.initWithColour(viewerConfiguration.getBackgroundColor());
  } else {
    dc.initDcImpl(viewerConfiguration.getBackgroundColor(), false);
  }
}

void wxSinglePlotWidgetImpl::setClippingRegionImpl(gtkOxMemoryDrawContextInverted& dc, int x0, int y0, int x1, int y1,
                                                   int, int) {
  // The old region goes first so that the new one stands by itself. The corners become a size:
  // (120, 40) to (800, 600) is passed as 680 by 560.
  dc.destroyDcClippingRegion();
  dc.setDcClippingRegion(x0, y0, x1 - x0, y1 - y0);
}

void wxSinglePlotWidgetImpl::on_display() {
  try {
    int w = 0, h = 0;
    getWidgetSize(w, h);
    gtkOxBufferedDrawContextInverted window(this);
    window.setHeight(h);
    plotBuffer.resizeCompleteBuffer(w, h);
    // The statuses are read after the resize, so a change that the resize makes to them counts.
    const auto current = plotBuffer.currentStatus, complete = plotBuffer.completeStatus;
    const bool plotAreaStale = current == plotBuffer::status_none || current == plotBuffer::status_background ||
                               current == plotBuffer::status_add_curve;
    // While drawing is disabled, the last complete image is shown even if it is stale.
    if ((plotAreaStale || complete != plotBuffer::status_complete) && plotBuffer.flagDrawingEnabled) {
      gtkOxMemoryDrawContextInverted dc(getRoot(), plotBuffer.completeBuffer);
      paint(dc, static_cast<unsigned>(w), static_cast<unsigned>(h));
    }
    if (flagZoomBoxPending || moveBoxActive || flagMouseAutoScroll) {
      // Drags draw over a copy so that the complete image stays clean and
      // the next display erases the old outline.
      gtkOxDrawableBitmap overlay;
      overlay.createBitmap(this, w, h);
      {
        // The inner block ends this context before the bitmap is copied to the window.
        gtkOxMemoryDrawContextInverted dc(getRoot(), overlay);
        dc.setHeight(h);
        dc.dBitmap(plotBuffer.completeBuffer, 0, 0);
        drawZoomBoxImpl(dc, w, h);
        drawMouseAutoScrollIndicator(dc);
      }
      window.dBitmap(overlay, 0, 0);
    } else {
      window.dBitmap(plotBuffer.completeBuffer, 0, 0);
    }
  } catch (const std::exception&) {
    // The window keeps what was drawn so far.
  }
}

void wxSinglePlotWidgetImpl::paint(gtkOxMemoryDrawContextInverted& dc) {
  int w = 0, h = 0;
  getWidgetSize(w, h);
  paint(dc, static_cast<unsigned>(w), static_cast<unsigned>(h));
}

void wxSinglePlotWidgetImpl::paint(gtkOxMemoryDrawContextInverted& dc, unsigned width, unsigned height) {
  const int h = static_cast<int>(height);
  const int wc = legend.legendType == wxSinglePlotWidgetLegend::legend_right ? legend.x0 : static_cast<int>(width);
  const int px = xAxis.axisPosition, py2 = y2Axis.axisPosition;
  const unsigned background = viewerConfiguration.getBackgroundColor();
  const bool onlyAxes = plotBuffer.completeStatus == plotBuffer::status_only_axes;
  if (onlyAxes) {
    initDC(dc, h, false);
    dc.setDcPenTransparent();
    dc.setDcBrush(background);
    // An axes-only repaint keeps the plot area's pixels. It blanks the band left of the plot over
    // the full height and the band below it, where the old labels stood.
    dc.dBox(0, 0, py2, h);
    dc.dBox(0, 0, wc, px);
    dc.setDcBrushTransparent();
  } else {
    initDC(dc, h, true);
  }
  const auto current = plotBuffer.currentStatus;
  const bool plotAreaStale = current == plotBuffer::status_none || current == plotBuffer::status_background ||
                             current == plotBuffer::status_add_curve;
  // Ticks are renewed only before the first curve is drawn. Curves added later land on a grid
  // already in the bitmap, which must go on matching the ticks.
  if (plotAreaStale && plotBuffer.numberOfDrawnCurves == 0) computeAxesTicks(dc, wc, h);
  const int wp = wc - py2, hp = h - px;
  // A window too small for a plot area returns before the drawing is marked complete, so the next
  // display tries again.
  if (wp <= 0 || hp <= 0) return;
  plotBuffer.resizeBuffer(wp, hp);
  // The status is read anew, since current dates from before the resize of the buffer.
  if (plotBuffer.currentStatus == plotBuffer::status_none ||
      plotBuffer.currentStatus == plotBuffer::status_background ||
      plotBuffer.currentStatus == plotBuffer::status_add_curve) {
    drawIntoPlotArea(wp, hp);
  }
  if (plotBuffer.completeStatus == plotBuffer::status_only_axes) {
    dc.destroyDcClippingRegion();
    drawAxes(dc, wc, h);
    // This region starts at the widget's bottom, not at the x axis, because ruler labels and
    // global annotations may reach into the axis band.
    setClippingRegionImpl(dc, py2, 0, wc, h, 0, 0);
    for (wxSinglePlotWidgetRuler* ruler : {&fixedRuler, &mouseRuler}) ruler->drawAnnotation(dc, columnBuffer);
    drawGlobalAnnotations(dc);
    dc.destroyDcClippingRegion();
    drawButtons(dc, wc, h);
  } else {
    // The plot-area bitmap keeps screen coordinates: its top edge is the
    // widget's.
    dc.dBitmap(plotBuffer.currentBuffer, py2, 0);
    // Highlighted curves and annotations are held to the plot area. The region is removed before
    // the axes, which are drawn outside it.
    setClippingRegionImpl(dc, py2, px, wc, h, 0, 0);
    y1Axis.computeMinMaxUpdate(px, h);
    y2Axis.computeMinMaxUpdate(px, h);
    xAxis.computeMinMaxUpdate(py2, wc);
    for (wxSinglePlotWidgetRuler* ruler : {&fixedRuler, &mouseRuler}) ruler->repositionAnnotations(dc, py2, px, wc, h);
    drawAllHighlightedCurves(dc);
    drawAllAnnotations(dc, wc / 2);
    drawToolTipAnnotation(dc);
    dc.destroyDcClippingRegion();
    drawAxes(dc, wc, h);
    setClippingRegionImpl(dc, py2, 0, wc, h, 0, 0);
    for (wxSinglePlotWidgetRuler* ruler : {&fixedRuler, &mouseRuler}) ruler->draw(dc, py2, 0, wc, h, columnBuffer);
    drawGlobalAnnotations(dc);
    dc.destroyDcClippingRegion();
    setClippingRegionImpl(dc, py2, px, wc, h, 0, 0);
    // Highlighted annotations come after the rulers so that no ruler line crosses them.
    drawHighLightedAnnotations(dc, wc / 2);
    dc.destroyDcClippingRegion();
    drawHighLightedGlobalAnnotations(dc);
    drawButtons(dc, wc, h);
  }
  // The legend is drawn last and so lies above everything else.
  drawLegend(dc, wc, h);
  plotBuffer.setDrawingComplete();
}

void wxSinglePlotWidgetImpl::drawIntoPlotArea(int wp, int hp) {
  gtkOxMemoryDrawContextInverted area(getRoot(), plotBuffer.currentBuffer);
  // Any status but none means that the bitmap holds usable pixels, to which curves are added.
  if (plotBuffer.currentStatus != plotBuffer::status_none) {
    initDC(area, hp, false);
  } else {
    initDC(area, hp, true);
    plotBuffer.currentStatus = plotBuffer::status_background;
  }
  int x0 = 0, y0 = 0, x1 = wp, y1 = hp;
  // The rectangle starts as the whole bitmap and may be narrowed here after a scroll; grid and
  // axis ranges below use the result.
  plotBuffer.adjustForScrolledBuffer(x0, y0, x1, y1);
  // The grid is drawn only while the bitmap has no curves, as it would otherwise cover them. It
  // must precede the zeroing of the axis positions, because drawGrid derives its shifts from them.
  if (plotBuffer.currentStatus == plotBuffer::status_background || plotBuffer.numberOfDrawnCurves == 0) {
    drawGrid(area, x0, y0, x1, y1);
  }
  // The curves are laid out in the bitmap's own coordinates.
  const int px = xAxis.axisPosition, py1 = y1Axis.axisPosition, py2 = y2Axis.axisPosition;
  const double xOrigin = xAxis.originPixel, y1Origin = y1Axis.originPixel, y2Origin = y2Axis.originPixel;
  // With positions and origins at zero the axes yield bitmap pixels: for a plot starting at 120,
  // canvas column 150 becomes column 30. Everything outside this function expects canvas
  // coordinates, so the kept values are put back after the curves.
  xAxis.axisPosition = y1Axis.axisPosition = y2Axis.axisPosition = 0;
  xAxis.originPixel = y1Axis.originPixel = y2Axis.originPixel = 0.0;
  // A logarithmic scale depends on its pixel range, so it is set for the bitmap's width here and
  // for the canvas again at the end.
  if (xAxis.flagLogarithmic) xAxis.updateScaleForLogAxis(xAxis.minValue, xAxis.maxValue, 0, wp);
  y1Axis.computeMinMaxUpdate(y0, y1);
  y2Axis.computeMinMaxUpdate(y0, y1);
  xAxis.computeMinMaxUpdate(x0, x1);
  {
    ox3::cCurvePlotDataFile* data = viewerConfiguration.dataFile;
    if (data != nullptr) {
      // The data file's mutex is held for the whole drawing, so another thread that takes it
      // cannot change the data between two curves.
      ox3::cOxScopedLock lock(data->mutex);
      drawAllCurves(area);
    } else {
      drawAllCurves(area);
    }
  }
  xAxis.axisPosition = px;
  y1Axis.axisPosition = py1;
  y2Axis.axisPosition = py2;
  xAxis.originPixel = xOrigin;
  y1Axis.originPixel = y1Origin;
  y2Axis.originPixel = y2Origin;
  int wc = 0, h = 0;
  getCanvasSize(wc, h);
  if (xAxis.flagLogarithmic) xAxis.updateScaleForLogAxis(xAxis.minValue, xAxis.maxValue, py2, wc);
}

void wxSinglePlotWidgetImpl::drawAllCurves(gtkOxMemoryDrawContextInverted& dc) {
  dc.setDcBrushTransparent();
  // Only curves not yet in the bitmap are drawn: with 3 of 5 done, indexes 3 and 4 follow. Adding
  // a curve thus costs one curve, and later curves lie on top of earlier ones.
  for (size_t i = plotBuffer.numberOfDrawnCurves; i < curves.size(); ++i) curves[i].drawCurve(dc, columnBuffer);
  plotBuffer.numberOfDrawnCurves = static_cast<unsigned>(curves.size());
  plotBuffer.setDrawingComplete();
}

// Draws colorized and highlighted curves once more, over the copied plot area, so the bitmap
// itself keeps the plain curves. Each flag is set just around its drawCurve call; if it stayed
// set, drawAllCurves would draw that curve in the special form too. A curve of both kinds gets its
// highlight on top.
void wxSinglePlotWidgetImpl::drawAllHighlightedCurves(gtkOxMemoryDrawContextInverted& dc) {
  dc.setDcBrushTransparent();
  for (wxSinglePlotWidgetData& curve : curves) {
    if (curve.curveDescription.postProcessDescription.checkCurveIsColorized()) {
      curve.flagDrawColorized = true;
      curve.drawCurve(dc, columnBuffer);
      curve.flagDrawColorized = false;
    }
    if (curve.flagRealHighlighted || curve.flagImagHighlighted) {
      curve.flagDrawHighlighted = true;
      curve.drawCurve(dc, columnBuffer);
      curve.flagDrawHighlighted = false;
    }
  }
}

void wxSinglePlotWidgetImpl::drawGrid(gtkOxMemoryDrawContextInverted& dc, int x0, int y0, int x1, int y1) {
  using namespace singlePlotWidgetAxis;
  using namespace singlePlotWidgetImpl;
  if (gridFlags.size() != grid_nb_flags) return;
  const int px = xAxis.axisPosition, py2 = y2Axis.axisPosition;
  // The lines of one kind of one axis, given the axis's zero-line flag.
  auto drawLines = [&](auto& axis, unsigned kind, unsigned zeroLine, int shift) {
    const bool zero = gridFlags[zeroLine];
    // The x axis entries serve as offsets from each axis's zero-line entry. That holds only while
    // grid_x_zero_line is 0 and the three axes list their flags in the same order.
    const bool coarse = gridFlags[zeroLine + grid_x_coarse];
    const bool fine = gridFlags[zeroLine + grid_x_fine];
    if (kind == tick_fine) axis.drawGridFine(dc, zero, coarse, fine, shift, x0, y0, x1, y1);
    if (kind == tick_coarse) axis.drawGridCoarse(dc, zero, coarse, fine, shift, x0, y0, x1, y1);
    if (kind == tick_zero) axis.drawGridZero(dc, zero, coarse, fine, shift, x0, y0, x1, y1);
  };
  // Fine first, so coarse lines and zero lines lie on top.
  for (const unsigned kind : {tick_fine, tick_coarse, tick_zero}) {
    // The shift takes tick positions from the canvas to the bitmap: with the plot starting at 120,
    // a tick at 150 is drawn at column 30.
    drawLines(xAxis, kind, grid_x_zero_line, -py2);
    drawLines(y1Axis, kind, grid_y1_zero_line, -px);
    if (y2Axis.flagUsed) drawLines(y2Axis, kind, grid_y2_zero_line, -px);
  }
}

void wxSinglePlotWidgetImpl::computeAxesTicks(gtkOxMemoryDrawContextInverted& dc, int width, int height) {
  // Font and ascent are set before the ticks are computed, and drawAxes sets the same ones, so
  // measuring and drawing agree.
  dc.setDcFont(viewerConfiguration.axisFont);
  int ascent = 0;
  dc.getDcTextAscentHeight(ascent);
  dc.setTextAscent(ascent);
  xAxis.computeAxesTicks(dc, width, height);
  y1Axis.computeAxesTicks(dc, width, height);
  if (y2Axis.flagUsed) y2Axis.computeAxesTicks(dc, width, height);
}

void wxSinglePlotWidgetImpl::drawAxes(gtkOxMemoryDrawContextInverted& dc, int width, int height) {
  dc.setDcFont(viewerConfiguration.axisFont);
  int ascent = 0;
  dc.getDcTextAscentHeight(ascent);
  dc.setTextAscent(ascent);
  const unsigned colour =
      flagActiveWindow ? viewerConfiguration.getAxisColor() : viewerConfiguration.getDisabledAxisColor();
  const unsigned delta =
      flagActiveWindow ? viewerConfiguration.getDeltaAxisColor() : viewerConfiguration.getDisabledDeltaAxisColor();
  dc.setDcPen(colour);
  const bool overX = mousePosition == singlePlotWidgetImpl::mouse_position_x_axis;
  xAxis.draw(dc, width, height, delta, overX);
  drawXAxisTitle(dc, width);
  const int left = legend.legendType == wxSinglePlotWidgetLegend::legend_left ? legend.width : 0;
  // The title is drawn first because its right end tells the axis where its own room begins.
  const int y1TitleEnd = drawYAxisTitle(dc, y1AxisLabel, y1LabelBitmap, y1LabelBitmapDisabled, left, height);
  y1Axis.draw(dc, width, height, delta, left, y1TitleEnd,
              mousePosition == singlePlotWidgetImpl::mouse_position_y1_axis, viewerConfiguration.drawDeltaLabels);
  if (y2Axis.flagUsed) {
    // The second axis's band starts where the first axis stands.
    const int y2Left = y1Axis.axisPosition;
    const int y2TitleEnd = drawYAxisTitle(dc, y2AxisLabel, y2LabelBitmap, y2LabelBitmapDisabled, y2Left, height);
    y2Axis.draw(dc, width, height, delta, y2Left, y2TitleEnd,
                mousePosition == singlePlotWidgetImpl::mouse_position_y2_axis, viewerConfiguration.drawDeltaLabels);
  }
}

void wxSinglePlotWidgetImpl::drawXAxisTitle(gtkOxMemoryDrawContextInverted& dc, int width) {
  const std::string& title = xAxisLabel;
  if (title.empty()) return;
  int textWidth = 0, textHeight = 0;
  dc.getDcTextExtent(xAxisLabel, textWidth, textHeight);
  // In the colour of the rotated y titles, centred under the plot area at
  // the bottom of the band the title widened below the tick labels.
  const unsigned kept = dc.textColour;
  dc.textColour =
      flagActiveWindow ? viewerConfiguration.getAxisColor() : viewerConfiguration.getDisabledAxisColor();
  // With the plot from 120 to 800 and a text 100 wide, x is 410, so the text's middle is at 460.
  // As y counts upwards, textHeight + 1 is the text's top edge.
  dc.dText(title, (y2Axis.axisPosition + width - textWidth) / 2, textHeight + 1);
  dc.textColour = kept;
}

// Returns the first free column: left itself if nothing is drawn, otherwise one pixel past the
// bitmap.
int wxSinglePlotWidgetImpl::drawYAxisTitle(gtkOxMemoryDrawContextInverted& dc, const ox3::cOxString& title,
                                           const gtkOxDrawableBitmap& active, const gtkOxDrawableBitmap& inactive,
                                           int left, int height) {
  const gtkOxDrawableBitmap& rotated = flagActiveWindow ? active : inactive;
  if (static_cast<const std::string&>(title).empty() || rotated.getWidth() <= 0) return left;
  // Bitmaps keep screen rows: centred on the plot area's height.
  dc.dBitmap(rotated, left, (height - xAxis.axisPosition - rotated.getHeight()) / 2);
  return left + rotated.getWidth() + 1;
}

void wxSinglePlotWidgetImpl::drawButtons(gtkOxMemoryDrawContextInverted& dc, int width, int height) {
  drawButtonBar(dc, viewerConfiguration, flagActiveWindow, width, height);
}

void wxSinglePlotWidgetImpl::drawLegend(gtkOxMemoryDrawContextInverted& dc, int width, int height) {
  dc.setDcFont(viewerConfiguration.legendFont);
  int ascent = 0;
  dc.getDcTextAscentHeight(ascent);
  dc.setTextAscent(ascent);
  unsigned colour = viewerConfiguration.getAxisColor();
  // A shown legend is cleared before it is drawn, since an axes-only repaint keeps the earlier
  // pixels beneath it.
  if (legend.checkIfLegendIsShown()) {
    if (!flagActiveWindow) colour = viewerConfiguration.getDisabledAxisColor();
    legend.clear(dc);
  }
  // A legend inside the plot lies within the plot area, below the button bar.
  legend.draw(dc, y2Axis.axisPosition, xAxis.axisPosition, width, height - getButtonBarHeight(), colour);
}

void wxSinglePlotWidgetImpl::on_size(int width, int height) {
  // A box begun before the resize is given up, as its pixel corners belong to the old size.
  zoomBoxStyle = singlePlotWidgetImpl::zoom_box_auto;
  flagZoomBoxPending = false;
  // Zooms to the ranges already shown, so the plot keeps its values while its size changes.
  zoomToBox(xAxis.minValue, xAxis.maxValue, y1Axis.minValue, y1Axis.maxValue, y2Axis.minValue, y2Axis.maxValue, false,
            false);
  // The legend's size comes first, because the canvas width used in the next call can depend on
  // it. The legend is placed last, within the limits below the button bar.
  defineLegendSize(width, height);
  updateLegendAxesAndRulers(false);
  legend.rePositionLegend(width, height - getButtonBarHeight());
}
