#ifndef OX_GUI_TEMPLATES_COXWIDGET_H
#define OX_GUI_TEMPLATES_COXWIDGET_H

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "gui/framework/cOxBoxSizer.h"
#include "gui/framework/cOxBoxSizerVirtual.h"
#include "gui/framework/cOxGlobalEventTimer.h"
#include "gui/framework/cOxWidgetSizes.h"
#include "gui/templates/cOxCorner.h"

class cOxSimpleAlienWidget;

// The toolkit-independent half of every widget. Widget is the backend's
// widget class, which derives from cOxWidget<Widget> and from
// cOxBoxSizerVirtual (and so gets the virtual destructor); Alien is the
// light-weight child drawn inside a host.
//
// The template holds the widget tree (parent, the owned set of child
// widgets, the owned light-weight children), the layout of the children
// through the box sizer with an optional delayed layout, the two scroll
// bars and their corner, scrolling, and the passing of keys, wheel steps,
// commands, context-menu notices and drops up the parent chain.
//
// Widget supplies: getWidgetPositionAndSize, resizeWidget, enableWidget
// (with and without a cursor), stopToolTip, checkWidgetHasMouseCapture,
// checkPopupMenuIsShown, registerEventHandlers, setWidgetLabel and the
// constructor (parent, x, y, width, height, style, border style, id).
//
// The view start always lies in [0, virtual size - client size] on every
// axis with a shown scroll bar; the corner exists only while both scroll
// bars exist. GUI thread only.
template <typename Widget, typename Alien = cOxSimpleAlienWidget>
class cOxWidget : public cOxWidgetSizes {
 public:
  explicit cOxWidget(ox3::cOxGlobalEventTimer& globalTimer) : cOxWidgetSizes(globalTimer) {}

  // --- overrides ---
  void on_contextMenuShown(bool shown) override { contextMenuShownFromChild(shown); }
  void on_delayedLayoutTimerEvent() override {
    if (!delayedLayoutPending_) return;
    delayedLayoutPending_ = false;
    generateWidgetLayout();
  }
  void eventHandlerVirtualLeave() override { clearCurrentAlientWidget(); }

  // --- widget tree ---
  void setParentWidgetPtr(Widget* parent) { parent_ = parent; }
  // With self: leaves the old parent's child set and joins the new one's.
  void setParentWidgetPtr(Widget* parent, Widget* self) {
    if (self == nullptr) {
      parent_ = parent;
      return;
    }
    if (parent_ != nullptr) parent_->eraseChildWidget(self);
    parent_ = parent;
    if (parent_ != nullptr) parent_->insertChildWidget(self);
  }
  Widget* getParentWidgetPtr() const { return parent_; }
  // The end of the parent chain; null for a widget without parent.
  Widget* getTopWidgetPtr() const {
    Widget* top = parent_;
    while (top != nullptr && top->getParentWidgetPtr() != nullptr) top = top->getParentWidgetPtr();
    return top;
  }
  const std::set<Widget*>& childWidgets() const { return children_; }
  size_t getNumberOfChildren() const { return children_.size(); }
  void insertChildWidget(Widget* child) {
    children_.insert(child);
    on_childWidgetInserted();
  }
  // Also takes the child out of this widget's sizer.
  void eraseChildWidget(Widget* child) {
    children_.erase(child);
    forgetScrollPiece(child);
    if (cOxBoxSizer* sizer = getBoxSizer()) sizer->detachWidget(static_cast<cOxBoxSizerVirtual*>(child));
    on_childWidgetDeleted();
  }
  void deleteAlienChildren() {
    std::vector<Alien*> aliens;
    aliens.swap(aliens_);
    currentAlien_ = 0;
    for (Alien* alien : aliens) delete alien;
  }
  void deleteAllChildren() {
    deleteAlienChildren();
    std::set<Widget*> children;
    children.swap(children_);
    for (Widget* child : children) forgetScrollPiece(child);
    for (Widget* child : children) delete child;
  }
  void getParentWidgetViewStart(int& x, int& y) const {
    x = y = 0;
    if (parent_ != nullptr) parent_->getWidgetViewStart(x, y);
  }
  void getParentWidgetClientSize(int& width, int& height) const {
    width = height = 1;
    if (parent_ != nullptr) parent_->getWidgetClientSize(width, height);
  }
  void getParentWidgetSize(int& width, int& height) const {
    width = height = 1;
    if (parent_ != nullptr) parent_->getSizeWH(width, height);
  }

  // --- light-weight children (owned, drawn and fed by this host) ---
  void pushBackAlien(Alien* alien) { aliens_.push_back(alien); }
  // Does not delete; the current index stays until the next motion.
  void eraseAlien(Alien* alien) {
    auto found = std::find(aliens_.begin(), aliens_.end(), alien);
    if (found != aliens_.end()) aliens_.erase(found);
  }
  const std::vector<Alien*>& alienChildren() const { return aliens_; }
  template <typename DrawContext>
  void drawAlienWidgets(DrawContext& dc, int x, int y) {
    for (Alien* alien : aliens_)
      if (alien->boxSizerVirtualCheckWidgetIsShown()) alien->on_displayAlien(dc, x, y);
  }
  // A press goes to the child under the press position, whatever motion
  // came before it (none after a key, a tap or a window raised under a
  // still pointer; only an enter when the pointer jumps in).
  bool handleLeftDownInAlienChildren(int x, int y) {
    handleMotionInAlienChildren(x, y);
    return toCurrent([&](Alien* a) { a->handleLeftDown(x, y); });
  }
  bool handleRightDownInAlienChildren(int x, int y) {
    handleMotionInAlienChildren(x, y);
    return toCurrent([&](Alien* a) { a->handleRightDown(x, y); });
  }
  bool handleMiddleDownInAlienChildren(int x, int y) {
    handleMotionInAlienChildren(x, y);
    return toCurrent([&](Alien* a) { a->handleMiddleDown(x, y); });
  }
  bool handleMiddleUpInAlienChildren(int x, int y) { return toCurrent([&](Alien* a) { a->handleMiddleUp(x, y); }); }
  bool handleLeftUpInAlienChildren(int x, int y) {
    const bool handled = toCurrent([&](Alien* a) { a->handleLeftUp(x, y); });
    handleMotionInAlienChildren(x, y);
    return handled;
  }
  bool handleRightUpInAlienChildren(int x, int y) {
    const bool handled = toCurrent([&](Alien* a) { a->handleRightUp(x, y); });
    handleMotionInAlienChildren(x, y);
    return handled;
  }
  // Which light-weight child is under the mouse; true when one is.
  bool handleMotionInAlienChildren(int x, int y) {
    if (checkIfCurrentAlienChildrenIsDefined() && aliens_[currentAlien_]->handleMotion(x, y)) return true;
    for (size_t i = 0; i < aliens_.size(); ++i) {
      if (aliens_[i]->boxSizerVirtualCheckWidgetIsShown() && aliens_[i]->handleMotion(x, y)) {
        currentAlien_ = unsigned(i);
        return true;
      }
    }
    clearCurrentAlientWidget();
    return false;
  }
  // While this widget holds the mouse capture.
  bool handleMotionInCurrentAlienChildren(int x, int y) {
    if (!checkIfCurrentAlienChildrenIsDefined() || !aliens_[currentAlien_]->boxSizerVirtualCheckWidgetIsShown())
      return false;
    aliens_[currentAlien_]->handleMotionWithMouseCapture(x, y);
    return true;
  }
  bool checkIfCurrentAlienChildrenIsDefined() const { return currentAlien_ < aliens_.size(); }
  void clearCurrentAlientWidget() {
    if (checkIfCurrentAlienChildrenIsDefined()) aliens_[currentAlien_]->leaveWithHost();
    currentAlien_ = unsigned(aliens_.size() + 100);
  }
  bool handleKeyDownInAlienChildren(oxSystemSettings::key_code_type key, const std::string& text) {
    for (Alien* alien : aliens_)
      if (alien->boxSizerVirtualCheckWidgetHasFocus()) return alien->forwardKeyDown(key, text);
    return false;
  }
  bool handleKeyUpInAlienChildren(oxSystemSettings::key_code_type key, const std::string& text, bool flag) {
    for (Alien* alien : aliens_)
      if (alien->boxSizerVirtualCheckWidgetHasFocus()) return alien->forwardKeyUp(key, text, flag);
    return false;
  }
  void clearFocusFromAlienChildren() {
    for (Alien* alien : aliens_) alien->boxSizerVirtualClearFocusFromWidget();
  }

  // --- events up the parent chain (true when someone took them) ---
  bool keyDownFromChild(oxSystemSettings::key_code_type key, const std::string& text) {
    if (horScrollbar_ != nullptr && horScrollbar_->boxSizerVirtualKeyDownFromParent(key, text)) return true;
    if (verScrollbar_ != nullptr && verScrollbar_->boxSizerVirtualKeyDownFromParent(key, text)) return true;
    if (handleKeyDownInAlienChildren(key, text)) return true;
    if (on_keyDown(key, text)) return true;
    return parent_ != nullptr && parent_->keyDownFromChild(key, text);
  }
  bool keyUpFromChild(oxSystemSettings::key_code_type key, const std::string& text, bool flag) {
    if (handleKeyUpInAlienChildren(key, text, flag)) return true;
    if (on_keyUp(key, text, flag)) return true;
    return parent_ != nullptr && parent_->keyUpFromChild(key, text, flag);
  }
  bool mouseWheelFromChild(int delta) {
    if (horScrollbar_ != nullptr && horScrollbar_->boxSizerVirtualMouseWheelFromParent(delta)) return true;
    if (verScrollbar_ != nullptr && verScrollbar_->boxSizerVirtualMouseWheelFromParent(delta)) return true;
    if (on_mouseWheel(delta)) return true;
    return parent_ != nullptr && parent_->mouseWheelFromChild(delta);
  }
  // To the nearest ancestor that does not forward commands; nothing when
  // every ancestor forwards.
  void commandEventFromChild(long id) {
    for (Widget* w = parent_; w != nullptr; w = w->getParentWidgetPtr()) {
      if (!w->getFlagForwardCommandEvents()) {
        w->forwardCommandEvent(id);
        return;
      }
    }
  }
  // Climbs while the widget forwards and has a parent; always delivered.
  void forwardCommandEvent(long id) {
    cOxWidget* w = this;
    while (w->getFlagForwardCommandEvents() && w->getParentWidgetPtr() != nullptr) w = w->getParentWidgetPtr();
    w->on_commandEvent(id);
  }
  bool contextMenuShownFromChild(bool shown) {
    if (parent_ == nullptr) return false;
    parent_->on_contextMenuShown(shown);
    return true;
  }
  bool dropFromChild(int x, int y, const std::string& format, const char* data, unsigned length) {
    return on_drop(x, y, format, data, length);
  }

  // --- recursive setters and child queries ---
  void setFlagWidgetIsVisible(bool visible, bool recursive) {
    widgetIsVisible_ = visible && getFlagShown();
    if (recursive)
      for (Widget* child : children_) child->setFlagWidgetIsVisible(widgetIsVisible_, true);
  }
  bool getFlagWidgetIsVisible() const { return widgetIsVisible_; }
  void setFlagIsPartOfActiveDialog(bool flag) { partOfActiveDialog_ = flag; }
  void setFlagIsPartOfActiveDialogRecursive(bool flag) {
    for (Widget* child : children_) child->setFlagIsPartOfActiveDialogRecursive(flag);
    partOfActiveDialog_ = flag;
  }
  bool getFlagIsPartOfActiveDialog() const { return partOfActiveDialog_; }
  // Only widgets whose style follows the parent (2, 3, 5) change, with
  // their subtrees; the corner is processed either way.
  void setBackgroundStyleRecursive(oxSystemSettings::bg_style style) {
    const unsigned current = getBackgroundStyle();
    if (current != unsigned(style) && (current == 2 || current == 3 || current == 5)) {
      setBackgroundStyle(style);
      for (Widget* child : children_) child->setBackgroundStyleRecursive(style);
    }
    if (corner_ != nullptr) corner_->setBackgroundStyleRecursive(style);
  }
  void setFlagRedrawRequiredRecursively(bool flag) {
    for (Widget* child : children_) child->redrawRequired(flag, true);
  }
  void enableChildWidgets(bool enable) {
    for (Widget* child : children_) child->enableWidget(enable);
  }
  void enableChildWidgets(bool enable, oxSystemSettings::cursor_type cursor) {
    for (Widget* child : children_) child->enableWidget(enable, cursor);
  }
  void stopToolTipInChildren() {
    for (Widget* child : children_) child->stopToolTip();
  }
  bool checkIfChildrenHaveMouseCapture() const {
    return std::any_of(children_.begin(), children_.end(), [](Widget* c) { return c->checkWidgetHasMouseCapture(true); });
  }
  bool checkPopupMenuIsShownInChildren() const {
    return std::any_of(children_.begin(), children_.end(), [](Widget* c) { return c->checkPopupMenuIsShown(true); });
  }
  bool checkIfChildHasFocus() const {
    return std::any_of(children_.begin(), children_.end(),
                       [](Widget* c) { return c->boxSizerVirtualCheckWidgetOrChildHasFocus(); });
  }
  // For the window background styles: true while the window background is
  // not defined; once it is, the style becomes bg_style_window and the
  // answer false.
  bool checkIfBgHasToBeCopied(Widget* w) {
    if (w == nullptr) return false;
    const unsigned style = w->getBackgroundStyle();
    if (style != oxSystemSettings::bg_style_window && style != oxSystemSettings::bg_style_window_2) return false;
    if (!w->systemSettings().getFlagWindowBackgroundDefined()) return true;
    w->setBackgroundStyle(oxSystemSettings::bg_style_window);
    return false;
  }

  // --- mouse enter and leave (window coordinates) ---
  void widgetEntered(int x, int y) {
    int vx, vy;
    getWidgetViewStart(vx, vy);
    setFlagsEnterLeave(true, false, x + vx, y + vy);
    int px, py;
    getPosXY(px, py);
    if (parent_ != nullptr) parent_->enterFromChild(x + px, y + py);
  }
  void enterFromChild(int x, int y) {
    for (cOxWidget* w = this; w != nullptr; w = w->getParentWidgetPtr()) {
      if (!(w->getFlagLeft() && !w->getFlagEntered())) w->setFlagsEnterLeave(false, true, x, y);
      int px, py;
      w->getPosXY(px, py);
      x += px;
      y += py;
    }
  }
  void widgetLeft(int x, int y) {
    if (getFlagLeft() && !getFlagEntered()) return;
    int vx, vy;
    getWidgetViewStart(vx, vy);
    setFlagsEnterLeave(false, true, x + vx, y + vy);
    int px, py;
    getPosXY(px, py);
    if (parent_ != nullptr) parent_->leaveFromChild(x + px, y + py);
  }
  void leaveFromChild(int x, int y) {
    cOxWidget* w = this;
    while (!w->checkIsInBBox(x, y)) {
      if (!(w->getFlagLeft() && !w->getFlagEntered())) w->setFlagsEnterLeave(false, true, x, y);
      int px, py;
      w->getPosXY(px, py);
      x += px;
      y += py;
      w = w->getParentWidgetPtr();
      if (w == nullptr) return;
    }
    if (w->getFlagEntered() && !w->getFlagLeft()) return;
    for (Widget* child : w->childWidgets()) {
      int px, py;
      child->getPosXY(px, py);
      if (child->checkIsInBBox(x - px, y - py)) {
        child->setFlagsEnterLeave(true, false, x - px, y - py);
        return;
      }
    }
    w->setFlagsEnterLeave(true, false, x, y);
    int px, py;
    w->getPosXY(px, py);
    if (w->getParentWidgetPtr() != nullptr) w->getParentWidgetPtr()->enterFromChild(x + px, y + py);
  }

  // Two lines per widget into its logger, indented three blanks per level.
  void debugWindowStructure(unsigned depth) {
    const std::string indent(3 * depth, ' ');
    int x, y, w, h;
    getPosXY(x, y);
    getSizeWH(w, h);
    logger() << indent << getWidgetLabel() << " ~ 0x ";
    logger().stdOutHex(static_cast<const void*>(this));
    logger() << "\n" << indent << (getFlagShown() ? "SHOWN" : "HIDDEN") << "  pos == " << x << " " << y << " - " << w
             << " " << h << "\n";
    for (Widget* child : children_) child->debugWindowStructure(depth + 1);
  }

  // --- layout ---
  // A request to lay out for a new full size (see the delayed layout).
  void generateLayoutImpl(int width, int height, bool force) {
    if (!enableLayout_) {
      requestedWidth_ = width;
      requestedHeight_ = height;
      bool hor, ver;
      checkScrollbarsAreRequired(hor, ver);
      layoutRequestedWhileDisabled_ = true;
      return;
    }
    delayedLayoutPending_ = false;
    if (!force) {
      const bool changed = width != laidOutWidth_ || height != laidOutHeight_;
      if (cOxBoxSizer* sizer = getBoxSizer()) {
        (void)sizer;
        setSizeWH(width, height);
        int sw, sh;
        getSizerSize(sw, sh);
        if (sw == width && sh == height && !changed) return;
      } else if (getWidgetMinimumWidth() == neededWidth_ && getWidgetMinimumHeight() == neededHeight_ && !changed) {
        return;
      }
    }
    if (delayLayout_ && (width != laidOutWidth_ || height != laidOutHeight_)) {
      requestedWidth_ = width;
      requestedHeight_ = height;
      bool hor, ver;
      checkScrollbarsAreRequired(hor, ver);
      startDelayedLayoutTimer();
      delayedLayoutPending_ = true;
      return;
    }
    requestedWidth_ = width;
    requestedHeight_ = height;
    generateWidgetLayout();
  }

  // Lays out at the requested size now: up to three passes decide the
  // scroll bars, then the children are placed and the scroll position is
  // restored as far as the new virtual size allows.
  void generateWidgetLayout() {
    const int W = requestedWidth_, H = requestedHeight_;
    int bw, bh;
    getScrollbarDimensions(bw, bh);
    int oldClientWidth, oldClientHeight;
    getWidgetClientSize(oldClientWidth, oldClientHeight);
    int maxWidth, maxHeight;
    getWidgetMaximumSize(maxWidth, maxHeight);
    // Without a bar to scroll them, children past the client would stand
    // where nothing brings them into view: the sizer keeps to the client.
    if (horScrollbar_ == nullptr && maxWidth == 0) maxWidth = W;
    if (verScrollbar_ == nullptr && maxHeight == 0) maxHeight = H;

    bool hor = false, ver = false;
    int neededWidth = 1, neededHeight = 1;
    auto pass = [&](int cw, int ch, int& rw, int& rh) {
      if (cOxBoxSizer* sizer = getBoxSizer()) {
        sizer->updateLayout(cw, ch, maxWidth, maxHeight, true);
        sizer->getSizerSize(neededWidth, neededHeight);
      } else {
        getWidgetMinimumSize(neededWidth, neededHeight);
      }
      hor = horScrollbar_ != nullptr && cw < neededWidth;
      ver = verScrollbar_ != nullptr && ch < neededHeight;
      computeWidgetVirtualSize(W, H, hor, ver, bw, bh);
      rh = hor ? (bh >= H ? 1 : H - bh) : H;
      rw = ver ? (bw >= W ? 1 : W - bw) : W;
    };
    int cw, ch;
    pass(W, H, cw, ch);
    if (cw != W || ch != H) {
      int cw2, ch2;
      pass(cw, ch, cw2, ch2);
      if (cw2 != cw || ch2 != ch) pass(cw2, ch2, cw, ch);
    }

    int oldViewX, oldViewY;
    getWidgetViewStart(oldViewX, oldViewY);
    setWidgetViewStart(0, 0);
    if (cw != oldClientWidth || ch != oldClientHeight) {
      setWidgetClientSize(cw, ch);
      setFlagRedrawRequired(true);
    }
    makeScrollbarsVisible(hor, ver, W, H);
    scrollAbsoluteDelta(hor ? oldViewX : 0, ver ? oldViewY : 0);
    if (horScrollbar_ != nullptr || verScrollbar_ != nullptr) on_layoutCompleteInternal();
    on_layoutComplete();
    redrawRequired(true, true);
    laidOutWidth_ = W;
    laidOutHeight_ = H;
    neededWidth_ = neededWidth;
    neededHeight_ = neededHeight;
  }

  // Switching on registers the delayed-layout timer.
  void setFlagDelayLayout(bool delay) {
    if (delay && !delayLayout_) insertDelayedLayoutTimerEvent();
    delayLayout_ = delay;
  }
  bool getFlagDelayLayout() const { return delayLayout_; }
  bool getFlagDelayedLayoutPending() const { return delayedLayoutPending_; }
  // Enabling runs a layout that was asked for meanwhile.
  void setFlagEnableLayout(bool enable) {
    if (enable == enableLayout_) return;
    enableLayout_ = enable;
    const bool pending = layoutRequestedWhileDisabled_;
    layoutRequestedWhileDisabled_ = false;
    if (enable && pending) generateWidgetLayout();
  }
  bool getFlagEnableLayout() const { return enableLayout_; }
  void getRequestedSize(int& width, int& height) const {
    width = requestedWidth_;
    height = requestedHeight_;
  }
  void getLaidOutSize(int& width, int& height) const {
    width = laidOutWidth_;
    height = laidOutHeight_;
  }

  // Which scroll bars the requested size needs; shows them and sets the
  // client size.
  void checkScrollbarsAreRequired(bool& hor, bool& ver) {
    int nw, nh;
    if (cOxBoxSizer* sizer = getBoxSizer())
      sizer->computeMinimumSize(nw, nh, false);
    else
      getWidgetMinimumSize(nw, nh);
    int bw, bh;
    getScrollbarDimensions(bw, bh);
    hor = ver = false;
    int cw = requestedWidth_, ch = requestedHeight_;
    if (cw < nw && horScrollbar_ != nullptr) {
      hor = true;
      ch -= bh;
    }
    if (ch < nh && verScrollbar_ != nullptr) {
      ver = true;
      cw -= bw;
      if (!hor && cw < nw && horScrollbar_ != nullptr) {
        hor = true;
        ch -= bh;
      }
    }
    makeScrollbarsVisible(hor, ver, requestedWidth_, requestedHeight_);
    setWidgetClientSize(cw, ch);
  }

  void computeWidgetVirtualSize(int width, int height, bool hor, bool ver, int barWidth, int barHeight) {
    int vw, vh;
    if (getBoxSizer() != nullptr) {
      getSizerSize(vw, vh);
    } else {
      vw = std::max(getWidgetMinimumWidth(), width);
      vh = std::max(getWidgetMinimumHeight(), height);
    }
    if (hor) {
      const int step = horScrollbar_->boxSizerVirtualGetScrollPixelPerStep();
      if (step != 0) vw = (vw + step - 1) / step * step;
      if (!ver) vh -= barHeight;
    }
    if (ver) {
      const int step = verScrollbar_->boxSizerVirtualGetScrollPixelPerStep();
      if (step != 0) vh = (vh + step - 1) / step * step;
      if (!hor) vw -= barWidth;
    }
    setWidgetVirtualSize(vw, vh);
  }

  // --- scroll bars ---
  // Installs new bars (deleting old ones) hidden until the next layout;
  // makes the corner when both exist, deletes it otherwise.
  void setActivateScrollBarsImpl(Widget* scrollbarParent, Widget*, cOxBoxSizerVirtual* ver, cOxBoxSizerVirtual* hor,
                                 bool areChildren, bool native) {
    scrollbarsAreChildren_ = areChildren;
    scrollbarsNative_ = native;
    if (ver != verScrollbar_) {
      delete verScrollbar_;
      verScrollbar_ = ver;
    }
    if (verScrollbar_ != nullptr) verScrollbar_->boxSizerVirtualHideWidget();
    if (hor != horScrollbar_) {
      delete horScrollbar_;
      horScrollbar_ = hor;
    }
    if (horScrollbar_ != nullptr) horScrollbar_->boxSizerVirtualHideWidget();
    if (verScrollbar_ != nullptr && horScrollbar_ != nullptr) {
      if (corner_ == nullptr) {
        corner_ = new oxWidget::cOxCorner<Widget>(scrollbarParent);
        corner_->registerEventHandlers(true, false, false, false, true, false);
        corner_->setWidgetLabel("ScrollbarCorner");
        corner_->boxSizerVirtualHideWidget();
        corner_->setBackgroundStyle(oxSystemSettings::bg_style_window);
      }
    } else if (corner_ != nullptr) {
      delete corner_;
      corner_ = nullptr;
    }
  }
  // True when anything was deleted.
  bool deactivateScrollBars(bool ver, bool hor) {
    bool deleted = false;
    if (ver && verScrollbar_ != nullptr) {
      verScrollbar_->boxSizerVirtualHideWidget();
      delete verScrollbar_;
      verScrollbar_ = nullptr;
      deleted = true;
    }
    if (hor && horScrollbar_ != nullptr) {
      horScrollbar_->boxSizerVirtualHideWidget();
      delete horScrollbar_;
      horScrollbar_ = nullptr;
      deleted = true;
    }
    if ((ver || hor) && corner_ != nullptr) {
      corner_->boxSizerVirtualHideWidget();
      delete corner_;
      corner_ = nullptr;
      deleted = true;
    }
    return deleted;
  }
  void deactivateScrollBarsInAllChildren() {
    bool restart = true;
    while (restart) {
      restart = false;
      for (Widget* child : children_) {
        child->deactivateScrollBarsInAllChildren();
        if (child->deactivateScrollBars(true, true)) {
          restart = true;
          break;
        }
      }
    }
  }
  // A scroll bar that goes on its own (with the parent it lives in) is
  // forgotten; the corner stays until the widget or its parent goes.
  void forgetScrollbar(cOxBoxSizerVirtual* bar) {
    if (bar == horScrollbar_) horScrollbar_ = nullptr;
    if (bar == verScrollbar_) verScrollbar_ = nullptr;
  }
  bool checkIsScrollableHor() const { return horScrollbar_ != nullptr; }
  bool checkIsScrollableVer() const { return verScrollbar_ != nullptr; }
  cOxBoxSizerVirtual* getHorScrollbar() const { return horScrollbar_; }
  cOxBoxSizerVirtual* getVerScrollbar() const { return verScrollbar_; }
  Widget* getScrollBarCorner() const { return corner_; }
  bool getFlagScrollbarIsAChild() const { return scrollbarsAreChildren_; }
  bool getFlagScrollbarNative() const { return scrollbarsNative_; }
  void checkScrollbarsAreVisible(bool& hor, bool& ver) const {
    hor = horScrollbar_ != nullptr && horScrollbar_->boxSizerVirtualCheckWidgetIsVisibleToSizer();
    ver = verScrollbar_ != nullptr && verScrollbar_->boxSizerVirtualCheckWidgetIsVisibleToSizer();
  }
  bool checkMouseIsOverScrollBars() const {
    return (horScrollbar_ != nullptr && horScrollbar_->boxSizerVirtualCheckMouseIsOverWidget()) ||
           (verScrollbar_ != nullptr && verScrollbar_->boxSizerVirtualCheckMouseIsOverWidget());
  }
  void raiseScrollbars() {
    for (cOxBoxSizerVirtual* piece : scrollPieces()) piece->boxSizerVirtualRaiseWidget();
  }
  void hideScrollbars() {
    for (cOxBoxSizerVirtual* piece : scrollPieces()) piece->boxSizerVirtualHideWidget();
  }
  void hideSiblingScrollbars() {
    if (scrollbarsAreChildren_) return;
    for (cOxBoxSizerVirtual* piece : scrollPieces()) {
      if (!piece->boxSizerVirtualCheckWidgetIsVisibleToSizer()) continue;
      piece->boxSizerVirtualHideWidget();
      piece->boxSizerVirtualCheckWidgetSetFlagIsVisibleToSizer(true);
    }
  }
  void showSiblingScrollbars() {
    if (scrollbarsAreChildren_) return;
    for (cOxBoxSizerVirtual* piece : scrollPieces())
      if (piece->boxSizerVirtualCheckWidgetIsVisibleToSizer()) piece->boxSizerVirtualShowWidget();
  }
  void setWidgetScrollbarColours(unsigned first, unsigned second) {
    for (cOxBoxSizerVirtual* bar : {horScrollbar_, verScrollbar_}) {
      if (bar == nullptr) continue;
      bar->boxSizerVirtualSetWidgetColours(first, second);
      bar->boxSizerVirtualSetFlagTkStyle(false);
    }
    if (corner_ != nullptr) corner_->boxSizerVirtualSetWidgetColours(first, second);
  }
  void getScrollbarDimensions(int& barWidth, int& barHeight) const {
    barWidth = systemSettings().getSystemMetric(oxSystemSettings::metric_ver_scroll_bar_width);
    barHeight = systemSettings().getSystemMetric(oxSystemSettings::metric_hor_scroll_bar_height);
  }
  void getWidgetExpectedClientSize(int& width, int& height) const {
    int bw, bh;
    getScrollbarDimensions(bw, bh);
    getSizeWH(width, height);
    if (verScrollbar_ != nullptr) width -= bw;
    if (horScrollbar_ != nullptr) height -= bh;
    width = std::max(width, 1);
    height = std::max(height, 1);
  }
  void getWidgetSizeMinusScrollbars(int& width, int& height) const {
    getSizeWH(width, height);
    int dw = 0, dh = 0;
    visibleBarSizes(dw, dh);
    width -= dw;
    height -= dh;
  }
  void addScrollbarSize(int& width, int& height) const {
    int dw = 0, dh = 0;
    visibleBarSizes(dw, dh);
    width += dw;
    height += dh;
  }
  // The part of the widget inside the parent's size minus its visible
  // scroll bars; false without a parent.
  bool computeVisiblePartOfWidget(int& x, int& y, int& w, int& h) const {
    if (parent_ == nullptr) return false;
    int pw, ph;
    parent_->getWidgetSizeMinusScrollbars(pw, ph);
    int px, py, sw, sh;
    getPosXY(px, py);
    getSizeWH(sw, sh);
    w = std::max(0, std::min(sw, pw - px));
    h = std::max(0, std::min(sh, ph - py));
    x = y = 0;
    return true;
  }
  void repositionScrollbars(bool hor, bool ver, int W, int H) {
    int bw, bh;
    getScrollbarDimensions(bw, bh);
    int ox = 0, oy = 0;
    if (!scrollbarsAreChildren_) getPosXY(ox, oy);
    if (hor && ver) {
      if (horScrollbar_) horScrollbar_->boxSizerVirtualResizeWidget(ox, oy + H - bh, W - bw, bh);
      if (verScrollbar_) verScrollbar_->boxSizerVirtualResizeWidget(ox + W - bw, oy, bw, H - bh);
      if (corner_) corner_->boxSizerVirtualResizeWidget(ox + W - bw, oy + H - bh, bw, bh);
    } else if (hor) {
      if (horScrollbar_) horScrollbar_->boxSizerVirtualResizeWidget(ox, oy + H - bh, W, bh);
    } else if (ver) {
      if (verScrollbar_) verScrollbar_->boxSizerVirtualResizeWidget(ox + W - bw, oy, bw, H);
    }
  }
  void makeScrollbarsVisible(bool hor, bool ver, int W, int H) {
    if (horScrollbar_ == nullptr && verScrollbar_ == nullptr) return;
    repositionScrollbars(hor, ver, W, H);
    const bool act = widgetIsVisible_ || scrollbarsAreChildren_;
    auto apply = [act](cOxBoxSizerVirtual* piece, bool needed) {
      if (piece == nullptr) return;
      if (act) {
        if (needed) {
          piece->boxSizerVirtualShowWidget();
          piece->boxSizerVirtualRaiseWidget();
        } else {
          piece->boxSizerVirtualHideWidget();
        }
      } else {
        piece->boxSizerVirtualCheckWidgetSetFlagIsVisibleToSizer(needed);
        if (needed) piece->boxSizerVirtualRaiseWidget();
      }
    };
    apply(horScrollbar_, hor);
    apply(verScrollbar_, ver);
    apply(corner_, hor && ver);
  }

  // --- scrolling ---
  void scrollAbsoluteDelta(int dx, int dy) {
    bool hor, ver;
    checkScrollbarsAreVisible(hor, ver);
    if (!hor) dx = 0;
    if (!ver) dy = 0;
    if (dx != 0 || dy != 0) {
      int vw, vh, cw, ch, sx, sy;
      getWidgetVirtualSize(vw, vh);
      getWidgetClientSize(cw, ch);
      getWidgetViewStart(sx, sy);
      if (sx + cw + dx > vw) dx = vw - cw - sx;
      if (sx + dx < 0) dx = -sx;
      if (sy + ch + dy > vh) dy = vh - ch - sy;
      if (sy + dy < 0) dy = -sy;
      if (dx != 0 || dy != 0) {
        setWidgetViewStart(sx + dx, sy + dy);
        for (Widget* child : children_) {
          if (isScrollPiece(child)) continue;
          int x, y, w, h;
          child->getWidgetPositionAndSize(x, y, w, h);
          child->resizeWidget(x - dx, y - dy, w, h);
        }
        if (scrollbarsAreChildren_) repositionScrollbars(hor, ver, laidOutWidth_, laidOutHeight_);
        on_scrolled(dx, dy);
        redrawRequired(true, true);
      }
    }
    for (cOxBoxSizerVirtual* bar : {horScrollbar_, verScrollbar_})
      if (bar != nullptr) bar->boxSizerVirtualScrollbarUpdateRequired();
  }
  void scrollAbsolute(int x, int y) {
    int sx, sy;
    getWidgetViewStart(sx, sy);
    scrollAbsoluteDelta(x - sx, y - sy);
    redrawRequired(true, true);
  }
  void scrollDelta(int stepsX, int stepsY) {
    if (stepsX == 0 && stepsY == 0) return;
    const int dx = stepsX * (horScrollbar_ ? horScrollbar_->boxSizerVirtualGetScrollPixelPerStep() : 0);
    const int dy = stepsY * (verScrollbar_ ? verScrollbar_->boxSizerVirtualGetScrollPixelPerStep() : 0);
    if (dx != 0 || dy != 0) scrollAbsoluteDelta(dx, dy);
  }
  // The scrolling keys are consumed whether or not they scroll.
  bool scrollKey(oxSystemSettings::key_code_type key, bool vertical) {
    using namespace oxSystemSettings;
    int cw, ch, vw, vh;
    getWidgetClientSize(cw, ch);
    getWidgetVirtualSize(vw, vh);
    switch (key) {
      case key_left: if (!vertical) scrollDelta(-1, 0); return true;
      case key_right: if (!vertical) scrollDelta(1, 0); return true;
      case key_up: if (vertical) scrollDelta(0, -1); return true;
      case key_down: if (vertical) scrollDelta(0, 1); return true;
      case key_page_up: if (vertical) scrollAbsoluteDelta(0, -ch); return true;
      case key_page_down: if (vertical) scrollAbsoluteDelta(0, ch); return true;
      case key_home: if (vertical) scrollAbsoluteDelta(0, -vh); return true;
      case key_end: if (vertical) scrollAbsoluteDelta(0, vh); return true;
      case key_tab: if (!vertical) scrollAbsoluteDelta(cw, 0); return true;
      case key_shift_tab: if (!vertical) scrollAbsoluteDelta(-cw, 0); return true;
      default: return false;
    }
  }

 protected:
  // Deletes the light-weight children still listed; the scroll bars and
  // the corner belong to a child set and go with its owner.
  ~cOxWidget() {
    std::vector<Alien*> aliens;
    aliens.swap(aliens_);
    for (Alien* alien : aliens) delete alien;
    horScrollbar_ = verScrollbar_ = nullptr;
    corner_ = nullptr;
  }

 private:
  template <typename Action>
  bool toCurrent(Action action) {
    if (!checkIfCurrentAlienChildrenIsDefined()) return false;
    action(aliens_[currentAlien_]);
    return true;
  }
  std::vector<cOxBoxSizerVirtual*> scrollPieces() const {
    std::vector<cOxBoxSizerVirtual*> pieces;
    for (cOxBoxSizerVirtual* piece : {horScrollbar_, verScrollbar_, static_cast<cOxBoxSizerVirtual*>(corner_)})
      if (piece != nullptr) pieces.push_back(piece);
    return pieces;
  }
  bool isScrollPiece(Widget* child) const {
    auto* piece = static_cast<cOxBoxSizerVirtual*>(child);
    return piece == horScrollbar_ || piece == verScrollbar_ || child == corner_;
  }
  // A scroll bar or corner that lives in the child set goes with it.
  void forgetScrollPiece(Widget* child) {
    auto* piece = static_cast<cOxBoxSizerVirtual*>(child);
    if (piece == horScrollbar_) horScrollbar_ = nullptr;
    if (piece == verScrollbar_) verScrollbar_ = nullptr;
    if (child == corner_) corner_ = nullptr;
  }
  void visibleBarSizes(int& dw, int& dh) const {
    int bw, bh;
    getScrollbarDimensions(bw, bh);
    bool hor, ver;
    checkScrollbarsAreVisible(hor, ver);
    dw = ver ? bw : 0;
    dh = hor ? bh : 0;
  }

  Widget* parent_ = nullptr;
  std::set<Widget*> children_;
  std::vector<Alien*> aliens_;
  unsigned currentAlien_ = 0;
  cOxBoxSizerVirtual* horScrollbar_ = nullptr;
  cOxBoxSizerVirtual* verScrollbar_ = nullptr;
  Widget* corner_ = nullptr;
  bool scrollbarsAreChildren_ = false;
  bool scrollbarsNative_ = false;
  bool delayLayout_ = false;
  bool enableLayout_ = true;
  bool layoutRequestedWhileDisabled_ = false;
  int requestedWidth_ = 1, requestedHeight_ = 1;
  int laidOutWidth_ = 1, laidOutHeight_ = 1;
  int neededWidth_ = 1, neededHeight_ = 1;
  bool delayedLayoutPending_ = false;
  bool partOfActiveDialog_ = true;
  bool widgetIsVisible_ = true;
};

// The base of scrolled widgets (the tree grid's data window, the plot
// pages): a backend widget that adds nothing but its destructor. Its
// handlers receive positions in content coordinates.
template <typename Widget>
class cOxScrolledWidget : public Widget {
 public:
  using Widget::Widget;
  ~cOxScrolledWidget() override = default;
};

#endif  // OX_GUI_TEMPLATES_COXWIDGET_H
