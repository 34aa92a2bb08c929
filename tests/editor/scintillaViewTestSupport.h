#ifndef OX_TESTS_EDITOR_SCINTILLAVIEWTESTSUPPORT_H
#define OX_TESTS_EDITOR_SCINTILLAVIEWTESTSUPPORT_H

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/view/cOxScintilla.h"
#include "gui/backend/gtkOxTopWidget.h"
#include "tests/editor/editorTestSupport.h"
#include "tests/support/oxTestLoggerSink.h"

namespace ox3::test {

// The owner of an editor view: every call-back it was handed, whole, and
// an answer the test sets for some of them (the action is passed in and may
// be changed, e.g. marked handled).
class cViewOwner : public cOxTextEditorVirtual {
 public:
  void textEditorVirtualExecuteCallBackAction(cOxTextEditorAction& action) override {
    if (answer) answer(action);
    actions.push_back(action);
  }
  std::vector<cOxTextEditorAction> of(unsigned number) const {
    std::vector<cOxTextEditorAction> found;
    for (const cOxTextEditorAction& a : actions)
      if (a.type == number) found.push_back(a);
    return found;
  }
  int count(unsigned number) const { return static_cast<int>(of(number).size()); }
  void clear() { actions.clear(); }

  std::vector<cOxTextEditorAction> actions;
  std::function<void(cOxTextEditorAction&)> answer;
};

// An editor view of 500 x 300 pixels, created as a page creates it, in a
// top window at (200, 150); shown only when asked (keys, clicks, pixels).
class cScintillaViewFixture {
 public:
  bool open(bool shown, const std::string& title = "Editor view", cLexerStyleLibrary* library = nullptr) {
    root = std::make_unique<gtkApplicationRoot>();
    root->setLoggerCallBack(&log);
    top = new gtkOxTopWidget(*root, nullptr, 520, 320);
    page = new cRecordingWidget(top);
    top->setContents(title, page);
    view = new cOxScintilla(page, owner, settings, library);
    view->createScintilla();
    view->viewId = 7;
    view->resizeWidget(0, 0, 500, 300);
    gtk_widget_realize(view->getGtkWidget());
    owner.clear();
    if (!shown) return true;
    gtk_window_move(GTK_WINDOW(top->getGtkWidget()), 200, 150);
    gtk_widget_show_all(top->getGtkWidget());
    if (!gtkPumpUntil([&] { return (xWindow = x.findWindowByTitle(title)) != 0; })) return false;
    if (!gtkPumpUntil([&] { return x.isViewable(xWindow) && view->checkWidgetIsShown(); })) return false;
    gtkPumpFor(50);
    x.focusWindow(xWindow);
    view->GrabSCIFocus();
    gtkPumpFor(50);
    return true;
  }
  ~cScintillaViewFixture() {
    delete top;
    gdk_flush();
    if (root) root->setLoggerCallBack(nullptr);
    root.reset();
  }

  void type(KeySym key, const std::vector<KeySym>& modifiers = {}) {
    x.type(key, modifiers);
    gtkPumpFor(40);
  }
  // The colour of the change bar beside a line, read from the screen.
  unsigned changeBarPixel(int line) {
    int wx = 0, wy = 0;
    view->getWidgetScreenPosition(wx, wy);
    const int y = wy + static_cast<int>(view->TextHeight(line)) * (line - static_cast<int>(view->GetFirstVisibleLine())) +
                  static_cast<int>(view->TextHeight(line)) / 2;
    return x.screenPixel(wx + view->lineNumberMarginWidth + 1, y);
  }
  // The marks of the change bar on a line: 23 red, 24 green, 0 none, as
  // the view holds them.
  int changeMark(int line) { return changeMarkOf(view->changeBarMarks(line)); }
  // The same as the control holds them for drawing.
  int shownChangeMark(int line) { return changeMarkOf(view->MarkerGet(line)); }
  static int changeMarkOf(long long marks) {
    if ((marks & (1 << 23)) != 0) return 23;
    if ((marks & (1 << 24)) != 0) return 24;
    return 0;
  }

  cXTestClient x;
  oxTestLoggerSink log;
  cViewOwner owner;
  cOxScintillaConfiguration settings;
  std::unique_ptr<gtkApplicationRoot> root;
  gtkOxTopWidget* top = nullptr;
  cRecordingWidget* page = nullptr;
  cOxScintilla* view = nullptr;
  Window xWindow = 0;
};

// Sets a file's modification time to the nanosecond, as another program's
// write or a restore from a backup would leave it.
inline bool viewSetModificationTime(const std::string& path, long long seconds, long nanoseconds) {
  timespec times[2];
  times[0].tv_sec = static_cast<time_t>(seconds);
  times[0].tv_nsec = nanoseconds;
  times[1] = times[0];
  return ::utimensat(AT_FDCWD, path.c_str(), times, 0) == 0;
}

}  // namespace ox3::test

#endif  // OX_TESTS_EDITOR_SCINTILLAVIEWTESTSUPPORT_H
