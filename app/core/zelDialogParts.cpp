#include "app/core/zelDialogParts.h"

#include <gtk/gtk.h>

#include <algorithm>

#include "gui/framework/cOxBoxSizer.h"

namespace zelDialogParts {

gtkOxWidget* createLabel(gtkOxWidget* parent, const std::string& text) {
  auto* label = new gtkOxWidget(parent->getRoot());
  label->setParentWidgetPtr(parent, label);
  GtkWidget* native = gtk_label_new(text.c_str());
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
  auto* row = new gtkOxWidget(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_style(1), 0);
  row->setFlagForwardCommandEvents(true);
  auto* sizer = new cOxBoxSizer(1, static_cast<unsigned>(buttons.size()));
  sizer->flagUniformCells = true;
  sizer->maxPaddingHor = 5;
  int width = 0, height = 0;
  for (const auto& [label, id] : buttons) {
    auto* button = new gtkOxButton(row, label, id);
    created.push_back(button);
    sizer->addManagedWidget(button);
    int w = 0, h = 0;
    button->getWidgetMinimumSize(w, h);
    width = std::max(width, w);
    height = std::max(height, h);
  }
  row->setBoxSizer(sizer);
  row->setWidgetMinimumSize(static_cast<int>(buttons.size()) * (width + 10), height);
  return row;
}

}  // namespace zelDialogParts
