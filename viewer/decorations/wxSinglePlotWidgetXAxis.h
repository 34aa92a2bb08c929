#ifndef OX_VIEWER_DECORATIONS_WXSINGLEPLOTWIDGETXAXIS_H
#define OX_VIEWER_DECORATIONS_WXSINGLEPLOTWIDGETXAXIS_H

#include <string>

#include "viewer/decorations/wxSinglePlotWidgetAxis.h"

// The horizontal axis of an x-y plot: lays out ticks and labels for a
// linear, a logarithmic or a date-and-time scale, keeps shown labels 20
// pixels apart and clear of the title, and draws the axis line, title,
// scroll bar, ticks, labels and vertical grid lines.
//
// dc is the plot's y-up memory context with its font and text ascent set;
// axisPosition is the height of the axis line, plotWidth its end pixel.
// Labels hang below their top row. computeAxesTicks rebuilds tickLabels;
// the drawing only reads them. GUI thread only.
class wxSinglePlotWidgetXAxis : public wxSinglePlotWidgetAxis {
 public:
  explicit wxSinglePlotWidgetXAxis(const wxZeruZarurereConfiguration& configuration);

  // The title: label, and " (zone)" on a date axis with a named zone.
  std::string getTitle() const;

  // ---- tick layout (plotHeight serves the y axes only)
  void computeAxesTicks(gtkOxMemoryDrawContextInverted& dc, int plotWidth, int plotHeight);
  // Labels end before labelLimit (end pixel - title width - 20).
  void computeAxesTicksLinear(gtkOxMemoryDrawContextInverted& dc, int endPixel, int labelLimit);
  void computeAxesTicksLinearTimeStamp(gtkOxMemoryDrawContextInverted& dc, int endPixel, int labelLimit);
  void computeAxesTicksLog(gtkOxMemoryDrawContextInverted& dc, int endPixel, int labelLimit);
  // Returns ticksPerLabel.
  int computeTicksLinear(gtkOxMemoryDrawContextInverted& dc, int endPixel, double visibleMin, double visibleMax,
                         double& distance, int& labelPrecision, int& ticksPerLabel, int& labelPitch,
                         int& labelHeight);
  // Returns the time-unit class, or computeTicksLinear's result for class 0.
  int computeTicksLinearTimeStamp(gtkOxMemoryDrawContextInverted& dc, int endPixel, double visibleMin,
                                  double visibleMax, double& distance, int& timeClass, int& ticksPerLabel,
                                  int& labelPitch, int& labelHeight);
  using wxSinglePlotWidgetAxis::simplifyTickLabelsLog;

  // ---- drawing (nothing while pixelPerValue <= 0)
  // Pen and text colour are the axis colour; labels other than the
  // reference label are drawn in deltaColour.
  void draw(gtkOxMemoryDrawContextInverted& dc, int plotWidth, int plotHeight, unsigned deltaColour,
            bool keepScrollBar);
  // The axis line and the title; returns the title's left edge.
  int drawArrow(gtkOxMemoryDrawContextInverted& dc, int plotWidth, int plotHeight, int titleHeight, int titleWidth);
  int drawArrow(gtkOxMemoryDrawContextInverted& dc, int plotWidth, int plotHeight);
  // Ticks 5 pixels long under a shown label, else 3, down from tickBase.
  void drawTickLabelsLog(gtkOxMemoryDrawContextInverted& dc, int tickBase, int labelTop, unsigned deltaColour);
  // Vertical lines at integer (shift + pixel) within xMin ... xMax, each
  // tick in the colour of the most important grid switched on.
  void drawGridZero(gtkOxMemoryDrawContextInverted& dc, bool showZero, bool showCoarse, bool showFine, int shift,
                    int xMin, int yBottom, int xMax, int yTop) const;
  void drawGridCoarse(gtkOxMemoryDrawContextInverted& dc, bool showZero, bool showCoarse, bool showFine, int shift,
                      int xMin, int yBottom, int xMax, int yTop) const;
  void drawGridFine(gtkOxMemoryDrawContextInverted& dc, bool showZero, bool showCoarse, bool showFine, int shift,
                    int xMin, int yBottom, int xMax, int yTop) const;
  bool checkMouseIsOverScrollBar(int x, int y, int plotWidth, int plotHeight) const;
};

#endif  // OX_VIEWER_DECORATIONS_WXSINGLEPLOTWIDGETXAXIS_H
