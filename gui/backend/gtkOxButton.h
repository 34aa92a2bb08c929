#ifndef OX_GUI_BACKEND_GTKOXBUTTON_H
#define OX_GUI_BACKEND_GTKOXBUTTON_H

#include <gtk/gtk.h>

#include "gui/backend/gtkOxWidget.h"
#include "gui/widgets/cOxButtonCommonEventId.h"
#include "gui/widgets/cOxButtonCommonFunctions.h"

// A native GTK push button. Activation (a click, or Space) sends the event
// id to the owner through commandEventFromChild, even when it is 0; a
// button whose menu has entries shows the menu instead and sends the id of
// the chosen entry, or nothing when the menu was dismissed or the entry has
// id 0. Every key press goes through the native controls' key rule and is
// consumed: Return on a focused button travels to the parent chain (a
// dialog's default handling) instead of pressing it.
class gtkOxButton : public gtkOxWidget, public cOxButtonCommonEventId, public cOxButtonCommonFunctions {
 public:
  gtkOxButton(gtkOxWidget* parent, const ox3::cOxString& label, long eventId);
  // Records the bitmap id and shows the label (gtkOxBitmapMenuButton shows
  // images).
  gtkOxButton(gtkOxWidget* parent, unsigned bitmapId, const ox3::cOxString& label, long eventId);
  // The XPM data is not used.
  gtkOxButton(gtkOxWidget* parent, const char* const* xpm, const ox3::cOxString& label, long eventId);
  // For derived classes: no native widget yet.
  explicit gtkOxButton(gtkOxWidget* parent);
  ~gtkOxButton() override = default;

  void createButton(gtkOxWidget* parent, const ox3::cOxString& label, long eventId);
  void setLabel(const ox3::cOxString& label);
  // Empty without a native button.
  ox3::cOxString label() const;
  // Enables or disables, then drops a stale hover look.
  void setFlagEnabled(bool enable);
  void checkButtonActivation();
  // The button's own id switches the whole button; another id a menu entry.
  bool enableMenuEntry(long id, bool enable);
  // Half relief while checked, none otherwise; nothing for the same value.
  void setFlagChecked(bool checked);
  bool getFlagChecked() const { return checked_; }
  void setFlagDefault(bool isDefault) { default_ = isDefault; }
  bool getFlagDefault() const { return default_; }
  unsigned getBitmapId() const { return bitmapId_; }
  bool checkShowPopupMenu(long) const { return false; }
  // Minimum and maximum: the native size request.
  void setMinMaxSize();
  // Click or Space.
  void on_clicked();

  bool boxSizerVirtualSetFocusForTraversal(int& steps, bool forward, bool& searching, bool consider) override {
    return setFocusForButtonTraversal(this, steps, forward, searching, consider);
  }
  bool handleKeyPress(GdkEventKey* event) override;

 protected:
  void setBitmapId(unsigned id) { bitmapId_ = id; }

 private:
  bool checked_ = false;
  bool default_ = false;
  unsigned bitmapId_ = 0;
};

// A push button showing an image (from XPM data or a predefined bitmap id)
// in a square of the small tool-bar button size, its label as tool tip and
// out of keyboard focus; without an image, the text button.
class gtkOxBitmapMenuButton : public gtkOxButton {
 public:
  gtkOxBitmapMenuButton(gtkOxWidget* parent, unsigned bitmapId, const ox3::cOxString& label, long eventId);
  gtkOxBitmapMenuButton(gtkOxWidget* parent, const char* const* xpm, const ox3::cOxString& label, long eventId);
  gtkOxBitmapMenuButton(gtkOxWidget* parent, const ox3::cOxString& label, long eventId);
  ~gtkOxBitmapMenuButton() override = default;

  void createBitmapMenuButton(gtkOxWidget* parent, const char* const* xpm, unsigned bitmapId,
                              const ox3::cOxString& label, long eventId);
  // Without XPM data and with an id, shows that predefined bitmap.
  void initBitmap(const char* const* xpm, unsigned bitmapId);
};

// A native check box; a change of state, by the user, by Space or by
// setChecked, sends its event id once. Construction sends nothing.
class gtkOxCheckBox : public gtkOxWidget, public cOxButtonCommonFunctions {
 public:
  gtkOxCheckBox(gtkOxWidget* parent, const ox3::cOxString& label, bool checked, long eventId);
  ~gtkOxCheckBox() override = default;

  void setChecked(bool checked);
  // False without a native widget.
  bool isChecked() const;
  void handleClick(bool) {}
  // Minimum: the size request; maximum: its height only.
  void setMinMaxSize();
  long getEventId() const { return eventId_; }
  void on_clicked() { commandEventFromChild(eventId_); }

  bool boxSizerVirtualSetFocusForTraversal(int& steps, bool forward, bool& searching, bool consider) override {
    return setFocusForButtonTraversal(this, steps, forward, searching, consider);
  }
  bool handleKeyPress(GdkEventKey* event) override;

 private:
  long eventId_;
};

namespace oxNativeControl {

// Minimum = the native size request; maximum = the request in both sides
// (fixed) or only its height.
void setSizeLimitsFromRequest(gtkOxWidget& control, bool fixedWidth);

}  // namespace oxNativeControl

#endif  // OX_GUI_BACKEND_GTKOXBUTTON_H
