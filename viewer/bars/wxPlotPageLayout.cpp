// The "Page Layout" side-bar page and its miniature of the page's plots.
#include "viewer/bars/wxPlotPageLayout.h"

#include <algorithm>

#include "gui/backend/gtkOxDrawContext.h"
#include "gui/framework/cOxBoxSizer.h"
#include "gui/framework/cOxGuiBase.h"
#include "gui/framework/cOxMenuEntry.h"
#include "gui/framework/cOxSystemSettings.h"
#include "viewer/bars/wxZeruZarurereBarsActionNumbers.h"
#include "viewer/commands/wxZeruZarurereAction.h"
#include "viewer/commands/wxZeruZarurereActionNumbers.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"

using namespace zeruZarurereActionNumber;
using namespace zeruZarurereBarsAction;

namespace {

// The plain pointer after a drag; the framework's list has no name for 1.
constexpr auto wxLayoutPointerCursor = oxSystemSettings::cursor_type(1);

// The page kinds whose plots the miniature shows and rearranges.
bool wxPlotPageLayoutIsAnalog(unsigned kind) {
  return kind == zeruZarurereWidgetVirtual::analog || kind == zeruZarurereWidgetVirtual::analog_connected;
}

}  // namespace

namespace plotPageLayout {

namespace {

// Free space on each side of a plot's box, so a box is 6 pixels smaller than its cell in both
// directions.
constexpr int pageLayoutBoxInset = 3;

// "n : "label"", the tool tip and plot-menu title of a plot.
std::string pageLayoutPlotTitle(unsigned plot, const std::string& label) {
  // Plots are counted from 0 in the code but from 1 on screen, matching the numbers drawn in the
  // miniature.
  return std::to_string(plot + 1) + " : \"" + label + "\"";
}

}  // namespace

// The miniature keeps a pending order of plots as two arrays: permutation[slot] is the plot shown
// in a grid slot, and inversePermutation[plot] is the slot of a plot. They must stay exact
// inverses of each other, since drawing uses one and the mouse handlers use both. Dragging changes
// only these arrays; the managed window is rearranged in applyPermutation.
wxLayout::wxLayout(gtkOxWidget* parent)
    : cOxScrolledWidget<gtkOxWidget>(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_style(0), 0) {
  activateScrollBars(true, true, true);
  setWidgetLabel("wxLayout");
  registerEventHandlers(true, true, true, true, false, true);
  setWidgetColours(0, 0xffffff);
}

// The result is null without a managed window and may be null with one, so the callers check it.
cOxBoxSizer* wxLayout::managedSizer() const {
  return managedWindow != nullptr ? managedWindow->getBoxSizer() : nullptr;
}

// Forgets the managed window without touching it, which matters when that window no longer exists.
// With rows and cols at 0, getPlotIndex finds no plot until the grid is measured again.
void wxLayout::clear() {
  flagLayoutNeedsUpdate = flagResetPermutation = true;
  managedWindow = nullptr;
  viewStartX = viewStartY = 0.0;
  viewEndX = viewEndY = 1.0;
  rows = cols = 0;
  flagDragging = false;
  draggedPlot = clickedPlot = 0;
  permutation.clear();
  inversePermutation.clear();
  grabOffsetX = grabOffsetY = mouseX = mouseY = dragX = dragY = originX = originY = 0;
  areaWidth = areaHeight = 0;
}

void wxLayout::setManagedWindow(gtkOxWidget* window) {
  // A different window discards the whole state. The same window resets the order of plots only if
  // its grid has changed, so a pending rearrangement survives a repeated call.
  if (window != managedWindow) {
    clear();
    managedWindow = window;
    if (checkWidgetIsShown()) update();
  } else if (window != nullptr) {
    cOxBoxSizer* sizer = managedSizer();
    if (sizer == nullptr || sizer->getNbOfRows() != rows || sizer->getNbOfCols() != cols)
      flagLayoutNeedsUpdate = flagResetPermutation = true;
    if (checkWidgetIsShown()) update();
  }
  // While hidden, update is not run, but the sizes are still set from the new grid so that the
  // surrounding layout can reserve room. The flags set above stay up, and the order of plots is
  // rebuilt by a later update.
  if (!checkWidgetIsShown()) {
    if (cOxBoxSizer* sizer = managedSizer()) {
      rows = sizer->getNbOfRows();
      cols = sizer->getNbOfCols();
      int w = 0, h = 0;
      computeExpectedSingleWindowSize(w, h);
      setWidgetMinimumSize(w * int(cols), h * int(rows));
      areaWidth = 2 * w * int(cols);
      areaHeight = 2 * h * int(rows);
    }
  }
}

void wxLayout::update() {
  // The grid has to be measured first, because computeScreenPosition scales with rows and cols.
  initialize();
  computeScreenPosition();
}

void wxLayout::computeExpectedSingleWindowSize(int& width, int& height) {
  // The smallest cell holds a four-digit number with 10 pixels to spare: a text of 28 by 14 gives
  // 38 by 24. The preferred cell, used for areaWidth and areaHeight, is twice that in both
  // directions.
  getWidgetTextExtent("9999", width, height);
  width += 10;
  height += 10;
}

// Measures the grid again and ends a drag in progress. Without a window or sizer it falls back to
// a single cell, which keeps rows and cols above 0 for the divisions elsewhere.
void wxLayout::initialize() {
  int w = 0, h = 0;
  computeExpectedSingleWindowSize(w, h);
  areaWidth = 2 * w;
  areaHeight = 2 * h;
  rows = cols = 1;
  if (managedWindow != nullptr) {
    setWidgetColours(managedWindow->getWidgetBackgroundColour(), managedWindow->getWidgetForegroundColour());
    if (cOxBoxSizer* sizer = managedSizer()) {
      rows = sizer->getNbOfRows();
      cols = sizer->getNbOfCols();
    }
  }
  const size_t n = size_t(rows) * cols;
  // The order is rebuilt on request or when the number of cells differs. A change from 2 by 3 to 3
  // by 2 keeps the count at 6, which is why setManagedWindow compares rows and cols and raises the
  // flag itself.
  if (flagResetPermutation || permutation.size() != n) {
    permutation.resize(n);
    inversePermutation.resize(n);
    for (size_t i = 0; i < n; ++i) permutation[i] = inversePermutation[i] = unsigned(i);
  }
  flagResetPermutation = false;
  flagDragging = false;
  draggedPlot = 0;
  dragX = dragY = 0;
  setWidgetMinimumSize(w * int(cols), h * int(rows));
  areaWidth = 2 * w * int(cols);
  areaHeight = 2 * h * int(rows);
  // Cleared before the layout is generated, because getWidgetOptimumSize starts another update as
  // long as the flag is up.
  flagLayoutNeedsUpdate = false;
  // The new minimum size decides which scroll bars show. They stand beside
  // the miniature, not inside it, so a hidden miniature hides them itself.
  if (getFlagShown()) {
    generateLayout();
  } else {
    for (cOxBoxSizerVirtual* piece :
         {getHorScrollbar(), getVerScrollbar(), static_cast<cOxBoxSizerVirtual*>(getScrollBarCorner())})
      if (piece != nullptr) piece->boxSizerVirtualHideWidget();
  }
  gtkOxWidget* parent = getParentWidgetPtr();
  (parent != nullptr ? parent : this)->redrawRequired(true, true);
}

// Works out which part of the page is scrolled into view, as fractions from 0 to 1 of the whole
// grid. on_display draws this as the coloured box. Without a window the full range stays.
void wxLayout::computeScreenPosition() {
  viewStartX = viewStartY = 0.0;
  viewEndX = viewEndY = 1.0;
  if (managedWindow == nullptr) return;
  // A maximized plot hides the others: the managed window's scrolled area
  // then spans only the shown cells, which are widened to the whole grid.
  unsigned minRow = 0, maxRow = 0, minCol = 0, maxCol = 0;
  bool any = false;
  if (cOxBoxSizer* sizer = managedSizer()) {
    const unsigned sizerCols = sizer->getNbOfCols();
    for (unsigned r = 0; r < sizer->getNbOfRows(); ++r)
      for (unsigned c = 0; c < sizerCols; ++c) {
        // Cells are numbered row by row. The loop finds the smallest block of rows and columns
        // that contains the shown cells.
        if (!sizer->checkIfWidgetIsShown(r * sizerCols + c)) continue;
        minRow = any ? std::min(minRow, r) : r, maxRow = any ? std::max(maxRow, r) : r;
        minCol = any ? std::min(minCol, c) : c, maxCol = any ? std::max(maxCol, c) : c;
        any = true;
      }
  }
  int virtualWidth = 0, virtualHeight = 0, viewX = 0, viewY = 0, shownWidth = 0, shownHeight = 0;
  managedWindow->getWidgetVirtualSize(virtualWidth, virtualHeight);
  managedWindow->getWidgetViewStart(viewX, viewY);
  managedWindow->getWidgetClientSize(shownWidth, shownHeight);
  unsigned vw = unsigned(std::max(virtualWidth, 0)), vh = unsigned(std::max(virtualHeight, 0));
  unsigned vx = unsigned(std::max(viewX, 0)), vy = unsigned(std::max(viewY, 0));
  if (any) {
    const unsigned shownCols = maxCol - minCol + 1, shownRows = maxRow - minRow + 1;
    // The offset must be added before vw is widened, as it is measured in the old width. In a 2 by
    // 2 grid with a right-hand plot maximized and vw at 400, vx grows by 400 and vw becomes 800; a
    // client width of 400 then gives the range 0.5 to 1.0.
    vx += minCol * vw / shownCols;
    vw = vw * std::max(cols, 1u) / shownCols;
    vy += minRow * vh / shownRows;
    vh = vh * std::max(rows, 1u) / shownRows;
  }
  // A width of 0 keeps the full range set at the start and avoids a division by 0.
  if (vw > 0) {
    viewStartX = std::max(0.0, double(vx) / vw);
    viewEndX = std::min(1.0, double(vx + unsigned(std::max(shownWidth, 0))) / vw);
  }
  if (vh > 0) {
    viewStartY = std::max(0.0, double(vy) / vh);
    viewEndY = std::min(1.0, double(vy + unsigned(std::max(shownHeight, 0))) / vh);
  }
}

void wxLayout::setFlagLayoutNeedsUpdate(bool needsUpdate, bool resetPermutation) {
  // Both flags are replaced, not merged with their old values. The work itself waits for the next
  // paint, where on_display calls update.
  flagLayoutNeedsUpdate = needsUpdate;
  flagResetPermutation = resetPermutation;
  if (needsUpdate) redrawRequired(true, false);
}

bool wxLayout::checkIfPermutationChanged() const {
  // Compares with the identity order, so dragging a plot away and back again counts as unchanged.
  for (size_t i = 0; i < permutation.size(); ++i)
    if (permutation[i] != i) return true;
  return false;
}

bool wxLayout::checkIfSizerWidgetIsShown(unsigned cell) const {
  cOxBoxSizer* sizer = managedSizer();
  return sizer != nullptr && sizer->checkIfWidgetIsShown(cell);
}

std::string wxLayout::plotLabel(unsigned plot) const {
  // The sizer still has the old order while a rearrangement is pending, so it is asked by plot
  // number and not by slot.
  cOxBoxSizer* sizer = managedSizer();
  cOxBoxSizerVirtual* cell = sizer != nullptr ? sizer->getManagedWidget(plot) : nullptr;
  return cell != nullptr ? cell->boxSizerVirtualGetLabel() : std::string();
}

std::string wxLayout::getClickedPlotName() const {
  // clickedPlot may be left over from a larger grid, so it is checked against the present one.
  if (clickedPlot < 0 || size_t(clickedPlot) >= permutation.size()) return std::string();
  return plotLabel(unsigned(clickedPlot));
}

// Drawing and hit testing both take their cell size from here, so a click lands on the box the
// user sees. The size is capped at the preferred area, which keeps cells from growing with a large
// window.
void wxLayout::getWidgetVirtualOrMaximumSize(int& width, int& height) const {
  getWidgetVirtualSize(width, height);
  if (width <= 0 || height <= 0) getWidgetSize(width, height);
  width = std::min(width, areaWidth);
  height = std::min(height, areaHeight);
}

bool wxLayout::computeManagedWindowCoordinates(int x, int y, int& mx, int& my) const {
  if (managedWindow == nullptr) return false;
  int w = 0, h = 0;
  getWidgetVirtualOrMaximumSize(w, h);
  if (w <= 0 || h <= 0) return false;
  int vw = 0, vh = 0;
  managedWindow->getWidgetVirtualSize(vw, vh);
  // Scales a point of the miniature to the managed window: with a miniature 200 wide and a window
  // 1000 wide, x = 50 becomes 250. The product is formed in 64 bits because two large int values
  // could overflow.
  mx = int(static_cast<long long>(x) * vw / w);
  my = int(static_cast<long long>(y) * vh / h);
  return true;
}

void wxLayout::boxSizerVirtualResizeWidget(int x, int y, int width, int height) {
  // Leaves a margin of 5 on the left, right and bottom unless the area is too small to spare it:
  // 100 by 50 becomes 90 by 45.
  if (width > 20 && height > 20) {
    x += 5;
    width -= 10;
    height -= 5;
  }
  resizeWidget(x, y, width, height);
}

void wxLayout::computeOrigin() {
  // The visible part, scroll bars left out, is what the grid centres in.
  int w = 0, h = 0;
  getWidgetClientSize(w, h);
  // Centres a grid smaller than the visible part, so 300 against 200 gives an origin of 50. A
  // larger grid starts at 0 and is scrolled.
  originX = w > areaWidth ? (w - areaWidth) / 2 : 0;
  originY = h > areaHeight ? (h - areaHeight) / 2 : 0;
}

bool wxLayout::getPlotIndex(int x, int y, int& cellWidth, int& cellHeight, unsigned& row, unsigned& col,
                            unsigned& slot) const {
  if (rows == 0 || cols == 0) return false;
  // Checked before dividing, because integer division rounds towards 0 and a point just left of
  // the grid would otherwise land in column 0.
  if (x < originX || x >= originX + areaWidth || y < originY || y >= originY + areaHeight) return false;
  int w = 0, h = 0;
  getWidgetVirtualOrMaximumSize(w, h);
  cellWidth = w / int(cols);
  cellHeight = h / int(rows);
  if (cellWidth <= 0 || cellHeight <= 0) return false;
  col = unsigned((x - originX) / cellWidth);
  row = unsigned((y - originY) / cellHeight);
  slot = row * cols + col;
  // Integer cell sizes can leave a strip at the right edge: 100 pixels in 3 columns give cells of
  // 33, and pixel 99 falls into a fourth column. The test on col catches this, and the test on
  // slot catches the same case for rows. The output arguments may already be written when the
  // result is false.
  return col < cols && slot < permutation.size();
}

void wxLayout::on_display() {
  if (flagLayoutNeedsUpdate) update();
  // The mouse handlers use the same origin, so they refer to the grid as it was last painted.
  computeOrigin();
  gtkOxBufferedDrawContext dc(this, false);
  const unsigned background = getWidgetBackgroundColour();
  const unsigned foreground = getWidgetForegroundColour();
  const unsigned system = systemSettings().getSystemColor(oxSystemSettings::col_red);
  const unsigned dim = cOxGuiBase::mixColours(background, foreground);
  dc.initWithBackgroundColour(oxSystemSettings::bg_style(0), background);
  int w = 0, h = 0, viewX = 0, viewY = 0;
  getWidgetVirtualOrMaximumSize(w, h);
  getWidgetViewStart(viewX, viewY);
  // The grid's top left corner in window coordinates.
  const int left0 = originX - viewX, top0 = originY - viewY;
  dc.setDcPen(system);
  dc.setDcBrush(cOxGuiBase::mixColours(background, system));
  // Keeps the box at least one pixel inside the grid. For w = 200 and a range of 0.5 to 1.0 it
  // runs from 100 to 199.
  const int x1 = std::max(1, int(w * viewStartX)), x2 = std::min(w - 1, int(w * viewEndX));
  const int y1 = std::max(1, int(h * viewStartY)), y2 = std::min(h - 1, int(h * viewEndY));
  dc.dBox(left0 + x1, top0 + y1, x2 - x1, y2 - y1);
  dc.setDcBrushTransparent();
  if (rows == 0 || cols == 0) return;
  const int cw = w / int(cols), ch = h / int(rows);
  dc.enableAntiAliasing(true);
  // The number belongs to the plot and not to the slot, so it travels with the box when plots are
  // rearranged. The ascent is added because the text is placed by its baseline. Plots hidden by a
  // maximized one get the dim colour.
  auto drawBox = [&](unsigned plot, int left, int top) {
    dc.setDcPen(checkIfSizerWidgetIsShown(plot) ? foreground : dim);
    dc.dRectangle(left + pageLayoutBoxInset, top + pageLayoutBoxInset, cw - 2 * pageLayoutBoxInset,
                  ch - 2 * pageLayoutBoxInset);
    const ox3::cOxString number(std::to_string(plot + 1));
    int tw = 0, th = 0, ascent = 0;
    dc.getDcTextExtent(number, tw, th);
    dc.getDcTextAscentHeight(ascent);
    dc.dText(number, left + (cw - tw) / 2, top + (ch - th) / 2 + ascent);
  };
  for (unsigned p = 0; p < permutation.size(); ++p) {
    // The dragged plot is left out here and drawn last, so that it lies on top of the others.
    if (flagDragging && int(p) == draggedPlot) continue;
    const unsigned s = inversePermutation[p];
    // Slot 5 in a grid of 3 columns is column 2 of row 1, both counted from 0.
    drawBox(p, left0 + int(s % cols) * cw, top0 + int(s / cols) * ch);
  }
  if (flagDragging) {
    if (checkIfSizerWidgetIsShown(unsigned(draggedPlot))) dc.setDcBrush(background);
    drawBox(unsigned(draggedPlot), left0 + dragX, top0 + dragY);
    dc.setDcBrushTransparent();
  }
  dc.enableAntiAliasing(false);
}

void wxLayout::on_motion(int x, int y) {
  int cw = 0, ch = 0;
  unsigned row = 0, col = 0, slot = 0;
  if (!flagDragging) {
    // Without a drag the handler only follows the pointer: it remembers the plot below it and
    // shows its title as a tool tip, or an empty one outside the grid.
    if (getPlotIndex(x, y, cw, ch, row, col, slot)) {
      clickedPlot = int(permutation[slot]);
      setToolTipText(ox3::cOxString(pageLayoutPlotTitle(unsigned(clickedPlot), plotLabel(unsigned(clickedPlot)))));
    } else {
      setToolTipText(ox3::cOxString(""));
    }
    return;
  }
  if (rows == 0 || cols == 0) return;
  mouseX = x;
  mouseY = y;
  int w = 0, h = 0, clientWidth = 0, clientHeight = 0, viewX = 0, viewY = 0;
  getWidgetVirtualOrMaximumSize(w, h);
  getWidgetClientSize(clientWidth, clientHeight);
  getWidgetViewStart(viewX, viewY);
  cw = w / int(cols);
  ch = h / int(rows);
  if (cw <= 0 || ch <= 0) return;
  // The dragged box stays in the scrolled-in part of the grid.
  int cornerX = std::max(x - originX - grabOffsetX, viewX);
  // The corner is held so that the whole box stays visible: with viewX at 0, a client width of 200
  // and a cell of 50 it stops at 150. The upper limit is applied last and wins if the visible part
  // is smaller than a cell.
  cornerX = std::min({cornerX, viewX + clientWidth - cw, areaWidth - cw});
  int cornerY = std::max(y - originY - grabOffsetY, viewY);
  cornerY = std::min({cornerY, viewY + clientHeight - ch, areaHeight - ch});
  // A pointer that moves while the box is held at an edge needs no redraw.
  if (cornerX == dragX && cornerY == dragY) return;
  dragX = cornerX;
  dragY = cornerY;
  // The centre of the box decides the slot. With cells of 50, a corner at 24 still belongs to
  // column 0, and one at 25 belongs to column 1.
  const unsigned target = unsigned((cornerX + cw / 2) / cw) + unsigned((cornerY + ch / 2) / ch) * cols;
  const unsigned from = inversePermutation[size_t(draggedPlot)];
  if (target < permutation.size() && target != from) {
    // Swaps the dragged plot with the one in the target slot, reading the latter before it is
    // overwritten. Dragging plot 0 through three slots in a row gives 1, 0, 2 and then 1, 2, 0, so
    // the plots it passes move back by one. Both arrays change together to remain inverses.
    const unsigned other = permutation[target];
    inversePermutation[size_t(draggedPlot)] = target;
    inversePermutation[other] = from;
    permutation[target] = unsigned(draggedPlot);
    permutation[from] = other;
  }
  redrawRequired(true, false);
}

void wxLayout::on_leftDown(int x, int y) {
  // The old drag is ended first, so a press outside the grid can't leave one active.
  flagDragging = false;
  draggedPlot = 0;
  int cw = 0, ch = 0;
  unsigned row = 0, col = 0, slot = 0;
  if (!getPlotIndex(x, y, cw, ch, row, col, slot)) return;
  mouseX = x;
  mouseY = y;
  // Remembers where inside the box it was grabbed, so it does not jump to the pointer. With cells
  // of 50, a press at 70 gives column 1 and an offset of 20, and on_motion gets the corner back as
  // 70 - 20 = 50.
  grabOffsetX = x - originX - int(col) * cw;
  grabOffsetY = y - originY - int(row) * ch;
  flagDragging = true;
  dragX = int(col) * cw;
  dragY = int(row) * ch;
  draggedPlot = int(permutation[slot]);
  setWidgetCursor(oxSystemSettings::cursor_hand);
  redrawRequired(true, false);
}

void wxLayout::on_leftUp(int, int) {
  // The order was already changed during the drag, so nothing is applied here. The message lets
  // the page enable or disable its Apply and Cancel buttons.
  flagDragging = false;
  draggedPlot = 0;
  setWidgetCursor(wxLayoutPointerCursor);
  redrawRequired(true, false);
  commandEventFromChild(wxPlotPageLayout::idReleased);
}

void wxLayout::on_doubleLeftDown(int x, int y) {
  int cw = 0, ch = 0;
  unsigned row = 0, col = 0, slot = 0;
  if (!getPlotIndex(x, y, cw, ch, row, col, slot)) return;
  // The pending order is applied first, and after that the plot in a slot has the number of the
  // slot. This is why slot is stored here, where on_rightDown stores permutation[slot].
  applyPermutation();
  clickedPlot = int(slot);
  commandEventFromChild(wxPlotPageLayout::idMaximizePlot);
}

void wxLayout::on_rightDown(int x, int y) {
  int cw = 0, ch = 0;
  unsigned row = 0, col = 0, slot = 0;
  if (getPlotIndex(x, y, cw, ch, row, col, slot)) {
    // The order stays pending here, so the plot is named by its number in the managed window. A
    // click outside the grid opens the page menu instead.
    clickedPlot = int(permutation[slot]);
    commandEventFromChild(wxPlotPageLayout::idPlotMenu);
  } else {
    commandEventFromChild(wxPlotPageLayout::idPageMenu);
  }
}

// A new size does not discard a pending order; only the measurements are taken again.
void wxLayout::on_size(int, int) { setFlagLayoutNeedsUpdate(true, false); }

void wxLayout::getWidgetOptimumSize(int& width, int& height, int, int) {
  if (flagLayoutNeedsUpdate) update();
  width = areaWidth;
  height = areaHeight;
}

void wxLayout::applyPermutation() {
  // Skipped while an update is due, because the order might then no longer fit the grid of the
  // sizer. The arrays are not reset here; the page does that in reset.
  if (!flagLayoutNeedsUpdate && checkIfPermutationChanged() && managedWindow != nullptr) {
    if (cOxBoxSizer* sizer = managedSizer()) sizer->applyPermutation(permutation);
    managedWindow->generateLayout();
  }
  update();
}

}  // namespace plotPageLayout

// ---------------------------------------------------------------- page

wxPlotPageLayout::wxPlotPageLayout(gtkOxWidget* parent, wxZeruZarurereConfiguration& configuration,
                                   wxZeruZarurereWidgetVirtual& host)
    : gtkOxWidget(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_style(0), 0),
      viewerConfiguration(configuration),
      callback(host) {
  setWidgetLabel("wxPlotPageLayout");
  using zeruZarurereConfiguration::cConfigData;
  buttonBar = new oxBitmapButtonBar(this, true, false);
  const int side = systemSettings().getSystemMetric(oxSystemSettings::metric_small_bar_button);
  buttonBar->setButtonSize(side, side);
  buttonBar->pushButton(75u,
                        ox3::cOxString(cConfigData::getString(zeruZarurereConfiguration::key_split_page_vertically)),
                        idSplitVertically);
  buttonBar->pushButton(76u,
                        ox3::cOxString(cConfigData::getString(zeruZarurereConfiguration::key_split_page_horizontally)),
                        idSplitHorizontally);
  buttonBar->pushButton(
      73u, ox3::cOxString(cConfigData::getString(zeruZarurereConfiguration::key_maximize_current_plot)), idMaximize);
  buttonBar->pushButton(
      74u, ox3::cOxString(cConfigData::getString(zeruZarurereConfiguration::key_minimize_current_plot)), idRestore);
  buttonBar->pushButton(72u, ox3::cOxString("Cancel Layout Changes"), idCancel);
  buttonBar->pushButton(70u, ox3::cOxString("Apply Layout Changes"), idApply);
  buttonBar->pushExpander();
  buttonBar->pushButton(80u, ox3::cOxString(""), idPageMenu);
  layout = new plotPageLayout::wxLayout(this);
  auto* sizer = new cOxBoxSizer(4, 1);
  sizer->addManagedWidget(buttonBar);
  sizer->addManagedWidget(layout);
  // The row of buttons keeps its height, and the miniature gets the rest.
  sizer->setRowIsGrowable(0, false);
  setBoxSizer(sizer);
  registerEventHandlers(true, false, false, false, false, true);
  // Both parts stay hidden until updateLayoutMenu meets an analog page.
  buttonBar->hideWidget();
  layout->hideWidget();
  // Comes last because it reads the miniature and changes the buttons, so both must exist.
  enableOrDisableButtons();
}

void wxPlotPageLayout::updateLayoutMenu() { updateLayoutMenu(viewerConfiguration.menuActivationFlags); }

void wxPlotPageLayout::updateLayoutMenu(const zeruZarurereClipBoard::cMenuActivationFlags& flags) {
  const unsigned kind = flags.windowType;
  gtkOxWidget* window = static_cast<gtkOxWidget*>(flags.pageWidget);
  // Only a spreadsheet's window is handed on while hidden.
  if (!wxPlotPageLayoutIsAnalog(kind) && kind != zeruZarurereWidgetVirtual::spreadsheet) window = nullptr;
  if (kind != managedKind) {
    // The page shown before may be gone: it is let go before the layout
    // measures again.
    layout->setManagedWindow(window);
    const bool analog = wxPlotPageLayoutIsAnalog(kind);
    if (analog) {
      buttonBar->showWidget();
      layout->showWidget();
    } else {
      buttonBar->hideWidget();
      layout->hideWidget();
    }
    // The parts have just been shown or hidden, so the grid is measured again and starts in its
    // original order.
    layout->setFlagLayoutNeedsUpdate(true, true);
    layout->update();
    generateLayout();
  }
  // Also done when the kind is unchanged, since another page of the same kind may have come to the
  // front. Without a window the kind is recorded as unclear.
  setManagedWindow(
      window, zeruZarurereWidgetVirtual::window_type(window != nullptr ? kind : zeruZarurereWidgetVirtual::unclear));
}

void wxPlotPageLayout::setManagedWindow(gtkOxWidget* window, zeruZarurereWidgetVirtual::window_type kind) {
  layout->setManagedWindow(window);
  if (checkWidgetIsShown()) generateLayout();
  managedKind = window != nullptr ? unsigned(kind) : unsigned(zeruZarurereWidgetVirtual::unclear);
  // Must follow the two assignments above, as the state of the buttons depends on the grid and on
  // managedKind.
  enableOrDisableButtons();
}

void wxPlotPageLayout::executeAction(wxZeruZarurereAction& action) {
  if (action.actionNumber() != act_refresh_page_layout || !checkWidgetIsShown()) return;
  // A refresh takes new measurements but keeps a pending order.
  layout->setFlagLayoutNeedsUpdate(true, false);
  layout->redrawRequired(true, false);
  enableOrDisableButtons();
}

void wxPlotPageLayout::applyPermutation() { layout->applyPermutation(); }

void wxPlotPageLayout::onShowImpl() { reset(); }

// Returns to the original order. After an apply the sizer already has the new order, which becomes
// the new starting point; after a cancel this is what drops the changes.
void wxPlotPageLayout::reset() {
  layout->setFlagLayoutNeedsUpdate(true, true);
  layout->update();
  generateLayout();
}

void wxPlotPageLayout::checkMenuFlagsButtons(bool& addRow, bool& addCol, bool& canMaximize, bool& isMaximized,
                                             bool& permutationChanged) const {
  // The buttons and both menus take their state from this method, so they agree. A page of kind
  // analog can grow in both directions up to its limits, while analog_connected grows only in
  // rows.
  permutationChanged = layout->checkIfPermutationChanged();
  addRow = addCol = canMaximize = isMaximized = false;
  if (managedKind == zeruZarurereWidgetVirtual::analog) {
    addCol = layout->cols < viewerConfiguration.maxPlotsSplitVertically;
    addRow = layout->rows < viewerConfiguration.maxPlotsSplitHorizontally;
  } else if (managedKind == zeruZarurereWidgetVirtual::analog_connected) {
    addRow = layout->rows < viewerConfiguration.maxBusPlots;
  }
  if (wxPlotPageLayoutIsAnalog(managedKind) && (layout->rows > 1 || layout->cols > 1)) {
    canMaximize = true;
    // One hidden cell is enough to tell that a plot is maximized. For a grid of several cells
    // exactly one of canMaximize and isMaximized is true, and for a single plot neither is.
    for (unsigned cell = 0; cell < layout->rows * layout->cols; ++cell) {
      if (layout->checkIfSizerWidgetIsShown(cell)) continue;
      canMaximize = false;
      isMaximized = true;
      break;
    }
  }
}

void wxPlotPageLayout::enableOrDisableButtons() {
  bool addRow = false, addCol = false, canMaximize = false, isMaximized = false, changed = false;
  checkMenuFlagsButtons(addRow, addCol, canMaximize, isMaximized, changed);
  buttonBar->enableButton(idSplitVertically, addCol);
  buttonBar->enableButton(idSplitHorizontally, addRow);
  // Maximize and restore take turns in the bar, whereas the other buttons stay visible and are
  // only disabled.
  buttonBar->showButton(idMaximize, canMaximize);
  buttonBar->showButton(idRestore, isMaximized);
  buttonBar->enableButton(idApply, changed);
  buttonBar->enableButton(idCancel, changed);
}

void wxPlotPageLayout::buildMenu(ox3::cOxMenuEntry& menu) const {
  using zeruZarurereConfiguration::cConfigData;
  bool addRow = false, addCol = false, canMaximize = false, isMaximized = false, changed = false;
  checkMenuFlagsButtons(addRow, addCol, canMaximize, isMaximized, changed);
  menu.pushItem(idSplitVertically,
                ox3::cOxString(cConfigData::getString(zeruZarurereConfiguration::key_split_page_vertically)), addCol);
  menu.pushItem(idSplitHorizontally,
                ox3::cOxString(cConfigData::getString(zeruZarurereConfiguration::key_split_page_horizontally)), addRow);
  const ox3::cOxString maximize(cConfigData::getString(zeruZarurereConfiguration::key_maximize_current_plot));
  // Both cases show the same text but send different ids. With a single plot the second form is
  // used and is disabled.
  if (canMaximize)
    menu.pushCheckItem(idMaximize, maximize, false, true);
  else
    menu.pushCheckItem(idRestore, maximize, true, isMaximized);
  menu.pushSeparator();
  menu.pushItem(idApply, ox3::cOxString("Apply Layout Changes"), changed);
  menu.pushItem(idCancel, ox3::cOxString("Cancel Layout Changes"), changed);
}

void wxPlotPageLayout::buildPlotMenu(unsigned plot, const std::string& label, ox3::cOxMenuEntry& menu) const {
  bool addRow = false, addCol = false, canMaximize = false, isMaximized = false, changed = false;
  checkMenuFlagsButtons(addRow, addCol, canMaximize, isMaximized, changed);
  // True when the grid has more than one cell, whether or not a plot is maximized. It keeps the
  // last remaining plot from being closed through this menu.
  const bool several = canMaximize || isMaximized;
  // The title has id 0, the same number that a dismissed menu returns, so choosing it sets off no
  // layout action.
  menu.pushItem(0, ox3::cOxString(plotPageLayout::pageLayoutPlotTitle(plot, label)), true);
  menu.pushSeparator();
  menu.pushCheckItem(idMaximizePlot, ox3::cOxString("Maximize"),
                     isMaximized && layout->checkIfSizerWidgetIsShown(plot), several);
  menu.pushSeparator();
  menu.pushItem(idClearPlot, ox3::cOxString("Clear"), true);
  menu.pushItem(idClosePlot, ox3::cOxString("Close"), several);
  menu.pushItem(idCloseOtherPlots, ox3::cOxString("Close Other Plots"), several);
}

int wxPlotPageLayout::showMenu() {
  ox3::cOxMenuEntry menu;
  buildMenu(menu);
  int chosen = 0;
  return showPopupMenuDialog(menu, chosen) ? chosen : 0;
}

int wxPlotPageLayout::showPlotMenu(unsigned plot, const std::string& label) {
  ox3::cOxMenuEntry menu;
  buildPlotMenu(plot, label, menu);
  int chosen = 0;
  return showPopupMenuDialog(menu, chosen) ? chosen : 0;
}

// The reset is not done here; handleChoice does it when it receives idShown.
void wxPlotPageLayout::on_show() { insertCommandEvent(idShown); }

void wxPlotPageLayout::on_commandEvent(long id) {
  if (layout == nullptr) return;
  // A menu request is first turned into the id of the chosen entry, and then a menu choice and a
  // button press take the same path. A negative clickedPlot is raised to 0 before the cast, which
  // would otherwise make it a huge number.
  if (id == idPageMenu)
    id = showMenu();
  else if (id == idPlotMenu)
    id = showPlotMenu(unsigned(std::max(layout->clickedPlot, 0)), layout->getClickedPlotName());
  handleChoice(id);
}

void wxPlotPageLayout::handleChoice(long id) {
  unsigned number = 0;
  bool withPlot = false;
  switch (id) {
    case idCancel: number = act_layout_changes_cancelled; break;
    case idApply:
      // Applied before the callback below, so the host receives the action with the plots already
      // in their new places. Cancel needs no such step because the reset at the end discards the
      // order.
      layout->applyPermutation();
      number = act_layout_changes_applied;
      break;
    case idSplitVertically: number = act_layout_split_vertically; break;
    case idSplitHorizontally: number = act_layout_split_horizontally; break;
    case idMaximize: number = act_layout_maximize_current_plot; break;
    case idRestore: number = act_layout_minimize_current_plot; break;
    case idMaximizePlot: number = act_layout_maximize_cell, withPlot = true; break;
    case idClosePlot: number = act_layout_close_cell, withPlot = true; break;
    case idCloseOtherPlots: number = act_layout_close_other_cells, withPlot = true; break;
    case idClearPlot: number = act_layout_clear_cell, withPlot = true; break;
    case idReleased: enableOrDisableButtons(); break;
    case idShown: reset(); break;
    default: break;
  }
  wxZeruZarurereAction action(false, number);
  // Only actions on a single plot carry its number. It is read before the reset below.
  if (withPlot) action.setIntArgument(layout->clickedPlot, 0);
  callback.zeruZarurereVirtualCallBackAction(action);
  // Releasing the mouse arrives here with number 0. Going on would reset the grid and lose the
  // order just dragged into place.
  if (number == 0) return;
  // Runs after the callback, because handling the action may have changed the number of rows and
  // columns.
  reset();
  enableOrDisableButtons();
}

bool wxPlotPageLayout::on_drop(int x, int y, const std::string& format, const char* data, unsigned length) {
  // The page does not handle drops itself: it passes them on with unchanged coordinates and
  // reports false if it has no parent.
  gtkOxWidget* parent = getParentWidgetPtr();
  return parent != nullptr && parent->dropFromChild(x, y, format, data, length);
}
