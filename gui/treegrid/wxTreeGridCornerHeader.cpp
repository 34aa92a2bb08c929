/*
 * Pointer moves set the state here: a motion event feeds a running border drag, arms a resize near
 * the right edge, or highlights the button under the pointer. A press then chooses its action from
 * that stored state instead of testing its own position, so it relies on a motion or enter event
 * having come first. The geometry supplies the sizes and the shown buttons and carries out the
 * resize, inversion and filter requests. Painting reads the highlight flags, and a changed flag
 * triggers the repaint.
 */
#include "gui/treegrid/wxTreeGridCornerHeader.h"

#include <algorithm>

namespace {
constexpr int buttonSize = 16;
// The corner keeps the arrow of its own kind; the other headers the plain
// one. Both show the left pointer.
constexpr auto cornerArrow = oxSystemSettings::cursor_arrow_2;
}  // namespace

wxTreeGridCornerHeader::wxTreeGridCornerHeader(gtkOxWidget* parent, wxTreeGridGeometry& geometry)
    : wxTreeGridElement(parent, geometry) {
  setWidgetLabel("wxTreeGridCornerHeader");
  registerEventHandlers(true, true, true, false, false, false);
}

void wxTreeGridCornerHeader::resize(int x, int y, int w, int h) {
  const int width = std::max(0, std::min(w, geometry.rowHeaderWidth));
  const int height = std::max(0, std::min(h, geometry.colHeaderHeight));
  placeOrHide(x, y, width, height);
}

void wxTreeGridCornerHeader::resetCursor() {
  // on_motion comes here for each move away from the border; the early return keeps it from
  // clearing the grid's resize line every time.
  if (!resizeArmed) return;
  resizeArmed = resizing = false;
  setWidgetCursor(cornerArrow);
  geometry.treeGridInternalClearColResizeLine();
}

void wxTreeGridCornerHeader::paintTheRest(wxTreeGridDrawContext& dc) {
  int w = 0, h = 0;
  getWidgetSize(w, h);
  paintBackGround(dc, false, 0, 0, w, h);
  dc.setDcPen(geometry.headerLightColour);
  dc.dLine(0, 0, 0, h);
  dc.dLine(0, 0, w - 1, 0);
  dc.setDcPen(geometry.borderColour);
  dc.dLine(w - 1, 0, w - 1, h);
  dc.dLine(0, h - 1, w, h - 1);
  // These lines go over the light top and left lines drawn above, so the border colour wins there.
  if (geometry.borderDrawn) {
    dc.dLine(0, 0, w, 0);
    dc.dLine(0, 0, 0, h);
  }
  paintButton(dc);
}

void wxTreeGridCornerHeader::paintButton(wxTreeGridDrawContext& dc) {
  int x0, y0, x1, y1;
  if (geometry.inverseButtonShown) {
    const unsigned c = inverseButtonHighlighted ? geometry.textColour : geometry.disabledTextColour;
    dc.setDcPen(c);
    dc.setDcBrush(c);
    getInverseButtonCoordinates(x0, y0, x1, y1);
    dc.dImageId(geometry.rowsAndColumnsInverted ? 88 : 86, x0, y0, geometry.headerBackgroundColour, c);
  }
  if (geometry.filterButtonShown) {
    const unsigned c = filterButtonHighlighted ? geometry.textColour : geometry.disabledTextColour;
    dc.setDcBrushTransparent();
    dc.setDcPen(c);
    getFilterButtonCoordinates(x0, y0, x1, y1);
    dc.dImageId(85, x0, y0, geometry.headerBackgroundColour, c);
  }
}

void wxTreeGridCornerHeader::buttonOrigin(int& x0, int& y0) const {
  int w = 0, h = 0;
  getWidgetSize(w, h);
  // A small field pulls the buttons towards its corner: a width of 40 gives x0 = 3, a width of 21
  // gives 2 and a width of 10 gives 1.
  x0 = std::clamp(w - 19, 1, 3);
  y0 = std::clamp(h - 19, 1, 4);
}

void wxTreeGridCornerHeader::getInverseButtonCoordinates(int& x0, int& y0, int& x1, int& y1) const {
  buttonOrigin(x0, y0);
  x1 = x0 + buttonSize;
  y1 = y0 + buttonSize;
}

void wxTreeGridCornerHeader::getFilterButtonCoordinates(int& x0, int& y0, int& x1, int& y1) const {
  buttonOrigin(x0, y0);
  // This leaves 5 pixels between the buttons: with x0 = 3 the first ends at 19 and this one starts
  // at 24. Without the inverse button it takes that button's place.
  if (geometry.inverseButtonShown) x0 += 21;
  x1 = x0 + buttonSize;
  y1 = y0 + buttonSize;
}

void wxTreeGridCornerHeader::enableInverseButton(bool highlighted) {
  if (inverseButtonHighlighted == highlighted) return;
  inverseButtonHighlighted = highlighted;
  redraw();
}

void wxTreeGridCornerHeader::enableFilterButton(bool highlighted) {
  if (filterButtonHighlighted == highlighted) return;
  filterButtonHighlighted = highlighted;
  redraw();
}

void wxTreeGridCornerHeader::clearHighlights() {
  enableInverseButton(false);
  enableFilterButton(false);
}

void wxTreeGridCornerHeader::on_motion(int x, int y) {
  if (resizing) {
    geometry.treeGridInternalDrawColResizeLine(x);
    clearHighlights();
  } else if (x > geometry.rowHeaderWidth - 3 && geometry.rowHeaderWidth > 0) {
    // With a rowHeaderWidth of 40 the resize arms from x = 38 on. This strip is tested before the
    // buttons, so a button reaching into it is not highlighted there.
    if (!resizeArmed) {
      setWidgetCursor(oxSystemSettings::cursor_size_we);
      resizeTarget = -1;
      resizeArmed = true;
    }
    clearHighlights();
  } else {
    resetCursor();
    int x0, y0, x1, y1;
    if (geometry.inverseButtonShown) {
      getInverseButtonCoordinates(x0, y0, x1, y1);
      // Both edges are excluded: a button from 3 to 19 reacts to x = 4 to 18.
      enableInverseButton(x0 < x && x < x1 && y0 < y && y < y1);
    }
    if (geometry.filterButtonShown) {
      getFilterButtonCoordinates(x0, y0, x1, y1);
      enableFilterButton(x0 < x && x < x1 && y0 < y && y < y1);
    }
  }
  if (inverseButtonHighlighted) {
    setToolTipText("Invert rows and columns");
  } else if (filterButtonHighlighted) {
    setToolTipText("Define or clear filters");
  } else {
    stopToolTip();
    setToolTipText("");
  }
}

void wxTreeGridCornerHeader::on_leftDown(int x, int) {
  geometry.treeGridInternalMouseActivityDetected();
  // An armed resize wins over the buttons. Their shown flags are tested again below because
  // on_motion leaves the highlight of a button that is not shown as it was.
  if (resizeArmed) {
    resizing = true;
    geometry.treeGridInternalDrawColResizeLine(x);
  } else if (geometry.inverseButtonShown && inverseButtonHighlighted) {
    geometry.treeGridInternalInverseRowCol();
  } else if (geometry.filterButtonShown && filterButtonHighlighted) {
    enableFilterButton(false);
    geometry.treeGridInternalShowFilterDialog(-2);
  }
}

void wxTreeGridCornerHeader::on_leftUp(int x, int) {
  if (!resizing || resizeTarget != -1) return;
  // The second argument is the signed change of width: with a rowHeaderWidth of 40, a release at
  // 55 passes 15 and one at 30 passes -10.
  geometry.treeGridInternalResizeColumn(-1, x - geometry.rowHeaderWidth);
  resetCursor();
}

void wxTreeGridCornerHeader::on_leave() {
  bool left = false, right = false, control = false, shift = false;
  getMouseStatus(left, right, control, shift);
  // With the left button held the resize stays armed, so a drag may leave the field; otherwise
  // on_leftUp would find resizing false and drop the new width.
  if (!left) resetCursor();
  clearHighlights();
}
