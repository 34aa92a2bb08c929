#ifndef OX_TESTS_WALK_WALKTESTSUPPORT_H
#define OX_TESTS_WALK_WALKTESTSUPPORT_H

// The walk's user: the shipped program started through the demo launcher
// with a fresh HOME, driven only through the X server's test extension
// (pointer jumps, presses, keys) and read only through what a user sees:
// top-level windows, their titles and geometry, screen pixels, files.
// Nothing here reaches into the program. Every wait polls with a generous
// limit, for a sanitized build on two busy cores; none sleeps a fixed time.
#include <X11/XKBlib.h>
#include <X11/extensions/Xfixes.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/programTestSupport.h"
#include "tests/gui/backend/xTestSupport.h"
#include "tests/support/oxTestEnvironment.h"
#include "tests/support/oxTestPython.h"
#include "tests/support/oxTestTempDirectory.h"

namespace ox3::test {

// Long enough for a sanitized program on a loaded machine; a wait that
// holds returns at once, so only a failure costs the whole limit.
inline constexpr std::chrono::milliseconds kWindowWait{60000};
inline constexpr std::chrono::milliseconds kChangeWait{20000};
// How far the pointer's picture reaches from its hot spot, either way, at
// the largest cursor size a theme gives.
inline constexpr int kPointerReach = 24;

struct cScreenRect {
  int x = 0, y = 0, width = 0, height = 0;
  int centreX() const { return x + width / 2; }
  int centreY() const { return y + height / 2; }
  bool contains(int px, int py) const { return px >= x && px < x + width && py >= y && py < y + height; }
};

// A file's bytes, none when it cannot be read.
inline std::string fileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Below the main window's live plot and its tabs: the page in front.
inline cScreenRect pageAreaIn(const cScreenRect& frame) {
  return {frame.x + 60, frame.y + frame.height * 55 / 100, frame.width - 80, frame.height * 40 / 100};
}

// The main window's live plot without its axes' labels, which steps on as
// time goes, in the window's frame on the screen.
inline cScreenRect livePlotIn(const cScreenRect& frame) {
  return {frame.x + 70, frame.y + 128, frame.width - 170, 160};
}

// One user at the display of the test: windows, pointer, keys, pixels.
class cWalkUser {
 public:
  bool valid() const { return x_.valid(); }
  cXTestClient& x() { return x_; }

  // --- windows ---
  // Viewable top-level windows with exactly that title, topmost last.
  std::vector<Window> windowsTitled(const std::string& title) {
    std::vector<Window> found;
    for (Window w : topLevelWindows())
      if (x_.isViewable(w) && x_.windowTitle(w) == title) found.push_back(w);
    return found;
  }
  // The topmost viewable window with that title, 0 when none comes in time.
  Window waitForWindow(const std::string& title, std::chrono::milliseconds limit = kWindowWait) {
    Window found = 0;
    programEventually(
        [&] {
          const std::vector<Window> all = windowsTitled(title);
          found = all.empty() ? 0 : all.back();
          return found != 0;
        },
        limit);
    return found;
  }
  // Viewable top-level windows with a title other than these.
  std::vector<Window> windowsOtherThan(const std::vector<std::string>& titles) {
    std::vector<Window> found;
    for (Window w : topLevelWindows()) {
      if (!x_.isViewable(w)) continue;
      const std::string title = x_.windowTitle(w);
      if (title.empty()) continue;
      bool known = false;
      for (const std::string& t : titles) known = known || t == title;
      if (!known) found.push_back(w);
    }
    return found;
  }
  // Viewable top-level windows whose _NET_WM_WINDOW_TYPE is that type
  // (GTK marks its menus "_NET_WM_WINDOW_TYPE_POPUP_MENU"), topmost last.
  std::vector<Window> windowsOfType(const char* type) {
    std::vector<Window> found;
    // A menu or tool tip may go between the listing and the look.
    cXTestClient::cIgnoreErrors ignore(x_.display());
    const Atom property = x_.atom("_NET_WM_WINDOW_TYPE"), wanted = x_.atom(type);
    for (Window w : topLevelWindows()) {
      if (!x_.isViewable(w)) continue;
      Atom actual;
      int format;
      unsigned long items, after;
      unsigned char* data = nullptr;
      if (XGetWindowProperty(x_.display(), w, property, 0, 8, False, XA_ATOM, &actual, &format, &items, &after,
                             &data) == Success &&
          data != nullptr) {
        const Atom* atoms = reinterpret_cast<const Atom*>(data);
        for (unsigned long i = 0; i < items; ++i)
          if (atoms[i] == wanted) found.push_back(w);
      }
      if (data != nullptr) XFree(data);
    }
    return found;
  }
  // The pop-up menus and a chooser's lists on the screen, topmost last.
  std::vector<Window> popUpLists() {
    std::vector<Window> shown = windowsOfType("_NET_WM_WINDOW_TYPE_POPUP_MENU");
    for (Window w : windowsOfType("_NET_WM_WINDOW_TYPE_COMBO")) shown.push_back(w);
    return shown;
  }
  bool waitUntilGone(const std::string& title, std::chrono::milliseconds limit = kWindowWait) {
    return programEventually([&] { return windowsTitled(title).empty(); }, limit);
  }
  // Takes the offer of the stored connection as a user does: Return in the
  // "Reconnect" question once it stands, then the question is gone.
  ::testing::AssertionResult takeTheReconnectOffer() {
    const Window reconnect = waitForWindow("Reconnect");
    if (reconnect == 0) return ::testing::AssertionFailure() << "the stored connection was not offered";
    if (!waitUntilSettled(reconnect)) return ::testing::AssertionFailure() << "the offer did not come to rest";
    x_.focusWindow(reconnect);
    x_.type(XK_Return);
    if (!waitUntilGone("Reconnect"))
      return ::testing::AssertionFailure() << "the offer of the stored connection was not taken";
    return ::testing::AssertionSuccess();
  }
  // Presses into a table's cell and, once it shows the press, types the
  // value and Return, then answers "Please Confirm" with Return once it
  // stands; true when the question went.
  bool typeIntoCellAndConfirm(const cScreenRect& cell, const std::string& value) {
    if (!pressAndSeeTaken(cell)) return false;
    typeText(value + "\n");
    const Window confirm = waitForWindow("Please Confirm", kChangeWait);
    if (confirm == 0 || !waitUntilSettled(confirm)) return false;
    x_.focusWindow(confirm);
    x_.type(XK_Return);
    return waitUntilGone("Please Confirm", kChangeWait);
  }
  // Waits until the main window's page in front shows the channel list's
  // rows and holds still; `frame` takes the window's place and size.
  bool channelListAtRest(Window main, cScreenRect& frame) {
    constexpr size_t kListRows = 10;
    return programEventually(
               [&] {
                 frame = geometry(main);
                 return textLines(pageAreaIn(frame)).size() >= kListRows;
               },
               kWindowWait) &&
           waitUntilStill(pageAreaIn(frame));
  }
  // Makes the main window as large as the screen, as a user maximises it,
  // and waits until it is and `ready` holds (asked at each look, after
  // `frame` took the window's place and size).
  bool fillTheScreen(Window main, cScreenRect& frame, const std::function<bool()>& ready = [] { return true; }) {
    Display* display = x_.display();
    XMoveResizeWindow(display, main, 0, 0, DisplayWidth(display, 0), DisplayHeight(display, 0));
    XFlush(display);
    return programEventually(
        [&] {
          frame = geometry(main);
          const bool isReady = ready();
          return frame.height == DisplayHeight(display, 0) && isReady;
        },
        kWindowWait);
  }
  // Waits until the main window's connection badge, left under the
  // connection line, shows "Connected" on green: the program has started up
  // and reached the demo module.
  bool waitUntilConnected(const cScreenRect& mainFrame, std::chrono::milliseconds limit = kWindowWait) {
    const cScreenRect badge{mainFrame.x + 5, mainFrame.y + 80, 200, 35};
    return programEventually([&] { return colouredPixels(badge, 0x00FF00) > 100; }, limit);
  }
  // The demo program's main window as its user waits for it: it comes,
  // settles and shows the demo module connected, and the pointer goes out
  // of its way; `main` and `frame` take the window and its place and size.
  ::testing::AssertionResult waitForConnectedWindow(const std::string& title, Window& main, cScreenRect& frame) {
    main = waitForWindow(title);
    if (main == 0) return ::testing::AssertionFailure() << "the main window did not come";
    if (!waitUntilSettled(main)) return ::testing::AssertionFailure() << "the main window did not settle";
    frame = geometry(main);
    if (!waitUntilConnected(frame))
      return ::testing::AssertionFailure() << "the demo module never showed as connected";
    parkPointer();
    return ::testing::AssertionSuccess();
  }
  // A window's place and size on the screen, as the user sees it.
  cScreenRect geometry(Window window) {
    cScreenRect r;
    cXTestClient::cIgnoreErrors ignore(x_.display());
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(x_.display(), window, &attributes)) return r;
    x_.windowOrigin(window, r.x, r.y);
    r.width = attributes.width;
    r.height = attributes.height;
    return r;
  }
  // Waits until the window is viewable, its size holds for a while and its
  // picture holds but for live values, so that its layout is done and its
  // first paint is on the screen. The main window's plot of live values
  // moves on with every reading, and on two busy cores ten looks at a whole
  // window can take longer than the span between two readings.
  bool waitUntilSettled(Window window, std::chrono::milliseconds limit = kWindowWait) {
    constexpr double kLiveShare = 0.05;
    constexpr int kStillLooks = 10;
    cScreenRect last = geometry(window);
    std::vector<unsigned> lastPixels;
    int still = 0;
    return programEventually(
        [&] {
          const cScreenRect now = geometry(window);
          const std::vector<unsigned> pixels = x_.isViewable(window) ? area(now) : std::vector<unsigned>();
          const bool same = now.width == last.width && now.height == last.height && !pixels.empty() &&
                            difference(pixels, lastPixels) <= kLiveShare;
          still = same ? still + 1 : 0;
          last = now;
          lastPixels = pixels;
          return still >= kStillLooks;
        },
        limit);
  }

  // --- pointer and keys ---
  // The pointer jumps there and presses at once: no motion inside the
  // target comes before the press.
  void pressAt(int sx, int sy, unsigned button = 1) {
    x_.moveTo(sx, sy);
    x_.button(button, true);
    x_.button(button, false);
  }
  // What a press there would meet, for a failure's message: the pointer's
  // spot, the top-level window under it, whether another client holds the
  // pointer, and the tool tips and pop-up menus on the screen.
  std::string describePointer() {
    Display* d = x_.display();
    cXTestClient::cIgnoreErrors ignore(d);
    Window root, child = 0;
    int rx = 0, ry = 0, wx, wy;
    unsigned mask;
    XQueryPointer(d, DefaultRootWindow(d), &root, &child, &rx, &ry, &wx, &wy, &mask);
    const int grab = XGrabPointer(d, DefaultRootWindow(d), False, ButtonPressMask, GrabModeAsync, GrabModeAsync,
                                  None, None, CurrentTime);
    if (grab == GrabSuccess) XUngrabPointer(d, CurrentTime);
    XFlush(d);
    return "pointer at " + std::to_string(rx) + "," + std::to_string(ry) + " over \"" +
           (child != 0 ? x_.windowTitle(child) : std::string()) + "\", " +
           (grab == AlreadyGrabbed ? "grabbed by a client" : "not grabbed") + ", " +
           std::to_string(windowsOfType("_NET_WM_WINDOW_TYPE_TOOLTIP").size()) + " tool tips, " +
           std::to_string(windowsOfType("_NET_WM_WINDOW_TYPE_POPUP_MENU").size()) + " pop-up menus";
  }
  // Moves the pointer onto a spot of the root window no window covers.
  void parkPointer() { x_.moveTo(DisplayWidth(x_.display(), 0) - 2, DisplayHeight(x_.display(), 0) - 2); }
  // Presses amid the region and waits until the program has drawn the
  // press there. The X server draws the pointer into the screen's pixels,
  // and its coming alone would pass for the program's answer: it comes to
  // the spot first, and only the region's sides beyond the pointer's reach
  // are compared. It stays there: parked on the screen's root, it would take
  // the keyboard's focus from the program, which no window manager gives
  // back, and the keys typed next would go nowhere.
  bool pressAndSeeTaken(const cScreenRect& r, std::chrono::milliseconds limit = kChangeWait) {
    const int sx = r.centreX(), sy = r.centreY();
    const cScreenRect left{r.x, r.y, sx - kPointerReach - r.x, r.height};
    const cScreenRect right{sx + kPointerReach, r.y, r.x + r.width - sx - kPointerReach, r.height};
    x_.moveTo(sx, sy);
    const std::vector<unsigned> leftBefore = area(left), rightBefore = area(right);
    x_.button(1, true);
    x_.button(1, false);
    return programEventually([&] { return area(left) != leftBefore || area(right) != rightBefore; }, limit);
  }
  // Where the X server draws the pointer's picture now: the current
  // cursor's box about its hot spot, or the pointer's whole reach about the
  // spot where the server does not say which cursor it shows.
  cScreenRect pointerPicture() {
    Display* d = x_.display();
    int event = 0, error = 0;
    if (XFixesQueryExtension(d, &event, &error)) {
      if (XFixesCursorImage* cursor = XFixesGetCursorImage(d); cursor != nullptr) {
        const cScreenRect box{cursor->x - cursor->xhot, cursor->y - cursor->yhot, cursor->width, cursor->height};
        XFree(cursor);
        return box;
      }
    }
    Window root, child;
    int rx = 0, ry = 0, wx, wy;
    unsigned mask;
    XQueryPointer(d, DefaultRootWindow(d), &root, &child, &rx, &ry, &wx, &wy, &mask);
    return {rx - kPointerReach, ry - kPointerReach, 2 * kPointerReach, 2 * kPointerReach};
  }
  // Waits until the region differs from `before` where neither the
  // pointer's picture of the look before (`pointerBefore`) nor its picture
  // now lies: a change the program drew, not the pointer's coming or going.
  bool waitForChangeBeyondPointer(const cScreenRect& r, const std::vector<unsigned>& before,
                                  const cScreenRect& pointerBefore, std::chrono::milliseconds limit = kChangeWait) {
    return programEventually(
        [&] {
          const cScreenRect pointerAtLook = pointerPicture();
          const std::vector<unsigned> now = area(r);
          // The program may give the pointer another cursor during the look.
          const cScreenRect pointerAfterLook = pointerPicture();
          if (now.empty() || now.size() != before.size()) return false;
          for (int row = 0; row < r.height; ++row)
            for (int column = 0; column < r.width; ++column) {
              const size_t i = size_t(row) * size_t(r.width) + size_t(column);
              const int sx = r.x + column, sy = r.y + row;
              if (now[i] != before[i] && !pointerBefore.contains(sx, sy) && !pointerAtLook.contains(sx, sy) &&
                  !pointerAfterLook.contains(sx, sy))
                return true;
            }
          return false;
        },
        limit);
  }
  // Presses at the spot and waits until the watched region shows the
  // program's answer, beyond the pointer's picture.
  bool pressAndSeeAnswer(int sx, int sy, const cScreenRect& watched, std::chrono::milliseconds limit = kChangeWait) {
    const cScreenRect pointerBefore = pointerPicture();
    const std::vector<unsigned> before = area(watched);
    pressAt(sx, sy);
    return waitForChangeBeyondPointer(watched, before, pointerBefore, limit);
  }
  // Moves the pointer amid the region and waits until the program lights
  // it up there, as a button or a menu item shows it takes a press.
  bool hoverAndSeeLit(const cScreenRect& r, std::chrono::milliseconds limit = kChangeWait) {
    const cScreenRect pointerBefore = pointerPicture();
    const std::vector<unsigned> unlit = area(r);
    x_.moveTo(r.centreX(), r.centreY());
    return waitForChangeBeyondPointer(r, unlit, pointerBefore, limit);
  }
  // Presses into the text field and types the text over what it holds.
  void typeInto(const cScreenRect& field, const std::string& text) {
    pressAt(field.x, field.centreY());
    x_.type(XK_a, {XK_Control_L});
    typeText(text);
  }
  // Types plain text, shifting the characters the keyboard shifts.
  void typeText(const std::string& text) {
    for (char c : text) {
      const KeySym symbol = c == '\n' ? XK_Return : static_cast<KeySym>(static_cast<unsigned char>(c));
      const KeyCode code = XKeysymToKeycode(x_.display(), symbol);
      if (code == 0) continue;
      const bool shifted = XkbKeycodeToKeysym(x_.display(), code, 0, 0) != symbol;
      x_.type(symbol, shifted ? std::vector<KeySym>{XK_Shift_L} : std::vector<KeySym>{});
    }
  }

  // --- pixels ---
  // Empty unless the region lies wholly on the screen.
  std::vector<unsigned> area(const cScreenRect& r) {
    Display* d = x_.display();
    if (r.x < 0 || r.y < 0 || r.width <= 0 || r.height <= 0 || r.x + r.width > DisplayWidth(d, 0) ||
        r.y + r.height > DisplayHeight(d, 0))
      return {};
    return x_.screenArea(r.x, r.y, r.width, r.height);
  }
  // Waits until the region differs from what it showed before.
  bool waitForChange(const cScreenRect& r, const std::vector<unsigned>& before,
                     std::chrono::milliseconds limit = kChangeWait) {
    return programEventually(
        [&] {
          const std::vector<unsigned> now = area(r);
          return !now.empty() && now != before;
        },
        limit);
  }
  // Waits for `ticks` changes of the region one after the other, as a
  // live plot steps on with time.
  bool ticksSeen(const cScreenRect& r, int ticks) {
    for (int tick = 0; tick < ticks; ++tick)
      if (!waitForChange(r, area(r))) return false;
    return true;
  }
  // White runs of 15 pixels or more in the screen's column from top down
  // to bottom: the text fields a page shows there, top to bottom.
  std::vector<cScreenRect> whiteFields(int column, int top, int bottom) {
    constexpr int kFieldHeight = 15;
    std::vector<cScreenRect> fields;
    int start = -1;
    for (int y = top; y <= bottom; ++y) {
      const bool white = y < bottom && x_.screenPixel(column, y) == 0xFFFFFF;
      if (white && start < 0) start = y;
      if (!white && start >= 0) {
        if (y - start >= kFieldHeight) fields.push_back({column, start, 1, y - start});
        start = -1;
      }
    }
    return fields;
  }
  // The share of pixels two shots of one region differ in, 1 when they
  // cannot be compared.
  static double difference(const std::vector<unsigned>& a, const std::vector<unsigned>& b) {
    if (a.size() != b.size() || a.empty()) return 1.0;
    size_t differing = 0;
    for (size_t i = 0; i < a.size(); ++i) differing += a[i] != b[i] ? 1 : 0;
    return double(differing) / double(a.size());
  }
  // Columns of the band that hold anything but the background colour (the
  // band's commonest colour), grouped into runs that lie at least
  // `gap` columns apart: the icons of a tool bar, left to right.
  std::vector<cScreenRect> iconsInBand(const cScreenRect& band, int gap = 4) {
    std::vector<cScreenRect> icons;
    const std::vector<unsigned> pixels = area(band);
    if (pixels.empty()) return icons;
    const unsigned background = commonest(pixels);
    int start = -1, lastInk = -1;
    for (int column = 0; column <= band.width; ++column) {
      bool ink = false;
      for (int row = 0; column < band.width && row < band.height && !ink; ++row)
        ink = pixels[size_t(row) * size_t(band.width) + size_t(column)] != background;
      if (ink) {
        if (start < 0) start = column;
        lastInk = column;
      } else if (start >= 0 && column - lastInk > gap) {
        icons.push_back({band.x + start, band.y, lastInk - start + 1, band.height});
        start = -1;
      }
    }
    return icons;
  }
  // The same down a tall band: the icons of a tool bar along a window's
  // side, top to bottom.
  std::vector<cScreenRect> iconsDownBand(const cScreenRect& band, int gap = 4) {
    std::vector<cScreenRect> icons;
    const std::vector<unsigned> pixels = area(band);
    if (pixels.empty()) return icons;
    const unsigned background = commonest(pixels);
    int start = -1, lastInk = -1;
    for (int row = 0; row <= band.height; ++row) {
      bool ink = false;
      for (int column = 0; row < band.height && column < band.width && !ink; ++column)
        ink = pixels[size_t(row) * size_t(band.width) + size_t(column)] != background;
      if (ink) {
        if (start < 0) start = row;
        lastInk = row;
      } else if (start >= 0 && row - lastInk > gap) {
        icons.push_back({band.x, band.y + start, band.width, lastInk - start + 1});
        start = -1;
      }
    }
    return icons;
  }
  // The first thin band down the region that crosses at least `minimum`
  // icons 12 to 30 pixels wide, about their centre row: a tool bar's
  // buttons, left to right (a tab strip crosses words, borders and a few
  // icons). Empty when there is none.
  std::vector<cScreenRect> toolBarIn(const cScreenRect& r, size_t minimum) {
    constexpr int kBand = 6, kStep = 2, kNarrowest = 12, kWidest = 30;
    for (int y = r.y; y + kBand <= r.y + r.height; y += kStep) {
      std::vector<cScreenRect> icons = iconsInBand({r.x, y, r.width, kBand});
      icons.erase(std::remove_if(icons.begin(), icons.end(),
                                 [](const cScreenRect& i) { return i.width < kNarrowest || i.width > kWidest; }),
                  icons.end());
      if (icons.size() < minimum) continue;
      for (cScreenRect& icon : icons) icon.y += kBand / 3;
      return icons;
    }
    return {};
  }
  // The viewer's "Text Editor" pencil: the orange icon in the row of the
  // viewer's tool bar that starts with `viewerOpen`, its Open button. The
  // whole row, icons of any shape: a thin band misses the slanted pencil.
  // Empty (no width) when there is none.
  cScreenRect textEditorPencil(const cScreenRect& mainFrame, const cScreenRect& viewerOpen) {
    constexpr unsigned kPencilOrange = 0x0080F0;
    cScreenRect pencil;
    for (const cScreenRect& icon : iconsInBand({mainFrame.x + 2, viewerOpen.y - 6, mainFrame.width - 4, 18}))
      if (colouredPixels(icon, kPencilOrange) >= 4) pencil = icon;
    return pencil;
  }
  // The text editor's own tool bar under the viewer's, right of the
  // browser: the first thin band that crosses at least six icons, left to
  // right (its Open File button first). Empty while the editor is not shown.
  std::vector<cScreenRect> textEditorToolBar(const cScreenRect& viewerOpen) {
    constexpr size_t kEditorButtons = 6;
    for (int y = viewerOpen.y + 40; y < viewerOpen.y + 140; y += 2) {
      std::vector<cScreenRect> tools = iconsInBand({viewerOpen.centreX() + 150, y, 400, 6});
      tools.erase(std::remove_if(tools.begin(), tools.end(),
                                 [](const cScreenRect& r) { return r.width < 12 || r.width > 30; }),
                  tools.end());
      if (tools.size() >= kEditorButtons) return tools;
    }
    return {};
  }
  // The main window's tool bar as a user finds it once the window stands:
  // its frame and its `expected` icons, left to right, the pointer parked
  // off them. False when it never showed that many.
  bool findMainToolBar(Window main, size_t expected, cScreenRect& mainFrame, std::vector<cScreenRect>& icons) {
    return programEventually(
        [&] {
          mainFrame = geometry(main);
          parkPointer();
          icons = iconsInBand({mainFrame.x, mainFrame.y + 8, mainFrame.width, 28});
          return icons.size() == expected;
        },
        kWindowWait);
  }
  // Answers the file chooser of that title as a user does: Ctrl+L, the
  // path over what the field holds, Return. The field may come filled with
  // the name chosen in the list, late on a loaded machine: the user looks,
  // selects it all and types over it, and looks again before confirming.
  // True when the chooser went away.
  bool answerChooser(const std::string& title, const std::string& path) {
    const Window chooser = waitForWindow(title);
    if (chooser == 0) return false;
    const cScreenRect box = geometry(chooser);
    x_.moveTo(box.centreX(), box.y + 12);
    x_.focusWindow(chooser);
    x_.type(XK_l, {XK_Control_L});
    waitUntilStill(box, 5);
    x_.type(XK_a, {XK_Control_L});
    typeText(path);
    waitUntilStill(box, 5);
    typeText("\n");
    return waitUntilGone(title);
  }
  // The viewer's text editor as a user opens it: the main tool bar's
  // viewer button, then the viewer's "Text Editor" pencil, the pointer
  // resting in the window between the presses. Answers the editor's tool
  // bar (its Open File button first), or nothing with `why` said.
  std::vector<cScreenRect> openViewerTextEditor(const cScreenRect& mainFrame, const cScreenRect& viewerButton,
                                                std::string& why) {
    const auto rest = [&] { x_.moveTo(mainFrame.x + mainFrame.width - 30, mainFrame.y + 100); };
    rest();
    pressAt(viewerButton.centreX(), viewerButton.centreY());
    std::vector<cScreenRect> viewerButtons;
    const int top = mainFrame.y + mainFrame.height * 45 / 100;
    const cScreenRect lowerHalf{mainFrame.x + 2, top, mainFrame.width - 4, mainFrame.y + mainFrame.height - 25 - top};
    if (!programEventually([&] { return !(viewerButtons = toolBarIn(lowerHalf, 15)).empty(); }, kWindowWait)) {
      why = "no viewer tool bar";
      return {};
    }
    const cScreenRect pencil = textEditorPencil(mainFrame, viewerButtons.front());
    if (pencil.width <= 0) {
      why = "no \"Text Editor\" pencil";
      return {};
    }
    rest();
    pressAt(pencil.centreX(), pencil.centreY());
    std::vector<cScreenRect> tools;
    if (!programEventually([&] { return !(tools = textEditorToolBar(viewerButtons.front())).empty(); }, kChangeWait))
      why = "the text editor did not show";
    return tools;
  }
  // Rows of dark pixels (text, expanders, a selected row) grouped into
  // lines of text at least `minimum` rows high (thinner ones are rules and
  // borders), top to bottom.
  std::vector<cScreenRect> textLines(const cScreenRect& r, int minimum = 6) {
    std::vector<cScreenRect> lines;
    const std::vector<unsigned> pixels = area(r);
    if (pixels.empty()) return lines;
    int start = -1;
    for (int row = 0; row <= r.height; ++row) {
      bool dark = false;
      for (int column = 0; row < r.height && column < r.width && !dark; ++column) {
        const unsigned p = pixels[size_t(row) * size_t(r.width) + size_t(column)];
        dark = (p & 0xFF) + ((p >> 8) & 0xFF) + ((p >> 16) & 0xFF) < 300;
      }
      if (dark && start < 0) start = row;
      if (!dark && start >= 0) {
        if (row - start >= minimum) lines.push_back({r.x, r.y + start, r.width, row - start});
        start = -1;
      }
    }
    return lines;
  }
  // Pixels of a saturated colour, as plotted curves are drawn: one channel
  // strong, the other two weak.
  size_t curvePixels(const cScreenRect& r) {
    size_t count = 0;
    for (unsigned p : area(r)) {
      const int red = int(p & 0xFF), green = int((p >> 8) & 0xFF), blue = int((p >> 16) & 0xFF);
      const int high = std::max({red, green, blue}), low = std::min({red, green, blue});
      count += high > 120 && high - low > 90 ? 1 : 0;
    }
    return count;
  }
  // Pixels within 60 of the colour 0x00BBGGRR in each channel.
  size_t colouredPixels(const cScreenRect& r, unsigned colour) {
    size_t count = 0;
    for (unsigned p : area(r)) {
      bool near = true;
      for (int shift : {0, 8, 16}) near = near && std::abs(int((p >> shift) & 0xFF) - int((colour >> shift) & 0xFF)) <= 60;
      count += near ? 1 : 0;
    }
    return count;
  }
  // Waits until the region shows the same pixels for `looks` looks in a row.
  bool waitUntilStill(const cScreenRect& r, int looks = 25, std::chrono::milliseconds limit = kChangeWait) {
    std::vector<unsigned> last;
    int same = 0;
    return programEventually(
        [&] {
          std::vector<unsigned> now = area(r);
          same = !now.empty() && now == last ? same + 1 : 0;
          last = std::move(now);
          return same >= looks;
        },
        limit);
  }
  // Two presses at one spot, as a double click.
  void doubleClickAt(int sx, int sy) {
    pressAt(sx, sy);
    pressAt(sx, sy);
  }

 private:
  static unsigned commonest(const std::vector<unsigned>& pixels) {
    std::map<unsigned, size_t> counts;
    for (unsigned p : pixels) ++counts[p];
    return std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
             return a.second < b.second;
           })->first;
  }
  std::vector<Window> topLevelWindows() {
    std::vector<Window> windows;
    Window root = DefaultRootWindow(x_.display()), parent, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(x_.display(), root, &root, &parent, &children, &count)) return windows;
    windows.assign(children, children + count);
    if (children != nullptr) XFree(children);
    return windows;
  }

  cXTestClient x_;
};

// The data rows of a File Logger's log: neither its comment lines nor its
// quoted heading.
inline size_t logDataRows(const std::filesystem::path& log) {
  std::ifstream in(log);
  size_t rows = 0;
  for (std::string line; std::getline(in, line);) rows += !line.empty() && line[0] != '#' && line[0] != '"' ? 1 : 0;
  return rows;
}

// Waits until the log holds that many data rows.
inline bool logRowsReach(const std::filesystem::path& log, size_t rows) {
  return programEventually([&] { return logDataRows(log) >= rows; }, kChangeWait);
}

// The File Logger's page as its user fills it in and starts it. Where its
// parts stand on the screen differs by edition and window, so the walk
// gives them: the screen column down which its text fields stand, from
// `top` to `bottom`; the band down the page's left side that holds "Start
// Data Logger" and "Stop Data Logger"; and the page itself.
class cFileLoggerPage {
 public:
  // "Hardware Connection Parameters", "Data Log Output File", "Fixed Sample
  // Interval (seconds)", "Floating Point Resolution", "Maximum File Size
  // (Mb)": its enabled fields while it does not log.
  static constexpr size_t kIdleFields = 5;

  cFileLoggerPage(cWalkUser& user, int column, int top, int bottom, const cScreenRect& tools, const cScreenRect& area)
      : user_(user), column_(column), top_(top), bottom_(bottom), tools_(tools), area_(area) {}

  // Its enabled text fields, top to bottom.
  std::vector<cScreenRect> fields() { return user_.whiteFields(column_, top_, bottom_); }
  // "Start Data Logger" pressed until the log has a row, the file and an
  // interval of one second typed first. "Start Data Logger" lights up once
  // the page has taken the module on a tick of its own: a user who sees no
  // log types the fields again and presses again, after `reopen` (where
  // given) has brought the page back to the front if it shows other fields.
  // The pointer stands off the page's buttons at the call.
  void startUntilARow(const std::filesystem::path& log, const std::function<void()>& reopen = {}) {
    const std::vector<cScreenRect> tools = user_.iconsDownBand(tools_);
    ASSERT_GE(tools.size(), 2u) << "no start and stop buttons";
    auto nextPress = std::chrono::steady_clock::now();
    ASSERT_TRUE(programEventually(
        [&] {
          if (logDataRows(log) > 0) return true;
          if (std::chrono::steady_clock::now() < nextPress) return false;
          if (reopen && fields().size() != kIdleFields) reopen();
          if (const std::vector<cScreenRect> typed = fields(); typed.size() == kIdleFields) {
            user_.typeInto(typed[1], log.string());
            user_.typeInto(typed[2], "1");
            user_.parkPointer();
            user_.waitUntilStill(area_, 5);
            user_.pressAt(tools[0].centreX(), tools[0].centreY());
            user_.parkPointer();
          }
          nextPress = std::chrono::steady_clock::now() + std::chrono::seconds(3);
          return false;
        },
        kWindowWait))
        << "the data logger never started";
  }

 private:
  cWalkUser& user_;
  const int column_, top_, bottom_;
  const cScreenRect tools_, area_;
};

// A program's wall clock stepped as a time server steps it: the program
// reads it through libfaketime, which takes the offset from `clockFile` at
// each look; its monotonic clock runs on.
inline const char* const kFakeTimeLibrary = "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1";
// The offset as libfaketime reads it: "+0", "-600s".
inline void stepWallClock(const std::filesystem::path& clockFile, const std::string& offset) {
  std::ofstream(clockFile) << offset << "\n";
}
// A program started while `environment` stands reads its wall clock from
// `clockFile`.
inline void setSteppedWallClock(oxTestEnvironment& environment, const std::filesystem::path& clockFile) {
  environment.set("LD_PRELOAD", kFakeTimeLibrary);
  environment.set("FAKETIME_TIMESTAMP_FILE", clockFile.string());
  environment.set("FAKETIME_NO_CACHE", "1");
  environment.set("FAKETIME_DONT_FAKE_MONOTONIC", "1");
  // libfaketime stands before the sanitizers' run-time in the list of
  // libraries; they work the same behind it.
  const char* asan = std::getenv("ASAN_OPTIONS");
  environment.set("ASAN_OPTIONS", std::string(asan != nullptr ? asan : "") + ":verify_asan_link_order=0");
}

// What a walk of the File Logger under a stepped wall clock, whose logs
// pandas reads back, lacks on this machine: the reason to skip it, empty
// when nothing.
inline std::string steppedClockLogWalkLacks() {
  if (!std::filesystem::exists(kFakeTimeLibrary))
    return "libfaketime (package faketime) is not installed: the walk steps the program's clock with it";
  if (pythonOutput("import pandas\nprint('ready')\n") != "ready\n")
    return "pandas is not installed: the walk reads every log with it";
  return {};
}

// The processes whose parent is `parent`, read from /proc as `ps` reads it.
inline std::vector<pid_t> childrenOf(pid_t parent) {
  std::vector<pid_t> children;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
    const std::string name = entry.path().filename().string();
    const auto digit = [](unsigned char c) { return std::isdigit(c) != 0; };
    if (name.empty() || !std::all_of(name.begin(), name.end(), digit)) continue;
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    if (!std::getline(stat, line)) continue;
    // "pid (command) state ppid …": the command may hold spaces.
    const size_t close = line.rfind(')');
    if (close == std::string::npos) continue;
    std::istringstream rest(line.substr(close + 1));
    std::string state;
    pid_t ppid = 0;
    if (rest >> state >> ppid && ppid == parent) children.push_back(std::stoi(name));
  }
  return children;
}

// The program file a process runs, empty once it is gone.
inline std::string programOf(pid_t pid) {
  std::error_code error;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/exe", error);
  return error ? std::string() : exe.string();
}

// The shipped program a launcher (the demo launcher, a peer) runs as its
// child, 0 while there is none.
inline pid_t programUnder(pid_t launcher) {
  for (pid_t child : childrenOf(launcher))
    if (programOf(child) == OX_PROGRAM_FILE) return child;
  return 0;
}

// Waits until the file exists, is not empty and its size holds between two
// looks, so that a writer has finished it.
inline bool waitForFile(const std::filesystem::path& path, std::chrono::milliseconds limit = kChangeWait) {
  long long last = -1;
  return programEventually(
      [&] {
        struct stat info;
        const long long size = ::stat(path.c_str(), &info) == 0 ? static_cast<long long>(info.st_size) : -1;
        const bool done = size > 0 && size == last;
        last = size;
        return done;
      },
      limit);
}

// The program started as the README's first command does: the demo
// launcher with its simulated module, the program as its argument, in a
// fresh HOME that goes with the object.
class cWalkProgram {
 public:
  // A working folder given is the program's (and its choosers' start).
  explicit cWalkProgram(const std::vector<std::string>& arguments = {}, const std::filesystem::path& working = {}) {
    start(arguments, working);
  }
  // Starts the program again in the same HOME, with the settings the last
  // run left there; that run must have ended.
  void restart() { start({}, {}); }
  const oxTestTempDirectory& home() const { return home_; }
  programProcess& process() { return *process_; }
  // Ends the program as a session's end does: the launcher passes SIGTERM
  // on. The launcher's exit status, -1 when it did not end in time.
  int terminate() {
    ::kill(process_->pid(), SIGTERM);
    return process_->waitForExit(kWindowWait);
  }

 private:
  void start(const std::vector<std::string>& arguments, const std::filesystem::path& working) {
    std::vector<std::string> all{OX_PROGRAM_FILE};
    all.insert(all.end(), arguments.begin(), arguments.end());
    const std::filesystem::path own = std::filesystem::current_path();
    if (!working.empty()) std::filesystem::current_path(working);
    process_ = std::make_unique<programProcess>(OX_DEMO_FILE, home_.string(), all, "", false);
    if (!working.empty()) std::filesystem::current_path(own);
  }

  oxTestTempDirectory home_{"oxwalk"};
  std::unique_ptr<programProcess> process_;
};

}  // namespace ox3::test

#endif  // OX_TESTS_WALK_WALKTESTSUPPORT_H
