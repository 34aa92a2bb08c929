#ifndef OX_EDITOR_NOTEBOOK_COXTEXTEDITORFILENAME_H
#define OX_EDITOR_NOTEBOOK_COXTEXTEDITORFILENAME_H

#include "base/text/cOxString.h"
#include "editor/actions/cOxTextEditorAction.h"
#include "gui/widgets/oxWidgetInstances.h"

namespace oxTextEditorFileName {

// Command of the label's one menu entry, "Copy File Path".
constexpr long copyFilePathCommand = 50000;

// A one-line label for a file path that cuts the path at the front when it
// is too wide, so the file's own name stays visible. Resting the pointer
// on a shortened label shows the whole path as a tool tip; a right click
// offers to copy the whole path to the clipboard. GUI thread only.
class cText : public oxTextWidget {
 public:
  explicit cText(gtkOxWidget* parent);
  ~cText() override;

  // Shows the text, cut at the front to fit ("..." and the text without
  // its first 6, 9, 12, ... characters; texts of 6 characters or fewer
  // are never cut), keeps it as the full text and answers whether it was
  // cut.
  bool setLabelTruncateFront(const ox3::cOxString& text);
  bool getFlagTruncated() const { return truncated_; }
  const ox3::cOxString& getFullText() const { return fullText_; }

  // 50000 puts the full text on the clipboard; other commands nothing.
  void onMenuImpl(long command);

  void on_enter(int x, int y) override;
  // Opens the menu only while there is a full text.
  void on_rightDown(int x, int y) override;
  void on_size(int width, int height) override;
  void on_commandEvent(long command) override;

 protected:
  bool truncated_ = false;
  ox3::cOxString fullText_;
};

}  // namespace oxTextEditorFileName

// The file-name label above an editor view. Made by its page with the text
// "-" (shown as it is, not kept as full text), it then shows the view's
// file name through setLabelTruncateFront. The call-back is the page's and
// outlives the label.
class cOxTextEditorFileName : public oxTextEditorFileName::cText {
 public:
  cOxTextEditorFileName(gtkOxWidget* parent, const ox3::cOxString& text, cOxTextEditorVirtual& callBack);
  ~cOxTextEditorFileName() override;

  // Reports cb_file_name_indicator with the flag (1 or 0) to the call-back; nothing in
  // the editor calls it.
  void oxAutoHiddenIndicatorWidgetVirtualShow(bool shown);

 private:
  cOxTextEditorVirtual& callBack_;
};

#endif  // OX_EDITOR_NOTEBOOK_COXTEXTEDITORFILENAME_H
