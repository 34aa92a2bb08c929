#ifndef OX_GUI_WIDGETS_COXNOTEBOOKTABS_H
#define OX_GUI_WIDGETS_COXNOTEBOOKTABS_H

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "gui/backend/gtkOxBitmap.h"
#include "gui/framework/cOxMenuEntry.h"
#include "gui/templates/cOxSimpleAlienWidget.h"
#include "gui/widgets/cOxBitmapButton.h"
#include "gui/widgets/cOxButtonBar.h"
#include "gui/widgets/cOxButtonCommon.h"
#include "gui/widgets/cOxNotebookEvents.h"

namespace ox3 {
namespace oxNotebook {

// Commands between the owner-drawn notebook and its tab strip.
constexpr long commandPreviousPage = 10606;
constexpr long commandNextPage = 10607;
constexpr long commandTabClicked = 10608;
constexpr long commandPageMenu = 10609;
constexpr long commandCloseTab = 10610;
constexpr long commandDetachTab = 10611;
constexpr long commandCloseTabPosted = 10612;
constexpr long commandDetachTabPosted = 10613;
// Entry i of the page list in the page menu is firstPageListCommand + i.
constexpr long firstPageListCommand = 11500;

// One tab of the owner-drawn notebook: what it shows, the page it stands
// for, and its measured widths. The close and detach buttons are
// light-weight children of the strip; the record that made them destroys
// them, and copies of a record carry none.
template <typename Widget, typename String, typename DrawContext>
struct cOxNotebookWidgets {
  using Button = cOxBitmapButton<Widget, cOxSimpleAlienWidget, String, DrawContext, gtkOxBitmap>;

  cOxNotebookWidgets() = default;
  cOxNotebookWidgets(const cOxNotebookWidgets& other) { *this = other; }
  cOxNotebookWidgets& operator=(const cOxNotebookWidgets& other) {
    if (this == &other) return *this;
    copyValues(other);
    detachButton = closeButton = nullptr;
    return *this;
  }
  // A move hands the buttons over (the strip's vector moves its records).
  cOxNotebookWidgets(cOxNotebookWidgets&& other) noexcept { *this = std::move(other); }
  cOxNotebookWidgets& operator=(cOxNotebookWidgets&& other) noexcept {
    if (this == &other) return *this;
    copyValues(other);
    detachButton = other.detachButton;
    closeButton = other.closeButton;
    other.detachButton = other.closeButton = nullptr;
    return *this;
  }

  // Makes the buttons the flags ask for, children of strip; a detach
  // button only while detaching is allowed at all.
  void createButtons(Widget* strip, bool detachingAllowed) {
    destroyButtons();
    if (flagCanBeClosed) closeButton = makeButton(strip, 72, "Close Tab", commandCloseTab);
    if (flagCanBeDetached && detachingAllowed) detachButton = makeButton(strip, 74, "Detach Tab", commandDetachTab);
  }
  void destroyButtons() {
    delete detachButton;
    delete closeButton;
    detachButton = closeButton = nullptr;
  }
  // The label's width in the strip's font and the tab's width from it.
  void measure(Widget* strip) {
    int height = 0;
    strip->getWidgetTextExtent(label, textWidth, height);
    tabWidth = textWidth + (bitmapId != 0 ? 20 : 0) + (detachButton != nullptr ? 20 : 0) + (flagCanBeClosed ? 20 : 0) +
               10;
  }
  // Back to an empty record; the buttons are not touched.
  void clear() {
    label = String(), toolTip = String(), page = nullptr;
    flagCanBeClosed = flagCanBeDetached = false;
    flagEnabled = true;
    tabId = bitmapId = 0;
  }

  String label;
  String toolTip;
  Widget* page = nullptr;  // not owned
  bool flagCanBeClosed = false;
  bool flagCanBeDetached = false;
  bool flagEnabled = true;
  unsigned tabId = 0;
  unsigned bitmapId = 0;
  int textWidth = 1;
  int tabWidth = 11;
  int tabPosition = 0;
  Button* detachButton = nullptr;
  Button* closeButton = nullptr;

 private:
  void copyValues(const cOxNotebookWidgets& other) {
    label = other.label, toolTip = other.toolTip, page = other.page;
    flagCanBeClosed = other.flagCanBeClosed, flagCanBeDetached = other.flagCanBeDetached;
    flagEnabled = other.flagEnabled, tabId = other.tabId, bitmapId = other.bitmapId;
    textWidth = other.textWidth, tabWidth = other.tabWidth, tabPosition = other.tabPosition;
  }
  static Button* makeButton(Widget* strip, unsigned bitmapId, const char* tip, long id) {
    auto* button = new Button(strip, bitmapId, String(tip), id);
    button->setWidgetMinimumSize(20, 20);
    return button;
  }
};

// The strip of tabs at the top of the owner-drawn notebook: one record per
// page in tab order, the current tab drawn open towards its page, the row
// scrolled sideways so that the current tab shows, and a bar with
// "Previous Page", "Next Page" and "Menu" at the right end. Clicks and
// menu choices become commands to the notebook; the strip never changes
// pages itself. While there are tabs the shown index is valid; the scroll
// offset is never positive.
template <typename Widget, typename String, typename DrawContext>
class cOxNotebookTabs : public cOxButtonCommon<Widget, Widget, DrawContext> {
 public:
  using Record = cOxNotebookWidgets<Widget, String, DrawContext>;
  using Button = typename Record::Button;
  using ButtonBar = cOxButtonBar<Widget, Widget, String, DrawContext, Button>;

  cOxNotebookTabs(Widget* notebook, cOxNotebookEvents& events)
      : cOxButtonCommon<Widget, Widget, DrawContext>(notebook), events_(events) {
    this->setWidgetLabel("cOxNotebookTabs");
    this->registerEventHandlers(true, true, true, false, true, false);
    buttonBar_ = new ButtonBar(this, true, false);
    buttonBar_->setButtonSize(22, 22);
    buttonBar_->pushButton(82, String("Previous Page"), commandPreviousPage);
    buttonBar_->pushButton(83, String("Next Page"), commandNextPage);
    buttonBar_->pushButton(80, String("Menu"), commandPageMenu);
    buttonBar_->setSizerOffset(3, 0, 3, 0);
    buttonBar_->enableButton(commandPreviousPage, false);
    buttonBar_->enableButton(commandNextPage, false);
    int w, h;
    buttonBar_->getWidgetMinimumSize(w, h);
    buttonBar_->setWidgetMinimumSize(w, h + 2);
    buttonBar_->resizeWidget(0, 0, w, h + 2);
    buttonBar_->showWidget();
    this->setBackgroundStyle(oxSystemSettings::bg_style_window);
  }
  ~cOxNotebookTabs() override = default;

  // --- records ---
  std::vector<Record>& tabs() { return tabs_; }
  const std::vector<Record>& tabs() const { return tabs_; }
  int count() const { return int(tabs_.size()); }
  bool valid(int index) const { return index >= 0 && index < count(); }
  ButtonBar* getButtonBar() const { return buttonBar_; }

  // Appends a copy with the strip's flags and the next tab id.
  void pushTab(const Record& record) {
    const int position = tabs_.empty() ? 0 : tabs_.back().tabPosition + tabs_.back().tabWidth;
    tabs_.push_back(record);
    Record& tab = tabs_.back();
    tab.tabPosition = position;
    tab.flagCanBeClosed = flagPagesCanBeClosed_;
    tab.flagCanBeDetached = flagAllowToDetachTabs_;
    tab.tabId = nextTabId_++;
    tab.createButtons(this, this->systemSettings().flagDetachableTabs);
    tab.measure(this);
    updateNavigationButtons();
    this->redrawRequired(true, true);
  }

  // Takes the tab and its buttons away; the shown index stays (the
  // notebook moves it for an earlier tab).
  void removeTab(unsigned index) {
    bool scrolled = false;
    if (index < tabs_.size()) {
      const int width = tabs_[index].tabWidth;
      if (int(index) <= shownIndex_)
        scrollOffset_ += width;
      else
        scrolled = scrollOffset_ < 0;
      int x = index > 0 ? tabs_[index - 1].tabPosition + tabs_[index - 1].tabWidth : scrollOffset_;
      tabs_[index].destroyButtons();
      tabs_.erase(tabs_.begin() + index);
      this->redrawRequired(true, true);
      for (size_t i = index; i < tabs_.size(); ++i) {
        tabs_[i].tabPosition = x;
        x += tabs_[i].tabWidth;
      }
      if (scrolled && !tabs_.empty()) {
        const int gap = availableWidth_ - (tabs_.back().tabPosition + tabs_.back().tabWidth);
        if (gap > 0) scrollOffset_ += gap;
      }
    }
    if (tabs_.empty()) {
      shownIndex_ = 0;
      highlightedTab_ = -1;
      scrollOffset_ = 0;
    }
    if (scrollOffset_ > 0) {
      scrollOffset_ = 0;
      int x = 0;
      for (Record& tab : tabs_) {
        tab.tabPosition = x;
        x += tab.tabWidth;
      }
    }
    updateNavigationButtons();
  }

  // --- current tab and scrolling ---
  int getShownIndex() const { return shownIndex_; }
  // The strip only: buttons, scrolling and redraw.
  void setShownIndex(int index) {
    shownIndex_ = index;
    updateNavigationButtons();
    scrollToShownTab();
  }
  // The navigation buttons follow the shown index.
  void updateNavigationButtons() {
    buttonBar_->enableButton(commandPreviousPage, !tabs_.empty() && shownIndex_ != 0);
    buttonBar_->enableButton(commandNextPage, shownIndex_ + 1 < count());
    buttonBar_->redrawRequired(true, true);
  }
  // Brings the current tab into view, keeping a margin of 10 pixels
  // before it and after the last tab where there is room.
  void scrollToShownTab() {
    const int available = availableWidth_;
    int sum = 0, start = 0, end = 0;
    for (int i = 0; i < count(); ++i) {
      if (i == shownIndex_) start = sum;
      sum += tabs_[i].tabWidth;
      if (i == shownIndex_) end = sum;
    }
    const int old = scrollOffset_;
    if (scrollOffset_ + sum + 10 < available && scrollOffset_ < 0) scrollOffset_ = std::min(available - sum - 10, 0);
    if (scrollOffset_ + end + 10 > available) scrollOffset_ = available - end - 10;
    if (start + scrollOffset_ < 0) {
      scrollOffset_ = -start;
      if (-start < -10 && end - start + 10 < available) scrollOffset_ = 10 - start;
      this->redrawRequired(true, true);
    } else if (scrollOffset_ != old) {
      this->redrawRequired(true, true);
    }
    int x = scrollOffset_;
    for (Record& tab : tabs_) {
      tab.tabPosition = x;
      x += tab.tabWidth;
    }
  }
  int getScrollOffset() const { return scrollOffset_; }
  int getAvailableWidth() const { return availableWidth_; }
  // Runs the scrolling rule when the width changed.
  void setAvailableWidth(int width) {
    if (width == availableWidth_) return;
    availableWidth_ = width;
    scrollToShownTab();
  }

  // --- flags given to new tabs ---
  void setFlagPagesCanBeClosed(bool flag) { flagPagesCanBeClosed_ = flag; }
  bool getFlagPagesCanBeClosed() const { return flagPagesCanBeClosed_; }
  void setFlagAllowToDetachTabs(bool flag) { flagAllowToDetachTabs_ = flag; }
  bool getFlagAllowToDetachTabs() const { return flagAllowToDetachTabs_; }
  // Enables "Attach Floating Pages".
  void setFlagDetachedTabsExist(bool flag) { flagDetachedTabsExist_ = flag; }
  bool getFlagDetachedTabsExist() const { return flagDetachedTabsExist_; }
  int getPopupMenuSelection() const { return popupMenuSelection_; }
  int getHighlightedTab() const { return highlightedTab_; }

  // The tab's own flags (false outside the tabs) and whether any other
  // tab can be closed.
  void getFlagsForTab(unsigned index, bool& canBeClosed, bool& canBeDetached, bool& otherCanBeClosed) const {
    const bool inside = index < tabs_.size();
    canBeClosed = inside && tabs_[index].flagCanBeClosed;
    canBeDetached = inside && tabs_[index].flagCanBeDetached;
    otherCanBeClosed = false;
    for (size_t i = 0; i < tabs_.size(); ++i)
      if (i != index && tabs_[i].flagCanBeClosed) otherCanBeClosed = true;
  }

  // The tab under a point of the strip: only left of the bar, the first
  // whose right edge lies right of the point.
  bool hitTest(int x, int y, int& index) const {
    int width, height;
    this->getSizeWH(width, height);
    if (x < 0 || x >= availableWidth_ || y < 0 || y >= height) return false;
    for (int i = 0; i < count(); ++i) {
      if (x < tabs_[i].tabPosition + tabs_[i].tabWidth) {
        index = i;
        return true;
      }
    }
    return false;
  }

  // --- menus ---
  // The page menu of the "Menu" button: close and detach entries for the
  // current tab, then the list of pages.
  void showNotebookMenu() {
    bool canBeClosed, canBeDetached, otherCanBeClosed;
    getFlagsForTab(unsigned(shownIndex_), canBeClosed, canBeDetached, otherCanBeClosed);
    popupMenuSelection_ = shownIndex_;
    cOxMenuEntry menu;
    if (canBeClosed) pushCloseEntries(menu, "Close Current Page", otherCanBeClosed, canBeDetached);
    if (canBeDetached || flagDetachedTabsExist_) pushDetachEntries(menu, "Detach Current Page", canBeDetached);
    if (!tabs_.empty()) {
      if (!menu.items.empty()) menu.pushSeparator();
      setListOfNoteBookPages(firstPageListCommand, menu);
    }
    showMenu(menu);
  }
  // One check item per tab: the current one checked and disabled, like a
  // disabled tab.
  void setListOfNoteBookPages(unsigned baseId, cOxMenuEntry& menu) const {
    for (int i = 0; i < count(); ++i)
      menu.pushCheckItem(long(baseId) + i, tabs_[i].label, i == shownIndex_, i != shownIndex_ && tabs_[i].flagEnabled);
  }

  // --- events ---
  void on_display() override {
    if (!this->getFlagRedrawRequired()) {
      this->drawBufferedBitmap();
      return;
    }
    DrawContext dc(this, this->checkIfBgHasToBeCopied(this));
    dc.initWithBackgroundColour(this->getBackgroundStyle(), this->getWidgetBackgroundColour());
    int width, height;
    this->getSizeWH(width, height);
    int barWidth = 0, barHeight = 0;
    if (buttonBar_ != nullptr) buttonBar_->getSizeWH(barWidth, barHeight);
    availableWidth_ = width - barWidth;
    dc.setDcClippingRegion(0, 0, availableWidth_, height);
    using namespace oxSystemSettings;
    dc.setDcTextColourType(col_text_2);
    int ascent = 0;
    this->getWidgetTextAscentHeight(ascent);
    const int textY = (height + ascent) / 2;
    if (tabs_.empty()) {
      dc.destroyDcClippingRegion();
      return;
    }
    int x = scrollOffset_, currentX = 0;
    for (int i = 0; i < count(); ++i) {
      if (i == shownIndex_) {
        currentX = x;
        x += tabs_[i].tabWidth;
        continue;
      }
      drawTabClassic(dc, tabs_[i], x, 0, height, textY, colour(col_scroll_bar_trough));
    }
    if (valid(shownIndex_)) drawTabClassic(dc, tabs_[shownIndex_], currentX, 0, height, textY,
                                           colour(col_notebook_page_background));
    this->drawAlienWidgets(dc, 0, 0);
    dc.destroyDcClippingRegion();
    const unsigned system = this->systemSettings().systemType;
    dc.setDcPenType(system == 10 || system == 12 || system == 14 ? col_tk_dark_edge : col_tk_light_edge);
    const int currentEnd = valid(shownIndex_) ? currentX + tabs_[shownIndex_].tabWidth : currentX;
    dc.dLine(0, height - 1, currentX, height - 1);
    dc.dLine(std::min(availableWidth_, currentEnd), height - 1, width, height - 1);
  }
  void on_motion(int x, int y) override {
    int index = -1;
    if (hitTest(x, y, index)) {
      if (index != highlightedTab_) {
        highlightedTab_ = index;
        this->redrawRequired(true, true);
      }
      this->setToolTipText(tabs_[index].toolTip);
      return;
    }
    if (highlightedTab_ >= 0) {
      highlightedTab_ = -1;
      this->redrawRequired(true, true);
    }
    this->stopToolTip();
  }
  void on_leave() override {
    if (highlightedTab_ < 0) return;
    highlightedTab_ = -1;
    this->redrawRequired(true, true);
  }
  void on_leftDown(int, int y) override {
    popupMenuSelection_ = -1;
    int width, height;
    this->getSizeWH(width, height);
    if (y > 3 && y < height - 3) this->commandEventFromChild(commandTabClicked);
  }
  // The tab context menu: the owner's entries around the close and detach
  // entries the tab allows.
  void on_rightDown(int x, int y) override {
    popupMenuSelection_ = -1;
    int index;
    if (!hitTest(x, y, index)) return;
    popupMenuSelection_ = index;
    bool canBeClosed, canBeDetached, otherCanBeClosed;
    getFlagsForTab(unsigned(index), canBeClosed, canBeDetached, otherCanBeClosed);
    cOxMenuEntry menu;
    events_.on_notebookAddToContextMenu(menu, index, 0);
    if (canBeClosed) pushCloseEntries(menu, "Close Page", otherCanBeClosed, canBeDetached);
    events_.on_notebookAddToContextMenu(menu, index, 1);
    if (canBeDetached || flagDetachedTabsExist_) pushDetachEntries(menu, "Detach Page", canBeDetached);
    events_.on_notebookAddToContextMenu(menu, index, 2);
    showMenu(menu);
  }
  void on_commandEvent(long id) override {
    this->commandEventFromChild(id);
    this->globalTimer().setFlagContextMenuIsShown(false);
    events_.on_notebookContextMenuShown(false);
  }

 private:
  void pushCloseEntries(cOxMenuEntry& menu, const char* closeText, bool otherCanBeClosed, bool canBeDetached) {
    menu.pushItem(commandClosePage, String(closeText), true);
    menu.pushItem(commandCloseAllPages, String("Close All Pages"), otherCanBeClosed);
    menu.pushItem(commandCloseOtherPages, String("Close All Other Pages"), shownIndex_ != -1 && otherCanBeClosed);
    if (canBeDetached || flagDetachedTabsExist_) menu.pushSeparator();
  }
  void pushDetachEntries(cOxMenuEntry& menu, const char* detachText, bool canBeDetached) {
    menu.pushItem(commandDetachPage, String(detachText), canBeDetached);
    menu.pushItem(commandAttachFloatingPages, String("Attach Floating Pages"), flagDetachedTabsExist_);
  }
  // Modal at the pointer; the choice goes to the notebook.
  void showMenu(cOxMenuEntry& menu) {
    if (menu.items.empty()) return;
    // Owners that handle the page commands through the events act on it.
    events_.contextMenuPageIndex = popupMenuSelection_;
    // The menu takes the button's release: no press of the strip or of a
    // tab button stays open behind it.
    this->releaseMouseCapture();
    this->clearCurrentAlientWidget();
    this->globalTimer().setFlagContextMenuIsShown(true);
    events_.on_notebookContextMenuShown(true);
    int chosen = 0;
    this->showPopupMenuDialog(menu, chosen);
    if (chosen != 0) this->commandEventFromChild(chosen);
    this->globalTimer().setFlagContextMenuIsShown(false);
    events_.on_notebookContextMenuShown(false);
  }
  unsigned colour(oxSystemSettings::color_type type) { return this->systemSettings().getSystemColor(type); }
  void drawTabClassic(DrawContext& dc, Record& tab, int& x, int top, int bottom, int textY, unsigned fill) {
    using namespace oxSystemSettings;
    const int w = tab.tabWidth;
    tab.tabPosition = x;
    dc.setDcPenTransparent();
    dc.setDcBrush(fill);
    dc.dRectangle(x + 1, top + 2, w - 2, bottom);
    dc.setDcPenType(col_tk_dark_edge);
    dc.dLine(x + w - 1, top + 3, x + w - 1, bottom);
    dc.dLine(x + w - 3, top + 1, x + w - 1, top + 3);
    dc.setDcPenType(col_tk_light_edge);
    dc.dLine(x, top + 3, x, bottom);
    dc.dLine(x + 2, top + 1, x, top + 3);
    dc.dLine(x + 2, top + 1, x + w - 3, top + 1);
    drawButtons(dc, tab, x, bottom, textY, 18);
    x += w;
  }
  void drawButtons(DrawContext& dc, Record& tab, int x, int height, int textY, int size) {
    using namespace oxSystemSettings;
    int tx = x + 5;
    dc.setDcTextColourType(tab.flagEnabled ? col_text_2 : col_disabled_text);
    if (tab.bitmapId != 0) {
      dc.dBitmapChangeColors(tab.bitmapId, tab.flagEnabled ? 0 : colour(col_disabled_text), 0, tx, height - 18);
      tx += 20;
    }
    dc.dText(tab.label, tx, textY);
    tx += tab.textWidth + 3;
    const int y = (height - 20) / 2 + 2;
    if (tab.detachButton != nullptr) {
      tab.detachButton->resizeWidget(tx, y, size, size);
      tx += 20;
    }
    if (tab.closeButton != nullptr) tab.closeButton->resizeWidget(tx, y, size, size);
  }

  cOxNotebookEvents& events_;
  ButtonBar* buttonBar_ = nullptr;  // a child
  std::vector<Record> tabs_;
  int shownIndex_ = 0;
  int highlightedTab_ = -1;
  bool flagPagesCanBeClosed_ = true;
  bool flagAllowToDetachTabs_ = false;
  bool flagDetachedTabsExist_ = false;
  int popupMenuSelection_ = 0;
  unsigned nextTabId_ = 0;
  int scrollOffset_ = 0;
  int availableWidth_ = 0;
};

}  // namespace oxNotebook
}  // namespace ox3

#endif  // OX_GUI_WIDGETS_COXNOTEBOOKTABS_H
