/*
 * Routes requests from the owner down to the editor pages and call-backs from the pages up to the
 * owner, keeping tabs, page map and settings in step on the way. createNotebookPage enters a page
 * in pages_, and on_notebookPageRemoved takes it out and deletes it, so a lookup through pageOf
 * tells whether a widget still stands for a living page. updateCurrentPage sets the current page
 * and its index together. Closing modified pages runs in two halves: storedAction_ holds the next
 * step while the owner is asked, and the answer runs it or drops it.
 */
#include "editor/notebook/cOxTextEditorNotebook.h"

#include "base/files/cOxFilePath.h"
#include "editor/notebook/cOxScintillaDetached.h"
#include "editor/view/cOxScintilla.h"
#include "editor/view/cOxScintillaConfiguration.h"
#include "gui/panels/wxLogWidgetImpl.h"

namespace {

constexpr const char* kLoggerTabLabel = "Message Logger";
constexpr unsigned kLoggerTabBitmap = 102;
// Two characters long; notebookWithoutMark erases exactly two, so both must change together.
constexpr const char* kModifiedMark = "* ";

// Takes one mark off the very start and nothing else: "* a.txt" becomes "a.txt", while "a* b.txt"
// stays as it is. Searching backwards from position 0 tests the start of the text only.
std::string notebookWithoutMark(std::string text) {
  if (text.rfind(kModifiedMark, 0) == 0) text.erase(0, 2);
  return text;
}

}  // namespace

template <class Page, class Settings>
cOxTextEditorNotebook<Page, Settings>::cOxTextEditorNotebook(gtkOxWidget* parent, Settings& settings,
                                                             cOxTextEditorVirtual& owner)
    : cOxNotebookExtensions<ox3::gtkOxNotebook>(parent), settings_(settings), owner_(owner) {
  createTextEditorNotebook();
}

// The pages are taken out in this body because afterwards pages_ is destroyed and virtual calls no
// longer reach this class's on_notebookPageRemoved, which is what deletes a page.
template <class Page, class Settings>
cOxTextEditorNotebook<Page, Settings>::~cOxTextEditorNotebook() {
  // The pages go while the notebook is whole, by the path of a forced
  // removal; the owner, itself going, hears nothing of it.
  closing_ = true;
  // Floating pages come back first so that the loop can find them as tabs. A page that still has
  // no tab is erased and deleted directly below.
  attachAllFloatingPages();
  // Iterates over a copy, since on_notebookPageRemoved erases entries from pages_ and would
  // invalidate the iterator standing on them.
  const std::map<void*, Page*> pages = pages_;
  for (const auto& entry : pages) {
    int index = -1;
    if (getNotebookPageIndex(static_cast<gtkOxWidget*>(entry.first), index)) {
      removeNotebookPageWithoutDeleting(index, true);
    } else if (pageOf(entry.first) == entry.second) {
      pages_.erase(entry.first);
      delete entry.second;
    }
  }
  currentPage_ = nullptr;
}

template <class Page, class Settings>
void cOxTextEditorNotebook<Page, Settings>::createTextEditorNotebook() {
  setWidgetLabel("cOxTextEditorNotebook");
  setFlagShowTabs(true);
  currentPage_ = nullptr;
  currentPageIndex_ = -1;
  logTab_ = nullptr;
  internalSwitch_ = false;
  logWidget_ = new wxLogWidgetImpl(this, *this, std::string(), false, 1000, 0);
  logWidget_->setSeverity(2);
  // The log widget goes in as a tab once and is taken out again at once without being deleted, so
  // logTab_ keeps its widget while no tab shows it. showMessageLogger later finds no index for
  // that widget and adds the log again.
  logTab_ = addNotebookPage(logWidget_, ox3::cOxString(kLoggerTabLabel), true, kLoggerTabBitmap);
  if (logTab_ != nullptr) removeNotebookPageWithoutDeleting(logTab_, true);
  setDefaultTabButtons(true, true);
  pageCounter_ = 0;
  detachedWindowTitle = settings_.windowTitle;
}

// The keys are the widget addresses that addNotebookPage returned. Look up with such a gtkOxWidget
// pointer: a Page pointer converted straight to void* can have another address if the widget is
// not its first base. Null is never entered as a key, so a null widget gives a null page.
template <class Page, class Settings>
Page* cOxTextEditorNotebook<Page, Settings>::pageOf(void* widget) const {
  auto found = pages_.find(widget);
  return found != pages_.end() ? found->second : nullptr;
}

template <class Page, class Settings>
Page* cOxTextEditorNotebook<Page, Settings>::createNotebookPage(const ox3::cOxString& label, bool makeCurrent) {
  auto* page = new Page(this, settings_, *this);
  page->createDetached();
  // Raised before the tab is requested and not lowered if the tab is refused: when page 3 is
  // refused, the next one gets id 4.
  ++pageCounter_;
  page->setFlagNotebookPage(true);
  page->setUniqueId(static_cast<unsigned>(pageCounter_));
  page->showWidget();
  gtkOxWidget* widget = addNotebookPage(page, label, makeCurrent, 0);
  // Without a tab the page has not reached pages_, so on_notebookPageRemoved could not find it and
  // it must be deleted here.
  if (widget == nullptr) {
    delete page;
    return nullptr;
  }
  pages_[widget] = page;
  int index = -1;
  if (!getCurrentNotebookPageIndex(index)) index = -1;
  // A page change reported while addNotebookPage ran could not find the new page, as it was not in
  // pages_ yet. The current page is therefore worked out again now, from the tab really in front,
  // which need not be the new one.
  updateCurrentPage(index);
  return page;
}

template <class Page, class Settings>
Page* cOxTextEditorNotebook<Page, Settings>::getEditorPage(int index) const {
  return pageOf(getNotebookPage(index));
}

template <class Page, class Settings>
Page* cOxTextEditorNotebook<Page, Settings>::getEditorPageFromId(int id, int& index) const {
  for (const auto& entry : pages_) {
    if (static_cast<int>(entry.second->getUniqueId()) != id) continue;
    int tab = -1;
    index = getNotebookPageIndex(static_cast<gtkOxWidget*>(entry.first), tab) ? tab : -1;
    return entry.second;
  }
  return nullptr;
}

template <class Page, class Settings>
gtkOxWidget* cOxTextEditorNotebook<Page, Settings>::getEditorWidgetFromId(int id) const {
  for (const auto& entry : pages_)
    if (static_cast<int>(entry.second->getUniqueId()) == id) return static_cast<gtkOxWidget*>(entry.first);
  return nullptr;
}

template <class Page, class Settings>
std::string cOxTextEditorNotebook<Page, Settings>::getNotebookPageLabel(void* widget) const {
  int index = -1;
  if (widget == nullptr || !getNotebookPageIndex(static_cast<gtkOxWidget*>(widget), index)) return std::string();
  return notebookWithoutMark(getNotebookPageText(index));
}

// With the name "/src/a.txt" and a modified page the tab reads "* a.txt" and the tool tip
// "/src/a.txt". With an empty name the old mark is removed before a new one is set, so repeated
// calls never pile up marks and a saved page loses its mark.
template <class Page, class Settings>
std::string cOxTextEditorNotebook<Page, Settings>::updateNotebookPageText(Page* page, int index,
                                                                        const std::string& fileName) {
  if (page == nullptr) return std::string();
  std::string text = getNotebookPageText(index);
  if (!fileName.empty()) {
    text = ox3::cOxFilePath(fileName).fileName();
    setNotebookPageToolTip(index, ox3::cOxString(fileName));
  } else {
    text = notebookWithoutMark(text);
  }
  if (page->GetModify()) text = kModifiedMark + text;
  setNotebookPageText(index, ox3::cOxString(text));
  return text;
}

template <class Page, class Settings>
void cOxTextEditorNotebook<Page, Settings>::refreshTabText(Page* page) {
  int index = -1;
  if (page != nullptr && getNotebookPageIndex(page, index)) updateNotebookPageText(page, index, std::string());
}

// Both fields are reset before the lookup, so a tab without a page, such as the message log,
// leaves null and -1 rather than the previous page. The owner then hears an empty file name.
template <class Page, class Settings>
void cOxTextEditorNotebook<Page, Settings>::updateCurrentPage(int index) {
  currentPage_ = nullptr;
  currentPageIndex_ = -1;
  gtkOxWidget* widget = getNotebookPage(index);
  if (Page* page = pageOf(widget)) {
    currentPage_ = page;
    currentPageIndex_ = index;
  }
  if (currentPage_ != nullptr) {
    cOxTextEditorAction current(textEditorAction::req_recompute_menus);
    currentPage_->executeAction(current);
    cOxTextEditorAction name(textEditorAction::cb_file_changed, currentPage_->getFileName());
    passOn(name);
    // searchAllFiles sets internalSwitch_ while it changes tabs, so that the owner is not told to
    // move the focus into the text in the middle of a search.
    if (!internalSwitch_) {
      cOxTextEditorAction focus(textEditorAction::cb_focus_current_view);
      passOn(focus);
    }
  } else {
    cOxTextEditorAction name(textEditorAction::cb_file_changed, std::string());
    passOn(name);
  }
  // The log tab has no editor page that could recompute the menus, so their state is set here and
  // the owner told separately.
  if (widget != nullptr && widget == logTab_) {
    settings_.menuActivation.state = 2;
    cOxTextEditorAction menus(textEditorAction::cb_menus_changed);
    passOn(menus);
  }
  updateCurrentFileList();
}

// The list is rebuilt from the page map instead of being patched. A page without a name, or whose
// file is not on disk, is left out until a later rebuild finds the file.
template <class Page, class Settings>
void cOxTextEditorNotebook<Page, Settings>::updateCurrentFileList() {
  settings_.openFiles.clear();
  for (const auto& entry : pages_) {
    const std::string name = entry.second->getFileName();
    if (!name.empty() && ox3::cOxFilePath(name).exists()) settings_.openFiles.insert(name);
  }
  cOxTextEditorAction changed(textEditorAction::cb_open_files_changed);
  passOn(changed);
}

// Clears the menu state only when no tab remains; a visible message log counts as a tab and
// prevents it.
template <class Page, class Settings>
void cOxTextEditorNotebook<Page, Settings>::noTabLeft() {
  if (getNbOfNotebookPages() != 0) return;
  settings_.menuActivation.clear();
  cOxTextEditorAction menus(textEditorAction::cb_menus_changed);
  passOn(menus);
}

// The current-page fields and the map entry are cleared before the page is deleted, so the
// call-backs that follow cannot reach it. A widget that is not in the map, such as the log, is not
// deleted.
template <class Page, class Settings>
void cOxTextEditorNotebook<Page, Settings>::on_notebookPageRemoved(void* widget) {
  if (Page* page = pageOf(widget)) {
    if (page == currentPage_) {
      currentPage_ = nullptr;
      currentPageIndex_ = -1;
    }
    pages_.erase(widget);
    delete page;
    // While the notebook is being destroyed the settings keep their list of open files; rebuilding
    // it here would shrink it page by page down to nothing.
    if (!closing_) updateCurrentFileList();
  }
  if (!closing_) noTabLeft();
}

template <class Page, class Settings>
void cOxTextEditorNotebook<Page, Settings>::on_notebookPageChanged(int, int newIndex) {
  updateCurrentPage(newIndex);
}

template <class Page, class Settings>
void cOxTextEditorNotebook<Page, Settings>::on_notebookPageDetached(void* widget) {
  if (Page* page = pageOf(widget)) page->setFlagDetached(true);
  // The page that now floats may have been the last tab, in which case the menus have to be
  // cleared.
  noTabLeft();
}

template <class Page, class Settings>
void cOxTextEditorNotebook<Page, Settings>::on_notebookPageAttached(void* widget) {
  Page* page = pageOf(widget);
  if (page == nullptr) return;
  page->setFlagDetached(false);
  if (page->GetModify()) refreshTabText(page);
}

template <class Page, class Settings>
void cOxTextEditorNotebook<Page, Settings>::logWidgetVirtualClearLog() {
  logger().infoMsg("The message log was cleared.");
}

// --- requests ---

template <class Page, class Settings>
bool cOxTextEditorNotebook<Page, Settings>::executeAction(textEditorAction::act_type number) {
  cOxTextEditorAction action(number);
  executeAction(action);
  return action.handled;
}

// Works on a copy, because executeAction may assign storedAction_ while the stored request is
// still being carried out.
template <class Page, class Settings>
void cOxTextEditorNotebook<Page, Settings>::runStoredAction() {
  cOxTextEditorAction stored = storedAction_;
  executeAction(stored);
}

// Goes on to the stored action only if every modified page reported its save as handled. When the
// second of three saves fails, the third is still tried, but the stored action is dropped without
// running.
template <class Page, class Settings>
void cOxTextEditorNotebook<Page, Settings>::saveAll() {
  if (pages_.empty()) {
    runStoredAction();
  } else {
    bool allSaved = true;
    // A copy: saving reports call-backs that may change the map.
    const std::map<void*, Page*> pages = pages_;
    for (const auto& entry : pages) {
      // The map is asked before the page is touched: an earlier save may have led to this page's
      // deletion, and the pointer in the copy would then dangle. The other loops over a copied map
      // follow the same rule.
      if (pageOf(entry.first) != entry.second || !entry.second->GetModify()) continue;
      cOxTextEditorAction save(textEditorAction::req_save_file);
      entry.second->executeAction(save);
      if (!save.handled)
        allSaved = false;
      else
        refreshTabText(entry.second);
    }
    if (allSaved) runStoredAction();
  }
  updateCurrentFileList();
  storedAction_ = cOxTextEditorAction();
}

// A case that returns is finished here; one that breaks goes to the current page, as does any type
// not listed. Without a current page such a request is dropped and its handled flag stays as it
// came.
template <class Page, class Settings>
void cOxTextEditorNotebook<Page, Settings>::executeAction(cOxTextEditorAction& action) {
  using namespace textEditorAction;
  switch (action.type) {
    case req_reset_search_start:
      // The start position is recorded from the current page before any page acts on the reset.
      defineSearchStart();
      forEachPage(action);
      return;
    case req_find_next:
    case req_find_previous:
      if (settings_.findReplace.flagAllOpenFiles) {
        searchAllFiles(action);
        return;
      }
      break;
    case req_search_next_file:
      // currentPage_ is read after the switch and thus means the page now in front; it is null
      // when that tab is the message log.
      if (switchToNextPage() && currentPage_ != nullptr) currentPage_->clearLoopFlags();
      return;
    case req_replace_all_in_every_file: replaceInEveryPage(action); return;
    case req_show_message_logger: showMessageLogger(); return;
    case req_log_message: logMessage(action); return;
    case req_close: closeRequested(action); return;
    case req_escape:
    case req_release_focus: forEachPage(action); return;
    case req_idle_work:
    case act_show_file_page: offerToPages(action); return;
    case req_answer_save:
    case req_answer_save_as:
    case req_answer_cancel:
    case req_answer_discard:
    case req_answer_reload:
    case req_answer_keep: answerPages(action); return;
    case req_answer_close_pages: closePagesById(action.intArguments); return;
    case req_answer_cancel_all: storedAction_ = cOxTextEditorAction(); return;
    case req_answer_save_all: saveAll(); return;
    case req_answer_discard_all:
      // Run first and cleared afterwards; the other way round an empty action would be run.
      runStoredAction();
      storedAction_ = cOxTextEditorAction();
      return;
    case req_remove_page: removePage(action); return;
    case req_close_pages_forced: closePagesForced(); return;
    case req_close_forced: {
      cOxTextEditorAction confirmed(cb_close_confirmed);
      passOn(confirmed);
      return;
    }
    // Handled means that nothing is modified: one modified page among four gives false.
    case act_query_modified: action.handled = !anyPageModified(); return;
    // Ends here unanswered; without this case the request would fall through to the current page.
    case act_close_request: return;
    default: break;
  }
  if (currentPage_ != nullptr) currentPage_->executeAction(action);
}

template <class Page, class Settings>
void cOxTextEditorNotebook<Page, Settings>::forEachPage(cOxTextEditorAction& request) {
  // A copy: a page's answer may change the map.
  const std::map<void*, Page*> pages = pages_;
  for (const auto& entry : pages)
    if (pageOf(entry.first) == entry.second) entry.second->executeAction(request);
}

template <class Page, class Settings>
void cOxTextEditorNotebook<Page, Settings>::defineSearchStart() {
  if (currentPage_ == nullptr) return;
  // A negative selection start is replaced by the caret position: -1 with the caret at 40 records
  // 40, together with the index of the current tab.
  const long long start = currentPage_->GetSelectionStart();
  settings_.findReplace.defineSearchStartPosition(
      currentPageIndex_, static_cast<int>(start < 0 ? currentPage_->GetCurrentPos() : start));
}

template <class Page, class Settings>
void cOxTextEditorNotebook<Page, Settings>::replaceInEveryPage(cOxTextEditorAction& action) {
  const std::map<void*, Page*> pages = pages_;
  for (const auto& entry : pages) {
    if (pageOf(entry.first) != entry.second) continue;
    const bool before = entry.second->GetModify();
    entry.second->executeAction(action);
    // Only a page that this replacement turned from unmodified to modified needs a new tab text;
    // one modified before already carries the mark.
    if (!before && entry.second->GetModify()) refreshTabText(entry.second);
  }
}

template <class Page, class Settings>
void cOxTextEditorNotebook<Page, Settings>::showMessageLogger() {
  int index = -1;
  if (logTab_ != nullptr && getNotebookPageIndex(logTab_, index)) {
    switchToNotebookTab(index);
  } else if (logWidget_ != nullptr) {
    logWidget_->showWidget();
    logTab_ = addNotebookPage(logWidget_, ox3::cOxString(kLoggerTabLabel), true, kLoggerTabBitmap);
  }
}

template <class Page, class Settings>
void cOxTextEditorNotebook<Page, Settings>::logMessage(cOxTextEditorAction& action) {
  long long severity = 0;
  // The integer argument is required: without a severity the message is not logged.
  if (logWidget_ != nullptr && action.getIntArgument(severity, 0))
    logWidget_->logMsgImpl(static_cast<unsigned>(severity), action.getStringArgument(0), std::string());
}

// Handled tells the sender that no tab is left. If tabs remain, the forced close is stored for a
// later answer to run.
template <class Page, class Settings>
void cOxTextEditorNotebook<Page, Settings>::closeRequested(cOxTextEditorAction& action) {
  closeAllNotebookPages(false);
  if (getNbOfNotebookPages() == 0) {
    action.handled = true;
  } else {
    storedAction_ = cOxTextEditorAction(textEditorAction::req_close_forced);
    action.handled = false;
  }
}

template <class Page, class Settings>
void cOxTextEditorNotebook<Page, Settings>::offerToPages(cOxTextEditorAction& action) {
  // The page in front first, then the others until one takes it.
  if (currentPage_ != nullptr) currentPage_->executeAction(action);
  Page* found = action.handled ? currentPage_ : nullptr;
  if (!action.handled) {
    const std::map<void*, Page*> pages = pages_;
    for (const auto& entry : pages) {
      if (pageOf(entry.first) != entry.second) continue;
      entry.second->executeAction(action);
      if (action.handled) {
        found = entry.second;
        break;
      }
    }
  }
  // A floating page is brought up in its own window; a tab is switched to only if that did not
  // happen.
  if (action.type == textEditorAction::act_show_file_page && found != nullptr &&
      !bringDetachedNotebookPageToFront(found))
    switchToNotebookTab(found);
}

template <class Page, class Settings>
void cOxTextEditorNotebook<Page, Settings>::answerPages(cOxTextEditorAction& action) {
  const std::vector<int64_t> ids = action.intArguments;
  for (int64_t id : ids) {
    int index = -1;
    if (Page* page = getEditorPageFromId(static_cast<int>(id), index)) {
      // Each page gets a fresh copy, so what one page writes into the answer does not reach the
      // next. The request counts as handled as soon as one page handled its copy.
      cOxTextEditorAction answer = action;
      page->executeAction(answer);
      if (answer.handled) action.handled = true;
    }
  }
}

template <class Page, class Settings>
void cOxTextEditorNotebook<Page, Settings>::removePage(cOxTextEditorAction& action) {
  long long id = 0;
  if (!action.getIntArgument(id, 0)) return;
  if (gtkOxWidget* widget = getEditorWidgetFromId(static_cast<int>(id)))
    removeNotebookPageWithoutDeleting(widget, true);
}

template <class Page, class Settings>
void cOxTextEditorNotebook<Page, Settings>::closePagesForced() {
  // The page to keep may have gone meanwhile; then every tab closes.
  bool keep = pageToKeep_ != nullptr && (pageOf(pageToKeep_) != nullptr || pageToKeep_ == logTab_);
  // closeOtherNotebookPages is not told which page to spare, so the page to keep is brought to the
  // front first. If it does not become the current one, all tabs are closed instead.
  if (keep) {
    switchToNotebookTab(pageToKeep_);
    keep = getCurrentNotebookPage() == pageToKeep_;
  }
  if (keep)
    closeOtherNotebookPages(true);
  else
    closeAllNotebookPages(true);
}

template <class Page, class Settings>
bool cOxTextEditorNotebook<Page, Settings>::anyPageModified() const {
  bool modified = false;
  for (const auto& entry : pages_) modified = modified || entry.second->GetModify();
  return modified;
}

// The current page is tried first and ends the search if it finds something. Only then do the
// other tabs follow, and the first hit brings its tab to the front.
template <class Page, class Settings>
void cOxTextEditorNotebook<Page, Settings>::searchAllFiles(cOxTextEditorAction& action) {
  if (currentPage_ != nullptr) {
    currentPage_->executeAction(action);
    if (action.handled) return;
  }
  const int count = getNbOfNotebookPages();
  const int start = currentPage_ != nullptr ? currentPageIndex_ : -1;
  // Tabs behind the current one come first, then those before it: with five tabs and index 2
  // current the order is 3, 4, 0, 1. Without a current page start is -1, so the first loop lists
  // all tabs and the second none.
  std::vector<int> order;
  for (int i = start + 1; i < count; ++i) order.push_back(i);
  for (int i = 0; i < start; ++i) order.push_back(i);
  for (int index : order) {
    Page* page = getEditorPage(index);
    if (page == nullptr) continue;
    // Loop flags left from an earlier search are cleared so that this page starts its part afresh.
    page->clearLoopFlags();
    page->executeAction(action);
    if (!action.handled) continue;
    internalSwitch_ = true;
    switchToNotebookTab(index);
    internalSwitch_ = false;
    return;
  }
}

template <class Page, class Settings>
void cOxTextEditorNotebook<Page, Settings>::closePagesById(const std::vector<int64_t>& ids) {
  for (int64_t id : ids) {
    // Looked up anew for each id, since an earlier removal changes the map; an unknown id gives a
    // null widget, hence a null page, and is skipped.
    gtkOxWidget* widget = getEditorWidgetFromId(static_cast<int>(id));
    Page* page = pageOf(widget);
    if (page == nullptr) continue;
    cOxTextEditorAction discard(textEditorAction::req_clear_editor_forced);
    page->executeAction(discard);
    removeNotebookPageWithoutDeleting(widget, true);
  }
}

// A modified page adds two strings, so two of them give label, name, label, name. The list of
// unchanged widgets is not cleared here, so the caller has to pass an empty one.
template <class Page, class Settings>
bool cOxTextEditorNotebook<Page, Settings>::getPagesThatCanBeClosed(std::vector<void*>& unchanged,
                                                                    std::vector<std::string>& modified) const {
  modified.clear();
  for (const auto& entry : pages_) {
    if (entry.second->GetModify()) {
      modified.push_back(getNotebookPageLabel(entry.first));
      modified.push_back(entry.second->getFileName());
    } else {
      unchanged.push_back(entry.first);
    }
  }
  return !modified.empty();
}

template <class Page, class Settings>
bool cOxTextEditorNotebook<Page, Settings>::on_notebookPageCanBeRemoved(void* widget) {
  Page* page = pageOf(widget);
  if (page == nullptr) return true;
  const std::string label = getNotebookPageLabel(widget);
  // When all pages are being closed no page asks for itself; a modified one just refuses, since
  // on_allNotebookPagesCanBeRemoved puts one question for all of them. A single close is decided
  // by the page, whose handled flag is the permission.
  if (getFlagClosingAllPages()) return !page->GetModify();
  cOxTextEditorAction ask(textEditorAction::req_close_page, label);
  page->executeAction(ask);
  return ask.handled;
}

// With nothing modified the notebook may close everything itself. Otherwise the unchanged pages go
// now, the modified ones stay for the question, and false stops the general closing.
template <class Page, class Settings>
bool cOxTextEditorNotebook<Page, Settings>::on_allNotebookPagesCanBeRemoved(void* keep) {
  std::vector<void*> unchanged;
  std::vector<std::string> modified;
  if (!getPagesThatCanBeClosed(unchanged, modified)) return true;
  gtkOxWidget* current = getCurrentNotebookPage();
  bool currentUnchanged = false;
  for (void* widget : unchanged) {
    if (widget == keep) continue;
    // The current page is left until last, so that the removals before it do not each bring
    // another page to the front.
    if (widget == current) {
      currentUnchanged = true;
      continue;
    }
    removeNotebookPageWithoutDeleting(static_cast<gtkOxWidget*>(widget), true);
  }
  if (currentUnchanged && current != nullptr && pageOf(current) != nullptr) removeNotebookPageWithoutDeleting(current, true);
  // The next step and the page to keep must be set before the question goes out, because the
  // answer can come back into executeAction before passOn returns.
  storedAction_ = cOxTextEditorAction(textEditorAction::req_close_pages_forced);
  pageToKeep_ = static_cast<gtkOxWidget*>(keep);
  cOxTextEditorAction ask(textEditorAction::cb_files_must_be_saved);
  ask.stringArguments = modified;
  passOn(ask);
  return false;
}

template <class Page, class Settings>
void cOxTextEditorNotebook<Page, Settings>::on_notebookAddToContextMenu(ox3::cOxMenuEntry& menu, int index,
                                                                       unsigned phase) {
  // Other phases leave the menu alone, so the entries are added once.
  if (phase != 1) return;
  Page* page = getEditorPage(index);
  if (page == nullptr) return;
  bool anyModified = false;
  for (const auto& entry : pages_) anyModified = anyModified || entry.second->GetModify();
  menu.pushItem(commandSave, "Save", page->GetModify());
  menu.pushItem(commandSaveAll, "Save All", anyModified);
  menu.pushSeparator();
}

template <class Page, class Settings>
void cOxTextEditorNotebook<Page, Settings>::on_commandEvent(long id) {
  if (id == commandSave) {
    // The page is looked up by index when the command runs; an index that no longer leads to an
    // editor page does nothing.
    if (Page* page = getEditorPage(contextMenuPageIndex)) {
      cOxTextEditorAction save(textEditorAction::req_save_file);
      page->executeAction(save);
    }
    return;
  }
  if (id == commandSaveAll) {
    // saveAll runs whatever is stored once all saves succeed, so an older pending close must be
    // dropped here or a plain Save All would carry it out.
    storedAction_ = cOxTextEditorAction();
    saveAll();
    return;
  }
  cOxNotebookExtensions<ox3::gtkOxNotebook>::on_commandEvent(id);
}

// --- call-backs of the pages ---

template <class Page, class Settings>
void cOxTextEditorNotebook<Page, Settings>::collectPages(cOxTextEditorAction& callBack, bool changed) {
  callBack.stringArguments.clear();
  callBack.intArguments.clear();
  callBack.unsavedEdits = false;
  const std::map<void*, Page*> pages = pages_;
  for (const auto& entry : pages) {
    Page* page = entry.second;
    if (changed ? !page->checkIfFileChangedOnDisk() : !page->checkIfFileDoesNoLongerExist()) continue;
    int index = -1;
    const bool tab = getNotebookPageIndex(static_cast<gtkOxWidget*>(entry.first), index);
    // A docked page has its tab text refreshed on the way, so the display name carries the mark if
    // it is modified; a floating page gives its short file name.
    callBack.stringArguments.push_back(tab ? updateNotebookPageText(page, index, std::string())
                                           : page->getShortFileName());
    callBack.stringArguments.push_back(page->getFileName());
    callBack.intArguments.push_back(static_cast<int64_t>(page->getUniqueId()));
    if (page->getScintilla() != nullptr && page->getScintilla()->hasUnsavedEdits()) callBack.unsavedEdits = true;
  }
}

template <class Page, class Settings>
void cOxTextEditorNotebook<Page, Settings>::getFilesThatChangedOnDisk(cOxTextEditorAction& callBack) {
  collectPages(callBack, true);
}

template <class Page, class Settings>
void cOxTextEditorNotebook<Page, Settings>::getFilesThatDoNoLongerExist(cOxTextEditorAction& callBack) {
  collectPages(callBack, false);
}

// A case that breaks passes the call-back on to the owner, changed or not; one that returns keeps
// it here.
template <class Page, class Settings>
void cOxTextEditorNotebook<Page, Settings>::textEditorVirtualExecuteCallBackAction(cOxTextEditorAction& action) {
  using namespace textEditorAction;
  long long id = 0;
  // The id is read before the switch, because collectPages clears the integer arguments in two of
  // the cases.
  const bool hasId = action.getIntArgument(id, 0);
  int index = -1;
  switch (action.type) {
    case cb_focus_in:
      if (Page* page = hasId ? getEditorPageFromId(static_cast<int>(id), index) : nullptr) {
        // An index below 0 means that the page has no tab, so its window is raised. For a tab the
        // owner first hears cb_page_docked and then the focus call-back itself.
        if (index < 0) {
          bringDetachedNotebookPageToFront(page);
        } else {
          cOxTextEditorAction docked(cb_page_docked, id);
          passOn(docked);
        }
      }
      break;
    case cb_file_changed:
    case cb_other_file_shown:
      if (Page* page = hasId ? getEditorPageFromId(static_cast<int>(id), index) : nullptr)
        if (index >= 0) updateNotebookPageText(page, index, page->getFileName());
      updateCurrentFileList();
      break;
    case cb_menus_changed:
      // The tab is rewritten only when the modified state differs from the one last marked, not at
      // every change of the menus.
      if (currentPage_ != nullptr && currentPage_->getFlagTabMarkedAsModified() != settings_.menuActivation.modified) {
        currentPage_->setFlagTabMarkedAsModified(settings_.menuActivation.modified);
        updateNotebookPageText(currentPage_, currentPageIndex_, std::string());
      }
      break;
    case cb_page_request:
      if (gtkOxWidget* widget = hasId ? getEditorWidgetFromId(static_cast<int>(id)) : nullptr)
        attachNotebookPage(widget);
      return;
    case cb_file_no_longer_exists: getFilesThatDoNoLongerExist(action); break;
    case cb_file_changed_on_disk: getFilesThatChangedOnDisk(action); break;
    default: break;
  }
  passOn(action);
}

// The member definitions are in this source file, so other units can link only against types
// instantiated here; a further Page or Settings type needs its own line.
template class cOxTextEditorNotebook<cOxScintillaDetached, cOxScintillaConfiguration>;
