/*
 * Builds the editor's child widgets from the creation flags, places them, and passes side bar
 * events on to the side bar. The constructor runs createTextEditor, which in single mode makes the
 * page and its view at once; in notebook mode the main area stays empty until setNotenbookPtr
 * hands over a notebook. Every part pointer may be null, and updateLayout passes whichever parts
 * exist to the sizer. Work that has to wait, such as menu refreshes and focus changes, is posted
 * as command events.
 */
#include "editor/frame/cOxTextEditor.h"

#include "editor/notebook/cOxFileBrowser.h"
#include "editor/notebook/cOxScintillaDetached.h"
#include "editor/pages/cFindReplaceDialog.h"
#include "editor/pages/cGotoLineDialog.h"
#include "editor/pages/cOxTextEditorDialogs.h"
#include "editor/styles/cLexerStyleLibrary.h"
#include "editor/view/cOxScintilla.h"
#include "gui/backend/gtkOxMenuBar.h"
#include "gui/panels/wxCustomStatusBarImpl.h"
#include "gui/panels/wxSidebarIndicatorWidget.h"
#include "gui/panels/wxSidebarMainWidgetSizer.h"
#include "gui/panels/wxSidebarWidget.h"

// While this constructor runs, virtual calls still resolve to this class, so the notebook hooks of
// a derived class cannot be reached here. That is why a derived class hands in its notebook
// afterwards. The 100 by 100 layout is provisional; on_size later lays out with the real size.
cOxTextEditor::cOxTextEditor(gtkOxWidget* parent, cOxScintillaConfiguration& settings, cOxTextEditorVirtual& owner,
                             int flags)
    : cOxTextEditorPage(parent, settings), owner_(owner) {
  codeCompletions_.clear();
  deferredAction_ = cOxTextEditorAction();
  dialogs_ = std::make_unique<cOxTextEditorDialogs>(this, settings, *this);
  createTextEditor(flags);
  updateLayout(100, 100);
}

cOxTextEditor::~cOxTextEditor() {
  stopTimer(cmd_changed_files_timer);
  // The destructor body runs before the members are destroyed, so the widgets go while
  // styleLibrary_, which the views hold as a plain pointer, still exists.
  destroyChildrenFirst();
}

void cOxTextEditor::destroyChildrenFirst() { destroyWidget(); }

void cOxTextEditor::createTextEditor(int flags) {
  notebookMode_ = (flags & flag_notebook) != 0;
  settings_.flagNotebook = notebookMode_;
  settings_.findReplace.flagShowAllOpenFiles = notebookMode_;
  singlePage_ = nullptr;
  buttonBar_ = nullptr;
  menuBar_ = nullptr;
  notebook_ = nullptr;
  notebookHolder_ = nullptr;
  indicatorStrip_ = nullptr;
  fileBrowser_ = nullptr;
  // Must exist before the view below is constructed, as the view receives the raw pointer.
  styleLibrary_ = std::make_unique<cLexerStyleLibrary>();
  registerEventHandlers(true, false, false, true, false, true);
  setWidgetLabel("cOxTextEditor");

  if ((flags & flag_menu_bar) != 0) {
    menuBar_ = new gtkOxMenuBar(this);
    menuBar_->showWidget();
    addMenuToMenubar();
    settings_.sidebar.showMenuBar = true;
    settings_.sidebar.toolbarStyle = sidebarWidgetConfiguration::toolbar_permanent_top;
  }
  settings_.menuActivation.clear();
  // Posted, not called: the tool bar buttons that the update also sets are created further down.
  insertCommandEvent(cmd_update_menus);

  if (notebookMode_) {
    settings_.sidebar.toolbarStyle = sidebarWidgetConfiguration::toolbar_permanent_top;
  } else {
    // The page comes first because it is both parent and call-back target of the view.
    // setScintilla then gives the page its view, after which the page can carry out actions such
    // as showing the file name label.
    singlePage_ = new cOxScintillaDetached(this, settings_, *this);
    singlePage_->createDetached();
    auto* view = new cOxScintilla(singlePage_, *singlePage_, settings_, styleLibrary_.get());
    view->msg(SCI_SETCODEPAGE, SC_CP_UTF8, 0);
    view->createScintilla();
    singlePage_->showWidget();
    singlePage_->setScintilla(view);
    cOxTextEditorAction showLabel(textEditorAction::req_show_file_name_label);
    singlePage_->executeAction(showLabel);
    view->setStyleLibrary(styleLibrary_.get());
  }

  buttonBar_ = new oxBitmapButtonBar(this, true, false);
  createStatusBar();
  createToolBarButtons(buttonBar_, notebookMode_, flags);

  settings_.sidebar.sidebarStyle = (flags & flag_side_bar) != 0 ? sidebarWidgetConfiguration::sidebar_permanent_left
                                                                : sidebarWidgetConfiguration::sidebar_off;
  // Without flag_side_bar neither the strip nor the side bar is made, hence the null checks in the
  // side bar handlers below.
  if (settings_.sidebar.sidebarStyle != sidebarWidgetConfiguration::sidebar_off) {
    indicatorStrip_ = new sidebarIndicatorWidget::cBarForIndicator(this);
    sideBar_ = new wxSidebarWidget(this, settings_.sidebar, *this, "Browser");
  }

  nextCodeCompletionId_ = 0;
  updateRecentFiles(std::string());

  insertTimerEvent(cmd_idle_timer);
  insertTimerEvent(cmd_changed_files_timer);
  startEventTimer(cmd_idle_timer, 100, false);
  startEventTimer(cmd_changed_files_timer, 1000, false);
  setWidgetAcceptsFileNameDrops(oxSystemSettings::dnd_all);
}

// Only the first notebook counts: a null one or a second one is ignored. The holder may be null,
// in which case updateLayout places the notebook itself.
void cOxTextEditor::setNotenbookPtr(cOxNotebookExtensions<ox3::gtkOxNotebook>* notebook, gtkOxWidget* holder) {
  if (notebook_ != nullptr || notebook == nullptr) return;
  notebook_ = notebook;
  notebookHolder_ = holder;
  notebook_->showWidget();
  if (notebookHolder_ != nullptr) notebookHolder_->showWidget();
  updateLayout();
  settings_.flagNotebook = true;
}

bool cOxTextEditor::addNotebookPage(const std::string& title, bool flag) {
  if (!notebookMode_) return false;
  cOxScintillaDetached* page = oxTextEditorVirtualCreateNotebookPage(title.empty() ? "New File" : title, flag);
  cOxScintilla* view = viewOf(page);
  // The hook may answer null, as the default one does, or a page without a view; both count as
  // failure, and neither the dialogs nor the focus are touched.
  if (view == nullptr) return false;
  view->setStyleLibrary(styleLibrary_.get());
  raiseSideBar();
  hideDialogs();
  // The focus is moved from a posted event, so the new page is current by the time the view is
  // looked up.
  insertCommandEvent(cmd_focus_view);
  return true;
}

int cOxTextEditor::pushCodeCompletion(const cOxScintillaCodeCompletion& tree) {
  // The identifier is set on the stored copy, not on the caller's tree: the first push answers 0
  // and leaves the counter at 1, the second answers 1. Being a std::list, the container keeps
  // pointers from findCodeCompletion valid when more trees are added.
  codeCompletions_.push_back(tree);
  cOxScintillaCodeCompletion& copy = codeCompletions_.back();
  copy.identifier = nextCodeCompletionId_;
  copy.sortVector();
  return nextCodeCompletionId_++;
}

const cOxScintillaCodeCompletion* cOxTextEditor::findCodeCompletion(unsigned int id) const {
  for (const cOxScintillaCodeCompletion& tree : codeCompletions_)
    if (tree.identifier >= 0 && static_cast<unsigned>(tree.identifier) == id) return &tree;
  return nullptr;
}

cOxScintilla* cOxTextEditor::viewOf(cOxScintillaDetached* page) {
  return page != nullptr ? page->getScintilla() : nullptr;
}

cOxScintilla* cOxTextEditor::getCurrentScintillaPage() {
  if (singlePage_ != nullptr) return singlePage_->getScintilla();
  return viewOf(oxTextEditorVirtualGetCurrentEditorPage());
}

// Goes to the owner alone. textEditorVirtualExecuteCallBackAction is the way that also falls back
// on the editor's own handling.
bool cOxTextEditor::executeCallBackAction(cOxTextEditorAction& action) {
  owner_.textEditorVirtualExecuteCallBackAction(action);
  return action.handled;
}

std::string cOxTextEditor::getCurrentFileName() {
  cOxTextEditorAction request(textEditorAction::req_get_file_name);
  // The action carries the answer back: whoever handles the request puts the name into string
  // argument 0.
  executeAction(request);
  return request.getStringArgument(0);
}

bool cOxTextEditor::clearEditor() { return executeAction(textEditorAction::act_clear_editor); }

void cOxTextEditor::updateLayout() {
  int width = 0, height = 0;
  getWidgetSize(width, height);
  updateLayout(width, height);
}

void cOxTextEditor::updateLayout(int width, int height) {
  wxSidebarMainWidgetSizer sizer(settings_.sidebar);
  sizer.horizontalSpacing = 5;
  sizer.verticalSpacing = 5;
  gtkOxWidget* main = singlePage_;
  // The holder contains the notebook, so it takes precedence. In notebook mode main is null until
  // setNotenbookPtr has run.
  if (main == nullptr) main = notebookHolder_ != nullptr ? notebookHolder_ : notebook_;
  sizer.layout(width, height, menuBar_, buttonBar_, sideBar_, main, indicatorStrip_, nullptr);
}

void cOxTextEditor::updateMenuActivation() { insertCommandEvent(cmd_update_menus); }

void cOxTextEditor::createRecentFiles() {
  if (sideBar_ == nullptr) return;
  // The browser is created once; later calls only hide the button again and repeat the layout.
  if (fileBrowser_ == nullptr) {
    fileBrowser_ = new cOxFileBrowser(static_cast<gtkOxWidget*>(sideBar_), settings_, *this);
    sideBar_->pushBackManagedWidget(fileBrowser_, "File Browser", 37);
    sideBar_->configurationChanged();
  }
  if (buttonBar_ != nullptr) buttonBar_->showButton(cmd_recent_files, false);
  updateLayout();
}

// The defaults of the hooks suit single mode: no page to create, no current page, nothing to
// execute. With them addNotebookPage fails even when the notebook flag is set.
cOxScintillaDetached* cOxTextEditor::oxTextEditorVirtualCreateNotebookPage(const ox3::cOxString&, bool) {
  return nullptr;
}

cOxScintillaDetached* cOxTextEditor::oxTextEditorVirtualGetCurrentEditorPage() { return nullptr; }

void cOxTextEditor::oxTextEditorVirtualExecuteAction(cOxTextEditorAction&) {}

void cOxTextEditor::oxTextEditorVirtualSetCodeCompletionPtr(int, const cOxScintillaCodeCompletion*) {}

void cOxTextEditor::on_display() {
  // Without a pending redraw the buffered picture is enough. Otherwise only the background is
  // painted, as the children draw themselves.
  if (!getFlagRedrawRequired()) {
    drawBufferedBitmap();
    return;
  }
  gtkOxBufferedDrawContext dc(this, false);
  dc.initWithBackgroundColour(getBackgroundStyle(), getWidgetBackgroundColour());
}

void cOxTextEditor::on_focusIn() {
  if (checkWidgetHasFocus()) insertCommandEvent(cmd_focus_view);
}

void cOxTextEditor::on_size(int width, int height) { updateLayout(width, height); }

// --- the side bar ---

void cOxTextEditor::sidebarWidgetVirtualIndicatorEntered() {
  if (sideBar_ != nullptr) sideBar_->showHiddenWidget(false);
}

void cOxTextEditor::sidebarWidgetVirtualIndicatorMoved() {
  if (sideBar_ == nullptr) return;
  sideBar_->indicatorMoved();
  raiseSideBar();
}

void cOxTextEditor::sidebarWidgetVirtualIndicatorClicked() {
  if (sideBar_ != nullptr) sideBar_->showHiddenWidget(true);
}

void cOxTextEditor::sidebarWidgetVirtualIndicatorClicked(unsigned page) {
  if (sideBar_ == nullptr) return;
  sideBar_->switchToPage(page);
  sideBar_->showHiddenWidget(true);
}

void cOxTextEditor::sidebarWidgetVirtualResized() {
  if (sideBar_ != nullptr) updateLayout();
}

void cOxTextEditor::sidebarWidgetVirtualCloseButtonHit() {
  // A side bar in the sidebar_permanent_host style ignores the close button.
  if (sideBar_ == nullptr || settings_.sidebar.sidebarStyle == sidebarWidgetConfiguration::sidebar_permanent_host)
    return;
  sideBar_->closeButtonHit();
  updateLayout();
  raiseSideBar();
}

void cOxTextEditor::sidebarWidgetVirtualPermanentButtonHit() {
  if (sideBar_ == nullptr) return;
  sideBar_->permanentButtonHit();
  updateLayout();
  raiseSideBar();
}

void cOxTextEditor::sidebarWidgetVirtualTemporaryButtonHit() {
  if (sideBar_ == nullptr) return;
  sideBar_->temporaryButtonHit();
  updateLayout();
  raiseSideBar();
}

void cOxTextEditor::sidebarWidgetVirtualStyleChanged() {
  if (sideBar_ == nullptr) return;
  // A permanent side bar is a child of the editor and gets its own place in the layout. In the
  // other styles it becomes a child of the main area, so that it can lie over the text. With no
  // main area yet it keeps its present parent.
  if (settings_.sidebar.checkGuiUsePermanentSidebar()) {
    sideBar_->reparentWidget(static_cast<gtkOxWidget*>(this));
    sideBar_->showWidget();
  } else {
    gtkOxWidget* main = notebookHolder_ != nullptr ? notebookHolder_
                        : notebook_ != nullptr     ? static_cast<gtkOxWidget*>(notebook_)
                                                   : singlePage_;
    if (main != nullptr) sideBar_->reparentWidget(main);
  }
  updateLayout();
  raiseSideBar();
}

void cOxTextEditor::sidebarWidgetVirtualSidebarShown(bool shown) {
  if (sideBar_ == nullptr) return;
  // The strip can be dragged only while the side bar is hidden.
  sideBar_->setFlagIndicatorCanBeDragged(!shown);
  raiseSideBar();
}

bool cOxTextEditor::sidebarWidgetVirtualCheckSidebarCanBeClosed() {
  // The side bar stays open while the mouse is over the indicator strip; without a strip or a side
  // bar nothing prevents closing.
  return sideBar_ == nullptr || indicatorStrip_ == nullptr || !indicatorStrip_->checkMouseIsOverWidget();
}
