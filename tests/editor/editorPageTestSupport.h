#ifndef OX_TESTS_EDITOR_EDITORPAGETESTSUPPORT_H
#define OX_TESTS_EDITOR_EDITORPAGETESTSUPPORT_H

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/actions/cOxTextEditorAction.h"
#include "editor/view/cOxScintilla.h"
#include "editor/view/cOxScintillaConfiguration.h"
#include "gui/backend/gtkOxTopWidget.h"
#include "tests/editor/editorTestSupport.h"
#include "tests/editor/scintillaViewTestSupport.h"
#include "tests/gui/backend/gtkWidgetTestSupport.h"
#include "tests/gui/backend/xTestSupport.h"
#include "tests/gui/gtkTestSupport.h"
#include "tests/support/oxTestLoggerSink.h"
#include "tests/support/oxTestPython.h"

namespace ox3::test {

// The numbers of the actions an owner was handed, in order.
inline std::vector<unsigned> editorActionNumbers(const cViewOwner& owner) {
  std::vector<unsigned> numbers;
  for (const cOxTextEditorAction& action : owner.actions) numbers.push_back(action.type);
  return numbers;
}

// A top-level window on an application root of its own whose contents the
// test makes (any framework widget with the window as parent); shown only
// when asked, at a screen position, with the input focus. The contents go
// with the window.
class cEditorWindowFixture {
 public:
  void create(int width, int height) {
    root = std::make_unique<gtkApplicationRoot>();
    root->setLoggerCallBack(&log);
    top = new gtkOxTopWidget(*root, nullptr, width, height);
  }
  // Lays the contents over the window; realised, so widgets have windows.
  void setContents(const std::string& windowTitle, gtkOxWidget* contents) {
    title = windowTitle;
    top->setContents(title, contents);
    gtk_widget_realize(top->getGtkWidget());
  }
  bool show(int x = 150, int y = 120) {
    gtk_window_move(GTK_WINDOW(top->getGtkWidget()), x, y);
    // Not show_all: the framework keeps some widgets hidden on purpose.
    gtk_widget_show(top->getGtkWidget());
    if (!gtkPumpUntil([&] { return (xWindow = xClient.findWindowByTitle(title)) != 0; })) return false;
    if (!gtkPumpUntil([&] { return xClient.isViewable(xWindow); })) return false;
    gtkPumpFor(80);
    xClient.focusWindow(xWindow);
    gtkPumpFor(30);
    return true;
  }
  void close() {
    delete top;
    top = nullptr;
    gdk_flush();
    if (root) root->setLoggerCallBack(nullptr);
    root.reset();
  }
  ~cEditorWindowFixture() {
    if (top != nullptr) close();
  }

  // Gives a widget the keyboard focus and waits until it has it.
  bool focus(gtkOxWidget* widget) {
    xClient.focusWindow(xWindow);
    widget->boxSizerVirtualSetFocusToWidget();
    return gtkPumpUntil([&] { return widget->boxSizerVirtualCheckWidgetHasFocus(); });
  }
  void type(KeySym key, const std::vector<KeySym>& modifiers = {}, int pumpMs = 60) {
    xClient.type(key, modifiers);
    gtkPumpFor(pumpMs);
  }
  // Digits and lower-case letters, one key each.
  void typeText(const std::string& text) {
    for (char c : text) type(static_cast<KeySym>(c), {}, 40);
  }
  // The middle of a widget on the screen.
  void centreOf(gtkOxWidget* widget, int& x, int& y) {
    int w = 0, h = 0;
    widget->getWidgetScreenPosition(x, y);
    widget->getWidgetSize(w, h);
    x += w / 2;
    y += h / 2;
  }

  cXTestClient xClient;
  oxTestLoggerSink log;
  std::unique_ptr<gtkApplicationRoot> root;
  gtkOxTopWidget* top = nullptr;
  std::string title;
  Window xWindow = 0;
};

// Types keys into a modal question from its own main loop once its window
// is there (looking every 300 ms, at most attempts times); without a window
// manager the test gives it the focus. answered, when given, is set once
// the keys went out.
inline void editorAnswerQuestionLater(cXTestClient& x, const std::string& title,
                                      std::function<void(cXTestClient&)> keys, bool* answered = nullptr,
                                      int attempts = 20) {
  gtkTestLater(300, [&x, title, keys, answered, attempts] {
    // Focusing a window not yet mapped is an X error.
    const Window question = x.findWindowByTitle(title);
    if (question == 0 || !x.isViewable(question)) {
      if (attempts > 1) editorAnswerQuestionLater(x, title, keys, answered, attempts - 1);
      return;
    }
    x.focusWindow(question);
    gtkTestLater(150, [&x, keys, answered] {
      keys(x);
      if (answered != nullptr) *answered = true;
    });
  });
}

// The screen centre of one bitmap button of a bar (a light-weight child
// drawn inside the bar).
template <class Bar>
inline bool editorButtonCentre(Bar* bar, long id, int& x, int& y) {
  auto* button = bar->findButton(id);
  if (button == nullptr) return false;
  int bw = 0, bh = 0;
  button->getWidgetScreenPosition(x, y);
  button->getSizeWH(bw, bh);
  x += bw / 2;
  y += bh / 2;
  return true;
}

// Clicks a bitmap button as the user does: into the bar beside it, onto it
// (entering a window is no motion), press and release.
template <class Bar>
inline bool editorClickButton(cXTestClient& x, Bar* bar, long id) {
  int cx = 0, cy = 0;
  if (!editorButtonCentre(bar, id, cx, cy)) return false;
  auto* button = bar->findButton(id);
  x.moveTo(cx, cy - 4);
  gtkPumpFor(40);
  x.moveTo(cx, cy);
  if (!gtkPumpUntil([&] { return button->getFlagMouseOver(); }, 2000)) return false;
  x.button(1, true);
  x.button(1, false);
  gtkPumpFor(60);
  return true;
}

// Files as other tools write them: their bytes, Python's codec for them
// and the line end a typed Return gives in them (as Python source).
struct cEditorFileOfAnotherTool {
  const char* name;
  std::string bytes;
  const char* codec;
  const char* lineEnd;
};

inline std::vector<cEditorFileOfAnotherTool> editorFilesOfOtherTools() {
  std::string nul = "* a deck with a NUL byte in it\nR1 a b 1k\nR2 b 0 2k\n.end\n";
  nul[32] = '\0';
  return {
      {"nul.cir", nul, "utf-8", "\\n"},
      {"bom.cir", "\xEF\xBB\xBF* title\nR1 a b 1k\n", "utf-8-sig", "\\n"},
      {"short.cir", "R1 a b 1k\nR2 b 0 2k\n", "utf-8", "\\n"},
      {"crlf.cir", "* title\r\nR1 a b 1k\r\n", "utf-8", "\\r\\n"},
      {"cr.cir", "* title\rR1 a b 1k\r", "utf-8", "\\r"},
      {"latin1.cir", "* 5\xB5 10\xB0 caf\xE9\nC1 a b 5\xB5\n", "latin-1", "\\n"},
      {"tabs.cir", "* title  \n\tR1 a b 1k \t\nR2 b 0 2k", "utf-8", "\\n"},
      {"wide.cir", std::string("\xFF\xFE*\0 \0t\0\r\0\n\0R\0" "1\0\r\0\n\0", 20), "utf-16", "\\r\\n"},
      {"wide-be.cir", std::string("\0*\0 \0t\0\n\0R\0" "1\0\n", 14), "utf-16-be", "\\n"},
  };
}

// The bytes Python gives for the file with the line "x" put before its
// second line: decoded and encoded again with the file's codec.
inline std::string editorExpectedWithLineTyped(const std::string& path, const cEditorFileOfAnotherTool& file) {
  const std::string expected = path + ".expected";
  const std::string program = "d=open('" + path + "','rb').read().decode('" + file.codec +
                              "'); l=d.splitlines(True); l.insert(1,'x" + file.lineEnd + "'); open('" + expected +
                              "','wb').write(''.join(l).encode('" + file.codec + "')); print(1)";
  if (pythonNumbers(program).size() != 1) return "python failed";
  return editorReadBytes(expected);
}

// At the start of the line, as the user types: "x", Return, then Ctrl+S.
template <class Fixture>
inline void editorTypeLineAndSave(Fixture& f, cOxScintilla* view, int line) {
  view->GotoPos(view->PositionFromLine(line));
  f.typeText("x");
  f.type(XK_Return);
  f.type(XK_s, {XK_Control_L});
}

}  // namespace ox3::test

#endif  // OX_TESTS_EDITOR_EDITORPAGETESTSUPPORT_H
