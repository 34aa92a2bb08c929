/*
 * Manages the widgets that float over an editor page: a status bar and two bars, find/replace and
 * goto line, where opening one hides the other. A null pointer stands for a widget not made yet;
 * the create methods fill it once, and the widget is then kept and reused. Requests to show a bar
 * end in placeBar, which turns the view's screen position into page coordinates, hands the bar
 * that area and shows it. Status messages take one of two routes, depending on the calling thread.
 */
#include "editor/pages/cOxTextEditorPage.h"

#include "editor/pages/cFindReplaceDialog.h"
#include "editor/pages/cGotoLineDialog.h"
#include "editor/view/cOxScintilla.h"
#include "gui/panels/wxCustomStatusBarImpl.h"
#include "gui/panels/wxSidebarWidget.h"

cOxTextEditorPage::cOxTextEditorPage(gtkOxWidget* parent, cOxScintillaConfiguration& settings)
    : gtkOxWidget(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_default, 0), settings_(settings) {
  createTextEditorPage();
}

cOxTextEditorPage::~cOxTextEditorPage() = default;

// Resets the pointers and deletes nothing, so it belongs to construction: called later, it would
// make the page forget live child widgets, and the create methods would build second ones.
void cOxTextEditorPage::createTextEditorPage() {
  sideBar_ = nullptr;
  statusBar_ = nullptr;
  findReplaceDialog_ = nullptr;
  gotoLineDialog_ = nullptr;
}

void cOxTextEditorPage::createStatusBar() {
  if (statusBar_ != nullptr) return;
  statusBar_ = new wxCustomStatusBarImpl(this, *this);
  statusBar_->activateStatusBar(settings_.flagStatusBar);
  statusBar_->setBackgroundStyle(oxSystemSettings::bg_style_window_2);
}

void cOxTextEditorPage::printStatusBarMessage(unsigned int severity, const std::string& message,
                                              const std::string& detail) {
  if (statusBar_ == nullptr) return;
  // GTK widgets are touched directly on the GUI thread only; from another thread the message is
  // just handed over and the raise left out.
  if (globalTimer().compareThreadId()) {
    statusBar_->printMessage(static_cast<int>(severity), message, detail);
    statusBar_->raiseStatusBar();
  } else {
    statusBar_->printMessageThreadsafe(static_cast<int>(severity), message, detail);
  }
}

bool cOxTextEditorPage::printStatusBarMessageOf(const cOxTextEditorAction& action) {
  if (statusBar_ == nullptr) return false;
  printStatusBarMessage(static_cast<unsigned>(action.getIntArgument(0)), action.getStringArgument(0),
                        action.getStringArgument(1));
  return true;
}

void cOxTextEditorPage::executeActionEditorPage(cOxTextEditorAction& action) {
  if (action.type != textEditorAction::act_option_enable_status_bar || statusBar_ == nullptr) return;
  long long value = 0;
  // An unreadable argument leaves both the bar and the setting as they were. A readable one counts
  // as a flag: 0 deactivates and stores false, 1 or 5 activates and stores true.
  if (!action.getIntArgument(value, 0)) return;
  statusBar_->activateStatusBar(value != 0);
  settings_.flagStatusBar = value != 0;
}

template <typename Bar>
void cOxTextEditorPage::placeBar(cOxScintilla* view, Bar* bar) {
  if (bar == nullptr) return;
  int x = 0, y = 0, width = 0, height = 0, pageX = 0, pageY = 0;
  getWidgetSize(width, height);
  getWidgetScreenPosition(pageX, pageY);
  if (view != nullptr) {
    int viewX = 0, viewY = 0;
    view->boxSizerVirtualGetWidgetPositionAndSize(viewX, viewY, width, height);
    // Replaces the position from the call above, of which only the size is kept. Subtracting two
    // screen positions works however deeply the view is nested: a page at (100, 50) and a view at
    // (300, 80) give x = 200, y = 30.
    view->getWidgetScreenPosition(viewX, viewY);
    x = viewX - pageX;
    y = viewY - pageY;
  }
  if (width <= 0 || height <= 0) return;
  // The bar needs the area before it can update its position in it; showing comes last so that it
  // does not appear at its former place.
  bar->availableSpaceChanged(x, y, width, height);
  bar->updatePosition(0);
  bar->raiseWidget();
  bar->showHiddenWidget(true);
}

void cOxTextEditorPage::repositionDialog(cOxScintilla* view, cFindReplaceDialog* bar) { placeBar(view, bar); }

void cOxTextEditorPage::repositionDialog(cOxScintilla* view, cGotoLineDialog* bar) { placeBar(view, bar); }

void cOxTextEditorPage::createFindReplaceDialog(cOxScintilla* view, int type) {
  if (view == nullptr) return;
  std::string text;
  // Without the focus in the view, for instance while the user types in the bar itself, the text
  // stays empty.
  if (view->checkWidgetOrChildHasFocus()) text = view->GetSelectedTextStd();
  bool place = false;
  if (findReplaceDialog_ == nullptr) {
    findReplaceDialog_ = new cFindReplaceDialog(this, settings_, *this);
    int width = 0, height = 0;
    findReplaceDialog_->getWidgetMinimumSize(width, height);
    findReplaceDialog_->resizeWidget(width, height);
    place = true;
  } else {
    place = !checkFindReplaceDialogIsShown();
  }
  findReplaceDialog_->defineDialogType(static_cast<genericFindReplaceDialog::dialog_type>(type), text);
  if (!place) return;
  // Reached only when the bar is about to appear, which keeps the two bars from covering each
  // other in the same corner.
  if (gotoLineDialog_ != nullptr) gotoLineDialog_->hideHiddenWidget(true);
  repositionDialog(view, findReplaceDialog_);
}

void cOxTextEditorPage::createGotoLineDialog(cOxScintilla* view) {
  if (view == nullptr || checkGotoLineDialogIsShown()) return;
  if (gotoLineDialog_ == nullptr) {
    gotoLineDialog_ = new cGotoLineDialog(this, settings_, *this);
    int width = 0, height = 0;
    gotoLineDialog_->getWidgetMinimumSize(width, height);
    gotoLineDialog_->resizeWidget(width, height);
  }
  repositionGotoLineDialog(view);
}

void cOxTextEditorPage::repositionGotoLineDialog(cOxScintilla* view) {
  if (findReplaceDialog_ != nullptr) findReplaceDialog_->hideHiddenWidget(true);
  repositionDialog(view, gotoLineDialog_);
  if (gotoLineDialog_ == nullptr || view == nullptr) return;
  const long long position = view->msg(SCI_GETCURRENTPOS, 0, 0);
  const long long line = view->msg(SCI_LINEFROMPOSITION, static_cast<unsigned long long>(position), 0);
  // Scintilla counts lines and positions from 0, so a caret at the very start of the text passes 0
  // and 0.
  gotoLineDialog_->setCurrentLineAndPos(static_cast<int>(line),
                                        static_cast<int>(view->msg(SCI_GETCURRENTPOS, 0, 0)));
}

void cOxTextEditorPage::repositionDialogs(cOxScintilla* view) {
  if (checkFindReplaceDialogIsShown()) {
    // With the goto-line bar hidden here, the test below fails, so one call places at most one
    // bar.
    if (gotoLineDialog_ != nullptr) gotoLineDialog_->hideHiddenWidget(true);
    repositionDialog(view, findReplaceDialog_);
  }
  if (checkGotoLineDialogIsShown()) repositionGotoLineDialog(view);
}

void cOxTextEditorPage::hideDialogs() {
  if (findReplaceDialog_ != nullptr) findReplaceDialog_->hideHiddenWidget(true);
  if (gotoLineDialog_ != nullptr) gotoLineDialog_->hideHiddenWidget(true);
}

void cOxTextEditorPage::hideDialogsGivingFocusTo(cOxScintilla* view) {
  // Read before hiding, because a hidden bar no longer holds the focus and the view would then
  // never get it.
  const bool barHadFocus = checkFindReplaceDialogHasFocus() ||
                           (gotoLineDialog_ != nullptr && gotoLineDialog_->checkWidgetOrChildHasFocus());
  hideDialogs();
  if (barHadFocus && view != nullptr) view->setFocusToWidget();
}

void cOxTextEditorPage::focusViewAfterGoTo(cOxScintilla* view, bool line) {
  if (view == nullptr) return;
  // GotoPos also drops the selection. With 120 to 160 selected, the start gives 120, while the
  // caret may stand at 160.
  view->GotoPos(static_cast<int>(line ? view->GetSelectionStart() : view->GetCurrentPos()));
  // The bar has done its work; left over the text it would hide lines and
  // keep keys the text should get.
  if (gotoLineDialog_ != nullptr) gotoLineDialog_->hideHiddenWidget(true);
  view->setFocusToWidget();
}

bool cOxTextEditorPage::checkFindReplaceDialogHasFocus() const {
  return findReplaceDialog_ != nullptr && findReplaceDialog_->checkWidgetOrChildHasFocus();
}

bool cOxTextEditorPage::checkFindReplaceDialogIsShown() const {
  return findReplaceDialog_ != nullptr && findReplaceDialog_->getFlagShown();
}

bool cOxTextEditorPage::checkGotoLineDialogIsShown() const {
  return gotoLineDialog_ != nullptr && gotoLineDialog_->getFlagShown();
}

void cOxTextEditorPage::raiseSideBar() {
  if (sideBar_ != nullptr) sideBar_->raiseSideBar();
  if (findReplaceDialog_ != nullptr) findReplaceDialog_->raiseWidget();
  if (gotoLineDialog_ != nullptr) gotoLineDialog_->raiseWidget();
  if (statusBar_ != nullptr) statusBar_->raiseStatusBar();
}

void cOxTextEditorPage::customStatusBarVirtualGetParentWindowDimension(int& width, int& height) {
  getWidgetSize(width, height);
}

// Leaves both arguments untouched, so the caller's own starting values stand as the position.
void cOxTextEditorPage::customStatusBarVirtualGetParentWindowPosition(int&, int&) {}
