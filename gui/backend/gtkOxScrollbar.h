#ifndef OX_GUI_BACKEND_GTKOXSCROLLBAR_H
#define OX_GUI_BACKEND_GTKOXSCROLLBAR_H

#include <gtk/gtk.h>

#include <string>

#include "gui/backend/gtkOxWidget.h"

namespace oxScollBar {

// The GTK scroll bar inside a gtkOxScrollbar. It shows the view start,
// client size and virtual size of the widget it controls in steps of 20
// pixels, and scrolls that widget when the user moves the bar. While a
// move of the bar is being turned into a scroll, the widget's update does
// not write back into the bar.
class gtkOxScrollbarImpl : public gtkOxWidget {
 public:
  static constexpr int pixelsPerStep = 20;

  // The controlled widget is parent until the creator sets another.
  gtkOxScrollbarImpl(gtkOxWidget* parent, bool vertical);
  ~gtkOxScrollbarImpl() override = default;

  gtkOxWidget* getControlledWidgetPtr() const { return controlled_; }
  void setControlledWidgetPtr(gtkOxWidget* widget) { controlled_ = widget; }
  bool getFlagVertical() const { return vertical_; }
  int getScrollPixelPerStep() const { return pixelsPerStep; }

  // scrollKey on the controlled widget; false without one.
  bool on_keyDown(oxSystemSettings::key_code_type key, const std::string& text) override;
  bool on_keyUp(oxSystemSettings::key_code_type, const std::string&, bool) override { return false; }
  bool keyDownFromParent(oxSystemSettings::key_code_type key, const std::string& text);

  // The controlled widget's state into the GTK range; a widget with a 0
  // extent leaves the range alone. Always redraws.
  void updateRequired();
  // Without reporting the change back.
  void setScrollbar(int value, int pageSize, int upper, int pageIncrement);
  // The user moved the bar.
  void handleValueChangedEvent(GtkRange* range);

 private:
  gtkOxWidget* controlled_;
  bool vertical_;
  bool valueChangeRunning_ = false;
  gulong valueChangedHandler_ = 0;
};

}  // namespace oxScollBar

// A native scroll bar as a framework widget: a child of the scrolled
// widget's parent (or of the widget itself) holding the GTK bar, through
// which the widget template asks for the step, reports changes of the view
// start and offers keys. The inner bar is a child and goes with it.
class gtkOxScrollbar : public gtkOxWidget {
 public:
  gtkOxScrollbar(gtkOxWidget* parent, bool vertical);
  // The scrolled widget forgets the bar.
  ~gtkOxScrollbar() override;

  oxScollBar::gtkOxScrollbarImpl* getScrollbarImpl() const { return impl_; }
  void setControlledWidgetPtr(gtkOxWidget* widget) { impl_->setControlledWidgetPtr(widget); }

  void on_size(int width, int height) override;
  void boxSizerVirtualScrollbarUpdateRequired() override { impl_->updateRequired(); }
  // Keys reach the bar only while the pointer is over it.
  bool boxSizerVirtualKeyDownFromParent(oxSystemSettings::key_code_type key, const std::string& text) override;
  int boxSizerVirtualGetScrollPixelPerStep() const override { return impl_->getScrollPixelPerStep(); }

 private:
  oxScollBar::gtkOxScrollbarImpl* impl_;
};

#endif  // OX_GUI_BACKEND_GTKOXSCROLLBAR_H
