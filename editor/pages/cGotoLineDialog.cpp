/*
 * Turns typed line numbers and positions into requests to the bar's owner. Button clicks, Return
 * and the fields' focus events arrive as command events in the bar's on_commandEvent, which keeps
 * the mode flag in step with the focused field and reads that field when go is asked for. Results
 * leave through callBack as actions with 0-based integers. Keys are offered to the bar first, then
 * to the contents' Tab and Return handling. The caret label is separate: it changes through
 * executeAction and plays no part in where go leads.
 */
#include "editor/pages/cGotoLineDialog.h"

#include "editor/pages/editorFloatingBar.h"

namespace gotoLineDialog {

namespace {

// The 0-based index of a field's number; see getLineNumber.
int gotoLineFieldIndex(gtkOxSingleLineEdit& field) {
  // "12" gives 11. A value such as 3000000000 fits unsigned but turns negative in the cast, so
  // callers must treat any negative result as no target, not just -1.
  unsigned value = 0;
  if (!field.toUnsignedInt(value) || value == 0) {
    field.setText(ox3::cOxString());
    return -1;
  }
  return static_cast<int>(value - 1);
}

// The index is widened before 1 is added, because 2147483647 + 1 would overflow an int. Index 11
// is shown as "12", and -1 empties the field.
void gotoLineSetField(gtkOxSingleLineEdit& field, int index) {
  field.setText(index < 0 ? std::string() : std::to_string(static_cast<long long>(index) + 1));
}

}  // namespace

cDialogControls::cDialogControls(gtkOxWidget* parent)
    : gtkOxWidget(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_default, 0) {
  setWidgetLabel("cDialogControls");
  // The fields' focus events go on to the bar.
  setFlagForwardCommandEvents(true);
  lineLabel = new oxTextWidget(this, ox3::cOxString("Line Number  "));
  positionLabel = new oxTextWidget(this, ox3::cOxString("Text Position  "));
  lineField = new gtkOxSingleLineEdit(this, 0);
  positionField = new gtkOxSingleLineEdit(this, 0);
  // These ids travel up to cGotoLineDialog::on_commandEvent, where they choose between line and
  // position mode. Without them the go command would keep reading the field chosen earlier.
  lineField->setEventIdForFocusInEvent(cmd_line_focused);
  positionField->setEventIdForFocusInEvent(cmd_position_focused);
  lineField->limitToIntegerValues(true);
  positionField->limitToIntegerValues(true);
  auto* sizer = new cOxBoxSizer(2, 2);
  sizer->setGrowableDefaults(false, true);
  sizer->addManagedWidget(lineLabel);
  sizer->addManagedWidget(lineField);
  sizer->addManagedWidget(positionLabel);
  sizer->addManagedWidget(positionField);
  setBoxSizer(sizer);
  // Measured once all four widgets are in the sizer, since the widget itself starts out as 1 x 1.
  int width = 0, height = 0;
  sizer->computeMinimumSize(width, height, true);
  setWidgetMinimumSize(width, height);
  setBackgroundStyle(oxSystemSettings::bg_style_window_2);
  lineField->setFocusToWidget();
}

int cDialogControls::getLineNumber() { return gotoLineFieldIndex(*lineField); }

int cDialogControls::getTextPosition() { return gotoLineFieldIndex(*positionField); }

void cDialogControls::setLineNumber(int line) { gotoLineSetField(*lineField, line); }

void cDialogControls::setTextPosition(int position) { gotoLineSetField(*positionField, position); }

// When nothing has changed the buffered picture is reused. Otherwise just the background is
// painted here.
void cDialogControls::on_display() {
  if (!getFlagRedrawRequired()) {
    drawBufferedBitmap();
    return;
  }
  gtkOxBufferedDrawContext dc(this, false);
  dc.initWithBackgroundColour(getBackgroundStyle(), getWidgetBackgroundColour());
}

bool cDialogControls::boxSizerVirtualCheckWidgetOrChildHasFocus() const {
  return checkWidgetHasFocus() || checkIfChildHasFocus() || lineField->checkWidgetHasFocus() ||
         positionField->checkWidgetHasFocus();
}

cGenericGotoLineDialog::cGenericGotoLineDialog(gtkOxWidget* parent)
    : gtkOxWidget(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_default, 0) {
  createGotoLineDialog();
}

// Runs from the constructor, so fields and buttons exist before the derived bar's constructor body
// starts.
void cGenericGotoLineDialog::createGotoLineDialog() {
  setWidgetLabel("cGenericGotoLineDialog");
  registerEventHandlers(true, true, true, true, false, false);
  buttons = new oxBitmapButtonBar(this, false, false);
  buttons->pushButton(71u, ox3::cOxString("Close Dialog"), cmd_close);
  buttons->pushButton(69u, ox3::cOxString("Goto Line Or File Position"), cmd_go);
  fields = new cDialogControls(this);
  fields->showWidget();
  // Wide enough for the longest line and position expected.
  caretLabel = new oxTextWidget(this, ox3::cOxString("Line : 999999999999, Position : 9999999999       "));
  // The minimum size is computed while caretLabel still holds its long placeholder text, so later,
  // shorter captions fit without a new layout. Slot 2 of the grid gets no widget.
  auto* sizer = new cOxBoxSizer(2, 2);
  sizer->setColIsGrowable(0, false);
  sizer->maxPaddingVer = sizer->maxPaddingHor = 5;
  sizer->setManagedWidget(0, buttons);
  sizer->setManagedWidget(1, fields);
  sizer->setManagedWidget(3, caretLabel);
  setBoxSizer(sizer);
  int width = 0, height = 0;
  sizer->computeMinimumSize(width, height, false);
  setWidgetMinimumSize(width + 15, height + 10);
  // The height is the same in both limits, so just the width can grow, up to three times the
  // minimum. With a computed width of 300 the range is 315 to 945.
  setWidgetMaximumSize(3 * (width + 15), height + 10);
}

void cGenericGotoLineDialog::setCurrentLineAndPos(int line, int position) {
  if (caretLabel == nullptr) return;
  caretLabel->setLabel(ox3::cOxString("Line: " + std::to_string(static_cast<long long>(line) + 1) +
                                      ", Position : " + std::to_string(static_cast<long long>(position) + 1) + "  "));
}

bool cGenericGotoLineDialog::on_keyDown(oxSystemSettings::key_code_type key, const std::string&) {
  switch (key) {
    case oxSystemSettings::key_tab:
    case oxSystemSettings::key_shift_tab:
      // Two fields: forward and backward both reach the other one.
      if (fields->lineField->checkWidgetHasFocus())
        fields->positionField->setFocusToWidget();
      else
        fields->lineField->setFocusToWidget();
      return true;
    // Return posts the same command as the go button, so both take the one path through
    // on_commandEvent. The target is not read here.
    case oxSystemSettings::key_return: insertCommandEvent(cmd_go); return true;
    default: return false;
  }
}

}  // namespace gotoLineDialog

cGotoLineDialog::cGotoLineDialog(gtkOxWidget* parent, cOxScintillaConfiguration& settings,
                                 cOxTextEditorVirtual& owner)
    : cOxAutoHiddenWidget<gotoLineDialog::cGenericGotoLineDialog>(parent), settings_(&settings), owner_(&owner) {
  setWidgetLabel("cGotoLineDialog");
  editorFloatingBar::setUpFloatingBar(*this);
  // Set after the floating bar is set up, because on_commandEvent ignores commands until this flag
  // is true. Line mode matches the line field, which received the focus when the controls were
  // built.
  ready_ = true;
  lineMode_ = true;
  setBackgroundStyle(oxSystemSettings::bg_style_window_2);
  setBorderStyle(3);
}

cGotoLineDialog::~cGotoLineDialog() = default;

bool cGotoLineDialog::executeAction(cOxTextEditorAction& action) {
  if (action.type == textEditorAction::req_show_caret_in_goto_line_bar)
    setCurrentLineAndPos(static_cast<int>(action.getIntArgument(0)), static_cast<int>(action.getIntArgument(1)));
  return true;
}

void cGotoLineDialog::callBack(cOxTextEditorAction& action) { owner_->textEditorVirtualExecuteCallBackAction(action); }

void cGotoLineDialog::on_commandEvent(long id) {
  if (!ready_) return;
  switch (id) {
    // The owner is told before hiding starts. on_hide sends the same call-back, so an owner can
    // hear it twice for one closing and should not count the reports.
    case gotoLineDialog::cmd_close: {
      cOxTextEditorAction closed(textEditorAction::cb_goto_line_bar_hidden);
      callBack(closed);
      hideHiddenWidget(true);
      break;
    }
    case gotoLineDialog::cmd_go: {
      // A negative index covers an empty field, 0 and a number too large, and then the owner hears
      // nothing. Typing 12 in line mode sends action 174 with 11; in position mode it sends 176
      // with 11.
      const int index = lineMode_ ? fields->getLineNumber() : fields->getTextPosition();
      if (index >= 0) {
        cOxTextEditorAction go(lineMode_ ? 174 : 176, static_cast<long long>(index));
        callBack(go);
      }
      break;
    }
    case gotoLineDialog::cmd_line_focused:
      // Also reached through Tab, which moves the focus and thereby raises the focus event.
      // Passing -1 empties the other field, so the number on display belongs to the current mode.
      lineMode_ = true;
      fields->setTextPosition(-1);
      break;
    case gotoLineDialog::cmd_position_focused:
      lineMode_ = false;
      fields->setLineNumber(-1);
      break;
    default: break;
  }
}

bool cGotoLineDialog::on_keyDown(oxSystemSettings::key_code_type key, const std::string& text) {
  // Moving keys are tested before the Ctrl test, so a moving key pressed with Ctrl is still
  // reported as a move. act_none means the key is not one of them.
  const unsigned number = textEditorAction::navigationKeyCallBack(static_cast<unsigned>(key));
  if (number != textEditorAction::act_none) {
    cOxTextEditorAction moved(number);
    callBack(moved);
    return true;
  }
  // One-byte texts alone count as characters. The byte is sent sign-extended, so 0xE9 arrives as
  // -23 and a receiver has to mask it with 0xFF to get the byte back.
  if (text.size() == 1 && (key == oxSystemSettings::key_control || checkCtrlIsDown())) {
    cOxTextEditorAction control(textEditorAction::cb_control_key,
                                static_cast<long long>(static_cast<signed char>(text[0])));
    callBack(control);
    return true;
  }
  return gotoLineDialog::cGenericGotoLineDialog::on_keyDown(key, text);
}

void cGotoLineDialog::on_show() {
  // Focusing the line field raises cmd_line_focused, so a bar shown again returns to line mode and
  // loses any position typed earlier.
  fields->lineField->setFocusToWidget();
  cOxTextEditorAction shown(textEditorAction::cb_goto_line_bar_shown);
  callBack(shown);
}

void cGotoLineDialog::on_hide() {
  cOxTextEditorAction hidden(textEditorAction::cb_goto_line_bar_hidden);
  callBack(hidden);
}

void cGotoLineDialog::on_display() { onDisplayResizeBarsImpl(); }
