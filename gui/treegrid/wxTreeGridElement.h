#ifndef OX_GUI_TREEGRID_WXTREEGRIDELEMENT_H
#define OX_GUI_TREEGRID_WXTREEGRIDELEMENT_H

#include <string>

#include "gui/backend/gtkOxDrawContext.h"
#include "gui/backend/gtkOxWidget.h"
#include "gui/treegrid/wxTreeGridGeometry.h"

// The draw context every element paints with: the buffered context of a
// paint handler and the memory context of an off-screen bitmap share it.
using wxTreeGridDrawContext = oxDrawContext::cExtensions<gtkOxDrawContext>;

// What every part of a tree grid shares: the grid's geometry, read directly,
// and the two ways of shortening a text with "..." to a right limit. The
// geometry belongs to the grid and outlives every element.
class wxTreeGridElementBase {
 public:
  explicit wxTreeGridElementBase(wxTreeGridGeometry& geometry) : geometry(geometry) {}

  // Draws label at (x, y) in the context's font and text colour so that it
  // ends before right, cut between characters and followed by "..." when it
  // does not fit ("..." alone when nothing else does). Nothing for " ", an
  // empty label or right <= x. True only when the label was shortened.
  bool drawTruncatedText(wxTreeGridDrawContext& dc, const std::string& label, int x, int y, int right) const;
  // The cheap form for cells: draws the whole label on the line y +
  // textOffset and, when it passes right, covers its end with a rectangle in
  // the current pen and brush (rowHeight - 1 high) and "..." on it.
  void drawTruncatedTextSimplified(wxTreeGridDrawContext& dc, int x, int y, const std::string& label, int right) const;

  wxTreeGridGeometry& geometry;
};

// An element that is a widget of its own (the corner, column and row
// headers): a child of the grid, placed by it, whose presses only report
// mouse activity and whose wheel steps go on to the grid.
class wxTreeGridElement : public gtkOxWidget, public wxTreeGridElementBase {
 public:
  // At (0, 0), 1 x 1, background headerLightColour.
  wxTreeGridElement(gtkOxWidget* parent, wxTreeGridGeometry& geometry);
  ~wxTreeGridElement() override;

  // Fills the context with headerBackgroundColour, unless plain the
  // rectangle with the header gradient (headerLightColour at the top to
  // headerShadeColour), and sets the header font and textColour.
  void paintBackGround(wxTreeGridDrawContext& dc, bool plain, int x, int y, int w, int h);
  void paintBackGround(wxTreeGridDrawContext& dc, bool plain);

  // Asks for a repaint of the element alone at the next display.
  virtual void redraw();
  // The buffered bitmap unless a repaint was asked for; then the grid's
  // colours are brought up to date and the element painted afresh.
  void on_display() override;
  // Paints the whole element into dc.
  virtual void paintTheRest(wxTreeGridDrawContext& dc) = 0;

  bool on_mouseWheel(int delta) override;
  void on_leftDown(int x, int y) override;
  void on_doubleLeftDown(int x, int y) override;
  void on_leftUp(int x, int y) override;
  void on_middleDown(int x, int y) override;
  void on_middleUp(int x, int y) override;
  void on_rightDown(int x, int y) override;
  void on_rightUp(int x, int y) override;

  // Stops and empties the tool tip in the headers that show one.
  virtual void toolTipOff() {}

 protected:
  // The font every header draws its labels in.
  const std::string& headerLabelFont() const;
  // What a repaint for the display paints.
  virtual void paintForDisplay(wxTreeGridDrawContext& dc) { paintTheRest(dc); }
  // Places the element at (x, y), width x height, shown only when both
  // extents are above 0.
  void placeOrHide(int x, int y, int width, int height);
};

#endif  // OX_GUI_TREEGRID_WXTREEGRIDELEMENT_H
