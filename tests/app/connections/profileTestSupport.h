#ifndef OX_TESTS_APP_CONNECTIONS_PROFILETESTSUPPORT_H
#define OX_TESTS_APP_CONNECTIONS_PROFILETESTSUPPORT_H

#include <gtk/gtk.h>

#include <string>
#include <utility>
#include <vector>

namespace ox3::test {

// The visible top-level window of that title, or null.
inline GtkWindow* visibleWindowTitled(const std::string& title) {
  GList* windows = gtk_window_list_toplevels();
  GtkWindow* found = nullptr;
  for (GList* w = windows; w != nullptr && found == nullptr; w = w->next) {
    const gchar* shown = gtk_window_get_title(GTK_WINDOW(w->data));
    if (gtk_widget_get_visible(GTK_WIDGET(w->data)) && shown != nullptr && title == shown)
      found = GTK_WINDOW(w->data);
  }
  g_list_free(windows);
  return found;
}

// The button of that label inside widget, or null.
inline GtkWidget* buttonLabelled(GtkWidget* widget, const std::string& label) {
  if (GTK_IS_BUTTON(widget) && gtk_button_get_label(GTK_BUTTON(widget)) != nullptr &&
      label == gtk_button_get_label(GTK_BUTTON(widget)))
    return widget;
  if (!GTK_IS_CONTAINER(widget)) return nullptr;
  GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
  GtkWidget* found = nullptr;
  for (GList* c = children; c != nullptr && found == nullptr; c = c->next)
    found = buttonLabelled(GTK_WIDGET(c->data), label);
  g_list_free(children);
  return found;
}

// Presses the button of the "Apply Profile" dialog from the main loop
// once the dialog is shown, as a user would, after unchecking the check
// boxes of the labels given ("Load currents.").
class applyProfileAnswer {
 public:
  explicit applyProfileAnswer(std::string button, std::vector<std::string> unchecked = {})
      : button_(std::move(button)), unchecked_(std::move(unchecked)) {
    timer_ = g_timeout_add(20, &applyProfileAnswer::tick, this);
  }
  ~applyProfileAnswer() {
    if (timer_ != 0) g_source_remove(timer_);
  }
  applyProfileAnswer(const applyProfileAnswer&) = delete;
  applyProfileAnswer& operator=(const applyProfileAnswer&) = delete;

  bool answered() const { return answered_; }

 private:
  static gboolean tick(gpointer self) {
    auto* answer = static_cast<applyProfileAnswer*>(self);
    GtkWindow* window = visibleWindowTitled("Apply Profile");
    GtkWidget* button = window != nullptr ? buttonLabelled(GTK_WIDGET(window), answer->button_) : nullptr;
    if (button == nullptr) return TRUE;
    for (const std::string& label : answer->unchecked_)
      if (GtkWidget* box = buttonLabelled(GTK_WIDGET(window), label))
        gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(box), FALSE);
    answer->answered_ = true;
    answer->timer_ = 0;
    gtk_button_clicked(GTK_BUTTON(button));
    return FALSE;
  }

  std::string button_;
  std::vector<std::string> unchecked_;
  guint timer_ = 0;
  bool answered_ = false;
};

}  // namespace ox3::test

#endif  // OX_TESTS_APP_CONNECTIONS_PROFILETESTSUPPORT_H
