#ifndef OX_GUI_FRAMEWORK_GTKSYSTEMSETTINGS_H
#define OX_GUI_FRAMEWORK_GTKSYSTEMSETTINGS_H

#include <string>

#include "gui/framework/cOxGuiBase.h"
#include "gui/framework/oxSystemSettingsTypes.h"

typedef struct _GtkWidget GtkWidget;

// The GTK functions linked into the program; defined by the backend.
class gtkLinkedFunctions;

namespace oxSystemSettingsGtk {

// True when GTK runs on a display, so that styles can be asked.
bool checkDisplayAvailable();

// The short-lived probe that reads the theme: a few hidden GTK widgets whose
// styles and size requests give the system colours and metrics. Only build
// it while a display is open (checkDisplayAvailable); it destroys its
// widgets when it goes.
class gtkSystemSettingsImpl : public ox3::cOxGuiBase {
 public:
  gtkSystemSettingsImpl();
  ~gtkSystemSettingsImpl();
  gtkSystemSettingsImpl(const gtkSystemSettingsImpl&) = delete;
  gtkSystemSettingsImpl& operator=(const gtkSystemSettingsImpl&) = delete;

  // The notebook inside the window, made on first use.
  GtkWidget* createNotebook();
  // The toolkit column of the colour table.
  unsigned getColour(oxSystemSettings::color_type index);
  // Requested size of the button; height raised by one when odd.
  void getButtonSize(int& width, int& height);
  // Requested width of the vertical scroll bar.
  int getScrollBarWidth();
  const std::string& fontName() const { return fontName_; }

 private:
  void createToolTipWindow();

  GtkWidget* window_ = nullptr;
  GtkWidget* toolTipWindow_ = nullptr;
  GtkWidget* button_ = nullptr;
  GtkWidget* notebook_ = nullptr;
  GtkWidget* vScrollBar_ = nullptr;
  std::string fontName_;
};

}  // namespace oxSystemSettingsGtk

template <typename Linked>
class gtkSystemSettings : public oxSystemSettingsGtk::gtkSystemSettingsImpl {};

#endif  // OX_GUI_FRAMEWORK_GTKSYSTEMSETTINGS_H
