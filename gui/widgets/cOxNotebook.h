#ifndef OX_GUI_WIDGETS_COXNOTEBOOK_H
#define OX_GUI_WIDGETS_COXNOTEBOOK_H

#include <algorithm>
#include <list>
#include <string>

#include "gui/widgets/cOxDetachedNotebookTab.h"
#include "gui/widgets/cOxNotebookEvents.h"
#include "gui/widgets/cOxNotebookTabs.h"

namespace ox3 {

// The owner-drawn notebook: page widgets (children of the notebook, never
// deleted by it) of which exactly the current one is shown, under a strip
// of tabs with close and detach buttons, scrolling and a page menu. Pages
// float in windows of their own and come back. Every change is reported
// through cOxNotebookEvents, whose call-backs an owner overrides.
//
// The notebook owns its strip (a child) and the windows of floating
// pages; its destructor brings the floating pages back first. The current
// index is 0 while there is no tab. GUI thread only.
template <typename Widget, typename String, typename DrawContext, typename TopWidget>
class cOxNotebook : public Widget, public oxNotebook::cOxNotebookEvents {
 public:
  using Tabs = oxNotebook::cOxNotebookTabs<Widget, String, DrawContext>;
  using Record = typename Tabs::Record;
  using Window = oxNotebook::cOxDetachedNotebookTab<Widget, String, DrawContext, TopWidget>;
  // Posted to delete the windows of closed floating pages after their
  // close handling returned.
  static constexpr long commandDeleteClosedWindows = 10614;

  explicit cOxNotebook(Widget* parent) : Widget(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_default, 0) {
    createNotebook();
  }
  ~cOxNotebook() override {
    attachAllFloatingPages();
    for (Window* window : closed_) delete window;
    closed_.clear();
  }

  // --- pages ---
  // Adds a tab at the end; the first page becomes current whatever
  // makeCurrent says. A page that is not embedded in the notebook loses
  // its tab again at once.
  Widget* addNotebookPage(Widget* page, const String& label, bool makeCurrent, unsigned bitmapId) {
    using namespace oxSystemSettings;
    if (flagUseActivebackgroundForPages_ && page != nullptr && followsParent(page->getBackgroundStyle()))
      page->setBackgroundStyleRecursive(flagShowTabs_ ? bg_style_notebook_page : bg_style_window);
    Record record;
    record.label = label;
    record.page = page;
    record.bitmapId = bitmapId;
    tabs_->pushTab(record);
    on_notebookPageAdded(page, label);
    const int last = count() - 1;
    if (page == nullptr || !page->checkParentWidgetCorresponds()) {
      tabs_->removeTab(unsigned(last));
      return page;
    }
    if (makeCurrent)
      switchToNotebookTab(last);
    else if (count() == 1)
      switchToNotebookTab(0);
    else
      page->boxSizerVirtualHideWidget();
    return page;
  }
  // Asks the owner unless forced; the page stays a hidden child.
  void removeNotebookPageWithoutDeleting(int index, bool force) {
    if (!tabs_->valid(index)) return;
    Widget* page = tabs_->tabs()[index].page;
    if (!force && (page == nullptr || !on_notebookPageCanBeRemoved(page))) return;
    const bool wasCurrent = index == getShownIndex();
    const bool switched = wasCurrent && switchToNotebookTab(index == 0 ? 1 : index - 1);
    if (page != nullptr) page->hideWidget();
    takeOutTab(index);
    // The page area never stays empty while tabs are left.
    if (wasCurrent && !switched && count() > 0) showTab(std::min(index, count() - 1));
    on_notebookPageRemoved(page);
  }
  // A floating page comes back first.
  void removeNotebookPageWithoutDeleting(void* page, bool force) {
    if (checkIsDetachedNotebookPage(page)) attachNotebookPage(page);
    int index;
    if (getNotebookPageIndex(page, index)) removeNotebookPageWithoutDeleting(index, force);
  }
  // Drops every record and its buttons; nobody is told.
  void clearNotebookWithoutDeletingAndCallback() {
    for (Record& record : tabs_->tabs()) record.destroyButtons();
    tabs_->tabs().clear();
  }
  // False outside the tabs and for a disabled tab.
  bool switchToNotebookTab(int index) {
    if (!tabs_->valid(index) || !tabs_->tabs()[index].flagEnabled) return false;
    const int previous = getShownIndex();
    if (index == previous && count() >= 2) return true;
    if (tabs_->valid(previous))
      if (Widget* old = tabs_->tabs()[previous].page) old->hideWidget();
    showTab(index);
    on_notebookPageChanged(previous, index);
    return true;
  }
  bool switchToNotebookTab(void* page) {
    int index;
    return getNotebookPageIndex(page, index) && switchToNotebookTab(index);
  }
  // The strip only: pages are neither hidden nor shown.
  void setShownIndex(unsigned index) {
    tabs_->setShownIndex(int(index));
    redrawAll();
  }
  int getShownIndex() const { return tabs_->getShownIndex(); }
  bool getCurrentNotebookPageIndex(int& index) const {
    index = getShownIndex();
    return tabs_->valid(index);
  }
  Widget* getCurrentNotebookPage() const { return getNotebookPage(getShownIndex()); }
  int getNbOfNotebookPages() const { return count(); }
  int notebookEventVirtualGetNumberOfPages() override { return count(); }
  bool checkNotebookPageIndexIsValid(int index) const { return tabs_->valid(index); }
  Widget* getNotebookPage(int index) const { return tabs_->valid(index) ? tabs_->tabs()[index].page : nullptr; }
  const Record* getNotebookPageContents(int index) const {
    return tabs_->valid(index) ? &tabs_->tabs()[index] : nullptr;
  }
  String getNotebookPageText(int index) const { return tabs_->valid(index) ? tabs_->tabs()[index].label : String(); }
  // index is the number of tabs when the page has none.
  bool getNotebookPageIndex(const void* page, int& index) const {
    for (index = 0; index < count(); ++index)
      if (tabs_->tabs()[index].page == page) return true;
    return false;
  }
  bool checkNotebookPageExists(const void* page, int& index) const { return getNotebookPageIndex(page, index); }
  void setNotebookPageText(int index, const String& label) {
    if (!tabs_->valid(index)) return;
    tabs_->tabs()[index].label = label;
    remeasure(index);
  }
  void setNotebookPageBitmapId(int index, unsigned bitmapId) {
    if (!tabs_->valid(index)) return;
    tabs_->tabs()[index].bitmapId = bitmapId;
    remeasure(index);
  }
  void setNotebookPageToolTip(unsigned index, const String& text) {
    if (tabs_->valid(int(index))) tabs_->tabs()[index].toolTip = text;
    tabs_->stopToolTip();
  }
  // Disabling the current tab moves to the nearest enabled tab, left
  // first; without one it stays current.
  void enableTab(int index, bool enable) {
    if (checkTabIsEnabled(index) == enable) return;
    tabs_->tabs()[index].flagEnabled = enable;
    if (!enable && index == getShownIndex()) {
      for (int i = index - 1; i >= 0; --i)
        if (switchToNotebookTab(i)) return;
      for (int i = index + 1; i < count(); ++i)
        if (switchToNotebookTab(i)) return;
    }
    redrawAll();
  }
  void enableTab(void* page, bool enable) {
    int index;
    if (getNotebookPageIndex(page, index)) enableTab(index, enable);
  }
  // True outside the tabs and for a widget that is no page.
  bool checkTabIsEnabled(int index) const { return !tabs_->valid(index) || tabs_->tabs()[index].flagEnabled; }
  bool checkTabIsEnabled(void* page) const {
    int index;
    return !getNotebookPageIndex(page, index) || checkTabIsEnabled(index);
  }
  // The largest minimum sizes among the pages, each at least 1.
  void computeMinimumSize(int& width, int& height) const {
    width = height = 1;
    for (const Record& record : tabs_->tabs()) {
      if (record.page == nullptr) continue;
      int w, h;
      record.page->getWidgetMinimumSize(w, h);
      width = std::max(width, w);
      height = std::max(height, h);
    }
  }
  bool notebookTabHitTest(int screenX, int screenY, int& index) const {
    int x, y;
    tabs_->getWidgetScreenPosition(x, y);
    return tabs_->hitTest(screenX - x, screenY - y, index);
  }
  int getPopupMenuSelection() const { return tabs_->getPopupMenuSelection(); }
  Tabs* getTabs() const { return tabs_; }

  // --- appearance ---
  void setFlagShowTabs(bool show) {
    flagShowTabs_ = show;
    if (show)
      layoutStrip(true);
    else
      tabs_->hideWidget();
    if (flagUseActivebackgroundForPages_) {
      using namespace oxSystemSettings;
      for (Record& record : tabs_->tabs())
        if (record.page != nullptr && followsParent(record.page->getBackgroundStyle()))
          record.page->setBackgroundStyleRecursive(show ? bg_style_notebook_page : bg_style_window);
    }
    placeCurrentPage();
    redrawAll();
  }
  bool getFlagShowTabs() const { return flagShowTabs_; }
  bool switchToReducedNotebook() {
    setFlagShowTabs(false);
    return true;
  }
  bool switchToCompleteNotebook() {
    setFlagShowTabs(true);
    return true;
  }
  void setFlagShowBorder(bool show) {
    flagShowBorder_ = show;
    redrawAll();
  }
  void setFlagUseActivebackgroundForPages(bool flag) { flagUseActivebackgroundForPages_ = flag; }
  void setFlagPagesCanBeClosed(bool flag) { tabs_->setFlagPagesCanBeClosed(flag); }
  void setFlagAllowToDetachTabs(bool flag) { tabs_->setFlagAllowToDetachTabs(flag); }
  void setFlagDetachedTabsExist(bool flag) { tabs_->setFlagDetachedTabsExist(flag); }
  int getTabHeight() const { return tabHeight_; }
  // The page area: inside the frame, below the strip while tabs are shown.
  void getAvailableSpaceForWidget(int& x, int& y, int& width, int& height) const {
    this->getSizeWH(width, height);
    x = y = 1;
    if (flagShowTabs_) {
      x += tabMargin_;
      y += tabMargin_ + tabHeight_ - 1;
      width -= 2 * tabMargin_;
      height -= tabHeight_ + 2 * tabMargin_ - 1;
    }
    if (flagShowBorder_) {
      width -= 2;
      height -= 2;
    }
  }
  void notebookEventVirtualGetAvailableSpaceForWidget(int& x, int& y, int& width, int& height) override {
    getAvailableSpaceForWidget(x, y, width, height);
  }
  void setBusy(bool) {}
  void closeNotebookPageDelayed() {}
  void setActiveNotebookPage(void*) {}
  void notebookEventVirtualChangePageLabel(void*, const std::string&) override {}
  void notebookEventVirtualClosePageDelayed(void*) override {}

  // --- floating pages ---
  // The page moves into a window of its own at the page area's size.
  void detachNotebookPage(int index) {
    if (!tabs_->valid(index)) return;
    const Record record = tabs_->tabs()[index];
    int x, y, width, height;
    getAvailableSpaceForWidget(x, y, width, height);
    on_estimateDetachedNotebookPageSize(record.page, width, height);
    if (index == getShownIndex()) switchToNotebookTab(index == 0 ? 1 : index - 1);
    auto* window = new Window(this, *this, record, String(detachedWindowTitle));
    takeOutTab(index);
    on_notebookPageDetached(record.page);
    window->setTopWidgetSize(width, height);
    detachedTabs_.push_back(window);
    tabs_->setFlagDetachedTabsExist(true);
    window->bringToFront();
  }
  void detachNotebookPage(void* page) {
    int index;
    if (getNotebookPageIndex(page, index)) detachNotebookPage(index);
  }
  // The record's page back as the last tab with the record's flags.
  void attachPageImpl(const Record& record) {
    Widget* page = record.page;
    if (page == nullptr) return;
    page->reparentWidget(static_cast<Widget*>(this));
    const bool canBeClosed = tabs_->getFlagPagesCanBeClosed(), canBeDetached = tabs_->getFlagAllowToDetachTabs();
    tabs_->setFlagPagesCanBeClosed(record.flagCanBeClosed);
    tabs_->setFlagAllowToDetachTabs(record.flagCanBeDetached);
    addNotebookPage(page, record.label, false, record.bitmapId);
    tabs_->setFlagPagesCanBeClosed(canBeClosed);
    tabs_->setFlagAllowToDetachTabs(canBeDetached);
    on_notebookPageAttached(page);
  }
  void attachNotebookPage(void* page) {
    attaching_ = true;
    for (auto it = detachedTabs_.begin(); it != detachedTabs_.end(); ++it) {
      if ((*it)->record().page != page) continue;
      Window* window = *it;
      attachPageImpl(window->record());
      detachedTabs_.erase(it);
      retire(window, true);
      break;
    }
    tabs_->setFlagDetachedTabsExist(!detachedTabs_.empty());
    attaching_ = false;
  }
  // In the order of detaching, behind the existing tabs.
  void attachAllFloatingPages() {
    attaching_ = true;
    std::list<Window*> windows;
    windows.swap(detachedTabs_);
    for (Window* window : windows) {
      attachPageImpl(window->record());
      retire(window, true);
    }
    tabs_->setFlagDetachedTabsExist(false);
    attaching_ = false;
  }
  int getNbOfDetachedNotebookPages() const { return int(detachedTabs_.size()); }
  Widget* getDetachedNotebookPage(unsigned index) const {
    if (index >= detachedTabs_.size()) return nullptr;
    return (*std::next(detachedTabs_.begin(), index))->record().page;
  }
  bool checkIsDetachedNotebookPage(const void* page) const { return findWindow(page) != nullptr; }
  bool bringDetachedNotebookPageToFront(const void* page) {
    Window* window = findWindow(page);
    if (window == nullptr) return false;
    window->bringToFront();
    return true;
  }
  // A floating window closes: its page is removed (closePage, for a
  // closable page) or comes back as a tab.
  void notebookEventVirtualDetachedPageCloses(unsigned tabId, bool closePage) override {
    if (attaching_) return;
    auto it = std::find_if(detachedTabs_.begin(), detachedTabs_.end(),
                           [tabId](Window* w) { return w->record().tabId == tabId; });
    if (it == detachedTabs_.end()) return;
    Window* window = *it;
    const Record record = window->record();
    if (record.page != nullptr) {
      record.page->reparentWidget(static_cast<Widget*>(this));
      if (closePage && record.flagCanBeClosed) {
        record.page->hideWidget();
        on_notebookPageRemoved(record.page);
      } else {
        attachPageImpl(record);
      }
    }
    detachedTabs_.erase(it);
    retire(window, false);
    tabs_->setFlagDetachedTabsExist(!detachedTabs_.empty());
  }

  // --- events ---
  void on_size(int, int) override {
    if (flagShowTabs_) layoutStrip(false);
    placeCurrentPage();
  }
  void on_display() override {
    if (!this->getFlagRedrawRequired()) {
      this->drawBufferedBitmap();
      return;
    }
    using namespace oxSystemSettings;
    DrawContext dc(this, this->checkIfBgHasToBeCopied(this));
    const bool tabsDrawn = flagShowTabs_ && count() > 0;
    dc.initWithBackgroundColour(tabsDrawn && flagUseActivebackgroundForPages_ ? bg_style_notebook_page : bg_style_window,
                                this->getWidgetBackgroundColour());
    dc.setDcBrushTransparent();
    int W, H;
    this->getSizeWH(W, H);
    if (tabsDrawn) {
      dc.setDcPenType(col_tk_dark_edge);
      dc.dLine(W - 1, tabHeight_, W - 1, H);
      dc.dLine(0, H - 1, W - 1, H - 1);
      const unsigned system = this->systemSettings().systemType;
      dc.setDcPenType(system == 10 || system == 12 || system == 14 ? col_tk_dark_edge : col_tk_light_edge);
      dc.dLine(0, tabHeight_, 0, H);
    } else if (flagShowBorder_) {
      int x, y, w, h;
      getAvailableSpaceForWidget(x, y, w, h);
      if (this->systemSettings().checkUseTkStyleBorders()) {
        dc.dTkBorder(x - 1, y - 1, w + 2, h + 2);
      } else {
        dc.setDcPenType(col_dark_shade);
        dc.dRectangle(x - 1, y - 1, w + 2, h + 2);
      }
    }
  }
  void on_commandEvent(long id) override {
    using namespace oxNotebook;
    int index = 0;
    switch (id) {
      case commandPreviousPage:
        for (int i = getShownIndex() - 1; i >= 0; --i)
          if (switchToNotebookTab(i)) break;
        return;
      case commandNextPage:
        for (int i = getShownIndex() + 1; i < count(); ++i)
          if (switchToNotebookTab(i)) break;
        return;
      case commandTabClicked:
        if (hitTestAtPointer(index)) switchToNotebookTab(index);
        return;
      case commandPageMenu: tabs_->showNotebookMenu(); return;
      case commandCloseTab:
      case commandDetachTab:
        if (hitTestAtPointer(index)) {
          buttonTabIndex_ = index;
          this->insertCommandEvent(id == commandCloseTab ? commandCloseTabPosted : commandDetachTabPosted);
        }
        return;
      case commandCloseTabPosted: removeNotebookPageWithoutDeleting(buttonTabIndex_, false); return;
      case commandDetachTabPosted: detachNotebookPage(buttonTabIndex_); return;
      case commandDeleteClosedWindows: deleteClosedWindows(); return;
      default: break;
    }
    if (id >= firstPageListCommand) {
      if (!switchToNotebookTab(int(id - firstPageListCommand)))
        if (Widget* parent = this->getParentWidgetPtr()) parent->insertCommandEvent(id);
    }
  }
  bool on_drop(int x, int y, const std::string& format, const char* data, unsigned length) override {
    return on_notebookDrop(x, y, format, data, length);
  }

 private:
  void createNotebook() {
    tabHeight_ = std::max(this->systemSettings().getSystemMetric(oxSystemSettings::metric_tab_height), 27);
    tabs_ = new Tabs(this, *this);
    tabs_->hideWidget();
    this->setWidgetLabel("cOxNotebook");
    this->registerEventHandlers(true, false, false, false, false, false);
    this->setBackgroundStyle(oxSystemSettings::bg_style_window);
    setFlagShowTabs(true);
  }
  int count() const { return tabs_->count(); }
  static bool followsParent(oxSystemSettings::bg_style style) {
    return style == oxSystemSettings::bg_style_widget || style == oxSystemSettings::bg_style_window ||
           style == oxSystemSettings::bg_style_notebook_page;
  }
  void redrawAll() {
    tabs_->redrawRequired(true, true);
    this->redrawRequired(true, true);
  }
  // The strip across the top with its bar at the right end.
  void layoutStrip(bool show) {
    int W, H;
    this->getSizeWH(W, H);
    tabs_->resizeWidget(0, 0, W, tabHeight_);
    int barWidth = 0, barHeight = 0;
    if (auto* bar = tabs_->getButtonBar()) {
      bar->getSizeWH(barWidth, barHeight);
      bar->resizeWidget(W - barWidth, 0, barWidth, barHeight);
    }
    tabs_->setAvailableWidth(W - barWidth);
    if (show) tabs_->showWidget();
  }
  void placeCurrentPage() {
    Widget* page = getCurrentNotebookPage();
    if (page == nullptr) return;
    int x, y, w, h;
    getAvailableSpaceForWidget(x, y, w, h);
    page->resizeWidget(x, y, w, h);
  }
  // Makes index current in the strip and shows its page in the page area.
  void showTab(int index) {
    tabs_->setShownIndex(index);
    placeCurrentPage();
    if (Widget* page = getCurrentNotebookPage()) page->showWidget();
    redrawAll();
  }
  // The strip loses the tab; a current index behind it moves along.
  void takeOutTab(int index) {
    tabs_->removeTab(unsigned(index));
    const int current = getShownIndex();
    if (index < current) tabs_->setShownIndex(current - 1);
    if (count() == 0) redrawAll();
  }
  void remeasure(int index) {
    tabs_->tabs()[index].measure(tabs_);
    tabs_->stopToolTip();
    redrawAll();
  }
  bool hitTestAtPointer(int& index) const {
    int x, y;
    tabs_->getMousePositionOnWidget(x, y);
    return tabs_->hitTest(x, y, index);
  }
  Window* findWindow(const void* page) const {
    if (page == nullptr) return nullptr;
    for (Window* window : detachedTabs_)
      if (window->record().page == page) return window;
    return nullptr;
  }
  // The window object goes once its native window is gone; a window in its
  // own close handling still has it and waits for the next round.
  void retire(Window* window, bool close) {
    window->releasePage();
    if (close) window->closeWidget();
    closed_.push_back(window);
    this->insertCommandEvent(commandDeleteClosedWindows);
  }
  void deleteClosedWindows() {
    for (auto it = closed_.begin(); it != closed_.end();) {
      if ((*it)->getGtkWidget() != nullptr) {
        ++it;
        continue;
      }
      delete *it;
      it = closed_.erase(it);
    }
  }

  bool flagShowTabs_ = true;
  bool flagShowBorder_ = true;
  bool flagUseActivebackgroundForPages_ = false;
  int tabHeight_ = 27;
  int tabMargin_ = 3;
  Tabs* tabs_ = nullptr;  // a child
  std::list<Window*> detachedTabs_;  // owned
  std::list<Window*> closed_;        // owned, waiting for deletion
  bool attaching_ = false;
  int buttonTabIndex_ = 0;
};

}  // namespace ox3

#endif  // OX_GUI_WIDGETS_COXNOTEBOOK_H
