/*
 * Implements a path label that shortens its text at the front yet remembers the whole path.
 * setLabelTruncateFront stores that path in fullText_, from which the tool tip, the copy command
 * and each refit after a resize are served.
 */
#include "editor/notebook/cOxTextEditorFileName.h"

#include "gui/backend/gtkOxClipboard.h"
#include "gui/framework/cOxClipboardTextObject.h"
#include "gui/panels/cOxAutoHiddenIndicatorWidget.h"

namespace oxTextEditorFileName {

cText::cText(gtkOxWidget* parent) : oxTextWidget(parent) {
  truncated_ = false;
  registerEventHandlers(true, true, true, false, false, false);
}

cText::~cText() = default;

bool cText::setLabelTruncateFront(const ox3::cOxString& text) {
  // Stored before the base class shortens the text, because the shown label can no longer yield
  // the whole path.
  fullText_ = text;
  truncated_ = oxTextWidget::setLabelTruncateFront(text);
  return truncated_;
}

void cText::onMenuImpl(long command) {
  if (command != copyFilePathCommand) return;
  // The clipboard owns the object from here on.
  getRoot().getClipboard().setClipboardData(
      new oxClipboardDataObject::cTextObject<oxClipboard::gtkOxDataObject, ox3::cOxString>(fullText_));
}

// The empty tip clears an earlier one once the path fits again.
void cText::on_enter(int, int) { setToolTipText(truncated_ ? fullText_ : ox3::cOxString()); }

void cText::on_rightDown(int, int) {
  if (fullText_.empty()) return;
  ox3::cOxMenuEntry menu;
  menu.pushItem(copyFilePathCommand, "Copy File Path");
  int chosen = 0;
  // A dismissed menu or a choice of 0 copies nothing.
  if (showPopupMenuDialog(menu, chosen) && chosen != 0) onMenuImpl(chosen);
}

// Refits from the full text, so a widened label regains characters it had lost.
void cText::on_size(int, int) { setLabelTruncateFront(fullText_); }

void cText::on_commandEvent(long command) { onMenuImpl(command); }

}  // namespace oxTextEditorFileName

cOxTextEditorFileName::cOxTextEditorFileName(gtkOxWidget* parent, const ox3::cOxString& text,
                                             cOxTextEditorVirtual& callBack)
    : oxTextEditorFileName::cText(parent), callBack_(callBack) {
  setWidgetLabel("cOxTextEditorFileName");
  // setLabel leaves fullText_ empty, so a right click offers no menu until a path has been set
  // through setLabelTruncateFront.
  setLabel(text);
}

cOxTextEditorFileName::~cOxTextEditorFileName() = default;

void cOxTextEditorFileName::oxAutoHiddenIndicatorWidgetVirtualShow(bool shown) {
  cOxTextEditorAction action(textEditorAction::cb_file_name_indicator, static_cast<long long>(shown ? 1 : 0));
  callBack_.textEditorVirtualExecuteCallBackAction(action);
}

// The label can also serve as the indicator of a self-hiding panel; no
// page of the editor makes one, but the combination is kept compiling.
template class cOxAutoHiddenIndicatorWidget<oxTextEditorFileName::cText>;
