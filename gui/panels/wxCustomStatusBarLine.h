#ifndef OX_GUI_PANELS_WXCUSTOMSTATUSBARLINE_H
#define OX_GUI_PANELS_WXCUSTOMSTATUSBARLINE_H

#include <map>
#include <memory>
#include <string>

#include "gui/backend/gtkOxBitmap.h"
#include "gui/backend/gtkOxWidget.h"

// The two painted cells of the status bar's message row: the severity icon
// and the one-line text. Both paint through their own buffer in the bar's
// background and take their minimum size from what they show.

// Shows one of the predefined bitmaps loaded into it, centred.
class wxCustomStatusBarIcon : public gtkOxWidget {
 public:
  wxCustomStatusBarIcon(gtkOxWidget* parent, unsigned bitmapId);
  ~wxCustomStatusBarIcon() override = default;

  // Loads the bitmap once; the minimum size grows to hold it.
  void initBitmap(unsigned bitmapId);
  // Loads it first when needed.
  void showBitmap(unsigned bitmapId);
  unsigned getBitmapId() const { return shown_; }

  void on_display() override;

 private:
  std::map<unsigned, std::unique_ptr<gtkOxBitmap>> bitmaps_;
  unsigned shown_ = 0;
};

// One line of text in the widget's font; its minimum size is the text's
// extent (the height of "Xq" when empty).
class wxCustomStatusBarLabel : public gtkOxWidget {
 public:
  wxCustomStatusBarLabel(gtkOxWidget* parent, const std::string& text);
  ~wxCustomStatusBarLabel() override = default;

  void setLabel(const std::string& text);
  const std::string& getLabel() const { return text_; }
  // Pixels of text in this widget's font.
  int measure(const std::string& text) const;

  void on_display() override;

 private:
  std::string text_;
};

#endif  // OX_GUI_PANELS_WXCUSTOMSTATUSBARLINE_H
