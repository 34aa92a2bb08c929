/*
 * Wraps a GTK top-level window and keeps one contents widget as large as the window. Each
 * constructor goes through createTopLevel, which adopts the native window and connects its
 * signals. From then on size allocations and on_show lead to layContents, which uses the last size
 * stored. Closing passes first through the handler of the base class, which asks on_close, and
 * then, if runEventLoop was used, through one that ends the main loop. Methods that need the
 * native window check for it, because GTK may have destroyed it before the object goes.
 */
#include "gui/backend/gtkOxTopWidget.h"

#include <algorithm>

#include "gui/backend/gtkShownText.h"
#include "gui/backend/oxApplicationLogo.h"

namespace {

// GTK reads -1 as no default size and 0 as 1, so such sides are replaced before they reach
// gtk_window_set_default_size.
int defaultSide(int side) { return side < 1 ? 100 : side; }

void gtk_window_size_allocate_callback(GtkWidget*, GtkAllocation* allocation, gpointer data) {
  static_cast<gtkOxTopWidget*>(data)->handleTopWidgetSizeAllocation(allocation);
}

gboolean gtk_window_state_event_callback(GtkWidget*, GdkEventWindowState* event, gpointer data) {
  static_cast<gtkOxTopWidget*>(data)->handleTopWidgetStateEvent(event);
  return FALSE;
}

// TRUE keeps GTK from destroying the window, so it is still there when gtk_main returns.
gboolean gtk_window_delete_callback(GtkWidget*, GdkEvent*, gpointer data) {
  if (data != nullptr) static_cast<gtkOxTopWidget*>(data)->handleDeleteEvent();
  return TRUE;
}

}  // namespace

gtkOxTopWidget::gtkOxTopWidget(gtkApplicationRoot& root, GtkWidget*) : gtkOxWidget(root) { createTopLevel(); }

gtkOxTopWidget::gtkOxTopWidget(gtkApplicationRoot& root, GtkWidget*, int width, int height) : gtkOxWidget(root) {
  createTopLevel();
  setTopWidgetSize(width, height);
}

gtkOxTopWidget::gtkOxTopWidget(gtkOxWidget* parent, bool) : gtkOxWidget(parent->getRoot()) { createTopLevel(); }

void gtkOxTopWidget::createTopLevel(GtkWidget* window) {
  // Comes first, because the register methods below do nothing without a native widget.
  setGtkWidget(window);
  setWidgetLabel("gtkOxTopWidget");
  contents_ = nullptr;
  width_ = height_ = 100;
  refuseClose_ = false;
  registerCloseEventHandler();
  registerPermamentEventHandlers();
  g_signal_connect(window, "size_allocate", G_CALLBACK(gtk_window_size_allocate_callback), this);
  g_signal_connect(window, "window_state_event", G_CALLBACK(gtk_window_state_event_callback), this);
}

void gtkOxTopWidget::setWindowTitle(const ox3::cOxString& title) {
  if (getGtkWidget() != nullptr)
    gtk_window_set_title(GTK_WINDOW(getGtkWidget()), oxShownText::text(title).c_str());
}

void gtkOxTopWidget::setContents(const std::string& title, gtkOxWidget* contents) {
  contents_ = contents;
  setWindowTitle(title);
}

void gtkOxTopWidget::setTopWidgetSize(int width, int height) {
  if (getGtkWidget() != nullptr)
    gtk_window_set_default_size(GTK_WINDOW(getGtkWidget()), defaultSide(width), defaultSide(height));
}

void gtkOxTopWidget::setIcons(const char* const* large, const char* const* small) {
  largeIcon_.createFromXpmData(getRoot(), large, false, 0xffffff);
  smallIcon_.createFromXpmData(getRoot(), small, false, 0xffffff);
  // The list only borrows the pixbufs. GTK takes its own references to them, so just the list
  // nodes are freed afterwards.
  GList* icons = nullptr;
  if (smallIcon_.getPixbuf() != nullptr) icons = g_list_append(icons, smallIcon_.getPixbuf());
  if (largeIcon_.getPixbuf() != nullptr) icons = g_list_append(icons, largeIcon_.getPixbuf());
  gtk_window_set_default_icon_list(icons);
  g_list_free(icons);
}

void gtkOxTopWidget::setIcons() { setIcons(oxApplicationLogo::logo64_xpm, oxApplicationLogo::logo32_xpm); }

void gtkOxTopWidget::moveTopWidget(int x, int y) {
  if (getGtkWidget() != nullptr) gtk_window_move(GTK_WINDOW(getGtkWidget()), x, y);
}

void gtkOxTopWidget::getTopWidgetPosition(int& x, int& y) const {
  // Without a native window the position reported is 0, 0.
  x = y = 0;
  if (getGtkWidget() != nullptr) gtk_window_get_position(GTK_WINDOW(getGtkWidget()), &x, &y);
}

void gtkOxTopWidget::bringToFront() {
  showWidget();
  if (getGtkWidget() != nullptr) gtk_window_present(GTK_WINDOW(getGtkWidget()));
}

bool gtkOxTopWidget::runEventLoop() {
  GtkWidget* window = getGtkWidget();
  if (window == nullptr) return false;
  // Connected after the handler from createTopLevel and so run after it. A refused close returns
  // TRUE there, which ends the emission, and the loop goes on; an accepted one gets here and quits
  // the loop.
  g_signal_connect(window, "delete-event", G_CALLBACK(gtk_window_delete_callback), this);
  gtk_widget_show_all(window);
  gtk_main();
  return true;
}

// Adds no delete handler of its own, unlike runEventLoop; gtk_main returns once gtk_main_quit is
// called.
void gtkOxTopWidget::showAllAndRunEventLoop() {
  if (getGtkWidget() == nullptr) return;
  gtk_widget_show_all(getGtkWidget());
  gtk_main();
}

void gtkOxTopWidget::on_show() { layContents(); }

void gtkOxTopWidget::handleTopWidgetSizeAllocation(GtkAllocation* allocation) {
  // An allocation of 0 x 300 is stored as 1 x 300.
  width_ = std::max(allocation->width, 1);
  height_ = std::max(allocation->height, 1);
  layContents();
}

void gtkOxTopWidget::layContents() {
  if (contents_ == nullptr) return;
  // Resized before it is shown, so the contents do not appear at an old size first.
  contents_->resizeWidget(0, 0, width_, height_);
  // As a sizer does: contents hidden on purpose stay hidden.
  if (contents_->getFlagShown()) contents_->showWidget();
}

void gtkOxTopWidget::handleTopWidgetStateEvent(GdkEventWindowState* event) {
  if ((event->changed_mask & GDK_WINDOW_STATE_ICONIFIED) != 0) on_hide();
}

bool gtkOxTopWidget::handleDeleteEvent() {
  gtk_main_quit();
  return true;
}
