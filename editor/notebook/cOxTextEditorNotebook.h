#ifndef OX_EDITOR_NOTEBOOK_COXTEXTEDITORNOTEBOOK_H
#define OX_EDITOR_NOTEBOOK_COXTEXTEDITORNOTEBOOK_H

#include <map>
#include <string>
#include <vector>

#include "editor/actions/cOxTextEditorAction.h"
#include "gui/backend/gtkOxNotebook.h"
#include "gui/panels/wxLogWidgetImplCallback.h"
#include "gui/widgets/cOxNotebookExtensions.h"

class wxLogWidgetImpl;

// The notebook of editor pages: every open file in a tab of its own that
// can float in a window and come back. It owns the pages, numbers them with
// ids from 1 that are never reused while it lives, follows the current
// page, writes the tab texts (the file name without folder, "* " in front
// while the text is modified, the full path as tool tip) and keeps the
// settings' list of open files. A hidden message log becomes the tab
// "Message Logger" on request (19).
//
// Between the editor page (its owner, which sends it requests through
// executeAction) and the pages (which send it their call-backs, passed on
// to the owner). Several modified pages are closed with one question: the
// notebook stores what to do next (170 or 171) before it asks, and the
// answer (159 save all, 161 close, 157 cancel) arrives while the question
// still runs.
//
// Page is the detachable page, Settings the editor settings; the system
// uses one instantiation. The settings and the owner outlive the notebook;
// the pages and the log widget are its child widgets. GUI thread only.
template <class Page, class Settings>
class cOxTextEditorNotebook : public cOxNotebookExtensions<ox3::gtkOxNotebook>,
                              public cOxTextEditorVirtual,
                              public wxLogWidgetImplCallback {
 public:
  // Commands of the tab menu.
  static constexpr long commandSave = 11451;
  static constexpr long commandSaveAll = 11452;

  cOxTextEditorNotebook(gtkOxWidget* parent, Settings& settings, cOxTextEditorVirtual& owner);
  ~cOxTextEditorNotebook() override;
  cOxTextEditorNotebook(const cOxTextEditorNotebook&) = delete;
  cOxTextEditorNotebook& operator=(const cOxTextEditorNotebook&) = delete;

  void createTextEditorNotebook();

  // --- pages ---
  // A new page with the next id as a tab; null when the notebook refused
  // the tab. The caller puts the view in.
  Page* createNotebookPage(const ox3::cOxString& label, bool makeCurrent);
  Page* getCurrentEditorPage() const { return currentPage_; }
  int getCurrentEditorPageIndex() const { return currentPageIndex_; }
  // Null for the log tab and for an index without tab.
  Page* getEditorPage(int index) const;
  // The first page (in page-map order) with the id; index its tab, -1 while
  // it floats. Null, index untouched, when none has it.
  Page* getEditorPageFromId(int id, int& index) const;
  gtkOxWidget* getEditorWidgetFromId(int id) const;
  // A tab's text without the "* " mark; empty for anything but a tab.
  std::string getNotebookPageLabel(void* widget) const;
  // The file name without folder (tool tip the full name), or with an
  // empty name the present text; "* " in front while modified.
  std::string updateNotebookPageText(Page* page, int index, const std::string& fileName);
  void updateCurrentPage(int index);
  // The existing files of the pages, then cb_open_files_changed.
  void updateCurrentFileList();
  const std::map<void*, Page*>& getPages() const { return pages_; }
  int getPageCounter() const { return pageCounter_; }
  wxLogWidgetImpl* getLogWidget() const { return logWidget_; }
  gtkOxWidget* getLogTab() const { return logTab_; }
  const cOxTextEditorAction& getStoredAction() const { return storedAction_; }

  // --- requests and call-backs ---
  void executeAction(cOxTextEditorAction& action);
  bool executeAction(textEditorAction::act_type number);
  void textEditorVirtualExecuteCallBackAction(cOxTextEditorAction& action) override;
  void on_commandEvent(long id) override;
  // Find next or previous over the docked pages, the current one first.
  void searchAllFiles(cOxTextEditorAction& action);
  // Each page with one of the ids discards its text and goes.
  void closePagesById(const std::vector<int64_t>& ids);
  // Unchanged page widgets appended; modified pages as pairs of label and
  // file name; true when any page is modified.
  bool getPagesThatCanBeClosed(std::vector<void*>& unchanged, std::vector<std::string>& modified) const;
  // The call-back's arguments become display name and file name, and the
  // id, of every page whose file changed on disk (gone).
  void getFilesThatChangedOnDisk(cOxTextEditorAction& callBack);
  void getFilesThatDoNoLongerExist(cOxTextEditorAction& callBack);

  // --- notebook events ---
  void on_notebookPageRemoved(void* widget) override;
  bool on_notebookPageCanBeRemoved(void* widget) override;
  bool on_allNotebookPagesCanBeRemoved(void* keep) override;
  void on_notebookPageChanged(int oldIndex, int newIndex) override;
  void on_notebookPageDetached(void* widget) override;
  void on_notebookPageAttached(void* widget) override;
  void on_notebookAddToContextMenu(ox3::cOxMenuEntry& menu, int index, unsigned phase) override;

  // --- the log widget ---
  void logWidgetVirtualSetSeverity(unsigned) override {}
  void logWidgetVirtualClearLog() override;
  void logWidgetVirtualDefineLogFile(const std::string&) override {}
  void logWidgetVirtualItemActivated(unsigned, unsigned long long, std::string, unsigned) override {}

 private:
  Page* pageOf(void* widget) const;
  void passOn(cOxTextEditorAction& action) {
    if (!closing_) owner_.textEditorVirtualExecuteCallBackAction(action);
  }
  void noTabLeft();
  void runStoredAction();
  void saveAll();
  // Tab text, refreshed with an empty name, of a page that is a tab.
  void refreshTabText(Page* page);
  void collectPages(cOxTextEditorAction& callBack, bool changed);
  // The steps of executeAction.
  void forEachPage(cOxTextEditorAction& request);
  void defineSearchStart();
  void replaceInEveryPage(cOxTextEditorAction& action);
  void showMessageLogger();
  void logMessage(cOxTextEditorAction& action);
  void closeRequested(cOxTextEditorAction& action);
  // Offered to the page in front, then to the others until one handles it;
  // act_show_file_page brings that page to the front.
  void offerToPages(cOxTextEditorAction& action);
  // The answer of a question to each page whose id it carries.
  void answerPages(cOxTextEditorAction& action);
  void removePage(cOxTextEditorAction& action);
  void closePagesForced();
  bool anyPageModified() const;

  Settings& settings_;
  cOxTextEditorVirtual& owner_;
  wxLogWidgetImpl* logWidget_ = nullptr;
  gtkOxWidget* logTab_ = nullptr;
  int pageCounter_ = 0;
  std::map<void*, Page*> pages_;
  Page* currentPage_ = nullptr;
  int currentPageIndex_ = -1;
  cOxTextEditorAction storedAction_;
  gtkOxWidget* pageToKeep_ = nullptr;
  bool internalSwitch_ = false;
  bool closing_ = false;
};

#endif  // OX_EDITOR_NOTEBOOK_COXTEXTEDITORNOTEBOOK_H
