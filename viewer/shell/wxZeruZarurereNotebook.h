#ifndef OX_VIEWER_SHELL_WXZERUZARURERENOTEBOOK_H
#define OX_VIEWER_SHELL_WXZERUZARURERENOTEBOOK_H

#include <list>
#include <map>
#include <string>
#include <vector>

#include "gui/backend/gtkOxNotebook.h"
#include "gui/panels/wxLogWidgetImpl.h"
#include "gui/panels/wxLogWidgetImplCallback.h"
#include "gui/widgets/cOxNotebookExtensions.h"
#include "viewer/shell/wxCurveDrawWidget.h"
#include "viewer/shell/wxZeruZarurereNotebookType.h"
#include "viewer/shell/wxZeruZarurereWidgetVirtual.h"

class wxZeruZarurereCommandFileEditor;
class wxZeruZarurereConfiguration;
class wxZeruZarurereConfigureWidgetImpl;

namespace zeruZarurereNotebook {

// One plot or table page, seen as page and as widget (the same object).
struct cZeruZarurerePage {
  wxCurveDrawWidget* drawArea = nullptr;
  gtkOxWidget* widget = nullptr;
};

}  // namespace zeruZarurereNotebook

template <typename Base>
class wxZeruZarurereNotebook;

// The viewer's one notebook of pages: plot, table and plug-in pages made
// by page kind with unique names, and three fixed pages (message log,
// configuration, text editor). It keeps one record per live page, keyed by
// the page's address (record order is that key order), routes actions to
// one, a named or every page, and passes its pages' call-backs on to its
// owner, the top widget.
//
// Pages are child widgets of the notebook. Removing a page only takes it
// out of the notebook: a plot page then waits in the garbage list until
// the owner asks for its destruction (act_clear_garbage). The configuration and
// the owner outlive the notebook. GUI thread only.
template <>
class wxZeruZarurereNotebook<cOxNotebookExtensions<ox3::gtkOxNotebook> >
    : public cOxNotebookExtensions<ox3::gtkOxNotebook>,
      public wxZeruZarurereWidgetVirtual,
      public wxLogWidgetImplCallback {
 public:
  using page_record = zeruZarurereNotebook::cZeruZarurerePage;

  wxZeruZarurereNotebook(gtkOxWidget* parent, wxZeruZarurereConfiguration& configuration,
                         wxZeruZarurereWidgetVirtual& owner);
  ~wxZeruZarurereNotebook() override;
  wxZeruZarurereNotebook(const wxZeruZarurereNotebook&) = delete;
  wxZeruZarurereNotebook& operator=(const wxZeruZarurereNotebook&) = delete;

  void create();
  // The message-log page: made once, a tab only once shown.
  wxLogWidgetImpl* createLogWidget();

  // --- pages ---
  // A page of kind 0 to 3 or 12 under that name, added as a tab; null for
  // any other kind or when building it throws. No name check.
  wxCurveDrawWidget* createNewTab(zeruZarurereWidgetVirtual::window_type kind, const std::string& name,
                                  bool makeCurrent, unsigned int plugin, unsigned int entry);
  // Settles the name first: an empty name is generated, an existing name
  // refused (null and the debug message "The plot window \"<name>\"
  // already exists.").
  gtkOxWidget* newTab(zeruZarurereWidgetVirtual::window_type kind, bool reuseCurrent, bool makeCurrent,
                      std::string name, std::string& createdName);
  gtkOxWidget* newTabInteractive(zeruZarurereWidgetVirtual::window_type kind, const std::string& name,
                                 std::string& createdName) {
    return newTab(kind, false, false, name, createdName);
  }
  gtkOxWidget* newTabFromMenu(zeruZarurereWidgetVirtual::window_type kind) {
    std::string created;
    return newTab(kind, false, true, std::string(), created);
  }
  std::string generateCurvePlotName(zeruZarurereWidgetVirtual::window_type kind);
  void addNotebookPage(gtkOxWidget* page, const ox3::cOxString& label, bool makeCurrent);
  void addNotebookPage(wxCurveDrawWidget* page, const ox3::cOxString& label, bool makeCurrent);

  // --- finding pages ---
  gtkOxWidget* findWidget(void* page) const;
  wxCurveDrawWidget* findDrawArea(void* page) const;
  gtkOxWidget* getWidget(int index) const;
  gtkOxWidget* getCurrentWidget() const;
  wxCurveDrawWidget* getDrawArea(int index) const;
  wxCurveDrawWidget* getCurrentDrawArea(bool onlyIfShown) const;
  bool checkCurrentDrawAreaType(zeruZarurereWidgetVirtual::window_type kind) const;
  wxCurveDrawWidget* getDrawArea(const std::string& name);
  wxCurveDrawWidget* getFirstVisibleDrawArea(bool allowOutside) const;
  wxCurveDrawWidget* getDrawAreaWithFocus();
  wxCurveDrawWidget* getDrawAreaUnderMouse() const;

  // --- requests to the current page or to every page ---
  bool highlightCurveInActiveWindow(unsigned int curve, bool a, bool b);
  void clearHighlightingInActiveWindow();
  void clearHighlightingInActiveWindow(unsigned int curve, bool flag);
  void highlightCurveInAllWindows(wxCurveDescriptionBase& curve, bool flag);
  void clearCurveHighlightingInAllWindows(wxCurveDescriptionBase& curve, bool flag);
  bool setCursorPlotWindow(const std::string& plotName, double x, bool flag);
  bool zoomBoxPlotWindow(const std::string& plotName, const std::vector<double>& box, bool flag);
  bool actionSplitVertically(const std::string& newPlotName, bool flag, const std::string& pageName,
                             std::vector<std::string>& created);
  bool actionSplitHorizontally(const std::string& newPlotName, bool flag, const std::string& pageName,
                               std::vector<std::string>& created);

  // --- fixed pages ---
  wxZeruZarurereConfigureWidgetImpl* createConfWidget();
  // The command-file editor page: made once, hidden, a tab only once
  // shown.
  wxZeruZarurereCommandFileEditor* createTextEditWidget();
  void actionShowLogFile();
  void actionShowPreferences();
  void actionShowTextEdit(bool show);
  void actionCloseConfiguration();
  static std::string getMessageLoggerTabName() { return "Message Logger"; }
  static std::string getConfigureWidgetTabName() { return "Configure"; }
  static std::string getTextEditorTabName() { return "Text Editor"; }

  // --- closing ---
  void actionCloseCurrentTab() { closeCurrentNotebookPage(false); }
  void actionCloseOtherTabs() { closeOtherNotebookPages(false); }
  void actionCloseAllTabs();
  void applicationCloses() { actionCloseAllTabs(); }
  void deletePageImpl(void* page);
  // The plot of that name goes alone when its page holds others, with its
  // page when it is the page's only plot (a table or a plug-in page of one
  // plot goes by its page's name too); false when no page has it, or with
  // an error line when it can't go alone or the name is only a page's.
  bool closePlot(const std::string& name);
  // Every page lets go of the curves of marked sections; with the flag the
  // pages this empties are removed.
  void closeAllThatIsMarked(bool closeEmptiedPages);
  // Every page but the three fixed ones is removed.
  void clear();
  // Destroys the retired pages whose worker has stopped and that hold no
  // focus; the others stay for a later call. Nothing while a pop-up menu
  // is open.
  void clearGarbage();

  void setListOfNoteBookPages(unsigned int firstId, ox3::cOxMenuEntry& menu);
  void setBusy(bool busy);

  // --- actions (dispatcher) ---
  void executeAction(wxZeruZarurereAction& action);
  void actionNewPluginTab(wxZeruZarurereAction& action);

  // --- paste and drop onto the notebook itself ---
  // Curves of this viewer (its internal target carrying its own identity)
  // go to the tab dropped on or a new page; XML, text, HTML and file names
  // go to the owner as act_drop_on_plot for the tab's page (XML beside the
  // tabs: a new page) or act_drop_on_notebook. Drops on the configuration
  // or message-log tab are refused.
  bool on_notebookDrop(int x, int y, const std::string& target, const char* data, unsigned length) override;
  // This viewer's curves into a new page (cmd_paste_curve); anything else
  // to the owner as act_paste_on_notebook.
  bool on_paste(const std::string& target, const char* data, unsigned length) override;
  // Paste (act_paste_from_sidebar, cmd_paste_curve) without a current page.
  bool executePasteAction(wxZeruZarurereAction& action);
  // act_plot_clipboard_curves naming no page: the focused, the current, the
  // first shown or a new page.
  bool actionPlotCurvesInActiveOrOtherWindow(wxZeruZarurereAction& action);
  // After a paste of cut curves (act_remove_accepted_clipboard_curves):
  // their first page lets go of them, once per cut.
  bool removeAcceptedClipBoardCurvesFromInitialPlotWindow();
  // The actions of the command-file editor page (act_query_editor_blocks_exit,
  // act_show_text_editor, act_remove_text_editor,
  // act_close_text_editor_asking, cmd_show_command_file_in_text_editor to
  // cmd_show_text_editor); false for any other number.
  bool executeTextEditorAction(wxZeruZarurereAction& action);
  // The editor page left the notebook (hidden, no longer shown) or moved
  // between its tab and a window of its own.
  void textEditorPageRemoved();
  void textEditorPageDetached(bool detached);

  // --- notebook events ---
  void on_notebookPageAdded(void* page, const std::string& label) override;
  void on_notebookPageRemoved(void* page) override;
  void on_notebookPageChanged(int previous, int current) override;
  void on_notebookPageDetached(void* page) override;
  void on_notebookPageAttached(void* page) override;
  // act_disable_file_reloading and act_reenable_file_reloading to the
  // owner (file reloading pauses meanwhile).
  void on_notebookContextMenuShown(bool shown) override;
  // At least the configured minimum plot size; a plot page's window is
  // 56 wider and 10 higher for its tool bar and margins.
  void on_estimateDetachedNotebookPageSize(void* page, int& width, int& height) override;
  // Asks the owner (act_query_popup_menu_shown) whether a pop-up menu is open.
  bool notebookCheckPopupMenuIsShown();
  // The editor page, while a tab, goes only without unsaved changes;
  // otherwise the owner hears act_editor_page_close_requested and the page
  // stays.
  bool on_notebookPageCanBeRemoved(void* page) override;
  bool on_allNotebookPagesCanBeRemoved(void* except) override;

  // --- call-backs of the pages ---
  using wxZeruZarurereWidgetVirtual::zeruZarurereVirtualCallBackAction;
  void zeruZarurereVirtualCallBackAction(wxZeruZarurereAction& action) override;
  bool zeruZarurereVirtualOnKeyDown(oxSystemSettings::key_code_type code, const std::string& text) override {
    return owner_->zeruZarurereVirtualOnKeyDown(code, text);
  }
  bool zeruZarurereVirtualOnKeyUp(oxSystemSettings::key_code_type code, const std::string& text, bool f) override {
    return owner_->zeruZarurereVirtualOnKeyUp(code, text, f);
  }
  void zeruZarurereVirtualShowAnalogPlotProperties(const wxSinglePlotWidgetImpl* plot,
                                                   const std::list<wxSinglePlotWidgetImpl*>& plots) override {
    owner_->zeruZarurereVirtualShowAnalogPlotProperties(plot, plots);
  }
  void zeruZarurereVirtualShowEyePlotProperties(wxEyePlot* plot) override {
    owner_->zeruZarurereVirtualShowEyePlotProperties(plot);
  }
  void zeruZarurereVirtualSetCursorPosition(const std::string& text) override {
    owner_->zeruZarurereVirtualSetCursorPosition(text);
  }
  void zeruZarurereVirtualSetActiveTab(gtkOxWidget* page) override;
  bool zeruZarurereVirtualCheckIsActiveTab(gtkOxWidget* page) override;
  bool zeruZarurereVirtualStatusBarMessage(unsigned severity, const std::string& text,
                                           const std::string& detail) override {
    return owner_->zeruZarurereVirtualStatusBarMessage(severity, text, detail);
  }
  bool zeruZarurereVirtualLogProgress(const std::string& text, const std::string& detail, unsigned percent,
                                      bool interrupt) override {
    return owner_->zeruZarurereVirtualLogProgress(text, detail, percent, interrupt);
  }
  void zeruZarurereVirtualCurveHighlighted(const wxCurveDescription& curve, bool flag) override {
    owner_->zeruZarurereVirtualCurveHighlighted(curve, flag);
  }
  void zeruZarurereVirtualCurveUnhighlighted(const wxCurveDescription& curve, bool flag) override {
    owner_->zeruZarurereVirtualCurveUnhighlighted(curve, flag);
  }
  void zeruZarurereVirtualCurveActivated(const wxCurveDescription& curve, bool flag) override {
    owner_->zeruZarurereVirtualCurveActivated(curve, flag);
  }
  void zeruZarurereVirtualCloseMarkedSections() override { owner_->zeruZarurereVirtualCloseMarkedSections(); }
  void zeruZarurereVirtualSetApplicationBusy(bool busy, bool flag) override {
    owner_->zeruZarurereVirtualSetApplicationBusy(busy, flag);
  }
  void zeruZarurereVirtualDisableInteractiveMode(bool disable) override {
    owner_->zeruZarurereVirtualDisableInteractiveMode(disable);
  }
  bool zeruZarurereVirtualCallBackGetWaveformParserCallbackFunctions(_ox_wp_access_functions_type& table) override {
    return owner_->zeruZarurereVirtualCallBackGetWaveformParserCallbackFunctions(table);
  }

  // --- the message-log page's call-backs ---
  void logWidgetVirtualSetSeverity(unsigned level) override;
  void logWidgetVirtualClearLog() override;
  void logWidgetVirtualDefineLogFile(const std::string&) override {}
  void logWidgetVirtualItemActivated(unsigned, unsigned long long, std::string, unsigned) override {}
  void logWidgetVirtualAttachToNotebook() override;

  // --- members ---
  std::map<void*, page_record>& pages() { return records_; }
  std::list<page_record>& garbage() { return garbage_; }
  wxZeruZarurereConfiguration* confData() const { return configuration_; }
  wxZeruZarurereWidgetVirtual* callBack() const { return owner_; }
  wxLogWidgetImpl* getLogWidget() const { return logWidget_; }
  void setLogWidget(wxLogWidgetImpl* widget) { logWidget_ = widget; }
  bool checkLogWidgetExists() const { return logWidget_ != nullptr; }
  wxZeruZarurereConfigureWidgetImpl* getConfWidget() const { return confWidget_; }
  bool checkConfWidgetExists() const { return confWidget_ != nullptr; }
  gtkOxWidget* getTextEditWidget() const;
  wxZeruZarurereCommandFileEditor* getTextEditor() const { return textEditWidget_; }

  bool flagTextEditWidgetShown = false;
  wxCurveDrawWidget* activeDrawArea = nullptr;
  // The plot page that was the current tab last; null once it closed.
  wxCurveDrawWidget* lastCurrentDrawArea = nullptr;
  bool flagBusy = false;
  bool flagPaste = false;

 private:
  // Asks the pages with act_find_plot whether one is named so.
  bool checkPageNameExists(const std::string& name);
  static gtkOxWidget* confWidgetAsWidget(wxZeruZarurereConfigureWidgetImpl* page);
  void routeAction(wxZeruZarurereAction& action);
  wxCurveDrawWidget* newDefaultPage();
  // The actions of executeAction that take more than a few lines.
  void plotClipboardCurvesInNewPage(wxZeruZarurereAction& action);
  // The page of integer argument 0, else the one named by string argument 0.
  void plotClipboardCurvesInPage(wxZeruZarurereAction& action);
  // Every page waiting to be deleted, from a copy of their list.
  void executeActionInRetiredPages(wxZeruZarurereAction& action);
  // Every tab of the plot name is shown in turn; handled when one was.
  void makeTabVisible(wxZeruZarurereAction& action);
  // The first tab of the plot name leaves the notebook, not deleted.
  void removeTab(wxZeruZarurereAction& action);
  // The pages in tab order, then the pages out of the notebook (detached,
  // or taken over by the host) in record order, until one sets the found
  // flag: every page that act_count_plots counts has its turn, so every
  // plot counted can be named.
  void askPagesInTurn(wxZeruZarurereAction& action);
  void detachOrAttachTab(const wxZeruZarurereAction& action);
  void clearCommandLogger(wxZeruZarurereAction& action);
  void showLoggerMessage(const wxZeruZarurereAction& action);
  // The created plots' names as the string arguments; handled when any.
  void splitPlot(wxZeruZarurereAction& action);
  bool isFixedPage(const gtkOxWidget* page) const;
  void registerDropFormats();
  // The tab under a point of the notebook; -1 for none.
  int tabIndexAt(int x, int y);

  std::map<void*, page_record> records_;
  std::list<page_record> garbage_;
  wxZeruZarurereConfiguration* configuration_;
  wxZeruZarurereWidgetVirtual* owner_;
  wxLogWidgetImpl* logWidget_ = nullptr;
  wxZeruZarurereConfigureWidgetImpl* confWidget_ = nullptr;
  wxZeruZarurereCommandFileEditor* textEditWidget_ = nullptr;
};

#endif  // OX_VIEWER_SHELL_WXZERUZARURERENOTEBOOK_H
