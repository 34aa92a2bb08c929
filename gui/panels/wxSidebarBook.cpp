/*
 * Stacks pages in a column, each under a header row that can open it or be dragged to resize it.
 * Clicks, keys, menu choices and calls from the host change the open flags and row positions of
 * the entries; a layout then turns these into final positions and sizes, which painting and mouse
 * hit tests read back. While the book is hidden, triggerLayout only marks the layout as pending,
 * and showing the book runs it. With showOnlyCurrentPage set, one header and its page take the
 * whole height. The host hears of changes through an optional callback.
 */
#include "gui/panels/wxSidebarBook.h"

#include <algorithm>

#include "gui/backend/gtkApplicationRoot.h"
#include "gui/backend/gtkOxBitmap.h"
#include "gui/backend/gtkOxDrawContext.h"
#include "gui/backend/gtkStylePainter.h"
#include "gui/framework/cOxSystemSettings.h"

wxSidebarBook::wxSidebarBook(gtkOxWidget* parent, wxSidebarWidgetVirtual* cb)
    : gtkOxWidget(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_default, 0), callback(cb) {
  create();
}

void wxSidebarBook::create() {
  setBackgroundStyle(oxSystemSettings::bg_style_window);
  setWidgetFont(oxSystemSettings::font_header);
  registerEventHandlers(true, true, true, false, true, true);
  windowButtonBar = new oxBitmapButtonBar(this, true, false);
  const int side = systemSettings().getSystemMetric(oxSystemSettings::metric_small_bar_button);
  windowButtonBar->setButtonSize(side, side);
  windowButtonBar->setSizerOffset(3, 0, 1, 0);
  windowButtonBar->pushButton(78, "Hide", hideCommand);
  windowButtonBar->pushButton(79, "Make Permanent", permanentCommand);
  windowButtonBar->pushButton(72, "Close", closeCommand);
  windowButtonBar->pushButton(74, "Show All Pages", showAllCommand);
  windowButtonBar->pushButton(73, "Show only Current Page", showCurrentCommand);
  windowButtonBar->pushButton(80, "", menuCommand);
  windowButtonBar->showWidget();
  // All buttons start hidden; the host turns on the ones it wants through enableButtons.
  enableButtons(false, false, false, false, false, false);
}

// --- pages ---

bool wxSidebarBook::checkIsPresent(const wxSidebarBookEntry& entry) const {
  // An entry without a widget counts as present. One whose widget no longer belongs to this parent
  // stays in the list but gets no row, is not counted and cannot be opened.
  return entry.widget == nullptr || entry.widget->boxSizerVirtualCheckParentWidgetCorresponds();
}

unsigned wxSidebarBook::countPresent() const {
  return unsigned(std::count_if(entries.begin(), entries.end(), [this](auto& e) { return checkIsPresent(e); }));
}

bool wxSidebarBook::openable(unsigned index) const {
  return index < entries.size() && entries[index].enabled && checkIsPresent(entries[index]);
}

// Adds and hides the page without a layout, so the caller has to trigger one after the last page.
// insertManagedWidget does so itself.
void wxSidebarBook::pushBackManagedWidget(cOxBoxSizerVirtual* widget, const std::string& label, unsigned bitmapId) {
  wxSidebarBookEntry entry;
  entry.widget = widget;
  entry.label = label;
  entry.bitmapId = bitmapId;
  entries.push_back(entry);
  if (widget != nullptr) widget->boxSizerVirtualHideWidget();
}

void wxSidebarBook::insertManagedWidget(unsigned index, cOxBoxSizerVirtual* widget, const std::string& label,
                                        unsigned bitmapId) {
  wxSidebarBookEntry entry;
  entry.widget = widget;
  entry.label = label;
  entry.bitmapId = bitmapId;
  // An index past the end is clamped and so appends.
  entries.insert(entries.begin() + std::min<size_t>(index, entries.size()), entry);
  if (widget != nullptr) widget->boxSizerVirtualHideWidget();
  triggerLayout();
}

bool wxSidebarBook::detachManagedWidget(cOxBoxSizerVirtual* widget) {
  const auto found =
      std::find_if(entries.begin(), entries.end(), [widget](auto& e) { return e.widget == widget; });
  if (found == entries.end()) return false;
  // Read before the erase, which invalidates the iterator. openPageCount is the count from the
  // last layout. The detached widget is only forgotten here, neither hidden nor deleted.
  const bool wasCurrent = found->open && openPageCount == 1;
  entries.erase(found);
  // The open page went: the last page that can be shown takes over.
  if (wasCurrent)
    for (unsigned i = unsigned(entries.size()); i-- > 0;)
      if (switchToPage(i)) break;
  triggerLayout();
  return true;
}

unsigned wxSidebarBook::enableManagedWidget(cOxBoxSizerVirtual* widget, bool enable) {
  // Absent entries are skipped, so the index returned belongs to a page that has a row; none()
  // means the widget was not found.
  unsigned index = 0;
  while (index < entries.size() && !(entries[index].widget == widget && checkIsPresent(entries[index]))) ++index;
  if (index >= entries.size()) return none();
  wxSidebarBookEntry& entry = entries[index];
  if (entry.enabled == enable) return index;
  entry.enabled = enable;
  // Enabling a page, or disabling a closed one, moves nothing and needs just a repaint.
  if (enable || !entry.open) {
    redrawRequired(true, false);
    return index;
  }
  // An open page was disabled, so another has to take its place: the first page, else the nearest
  // one above, else the nearest one below.
  bool switched = false;
  if (index == 0) {
    switched = showNextWidget(0);
  } else {
    // The u suffix picks the index overload; a plain 0 would also convert to a null widget pointer
    // and make the call ambiguous.
    switched = switchToPage(0u) || showPreviousWidget(index) || showNextWidget(index);
  }
  // No other page can be opened. The layout still has to run, since makeSureOneWidgetIsShown
  // closes the disabled page.
  if (!switched) triggerLayout();
  return index;
}

void wxSidebarBook::pageChanged() {
  if (callback != nullptr) callback->sidebarWidgetVirtualPageChanged();
}

// Closes every page before opening the chosen one and leaves all as they were when that one cannot
// be opened. Position 0 is far from the bottom, so the layout does not collapse the page for lack
// of room. The callbacks come last and see the new open flags.
bool wxSidebarBook::switchToPage(unsigned index) {
  if (!openable(index)) return false;
  for (wxSidebarBookEntry& entry : entries) {
    entry.open = false;
    entry.rowPos = 0;
  }
  entries[index].open = true;
  triggerLayout();
  redrawRequired(true, false);
  pageChanged();
  on_pageSelectionChanged();
  return true;
}

// Goes to the first entry with this widget; there is no second try if that entry cannot be opened.
bool wxSidebarBook::switchToPage(cOxBoxSizerVirtual* widget) {
  for (unsigned i = 0; i < entries.size(); ++i)
    if (entries[i].widget == widget) return switchToPage(i);
  return false;
}

bool wxSidebarBook::showNextWidget(unsigned index) {
  for (unsigned i = index + 1; i < entries.size(); ++i)
    if (switchToPage(i)) return true;
  return false;
}

bool wxSidebarBook::showPreviousWidget(unsigned index) {
  // Clamping lets an index past the end start the search at the last page.
  for (unsigned i = std::min<unsigned>(index, unsigned(entries.size())); i-- > 0;)
    if (switchToPage(i)) return true;
  return false;
}

bool wxSidebarBook::checkIsCurrentPage(cOxBoxSizerVirtual* widget) const {
  unsigned index;
  return widget != nullptr && getCurrentPage(index) == widget;
}

// A result exists only when exactly one present page is open. The index means something only with
// a non-null result: with pages 1 and 3 open it has already been set to 1 when null is returned.
cOxBoxSizerVirtual* wxSidebarBook::getCurrentPage(unsigned& index) const {
  cOxBoxSizerVirtual* found = nullptr;
  unsigned open = 0;
  for (unsigned i = 0; i < entries.size(); ++i) {
    if (!entries[i].open || !checkIsPresent(entries[i])) continue;
    if (++open > 1) return nullptr;
    found = entries[i].widget;
    index = i;
  }
  return found;
}

std::string wxSidebarBook::getCurrentlyShownPageLabel() const {
  // Counts for itself instead of calling getCurrentPage, so an open entry without a widget still
  // yields its label.
  unsigned index = 0;
  unsigned open = 0;
  for (unsigned i = 0; i < entries.size(); ++i)
    if (entries[i].open && checkIsPresent(entries[i])) {
      ++open;
      index = i;
    }
  return open == 1 ? entries[index].label : std::string();
}

// --- mode and buttons ---

void wxSidebarBook::showModeButtons() {
  // The two mode buttons exclude each other: the one shown leads to the other mode. With fewer
  // than two pages neither appears.
  const bool allowed = modeButtonsAllowed && countPresent() >= 2;
  windowButtonBar->showButton(showCurrentCommand, allowed && !showOnlyCurrentPage);
  windowButtonBar->showButton(showAllCommand, allowed && showOnlyCurrentPage);
  placeWindowButtonBar();
}

// Switches the mode without a layout, which lets layoutBookImpl call it in the middle of its own
// work. maximizeCurrent is the variant that lays out and notifies.
void wxSidebarBook::setFlagMaximized(bool onlyCurrent) {
  if (countPresent() < 2 || onlyCurrent == showOnlyCurrentPage) return;
  showOnlyCurrentPage = onlyCurrent;
  showModeButtons();
}

void wxSidebarBook::maximizeCurrent(bool onlyCurrent) {
  // Repeats the test of setFlagMaximized, because otherwise a call that changes nothing would
  // still lay out and notify the host.
  if (countPresent() < 2 || onlyCurrent == showOnlyCurrentPage) return;
  setFlagMaximized(onlyCurrent);
  layoutPending = true;
  layoutBook();
  pageChanged();
}

void wxSidebarBook::enableButtons(bool menu, bool close, bool makePermanent, bool hide, bool allowShowOnlyCurrent,
                                  bool allowShowAll) {
  // Kept for showBookMenuImpl, which offers the same commands as the buttons.
  closeShown = close;
  makePermanentShown = makePermanent;
  hideShown = hide;
  windowButtonBar->showButton(menuCommand, menu);
  windowButtonBar->showButton(permanentCommand, makePermanent);
  windowButtonBar->showButton(hideCommand, hide);
  windowButtonBar->showButton(closeCommand, close);
  // Taken before the requests are masked by the current mode, so that showModeButtons can later
  // swap one button for the other.
  modeButtonsAllowed = allowShowOnlyCurrent || allowShowAll;
  if (showOnlyCurrentPage)
    allowShowOnlyCurrent = false;
  else
    allowShowAll = false;
  if (countPresent() < 2) allowShowOnlyCurrent = allowShowAll = false;
  windowButtonBar->showButton(showCurrentCommand, allowShowOnlyCurrent);
  windowButtonBar->showButton(showAllCommand, allowShowAll);
  placeWindowButtonBar();
}

// Puts the bar in the top right corner at its minimum size: with a width of 200, a bar of 40 and a
// right margin of 2 it starts at x = 158. It runs again after buttons are shown or hidden, as that
// can change the bar's size.
void wxSidebarBook::placeWindowButtonBar() {
  int bw, bh, w, h;
  windowButtonBar->getWidgetMinimumSize(bw, bh);
  getWidgetSize(w, h);
  windowButtonBar->resizeWidget(w - bw - marginRight, marginTop, bw, bh);
}

void wxSidebarBook::resizeWindowButtonBar(int width, int height) {
  int x, y;
  windowButtonBar->getWidgetPosition(x, y);
  windowButtonBar->resizeWidget(x, y, width, height);
}

// Only stores the margins; they take effect with the next layout.
void wxSidebarBook::setOffset(int left, int right, int top, int bottom) {
  marginLeft = left;
  marginRight = right;
  marginTop = top;
  marginBottom = bottom;
}

int wxSidebarBook::getRowHeight() {
  int textHeight = 0, bw = 0, bh = 0;
  getWidgetTextHeight(textHeight);
  windowButtonBar->getWidgetMinimumSize(bw, bh);
  // A row must hold both the label and the button bar: text of 15 and a bar of 20 give max(19, 22)
  // = 22.
  return std::max(textHeight + 4, bh + 2);
}

// --- layout ---

void wxSidebarBook::makeSureOneWidgetIsShown() {
  presentPageCount = countPresent();
  bool keptOne = false;
  for (wxSidebarBookEntry& entry : entries) {
    if (!checkIsPresent(entry)) continue;
    // A disabled page may not stay open, whatever the mode.
    if (!entry.enabled) entry.open = false;
    // When only one page may be open, the first open one from the top wins and later ones are
    // closed.
    if (entry.open && (showOnlyCurrentPage || !severalPagesOpen)) {
      if (keptOne) entry.open = false;
      keptOne = true;
    }
  }
  // Counted afresh because the loop above may have closed pages. If no present page is enabled,
  // the count stays 0.
  openPageCount = 0;
  for (const wxSidebarBookEntry& entry : entries)
    if (entry.open && checkIsPresent(entry)) ++openPageCount;
  if (openPageCount > 0) return;
  // From the top: a row position kept from when the page was closed at the
  // bottom would collapse it again at once.
  for (wxSidebarBookEntry& entry : entries)
    if (checkIsPresent(entry) && entry.enabled) {
      entry.open = true;
      entry.rowPos = 0;
      openPageCount = 1;
      return;
    }
}

void wxSidebarBook::layoutBook() {
  int w, h;
  getWidgetSize(w, h);
  layoutBookImpl(w, h);
}

void wxSidebarBook::layoutBook(int width, int height) { layoutBookImpl(width, height); }

void wxSidebarBook::triggerLayout() {
  // Set before the visibility test, so a hidden book remembers the request and on_show carries it
  // out.
  layoutPending = true;
  if (checkWidgetIsShown()) layoutBook();
}

void wxSidebarBook::triggerLayout(int width, int height) {
  layoutPending = true;
  // While hidden the size passed in is not kept; on_show lays out with the widget's size at that
  // time.
  if (checkWidgetIsShown()) layoutBook(width, height);
}

void wxSidebarBook::layoutBookImpl(int w, int h) {
  const int rowH = getRowHeight();
  const unsigned present = countPresent();
  // The height left for page contents once each present page has its header: 300 high with three
  // rows of 20 and no margins leaves 240.
  int free = h - rowH * int(present) - marginTop - marginBottom;
  // Too little room for several pages: only the current one shows. The room
  // must have shrunk from an earlier layout; a first layout at a passing
  // size (a page placed by its toolkit before its host sizes it) has none.
  if (!showOnlyCurrentPage && lastFreeHeight > 0 && free < lastFreeHeight && free < autoShowOnlyHeight &&
      checkWidgetIsShown() && present >= 2)
    setFlagMaximized(true);
  // Tiny or negative heights are not remembered, so they cannot serve as the earlier layout that
  // the shrink test compares with.
  if (free > 1) lastFreeHeight = free;
  // Only one header is shown in this mode, and setFlagMaximized may just have switched to it, so
  // the room is worked out again.
  if (showOnlyCurrentPage) free = h - rowH - marginTop - marginBottom;
  free = std::max(free, 1);
  // Must follow the possible mode change above, which decides how many pages may stay open, and
  // precede the placing below, which relies on the open flags.
  makeSureOneWidgetIsShown();

  const int pageWidth = w - marginLeft - marginRight - 1;
  // Records the rectangle even for an entry without a widget, because drawBook draws the page
  // border from it.
  auto place = [&](wxSidebarBookEntry& e, int y, int height) {
    e.lastX = marginLeft;
    e.lastY = y;
    e.lastWidth = pageWidth;
    e.lastHeight = height;
    if (e.widget == nullptr) return;
    e.widget->boxSizerVirtualResizeWidget(e.lastX, e.lastY, e.lastWidth, e.lastHeight);
    e.widget->boxSizerVirtualShowWidget();
  };
  auto hide = [](wxSidebarBookEntry& e) {
    if (e.widget != nullptr) e.widget->boxSizerVirtualHideWidget();
  };
  if (showOnlyCurrentPage) {
    int y = marginTop;
    for (wxSidebarBookEntry& e : entries) {
      if (!checkIsPresent(e)) continue;
      if (!e.open) {
        hide(e);
        continue;
      }
      // Overwrites the row position too, so this page starts from the top when several pages are
      // shown again.
      e.rowY = e.rowPos = y;
      e.openHeight = free;
      y += rowH;
      place(e, y, free - 4);
    }
  } else {
    // Several pages are laid out in passes over the present entries. The first goes from the
    // bottom up and finds the lowest place for each row, the second closes gaps from the top down,
    // the third derives the page heights, and the last places or hides the widgets.
    std::vector<unsigned> order;
    for (unsigned i = 0; i < entries.size(); ++i)
      if (checkIsPresent(entries[i])) order.push_back(i);
    int c = h - marginBottom;
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
      wxSidebarBookEntry& e = entries[*it];
      // Now c is the lowest top this row can have. For an open page, c minus rowPos is the height
      // left for its content; below collapseThreshold the page closes and its row drops to c. With
      // a height of 300, rows of 20 and only the first of three pages open at 0, the rows below go
      // to 280 and 260.
      c -= rowH;
      if (!e.open) {
        e.rowPos = c;
      } else if (c - e.rowPos < collapseThreshold) {
        e.open = false;
        --openPageCount;
        e.rowPos = c;
      } else {
        c = e.rowPos;
      }
    }
    int y = marginTop;
    bool previousOpen = false;
    for (unsigned i : order) {
      wxSidebarBookEntry& e = entries[i];
      // A row below an open page keeps its position, since the gap above it is that page's
      // content. A row below a closed one moves up directly under it, and the first row goes to
      // the top margin.
      if (previousOpen)
        y = e.rowPos;
      else
        e.rowPos = y;
      y += rowH;
      previousOpen = e.open;
    }
    int a = h - marginBottom;
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
      wxSidebarBookEntry& e = entries[*it];
      // The content reaches from below the header to the next row, or to the bottom for the last
      // one. In the example above the first page gets 260 - 0 - 20 = 240.
      e.openHeight = e.open ? a - e.rowPos - rowH : 0;
      a = e.rowPos;
    }
    for (unsigned i : order) {
      wxSidebarBookEntry& e = entries[i];
      e.rowY = e.rowPos;
      if (e.open)
        place(e, e.rowY + rowH, e.openHeight - 4);
      else
        hide(e);
    }
  }
  // During a drag this would lead through onMotionImpl to resizeBook and from there back into the
  // layout.
  if (!draggingRow) updateHover();
  // Lets on_size skip a size that has already been laid out.
  laidOutWidth = w;
  laidOutHeight = h;
  placeWindowButtonBar();
  if (checkWidgetIsShown()) redrawRequired(true, false);
  layoutPending = false;
}

// Writes one position per entry, absent ones included, so that applyEntryLayout can match them by
// index.
void wxSidebarBook::getEntryLayout(std::vector<int>& rowPositions) const {
  rowPositions.clear();
  for (const wxSidebarBookEntry& e : entries) rowPositions.push_back(e.rowPos);
}

void wxSidebarBook::applyEntryLayout(const std::vector<int>& rowPositions) {
  for (size_t i = 0; i < entries.size(); ++i) {
    // Opens every page and leaves it to the layout to close the ones without room. A closed row
    // was saved with no gap below it, so at the same height it collapses again; no separate open
    // flag is saved. Entries beyond the saved list keep their position.
    entries[i].open = true;
    if (i < rowPositions.size()) entries[i].rowPos = rowPositions[i];
  }
  triggerLayout();
}

void wxSidebarBook::getWidgetOptimumSize(int& width, int& height, int maxWidth, int maxHeight) {
  const int rowH = getRowHeight();
  int widest = 0, tallest = 0, bw = 0, bh = 0;
  windowButtonBar->getWidgetMinimumSize(bw, bh);
  for (size_t i = 0; i < entries.size(); ++i) {
    int pw = 0, ph = 0;
    if (entries[i].widget != nullptr)
      entries[i].widget->boxSizerVirtualGetWidgetOptimumSize(pw, ph, maxWidth, maxHeight - rowH * int(entries.size()));
    // The first row shares its line with the button bar, so its label needs that much more width.
    int tw = 0, th = 0;
    getWidgetTextExtent(entries[i].label, tw, th);
    widest = std::max({widest, pw + 8, tw + 20 + (i == 0 ? bw : 0)});
    tallest = std::max(tallest, ph + 4);
  }
  width = std::max(widest + marginLeft + marginRight, getWidgetMinimumWidth());
  // Allows for all the headers plus the tallest page: three rows of 20 and a page needing 104 give
  // 164 without margins. The limits below come last and so override the minimum size; zero or less
  // means no limit.
  height = std::max(marginTop + marginBottom + int(entries.size()) * rowH + tallest, getWidgetMinimumHeight());
  if (maxWidth > 0) width = std::min(width, maxWidth);
  if (maxHeight > 0) height = std::min(height, maxHeight);
}

// --- mouse ---

int wxSidebarBook::firstRowTop() const {
  // The first visible row is the one that shares its line with the button bar. Without such a row
  // the top margin stands in.
  for (const wxSidebarBookEntry& e : entries)
    if (checkIsPresent(e) && (!showOnlyCurrentPage || e.open)) return e.rowY;
  return marginTop;
}

void wxSidebarBook::updateHover() {
  int x, y;
  getMousePositionOnWidget(x, y);
  // Replays the pointer position after a layout, since rows may have moved under a resting
  // pointer.
  if (checkMouseIsOverWidget()) onMotionImpl(x, y);
}

void wxSidebarBook::onMotionImpl(int x, int y) {
  if (!checkWidgetIsShown()) {
    hoverRow = dragRow = none();
    setWidgetCursor(oxSystemSettings::cursor_arrow);
    return;
  }
  if (draggingRow) {
    resizeBook(y);
    return;
  }
  bool left, right, ctrl, shift;
  getMouseStatus(left, right, ctrl, shift);
  // With the button held outside a drag, the rows found by the last free movement are kept.
  if (left) return;
  int w, h;
  getWidgetSize(w, h);
  const int rowH = getRowHeight();
  unsigned found = none();
  if (x >= marginLeft && x < w - marginRight) {
    int bw, bh;
    windowButtonBar->getWidgetMinimumSize(bw, bh);
    const int firstTop = firstRowTop();
    for (unsigned i = 0; i < entries.size(); ++i) {
      const wxSidebarBookEntry& e = entries[i];
      if (!e.enabled || !checkIsPresent(e) || (showOnlyCurrentPage && !e.open)) continue;
      if (y < e.rowY || y >= e.rowY + rowH) continue;
      // Over the button bar the first row does not count as hit: with a width of 200, no right
      // margin and a bar of 40, that is from x = 160 on.
      if (e.rowY == firstTop && x >= w - marginRight - bw) break;
      found = i;
      break;
    }
  }
  if (found == none()) {
    if (hoverRow != none()) redrawRequired(true, false);
    hoverRow = dragRow = none();
    setWidgetCursor(oxSystemSettings::cursor_arrow);
    return;
  }
  if (found != hoverRow) redrawRequired(true, false);
  hoverRow = found;
  if (!severalPagesOpen) return;
  // The top 5 pixels of a row are its drag handle. The first visible row has none, as no page
  // above it could change size. A row under the handle is not highlighted, and hoverRow is cleared
  // so that a press there does not switch pages.
  if (!showOnlyCurrentPage && entries[found].rowY != firstRowTop() && y < entries[found].rowY + 5) {
    dragRow = found;
    hoverRow = none();
  } else {
    dragRow = none();
  }
  setWidgetCursor(dragRow != none() ? oxSystemSettings::cursor_size_ns : oxSystemSettings::cursor_arrow);
}

void wxSidebarBook::resizeBook(int y) {
  // Also catches none(). Row 0 has nothing above it to resize.
  if (dragRow >= entries.size() || dragRow == 0) return;
  wxSidebarBookEntry& row = entries[dragRow];
  const int d = y - row.rowY;
  unsigned above = dragRow;
  while (above-- > 0 && !checkIsPresent(entries[above])) {
  }
  // If no present row lies above, the loop ends with the unsigned index wrapped round, which this
  // test catches.
  if (above >= entries.size()) return;
  if (d > 0) {
    // A closed page above opens only after more than 10 pixels, so a slight movement does not pop
    // it open.
    if (d <= 10 && !entries[above].open) return;
    for (unsigned i = dragRow; i < entries.size(); ++i) {
      wxSidebarBookEntry& e = entries[i];
      if (!checkIsPresent(e) || !e.open || e.openHeight == 0) continue;
      // Moves the first open page at or below the dragged row; closed rows between follow, as the
      // layout stacks them against it. With rows of 20, dragging closed row 1 from 180 by 15 takes
      // open row 2 from 200 to 215, and row 1 lands at 195. Without an open page below nothing
      // moves.
      e.rowPos += d;
      entries[above].open = true;
      layoutBook();
      return;
    }
  } else if (d < 0) {
    if (!row.open && -d <= 10) return;
    // Dragging up needs an open page above that can give up height. The layout pushes closed rows
    // between upward and collapses a page that gets too small.
    for (unsigned i = 0; i < dragRow; ++i) {
      const wxSidebarBookEntry& e = entries[i];
      if (checkIsPresent(e) && e.open && e.openHeight != 0) {
        row.open = true;
        row.rowPos = row.rowY + d;
        layoutBook();
        return;
      }
    }
  }
}

void wxSidebarBook::onLeftDownImpl(int x, int y) {
  onMotionImpl(x, y);
  // With a single page visible, its header acts as a page chooser instead of switching.
  if (showOnlyCurrentPage && countPresent() > 1 && hoverRow < entries.size() && entries[hoverRow].open) {
    ox3::cOxMenuEntry menu;
    appendPageSelection(menu);
    showChoicePopupMenu(menu);
    return;
  }
  if (severalPagesOpen && dragRow < entries.size() && openable(dragRow)) {
    // Capturing the mouse keeps the drag going when the pointer leaves the book; on_leftUp
    // releases it.
    draggingRow = true;
    getMouseCapture();
    return;
  }
  if (hoverRow < entries.size()) switchToPage(hoverRow);
}

void wxSidebarBook::on_leftUp(int, int) {
  if (!draggingRow) return;
  // Cleared before updateHover, which would otherwise resize again instead of looking for the row
  // under the pointer. The host is told once, at the end of the drag, not at each step.
  draggingRow = false;
  releaseMouseCapture();
  updateHover();
  pageChanged();
}

void wxSidebarBook::on_leave() {
  // The pointer may leave during a captured drag without ending it.
  if (draggingRow) return;
  if (hoverRow != none()) redrawRequired(true, false);
  hoverRow = dragRow = none();
  setWidgetCursor(oxSystemSettings::cursor_arrow);
}

bool wxSidebarBook::on_keyDown(oxSystemSettings::key_code_type key, const std::string&) {
  constexpr unsigned pageUp = 14, pageDown = 15;
  if (unsigned(key) != pageUp && unsigned(key) != pageDown) return false;
  unsigned current = 0;
  // Paging needs one clear current page; otherwise the key is reported as not handled. With one,
  // the key counts as handled even at the first or last page.
  if (openPageCount != 1 || getCurrentPage(current) == nullptr) return false;
  if (unsigned(key) == pageUp)
    showPreviousWidget(current);
  else
    showNextWidget(current);
  return true;
}

bool wxSidebarBook::boxSizerVirtualSetFocusForTraversal(int& steps, bool forward, bool& searching, bool takeFocus) {
  // Only the first open, enabled page with a widget is asked; its answer is final, and later open
  // pages are not tried.
  for (wxSidebarBookEntry& e : entries)
    if (e.enabled && e.open && e.widget != nullptr && checkIsPresent(e))
      return e.widget->boxSizerVirtualSetFocusForTraversal(steps, forward, searching, takeFocus);
  return false;
}

// --- menus ---

void wxSidebarBook::appendPageSelection(ox3::cOxMenuEntry& menu) const {
  // The id carries the index in the whole list, so absent pages leave gaps: with the second of
  // three absent, the ids are firstPageCommand + 0 and + 2. onBookMenuImpl subtracts the base
  // again.
  for (unsigned i = 0; i < entries.size(); ++i)
    if (checkIsPresent(entries[i]))
      menu.pushCheckItem(firstPageCommand + long(i), entries[i].label, entries[i].open, entries[i].enabled);
}

void wxSidebarBook::showBookMenuImpl() {
  ox3::cOxMenuEntry menu;
  menu.pushItem(closeCommand, "Close", closeShown);
  // When hiding is on offer, the entry appears as a ticked "Make Permanent", and choosing it sends
  // hideCommand.
  if (hideShown)
    menu.pushCheckItem(hideCommand, "Make Permanent", true, true);
  else if (makePermanentShown)
    menu.pushItem(permanentCommand, "Make Permanent", true);
  if (countPresent() >= 2) {
    if (showOnlyCurrentPage)
      menu.pushCheckItem(showAllCommand, "Show only Current Page", true, true);
    else
      menu.pushItem(showCurrentCommand, "Show only Current Page", true);
    menu.pushSeparator();
    appendPageSelection(menu);
  }
  showBookPopupMenu(menu);
}

void wxSidebarBook::showChoicePopupMenu(ox3::cOxMenuEntry& menu) {
  // The menu is placed on the screen, under the book's first row.
  int screenX = 0, screenY = 0;
  getWidgetScreenPosition(screenX, screenY);
  int chosen = 0;
  if (showPopupMenuDialog(menu, screenX + marginLeft, screenY + firstRowTop() + getRowHeight(), chosen) &&
      chosen != 0)
    onBookMenuImpl(chosen);
}

void wxSidebarBook::showBookPopupMenu(ox3::cOxMenuEntry& menu) {
  int chosen = 0;
  // A choice of 0 means that nothing was picked.
  if (showPopupMenuDialog(menu, chosen) && chosen != 0) onBookMenuImpl(chosen);
}

// Common target for the choices of both popup menus. Page ids are mapped back to entries, and an
// id unknown here goes to the parent as a command event, so an added command needs a case above
// the range test.
void wxSidebarBook::onBookMenuImpl(long id) {
  switch (id) {
    case hideCommand:
      if (callback != nullptr) callback->sidebarWidgetVirtualTemporaryButtonHit();
      return;
    case permanentCommand:
      if (callback != nullptr) callback->sidebarWidgetVirtualPermanentButtonHit();
      return;
    case closeCommand:
      if (callback != nullptr) callback->sidebarWidgetVirtualCloseButtonHit();
      return;
    case showAllCommand:
      if (showOnlyCurrentPage) maximizeCurrent(false);
      return;
    case showCurrentCommand:
      if (!showOnlyCurrentPage) maximizeCurrent(true);
      return;
    case menuCommand: showBookMenuImpl(); return;
    default: break;
  }
  if (id >= firstPageCommand && id < firstPageCommand + long(entries.size())) {
    switchToPage(unsigned(id - firstPageCommand));
  } else if (gtkOxWidget* parent = getParentWidgetPtr()) {
    parent->insertCommandEvent(id);
  }
}

// --- painting ---

void wxSidebarBook::on_size(int width, int height) {
  if (width != laidOutWidth || height != laidOutHeight) layoutBook(width, height);
}

void wxSidebarBook::on_show() {
  if (layoutPending) layoutBook();
}

void wxSidebarBook::on_display() {
  if (!getFlagRedrawRequired()) {
    // Nothing has changed since the last drawing, so the buffered picture is shown again without
    // painting the rows.
    drawBufferedBitmap();
    return;
  }
  gtkOxBufferedDrawContext dc(this, false);
  drawBook(dc);
}

void wxSidebarBook::drawBook(gtkOxBufferedDrawContext& dc) {
  using namespace oxSystemSettings;
  dc.initWithBackgroundColour(getBackgroundStyle(), getWidgetBackgroundColour());
  dc.setDcFont(font_header);
  int w, h, bw, bh, textHeight = 0, ascent = 0;
  getWidgetSize(w, h);
  windowButtonBar->getWidgetMinimumSize(bw, bh);
  getWidgetTextHeight(textHeight);
  getWidgetTextAscentHeight(ascent);
  const int rowH = getRowHeight();
  const bool tk = systemSettings().checkUseTkStyleBorders();
  // The theme's expander is opaque: it is painted over the row's own fill.
  const unsigned hoverFill = systemSettings().getSystemColor(tk ? col_side_bar_background : col_hover_background);
  const unsigned background = systemSettings().getSystemColor(
      systemSettings().getFlagWindowBackgroundDefined() ? col_window_background : col_widget_background);
  const unsigned present = countPresent();
  const int firstTop = firstRowTop();
  // Starts true so that no separator is drawn above the first row.
  bool previousOpen = true;
  for (unsigned i = 0; i < entries.size(); ++i) {
    const wxSidebarBookEntry& e = entries[i];
    if (!checkIsPresent(e) || (showOnlyCurrentPage && !e.open)) continue;
    int rowWidth = w - marginLeft - marginRight - 1;
    // The first row stops short of the button bar: a width of 200 without margins gives 199, less
    // 41 for a bar of 40 leaves 158.
    if (e.rowY == firstTop) rowWidth -= bw + 1;
    if (rowWidth > 10) {
      if (i == hoverRow) {
        dc.setDcPenTransparent();
        dc.setDcBrushType(tk ? col_side_bar_background : col_hover_background);
        dc.dBox(marginLeft, e.rowY, rowWidth + 2, rowH - 1);
      }
      const int middle = e.rowY + rowH / 2;
      // The expander is painted by the last operand of this condition, so its place matters: the
      // tests before it decide whether one is wanted, and the block runs only when the painting
      // failed.
      if (!showOnlyCurrentPage && present > 1 && !showPageBitmaps &&
          !getRoot().getStylePainter().paintExpander(getGtkWidget(), getDrawableWindow(), dc, e.enabled,
                                                     i == hoverRow, false, e.open, marginLeft + 5, e.rowY + 7, 11,
                                                     11, i == hoverRow ? hoverFill : background)) {
        // The theme cannot paint here: an arrow of the text colour instead.
        dc.setDcPenType(col_text_2);
        dc.setDcBrushType(col_text_2);
        if (e.open)
          dc.dDownRightArrow(marginLeft + 7, middle);
        else
          dc.dRightArrow(marginLeft + 5, middle);
      }
      // Separates a row from a closed one above it; below an open page that page's border already
      // does so.
      if (severalPagesOpen && !showOnlyCurrentPage && e.rowY != firstTop && !previousOpen) {
        dc.setDcPenType(col_disabled_text);
        dc.dLine(marginLeft, e.rowY, marginLeft + rowWidth, e.rowY);
      }
      // A lone page has no expander, so its label starts further left.
      int textX = marginLeft + (present == 1 ? 8 : 20);
      if (showOnlyCurrentPage) {
        gtkOxBitmap bitmap;
        bitmap.createFromBitmapId(getRoot(), bookBitmap, false, 0);
        dc.dBitmap(bitmap, marginLeft + 2, middle - 6);
      }
      if (showPageBitmaps) {
        gtkOxBitmap bitmap;
        bitmap.createFromBitmapId(getRoot(), e.bitmapId, false, 0);
        dc.dBitmap(bitmap, marginLeft + 2, middle - 8);
        textX = marginLeft + 25;
      }
      // Clipping keeps a long label from running under the button bar or past the margin.
      dc.setDcClippingRegion(marginLeft, e.rowY, rowWidth, rowH);
      dc.setDcTextColourType(e.enabled ? col_text_2 : col_disabled_text);
      // The text is placed by its baseline and centred in the row: a row of 22, text of 15 and an
      // ascent of 12 put it 12 + 3 = 15 below the row's top.
      dc.dText(e.label, textX, e.rowY + ascent + (rowH - textHeight) / 2);
      dc.destroyDcClippingRegion();
    }
    // The border lies one pixel outside the rectangle recorded by the layout, hence -1 and +2, so
    // the page widget does not cover it. It is drawn even when the row is too narrow for its
    // header.
    if (e.open) {
      if (tk) {
        dc.dTkBorder(e.lastX - 1, e.lastY - 1, e.lastWidth + 2, e.lastHeight + 2);
      } else {
        dc.setDcPenType(col_dark_shade);
        dc.setDcBrushTransparent();
        dc.dRectangle(e.lastX - 1, e.lastY - 1, e.lastWidth + 2, e.lastHeight + 2);
      }
    }
    previousOpen = e.open;
  }
}
