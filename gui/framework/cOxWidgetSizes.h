#ifndef OX_GUI_FRAMEWORK_COXWIDGETSIZES_H
#define OX_GUI_FRAMEWORK_COXWIDGETSIZES_H

#include <memory>
#include <string>

#include "gui/framework/cOxBoxSizer.h"
#include "gui/framework/cOxEventHandler.h"
#include "gui/framework/oxSystemSettingsTypes.h"

// The geometry of one widget between the event handler and every concrete
// widget: size, position in the parent, scroll offset, client, virtual,
// minimum and maximum sizes (a maximum of 0 is none), the owned box sizer,
// the background style and colour, the redraw freeze counter, the shown,
// entered, left and enabled marks and the font description. It keeps
// exactly one widget of the GUI marked as entered by the mouse (the global
// timer's entered widget), and forgets it when that widget goes.
//
// Setters clamp instead of failing: sizes to at least 1, maxima below 1 to
// 0, the freeze counter never below 0.
class cOxWidgetSizes : public ox3::cOxEventHandler {
 public:
  explicit cOxWidgetSizes(ox3::cOxGlobalEventTimer& globalTimer);

  // Preferred size for the two extents; the minimum by default.
  virtual void getWidgetOptimumSize(int& width, int& height, int, int) {
    width = minWidth_;
    height = minHeight_;
  }

  // --- geometry ---
  void setPosXY(int x, int y) {
    posX_ = x;
    posY_ = y;
  }
  void getPosXY(int& x, int& y) const {
    x = posX_;
    y = posY_;
  }
  void convertMousePositionToParentCoordinates(int& x, int& y) const {
    x += posX_;
    y += posY_;
  }
  void setSizeWH(int width, int height);
  void getSizeWH(int& width, int& height) const {
    width = width_;
    height = height_;
  }
  void setWidgetClientSize(int width, int height);
  void getWidgetClientSize(int& width, int& height) const {
    width = clientWidth_;
    height = clientHeight_;
  }
  void setWidgetVirtualSize(int width, int height);
  void getWidgetVirtualSize(int& width, int& height) const {
    width = virtualWidth_;
    height = virtualHeight_;
  }
  void setWidgetViewStart(int x, int y) {
    viewX_ = x;
    viewY_ = y;
  }
  void getWidgetViewStart(int& x, int& y) const {
    x = viewX_;
    y = viewY_;
  }
  void setWidgetMinimumSize(int width, int height);
  void getWidgetMinimumSize(int& width, int& height) const {
    width = minWidth_;
    height = minHeight_;
  }
  int getWidgetMinimumWidth() const { return minWidth_; }
  int getWidgetMinimumHeight() const { return minHeight_; }
  // Never lowers a minimum.
  void increaseWidgetMinimumSize(int width, int height);
  void setWidgetMaximumSize(int width, int height);
  void getWidgetMaximumSize(int& width, int& height) const {
    width = maxWidth_;
    height = maxHeight_;
  }
  // The last layout's extent, or 1 x 1 without a sizer.
  void getSizerSize(int& width, int& height) const;
  // Strict on all four sides: 0 < x < width and 0 < y < height.
  bool checkIsInBBox(int x, int y) const { return x > 0 && x < width_ && y > 0 && y < height_; }

  // --- scrolling ---
  bool checkHorScrollBarIsUsed() const { return clientWidth_ < virtualWidth_; }
  bool checkVerScrollBarIsUsed() const { return clientHeight_ < virtualHeight_; }
  bool checkHorScrollEndReached() const { return viewX_ >= virtualWidth_ - clientWidth_; }
  bool checkVerScrollEndReached() const { return viewY_ >= virtualHeight_ - clientHeight_; }

  // --- background ---
  // Style 6 with this colour.
  void setWidgetBackgroundColour(unsigned colour);
  void resetUniBackgroundStyle() { bgStyle_ = oxSystemSettings::bg_style_window; }
  // By style: 2 colour 18; 3, 4 colour 8 when the window background is
  // defined, else 18; 5 colour 24; others the widget's own colour.
  unsigned getWidgetBackgroundColour();
  oxSystemSettings::bg_style getBackgroundStyle() const { return bgStyle_; }
  void setBackgroundStyle(oxSystemSettings::bg_style style) { bgStyle_ = style; }
  bool checkRedrawBackGround() const {
    return bgStyle_ != oxSystemSettings::bg_style_unpainted && bgStyle_ != oxSystemSettings::bg_style_widget;
  }
  bool checkIsSystemBackGround() const {
    return bgStyle_ >= oxSystemSettings::bg_style_system_first && bgStyle_ <= oxSystemSettings::bg_style_system_last;
  }

  // --- frame ---
  // The frame a widget's paint handler draws around its area; frame_none
  // unless the widget sets one.
  oxSystemSettings::frame_kind getFrameKind() const { return frameKind_; }
  void setFrameKind(oxSystemSettings::frame_kind kind) { frameKind_ = kind; }

  // --- redraw freeze ---
  int incrementFreezeCounter() { return ++freezeCounter_; }
  int decrementFreezeCounter() {
    if (freezeCounter_ > 0) --freezeCounter_;
    return freezeCounter_;
  }
  bool checkIsFrozen() const { return freezeCounter_ > 0; }

  // --- sizer and focus ---
  // Deletes the current sizer and owns the new one (null allowed).
  void setBoxSizerImpl(cOxBoxSizer* sizer) { sizer_.reset(sizer); }
  cOxBoxSizer* getBoxSizer() const { return sizer_.get(); }
  bool setFocusForTraversalImpl(int& steps, bool forward, bool& searching, bool takeFocus);
  bool setFocusForTraversalImpl(cOxBoxSizer* sizer, int& steps, bool forward, bool& searching, bool takeFocus);

  // --- marks ---
  // Keeps one entered widget GUI-wide: entering marks the previous one
  // left. Notifications (on_enter, on_enteredAdjustCursor; then
  // eventHandlerVirtualLeave, on_leave) go only to enabled widgets.
  void setFlagsEnterLeave(bool entered, bool left, int x, int y);
  bool getFlagEntered() const { return entered_; }
  bool getFlagLeft() const { return left_; }
  bool getFlagShown() const { return shown_; }
  void setFlagShown(bool shown) { shown_ = shown; }
  bool getFlagEnabled() const { return enabled_; }
  void setFlagEnabled(bool enabled) { enabled_ = enabled; }
  oxSystemSettings::cursor_type getCursor() const { return cursor_; }
  void setCursor(oxSystemSettings::cursor_type cursor) { cursor_ = cursor; }
  const std::string& getFont() const { return font_; }
  void setFont(const std::string& font) { font_ = font; }

 protected:
  ~cOxWidgetSizes();

 private:
  std::unique_ptr<cOxBoxSizer> sizer_;
  int width_ = 1, height_ = 1;
  int posX_ = 0, posY_ = 0;
  int viewX_ = 0, viewY_ = 0;
  int clientWidth_ = 1, clientHeight_ = 1;
  int minWidth_ = 1, minHeight_ = 1;
  int maxWidth_ = 0, maxHeight_ = 0;
  int virtualWidth_ = 1, virtualHeight_ = 1;
  oxSystemSettings::cursor_type cursor_ = oxSystemSettings::cursor_arrow;
  oxSystemSettings::bg_style bgStyle_;
  oxSystemSettings::frame_kind frameKind_ = oxSystemSettings::frame_none;
  unsigned uniformColour_;
  int freezeCounter_ = 0;
  bool shown_ = true;
  bool entered_ = false;
  bool left_ = false;
  bool enabled_ = true;
  std::string font_;
};

#endif  // OX_GUI_FRAMEWORK_COXWIDGETSIZES_H
