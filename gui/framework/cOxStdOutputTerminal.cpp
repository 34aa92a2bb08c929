#include "gui/framework/cOxStdOutputTerminal.h"

namespace oxStdOutputTerminal {

cTextEdit::cTextEdit(gtkOxTopWidget* parent)
    : gtkOxWidget(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_default, 0) {
  setFlagEnableLoggerForWidget(false);
  auto* sizer = new cOxBoxSizer();
  sizer->maxPaddingVer = sizer->maxPaddingHor = 2;
  setBoxSizer(sizer);
  multiLineEdit_ = new gtkOxMultiLineEdit(this, false);
  multiLineEdit_->setFlagReadOnly(true);
  multiLineEdit_->setFlagEnableLoggerForWidget(false);
  buttonBar_ = new oxNativeButtonBar(this, true, true);
  buttonBar_->setFlagEnableLoggerForWidget(false);
  buttonBar_->pushButton("Clear", clearCommand);
  sizer->addManagedWidget(multiLineEdit_);
  sizer->addManagedWidget(buttonBar_);
  sizer->setRowIsGrowable(1, false);
}

void cTextEdit::appendText(const std::string& text) {
  if (multiLineEdit_ == nullptr) return;
  const ox3::cOxString current = multiLineEdit_->getText();
  if (current.size() > trimThreshold) {
    size_t start = current.size() - keptTail;
    while (start < current.size() && (static_cast<unsigned char>(current[start]) & 0xC0) == 0x80) ++start;
    const ox3::cOxString kept = current.subString(start);
    multiLineEdit_->setText("");
    multiLineEdit_->insertText(kept);
  }
  multiLineEdit_->insertText(text);
  multiLineEdit_->scrollToEnd();
}

void cTextEdit::on_commandEvent(long id) {
  if (id == clearCommand && multiLineEdit_ != nullptr) multiLineEdit_->setText("");
}

}  // namespace oxStdOutputTerminal

cOxStdOutputTerminal::cOxStdOutputTerminal(gtkOxWidget* parent) : gtkOxTopWidget(parent, true) {
  setFlagEnableLoggerForWidget(false);
  textEdit_ = new oxStdOutputTerminal::cTextEdit(this);
  setContents("Std Out", textEdit_);
  setFlagRefuseClose(true);
  resizeWidget(0, 0, 400, 500);
}
