#include "gui/framework/cOxToolOrMenuBar.h"

#include <algorithm>
#include <cmath>

namespace {
// The timer whose tick lays a bar out again.
constexpr long relayoutTimer = 10010;
}  // namespace

namespace sidebarMenu {

namespace {

int ceilDiv(int a, int b) { return b > 0 ? (a + b - 1) / b : 0; }

}  // namespace

// --- entry ---

cOxToolOrMenuBarEntry::cOxToolOrMenuBarEntry(gtkOxWidget* bar, const char* const* xpm, const ox3::cOxString& label,
                                             long id)
    : oxBitmapButton(bar, xpm, label, id) {
  resetUniBackgroundStyle();
  setFlagToolbarButton(true);
}

cOxToolOrMenuBarEntry::cOxToolOrMenuBarEntry(gtkOxWidget* bar, unsigned bitmapId, const ox3::cOxString& label,
                                             long id)
    : oxBitmapButton(bar, bitmapId, label, id) {
  resetUniBackgroundStyle();
  setFlagToolbarButton(true);
}

// --- block ---

void cOxToolOrMenuBarSizerBlock::setNbOfRowCols(int rows, int cols) {
  nbOfRows = std::max(rows, 1);
  nbOfCols = std::max(cols, 1);
}

unsigned cOxToolOrMenuBarSizerBlock::getShownSize() const {
  return unsigned(std::count_if(entries.begin(), entries.end(), [](auto* e) { return e->checkIsShown(); }));
}

unsigned cOxToolOrMenuBarSizerBlock::getNotPremanentlyHiddenSize() const {
  return unsigned(std::count_if(entries.begin(), entries.end(), [](auto* e) { return !e->flagPermanentlyHidden; }));
}

void cOxToolOrMenuBarSizerBlock::showAllTemporarylyHidden(int& minPrio, int& maxPrio) {
  flagHasShownEntries = false;
  for (cOxToolOrMenuBarEntry* e : entries) {
    e->flagTemporarilyHidden = false;
    if (e->flagPermanentlyHidden) continue;
    flagHasShownEntries = true;
    minPrio = std::min(minPrio, e->hidePriority);
    maxPrio = std::max(maxPrio, e->hidePriority);
  }
}

bool cOxToolOrMenuBarSizerBlock::hideAnotherButton(int priority, int& newMaxPrio) {
  bool hidden = false;
  flagHasShownEntries = false;
  for (cOxToolOrMenuBarEntry* e : entries) {
    if (!e->checkIsShown()) continue;
    if (e->hidePriority == priority) {
      e->flagTemporarilyHidden = true;
      hidden = true;
      continue;
    }
    flagHasShownEntries = true;
    newMaxPrio = std::max(newMaxPrio, e->hidePriority);
  }
  return hidden;
}

void cOxToolOrMenuBarSizerBlock::showMaxNbOfColButtons(int maxCols) {
  nbOfCols = maxCols;
  const int capacity = maxCols * nbOfRows;
  for (;;) {
    bool any = false;
    int p = 0;
    for (cOxToolOrMenuBarEntry* e : entries) {
      if (!e->flagTemporarilyHidden || e->flagPermanentlyHidden) continue;
      p = any ? std::min(p, e->hidePriority) : e->hidePriority;
      any = true;
    }
    if (!any) return;
    const int k = int(std::count_if(entries.begin(), entries.end(), [p](auto* e) {
      return e->flagTemporarilyHidden && !e->flagPermanentlyHidden && e->hidePriority == p;
    }));
    if (int(getShownSize()) + k > capacity) return;
    for (cOxToolOrMenuBarEntry* e : entries)
      if (e->flagTemporarilyHidden && e->hidePriority == p) e->flagTemporarilyHidden = false;
  }
}

void cOxToolOrMenuBarSizerBlock::updateButtonPositionVertical(int x0, int& y, int bw, int bh, int dx, int dy) {
  int i = 0;
  const int cols = std::max(nbOfCols, 1);
  const int y0 = y;
  for (cOxToolOrMenuBarEntry* e : entries) {
    if (!e->checkIsShown()) continue;
    y = y0 + (i / cols) * dy;
    e->boxSizerVirtualResizeWidget(x0 + (i % cols) * dx, y, bw, bh);
    e->boxSizerVirtualShowWidget();
    ++i;
  }
}

int cOxToolOrMenuBarSizerBlock::updateButtonPositionHorizontal(int& x, int y, int bw, int bh, int dx, int dy) {
  int i = 0, largest = x;
  const int cols = std::max(nbOfCols, 1);
  for (cOxToolOrMenuBarEntry* e : entries) {
    if (!e->checkIsShown()) continue;
    const int ex = x + (i % cols) * dx;
    e->boxSizerVirtualResizeWidget(ex, y + (i / cols) * dy, bw, bh);
    e->boxSizerVirtualShowWidget();
    largest = std::max(largest, ex);
    ++i;
  }
  return largest;
}

// --- sizer ---

unsigned cOxToolOrMenuBarSizer::getShownSize() const {
  unsigned n = 0;
  for (const auto& block : blocks) n += block.getShownSize();
  return n;
}

unsigned cOxToolOrMenuBarSizer::getNotPremanentlyHiddenSize() const {
  unsigned n = 0;
  for (const auto& block : blocks) n += block.getNotPremanentlyHiddenSize();
  return n;
}

void cOxToolOrMenuBarSizer::clear() {
  blocks.clear();
  nbOfRows = nbOfCols = lastWidth = lastHeight = 0;
}

void cOxToolOrMenuBarSizer::getOptimumSize(int& width, int& height, int bw, int bh) const {
  width = paddingX + (bw + paddingX) * nbOfCols;
  height = (bh + 2 * paddingY) * nbOfRows;
}

void cOxToolOrMenuBarSizer::showAllTemporarylyHidden(int& minPrio, int& maxPrio) {
  minPrio = 10000;
  maxPrio = 0;
  for (auto& block : blocks) block.showAllTemporarylyHidden(minPrio, maxPrio);
}

bool cOxToolOrMenuBarSizer::hideAnotherButton(int priority, int& maxPrio) {
  bool hidden = false;
  maxPrio = 0;
  for (auto& block : blocks)
    if (block.hideAnotherButton(priority, maxPrio)) hidden = true;
  return hidden;
}

bool cOxToolOrMenuBarSizer::layoutSizer(int width, int height, int bw, int bh, bool force) {
  if (width == lastWidth && height == lastHeight && !force) return false;
  lastWidth = width;
  lastHeight = height;
  const bool vertical = (flagForceVertical || width <= height) && !flagForceHorizontal;
  int minPrio, maxPrio;
  showAllTemporarylyHidden(minPrio, maxPrio);
  if (vertical)
    layoutVertical(width, height, bw, bh, minPrio, maxPrio);
  else
    layoutHorizontal(width, height, bw, bh, minPrio, maxPrio);
  updateButtonPosition(vertical, bw, bh);
  return true;
}

void cOxToolOrMenuBarSizer::layoutVertical(int W, int H, int bw, int bh, int minPrio, int maxPrio) {
  if (bw == 0) bw = 20;
  const int maxCols = std::max(1, W / (bw + paddingX));
  for (;;) {
    nbOfCols = 0;
    for (auto& block : blocks) nbOfCols = std::max(nbOfCols, std::min(int(block.getShownSize()), maxCols));
    int needed = paddingY, rows = 0, shownBlocks = 0;
    for (auto& block : blocks) {
      const int n = int(block.getShownSize());
      if (n == 0) continue;
      const int r = ceilDiv(n, nbOfCols);
      block.setNbOfRowCols(r, ceilDiv(n, r));
      needed += r * (bh + paddingY);
      rows += r;
      ++shownBlocks;
    }
    needed = std::max(1, needed + std::max(0, shownBlocks - 1) * blockSpacing);
    nbOfRows = rows;
    if (needed < H) break;
    if (blockSpacing != 0) {
      blockSpacing = 0;
      continue;
    }
    if (maxPrio <= minPrio || !hideAnotherButton(maxPrio, maxPrio)) break;
  }
  for (auto& block : blocks)
    if (block.getShownSize() > 0) block.showMaxNbOfColButtons(maxCols);
}

void cOxToolOrMenuBarSizer::layoutHorizontal(int W, int H, int bw, int bh, int minPrio, int maxPrio) {
  for (;;) {
    int rows = 0;
    for (auto& block : blocks) {
      const int n = int(block.getShownSize());
      if (n <= rows) continue;
      if (paddingY + n * (bh + paddingY) < H)
        rows = n;
      else
        rows = std::max(rows, std::max(1, (H - paddingY) / (bh + paddingY)));
    }
    nbOfRows = rows;
    int needed = paddingX, cols = 0, shownBlocks = 0;
    for (auto& block : blocks) {
      const int n = int(block.getShownSize());
      if (n == 0) continue;
      const int c = ceilDiv(n, rows);
      block.setNbOfRowCols(ceilDiv(n, c), c);
      needed += c * (bw + paddingX);
      cols += c;
      ++shownBlocks;
    }
    needed = std::max(1, needed + std::max(0, shownBlocks - 1) * blockSpacing);
    nbOfCols = cols;
    if (needed < W || maxPrio <= minPrio || blocks.empty()) break;
    if (!hideAnotherButton(maxPrio, maxPrio)) break;
  }
}

void cOxToolOrMenuBarSizer::updateButtonPosition(bool vertical, int bw, int bh) {
  for (auto& block : blocks)
    for (cOxToolOrMenuBarEntry* e : block.entries)
      if (!e->checkIsShown()) e->boxSizerVirtualHideWidget();
  const int dx = bw + paddingX, dy = bh + paddingY;
  if (vertical) {
    int y = paddingY;
    for (auto& block : blocks) {
      if (block.getShownSize() == 0) continue;
      block.updateButtonPositionVertical(paddingX, y, bw, bh, dx, dy);
      y += bh + paddingY + blockSpacing;
    }
  } else {
    int x = paddingX;
    for (auto& block : blocks) {
      if (block.getShownSize() == 0) continue;
      x = block.updateButtonPositionHorizontal(x, paddingY, bw, bh, dx, dy) + bw + paddingX + blockSpacing;
    }
  }
}

}  // namespace sidebarMenu

// --- the bar ---

cOxToolOrMenuBar::cOxToolOrMenuBar(gtkOxWidget* parent)
    : gtkOxWidget(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_default, 0) {
  create();
}

void cOxToolOrMenuBar::create() {
  flagFixedHeight = false;
  setWidgetLabel("cOxToolOrMenuBar");
  resetUniBackgroundStyle();
  registerEventHandlers(true, true, true, true, true, false);
}

cOxToolOrMenuBar::cEntry* cOxToolOrMenuBar::adopt(cEntry* entry, bool mustCloseSidebar, int hidePriority) {
  entry->flagMustCloseSidebar = mustCloseSidebar;
  entry->hidePriority = hidePriority;
  entries_.push_back(entry);
  int w, h;
  entry->getWidgetMinimumSize(w, h);
  increaseWidgetMinimumSize(w, h);
  if (sizer_.blocks.empty()) sizer_.blocks.emplace_back();
  sizer_.blocks.back().entries.push_back(entry);
  return entry;
}

cOxToolOrMenuBar::cEntry* cOxToolOrMenuBar::pushMenuEntry(const char* const* xpm, const ox3::cOxString& label,
                                                          long id, bool mustCloseSidebar, int hidePriority) {
  return adopt(new cEntry(this, xpm, label, id), mustCloseSidebar, hidePriority);
}

cOxToolOrMenuBar::cEntry* cOxToolOrMenuBar::pushMenuEntry(unsigned bitmapId, const ox3::cOxString& label, long id,
                                                          bool mustCloseSidebar, int hidePriority) {
  return adopt(new cEntry(this, bitmapId, label, id), mustCloseSidebar, hidePriority);
}

void cOxToolOrMenuBar::pushSeparator() { sizer_.blocks.emplace_back(); }

void cOxToolOrMenuBar::clearMenu() {
  sizer_.clear();
  std::vector<cEntry*> doomed;
  doomed.swap(entries_);
  for (cEntry* entry : doomed) delete entry;
}

cOxToolOrMenuBar::cEntry* cOxToolOrMenuBar::findEntry(long id) const {
  for (cEntry* e : entries_)
    if (e->eventId == id) return e;
  return nullptr;
}

void cOxToolOrMenuBar::showItem(long id, bool show) {
  bool changed = false;
  for (cEntry* e : entries_) {
    if (e->eventId != id || e->flagPermanentlyHidden != show) continue;
    e->flagPermanentlyHidden = !show;
    changed = true;
  }
  if (changed && checkWidgetIsShown()) {
    layoutSizer(true);
    redrawRequired(true, false);
  }
}

bool cOxToolOrMenuBar::enableMenuEntry(long id, bool enable) {
  for (cEntry* e : entries_)
    if (e->enableMenuEntry(id, enable)) return true;
  return false;
}

bool cOxToolOrMenuBar::checkMenuEntry(long id, bool check) {
  for (cEntry* e : entries_)
    if (e->cOxButtonCommonEventId::checkMenuEntry(id, check)) return true;
  return false;
}

bool cOxToolOrMenuBar::checkSubMenuEntry(long id, long itemId, bool check) {
  for (cEntry* e : entries_)
    if (e->checkSubMenuEntry(id, itemId, check)) return true;
  return false;
}

bool cOxToolOrMenuBar::enableSubMenuEntry(long id, long itemId, bool enable) {
  for (cEntry* e : entries_)
    if (e->enableSubMenuEntry(id, itemId, enable)) return true;
  return false;
}

void cOxToolOrMenuBar::uncheckMenuEntries(long id) {
  if (cEntry* e = findEntry(id)) e->cOxButtonCommonEventId::uncheckMenuEntries();
}

void cOxToolOrMenuBar::setMenuEvents(long id, const ox3::cOxMenuEntry& menu) {
  for (cEntry* e : entries_)
    if (e->eventId == id) e->setMenuEvents(menu);
}

void cOxToolOrMenuBar::setItemBitmap(long id, const char* const* xpm) {
  if (cEntry* e = findEntry(id)) e->initBitmap(xpm, 0);
}

void cOxToolOrMenuBar::setItemBitmap(long id, unsigned bitmapId) {
  if (cEntry* e = findEntry(id)) e->initBitmap(nullptr, bitmapId);
}

void cOxToolOrMenuBar::checkButtonActivation() {
  for (cEntry* e : entries_) e->checkButtonActivation();
}

bool cOxToolOrMenuBar::checkButtonExists(long id) const {
  return std::any_of(entries_.begin(), entries_.end(), [id](cEntry* e) { return e->checkEventIdMatches(id); });
}

bool cOxToolOrMenuBar::checkMustCloseSidebar(long id) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [id](cEntry* e) { return e->flagMustCloseSidebar && e->checkEventIdMatches(id); });
}

bool cOxToolOrMenuBar::findOutIsChecked(long id) const {
  for (cEntry* e : entries_) {
    bool checked = false;
    if (e->menu.findOutIsChecked(id, checked)) return checked;
  }
  return true;
}

// --- layout ---

bool cOxToolOrMenuBar::layoutSizer(bool force) {
  int width, height;
  getSizeWH(width, height);
  return layoutSizer(width, height, force);
}

bool cOxToolOrMenuBar::layoutSizer(int& width, int& height, bool force) {
  int bw, bh;
  getWidgetMinimumSize(bw, bh);
  if (flagFixedHeight) height = bh + 6;
  sizer_.resetPadding();
  if (height < bh + 10) sizer_.paddingY = std::max(0, (height - bh) / 2);
  if (width < bw + 10) sizer_.paddingX = std::max(0, (width - bw) / 2);
  return sizer_.layoutSizer(width, height, bw, bh, force);
}

void cOxToolOrMenuBar::getWidgetBestSize(int& width, int& height, bool vertical) const {
  int bw, bh;
  getWidgetMinimumSize(bw, bh);
  const int n = int(sizer_.getNotPremanentlyHiddenSize());
  if (vertical) {
    width = bw + 2 * sizer_.paddingX;
    height = sizer_.paddingY + n * (bh + sizer_.paddingY);
  } else {
    width = sizer_.paddingX + n * (bw + sizer_.paddingX);
    height = bh + 2 * sizer_.paddingY;
  }
}

void cOxToolOrMenuBar::getWidgetOptimumSize(int& width, int& height, int availableWidth, int availableHeight) {
  int bw, bh;
  getWidgetMinimumSize(bw, bh);
  const int px = sizer_.paddingX, py = sizer_.paddingY;
  const int n = std::max(1, (availableWidth - px) / std::max(1, bw + px));
  width = px + n * (bw + px);
  const int m = std::max(1, availableHeight / std::max(1, bh + 2 * py));
  height = m * (bh + 2 * py);
}

void cOxToolOrMenuBar::computeNbOfRowsAndCols(int w, int h, unsigned& rows, unsigned& cols) const {
  const int n = int(entries_.size());
  if (n == 0) {
    rows = 0;
    cols = 1;
    return;
  }
  w = std::max(w, 1);
  h = std::max(h, 1);
  int bw, bh;
  getWidgetMinimumSize(bw, bh);
  int c = std::max(1, (n * bh + h - 1) / h);
  int r = std::max(1, (n + c - 1) / c);
  const double target = double(w) / h;
  auto ratio = [&](int cc, int rr) { return double(bw) * cc / (double(bh) * rr); };
  double current = ratio(c, r);
  while (current < target && c < n) {
    const double previous = current;
    ++c;
    r = std::max(1, (n + c - 1) / c);
    current = ratio(c, r);
    if (current >= target && std::fabs(previous - target) < std::fabs(current - target)) {
      --c;
      r = std::max(1, (n + c - 1) / c);
      break;
    }
  }
  rows = unsigned(r);
  cols = unsigned(c);
}

// --- events ---

void cOxToolOrMenuBar::on_show() {
  layoutSizer(true);
  redrawRequired(true, false);
}

void cOxToolOrMenuBar::on_size(int width, int height) {
  if (!checkWidgetIsShown()) return;
  if (layoutSizer(width, height, false)) redrawRequired(true, false);
}

void cOxToolOrMenuBar::on_timerEvent(long id) {
  if (id == relayoutTimer && layoutSizer(false)) redrawRequired(true, false);
}

void cOxToolOrMenuBar::on_commandEvent(long id) {
  if (id == 0 || !checkButtonExists(id)) return;
  if (gtkOxWidget* parent = getParentWidgetPtr()) parent->forwardCommandEvent(id);
}

void cOxToolOrMenuBar::onDisplayImpl(gtkOxBufferedDrawContext& dc, bool) {
  dc.initWithBackgroundColour(getBackgroundStyle(), getWidgetBackgroundColour());
  drawAlienWidgets(dc, 0, 0);
}

void cOxToolOrMenuBar::on_display() {
  if (!getFlagRedrawRequired()) {
    drawBufferedBitmap();
    return;
  }
  const bool copy = checkIfBgHasToBeCopied(this);
  gtkOxBufferedDrawContext dc(this, copy);
  if (copy) dc.estimateBgColour(this);
  onDisplayImpl(dc, false);
}
