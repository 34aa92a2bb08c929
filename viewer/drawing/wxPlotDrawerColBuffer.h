#ifndef OX_VIEWER_DRAWING_WXPLOTDRAWERCOLBUFFER_H
#define OX_VIEWER_DRAWING_WXPLOTDRAWERCOLBUFFER_H

#include <vector>

class gtkOxMemoryDrawContextInverted;

// The marks a symbol pass collects per column.
enum class plotMark { point, cross, circle, box, diamond, upTriangle, downTriangle, leftTriangle, rightTriangle };

// The symbol rows of the one pixel column that a symbol pass is collecting:
// one bit per y-up row, so any number of points in a column costs at most
// one mark per row. The single-plot widget owns one and hands it to every
// drawing routine by reference.
//
// Rows are y-up plot rows; the bit of row r is r + rowOffset. After
// resize(lo, hi) the rows lo - 100 to hi + 99 can be marked; a row outside
// them (or outside an empty buffer) is never marked: insert drops it, so a
// caller may offer any row. Each draw call marks the set rows in the
// column `column`, lowest first, clearing them as it goes, and
// leaves the buffer empty. GUI thread only.
class wxPlotDrawerColBuffer {
 public:
  std::vector<bool> rowBits;
  int rowOffset = 0;
  int lowestMarked = 0;   // the bit count when no row is marked
  int highestMarked = 0;  // 0 when no row is marked
  int column = 0;

  // min(a, b) - 100 to max(a, b) + 99, all cleared; the column stays.
  void resize(int a, int b);
  // Whether insert would mark the row.
  bool contains(int row) const;
  void insert(int row);
  void clear();

  // One mark per marked row at (column, row), then empty: a pixel,
  // or the shape of size s of the drawing vocabulary. Circles take their
  // diameter d; boxes are squares of side 2s + 1 centred on the row.
  void drawPoints(gtkOxMemoryDrawContextInverted& dc);
  void drawCrosses(gtkOxMemoryDrawContextInverted& dc, int s);
  void drawDiamonds(gtkOxMemoryDrawContextInverted& dc, int s);
  void drawUpTriangles(gtkOxMemoryDrawContextInverted& dc, int s);
  void drawDownTriangles(gtkOxMemoryDrawContextInverted& dc, int s);
  void drawLeftTriangles(gtkOxMemoryDrawContextInverted& dc, int s);
  void drawRightTriangles(gtkOxMemoryDrawContextInverted& dc, int s);
  void drawBoxes(gtkOxMemoryDrawContextInverted& dc, int s);
  void drawCircles(gtkOxMemoryDrawContextInverted& dc, int d);
  // The draw call of the mark (size: s, or the diameter of circles).
  void drawMarks(gtkOxMemoryDrawContextInverted& dc, plotMark mark, int size);
  // Collects a mark at (x, row): a column x other than the current one is
  // drawn first; a row outside the buffer is dropped before anything.
  void offer(gtkOxMemoryDrawContextInverted& dc, plotMark mark, int x, int row, int size);

 private:
  template <class Mark>
  void drawMarked(Mark&& mark);
};

#endif  // OX_VIEWER_DRAWING_WXPLOTDRAWERCOLBUFFER_H
