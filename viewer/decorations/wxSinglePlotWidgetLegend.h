#ifndef OX_VIEWER_DECORATIONS_WXSINGLEPLOTWIDGETLEGEND_H
#define OX_VIEWER_DECORATIONS_WXSINGLEPLOTWIDGETLEGEND_H

#include <map>
#include <string>
#include <vector>

#include "gui/backend/cairoOxDrawContext.h"
#include "viewer/curves/wxCurveStyle.h"

class gtkOxMemoryDrawContextInverted;
class gtkOxWidget;
class wxSinglePlotWidgetData;
class wxZeruZarurereConfiguration;

namespace ox3 {
class cCurvePlotDataSection;
}

namespace singlePlotWidgetLegend {

// The placements the preferences offer: 5 ("No Legend" ... "On the Right").
unsigned get_nb_legend_types();
// "No Legend", "Automatically Hidden", "In Plot Window", "On the Left",
// "On the Right" for 0 to 4; "" for any other value.
std::string get_legend_type_as_string(unsigned type);

}  // namespace singlePlotWidgetLegend

// The legend of one x-y plot: a framed list with one entry per shown curve
// part (real, and for a complex curve also imaginary), each a sample of
// the part's line and symbol followed by its name. It sits inside the plot
// (movable, with a 9-pixel title bar and a close button), in a fixed strip
// on the left or right, or is hidden; long names are shortened with "...",
// and the list scrolls vertically by entries and horizontally by pixels
// with its own small scroll bars.
//
// legendType: 0 "No Legend", 1 "Automatically Hidden", 2 "In Plot Window",
// 3 "On the Left", 4 "On the Right", 6 "Automatically Hidden" popped up;
// 2, 3, 4 and 6 are shown. Positions are plot pixels, y-up: (x0, y0) is the
// lower-left corner. The entry lists and sizes change only in update;
// between updates they may name curves removed since, so every use checks
// the index against plotData. plotDataIndices and flagImagPart always hold
// nbEntries values, and nbVisibleEntries <= nbEntries.
//
// The widget, the curves and the configuration are referred to and must
// outlive the legend. GUI thread only; all fields are public.
class wxSinglePlotWidgetLegend {
 public:
  // The placements of legendType, in the order of the user's choice;
  // legend_auto_hidden_shown is an automatically hidden legend popped up.
  enum legend_type : unsigned {
    legend_none = 0,
    legend_auto_hidden = 1,
    legend_in_plot = 2,
    legend_left = 3,
    legend_right = 4,
    legend_auto_hidden_shown = 6,
  };

  gtkOxWidget* parentWidget;
  std::vector<wxSinglePlotWidgetData>* plotData;
  const wxZeruZarurereConfiguration* configuration;
  int x0 = 0;
  int y0 = 0;
  int width = 0;
  int entryAreaHeight = 0;  // with the horizontal bar's strip, without the title bar
  int contentWidth = 0;     // widest name + 49
  bool horizontalScrollBarShown = false;
  int height = 0;  // entryAreaHeight + 9 inside the plot, equal to it at the sides
  int entryHeight = 0;
  int nbColumns = 1;
  int nbRows = 0;
  int grabX = 0;  // where the title bar was pressed, relative to (x0, y0)
  int grabY = 0;
  int rightGap = 0;  // kept across resizes
  int topGap = 0;
  unsigned legendType = legend_none;
  unsigned firstVisibleEntry = 0;
  int horizontalOffset = 0;
  unsigned nbVisibleEntries = 0;
  unsigned nbEntries = 0;
  std::vector<unsigned> plotDataIndices;
  std::vector<bool> flagImagPart;
  oxDrawContext::cOxBrush selectionBrush{0xFFFFFF, 1};
  int lastMouseX = 0;
  int lastMouseY = 0;
  // Which parts of the section names differ among the plotted curves:
  // file, analysis type, alter index, run, additional index. Only ever set.
  std::vector<bool> sectionNameGeneFlags;
  std::map<const ox3::cCurvePlotDataSection*, std::vector<bool>> sweepIndexGeneFlags;
  // Grows whenever the entries or the curves behind them may have changed
  // (each update, and each noteCurvesChanged): what the rulers work out
  // once per set of curves is kept only while it stays the same.
  unsigned long long curvesChangeCount = 0;

  wxSinglePlotWidgetLegend(gtkOxWidget* widget, const wxZeruZarurereConfiguration& configuration,
                           std::vector<wxSinglePlotWidgetData>& plotData);

  // ---- state
  bool checkIfLegendIsShown() const;
  // At least one entry and a type of 0, 1, 2 or 6.
  bool checkIfLegendCanBeToggled() const;
  bool checkIfVerticalScrollBarIsUsed() const { return nbVisibleEntries != nbEntries; }
  void getX1Y1(int& x1, int& y1) const {
    x1 = x0 + width;
    y1 = y0 + height;
  }

  // For owners that add, remove, reload or restyle curves without an update.
  void noteCurvesChanged() { ++curvesChangeCount; }

  // ---- size and placement (w, h: the plot area)
  // Rebuilds the entries, measures them in the legend font and places the
  // legend for its type; for w <= 0 or h <= 0 only the change count grows.
  void update(int w, int h);
  // The entries of data (nothing for null); the largest name size.
  void updateForData(const std::vector<wxSinglePlotWidgetData>* data, int& maxWidth, int& maxHeight,
                     unsigned& curveIndex);
  // Movable types: the lower-left corner at (x, y), kept inside w x h,
  // and the gaps recomputed; the automatically hidden and side placements do not move.
  void setPositionImpl(int x, int y, int w, int h);
  // Into the top-right corner.
  void setPosition(int w, int h) { setPositionImpl(w, h, w, h); }
  // Side placements only; true when the rectangle changed.
  bool setFixedPosition(int x, int y, int w, int h);
  // Keeps the gaps to the right and top edges after a resize.
  void rePositionLegend(int w, int h);
  // Drag of the title bar; true when the legend moved.
  bool moveLegend(int mx, int my, int w, int h);
  // Hides (2 -> 0, 6 -> 1) or shows (0 -> 2, 1 -> 6) the legend; false
  // without entries or for a type that cannot be toggled.
  bool showLegendIfPossible(bool show, int w, int h);

  // ---- entries
  // Null for an entry out of range or naming a curve removed since.
  const wxSinglePlotWidgetData* getCurvePtr(unsigned entry) const;
  bool getFlagImagPart(unsigned entry) const;
  // The name as the legend shows it; "" without a curve.
  std::string getCurveName(unsigned entry) const;
  void computeSectionNameGeneFlags();
  // Whether curves name their runs by parameter values.
  bool getFlagParameterValues() const;

  // ---- drawing
  void clear(gtkOxMemoryDrawContextInverted& dc);
  // colour: frame and text. A legend inside the plot is first moved to
  // lie whole within left ... right, bottom ... top (its frame included),
  // as far as it fits there; the side placements stay where they are.
  void draw(gtkOxMemoryDrawContextInverted& dc, int left, int bottom, int right, int top, unsigned colour);
  void drawLegendEntry(gtkOxMemoryDrawContextInverted& dc, const wxSinglePlotWidgetData& curve, bool imag, int textX,
                       int rowTop, unsigned colour, int textRight);
  void drawEntry(gtkOxMemoryDrawContextInverted& dc, int textX, int rowTop, oxDrawContext::cOxPen pen, bool drawLine,
                 curveStyle::symbol_type symbol, curveStyle::line_style_type lineStyle, bool highlighted);
  // The text shortened with "..." to fit between x1 and x2.
  void drawTruncatedText(gtkOxMemoryDrawContextInverted& dc, const std::string& text, int x1, int rowTop, int x2) const;
  // The vertical knob covers y0 + top - length ... y0 + top; its length is
  // at least entryHeight / 2 however many entries there are.
  void getScrollBarPosition(int& top, int& length) const;
  // The horizontal knob covers x0 + right - length ... x0 + right.
  void getHorizontalScrollBarPosition(int& right, int& length) const;

  // ---- scrolling (true when the position changed)
  // n > 0 towards the first entry, else towards the last.
  bool scrollUpImpl(int n);
  // n > 0 towards the left edge of the names, in pixels.
  bool horizontalScrollImpl(int n);
  bool scroll(bool up) { return scrollUpImpl(up ? 1 : -1); }
  bool horizontalScroll(bool left) { return horizontalScrollImpl(left ? 10 : -10); }
  bool moveHome() { return scrollUpImpl(static_cast<int>(nbEntries)); }
  bool moveEnd() { return scrollUpImpl(-static_cast<int>(nbEntries)); }
  bool movePageUp() { return scrollUpImpl(static_cast<int>(nbVisibleEntries)); }
  bool movePageDown() { return scrollUpImpl(-static_cast<int>(nbVisibleEntries)); }
  bool moveShiftTab() { return horizontalScrollImpl(width); }
  bool moveTab() { return horizontalScrollImpl(-width); }
  // A press on a scroll bar outside its knob jumps there; a press on the
  // knob only records the mouse.
  bool scrollToPosition(int mx, int my);
  bool horizontalScrollToPosition(int mx, int my);
  // Knob drags; steps too small to move accumulate. A bar too short to
  // carry a knob moves nothing and answers false.
  bool moveScrollBar(int mx, int my);
  bool moveHorizontalScrollBar(int mx, int my);

  // ---- hit tests (false unless shown)
  bool checkInBBox(int mx, int my) const;
  bool checkOverScrollBar(int mx, int my) const;
  bool checkOverHorizontalScrollBar(int mx, int my) const;
  bool checkOverCloseButton(int mx, int my) const;
  // The title bar; records grabX, grabY for moveLegend.
  bool checkOverDecoration(int mx, int my);
  bool checkLegendIntersectsAxes(int ax, int ay) const { return checkIfLegendIsShown() && (x0 < ax || y0 < ay); }
  // The curve index of the entry under the point, or 0xFFFFFFFF.
  unsigned getCurveIndex(int mx, int my, bool& imag) const;

 private:
  bool isSidePlacement() const { return legendType == legend_left || legendType == legend_right; }
  bool isMovable() const {
    return legendType != legend_auto_hidden && legendType != legend_left &&
           legendType != legend_right && legendType != legend_auto_hidden_shown;
  }
  // H': the entry area less the horizontal bar's strip.
  int scrollAreaHeight() const { return horizontalScrollBarShown ? entryAreaHeight - 6 : entryAreaHeight; }
  void clampInside(int w, int h);
  void keepInside(int left, int bottom, int right, int top);
  void recomputeGaps(int w, int h);
  unsigned lastFirstEntry() const { return nbEntries - nbVisibleEntries; }
};

#endif  // OX_VIEWER_DECORATIONS_WXSINGLEPLOTWIDGETLEGEND_H
