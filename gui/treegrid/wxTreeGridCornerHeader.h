#ifndef OX_GUI_TREEGRID_WXTREEGRIDCORNERHEADER_H
#define OX_GUI_TREEGRID_WXTREEGRIDCORNERHEADER_H

#include "gui/treegrid/wxTreeGridElement.h"

// The field above the row header and left of the column header. It carries
// up to two 16 x 16 buttons ("Invert rows and columns", "Define or clear
// filters") and lets the user drag the row header's right border, which is
// its own right edge. resizing implies resizeArmed.
class wxTreeGridCornerHeader : public wxTreeGridElement {
 public:
  wxTreeGridCornerHeader(gtkOxWidget* parent, wxTreeGridGeometry& geometry);

  // Clips the size to rowHeaderWidth x colHeaderHeight; hidden when either
  // clipped extent is not above 0.
  void resize(int x, int y, int w, int h);
  // Ends an armed resize: arrow cursor, the grid's resize line cleared.
  void resetCursor();

  void paintTheRest(wxTreeGridDrawContext& dc) override;
  void paintButton(wxTreeGridDrawContext& dc);

  void on_enter(int x, int y) override { on_motion(x, y); }
  void on_motion(int x, int y) override;
  void on_leftDown(int x, int y) override;
  void on_leftUp(int x, int y) override;
  void on_leave() override;

  // Highlights; a change redraws.
  void enableInverseButton(bool highlighted);
  void enableFilterButton(bool highlighted);
  // x1 = x0 + 16, y1 = y0 + 16.
  void getInverseButtonCoordinates(int& x0, int& y0, int& x1, int& y1) const;
  void getFilterButtonCoordinates(int& x0, int& y0, int& x1, int& y1) const;

  bool resizeArmed = false;
  bool resizing = false;
  // -1: the row header.
  int resizeTarget = 0;
  bool inverseButtonHighlighted = false;
  bool filterButtonHighlighted = false;

 private:
  void buttonOrigin(int& x0, int& y0) const;
  void clearHighlights();
};

#endif  // OX_GUI_TREEGRID_WXTREEGRIDCORNERHEADER_H
