/*
 * Builds dialog labels and button rows as gtkOxWidget objects around native GTK widgets. A key
 * handed to the row reaches activateWindowDefault, which climbs from the row's native widget to
 * its toplevel window and lets GTK activate there.
 */
#include "app/core/zelDialogParts.h"

#include <gtk/gtk.h>

#include <algorithm>

#include "gui/backend/gtkShownText.h"
#include "gui/framework/cOxBoxSizer.h"

namespace zelDialogParts {

namespace {

// The buttons hand every key to their row.
class cButtonRow : public gtkOxWidget {
 public:
  using gtkOxWidget::gtkOxWidget;
  // Return counts as handled only if something was activated; for other keys the result is false.
  bool on_keyDown(oxSystemSettings::key_code_type key, const std::string&) override {
    return key == oxSystemSettings::key_return && activateWindowDefault(*this);
  }
};

}  // namespace

bool activateWindowDefault(gtkOxWidget& inside) {
  GtkWidget* native = inside.getGtkWidget();
  GtkWidget* window = native != nullptr ? gtk_widget_get_toplevel(native) : nullptr;
  // gtk_widget_get_toplevel gives the topmost ancestor even when that is no window, hence the type
  // check before the cast.
  return window != nullptr && GTK_IS_WINDOW(window) && gtk_window_activate_default(GTK_WINDOW(window));
}

gtkOxWidget* createLabel(gtkOxWidget* parent, const std::string& text) {
  auto* label = new gtkOxWidget(parent->getRoot());
  label->setParentWidgetPtr(parent, label);
  GtkWidget* native = gtk_label_new(oxShownText::text(text).c_str());
  gtk_misc_set_alignment(GTK_MISC(native), 0.0f, 0.5f);
  label->setGtkWidget(native);
  gtk_widget_show(native);
  GtkRequisition size{};
  gtk_widget_size_request(native, &size);
  label->setWidgetMinimumSize(size.width, size.height);
  return label;
}

gtkOxWidget* createButtonRow(gtkOxWidget* parent,
                             const std::vector<std::pair<std::string, long>>& buttons,
                             std::vector<gtkOxButton*>& created) {
  auto* row = new cButtonRow(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_style(1), 0);
  row->setFlagForwardCommandEvents(true);
  auto* sizer = new cOxBoxSizer(1, static_cast<unsigned>(buttons.size()));
  sizer->flagUniformCells = true;
  sizer->maxPaddingHor = 5;
  int width = 0, height = 0;
  for (const auto& [label, id] : buttons) {
    auto* button = new gtkOxButton(row, label, id);
    // The dialog window makes its default button the one Return activates.
    if (GtkWidget* native = button->getGtkWidget(); native != nullptr && GTK_IS_BUTTON(native))
      GTK_WIDGET_SET_FLAGS(native, GTK_CAN_DEFAULT);
    // Appended, so entries the caller already has in the vector stay in front.
    created.push_back(button);
    sizer->addManagedWidget(button);
    int w = 0, h = 0;
    button->getWidgetMinimumSize(w, h);
    width = std::max(width, w);
    height = std::max(height, h);
  }
  row->setBoxSizer(sizer);
  // Room for every button at the widest one's size: three buttons, the widest 80, give 3 * (80 +
  // 10) = 270. An empty list gives 0 by 0.
  row->setWidgetMinimumSize(static_cast<int>(buttons.size()) * (width + 10), height);
  return row;
}

}  // namespace zelDialogParts
