#ifndef OX_VIEWER_DECORATIONS_WXPLOTBUFFER_H
#define OX_VIEWER_DECORATIONS_WXPLOTBUFFER_H

#include <string>

#include "gui/backend/gtkOxDrawableBitmap.h"

class gtkOxWidget;
class wxZeruZarurereConfiguration;

namespace plotBuffer {

// How much of a plot image is valid, so that the widget redraws no more
// than what changed.
enum draw_status_type : unsigned {
  status_none = 0,        // redraw from scratch
  status_background = 1,  // background and grid drawn, curves not
  status_add_curve = 2,   // valid up to numberOfDrawnCurves, or shifted by a scroll
  status_drawing = 3,
  status_only_axes = 4,  // curves valid, the axes layer is not
  status_complete = 5,
  status_anti_aliasing = 6,
};

}  // namespace plotBuffer

// The off-screen images of one single-plot widget and their redraw state:
// the current buffer holds the plot area (grid and curves), the complete
// buffer the whole widget picture; the temporary buffer is scratch for
// scrolling. Adding a curve draws only that curve, redrawing decorations
// leaves the curves alone, and a scroll shifts the picture and leaves only
// the strip that came into view to be drawn.
//
// The widget and the configuration must outlive the buffer; the bitmaps
// are owned. A bitmap is created (sized) only by the resize calls. GUI
// thread only.
class wxPlotBuffer {
 public:
  using draw_status_type = plotBuffer::draw_status_type;

  const wxZeruZarurereConfiguration& viewerConfiguration;
  gtkOxDrawableBitmap currentBuffer;
  gtkOxDrawableBitmap tmpBuffer;
  gtkOxDrawableBitmap completeBuffer;
  unsigned numberOfDrawnCurves = 0;  // from the front of the widget's curves
  bool flagDrawingEnabled = true;    // false: show the complete buffer as it is
  draw_status_type currentStatus = plotBuffer::status_none;
  draw_status_type completeStatus = plotBuffer::status_none;
  // Strips uncovered by the last scrolls, in pixels.
  int exposedLeft = 0;
  int exposedRight = 0;
  int exposedBottom = 0;
  int exposedTop = 0;

  wxPlotBuffer(gtkOxWidget* widget, const wxZeruZarurereConfiguration& configuration);
  wxPlotBuffer(const wxPlotBuffer&) = delete;
  wxPlotBuffer& operator=(const wxPlotBuffer&) = delete;

  // ---- state transitions
  // Both states 0, no curve drawn, no strip.
  void setFullRedrawRequired();
  void setCompleteBufferFullRedrawRequired() { completeStatus = plotBuffer::status_none; }
  void setChangedSomething() { completeStatus = plotBuffer::status_none; }
  // complete 5 becomes 4; any other state stays.
  void setCompleteBufferAxesRedrawRequired();
  // Both states 5 and no strip; numberOfDrawnCurves stays.
  void setDrawingComplete();
  // current 5 becomes 2; any other state stays.
  void setAddedCurve();

  // ---- sizes: nothing when the buffer already has this size, otherwise
  // created anew (contents undefined) and a full redraw required
  void resizeBuffer(int width, int height);
  void resizeCompleteBuffer(int width, int height);

  // ---- scrolling
  void copyCurrentBufferToTmp(gtkOxWidget* widget);
  // dx > 0 moves the picture left and uncovers a strip at the right. A
  // picture that is not complete, or a shift of at least the width, asks
  // for a full redraw instead.
  void scrollX(gtkOxWidget* widget, int dx);
  // dy > 0 moves the picture down (bitmap rows) and uncovers a strip at
  // the top.
  void scrollY(gtkOxWidget* widget, int dy);
  // Narrows a redraw rectangle (x0 left, x1 right, y0 bottom, y1 top, y
  // upward) to the first exposed strip of right, left, bottom, top,
  // widened by one pixel across x and two across y.
  void adjustForScrolledBuffer(int& x0, int& y0, int& x1, int& y1) const;

  // "none", "bg", "add curve", "drawing", "only axes", "complete",
  // "anti-aliasing"; "" for any other value.
  std::string getBufferSatus(draw_status_type status) const;
  // "(current-complete)".
  std::string getBufferSatus() const;

 private:
  // Shifts the current buffer by (x, y) bitmap pixels over the background.
  void shiftCurrentBuffer(gtkOxWidget* widget, int x, int y);
  // What a scroll by `shift` along an extent of `size` pixels starts
  // with: false, and a full redraw required, when the picture cannot be
  // shifted; else the picture kept aside and the curves to be drawn again.
  bool beginScroll(gtkOxWidget* widget, int shift, int size);

  gtkOxWidget* widget_;
};

#endif  // OX_VIEWER_DECORATIONS_WXPLOTBUFFER_H
