#include "gui/treegrid/wxTreeGridElement.h"

#include "gui/treegrid/wxTreeGridTextTruncation.h"

bool wxTreeGridElementBase::drawTruncatedText(wxTreeGridDrawContext& dc, const std::string& label, int x, int y,
                                              int right) const {
  if (label == " " || right <= x) return false;
  auto measure = [&dc](const std::string& text) {
    int w = 0, h = 0;
    dc.getDcTextExtent(text, w, h);
    return w;
  };
  std::string shown;
  bool shortened = false;
  if (!wxTreeGridTextTruncation::truncateLabel(label, right - x, measure, shown, shortened)) return false;
  dc.dText(shown, x, y);
  return shortened;
}

void wxTreeGridElementBase::drawTruncatedTextSimplified(wxTreeGridDrawContext& dc, int x, int y,
                                                        const std::string& label, int right) const {
  if (label == " ") return;
  const int ty = y + geometry.textOffset;
  dc.dText(label, x, ty);
  int w = 0, h = 0;
  dc.getDcTextExtent(label, w, h);
  if (right >= x + w) return;
  int e = 0;
  dc.getDcTextExtent(std::string("..."), e, h);
  dc.dRectangle(right - e, y, e, geometry.rowHeight - 1);
  dc.dText("...", right - e, ty);
}

wxTreeGridElement::wxTreeGridElement(gtkOxWidget* parent, wxTreeGridGeometry& geometry)
    : gtkOxWidget(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_default, 0), wxTreeGridElementBase(geometry) {
  setWidgetBackgroundColour(geometry.headerLightColour);
}

wxTreeGridElement::~wxTreeGridElement() { destroyWidget(); }

void wxTreeGridElement::redraw() {
  redrawRequired(true, false);
  eventuallyRedraw(true, false);
}

void wxTreeGridElement::on_display() {
  if (!getFlagRedrawRequired()) {
    drawBufferedBitmap();
    return;
  }
  geometry.setColoursIfNecessary(systemSettings());
  gtkOxBufferedDrawContext dc(this, false);
  paintForDisplay(dc);
}

void wxTreeGridElement::placeOrHide(int x, int y, int width, int height) {
  resizeWidget(x, y, width, height);
  if (width > 0 && height > 0)
    showWidget();
  else
    hideWidget();
}

const std::string& wxTreeGridElement::headerLabelFont() const {
  return geometry.rowLabelsInFont ? geometry.font : geometry.headerFont;
}

void wxTreeGridElement::paintBackGround(wxTreeGridDrawContext& dc, bool plain, int x, int y, int w, int h) {
  dc.initWithBackgroundColour(getBackgroundStyle(), geometry.headerBackgroundColour);
  if (!plain) dc.gradientFill(x, y, w, h, geometry.headerLightColour, geometry.headerShadeColour,
                              oxDrawContext::gradient_top_to_bottom);
  dc.setDcFont(headerLabelFont());
  dc.textColour = geometry.textColour;
}

void wxTreeGridElement::paintBackGround(wxTreeGridDrawContext& dc, bool plain) {
  int w = 0, h = 0;
  getWidgetSize(w, h);
  paintBackGround(dc, plain, 0, 0, w, h);
}

bool wxTreeGridElement::on_mouseWheel(int) {
  geometry.treeGridInternalMouseActivityDetected();
  return false;
}
void wxTreeGridElement::on_leftDown(int, int) { geometry.treeGridInternalMouseActivityDetected(); }
void wxTreeGridElement::on_doubleLeftDown(int, int) { geometry.treeGridInternalMouseActivityDetected(); }
void wxTreeGridElement::on_leftUp(int, int) { geometry.treeGridInternalMouseActivityDetected(); }
void wxTreeGridElement::on_middleDown(int, int) { geometry.treeGridInternalMouseActivityDetected(); }
void wxTreeGridElement::on_middleUp(int, int) { geometry.treeGridInternalMouseActivityDetected(); }
void wxTreeGridElement::on_rightDown(int, int) { geometry.treeGridInternalMouseActivityDetected(); }
void wxTreeGridElement::on_rightUp(int, int) { geometry.treeGridInternalMouseActivityDetected(); }
