#ifndef OX_TESTS_GUI_BACKEND_XTESTPOINTERSUPPORT_H
#define OX_TESTS_GUI_BACKEND_XTESTPOINTERSUPPORT_H

#include <gtk/gtk.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/gui/backend/xTestSupport.h"

namespace ox3::test {

// The screen point in the middle of a realised GTK widget.
inline bool gtkWidgetScreenCentre(GtkWidget* widget, int& x, int& y) {
  if (widget == nullptr || widget->window == nullptr) return false;
  int ox = 0, oy = 0;
  gdk_window_get_origin(widget->window, &ox, &oy);
  if (GTK_WIDGET_NO_WINDOW(widget)) ox += widget->allocation.x, oy += widget->allocation.y;
  x = ox + widget->allocation.width / 2;
  y = oy + widget->allocation.height / 2;
  return true;
}

// The text of a label, a button's or a menu item's label; "-" for none.
inline std::string gtkWidgetLabelText(GtkWidget* widget) {
  GtkWidget* label = GTK_IS_LABEL(widget) ? widget : GTK_IS_BIN(widget) ? gtk_bin_get_child(GTK_BIN(widget)) : nullptr;
  return label != nullptr && GTK_IS_LABEL(label) ? gtk_label_get_text(GTK_LABEL(label)) : "-";
}

// The widget itself or its first descendant for which `match` holds.
inline GtkWidget* gtkFindDescendant(GtkWidget* widget, const std::function<bool(GtkWidget*)>& match) {
  if (match(widget)) return widget;
  if (!GTK_IS_CONTAINER(widget)) return nullptr;
  GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
  GtkWidget* found = nullptr;
  for (GList* c = children; c != nullptr && found == nullptr; c = c->next)
    found = gtkFindDescendant(GTK_WIDGET(c->data), match);
  g_list_free(children);
  return found;
}

// The shown top-level window of this process with that title, or, for an
// empty title, the shown pop-up menu; null for none.
inline GtkWidget* gtkShownWindow(const std::string& title) {
  GList* windows = gtk_window_list_toplevels();
  GtkWidget* found = nullptr;
  for (GList* w = windows; w != nullptr; w = w->next) {
    GtkWidget* window = GTK_WIDGET(w->data);
    if (!gtk_widget_get_visible(window)) continue;
    if (title.empty()) {
      GtkWidget* child = gtk_bin_get_child(GTK_BIN(window));
      if (child != nullptr && GTK_IS_MENU(child) && gtk_widget_get_visible(child)) found = child;
    } else if (gtk_window_get_title(GTK_WINDOW(window)) != nullptr &&
               title == gtk_window_get_title(GTK_WINDOW(window))) {
      found = window;
    }
  }
  g_list_free(windows);
  return found;
}

// The text of the tool tip GTK shows on the screen; empty for none.
inline std::string gtkShownToolTipText() {
  GList* windows = gtk_window_list_toplevels();
  std::string text;
  for (GList* w = windows; w != nullptr; w = w->next) {
    GtkWidget* window = GTK_WIDGET(w->data);
    if (!gtk_widget_get_visible(window) || gtk_widget_get_name(window) != std::string("gtk-tooltip")) continue;
    if (GtkWidget* label = gtkFindDescendant(window, [](GtkWidget* c) { return GTK_IS_LABEL(c); }))
      text = gtk_label_get_text(GTK_LABEL(label));
  }
  g_list_free(windows);
  return text;
}

// Runs `step` once from the main loop, also inside modal loops (pop-up
// menus, dialogs), as soon as `ready` answers non-null; gives up after
// three seconds.
inline void gtkWhenShown(std::function<GtkWidget*()> ready, std::function<void(GtkWidget*)> step) {
  struct cWait {
    std::function<GtkWidget*()> ready;
    std::function<void(GtkWidget*)> step;
    int left = 60;
  };
  g_timeout_add(
      50,
      [](gpointer data) -> gboolean {
        auto* wait = static_cast<cWait*>(data);
        GtkWidget* widget = wait->ready();
        if (widget == nullptr && --wait->left > 0) return TRUE;
        if (widget != nullptr) wait->step(widget);
        delete wait;
        return FALSE;
      },
      new cWait{std::move(ready), std::move(step)});
}

// When the next pop-up menu shows, its item labels go into `labels` and
// the real pointer clicks the item `choose` (Escape when there is none).
// Both must outlive the menu.
inline void pickFromNextPopupMenu(cXTestClient& x, const std::string& choose, std::vector<std::string>& labels) {
  labels.clear();
  gtkWhenShown([] { return gtkShownWindow(""); },
               [&x, &labels, choose](GtkWidget* menu) {
                 GList* items = gtk_container_get_children(GTK_CONTAINER(menu));
                 GtkWidget* chosen = nullptr;
                 for (GList* i = items; i != nullptr; i = i->next) {
                   labels.push_back(gtkWidgetLabelText(GTK_WIDGET(i->data)));
                   if (labels.back() == choose && gtk_widget_is_sensitive(GTK_WIDGET(i->data)))
                     chosen = GTK_WIDGET(i->data);
                 }
                 g_list_free(items);
                 int sx = 0, sy = 0;
                 if (chosen != nullptr && gtkWidgetScreenCentre(chosen, sx, sy))
                   x.click(sx, sy);
                 else
                   x.type(XK_Escape);
               });
}

// The real pointer presses button 1 at one screen point, moves to another
// in ten steps and lets go there, pumping GTK in between.
inline void dragWithPointer(cXTestClient& x, int fromX, int fromY, int toX, int toY) {
  x.moveTo(fromX, fromY);
  gtkPumpFor(50);
  x.button(1, true);
  gtkPumpFor(30);
  for (int step = 1; step <= 10; ++step) {
    x.moveTo(fromX + (toX - fromX) * step / 10, fromY + (toY - fromY) * step / 10);
    gtkPumpFor(20);
  }
  gtkPumpFor(50);
  x.button(1, false);
}

}  // namespace ox3::test

#endif  // OX_TESTS_GUI_BACKEND_XTESTPOINTERSUPPORT_H
