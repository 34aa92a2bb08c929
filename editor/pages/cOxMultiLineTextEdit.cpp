/*
 * Wraps one editor view so that it can be used like an ordinary text field. Text and caret calls
 * become Scintilla messages to the view, while read-only and scrolling go to it as editor actions.
 * In the other direction the view reports to the box through
 * textEditorVirtualExecuteCallBackAction, which forwards command ids to the parent or runs a Ctrl
 * shortcut on the view. Nothing reaches the view before createTextEdit has built it.
 */
#include "editor/pages/cOxMultiLineTextEdit.h"

#include <cctype>

#include "editor/view/cOxScintilla.h"
#include "gui/backend/gtkOxDrawContext.h"
#include "gui/framework/cOxBoxSizer.h"

namespace ox3 {

cOxMultiLineTextEdit::cOxMultiLineTextEdit(gtkOxWidget* parent)
    : gtkOxWidget(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_default, 0) {
  setWidgetLabel("cOxMultiLineTextEdit");
}

// settings is a member and so is destroyed before the gtkOxWidget base destructor runs. Leaving
// the child view to that base would let it outlive the settings it refers to.
cOxMultiLineTextEdit::~cOxMultiLineTextEdit() {
  // The view uses the settings: it goes first.
  destroyWidget();
}

// The three command ids are reset here, so a parent must set them after this call or it gets no
// events. While the view is being built they are 0, which keeps early reports from reaching the
// parent.
void cOxMultiLineTextEdit::createTextEdit() {
  view = nullptr;
  focusInCommandId = focusOutCommandId = modifiedCommandId = 0;
  view = new cOxScintilla(this, *this, settings);
  view->createScintilla();
  auto* sizer = new cOxBoxSizer(1, 1);
  sizer->maxPaddingVer = 1;
  sizer->maxPaddingHor = 1;
  sizer->addManagedWidget(view);
  setBoxSizer(sizer);
  setWidgetMinimumSize(200, 200);
  registerEventHandlers(true, false, false, true, false, false);
}

void cOxMultiLineTextEdit::setText(const std::string& text) {
  // The text is passed as a zero-terminated string, so anything after an embedded zero byte is
  // left out.
  if (view != nullptr) view->msg(SCI_SETTEXT, 0, reinterpret_cast<unsigned long long>(text.c_str()));
}

std::string cOxMultiLineTextEdit::getText() { return view != nullptr ? view->GetTextStd() : std::string(); }

void cOxMultiLineTextEdit::insertText(const std::string& text) {
  if (view == nullptr) return;
  // The caret stays in front of the inserted text. Inserting "ab" and then "cd" without moving it
  // therefore gives "cdab"; code that appends must move the caret itself.
  const long long position = view->msg(SCI_GETCURRENTPOS, 0, 0);
  view->msg(SCI_INSERTTEXT, static_cast<unsigned long long>(position), reinterpret_cast<unsigned long long>(text.c_str()));
}

// Counts bytes, not characters: an "é" stored as UTF-8 adds 2. Caret positions use the same unit.
// Without a view the result is 0, just as for an empty text.
int cOxMultiLineTextEdit::getTextSize() const {
  return view != nullptr ? static_cast<int>(view->msg(SCI_GETLENGTH, 0, 0)) : 0;
}

int cOxMultiLineTextEdit::getCursorPosition() const {
  return view != nullptr ? static_cast<int>(view->msg(SCI_GETCURRENTPOS, 0, 0)) : 0;
}

void cOxMultiLineTextEdit::setCursorPosition(int position) {
  if (view == nullptr) return;
  const auto p = static_cast<unsigned long long>(static_cast<long long>(position));
  // Moving the current position alone leaves the anchor behind and would select the text between
  // them. The next two messages collapse the selection to p. The search anchor is taken from the
  // selection, so it has to come last.
  view->msg(SCI_SETCURRENTPOS, p, 0);
  view->msg(SCI_SETSELECTIONSTART, p, 0);
  view->msg(SCI_SETSELECTIONEND, p, 0);
  view->msg(SCI_SEARCHANCHOR, 0, 0);
}

void cOxMultiLineTextEdit::setCursorPosition(int x, int y) {
  if (view == nullptr) return;
  setCursorPosition(static_cast<int>(view->msg(SCI_POSITIONFROMPOINT, static_cast<unsigned long long>(static_cast<long long>(x)),
                                               static_cast<unsigned long long>(static_cast<long long>(y)))));
}

bool cOxMultiLineTextEdit::getFlagReadOnly() const {
  return view != nullptr && view->msg(SCI_GETREADONLY, 0, 0) != 0;
}

// Goes through the action path, 46 to set and 47 to clear. The result is dropped, so without a
// view the call has no effect.
void cOxMultiLineTextEdit::setFlagReadOnly(bool readOnly) {
  cOxTextEditorAction action(readOnly ? 46 : 47);
  executeAction(action);
}

void cOxMultiLineTextEdit::scrollToEnd() {
  cOxTextEditorAction action(textEditorAction::req_document_end);
  executeAction(action);
}

bool cOxMultiLineTextEdit::executeAction(cOxTextEditorAction& action) {
  return view != nullptr && view->executeAction(action);
}

bool cOxMultiLineTextEdit::setWidgetAcceptsDrops(const std::string& format, oxSystemSettings::dnd_type kind,
                                                 bool atFront) {
  return view != nullptr && view->setWidgetAcceptsDrops(format, kind, atFront);
}

void cOxMultiLineTextEdit::clearWidgetDropFormats() {
  gtkOxWidget::clearWidgetDropFormats();
  if (view != nullptr) view->clearWidgetDropFormats();
}

void cOxMultiLineTextEdit::on_display() {
  if (!getFlagRedrawRequired()) {
    drawBufferedBitmap();
    return;
  }
  gtkOxBufferedDrawContext dc(this, false);
  dc.initWithBackgroundColour(getBackgroundStyle(), getWidgetBackgroundColour());
  // Drawn by the box around the view, in the space the sizer's 1-pixel padding leaves free.
  dc.drawBorderAroundWidget(static_cast<gtkOxWidget*>(view));
}

bool cOxMultiLineTextEdit::on_keyDown(oxSystemSettings::key_code_type, const std::string& text) {
  // Hands the key to the box's own call-back, so shortcuts behave the same whether the box or its
  // view received them.
  if (text.size() == 1 && checkCtrlIsDown()) {
    cOxTextEditorAction shortcut(textEditorAction::cb_control_key,
                                 static_cast<long long>(static_cast<signed char>(text[0])));
    textEditorVirtualExecuteCallBackAction(shortcut);
  }
  return true;
}

bool cOxMultiLineTextEdit::boxSizerVirtualSetFocusForTraversal(int& steps, bool forward, bool& searching,
                                                               bool consider) {
  // The keyboard focus lives in the view's control, not in the box.
  if (view != nullptr) return setFocusForButtonTraversal(static_cast<gtkOxWidget*>(view), steps, forward, searching, consider);
  return setFocusForButtonTraversal(static_cast<gtkOxWidget*>(this), steps, forward, searching, consider);
}

void cOxMultiLineTextEdit::forwardToParent(unsigned id) {
  if (id != 0 && getParentWidgetPtr() != nullptr) getParentWidgetPtr()->forwardCommandEvent(id);
}

void cOxMultiLineTextEdit::textEditorVirtualExecuteCallBackAction(cOxTextEditorAction& action) {
  switch (action.type) {
    case textEditorAction::cb_focus_in: forwardToParent(focusInCommandId); break;
    case textEditorAction::cb_focus_out: forwardToParent(focusOutCommandId); break;
    case textEditorAction::cb_modified: forwardToParent(modifiedCommandId); break;
    case textEditorAction::cb_control_key: {
      if (view == nullptr) break;
      // The argument may be a sign-extended byte, for example -23. Masking gives 233, which
      // std::toupper accepts, whereas a negative value other than EOF is undefined for it.
      // Upper-casing makes 'z' and 'Z' the same shortcut.
      switch (std::toupper(static_cast<int>(action.getIntArgument(0)) & 0xFF)) {
        case 'A': view->msg(SCI_SELECTALL, 0, 0); break;
        case 'L': view->msg(SCI_LOWERCASE, 0, 0); break;
        case 'U': view->msg(SCI_UPPERCASE, 0, 0); break;
        case 'Y': view->Redo(); break;
        case 'Z': view->Undo(); break;
        default: break;
      }
      break;
    }
    default:
      break;
  }
}

}  // namespace ox3
