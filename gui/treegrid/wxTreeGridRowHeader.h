#ifndef OX_GUI_TREEGRID_WXTREEGRIDROWHEADER_H
#define OX_GUI_TREEGRID_WXTREEGRIDROWHEADER_H

#include <string>

#include "gui/treegrid/wxTreeGridHeader.h"

// The strip left of the data window: one cell per visible row (per
// effective column when rows and columns are inverted) with the row's
// number or the client's label, bitmap and indentation, and the selection.
// Rows below the last data row keep their numbering. The user selects
// rows, drags them out, activates a row, drags the strip's right border to
// change its width, scrolls and opens the row menu.
//
// The visible row under widget y is (y + scrollOffset) / rowHeight.
class wxTreeGridRowHeader : public wxTreeGridHeader {
 public:
  wxTreeGridRowHeader(gtkOxWidget* parent, wxTreeGridVirtual& client, wxTreeGridGeometry& geometry);

  void redraw() override;
  // Left margin of the labels: 20 until a labelled cell was painted, then 3;
  // never more than a third of rowHeaderWidth.
  int getLabelX() const;
  int convertMousePosition(int y) const;
  int getEffectiveRowFromMousePosition(int y) const { return convertMousePosition(y); }
  // Below the column header, at most rowHeaderWidth wide; hidden when empty.
  void resize(int x, int y, int w, int h);
  void updateRowIndexMapIfNecessary();
  // The grid's column-resize line across the strip; -1 none.
  void drawRowWindowColResizeLine(int x);
  void clearRowWindowColResizeLine();
  // y in grid coordinates; the kind not shown answers its "none" values.
  bool hitTest(int x, int y, unsigned& totalRow, unsigned& visibleRow, unsigned& totalCol, unsigned& effectiveCol) const;

  void paintTheRest(wxTreeGridDrawContext& dc) override;

  void on_leave() override;
  void on_motion(int x, int y) override;
  bool on_mouseWheel(int delta) override;
  void on_leftDown(int x, int y) override;
  void processLeftDownEvent(int x, int y, bool shift, bool control);
  void on_doubleLeftDown(int x, int y) override;
  void on_leftUp(int x, int y) override;
  // Opens the menu at the press whatever menuOnRelease says.
  void on_rightDown(int x, int y) override;

  bool getToolTipText(std::string& text) const;
  void toolTipOff() override;

  int resizeLineX = -1;
  int firstVisibleRow = 0;
  int moveStartY = 0;
  int moveCurrentY = 0;
  unsigned toolTipRow = static_cast<unsigned>(-1);
  int labelX = 20;

 protected:
  // Labels move close to the edge once there is something to label: a
  // second paint follows the first that labelled a cell.
  void paintForDisplay(wxTreeGridDrawContext& dc) override;

 private:
  int rowAt(int y) const;
  void recomputeFirstVisibleRow();
  void paintRows(wxTreeGridDrawContext& dc, int h, int top, int ty, int lx);
  void paintColumns(wxTreeGridDrawContext& dc, int w, int h, int top, int ty, int lx);
};

#endif  // OX_GUI_TREEGRID_WXTREEGRIDROWHEADER_H
