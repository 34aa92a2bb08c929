/*
 * Runs the viewer's tabs: plot, bus, plug-in and spreadsheet pages, which are recorded in records_
 * under their widget pointer, and the fixed log, configuration and text editor pages, which are
 * not. createNewTab builds and records a page, and the base notebook's added, removed, changed,
 * detached and attached events then keep the flags, the owner and the sidebar in step. A removed
 * page moves from records_ to garbage_, where clearGarbage deletes it once the page agrees.
 * Requests that name a plot go to the recorded pages in turn until one takes them. activeDrawArea
 * and lastCurrentDrawArea are plain pointers into the recorded pages, so they must be reset before
 * a page is retired.
 */
#include "viewer/shell/wxZeruZarurereNotebook.h"

#include <exception>

#include "viewer/commands/wxZeruZarurereActionNumbers.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/configuration/wxZeruZarurereConfigureWidgetImpl.h"
#include "viewer/shell/wxCurveDrawWidgetImpl.h"

using namespace zeruZarurereActionNumber;

using wxZeruZarurereNotebookSelf = wxZeruZarurereViewerNotebook;

// Keeps only the addresses of the configuration and the owner, so both must stay alive as long as
// the notebook uses them.
wxZeruZarurereNotebookSelf::wxZeruZarurereNotebook(gtkOxWidget* parent, wxZeruZarurereConfiguration& configuration,
                                                   wxZeruZarurereWidgetVirtual& owner)
    : cOxNotebookExtensions<ox3::gtkOxNotebook>(parent), configuration_(&configuration), owner_(&owner) {
  create();
}

wxZeruZarurereNotebookSelf::~wxZeruZarurereNotebook() = default;

// Builds no page: the log and configuration pages are made on first demand by createLogWidget and
// createConfWidget, so their pointers stay null until then and are tested before use elsewhere.
void wxZeruZarurereNotebookSelf::create() {
  setWidgetLabel("wxZeruZarurereNotebook<>");
  logWidget_ = nullptr;
  confWidget_ = nullptr;
  textEditWidget_ = nullptr;
  flagTextEditWidgetShown = false;
  flagBusy = false;
  flagPaste = false;
  activeDrawArea = nullptr;
  setDefaultTabButtons(true, true);
  registerDropFormats();
}

// Made once and then reused: later calls return the same widget, whether or not it is a tab at the
// moment.
wxLogWidgetImpl* wxZeruZarurereNotebookSelf::createLogWidget() {
  if (logWidget_ != nullptr) return logWidget_;
  logWidget_ = new wxLogWidgetImpl(this, static_cast<wxLogWidgetImplCallback&>(*this),
                                   configuration_->logFileLocation, configuration_->noCommandLineMode, 1000, 2);
  logWidget_->setSeverity(unsigned(configuration_->mLogSeverity));
  logWidget_->enableClearButton(true);
  logWidget_->hideWidget();
  // Added and removed at once: the page exists from the start but is no
  // tab until it is shown.
  ox3::gtkOxNotebook::addNotebookPage(logWidget_, getMessageLoggerTabName(), false, 0);
  removeNotebookPageWithoutDeleting(static_cast<gtkOxWidget*>(logWidget_), true);
  return logWidget_;
}

// ---------------------------------------------------------------- pages

wxCurveDrawWidget* wxZeruZarurereNotebookSelf::createNewTab(zeruZarurereWidgetVirtual::window_type kind,
                                                            const std::string& name, bool makeCurrent,
                                                            unsigned int plugin, unsigned int entry) {
  // The result is null for a kind the switch does not handle and when building the page throws.
  // Otherwise the page is recorded, shown and added as a tab, in that order.
  int x = 0, y = 0, width = 1, height = 1;
  getAvailableSpaceForWidget(x, y, width, height);
  // The notebook may have no usable space yet, so the page gets at least 1 by 1.
  width = std::max(width, 1);
  height = std::max(height, 1);
  wxCurveDrawWidget* page = nullptr;
  try {
    switch (kind) {
      case zeruZarurereWidgetVirtual::unclear:
      case zeruZarurereWidgetVirtual::analog: {
        auto* plotPage =
            new wxCurveDrawWidgetImpl<wxAnalogPlotDrawWidgetImpl>(this, *configuration_, *this, x, y, width, height);
        // Stored before createContent runs, so that the handler below can still reach the
        // half-built page if the content throws. If the constructor itself throws, page is still
        // null and there is nothing to hide.
        page = plotPage;
        plotPage->createContent(kind, name, 0, 0, width, height);
        break;
      }
      case zeruZarurereWidgetVirtual::analog_connected: {
        auto* busPage =
            new wxCurveDrawWidgetImpl<wxAnalogBusPlotWidgetImpl>(this, *configuration_, *this, x, y, width, height);
        page = busPage;
        busPage->createContent(kind, name, 0, 0, width, height);
        break;
      }
      case zeruZarurereWidgetVirtual::plugin: {
        auto* pluginPage =
            new wxCurveDrawWidgetImpl<wxPostProcessPlugin>(this, *configuration_, *this, x, y, width, height);
        page = pluginPage;
        // The one kind that uses the plugin and entry arguments; newTab passes 0 for both.
        pluginPage->createContent(kind, name, 0, 0, width, height, plugin, entry);
        break;
      }
      case zeruZarurereWidgetVirtual::spreadsheet: {
        auto* tablePage =
            new wxCurveDrawWidgetImpl<wxTreeGridTableWidgetImpl>(this, *configuration_, *this, x, y, width, height);
        page = tablePage;
        tablePage->createContent(kind, name, 0, 0, width, height);
        break;
      }
      default: return nullptr;
    }
  } catch (const std::exception&) {
    // What was built stays a hidden child of the notebook and goes with it.
    if (page != nullptr) page->hideWidget();
    return nullptr;
  }
  // Recorded before it becomes a tab, because the page handlers look pages up in records_: a
  // change event that arrives while the tab is being added must find this page. The key is the
  // address as a gtkOxWidget, since deletePageImpl turns the key back into that type.
  records_[static_cast<gtkOxWidget*>(page)] = page_record{page, page};
  page->showWidget();
  addNotebookPage(page, name, makeCurrent);
  return page;
}

// Puts the question as an action, and either result flag means that the name is taken.
// getDrawArea(name) asks the pages one by one and accepts only the handled flag.
bool wxZeruZarurereNotebookSelf::checkPageNameExists(const std::string& name) {
  wxZeruZarurereAction question(name, act_find_plot);
  executeAction(question);
  return question.handled || question.flagFound;
}

// Returns the page to use, or null when the given name is taken or the page can't be built.
// createdName is filled only for a new page: it stays empty on failure and also when the current
// empty page of the same kind is reused, which is how a caller can tell the two successes apart.
gtkOxWidget* wxZeruZarurereNotebookSelf::newTab(zeruZarurereWidgetVirtual::window_type kind, bool reuseCurrent,
                                                bool makeCurrent, std::string name, std::string& createdName) {
  createdName.clear();
  if (reuseCurrent) {
    wxCurveDrawWidget* current = getCurrentDrawArea(false);
    if (current != nullptr && current->curveDrawWidgetVirtualCheckIsEmpty() &&
        current->curveDrawWidgetVirtualGetPlotWindowType() == kind)
      return current;
  }
  // A given name that is taken is refused, while a generated one is replaced by the next until it
  // is free, as an existing page may already carry a name the generator produces.
  if (!name.empty()) {
    if (checkPageNameExists(name)) {
      logger().debugMsg("The plot window \"" + name + "\" already exists.");
      return nullptr;
    }
  } else {
    do {
      name = generateCurvePlotName(kind);
    } while (checkPageNameExists(name));
  }
  // Done only when the new page takes over as the current one; a page opened in the background
  // leaves the shown properties alone.
  if (makeCurrent) zeruZarurereVirtualShowAnalogPlotProperties(nullptr, {});
  wxCurveDrawWidget* page = createNewTab(kind, name, makeCurrent, 0, 0);
  if (page == nullptr) return nullptr;
  createdName = name;
  return page;
}

std::string wxZeruZarurereNotebookSelf::generateCurvePlotName(zeruZarurereWidgetVirtual::window_type kind) {
  return configuration_->generateCurvePlotName(unsigned(kind));
}

void wxZeruZarurereNotebookSelf::addNotebookPage(gtkOxWidget* page, const ox3::cOxString& label, bool makeCurrent) {
  ox3::gtkOxNotebook::addNotebookPage(page, label, makeCurrent, 0);
}

void wxZeruZarurereNotebookSelf::addNotebookPage(wxCurveDrawWidget* page, const ox3::cOxString& label,
                                                 bool makeCurrent) {
  ox3::gtkOxNotebook::addNotebookPage(page, label, makeCurrent, 0);
  // Checked after the page has been added, so the flag describes the parent the page has as a tab.
  // getFirstVisibleDrawArea and clear rely on this relation.
  page->setFlagParentWidgetCorresponds(page->checkParentWidgetCorresponds());
}

// ---------------------------------------------------------------- finding

gtkOxWidget* wxZeruZarurereNotebookSelf::findWidget(void* page) const {
  // The pointer is only compared with the keys and never followed, so the handlers may pass a page
  // of another sort, or one already dropped from records_, and get null.
  auto it = records_.find(page);
  return it != records_.end() ? it->second.widget : nullptr;
}

wxCurveDrawWidget* wxZeruZarurereNotebookSelf::findDrawArea(void* page) const {
  auto it = records_.find(page);
  return it != records_.end() ? it->second.drawArea : nullptr;
}

gtkOxWidget* wxZeruZarurereNotebookSelf::confWidgetAsWidget(wxZeruZarurereConfigureWidgetImpl* page) { return page; }

// Gives recorded pages and the log and configuration pages; any other tab, the text editor's
// included, gives null. The early return for a null page also keeps it from matching a fixed page
// that has not been made yet.
gtkOxWidget* wxZeruZarurereNotebookSelf::getWidget(int index) const {
  gtkOxWidget* page = getNotebookPage(index);
  if (page == nullptr) return nullptr;
  if (gtkOxWidget* widget = findWidget(page)) return widget;
  if (page == logWidget_ || page == confWidgetAsWidget(confWidget_)) return page;
  return nullptr;
}

gtkOxWidget* wxZeruZarurereNotebookSelf::getCurrentWidget() const {
  int index = 0;
  return getCurrentNotebookPageIndex(index) ? getWidget(index) : nullptr;
}

wxCurveDrawWidget* wxZeruZarurereNotebookSelf::getDrawArea(int index) const {
  gtkOxWidget* page = getNotebookPage(index);
  return page != nullptr ? findDrawArea(page) : nullptr;
}

// Null when there is no current tab, when the current tab is a fixed page, or when onlyIfShown is
// set and the page is hidden.
wxCurveDrawWidget* wxZeruZarurereNotebookSelf::getCurrentDrawArea(bool onlyIfShown) const {
  int index = 0;
  if (!getCurrentNotebookPageIndex(index)) return nullptr;
  wxCurveDrawWidget* page = getDrawArea(index);
  if (page != nullptr && onlyIfShown && !page->checkWidgetIsShown()) return nullptr;
  return page;
}

bool wxZeruZarurereNotebookSelf::checkCurrentDrawAreaType(zeruZarurereWidgetVirtual::window_type kind) const {
  wxCurveDrawWidget* page = getCurrentDrawArea(false);
  return page != nullptr && page->curveDrawWidgetVirtualGetPlotWindowType() == kind;
}

// Returns the first page that handles the question, so the name may be whatever the page answers
// to, not just its tab label. closePlot shows that a page's name and the names of its plots can
// differ.
wxCurveDrawWidget* wxZeruZarurereNotebookSelf::getDrawArea(const std::string& name) {
  for (auto& entry : records_) {
    wxZeruZarurereAction question(true, act_find_plot);
    question.plotName = name;
    entry.second.drawArea->curveDrawWidgetVirtualExecuteAction(question);
    if (question.handled) return entry.second.drawArea;
  }
  return nullptr;
}

// "First" follows the order of records_, which is keyed by pointer, and not the order of the tabs.
// Detached pages are skipped in either case; allowOutside only admits pages whose parent does not
// correspond to the notebook.
wxCurveDrawWidget* wxZeruZarurereNotebookSelf::getFirstVisibleDrawArea(bool allowOutside) const {
  for (const auto& entry : records_) {
    wxCurveDrawWidget* page = entry.second.drawArea;
    if (!page->checkWidgetIsShown() || page->flagHasBeenDetachedFromNotebook) continue;
    if (!allowOutside && !page->flagParentWidgetCorresponds) continue;
    return page;
  }
  return nullptr;
}

// Also updates activeDrawArea. A shown page with the focus wins; without one the last active page
// is kept as long as it is still shown, otherwise the result and activeDrawArea become null.
wxCurveDrawWidget* wxZeruZarurereNotebookSelf::getDrawAreaWithFocus() {
  for (auto& entry : records_) {
    wxCurveDrawWidget* page = entry.second.drawArea;
    if (page->checkWidgetIsShown() && page->checkWidgetOrChildHasFocus()) return activeDrawArea = page;
  }
  // Walks the records instead of testing activeDrawArea directly: the pointer is followed only
  // after it has matched a page that is still recorded.
  for (auto& entry : records_)
    if (entry.second.drawArea == activeDrawArea && activeDrawArea->checkWidgetIsShown()) return activeDrawArea;
  return activeDrawArea = nullptr;
}

wxCurveDrawWidget* wxZeruZarurereNotebookSelf::getDrawAreaUnderMouse() const {
  for (const auto& entry : records_) {
    wxCurveDrawWidget* page = entry.second.drawArea;
    if (page->checkWidgetIsShown() && page->checkMouseIsOverWidget()) return page;
  }
  return nullptr;
}

// ---------------------------------------------------------------- requests

bool wxZeruZarurereNotebookSelf::highlightCurveInActiveWindow(unsigned int curve, bool a, bool b) {
  wxCurveDrawWidget* page = getCurrentDrawArea(false);
  return page != nullptr && page->curveDrawWidgetVirtualHighlightCurveInActiveWindow(curve, a, b);
}

void wxZeruZarurereNotebookSelf::clearHighlightingInActiveWindow() {
  if (wxCurveDrawWidget* page = getCurrentDrawArea(false)) page->curveDrawWidgetVirtualClearHighlightingInActiveWindow();
}

void wxZeruZarurereNotebookSelf::clearHighlightingInActiveWindow(unsigned int curve, bool flag) {
  if (wxCurveDrawWidget* page = getCurrentDrawArea(false))
    page->curveDrawWidgetVirtualClearHighlightingInActiveWindow(curve, flag);
}

void wxZeruZarurereNotebookSelf::highlightCurveInAllWindows(wxCurveDescriptionBase& curve, bool flag) {
  for (auto& entry : records_) entry.second.drawArea->curveDrawWidgetVirtualHighlightCurveInAllWindows(curve, flag);
}

void wxZeruZarurereNotebookSelf::clearCurveHighlightingInAllWindows(wxCurveDescriptionBase& curve, bool flag) {
  for (auto& entry : records_)
    entry.second.drawArea->curveDrawWidgetVirtualClearCurveHighlightingInAllWindows(curve, flag);
}

// Stops at the first page that accepts the plot name; false means that no page did.
// zoomBoxPlotWindow works the same way.
bool wxZeruZarurereNotebookSelf::setCursorPlotWindow(const std::string& plotName, double x, bool flag) {
  for (auto& entry : records_)
    if (entry.second.drawArea->curveDrawWidgetVirtualSetCursorPlotWindow(plotName, x, flag)) return true;
  return false;
}

bool wxZeruZarurereNotebookSelf::zoomBoxPlotWindow(const std::string& plotName, const std::vector<double>& box,
                                                   bool flag) {
  for (auto& entry : records_)
    if (entry.second.drawArea->curveDrawWidgetVirtualZoomBoxPlotWindow(plotName, box, flag)) return true;
  return false;
}

bool wxZeruZarurereNotebookSelf::actionSplitVertically(const std::string& newPlotName, bool flag,
                                                       const std::string& pageName,
                                                       std::vector<std::string>& created) {
  // An empty page name stands for the current tab. A name that no page answers to, or a fixed page
  // as the current tab, gives false and leaves created untouched.
  wxCurveDrawWidget* page = pageName.empty() ? getCurrentDrawArea(false) : getDrawArea(pageName);
  return page != nullptr && page->curveDrawWidgetVirtualSplitVertically(newPlotName, flag, created);
}

bool wxZeruZarurereNotebookSelf::actionSplitHorizontally(const std::string& newPlotName, bool flag,
                                                         const std::string& pageName,
                                                         std::vector<std::string>& created) {
  wxCurveDrawWidget* page = pageName.empty() ? getCurrentDrawArea(false) : getDrawArea(pageName);
  return page != nullptr && page->curveDrawWidgetVirtualSplitHorizontally(newPlotName, flag, created);
}

// ---------------------------------------------------------------- fixed pages

wxZeruZarurereConfigureWidgetImpl* wxZeruZarurereNotebookSelf::createConfWidget() {
  if (confWidget_ == nullptr) {
    confWidget_ = new wxZeruZarurereConfigureWidgetImpl(this, *configuration_, *this);
    confWidget_->hideWidget();
    // Made as a child of the notebook it is a GTK page already: it becomes
    // a tab only when shown.
    ox3::gtkOxNotebook::addNotebookPage(confWidget_, getConfigureWidgetTabName(), false, 0);
    removeNotebookPageWithoutDeleting(confWidgetAsWidget(confWidget_), true);
  }
  return confWidget_;
}

namespace {

// Shows a fixed page: switch to its tab, bring its window to the front, or
// add it as the current tab.
void wxZeruZarurereNotebookShowFixed(wxZeruZarurereViewerNotebook& notebook, gtkOxWidget* page,
                                     const std::string& label) {
  int index = 0;
  // A child of the notebook is a GTK page before it is a tab.
  if (notebook.getNotebookPageIndex(page, index) && notebook.getNotebookPage(index) == page) {
    notebook.switchToNotebookTab(index);
    return;
  }
  // A detached page is no tab but has a window of its own; adding it again would make it a tab
  // while that window still exists.
  if (notebook.bringDetachedNotebookPageToFront(page)) return;
  page->showWidget();
  notebook.ox3::gtkOxNotebook::addNotebookPage(page, label, true, 0);
}

}  // namespace

void wxZeruZarurereNotebookSelf::actionShowLogFile() {
  createLogWidget();
  int index = 0;
  // Must be read before the call below, which turns the page into a tab. The layout is then
  // generated only if the log was not a tab already, which includes the case that it was detached.
  const bool wasTab = getNotebookPageIndex(logWidget_, index) && getNotebookPage(index) == logWidget_;
  wxZeruZarurereNotebookShowFixed(*this, logWidget_, getMessageLoggerTabName());
  if (!wasTab) logWidget_->generateLayout();
}

void wxZeruZarurereNotebookSelf::actionShowPreferences() {
  wxZeruZarurereNotebookShowFixed(*this, confWidgetAsWidget(createConfWidget()), getConfigureWidgetTabName());
}

void wxZeruZarurereNotebookSelf::actionCloseConfiguration() {
  // Only takes the tab away; the widget stays in confWidget_ and is shown again by the next
  // actionShowPreferences.
  if (confWidget_ != nullptr) removeNotebookPageWithoutDeleting(confWidgetAsWidget(confWidget_), true);
}

void wxZeruZarurereNotebookSelf::logWidgetVirtualSetSeverity(unsigned level) {
  // Kept in the configuration, from which createLogWidget takes the level when it builds the log
  // page.
  configuration_->mLogSeverity = int(level);
}

void wxZeruZarurereNotebookSelf::logWidgetVirtualClearLog() {
  if (logWidget_ != nullptr) logWidget_->clear();
  logger().infoMsg("Log messages cleared.");
}

void wxZeruZarurereNotebookSelf::logWidgetVirtualAttachToNotebook() {
  if (logWidget_ != nullptr) attachNotebookPage(logWidget_);
}

// ---------------------------------------------------------------- closing

void wxZeruZarurereNotebookSelf::actionCloseAllTabs() {
  // Floating pages become tabs again first, so that the one closing call after it covers them too.
  attachAllFloatingPages();
  closeAllNotebookPages(false);
}

// Deletes nothing itself, in spite of its name: it takes the page out of the notebook. A recorded
// page is destroyed later by clearGarbage, after on_notebookPageRemoved has retired it.
void wxZeruZarurereNotebookSelf::deletePageImpl(void* page) {
  if (page != nullptr) removeNotebookPageWithoutDeleting(static_cast<gtkOxWidget*>(page), false);
}

// Offers the name to each page until one answers something other than not_here. True means that
// the plot or its whole page was closed. A plot on a shared plug-in page and a name that belongs
// only to a page are logged as errors and give false; a name no page knows gives false without a
// message.
bool wxZeruZarurereNotebookSelf::closePlot(const std::string& name) {
  using outcome = wxCurveDrawWidget::plot_close_outcome;
  for (auto& entry : records_) {
    wxCurveDrawWidget* page = entry.second.drawArea;
    switch (page->curveDrawWidgetVirtualClosePlotWindow(name)) {
      case outcome::not_here: continue;
      case outcome::plot_closed: return true;
      case outcome::page_goes:
        // Retiring the page erases its record, the very element the loop stands on, so the
        // function has to return without another step of the loop. The page object outlives the
        // removal because it is only moved to garbage_, and can therefore still be hidden.
        deletePageImpl(static_cast<gtkOxWidget*>(page));
        on_notebookPageRemoved(static_cast<gtkOxWidget*>(page));
        page->hideWidget();
        return true;
      case outcome::shared_page:
        logger().errorMsg("The plot \"" + name + "\" shares the page \"" + page->curveDrawWidgetVirtualGetName() +
                          "\" of a plug-in with other plots: it can't be closed alone.");
        return false;
      case outcome::page_of_others:
        logger().errorMsg("The plot \"" + name + "\" does not exist: \"" + name +
                          "\" is the name of a page whose plots have other names.");
        return false;
    }
  }
  return false;
}

void wxZeruZarurereNotebookSelf::closeAllThatIsMarked(bool closeEmptiedPages) {
  // Notes which pages are empty before the marked curves are released, so that only pages emptied
  // by this release are closed. If A was empty before, B loses its last curve and C keeps one,
  // then B alone is closed and A stays.
  std::map<void*, bool> emptyBefore;
  if (closeEmptiedPages)
    for (auto& entry : records_) emptyBefore[entry.first] = entry.second.drawArea->curveDrawWidgetVirtualCheckIsEmpty();
  wxZeruZarurereAction release(true, act_close_marked);
  executeAction(release);
  if (!closeEmptiedPages) return;
  // Collected first and closed afterwards, because closing a page can erase its record and would
  // upset a loop over records_.
  std::vector<void*> emptied;
  for (auto& entry : records_) {
    auto before = emptyBefore.find(entry.first);
    // A page missing from emptyBefore was added while the action ran, and is left open.
    if (before != emptyBefore.end() && !before->second && entry.second.drawArea->curveDrawWidgetVirtualCheckIsEmpty())
      emptied.push_back(entry.first);
  }
  for (void* page : emptied) deletePageImpl(page);
}

// Decides which pages survive clear(). Null is ruled out first, since it would equal the pointer
// of a fixed page that does not exist yet.
bool wxZeruZarurereNotebookSelf::isFixedPage(const gtkOxWidget* page) const {
  return page != nullptr && (page == logWidget_ || page == confWidgetAsWidget(confWidget_) || page == getTextEditWidget());
}

void wxZeruZarurereNotebookSelf::clear() {
  zeruZarurereVirtualShowAnalogPlotProperties(nullptr, {});
  // While updates are suspended, pages living under another parent are moved back below the
  // notebook and floating pages are attached again, before anything is closed.
  if (configuration_->updatesSuspended) {
    for (auto& entry : records_)
      if (!entry.second.widget->checkParentWidgetCorresponds()) {
        entry.second.widget->reparentWidget(static_cast<gtkOxWidget*>(this));
        entry.second.drawArea->setFlagParentWidgetCorresponds(true);
      }
    attachAllFloatingPages();
  }
  // Runs from the last tab to the first, so that taking one out does not shift those still to be
  // visited: with four tabs, removing tab 3 leaves 0 to 2 where they were. The loop over the
  // detached pages does the same.
  for (int index = getNbOfNotebookPages() - 1; index >= 0; --index) {
    gtkOxWidget* page = getNotebookPage(index);
    if (!isFixedPage(page)) deletePageImpl(page);
  }
  for (int index = getNbOfDetachedNotebookPages() - 1; index >= 0; --index) {
    gtkOxWidget* page = getDetachedNotebookPage(index);
    if (!isFixedPage(page)) deletePageImpl(page);
  }
}

void wxZeruZarurereNotebookSelf::clearGarbage() {
  // Nothing is deleted while a popup menu is open; the pages simply wait in garbage_ for a later
  // call.
  if (notebookCheckPopupMenuIsShown()) return;
  std::list<page_record> kept;
  std::list<page_record> retired;
  // Works on a list of its own, because the actions sent below may retire more pages into garbage_
  // while the loop runs.
  retired.swap(garbage_);
  for (page_record& record : retired) {
    if (record.drawArea == nullptr) continue;
    record.drawArea->flagPageIsAlive = false;
    // Result flag: the page's worker has stopped and it may go.
    wxZeruZarurereAction closing(true, act_tab_closes);
    record.drawArea->curveDrawWidgetVirtualExecuteAction(closing);
    wxZeruZarurereAction focus(true, act_query_has_focus);
    // Asked only once the page has agreed to close. A page that still has the focus is kept for
    // another round, like one whose worker is still running, and both are asked again on the next
    // call.
    if (closing.handled) record.drawArea->curveDrawWidgetVirtualExecuteAction(focus);
    if (!closing.handled || focus.handled) {
      kept.push_back(record);
      continue;
    }
    // Both pointers of a record were set from the same page in createNewTab, so this one delete
    // covers the widget as well.
    delete record.drawArea;
  }
  // Pages retired while the others were asked stay too.
  kept.splice(kept.end(), garbage_);
  garbage_.swap(kept);
}

void wxZeruZarurereNotebookSelf::setListOfNoteBookPages(unsigned int firstId, ox3::cOxMenuEntry& menu) {
  menu.items.clear();
  // Starts at -1, which no tab index equals, so without a current tab no item is marked as
  // current. Items are numbered from firstId: with firstId 100 and tab 2 current, the item 102 is
  // the one whose two flags are true and false, and the others have false and true.
  int current = -1;
  getCurrentNotebookPageIndex(current);
  for (int i = 0; i < getNbOfNotebookPages(); ++i)
    menu.items.emplace_back(long(firstId) + i, ox3::oxMenuEntry::check_item, getNotebookPageText(i),
                                 i == current, i != current, 0u);
}

// Switches the recorded pages that are shown and leaves hidden ones alone. This works only because
// on_notebookPageChanged and on_notebookPageDetached carry the busy state along when the visible
// page changes; a page hidden while disabled would otherwise miss the call that enables it.
void wxZeruZarurereNotebookSelf::setBusy(bool busy) {
  const auto cursor = oxSystemSettings::cursor_watch;
  if (logWidget_ != nullptr) logWidget_->enableWidget(!busy, cursor);
  if (confWidget_ != nullptr) confWidgetAsWidget(confWidget_)->enableWidget(!busy, cursor);
  for (auto& entry : records_)
    if (entry.second.widget->checkWidgetIsShown()) entry.second.widget->enableWidget(!busy, cursor);
  flagBusy = busy;
}

// ---------------------------------------------------------------- events

void wxZeruZarurereNotebookSelf::on_notebookPageAdded(void* page, const std::string& label) {
  zeruZarurereVirtualCallBackAction(act_raise_sidebar);
  if (page != nullptr) {
    wxZeruZarurereAction added(false, act_notebook_page_added);
    added.objectPointer = page;
    added.setStringArgument(label, 0);
    zeruZarurereVirtualCallBackAction(added);
  }
  // A new page is the occasion to delete retired ones, also when the event came without a page.
  clearGarbage();
}

// Retires a recorded page, or puts a fixed page away for its next showing, and then reports the
// removal. A page that is neither is still reported, with an empty name.
void wxZeruZarurereNotebookSelf::on_notebookPageRemoved(void* page) {
  if (page == nullptr) return;
  std::string name;
  auto it = records_.find(page);
  if (it != records_.end()) {
    // A copy, since erasing the entry destroys the element that the iterator refers to. The record
    // goes first, so that lookups made during the steps below no longer find the page.
    page_record record = it->second;
    records_.erase(it);
    name = record.drawArea->curveDrawWidgetVirtualGetName();
    record.drawArea->flagPageIsAlive = false;
    if (record.drawArea->flagActiveNotebookPage) {
      record.drawArea->setFlagActiveNotebookPage(false);
      owner_->zeruZarurereVirtualPlotWindowActive(zeruZarurereWidgetVirtual::unclear);
    }
    // Both pointers must let go here: clearGarbage may delete the page later, and nothing resets
    // them then.
    if (activeDrawArea == record.drawArea) activeDrawArea = nullptr;
    if (lastCurrentDrawArea == record.drawArea) lastCurrentDrawArea = nullptr;
    // Tells the page to wind up; the answer is not looked at. clearGarbage sends the same action
    // again and deletes the page only after it has been handled.
    wxZeruZarurereAction removal(true, act_tab_closes);
    record.drawArea->curveDrawWidgetVirtualExecuteAction(removal);
    garbage_.push_back(record);
  } else if (confWidget_ != nullptr && page == confWidgetAsWidget(confWidget_)) {
    // Pending changes are cancelled before the page is hidden, as the same widget comes back the
    // next time the preferences are shown.
    confWidget_->cancelModification();
    confWidgetAsWidget(confWidget_)->hideWidget();
    name = getConfigureWidgetTabName();
  } else if (logWidget_ != nullptr && page == static_cast<gtkOxWidget*>(logWidget_)) {
    logWidget_->hideWidget();
    name = getMessageLoggerTabName();
  } else if (page == getTextEditWidget()) {
    textEditorPageRemoved();
    name = getTextEditorTabName();
  }
  // Generated names start again from their first number once no page is left.
  if (records_.empty()) configuration_->plotNameCounter = 0;
  wxZeruZarurereAction removed(false, act_notebook_page_removed);
  removed.objectPointer = page;
  removed.setStringArgument(name, 0);
  zeruZarurereVirtualCallBackAction(removed);
}

// Moves the active flag from the tab left to the tab entered and tells the owner, the status bar
// and the sidebar. Either index may lie outside the tabs, such as -1 for none.
void wxZeruZarurereNotebookSelf::on_notebookPageChanged(int previous, int current) {
  const int tabs = getNbOfNotebookPages();
  const auto busyCursor = oxSystemSettings::cursor_watch;
  gtkOxWidget* left = nullptr;
  if (previous < 0 || previous >= tabs) {
    // Without a valid previous tab it is unknown which page held the flag, so it is cleared on
    // each of them before the new page may receive it.
    for (auto& entry : records_) entry.second.drawArea->setFlagActiveNotebookPage(false);
  } else if (wxCurveDrawWidget* page = getDrawArea(previous)) {
    page->setFlagActiveNotebookPage(false);
    left = findWidget(page);
  }
  std::string label;
  bool statusBarActive = true;
  gtkOxWidget* entered = nullptr;
  gtkOxWidget* enteredPage = current >= 0 && current < tabs ? getNotebookPage(current) : nullptr;
  wxCurveDrawWidget* currentPage = current >= 0 && current < tabs ? getDrawArea(current) : nullptr;
  if (enteredPage == nullptr) {
    zeruZarurereVirtualShowAnalogPlotProperties(nullptr, {});
    owner_->zeruZarurereVirtualPlotWindowActive(zeruZarurereWidgetVirtual::unclear);
  } else if (currentPage != nullptr) {
    label = currentPage->curveDrawWidgetVirtualGetName();
    owner_->zeruZarurereVirtualPlotWindowActive(currentPage->curveDrawWidgetVirtualGetPlotWindowType());
    // Set only for recorded pages. Switching to a fixed page leaves both pointers as they are, so
    // getDrawAreaWithFocus can still fall back on the last plot page while that is shown.
    activeDrawArea = lastCurrentDrawArea = currentPage;
    currentPage->setFlagActiveNotebookPage(true);
    entered = findWidget(currentPage);
  } else {
    if (enteredPage == confWidgetAsWidget(confWidget_)) {
      label = getConfigureWidgetTabName();
      // The configuration page is the one page that turns the status bar off; it stays on even
      // when no page is entered.
      statusBarActive = false;
    } else if (enteredPage == getTextEditWidget()) {
      label = getTextEditorTabName();
    } else if (enteredPage == static_cast<gtkOxWidget*>(logWidget_)) {
      label = getMessageLoggerTabName();
    }
    zeruZarurereVirtualShowAnalogPlotProperties(nullptr, {});
    owner_->zeruZarurereVirtualPlotWindowActive(zeruZarurereWidgetVirtual::unclear);
  }
  owner_->zeruZarurereVirtualActivateStatusBar(statusBarActive);
  zeruZarurereVirtualCallBackAction(act_raise_sidebar);
  wxZeruZarurereAction changed(false, act_notebook_page_changed);
  changed.setIntArgument(current, 0);
  changed.objectPointer = enteredPage;
  changed.setStringArgument(label, 0);
  zeruZarurereVirtualCallBackAction(changed);
  // While busy only the visible page is disabled.
  if (flagBusy) {
    // Enabling comes before disabling, so if both are the same page it ends up disabled, as the
    // busy state requires. Both pointers stay null for fixed pages, which setBusy switches itself.
    if (left != nullptr) left->enableWidget(true, busyCursor);
    if (entered != nullptr) entered->enableWidget(false, busyCursor);
  }
}

void wxZeruZarurereNotebookSelf::on_notebookContextMenuShown(bool shown) {
  // The menu's closing must be reported as well as its opening, as that is what allows files to be
  // reloaded again.
  wxZeruZarurereAction menu(true, shown ? act_disable_file_reloading : act_reenable_file_reloading);
  zeruZarurereVirtualCallBackAction(menu);
}

bool wxZeruZarurereNotebookSelf::notebookCheckPopupMenuIsShown() {
  wxZeruZarurereAction question(false, act_query_popup_menu_shown);
  zeruZarurereVirtualCallBackAction(question);
  // flagFound tells that the question was answered and flagArgument holds the answer, so an
  // unanswered question counts as no menu.
  return question.flagFound && question.flagArgument;
}

// Raises the size to the configured minimum first and adds the extra room afterwards. With a
// minimum of 400 by 200, a plot page of 300 by 150 becomes 456 by 210, while a fixed page becomes
// 400 by 200.
void wxZeruZarurereNotebookSelf::on_estimateDetachedNotebookPageSize(void* page, int& width, int& height) {
  if ((long long)width < configuration_->minimumPlotWidth) width = int(configuration_->minimumPlotWidth);
  if ((long long)height < configuration_->minimumPlotHeight) height = int(configuration_->minimumPlotHeight);
  // Room for the page's own tool bar and margins.
  if (findDrawArea(page) != nullptr) {
    width += 56;
    height += 10;
  }
}

void wxZeruZarurereNotebookSelf::on_notebookPageDetached(void* page) {
  if (page != nullptr && page == getTextEditWidget()) textEditorPageDetached(true);
  if (wxCurveDrawWidget* drawArea = findDrawArea(page)) {
    wxZeruZarurereAction detached(false, act_page_detached);
    drawArea->curveDrawWidgetVirtualExecuteAction(detached);
    zeruZarurereVirtualCallBackAction(act_notebook_page_detached);
    // The detached page stays in view beside the tab that takes its place, so it has to be
    // disabled here for as long as the viewer is busy.
    if (flagBusy) findWidget(page)->enableWidget(false, oxSystemSettings::cursor_watch);
  } else if (confWidget_ != nullptr && page == confWidgetAsWidget(confWidget_)) {
    confWidget_->setFlagHasBeenDetachedFromNotebook(true);
  } else if (logWidget_ != nullptr && page == static_cast<gtkOxWidget*>(logWidget_)) {
    logWidget_->setFlagHasBeenDetachedFromNotebook(true);
  }
}

void wxZeruZarurereNotebookSelf::on_notebookPageAttached(void* page) {
  if (page != nullptr && page == getTextEditWidget()) textEditorPageDetached(false);
  if (wxCurveDrawWidget* drawArea = findDrawArea(page)) {
    wxZeruZarurereAction attached(false, act_page_attached);
    drawArea->curveDrawWidgetVirtualExecuteAction(attached);
    zeruZarurereVirtualCallBackAction(act_notebook_page_reattached);
  } else if (confWidget_ != nullptr && page == confWidgetAsWidget(confWidget_)) {
    confWidget_->setFlagHasBeenDetachedFromNotebook(false);
  } else if (logWidget_ != nullptr && page == static_cast<gtkOxWidget*>(logWidget_)) {
    logWidget_->setFlagHasBeenDetachedFromNotebook(false);
  }
  // The attached page is now the only tab, so no other tab was left: the change is reported here
  // as going from none (-1) to tab 0, which clears the active flags and makes this page the active
  // one.
  if (getNbOfNotebookPages() == 1) on_notebookPageChanged(-1, 0);
}
