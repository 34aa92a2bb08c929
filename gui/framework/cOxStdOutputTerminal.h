#ifndef OX_GUI_FRAMEWORK_COXSTDOUTPUTTERMINAL_H
#define OX_GUI_FRAMEWORK_COXSTDOUTPUTTERMINAL_H

#include <string>

#include "gui/backend/gtkOxEdit.h"
#include "gui/backend/gtkOxTopWidget.h"
#include "gui/widgets/oxWidgetInstances.h"

namespace oxStdOutputTerminal {

// The terminal's contents: a read-only text area over a bar with the one
// "Clear" button at its right end. Only the text area grows with the
// window. The text keeps a bounded tail: an append that finds more than
// 10000 bytes first cuts the text to its last 1000 (moved forward to the
// next character boundary, so no UTF-8 character is split).
class cTextEdit : public gtkOxWidget {
 public:
  static constexpr long clearCommand = 12262;
  static constexpr size_t trimThreshold = 10000;
  static constexpr size_t keptTail = 1000;

  explicit cTextEdit(gtkOxTopWidget* parent);
  ~cTextEdit() override = default;

  // Appends at the end and scrolls the end into view.
  void appendText(const std::string& text);
  gtkOxMultiLineEdit* getMultiLineEdit() const { return multiLineEdit_; }
  oxNativeButtonBar* getButtonBar() const { return buttonBar_; }

  // "Clear" empties the text; other commands stop here.
  void on_commandEvent(long id) override;

 private:
  gtkOxMultiLineEdit* multiLineEdit_ = nullptr;  // a child
  oxNativeButtonBar* buttonBar_ = nullptr;       // a child
};

}  // namespace oxStdOutputTerminal

// A top-level window "Std Out" showing text its owner appends (see
// cTextEdit). The window manager cannot close it: it lives until its owner
// deletes it. The owner shows it with showWidget. GUI thread only.
class cOxStdOutputTerminal : public gtkOxTopWidget {
 public:
  explicit cOxStdOutputTerminal(gtkOxWidget* parent);
  ~cOxStdOutputTerminal() override = default;

  void appendText(const std::string& text) { textEdit_->appendText(text); }
  oxStdOutputTerminal::cTextEdit* getTextEdit() const { return textEdit_; }

 private:
  oxStdOutputTerminal::cTextEdit* textEdit_;  // a child
};

#endif  // OX_GUI_FRAMEWORK_COXSTDOUTPUTTERMINAL_H
