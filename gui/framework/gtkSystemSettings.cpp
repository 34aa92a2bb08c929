#include "gui/framework/gtkSystemSettings.h"

#include <gtk/gtk.h>

using namespace oxSystemSettings;

namespace oxSystemSettingsGtk {

bool checkDisplayAvailable() { return gdk_display_get_default() != nullptr; }

namespace {

// Takes over the floating reference of a widget without a parent, so the
// destructor can destroy and release it.
GtkWidget* owned(GtkWidget* widget) {
  g_object_ref_sink(widget);
  gtk_widget_ensure_style(widget);
  return widget;
}

void release(GtkWidget*& widget) {
  if (widget == nullptr) return;
  gtk_widget_destroy(widget);
  g_object_unref(widget);
  widget = nullptr;
}

}  // namespace

gtkSystemSettingsImpl::gtkSystemSettingsImpl() {
  window_ = owned(gtk_window_new(GTK_WINDOW_POPUP));
  createToolTipWindow();
  button_ = owned(gtk_button_new_with_label("toto"));
  createNotebook();
  vScrollBar_ = owned(gtk_vscrollbar_new(nullptr));
  if (GtkSettings* settings = gtk_settings_get_default()) {
    gchar* name = nullptr;
    g_object_get(settings, "gtk-font-name", &name, nullptr);
    if (name != nullptr) fontName_ = name;
    g_free(name);
  }
}

gtkSystemSettingsImpl::~gtkSystemSettingsImpl() {
  notebook_ = nullptr;  // goes with its window
  release(vScrollBar_);
  release(button_);
  release(toolTipWindow_);
  release(window_);
}

void gtkSystemSettingsImpl::createToolTipWindow() {
  toolTipWindow_ = owned(gtk_window_new(GTK_WINDOW_POPUP));
  const bool old = gtk_check_version(2, 11, 0) != nullptr;
  gtk_widget_set_name(toolTipWindow_, old ? "gtk-tooltips" : "gtk-tooltip");
  gtk_widget_ensure_style(toolTipWindow_);
}

GtkWidget* gtkSystemSettingsImpl::createNotebook() {
  if (window_ == nullptr) window_ = owned(gtk_window_new(GTK_WINDOW_POPUP));
  if (notebook_ == nullptr) {
    notebook_ = gtk_notebook_new();
    gtk_container_add(GTK_CONTAINER(window_), notebook_);
    gtk_widget_ensure_style(notebook_);
  }
  return notebook_;
}

unsigned gtkSystemSettingsImpl::getColour(color_type index) {
  if (window_ == nullptr) window_ = owned(gtk_window_new(GTK_WINDOW_POPUP));
  if (toolTipWindow_ == nullptr) createToolTipWindow();
  GtkStyle* style = gtk_widget_get_style(window_);
  GtkStyle* tipStyle = gtk_widget_get_style(toolTipWindow_);
  switch (index) {
    case col_white:
    case col_white_2: return 0xFFFFFF;
    case col_black: return 0x000000;
    case col_blue: return 0xFF0000;
    case col_green: return 0x00FF00;
    case col_amber: return 0x00E4FF;
    case col_red: return 0x0000FF;
    case col_light_green: return 0x80FF80;
    case col_light_red: return 0x8080FF;
    case col_window_background:
    case col_window_background_2:
    case col_widget_background:
    case col_scroll_bar_trough: return get32col(style->bg[GTK_STATE_NORMAL]);
    case col_text:
    case col_text_2:
    case col_widget_text:
    case col_widget_text_2: return get32col(style->fg[GTK_STATE_NORMAL]);
    case col_dark_shade:
    case col_tk_dark_edge:
    case col_tk_light_edge: return get32col(style->dark[GTK_STATE_NORMAL]);
    case col_disabled_text: return get32col(style->fg[GTK_STATE_INSENSITIVE]);
    case col_selection_background: return get32col(style->bg[GTK_STATE_SELECTED]);
    case col_selection_text:
    case col_selection_text_2: return get32col(style->fg[GTK_STATE_SELECTED]);
    case col_notebook_page_background:
      return get32col(gtk_widget_get_style(createNotebook())->bg[GTK_STATE_NORMAL]);
    case col_hover_background:
      return mixColours(getColour(col_window_background), getColour(col_selection_background), 0.2);
    case col_tool_tip_background: return get32col(tipStyle->bg[GTK_STATE_NORMAL]);
    case col_tool_tip_text: return get32col(tipStyle->fg[GTK_STATE_NORMAL]);
    case col_icon: return 0x646464;
    default: return 0x000000;
  }
}

void gtkSystemSettingsImpl::getButtonSize(int& width, int& height) {
  width = height = 0;
  if (button_ == nullptr) return;
  GtkRequisition request{};
  gtk_widget_size_request(button_, &request);
  width = request.width;
  height = request.height + (request.height % 2);
}

int gtkSystemSettingsImpl::getScrollBarWidth() {
  if (vScrollBar_ == nullptr) return 0;
  GtkRequisition request{};
  gtk_widget_size_request(vScrollBar_, &request);
  return request.width;
}

}  // namespace oxSystemSettingsGtk
