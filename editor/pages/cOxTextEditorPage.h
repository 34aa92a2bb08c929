#ifndef OX_EDITOR_PAGES_COXTEXTEDITORPAGE_H
#define OX_EDITOR_PAGES_COXTEXTEDITORPAGE_H

#include <string>

#include "editor/actions/cOxTextEditorAction.h"
#include "editor/view/cOxScintillaConfiguration.h"
#include "gui/backend/gtkOxWidget.h"
#include "gui/panels/wxCustomStatusBarVirtual.h"
#include "gui/panels/wxSidebarWidgetConfiguration.h"

class cFindReplaceDialog;
class cGotoLineDialog;
class cOxScintilla;
class wxCustomStatusBarImpl;
class wxSidebarWidget;

// The base of every editor page: the standalone editor page and the page
// that is a notebook tab or floats in a window of its own. It holds what
// floats over the page instead of taking part in its layout: the status
// bar in the bottom right corner, and the find/replace and goto-line bars,
// which it places in the top right corner of the current view, never both
// at once. It also keeps the side bar its subclass makes, and prints
// status messages from any thread.
//
// The status bar, both bars and the side bar are child widgets: they go
// with the page. Each bar is made on its first request and only hidden
// afterwards. The settings outlive the page. The subclass implements the
// call-back interface (where the bars send their call-backs) and answers
// the side bar.
//
// GUI thread only, except printStatusBarMessage.
class cOxTextEditorPage : public gtkOxWidget,
                          public cOxTextEditorVirtual,
                          public wxSidebarWidgetVirtual,
                          public wxCustomStatusBarVirtual {
 public:
  // A child of the parent at (0, 0), 1 x 1, border style 1.
  cOxTextEditorPage(gtkOxWidget* parent, cOxScintillaConfiguration& settings);
  ~cOxTextEditorPage() override;
  cOxTextEditorPage(const cOxTextEditorPage&) = delete;
  cOxTextEditorPage& operator=(const cOxTextEditorPage&) = delete;

  // No side bar, status bar or bars.
  void createTextEditorPage();
  // Once: a status bar activated after the settings, background style 4.
  void createStatusBar();

  // Any thread. On the GUI thread the message shows at once and the status
  // bar is raised over the bars; from another thread it goes through the
  // status bar's locked entry and shows from the main loop. Nothing
  // without a status bar. Severity is a logger level.
  void printStatusBarMessage(unsigned int severity, const std::string& message, const std::string& detail);
  // The status-bar message call-back (73: severity, message, detail) on
  // this page's status bar; false, nothing shown, without one.
  bool printStatusBarMessageOf(const cOxTextEditorAction& action);
  // 193 (integer 0 readable): activates the status bar when it is not 0 and
  // stores the choice; nothing without status bar or argument.
  void executeActionEditorPage(cOxTextEditorAction& action);

  // --- the floating bars ---
  // Opens the find/replace bar over the view with a layout type (0 find,
  // 1 in all files, 3 replace, 4 replace in all files); the search text is
  // the view's selection while the view has the focus. A bar already shown
  // keeps its place and only changes layout and text.
  void createFindReplaceDialog(cOxScintilla* view, int type);
  // Opens the goto-line bar over the view with the caret's line and
  // position; nothing while it is shown.
  void createGotoLineDialog(cOxScintilla* view);
  // Places the shown bar over the view again.
  void repositionDialogs(cOxScintilla* view);
  void repositionGotoLineDialog(cOxScintilla* view);
  // Puts the bar in the top right corner of the view's rectangle (of the
  // page without view) and shows it at once; a view or page without area
  // leaves it untouched.
  void repositionDialog(cOxScintilla* view, cFindReplaceDialog* bar);
  void repositionDialog(cOxScintilla* view, cGotoLineDialog* bar);
  // Both at once, without sliding.
  void hideDialogs();
  // Both at once; when one of them held the keyboard focus, the view takes
  // it, since a hidden bar leaves the window without a focus (Escape).
  void hideDialogsGivingFocusTo(cOxScintilla* view);
  // After the goto-line bar's go (cb_goto_line, else cb_goto_position) was
  // carried out in the view: the bar closes and the view takes the
  // keyboard focus with the caret at the start of the line (at the
  // position) and nothing selected, so that typing goes on there and
  // replaces nothing.
  void focusViewAfterGoTo(cOxScintilla* view, bool line);
  bool checkFindReplaceDialogHasFocus() const;
  bool checkFindReplaceDialogIsShown() const;
  bool checkGotoLineDialogIsShown() const;
  // The side bar, the find/replace bar, the goto-line bar and the status
  // bar, raised in that order: the status bar ends on top.
  void raiseSideBar();

  cFindReplaceDialog* getFindReplaceDialog() const { return findReplaceDialog_; }
  cGotoLineDialog* getGotoLineDialog() const { return gotoLineDialog_; }
  wxCustomStatusBarImpl* getStatusBar() const { return statusBar_; }
  wxSidebarWidget* getSideBar() const { return sideBar_; }
  cOxScintillaConfiguration& getSettings() const { return settings_; }

  // The page's size; the status bar sits in its bottom right corner.
  void customStatusBarVirtualGetParentWindowDimension(int& width, int& height) override;
  void customStatusBarVirtualGetParentWindowPosition(int& x, int& y) override;

 protected:
  template <typename Bar>
  void placeBar(cOxScintilla* view, Bar* bar);

  cOxScintillaConfiguration& settings_;
  wxSidebarWidget* sideBar_ = nullptr;

 private:
  wxCustomStatusBarImpl* statusBar_ = nullptr;
  cFindReplaceDialog* findReplaceDialog_ = nullptr;
  cGotoLineDialog* gotoLineDialog_ = nullptr;
};

#endif  // OX_EDITOR_PAGES_COXTEXTEDITORPAGE_H
