#ifndef OX_GUI_WIDGETS_COXBUTTON_H
#define OX_GUI_WIDGETS_COXBUTTON_H

#include <algorithm>
#include <string>

#include "gui/backend/cairoOxDrawContext.h"
#include "gui/backend/gtkOxDrawContext.h"
#include "gui/backend/gtkOxWidget.h"
#include "gui/framework/cOxMenuEntry.h"
#include "gui/framework/cOxSystemSettings.h"
#include "gui/framework/oxSystemSettingsTypes.h"
#include "gui/widgets/cOxButtonCommonEventId.h"
#include "gui/widgets/cOxButtonCommonFunctions.h"

// A push button drawn by its host as a light-weight child (Alien): a text
// label, an event id, an optional pop-up menu and the states enabled,
// mouse over, pressed, checked and default. The host feeds it mouse, key
// and focus events in the button's own coordinates.
//
// Activation happens only on a left release inside the button after a
// press there, or by Space and Return: an empty menu sends the event id to
// the host's owner, a menu with entries is shown below the button instead
// and only an id of that menu is sent. The host's light-weight list owns
// the button.
template <typename Widget, typename Alien, typename String, typename DrawContext>
class cOxButton : public Alien, public cOxButtonCommonEventId, public cOxButtonCommonFunctions {
 public:
  cOxButton(Widget* host, const String& label, long id) : Alien(host) { create(label, id); }
  cOxButton(Widget* host, unsigned bitmapId, const String& label, long id) : Alien(host) {
    create(label, id);
    bitmapId_ = bitmapId;
  }
  // The XPM data is not kept.
  cOxButton(Widget* host, const char* const*, const String& label, long id) : Alien(host) { create(label, id); }
  ~cOxButton() override = default;

  // Sized to the label: at least 60 x 20 with 10 pixels around the text,
  // maximum 4 more, the frame 1 pixel inside.
  void create(const String& label, long id) {
    this->setWidgetLabel(label.empty() ? std::string("cOxButton") : std::string(label));
    eventId = id;
    label_ = label;
    enabled_ = true;
    mouseOver_ = selected_ = clicked_ = checked_ = default_ = false;
    checkedIndex_ = 0xFFFFFFFFu;
    int w = 0, h = 0;
    if (Widget* host = this->getEffectiveParent()) host->getWidgetTextExtent(label, w, h);
    const int W = std::max(w + 10, 60), H = std::max(h + 10, 20);
    this->setWidgetMinimumSize(W, H);
    this->setWidgetMaximumSize(W + 4, H + 4);
    setButtonRectangle(1, 1, W - 2, H - 2);
    this->registerEventHandlers(true, true, true, true, true, true);
  }

  // --- state ---
  const String& label() const { return label_; }
  long getEventId() const { return eventId; }
  bool getFlagEnabled() const { return enabled_; }
  bool getFlagSelected() const { return selected_; }
  bool getFlagClicked() const { return clicked_; }
  bool getFlagMouseOver() const { return mouseOver_; }
  bool getFlagChecked() const { return checked_; }
  bool getFlagDefaultButton() const { return default_; }
  unsigned getBitmapId() const { return bitmapId_; }
  void setBitmapId(unsigned id) { bitmapId_ = id; }
  unsigned getCheckedIndex() const { return checkedIndex_; }
  void setCheckedIndex(unsigned index) { checkedIndex_ = index; }
  // Each redraws only on a change.
  void setFlagChecked(bool flag) { change(checked_, flag); }
  void setFlagMouseOver(bool flag) { change(mouseOver_, flag); }
  void setFlagClicked(bool flag) { change(clicked_, flag); }
  void setFlagSelected(bool flag) { change(selected_, flag); }
  void setDefaultButton(bool flag) {
    if (flag == default_) return;
    default_ = flag;
    this->redrawRequired(true, true);
  }
  // Disabling also drops the hover look.
  void setFlagEnabled(bool flag) {
    Alien::setFlagEnabled(flag);
    if (flag == enabled_) return;
    enabled_ = flag;
    mouseOver_ = false;
    this->redrawRequired(true, false);
  }
  // The size stays.
  void setLabel(const String& text) {
    if (text == label_) return;
    label_ = text;
    this->redrawRequired(true, false);
  }

  // --- geometry ---
  void getButtonRectangle(int& x, int& y, int& w, int& h) const {
    x = rx_;
    y = ry_;
    w = rw_;
    h = rh_;
  }
  void setButtonRectangle(int x, int y, int w, int h) {
    rx_ = x;
    ry_ = y;
    rw_ = w;
    rh_ = h;
  }
  // 6 pixels inside the button's current size.
  void setButtonRectangle() {
    int w, h;
    this->getSizeWH(w, h);
    setButtonRectangle(6, 6, w - 12, h - 12);
  }
  // All four edges count as inside.
  bool checkIsOverButton(int x, int y) const { return x >= rx_ && x <= rx_ + rw_ && y >= ry_ && y <= ry_ + rh_; }
  bool checkShowPopupMenu(long&) const { return false; }

  // --- menu and ids ---
  // The button's own id switches the button, another id a menu entry.
  bool enableMenuEntry(long id, bool flag) {
    if (id == eventId) {
      setFlagEnabled(flag);
      return true;
    }
    return menu.enableMenuEntry(id, flag);
  }
  bool findOutIsChecked(long id, bool& checked) const { return menu.findOutIsChecked(id, checked); }
  // Drops hover and press when the pointer has gone.
  void checkButtonActivation() {
    if (this->checkMouseIsOverWidget()) return;
    mouseOver_ = clicked_ = false;
    this->redrawRequired(true, false);
  }

  // --- events ---
  void on_motion(int x, int y) override {
    if (checkIsOverButton(x, y)) {
      if (!mouseOver_ && this->checkMouseIsOverWidget()) {
        mouseOver_ = true;
        this->redrawRequired(true, false);
      }
    } else if (mouseOver_) {
      mouseOver_ = false;
      this->redrawRequired(true, false);
    }
  }
  // The press's own position says whether it hit the button, not the
  // pointer's: a busy GUI thread handles a press after the pointer has
  // moved on.
  void on_leftDown(int x, int y) override {
    const bool over = checkIsOverButton(x, y);
    change(mouseOver_, over);
    if (over)
      change(clicked_, enabled_);
    else
      checkButtonActivation();
  }
  // A right press shows the button pressed; only a left release activates.
  void on_rightDown(int x, int y) override { on_leftDown(x, y); }
  // The state is settled before the command leaves, so an owner may act on
  // the button (or drop it) in its handler.
  void on_leftUp(int x, int y) override {
    const bool activate = mouseOver_ && clicked_ && enabled_;
    clicked_ = false;
    if (!checkIsOverButton(x, y)) mouseOver_ = false;
    this->redrawRequired(true, false);
    if (activate) activateButton();
  }
  void on_leave() override {
    if (mouseOver_) {
      mouseOver_ = false;
      this->redrawRequired(true, false);
    }
    clicked_ = false;
  }
  // Space and Return send the id whether or not the button is enabled.
  bool on_keyDown(oxSystemSettings::key_code_type key, const std::string&) override {
    if (key != oxSystemSettings::key_space && key != oxSystemSettings::key_return) return false;
    this->commandEventFromChild(eventId);
    return true;
  }
  bool on_keyUp(oxSystemSettings::key_code_type, const std::string&, bool) override { return false; }
  void on_commandEvent(long id) override {
    this->hidePopupMenu();
    if (id != 0 && checkEventIdMatches(id)) this->commandEventFromChild(id);
    checkButtonActivation();
  }
  void on_focusIn() override { this->redrawRequired(true, true); }
  void on_focusLost() override { this->redrawRequired(true, true); }
  bool boxSizerVirtualSetFocusForTraversal(int& steps, bool forward, bool& searching, bool takeFocus) override {
    return setFocusForButtonTraversal(static_cast<Alien*>(this), steps, forward, searching, takeFocus);
  }

  void on_displayAlien(DrawContext& dc, int dx, int dy) override {
    int x, y;
    this->getPosXY(x, y);
    const int X = dx + x + rx_, Y = dy + y + ry_;
    cOxSystemSettings& settings = this->systemSettings();
    const unsigned style = settings.drawingStyle;
    if (style >= oxSystemSettings::system_flat_first && style <= oxSystemSettings::system_flat_last) {
      if (mouseOver_ && clicked_)
        dc.setDcBrush(settings.getSystemColor(oxSystemSettings::col_flat_pressed_hover_face));
      else if (mouseOver_ || clicked_)
        dc.setDcBrush(settings.getSystemColor(oxSystemSettings::col_flat_hover_face));
    } else {
      const bool highlighted = (enabled_ && mouseOver_) || default_;
      dc.setDcBrush(settings.getSystemColor(highlighted ? oxSystemSettings::col_highlighted_button_face
                                                        : oxSystemSettings::col_button_face));
    }
    if (settings.checkUseTkStyleBorders()) {
      dc.setDcPenTransparent();
      dc.dRectangle(X, Y, rw_, rh_);
      dc.setDcBrushTransparent();
      dc.dTkBorder(X, Y, rw_, rh_);
    } else {
      dc.dRectangle(X, Y, rw_, rh_);
    }
    drawFocusBox(dc, X, Y, rw_, rh_);
    int ascent = 0, tw = 0, th = 0;
    dc.getDcTextAscentHeight(ascent);
    dc.getDcTextExtent(label_, tw, th);
    int tx = std::max(0, (rw_ - tw) / 2), ty = std::max(0, ascent + (rh_ - th) / 2);
    dc.textColour =
        settings.getSystemColor(enabled_ ? oxSystemSettings::col_widget_text : oxSystemSettings::col_disabled_text);
    if (clicked_ && style == oxSystemSettings::system_flat_shifted) {
      tx += 2;
      ty += 2;
    }
    dc.dText(label_, X + tx, Y + ty);
  }

 protected:
  void drawFocusBox(DrawContext& dc, int X, int Y, int w, int h) {
    if (!this->boxSizerVirtualCheckWidgetHasFocus()) return;
    dc.setDcPen(0x000001, 1, oxDrawContext::ox_line_style(6));
    dc.dBox(X + 1, Y + 1, w - 2, h - 2);
  }
  void activateButton() {
    if (menu.items.empty()) {
      this->commandEventFromChild(eventId);
      return;
    }
    int sx, sy, w, h;
    this->getWidgetScreenPosition(sx, sy);
    this->getSizeWH(w, h);
    int chosen = 0;
    if (this->showPopupMenuDialog(menu, sx, sy + h, chosen)) {
      if (checkEventIdMatches(chosen)) this->commandEventFromChild(chosen);
    } else {
      this->activatePopupMenu(this, menu);
      this->redrawRequired(true, false);
    }
  }

 private:
  void change(bool& field, bool flag) {
    if (field == flag) return;
    field = flag;
    this->redrawRequired(true, false);
  }

  unsigned checkedIndex_ = 0xFFFFFFFFu;
  String label_;
  bool mouseOver_ = false;
  bool enabled_ = true;
  bool selected_ = false;
  bool clicked_ = false;
  bool checked_ = false;
  bool default_ = false;
  int rx_ = 1, ry_ = 1, rw_ = 1, rh_ = 1;
  unsigned bitmapId_ = 0;
};

#endif  // OX_GUI_WIDGETS_COXBUTTON_H
