#ifndef OX_GUI_TREEGRID_WXTREEGRIDCOLHEADER_H
#define OX_GUI_TREEGRID_WXTREEGRIDCOLHEADER_H

#include <string>

#include "gui/treegrid/wxTreeGridHeader.h"

// The strip above the data window: one cell per effective column (per
// visible row when rows and columns are inverted) with label, selection,
// sort and expander indicators and filter colours. The user selects by
// clicking, sorts or expands through the indicators, resizes a column by
// dragging its right border (the row header by the strip's left edge),
// moves a column by dragging its cell and opens the column menu.
//
// Content x = widget x + scrollOffset; every search for the column under
// the pointer starts at firstPaintedColumn.
class wxTreeGridColHeader : public wxTreeGridHeader {
 public:
  wxTreeGridColHeader(gtkOxWidget* parent, wxTreeGridVirtual& client, wxTreeGridGeometry& geometry);

  int convertMousePosition(int x) const { return x + scrollOffset; }
  // Right of the row header, at most colHeaderHeight high; hidden when
  // empty.
  void resize(int x, int y, int w, int h);
  void updateRowIndexMapIfNecessary();
  // The effective column under content x (firstPaintedColumn - 1 left of
  // it; nbOfEffectiveCols when nothing was painted).
  unsigned findCurrentEffectiveCol(int x) const;
  // Whether content x is within 2 pixels of a border: col is the column
  // whose right border it is, -1 for the row header's border.
  bool detectColResizeAttempt(int x, int& col) const;
  // x in grid coordinates; the kind not shown answers its "none" values.
  bool hitTest(int x, int y, unsigned& totalRow, unsigned& visibleRow, unsigned& totalCol, unsigned& effectiveCol) const;

  void paintTheRest(wxTreeGridDrawContext& dc) override;

  void on_leave() override;
  void on_motion(int x, int y) override;
  bool on_mouseWheel(int delta) override;
  void on_leftDown(int x, int y) override;
  void on_doubleLeftDown(int x, int y) override;
  void on_leftUp(int x, int y) override;
  void on_rightDown(int x, int y) override;
  void on_rightUp(int x, int y) override;
  void handleMenu(int x, int y);

  // The client's tool tip, or the full label of a shortened cell.
  bool getToolTipText(std::string& text) const;
  void toolTipOff() override;

  unsigned firstPaintedColumn = 0;
  int resizeTarget = 0;
  int moveStartX = 0;
  int moveCurrentX = 0;
  unsigned toolTipColumn = 0;

 private:
  unsigned columnUnder(int contentX) const;
  void paintInverted(wxTreeGridDrawContext& dc, int w, int h, int ty);
  void paintColumns(wxTreeGridDrawContext& dc, int w, int h, int ty);
  void armResize(int target);
};

#endif  // OX_GUI_TREEGRID_WXTREEGRIDCOLHEADER_H
