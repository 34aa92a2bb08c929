/*
 * Keeps the list of curve names shown beside or over a plot, works out its size and place, and
 * draws it with scroll bars, line samples and selection marks. update rebuilds the entry list from
 * the curves and derives the sizes that the placement, scroll bar and drawing code then reads, so
 * it has to run after the curves, the font or the plot size change. Side legends get their
 * rectangle from setFixedPosition, while floating ones compute their own and are kept inside the
 * plot. Coordinates grow upward: y0 is the bottom edge, and the title bar and first entry are at
 * the top.
 */
#include "viewer/decorations/wxSinglePlotWidgetLegend.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "gui/backend/gtkOxDrawContext.h"
#include "gui/backend/gtkOxWidget.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/drawing/wxSinglePlotWidgetData.h"
#include "waveform/model/cCurvePlotDataSection.h"

namespace singlePlotWidgetLegend {

// Matches the five named cases of the switch below; legend_auto_hidden_shown is a passing state of
// legend_auto_hidden and has no text of its own.
unsigned get_nb_legend_types() { return 5; }

std::string get_legend_type_as_string(unsigned type) {
  switch (type) {
    case wxSinglePlotWidgetLegend::legend_none: return "No Legend";
    case wxSinglePlotWidgetLegend::legend_auto_hidden: return "Automatically Hidden";
    case wxSinglePlotWidgetLegend::legend_in_plot: return "In Plot Window";
    case wxSinglePlotWidgetLegend::legend_left: return "On the Left";
    case wxSinglePlotWidgetLegend::legend_right: return "On the Right";
    default: return "";
  }
}

}  // namespace singlePlotWidgetLegend

namespace {

// The predefined bitmap of the close button in the title bar.
constexpr unsigned legendCloseBitmap = 72;
// A floating legend is this much taller than its entry area. A side legend has equal heights,
// which is how draw knows to leave the title bar out.
constexpr int legendTitleBarHeight = 9;
// Names start this far from the left edge, which leaves room for the line and symbol sample that
// drawEntry places to the left of the text.
constexpr int legendTextIndent = 40;
// The frame's left and right columns, which lie outside the width.
constexpr int legendFrameColumns = 2;

}  // namespace

// Keeps the addresses of the configuration and the curve vector, so both must outlive the legend.
// Entries refer to curves by index, so the vector may reallocate between calls.
wxSinglePlotWidgetLegend::wxSinglePlotWidgetLegend(gtkOxWidget* widget,
                                                   const wxZeruZarurereConfiguration& configuration,
                                                   std::vector<wxSinglePlotWidgetData>& plotData)
    : parentWidget(widget), plotData(&plotData), configuration(&configuration) {}

// ---- state

bool wxSinglePlotWidgetLegend::checkIfLegendIsShown() const {
  return legendType == legend_in_plot || legendType == legend_left || legendType == legend_right ||
         legendType == legend_auto_hidden_shown;
}

// Side legends cannot be toggled. The entry count comes from the last update, which fills it even
// while the legend is hidden, so a hidden legend can still be switched on.
bool wxSinglePlotWidgetLegend::checkIfLegendCanBeToggled() const {
  return nbEntries > 0 && (legendType == legend_none || legendType == legend_auto_hidden ||
                           legendType == legend_in_plot || legendType == legend_auto_hidden_shown);
}

bool wxSinglePlotWidgetLegend::getFlagParameterValues() const {
  return configuration->checkBrowserShowsParameterValues();
}

// ---- size and placement

void wxSinglePlotWidgetLegend::updateForData(const std::vector<wxSinglePlotWidgetData>* data, int& maxWidth,
                                             int& maxHeight, unsigned& curveIndex) {
  if (data == nullptr) return;
  const bool parameterValues = getFlagParameterValues();
  auto measure = [&](const wxSinglePlotWidgetData& curve, bool imag, int& w, int& h) {
    // Without a parent widget the extent stays zero, and update then arrives at an entry height of
    // 2, still a valid divisor.
    w = h = 0;
    if (parentWidget != nullptr)
      parentWidget->getWidgetTextExtent(
          curve.getCurveNameWithShortSectionName(imag, sectionNameGeneFlags, parameterValues, sweepIndexGeneFlags), w,
          h);
  };
  for (const wxSinglePlotWidgetData& curve : *data) {
    int w = 0, h = 0;
    if (curve.checkCurveIsComplex()) {
      int wi = 0, hi = 0;
      // Both names are measured whichever part is shown, so hiding one part of a complex curve
      // does not change the width it asks for.
      measure(curve, false, w, h);
      measure(curve, true, wi, hi);
      w = std::max(w, wi);
      // The comma joins both pushes under the one condition; splitting them into two statements
      // without braces would put the lists out of step.
      if (curve.checkRealIsShown()) plotDataIndices.push_back(curveIndex), flagImagPart.push_back(false);
      if (curve.checkImagIsShown()) plotDataIndices.push_back(curveIndex), flagImagPart.push_back(true);
      maxWidth = std::max(maxWidth, w);
      maxHeight = std::max(maxHeight, h);
    } else if (curve.checkRealIsShown()) {
      measure(curve, false, w, h);
      plotDataIndices.push_back(curveIndex), flagImagPart.push_back(false);
      maxWidth = std::max(maxWidth, w);
      maxHeight = std::max(maxHeight, h);
    }
    // Counts hidden curves too, because the stored value is an index into the curve vector and not
    // an entry number.
    ++curveIndex;
  }
}

// Takes the plot's size, not the legend's. A side legend keeps the width and entryAreaHeight given
// by setFixedPosition and only fits its rows to them; a floating one computes its width, height
// and, where needed, a new position.
void wxSinglePlotWidgetLegend::update(int w, int h) {
  noteCurvesChanged();
  // With no plot area the previous entries and sizes stay as they are, though noteCurvesChanged
  // has already run.
  if (w <= 0 || h <= 0) return;
  const int previousAreaHeight = entryAreaHeight;
  nbVisibleEntries = nbEntries = 0;
  plotDataIndices.clear();
  flagImagPart.clear();
  // The font has to be set before updateForData, since the widget measures the names with it.
  if (parentWidget != nullptr) parentWidget->setWidgetFont(configuration->legendFont);
  int maxWidth = 0, maxHeight = 0;
  unsigned curveIndex = 0;
  updateForData(plotData, maxWidth, maxHeight, curveIndex);

  nbEntries = nbVisibleEntries = static_cast<unsigned>(plotDataIndices.size());
  entryHeight = maxHeight + 2;
  contentWidth = maxWidth + 49;
  nbColumns = 1;
  horizontalScrollBarShown = false;
  if (isSidePlacement()) {
    horizontalScrollBarShown = contentWidth > width;
    // The horizontal scroll bar takes 6 pixels from the bottom of the area, so fewer rows may fit.
    // With entryAreaHeight 100 and entryHeight 16, 100 / 16 and 94 / 16 give 6 and 5 rows.
    const int room = horizontalScrollBarShown ? entryAreaHeight - 6 : entryAreaHeight;
    nbVisibleEntries = std::min(nbEntries, static_cast<unsigned>(std::max(0, room / entryHeight)));
  } else {
    // A floating legend's rows take at most half the plot height. With h = 400, entryHeight 16 and
    // 20 entries, 320 exceeds 200, so 12 rows are visible, the area is 192 high and the whole
    // legend 201.
    if (double(entryHeight) * nbEntries > 0.5 * h)
      nbVisibleEntries = std::min(nbEntries, static_cast<unsigned>(std::max(0.0, std::trunc(0.5 * h / entryHeight))));
    // The 7 extra pixels hold the vertical scroll bar, which draw places in the last 7 columns.
    width = contentWidth * nbColumns + (nbVisibleEntries != nbEntries ? 7 : 0);
    // Names show whole as long as the plot has the room; the frame's two
    // columns stay inside it.
    width = std::min(width, w - legendFrameColumns);
    // Has to follow the cap on width, since only the cap can make the content wider than the
    // legend.
    horizontalScrollBarShown = contentWidth > width;
  }
  nbRows = static_cast<int>((nbVisibleEntries + nbColumns - 1) / nbColumns);
  if (!isSidePlacement()) {
    entryAreaHeight = nbRows * entryHeight + (horizontalScrollBarShown ? 6 : 0);
    height = entryAreaHeight + legendTitleBarHeight;
  }

  // Fewer curves or more visible rows can leave the old scroll position past the end, so it is
  // pulled back to the last valid first entry.
  if (firstVisibleEntry >= lastFirstEntry()) firstVisibleEntry = lastFirstEntry();
  if (horizontalOffset > contentWidth - width) horizontalOffset = contentWidth - width;
  // Also repairs the line above, which goes negative when the legend is wider than its content:
  // contentWidth 200 and width 207 turn an offset of 0 into -7, and this sets it back to 0.
  if (!horizontalScrollBarShown) horizontalOffset = 0;

  // y0 is the bottom edge, so raising it by the lost height keeps the top edge and title bar in
  // place when the list shrinks. For the auto-hidden types the corner placement below overrides
  // this.
  if ((legendType == legend_auto_hidden || legendType == legend_in_plot ||
       legendType == legend_auto_hidden_shown) &&
      entryAreaHeight < previousAreaHeight)
    y0 += previousAreaHeight - entryAreaHeight;

  // The auto-hidden legend is pinned to the top right corner on each update, so a position it was
  // dragged to does not survive one.
  if (legendType == legend_auto_hidden || legendType == legend_auto_hidden_shown) {
    x0 = w - width;
    y0 = h - height;
  } else if (!isSidePlacement()) {
    if (x0 + width > w) x0 = w - width;
    if (y0 + height > h) y0 = h - height;
  }
}

// The upper limits are applied last and win when the legend is larger than the plot: with w = 100
// and width = 120, x0 becomes -20, so the right end with the close button stays in view.
void wxSinglePlotWidgetLegend::clampInside(int w, int h) {
  x0 = std::max(x0, 0);
  if (w < x0 + width) x0 = w - width;
  y0 = std::max(y0, 0);
  if (h < y0 + height) y0 = h - height;
}

// Remembers the distance to the right and top edges, from which rePositionLegend restores the
// place after a resize. Code that moves the legend on request has to call this afterwards, or the
// next resize uses the old distances.
void wxSinglePlotWidgetLegend::recomputeGaps(int w, int h) {
  rightGap = w - x0 - width;
  topGap = h - y0 - height;
}

void wxSinglePlotWidgetLegend::setPositionImpl(int x, int y, int w, int h) {
  if (!isMovable()) return;
  x0 = x;
  y0 = y;
  clampInside(w, h);
  recomputeGaps(w, h);
}

// Here w and h are the legend's own size, unlike in the neighbouring methods. Setting both heights
// to h removes the title bar. update reads the width and height stored here to find how many rows
// fit; the result tells the caller whether the rectangle changed.
bool wxSinglePlotWidgetLegend::setFixedPosition(int x, int y, int w, int h) {
  if (!isSidePlacement()) return false;
  const bool changed = x0 != x || y0 != y || width != w || entryAreaHeight != h;
  x0 = x;
  y0 = y;
  width = w;
  entryAreaHeight = height = h;
  nbColumns = 1;
  return changed;
}

// Keeps the distance to the top right corner when the plot size changes. With x0 = 600, width 150
// and a plot width of 800 the right gap is 50; at a plot width of 1000, x0 becomes 800. The gaps
// are then taken again, since clamping may have moved the legend.
void wxSinglePlotWidgetLegend::rePositionLegend(int w, int h) {
  if (!isMovable()) return;
  x0 = std::max(w - rightGap - width, 0);
  y0 = std::max(h - topGap - height, 0);
  clampInside(w, h);
  recomputeGaps(w, h);
}

// Subtracting grabX and grabY keeps the grabbed point under the pointer. The comparison comes
// after clamping, so dragging further against an edge returns false and needs no redraw.
bool wxSinglePlotWidgetLegend::moveLegend(int mx, int my, int w, int h) {
  if (!isMovable()) return false;
  const int oldX = x0, oldY = y0;
  x0 = mx - grabX;
  y0 = my - grabY;
  clampInside(w, h);
  recomputeGaps(w, h);
  return x0 != oldX || y0 != oldY;
}

// The result says whether the legend can be toggled, not whether its state changed: showing a
// shown legend or hiding a hidden one also returns true.
bool wxSinglePlotWidgetLegend::showLegendIfPossible(bool show, int w, int h) {
  if (nbEntries == 0 || !checkIfLegendCanBeToggled()) return false;
  if (!show) {
    if (legendType == legend_in_plot) legendType = legend_none;
    if (legendType == legend_auto_hidden_shown) legendType = legend_auto_hidden;
    return true;
  }
  if (legendType == legend_in_plot || legendType == legend_auto_hidden_shown) return true;
  legendType = legendType == legend_none ? legend_in_plot : legend_auto_hidden_shown;
  // The type is changed first because update chooses the placement by it. update pins the
  // auto-hidden legend to its corner, but for the in-plot type it only corrects an existing
  // position, hence the separate setPosition.
  update(w, h);
  if (legendType == legend_in_plot) setPosition(w, h);
  return true;
}

// ---- entries

const wxSinglePlotWidgetData* wxSinglePlotWidgetLegend::getCurvePtr(unsigned entry) const {
  if (entry >= nbEntries || entry >= plotDataIndices.size() || plotDataIndices[entry] >= plotData->size())
    return nullptr;
  return &(*plotData)[plotDataIndices[entry]];
}

bool wxSinglePlotWidgetLegend::getFlagImagPart(unsigned entry) const {
  return entry < nbEntries && entry < flagImagPart.size() && flagImagPart[entry];
}

std::string wxSinglePlotWidgetLegend::getCurveName(unsigned entry) const {
  const wxSinglePlotWidgetData* curve = getCurvePtr(entry);
  if (curve == nullptr) return "";
  // flagImagPart needs no check of its own: a non-null curve means the entry is within
  // plotDataIndices, and the two lists are filled in pairs.
  return curve->getCurveNameWithShortSectionName(flagImagPart[entry], sectionNameGeneFlags, getFlagParameterValues(),
                                                 sweepIndexGeneFlags);
}

// Finds which parts of a section name tell the curves apart, so that the short names can leave out
// what they share. The five flags stand, in order, for file, analysis type, alter index, step
// index and additional differentiator; two curves from different files set the first.
void wxSinglePlotWidgetLegend::computeSectionNameGeneFlags() {
  sectionNameGeneFlags.resize(5, false);
  std::set<std::string> files;
  std::set<int> analyses;
  std::set<unsigned> alters, runs, additional;
  std::vector<const ox3::cCurvePlotDataSection*> matrices;
  for (const wxSinglePlotWidgetData& curve : *plotData) {
    const ox3::cCurvePlotDataSection* section = curve.curveDescription.postProcessDescription.section;
    if (section == nullptr) continue;
    const std::string file = section->fileName();
    // A section without a file name counts under its own name, so two such sections with different
    // names still differ.
    files.insert(file.empty() ? section->name() : file);
    if (section->mAnalysisType != ox3::curvePlotDataSection::unknown_analysis) analyses.insert(section->mAnalysisType);
    alters.insert(section->mAlterIndex);
    runs.insert(section->mStepIndex);
    additional.insert(section->mAdditionalDifferentiatorIndex);
    if (section->checkDefinesSweepMatrix() && std::find(matrices.begin(), matrices.end(), section) == matrices.end())
      matrices.push_back(section);
  }
  const size_t counts[5] = {files.size(), analyses.size(), alters.size(), runs.size(), additional.size()};
  for (size_t k = 0; k < 5; ++k)
    if (counts[k] > 1) sectionNameGeneFlags[k] = true;

  sweepIndexGeneFlags.clear();
  for (const ox3::cCurvePlotDataSection* section : matrices) {
    std::vector<bool> flags(section->mSweepVariables.size(), false);
    std::vector<unsigned> reference;
    for (const wxSinglePlotWidgetData& curve : *plotData) {
      const ox3::cPostProcessCurveDescription& handle = curve.curveDescription.postProcessDescription;
      if (handle.section != section) continue;
      // The first curve of the section with sweep indices is the reference, and a variable is
      // flagged once another curve differs from it. Indices {0, 3} and {1, 3} give {true, false},
      // so only the first variable varies.
      if (reference.empty()) reference = handle.sweepIndices;
      for (size_t i = 0; i < reference.size() && i < handle.sweepIndices.size() && i < flags.size(); ++i)
        if (handle.sweepIndices[i] != reference[i]) flags[i] = true;
    }
    sweepIndexGeneFlags[section] = flags;
  }
}

// ---- drawing

void wxSinglePlotWidgetLegend::clear(gtkOxMemoryDrawContextInverted& dc) {
  const unsigned background = configuration->getBackgroundColor();
  dc.setDcPen(background);
  dc.setDcBrush(background);
  dc.dRectangle(x0, y0, width, entryAreaHeight);
}

// Gives the knob's upper end, measured from y0, and its length. With room 192, 12 of 20 entries
// visible and entryHeight 16, the length is 115 - 4 = 111; top is 190 at the first entry and 113
// at the last position, because scrolling down lowers y.
void wxSinglePlotWidgetLegend::getScrollBarPosition(int& top, int& length) const {
  // Signed throughout: a row shared by hundreds of entries gives a
  // negative raw length, which the minimum then raises.
  const long long room = scrollAreaHeight();
  long long knob = nbEntries > 0 ? static_cast<long long>(nbVisibleEntries) * room / nbEntries - 4 : -4;
  knob = std::max<long long>(knob, entryHeight / 2);
  const double scrolled = nbEntries > nbVisibleEntries ? double(firstVisibleEntry) / lastFirstEntry() : 0.0;
  top = static_cast<int>(std::trunc(double(room - knob - 4) * (1.0 - scrolled) + double(knob) + 2)) +
        (horizontalScrollBarShown ? 6 : 0);
  length = static_cast<int>(knob);
}

// Gives the knob's right end, measured from x0, and its length. With width 100 and contentWidth
// 200 the length is 46, and the right end runs from 47 at offset 0 to 97 at the full offset of
// 100.
void wxSinglePlotWidgetLegend::getHorizontalScrollBarPosition(int& right, int& length) const {
  length = contentWidth > 0 ? width * width / contentWidth - 4 : -4;
  const int hidden = contentWidth - width;
  const double scrolled = hidden > 0 ? double(width - length - 4) * horizontalOffset / hidden : 0.0;
  right = static_cast<int>(std::trunc(scrolled + length + 1));
}

// The lower limits win here, the reverse of clampInside: with left 40, right 100 and width 80, x0
// is first cut to 19 and then raised to 41. The gaps are not taken again, so a later resize still
// starts from the place last chosen.
void wxSinglePlotWidgetLegend::keepInside(int left, int bottom, int right, int top) {
  // The frame's right column lies one pixel beyond the width; its left
  // column and bottom row stay clear of the axis lines at left and bottom.
  x0 = std::max(std::min(x0, right - width - 1), left + 1);
  y0 = std::max(std::min(y0, top - height), bottom + 1);
}

// Paints from back to front: filled frame, title bar, scroll bars, then the clipped entries. The
// scroll bars must come before the clipping region is set, since the region excludes them.
void wxSinglePlotWidgetLegend::draw(gtkOxMemoryDrawContextInverted& dc, int left, int bottom, int right, int top,
                                    unsigned colour) {
  if (!checkIfLegendIsShown()) return;
  const bool floating = legendType == legend_in_plot || legendType == legend_auto_hidden_shown;
  if (floating && plotData->empty()) return;
  const unsigned background = configuration->getBackgroundColor();
  dc.setDcPen(colour, 1, oxDrawContext::line_solid);
  dc.setDcBrush(background);
  if (floating) keepInside(left, bottom, right, top);
  dc.dRectangle(x0, y0, width, height);

  const int area = entryAreaHeight;
  if (height > area) {
    dc.dLine(x0, y0 + area, x0 + width, y0 + area);
    dc.dLine(x0, y0 + area, x0, y0 + height);
    dc.dLine(x0 + width - 1, y0 + area, x0 + width - 1, y0 + height);
    // The y value is subtracted from the context's height, so the bitmap's position is counted
    // from the top, unlike the upward y of the lines around it.
    dc.dBitmapChangeColors(legendCloseBitmap, colour, background, x0 + width - (height - area) - 2,
                           dc.getHeight() - (y0 + area) - 10);
  }

  int entryBottom = y0, entryArea = area;
  if (horizontalScrollBarShown) {
    int right = 0, length = 0;
    getHorizontalScrollBarPosition(right, length);
    right += x0 + (legendType == legend_left ? 1 : 0);
    for (int row = 3; row <= 5; ++row) dc.dLine(right, y0 + row, right - length, y0 + row);
    dc.dLine(x0, y0 + 7, x0 + width, y0 + 7);
    entryBottom = y0 + 6;
    entryArea = area - 6;
  }
  int textRight = x0 + width;
  if (checkIfVerticalScrollBarIsUsed()) {
    int top = 0, length = 0;
    getScrollBarPosition(top, length);
    dc.dLine(x0 + width - 7, entryBottom + 1, x0 + width - 7, y0 + area);
    // Three neighbouring one-pixel lines form the knob, as the three rows do for the horizontal
    // one.
    for (int column = width - 5; column <= width - 3; ++column)
      dc.dLine(x0 + column, y0 + top - length, x0 + column, y0 + top);
    dc.setDcClippingRegion(x0, entryBottom, width - 7, entryArea);
    textRight = x0 + width - 7;
  } else {
    dc.setDcClippingRegion(x0, entryBottom, width, entryArea);
  }

  selectionBrush = {colour, 1};
  // Scrolling moves the start of the text left while textRight stays, so the room for a name
  // grows. With x0 = 0, width 100 and no vertical bar, a 151-pixel name has 60 pixels at offset 0
  // and 160 at offset 100, where it is drawn whole.
  const int textX = x0 + legendTextIndent - horizontalOffset;
  int rowTop = y0 + area;
  const unsigned end = std::min(nbEntries, firstVisibleEntry + nbVisibleEntries);
  for (unsigned i = firstVisibleEntry; i < end && i < plotDataIndices.size(); ++i) {
    // The curve vector may have shrunk since the last update; stopping here avoids reading past
    // its end.
    if (plotDataIndices[i] >= plotData->size()) break;
    drawLegendEntry(dc, (*plotData)[plotDataIndices[i]], flagImagPart[i], textX, rowTop, colour, textRight);
    rowTop -= entryHeight;
  }
  dc.destroyDcClippingRegion();
}

void wxSinglePlotWidgetLegend::drawLegendEntry(gtkOxMemoryDrawContextInverted& dc, const wxSinglePlotWidgetData& curve,
                                               bool imag, int textX, int rowTop, unsigned colour, int textRight) {
  dc.setDcFont(configuration->legendFont);
  int ascent = 0;
  dc.getDcTextAscentHeight(ascent);
  dc.setTextAscent(ascent);
  const bool parameterValues = getFlagParameterValues();

  bool drawImag = false;
  if (!curve.checkCurveIsComplex()) {
    // A real curve hidden since the last update leaves its row blank, as draw moves on to the next
    // row regardless.
    if (!curve.checkRealIsShown()) return;
  } else {
    drawImag = imag;
  }
  const unsigned background = configuration->getBackgroundColor();
  // A selected entry is shown inverted: a bar in the legend colour with the text in the background
  // colour. The bar spans contentWidth and relies on the clipping region to cut it at the edge.
  if (drawImag ? curve.flagImagSelected : curve.flagRealSelected) {
    const oxDrawContext::cOxPen pen = dc.getDcPen();
    dc.setDcPenTransparent();
    dc.setDcBrush(selectionBrush);
    dc.dRectangle(textX, rowTop - entryHeight, contentWidth, entryHeight);
    dc.setDcPen(pen);
    dc.textColour = background;
  } else {
    dc.textColour = colour;
  }
  const std::string name = curve.getCurveNameWithShortSectionName(
      curve.checkCurveIsComplex() ? drawImag : imag, sectionNameGeneFlags, parameterValues, sweepIndexGeneFlags);
  drawTruncatedText(dc, name, textX, rowTop, textRight);

  const wxCurveStyle& style = curve.curveDescription.curveStyle;
  if (drawImag)
    drawEntry(dc, textX, rowTop, style.getImagPen(), style.checkDrawImagLine(), style.imagSymbol, style.imagLineStyle,
              curve.flagImagHighlighted);
  else
    drawEntry(dc, textX, rowTop, style.getRealPen(), style.checkDrawRealLine(), style.realSymbol, style.realLineStyle,
              curve.flagRealHighlighted);
}

// Draws the sample in the 40 pixels before the name: the line runs from 35 to 5 pixels left of
// textX, with the symbol centred at 20. The pen is a copy, so highlighting does not alter the
// curve's own style.
void wxSinglePlotWidgetLegend::drawEntry(gtkOxMemoryDrawContextInverted& dc, int textX, int rowTop,
                                         oxDrawContext::cOxPen pen, bool drawLine, curveStyle::symbol_type symbol,
                                         curveStyle::line_style_type lineStyle, bool highlighted) {
  const int cy = rowTop - entryHeight / 2;
  const int sx = textX - 20;
  if (highlighted) {
    if (configuration->useHighlightColor) pen.colour = configuration->getHighlightColor();
    pen.extraWidth = static_cast<unsigned>(configuration->highlightLineWidthIncrease);
  }
  dc.setDcPen(pen);
  dc.setDcBrushTransparent();
  if (drawLine) dc.dLine(textX - 35, cy, textX - 5, cy);

  // Symbols and marks are outlined with a solid pen, since a dashed line style would break up such
  // small shapes.
  pen.lineStyle = oxDrawContext::line_solid;
  dc.setDcPen(pen);
  // Half the row height is the upper limit, so a large configured symbol does not spread into
  // neighbouring rows.
  const int s = std::min(entryHeight / 2, static_cast<int>(configuration->symbolSize));
  switch (symbol) {
    case curveStyle::crosses: dc.dCross(sx, cy, s); break;
    case curveStyle::circles: dc.dCircleRadius(sx, cy, s); break;
    case curveStyle::rectangles: dc.dRectangle(sx + 1 - s, cy - s + 1, 2 * s - 1, 2 * s - 2); break;
    case curveStyle::diamonds: dc.dDiamond(sx, cy, s); break;
    case curveStyle::up_triangles: dc.dUpTriangle(sx, cy, s); break;
    case curveStyle::down_triangles: dc.dDownTriangle(sx, cy, s); break;
    case curveStyle::left_triangles: dc.dLeftTriangle(sx, cy, s); break;
    case curveStyle::right_triangles: dc.dRightTriangle(sx, cy, s); break;
    default: break;
  }
  const int columns[3] = {textX - 20, textX - 30, textX - 10};
  if (lineStyle == curveStyle::histogram_line || symbol == curveStyle::histogram_symbol)
    for (int x : columns) dc.dLine(x, cy - 5, x, cy + 5);
  if (lineStyle == curveStyle::data_points) {
    const int diameter = pen.width + static_cast<int>(pen.extraWidth);
    // A point style shows its dots as wide as the pen: width 1 with extraWidth 2 gives filled
    // circles of diameter 3. The filled brush stays set afterwards, which is why each entry begins
    // by making the brush transparent.
    if (diameter <= 1) {
      for (int x : columns) dc.dPoint(x, cy);
    } else {
      dc.setDcPen({pen.colour, 1, 0, oxDrawContext::line_solid});
      dc.setDcBrush(pen.colour);
      for (int x : columns) dc.dCircleDiameter(x, cy, diameter);
    }
  }
}

void wxSinglePlotWidgetLegend::drawTruncatedText(gtkOxMemoryDrawContextInverted& dc, const std::string& text, int x1,
                                                 int rowTop, int x2) const {
  if (x1 >= x2) return;
  const int room = x2 - x1;
  int textWidth = 0, textHeight = 0;
  dc.getDcTextExtent(ox3::cOxString(text), textWidth, textHeight);
  if (textWidth == 0) return;
  if (room >= textWidth) {
    dc.dText(text, x1, rowTop);
    return;
  }
  // Estimates the cut from the average character width, less three for the dots. A text of 40
  // characters, 200 pixels wide, in 100 pixels of room gives 20 - 3 = 17 characters.
  long long n = static_cast<long long>(std::trunc(double(text.size()) * room / textWidth - 3));
  std::string candidate = "...";
  if (n > 0) {
    n = std::min<long long>(n, static_cast<long long>(text.size()));
    candidate = text.substr(0, static_cast<size_t>(n)) + "...";
    int w = 0, h = 0;
    dc.getDcTextExtent(ox3::cOxString(candidate), w, h);
    // Characters differ in width, so the estimate can be too long; it is shortened one at a time
    // until it fits. At n = 0 only the dots are left, and they are drawn even if wider than the
    // room.
    while (w > room && n > 0) {
      --n;
      candidate = text.substr(0, static_cast<size_t>(n)) + "...";
      dc.getDcTextExtent(ox3::cOxString(candidate), w, h);
    }
  }
  dc.dText(candidate, x1, rowTop);
}
