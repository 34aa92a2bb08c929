#ifndef OX_TESTS_EDITOR_EDITORTESTSUPPORT_H
#define OX_TESTS_EDITOR_EDITORTESTSUPPORT_H

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "editor/view/cOxScintillaStyles.h"
#include "gui/backend/gtkOxTopWidget.h"
#include "tests/gui/backend/gtkWidgetTestSupport.h"
#include "tests/gui/backend/xTestSupport.h"
#include "tests/gui/gtkTestSupport.h"
#include "tests/support/oxTestPython.h"
#include "tests/support/oxTestTempDirectory.h"

namespace ox3::test {

// A real Scintilla control on the style layer that records what its host
// widget hands up: notifications (code, and whether a file was being
// loaded), right presses, crossings and the keys offered while the editor
// intercepts them. Its answers for right presses and keys are set by the
// test.
class cEditorProbeView : public cOxScintillaStyles {
 public:
  cEditorProbeView(gtkOxWidget* parent, cOxTextEditorVirtual& owner) : cOxScintillaStyles(parent, owner) {}

  void textEditorVirtualExecuteCallBackAction(cOxTextEditorAction& action) override { actions.push_back(action.type); }
  void on_scintillaNotification(SCNotification& n) override {
    notifications.push_back(static_cast<int>(n.nmhdr.code));
    if (n.nmhdr.code == SCN_MODIFIED) modifiedWhileLoading.push_back(getFlagFileIsLoaded());
    if (n.nmhdr.code == SCN_STYLENEEDED) {
      styleNeededAt.push_back(static_cast<long long>(n.position));
      // As the editor view styles command files.
      handleStyleNeeded(static_cast<int>(GetPositionToStartStylingFrom()), static_cast<int>(n.position));
    }
  }
  bool on_rightButtonPressed(int x, int y) override {
    rightPresses.push_back({x, y});
    return consumeRightPress;
  }
  void on_scintillaEntered(int, int) override { ++entered; }
  void on_scintillaLeft() override { ++left; }
  bool on_scintillaNotConsumedKey(bool shift, bool alt, bool control, int keyValue) override {
    keys.push_back({shift, alt, control, keyValue});
    return consumeKeys;
  }

  int count(int code) const { return static_cast<int>(std::count(notifications.begin(), notifications.end(), code)); }

  struct cKey {
    bool shift, alt, control;
    int value;
  };
  std::vector<unsigned> actions;
  std::vector<int> notifications;
  std::vector<bool> modifiedWhileLoading;
  std::vector<long long> styleNeededAt;
  std::vector<std::pair<int, int>> rightPresses;
  std::vector<cKey> keys;
  int entered = 0, left = 0;
  bool consumeRightPress = false;
  bool consumeKeys = false;
};

// The owner call-back of a probe view: the action numbers it was handed.
class cEditorActionSink : public cOxTextEditorVirtual {
 public:
  void textEditorVirtualExecuteCallBackAction(cOxTextEditorAction& action) override { actions.push_back(action.type); }
  std::vector<unsigned> actions;
};

// A view of 400 x 300 pixels in a top window at (200, 150). With shown
// false the window stays unmapped: enough for everything but pixels, keys
// and clicks, and no other test's input can reach it.
class cEditorViewFixture {
 public:
  bool open(bool shown, const std::string& title = "Editor view test") {
    root = std::make_unique<gtkApplicationRoot>();
    top = new gtkOxTopWidget(*root, nullptr, 420, 320);
    owner = new cRecordingWidget(top);
    top->setContents(title, owner);
    view = new cEditorProbeView(owner, sink);
    view->resizeWidget(0, 0, 400, 300);
    // Realised, unmapped: pop-ups and metrics have windows to work with.
    gtk_widget_realize(view->getGtkWidget());
    if (!shown) return true;
    gtk_window_move(GTK_WINDOW(top->getGtkWidget()), 200, 150);
    gtk_widget_show_all(top->getGtkWidget());
    if (!gtkPumpUntil([&] { return (xWindow = x.findWindowByTitle(title)) != 0; })) return false;
    if (!gtkPumpUntil([&] { return x.isViewable(xWindow) && view->checkWidgetIsShown(); })) return false;
    gtkPumpFor(50);
    x.focusWindow(xWindow);
    view->GrabSCIFocus();
    gtkPumpFor(30);
    return true;
  }
  void close() {
    delete top;
    top = nullptr;
    gdk_flush();
    root.reset();
  }
  ~cEditorViewFixture() {
    if (top != nullptr) close();
  }

  // Screen point of a document position (the middle of its character cell
  // line).
  void screenPoint(int pos, int& sx, int& sy) {
    int wx = 0, wy = 0, px = 0, py = 0;
    view->getWidgetScreenPosition(wx, wy);
    view->PointFromPosition(pos, px, py);
    sx = wx + px;
    sy = wy + py + static_cast<int>(view->TextHeight(0)) / 2;
  }

  cXTestClient x;
  cEditorActionSink sink;
  std::unique_ptr<gtkApplicationRoot> root;
  gtkOxTopWidget* top = nullptr;
  cRecordingWidget* owner = nullptr;
  cEditorProbeView* view = nullptr;
  Window xWindow = 0;
};

// The bytes of a file.
inline std::string editorReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void editorWriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Python writes the text (a Python string literal) in the codec, so the
// encoded bytes come from an independent encoder.
inline bool editorWritePythonEncoded(const std::string& path, const std::string& textLiteral,
                                     const std::string& codec) {
  const std::vector<double> done = pythonNumbers("open('" + path + "','wb').write((" + textLiteral + ").encode('" +
                                                 codec + "')); print(1)");
  return done.size() == 1;
}

}  // namespace ox3::test

#endif  // OX_TESTS_EDITOR_EDITORTESTSUPPORT_H
