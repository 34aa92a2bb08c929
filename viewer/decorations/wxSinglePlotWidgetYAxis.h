#ifndef OX_VIEWER_DECORATIONS_WXSINGLEPLOTWIDGETYAXIS_H
#define OX_VIEWER_DECORATIONS_WXSINGLEPLOTWIDGETYAXIS_H

#include "viewer/decorations/wxSinglePlotWidgetAxis.h"

// A vertical axis of an x-y plot (the first or the second y axis): always
// linear, its labels centred on their ticks and no wider than
// maxLabelWidth allows (the precision drops, not below 2), enumerated
// values named, and the drawing of its line, title, scroll bar, ticks,
// labels and horizontal grid lines.
//
// Pixels along the axis are heights above the plot's bottom edge; the
// plot height is the end pixel and axisPosition the x of the axis line.
// For a y axis a tick's labelPosition is the top edge of its text. A
// logarithmic y axis gets no ticks. GUI thread only.
class wxSinglePlotWidgetYAxis : public wxSinglePlotWidgetAxis {
 public:
  int maxLabelWidth = 0;  // the widest label allowed, set by the widget

  explicit wxSinglePlotWidgetYAxis(const wxZeruZarurereConfiguration& configuration);

  // ---- tick layout (plotWidth is not used)
  void computeAxesTicks(gtkOxMemoryDrawContextInverted& dc, int plotWidth, int plotHeight);
  // No label within label height + 7 pixels of the end when there is a
  // title.
  void computeAxesTicksLinear(gtkOxMemoryDrawContextInverted& dc, int endPixel);
  void computeAxesTicksLog(gtkOxMemoryDrawContextInverted& dc, int endPixel);
  // Labels stack vertically: their pitch is twice their height. Returns
  // ticksPerLabel.
  int computeTicksLinear(gtkOxMemoryDrawContextInverted& dc, int endPixel, double visibleMin, double visibleMax,
                         double& distance, int& labelPrecision, int& ticksPerLabel, int& labelWidth,
                         int& labelHeight, int maxWidth);

  // ---- drawing (nothing while pixelPerValue <= 0)
  // Title and labels start right of titleMinX and labelMinX. With relative
  // labels only the reference label is drawn unless showDeltaLabels.
  void draw(gtkOxMemoryDrawContextInverted& dc, int plotWidth, int plotHeight, unsigned deltaColour, int titleMinX,
            int labelMinX, bool keepScrollBar, bool showDeltaLabels);
  void drawArrow(gtkOxMemoryDrawContextInverted& dc, int plotWidth, int endPixel, int titleMinX);
  // Ticks leftward from tickBase, 5 pixels under a shown label, else 3.
  void drawTickLabelsLog(gtkOxMemoryDrawContextInverted& dc, int tickBase, int labelX, unsigned deltaColour,
                         bool showDeltaLabels);
  // Horizontal lines at integer (shift + pixel) within yBottom ... yTop,
  // from xMin to xMax.
  void drawGridZero(gtkOxMemoryDrawContextInverted& dc, bool showZero, bool showCoarse, bool showFine, int shift,
                    int xMin, int yBottom, int xMax, int yTop) const;
  void drawGridCoarse(gtkOxMemoryDrawContextInverted& dc, bool showZero, bool showCoarse, bool showFine, int shift,
                      int xMin, int yBottom, int xMax, int yTop) const;
  void drawGridFine(gtkOxMemoryDrawContextInverted& dc, bool showZero, bool showCoarse, bool showFine, int shift,
                    int xMin, int yBottom, int xMax, int yTop) const;
  bool checkMouseIsOverScrollBar(int x, int y, int plotWidth, int plotHeight) const;
};

#endif  // OX_VIEWER_DECORATIONS_WXSINGLEPLOTWIDGETYAXIS_H
