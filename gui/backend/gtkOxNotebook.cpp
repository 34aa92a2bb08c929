/*
 * Runs a GTK notebook whose pages are described by the records in tabs_, kept in the same order as
 * the GTK pages so that one index serves both. A page can leave its tab for a window of its own,
 * listed in floating_, and come back through attachPageImpl as a new last tab. Signals from GTK
 * arrive in the static callbacks and are passed to the notebook or tab record given as data. Work
 * that must not run inside a drag or a window's close handling is put off to idle callbacks, which
 * the destructor cancels.
 */
#include "gui/backend/gtkOxNotebook.h"

#include <algorithm>
#include <iterator>

#include "gui/backend/gtkLeftToRightNumbers.h"
#include "gui/backend/gtkOxBitmap.h"
#include "gui/backend/gtkOxDrawContext.h"
#include "gui/backend/gtkShownText.h"
#include "gui/framework/cOxSystemSettings.h"

namespace ox3 {

namespace {

constexpr unsigned closeBitmapId = 72;
constexpr unsigned detachBitmapId = 74;

// A page with one of these styles is switched between notebook and window background as the tabs
// come and go; a page with another style keeps its own.
bool followsParentBackground(const gtkOxWidget& widget) {
  const unsigned style = widget.getBackgroundStyle();
  return style == oxSystemSettings::bg_style_widget || style == oxSystemSettings::bg_style_window ||
         style == oxSystemSettings::bg_style_notebook_page;
}

}  // namespace

extern "C" {

// GTK realises a page behind the current one only with a map that never
// comes, so a page added before the notebook was realised would never get
// the layout its allocation asks for, and could never be drawn off screen.
static void ox_gtk_notebook_realize_tree(GtkWidget* widget, gpointer) {
  // The widget is realised before its children are visited. gtk_container_forall also reaches
  // internal children, which gtk_container_foreach would skip.
  if (!GTK_WIDGET_REALIZED(widget)) gtk_widget_realize(widget);
  if (GTK_IS_CONTAINER(widget)) gtk_container_forall(GTK_CONTAINER(widget), ox_gtk_notebook_realize_tree, nullptr);
}

static void ox_gtk_notebook_realized(GtkWidget* native, gpointer) {
  GtkNotebook* nb = GTK_NOTEBOOK(native);
  for (int index = 0; index < gtk_notebook_get_n_pages(nb); ++index)
    ox_gtk_notebook_realize_tree(gtk_notebook_get_nth_page(nb, index), nullptr);
}

static void ox_gtk_notebook_page_changed(GtkNotebook*, gpointer, guint index, gpointer data) {
  if (data != nullptr) static_cast<gtkOxNotebook*>(data)->handlePageHasChanged(static_cast<int>(index));
}

static gboolean gtk_notebook_button_press_callback(GtkWidget*, GdkEventButton* event, gpointer data) {
  auto* notebook = static_cast<gtkOxNotebook*>(data);
  // A double click sends further events of other types, so testing for GDK_BUTTON_PRESS avoids
  // treating those as new presses. The view start is added to turn the event position into the
  // coordinates on_rightDown is called with.
  if (notebook != nullptr && event->type == GDK_BUTTON_PRESS && event->button == 3) {
    int vx, vy;
    notebook->getWidgetViewStart(vx, vy);
    notebook->on_rightDown(static_cast<int>(event->x) + vx, static_cast<int>(event->y) + vy);
  }
  // TRUE ends the handling here, so the press does not travel on to the widgets around the
  // notebook.
  return TRUE;
}

// A detachable tab dropped where nothing takes it: the page floats once the
// drag has ended. GTK gets no notebook back, so it moves nothing itself.
static GtkNotebook* ox_gtk_notebook_create_window(GtkNotebook*, GtkWidget* page, gint x, gint y, gpointer data) {
  if (data != nullptr) static_cast<gtkOxNotebook*>(data)->tabDraggedOut(page, x, y);
  return nullptr;
}

static void ox_gtk_notebook_bitmap_detach_button_clicked(GtkToolButton*, gpointer data) {
  // The data is the tab record itself, so its address has to stay valid while the button exists.
  // Records live in a std::list, where moving or removing other tabs leaves them in place.
  auto* tab = static_cast<oxNotebook::gtkOxNotebookTab*>(data);
  if (tab != nullptr && tab->notebook != nullptr) tab->notebook->detachNotebookPage(tab->page);
}

static void ox_gtk_notebook_bitmap_close_button_clicked(GtkToolButton*, gpointer data) {
  auto* tab = static_cast<oxNotebook::gtkOxNotebookTab*>(data);
  // Passing false for force gives on_notebookPageCanBeRemoved the chance to refuse the close.
  if (tab != nullptr && tab->notebook != nullptr) tab->notebook->removeNotebookPageWithoutDeleting(tab->page, false);
}

}  // extern "C"

// --- tab record ---

namespace oxNotebook {

// Stores plain data and creates no tab widgets, so a fresh record can still be copied. The widgets
// are made by init once the record has its final place in the list.
gtkOxNotebookTab::gtkOxNotebookTab(gtkOxWidget* widget, const cOxString& text, unsigned id, bool close, bool detach) {
  page = widget;
  gtkPage = widget != nullptr ? widget->getGtkWidget() : nullptr;
  label = text;
  closeButton = close;
  detachButton = detach;
  uniqueId = id;
}

namespace {

GtkWidget* imageOf(gtkApplicationRoot& root, unsigned id, int& width, int& height) {
  gtkOxBitmap bitmap;
  bitmap.createFromBitmapId(root, id, false, 0xFFFFFF);
  // Without a pixbuf the result is null and both sizes are 0. Otherwise the GTK image takes its
  // own reference to the pixbuf, so the local bitmap may go when the function returns.
  width = height = 0;
  if (bitmap.getPixbuf() == nullptr) return nullptr;
  width = gdk_pixbuf_get_width(bitmap.getPixbuf());
  height = gdk_pixbuf_get_height(bitmap.getPixbuf());
  return gtk_image_new_from_pixbuf(bitmap.getPixbuf());
}

}  // namespace

// Must run on the record inside tabs_ and not on a copy, because the button signals are connected
// with this as their data.
void gtkOxNotebookTab::init(gtkOxNotebook* owner) {
  enabled = true;
  notebook = owner;
  tabBox = gtk_hbox_new(FALSE, 0);
  gtk_container_set_border_width(GTK_CONTAINER(tabBox), 0);
  labelWidget = gtk_label_new(oxShownText::text(label).c_str());
  oxLayNumbersLeftToRight(labelWidget);
  gtkApplicationRoot& root = owner->getRoot();
  int width = 0, height = 0;
  if (bitmapId != 0) {
    image = imageOf(root, bitmapId, width, height);
    if (image != nullptr) gtk_widget_set_size_request(image, width, width);
  }
  auto button = [&](unsigned id, GCallback clicked) -> GtkWidget* {
    int w = 0, h = 0;
    GtkWidget* icon = imageOf(root, id, w, h);
    GtkWidget* tool = GTK_WIDGET(gtk_tool_button_new(icon, nullptr));
    const int side = root.getSmallToolbarButtonSize(w, h);
    gtk_widget_set_size_request(tool, side, side);
    if (clicked != nullptr) g_signal_connect(tool, "clicked", clicked, this);
    return tool;
  };
  // The detach button needs the consent of the application root as well as the tab's own flag; the
  // close button depends on the flag alone.
  if (detachButton && root.flagDetachableTabs)
    detachButtonWidget = button(detachBitmapId, G_CALLBACK(ox_gtk_notebook_bitmap_detach_button_clicked));
  if (closeButton) closeButtonWidget = button(closeBitmapId, G_CALLBACK(ox_gtk_notebook_bitmap_close_button_clicked));
  if (image != nullptr) gtk_box_pack_start(GTK_BOX(tabBox), image, FALSE, FALSE, 2);
  gtk_box_pack_start(GTK_BOX(tabBox), labelWidget, FALSE, FALSE, 2);
  // With gtk_box_pack_end the first widget packed sits outermost, so the close button is at the
  // right edge and the detach button to its left.
  if (closeButtonWidget != nullptr) gtk_box_pack_end(GTK_BOX(tabBox), closeButtonWidget, FALSE, FALSE, 0);
  if (detachButtonWidget != nullptr) gtk_box_pack_end(GTK_BOX(tabBox), detachButtonWidget, FALSE, FALSE, 0);
}

void gtkOxNotebookTab::updateBitmap(unsigned id) {
  if (id == 0) {
    bitmapId = 0;
    if (image != nullptr) gtk_widget_destroy(image);
    image = nullptr;
    return;
  }
  // Nothing changes if the tab already has this bitmap. Before init has built the tab box the call
  // returns without storing the id.
  if (id == bitmapId || tabBox == nullptr || notebook == nullptr) return;
  bitmapId = id;
  int width = 0, height = 0;
  gtkOxBitmap bitmap;
  bitmap.createFromBitmapId(notebook->getRoot(), id, false, 0xFFFFFF);
  if (bitmap.getPixbuf() == nullptr) return;
  width = gdk_pixbuf_get_width(bitmap.getPixbuf());
  if (image != nullptr) {
    gtk_image_set_from_pixbuf(GTK_IMAGE(image), bitmap.getPixbuf());
  } else {
    image = gtk_image_new_from_pixbuf(bitmap.getPixbuf());
    gtk_box_pack_start(GTK_BOX(tabBox), image, FALSE, FALSE, 0);
    // A tab that had no image gets one packed behind the label, so it is moved to position 0 in
    // front of it.
    gtk_box_reorder_child(GTK_BOX(tabBox), image, 0);
    gtk_widget_show(image);
  }
  (void)height;
  gtk_widget_set_size_request(image, width, width);
}

}  // namespace oxNotebook

// --- notebook ---

gtkOxNotebook::gtkOxNotebook(gtkOxWidget* parent) : gtkOxWidget(parent->getRoot()) {
  setWidgetLabel("gtkOxNotebook");
  GtkWidget* native = gtk_notebook_new();
  setParentWidgetPtr(parent, this);
  setGtkWidget(native);
  setFlagCanFocus(false);
  gtk_notebook_set_scrollable(GTK_NOTEBOOK(native), TRUE);
  gtk_widget_show(native);
  GtkRequisition request;
  gtk_widget_size_request(native, &request);
  setWidgetMinimumSize(request.width, request.height);
  // Connected to run after GTK's own handler, so the notebook has already changed its page when
  // handlePageHasChanged runs.
  g_signal_connect_after(native, "switch-page", G_CALLBACK(ox_gtk_notebook_page_changed), this);
  g_signal_connect_after(native, "button_press_event", G_CALLBACK(gtk_notebook_button_press_callback), this);
  g_signal_connect(native, "create-window", G_CALLBACK(ox_gtk_notebook_create_window), this);
  g_signal_connect_after(native, "realize", G_CALLBACK(ox_gtk_notebook_realized), this);
  registerEventHandlers(true, false, false, false, false, false);
}

gtkOxNotebook::~gtkOxNotebook() {
  // Floating pages come back first, while the notebook and its signals still work. The pending
  // idle calls are removed next, since they hold a pointer to this object.
  attachAllFloatingPages();
  if (dragOutSource_ != 0) g_source_remove(dragOutSource_);
  if (retireSource_ != 0) g_source_remove(retireSource_);
  // The idle call that would have deleted the closed windows is gone by now, so they are deleted
  // directly.
  deleteRetiredWindows(this);
  // The tab widgets go with the GTK notebook; the buttons must not reach
  // this object meanwhile.
  for (oxNotebook::gtkOxNotebookTab& tab : tabs_) tab.notebook = nullptr;
  if (GtkWidget* native = getGtkWidget())
    g_signal_handlers_disconnect_matched(native, G_SIGNAL_MATCH_DATA, 0, 0, nullptr, nullptr, this);
}

// Gives null when the native widget is missing or no notebook, which the callers test before they
// call GTK.
GtkNotebook* gtkOxNotebook::notebook() const {
  GtkWidget* native = getGtkWidget();
  return native != nullptr && GTK_IS_NOTEBOOK(native) ? GTK_NOTEBOOK(native) : nullptr;
}

oxNotebook::gtkOxNotebookTab* gtkOxNotebook::tabAt(int index) {
  // Negative indexes are refused here, and callers that test just the upper bound, such as
  // setNotebookPageText, depend on it.
  if (index < 0 || index >= static_cast<int>(tabs_.size())) return nullptr;
  auto it = tabs_.begin();
  std::advance(it, index);
  return &*it;
}

const oxNotebook::gtkOxNotebookTab* gtkOxNotebook::tabAt(int index) const {
  return const_cast<gtkOxNotebook*>(this)->tabAt(index);
}

int gtkOxNotebook::getNbOfNotebookPages() const {
  GtkNotebook* nb = notebook();
  return nb != nullptr ? gtk_notebook_get_n_pages(nb) : 0;
}

gtkOxWidget* gtkOxNotebook::addNotebookPage(gtkOxWidget* page, const cOxString& label, bool makeCurrent,
                                            unsigned bitmapId) {
  GtkNotebook* nb = notebook();
  if (page == nullptr || nb == nullptr || page->getGtkWidget() == nullptr) return nullptr;
  page->incrementRefCountIfNecessary();
  page->registerSizeAllocationEvent();
  if (followsParentBackground(*page)) {
    page->setBackgroundStyleRecursive(showTabs_ ? oxSystemSettings::bg_style_notebook_page
                                                : oxSystemSettings::bg_style_window);
    page->redrawRequired(true, true);
  }
  // A page made with the notebook as parent is a GTK page already: the
  // pages before this one are the tab records.
  const int before = static_cast<int>(tabs_.size());
  // The first page is made current whatever the caller asked for, since a notebook with pages has
  // to show one.
  if (before == 0) makeCurrent = true;
  page->showWidget();
  GtkWidget* native = page->getGtkWidget();
  // pageCounter_ grows with each page added and is not turned back on removal, so a page attached
  // again gets a new id. Floating windows are found by this id.
  oxNotebook::gtkOxNotebookTab record(page, label, pageCounter_, defaultClose_, defaultDetach_);
  int index = gtk_notebook_page_num(nb, native);
  // The list is filled with empty records until position index exists: with one record and a GTK
  // index of 2, two are added and the last takes the new page. This keeps list position and GTK
  // index equal.
  if (index >= 0) {
    while (static_cast<int>(tabs_.size()) < index + 1) tabs_.emplace_back();
    oxNotebook::gtkOxNotebookTab* tab = tabAt(index);
    *tab = record;
    tab->bitmapId = bitmapId;
    tab->init(this);
  } else {
    // The record is copied into the list before init, so the tab buttons point at the stored one.
    tabs_.push_back(record);
    tabs_.back().bitmapId = bitmapId;
    tabs_.back().init(this);
    if (gtk_widget_get_parent(native) != nullptr) gtk_widget_unparent(native);
    index = gtk_notebook_append_page(nb, native, nullptr);
    if (static_cast<int>(tabs_.size()) != index + 1) index = static_cast<int>(tabs_.size()) - 1;
  }
  // Besides setting the text this shows the tab box and installs it as the GTK tab label; until
  // then the box belongs to no notebook.
  setNotebookPageText(index, label);
  ++pageCounter_;
  if (index < 0) return nullptr;
  if (const oxNotebook::gtkOxNotebookTab* tab = tabAt(index))
    gtk_notebook_set_tab_detachable(nb, native, tab->detachButton ? TRUE : FALSE);
  on_notebookPageAdded(page, label);
  if (page->checkParentWidgetCorresponds()) {
    if (makeCurrent) switchToNotebookTab(index);
    // GTK makes the first page current by itself, so switchToNotebookTab finds nothing to change.
    // The step from no page, -1, to this one is therefore reported here.
    if (before == 0) on_notebookPageChanged(-1, index);
  } else {
    auto it = tabs_.begin();
    std::advance(it, index);
    tabs_.erase(it);
    gtk_notebook_remove_page(nb, index);
  }
  return page;
}

bool gtkOxNotebook::moveNotebookPage(gtkOxWidget* page, int index) {
  GtkNotebook* nb = notebook();
  int from = -1;
  if (nb == nullptr || !getNotebookPageIndex(page, from) || from >= static_cast<int>(tabs_.size())) return false;
  // A target outside the row goes to the nearest end: 9 in a row of five pages becomes 4. Moving
  // page 1 to 3 then splices its record before old position 4, because taking it out shifts pages
  // 2 and 3 down by one.
  index = std::clamp(index, 0, static_cast<int>(tabs_.size()) - 1);
  if (index == from) return true;
  // The records keep GTK's page order.
  tabs_.splice(std::next(tabs_.begin(), index > from ? index + 1 : index), tabs_, std::next(tabs_.begin(), from));
  gtk_notebook_reorder_child(nb, page->getGtkWidget(), index);
  int current = -1;
  // A move can change the index of the current page without a page switch, so the remembered index
  // is read again from GTK.
  if (getCurrentNotebookPageIndex(current)) lastPageIndex_ = current;
  return true;
}

void gtkOxNotebook::removeNotebookPageWithoutDeleting(int index, bool force) {
  GtkNotebook* nb = notebook();
  if (nb == nullptr || index < 0 || index >= getNbOfNotebookPages()) return;
  oxNotebook::gtkOxNotebookTab* tab = tabAt(index);
  // The page pointer is read before the record is erased, because on_notebookPageRemoved needs it
  // at the end.
  gtkOxWidget* page = tab != nullptr ? tab->page : nullptr;
  if (!force && !on_notebookPageCanBeRemoved(page)) return;
  // The record goes before the GTK page. Removing the current page makes GTK switch to a neighbour
  // and report it, and handlePageHasChanged then looks up the index in tabs_.
  if (tab != nullptr) {
    auto it = tabs_.begin();
    std::advance(it, index);
    tabs_.erase(it);
  }
  gtk_notebook_remove_page(nb, index);
  if (page != nullptr) on_notebookPageRemoved(page);
}

void gtkOxNotebook::removeNotebookPageWithoutDeleting(gtkOxWidget* page, bool force) {
  for (oxNotebook::gtkDetachedNotebookTab* window : floating_)
    if (window->pageData().page == page) {
      // A floating page is first turned back into a tab, so the removal below handles it like the
      // others. The loop must stop here, as attaching erases the entry it stands on.
      attachNotebookPage(page);
      break;
    }
  int index;
  if (getNotebookPageIndex(page, index)) removeNotebookPageWithoutDeleting(index, force);
}

// A false result means that nothing was switched: the index is out of range, the tab is disabled
// or the page is already current.
bool gtkOxNotebook::switchToNotebookTab(int index) {
  GtkNotebook* nb = notebook();
  if (nb == nullptr || index < 0 || index >= getNbOfNotebookPages()) return false;
  const oxNotebook::gtkOxNotebookTab* tab = tabAt(index);
  if (tab != nullptr && !tab->enabled) return false;
  int current = -1;
  getCurrentNotebookPageIndex(current);
  if (current == index) return false;
  gtk_notebook_set_current_page(nb, index);
  on_notebookPageChanged(current, index);
  return true;
}

bool gtkOxNotebook::switchToNotebookTab(gtkOxWidget* page) {
  int index;
  return getNotebookPageIndex(page, index) && switchToNotebookTab(index);
}

namespace {

// The window's focus is the widget or lies inside it.
bool focusWithin(GtkWidget* window, GtkWidget* widget) {
  GtkWidget* focus = window != nullptr && GTK_IS_WINDOW(window) ? gtk_window_get_focus(GTK_WINDOW(window)) : nullptr;
  return widget != nullptr && focus != nullptr && (focus == widget || gtk_widget_is_ancestor(focus, widget));
}

}  // namespace

bool gtkOxNotebook::switchPageFromKeyboard(int step) {
  // Without tabs the pages are no pages to the user: the keys go on to a
  // notebook around this one.
  if (!showTabs_) return false;
  const int count = getNbOfNotebookPages();
  int current = -1;
  // With fewer than two pages there is nowhere to go, yet the key counts as handled.
  if (count < 2 || !getCurrentNotebookPageIndex(current)) return true;
  GtkWidget* window = getGtkWidget() != nullptr ? gtk_widget_get_toplevel(getGtkWidget()) : nullptr;
  const gtkOxWidget* left = getNotebookPage(current);
  // The focus has to be read before the switch, because GTK may move it while changing pages.
  const bool focusOnPageLeft = left != nullptr && focusWithin(window, left->getGtkWidget());
  // Adding count keeps the remainder from going negative: with four pages, a step of -1 from page
  // 0 gives (0 - 1 + 4) % 4 = 3. Disabled tabs are refused by switchToNotebookTab and passed over,
  // and the search ends on returning to the current page.
  for (int next = (current + step + count) % count; next != current; next = (next + step + count) % count) {
    if (!switchToNotebookTab(next)) continue;
    const gtkOxWidget* shown = getNotebookPage(next);
    GtkWidget* page = shown != nullptr ? shown->getGtkWidget() : nullptr;
    // GTK's notebook moves a focus it held into the page it shows; keys
    // typed next never reach a field of the page no longer shown.
    if (focusOnPageLeft && !focusWithin(window, page) &&
        (page == nullptr || !gtk_widget_child_focus(page, GTK_DIR_TAB_FORWARD)))
      gtk_window_set_focus(GTK_WINDOW(window), nullptr);
    return true;
  }
  return true;
}

void gtkOxNotebook::handlePageHasChanged(int index) {
  const oxNotebook::gtkOxNotebookTab* tab = tabAt(index);
  GtkNotebook* nb = notebook();
  if (tab != nullptr && !tab->enabled && nb != nullptr) {
    // A switch to a disabled tab is taken back to the last accepted page. The handler is blocked
    // meanwhile so that the way back is not reported as a page change, and lastPageIndex_ stays as
    // it was.
    g_signal_handlers_block_by_func(nb, reinterpret_cast<gpointer>(ox_gtk_notebook_page_changed), this);
    gtk_notebook_set_current_page(nb, lastPageIndex_);
    g_signal_handlers_unblock_by_func(nb, reinterpret_cast<gpointer>(ox_gtk_notebook_page_changed), this);
    return;
  }
  on_notebookPageChanged(lastPageIndex_, index);
  lastPageIndex_ = index;
}

bool gtkOxNotebook::getCurrentNotebookPageIndex(int& index) const {
  GtkNotebook* nb = notebook();
  index = nb != nullptr ? gtk_notebook_get_current_page(nb) : -1;
  return index >= 0;
}

gtkOxWidget* gtkOxNotebook::getCurrentNotebookPage() const {
  int index;
  return getCurrentNotebookPageIndex(index) ? getNotebookPage(index) : nullptr;
}

bool gtkOxNotebook::getNotebookPageIndex(gtkOxWidget* page, int& index) const {
  index = -1;
  GtkNotebook* nb = notebook();
  // A floating page has no place in the GTK notebook, so it is reported as not found with index
  // -1.
  if (nb == nullptr || page == nullptr || page->getGtkWidget() == nullptr) return false;
  index = gtk_notebook_page_num(nb, page->getGtkWidget());
  return index >= 0;
}

gtkOxWidget* gtkOxNotebook::getNotebookPage(int index) const {
  GtkNotebook* nb = notebook();
  if (nb == nullptr || index < 0 || index >= getNbOfNotebookPages()) return nullptr;
  return findNotebookPage(gtk_notebook_get_nth_page(nb, index));
}

gtkOxWidget* gtkOxNotebook::findNotebookPage(GtkWidget* native) const {
  // The null test on native matters because a page that has lost its GTK widget would otherwise
  // match a null argument.
  for (const oxNotebook::gtkOxNotebookTab& tab : tabs_)
    if (tab.page != nullptr && tab.page->getGtkWidget() == native && native != nullptr) return tab.page;
  return nullptr;
}

oxNotebook::gtkOxNotebookTab* gtkOxNotebook::getTab(int index) { return tabAt(index); }

cOxString gtkOxNotebook::getNotebookPageText(int index) const {
  GtkWidget* label = getNotebookPageLabel(index);
  // The text is read from the label widget, so it is the form oxShownText produced and not
  // necessarily the string passed in.
  return cOxString(label != nullptr ? gtk_label_get_label(GTK_LABEL(label)) : "");
}

GtkWidget* gtkOxNotebook::getNotebookPageLabel(int index) const {
  if (index >= getNbOfNotebookPages()) return nullptr;
  const oxNotebook::gtkOxNotebookTab* tab = tabAt(index);
  return tab != nullptr ? tab->labelWidget : nullptr;
}

void gtkOxNotebook::setNotebookPageText(int index, const cOxString& text) {
  GtkNotebook* nb = notebook();
  oxNotebook::gtkOxNotebookTab* tab = index < getNbOfNotebookPages() ? tabAt(index) : nullptr;
  if (nb == nullptr || tab == nullptr || tab->tabBox == nullptr) return;
  // The box has to be shown separately, since showing the notebook does not show the widgets
  // inside a tab label.
  gtk_widget_show_all(tab->tabBox);
  gtk_label_set_label(GTK_LABEL(tab->labelWidget), oxShownText::text(text).c_str());
  gtk_notebook_set_tab_label(nb, gtk_notebook_get_nth_page(nb, index), tab->tabBox);
}

void gtkOxNotebook::setNotebookPageToolTip(int index, const cOxString& text) {
  if (GtkWidget* label = getNotebookPageLabel(index)) getRoot().setToolTipForWidget(label, text);
}

void gtkOxNotebook::setNotebookPageBitmapId(int index, unsigned bitmapId) {
  oxNotebook::gtkOxNotebookTab* tab = index < getNbOfNotebookPages() ? tabAt(index) : nullptr;
  if (tab != nullptr) tab->updateBitmap(bitmapId);
}

void gtkOxNotebook::enableTab(int index, bool enable) {
  oxNotebook::gtkOxNotebookTab* tab = index < getNbOfNotebookPages() ? tabAt(index) : nullptr;
  if (tab == nullptr) return;
  if (tab->tabBox != nullptr) {
    // Greying the box does not stop GTK from selecting the tab; the enabled flag is what the
    // switching methods test.
    gtk_widget_set_sensitive(tab->tabBox, enable ? TRUE : FALSE);
    tab->enabled = enable;
  }
  int current;
  if (enable || !getCurrentNotebookPageIndex(current) || current != index) return;
  // When the current tab is disabled the nearest enabled one on the left is taken, then the
  // nearest on the right. Disabling tab 2 of five tries 1, 0, 3 and 4; if all refuse, the page
  // stays.
  for (int i = index - 1; i >= 0; --i)
    if (switchToNotebookTab(i)) return;
  for (int i = index + 1; i < getNbOfNotebookPages(); ++i)
    if (switchToNotebookTab(i)) return;
}

void gtkOxNotebook::enableTab(gtkOxWidget* page, bool enable) {
  int index;
  if (getNotebookPageIndex(page, index)) enableTab(index, enable);
}

bool gtkOxNotebook::checkTabIsEnabled(int index) const {
  const oxNotebook::gtkOxNotebookTab* tab = tabAt(index);
  // An index without a record counts as enabled.
  return tab == nullptr || tab->enabled;
}

bool gtkOxNotebook::checkTabIsEnabled(gtkOxWidget* page) const {
  int index;
  return !getNotebookPageIndex(page, index) || checkTabIsEnabled(index);
}

void gtkOxNotebook::getFlagsForTab(int index, bool& close, bool& detach) const {
  const oxNotebook::gtkOxNotebookTab* tab = tabAt(index);
  close = tab != nullptr ? tab->closeButton : defaultClose_;
  detach = tab != nullptr ? tab->detachButton : defaultDetach_;
}

void gtkOxNotebook::setFlagShowTabs(bool show) {
  GtkNotebook* nb = notebook();
  if (nb == nullptr) return;
  // The width is saved while the tabs are still shown, so that hiding twice does not store the 0
  // set below. A border of 6 is saved on the first hide, survives the second and is put back on
  // showing.
  if (savedBorderWidth_ == 0 && showTabs_) savedBorderWidth_ = gtk_container_get_border_width(GTK_CONTAINER(nb));
  showTabs_ = show;
  gtk_notebook_set_show_tabs(nb, show ? TRUE : FALSE);
  gtk_notebook_set_show_border(nb, show ? TRUE : FALSE);
  gtk_container_set_border_width(GTK_CONTAINER(nb), show ? savedBorderWidth_ : 0);
  adjustBackground(show);
}

void gtkOxNotebook::adjustBackground(bool tabsShown) {
  for (oxNotebook::gtkOxNotebookTab& tab : tabs_)
    if (tab.page != nullptr && followsParentBackground(*tab.page))
      tab.page->setBackgroundStyleRecursive(tabsShown ? oxSystemSettings::bg_style_notebook_page
                                                      : oxSystemSettings::bg_style_window);
}

bool gtkOxNotebook::notebookTabHitTest(int x, int y, int& index) const {
  // Records without a box are counted too, so index is the list position of the tab that was hit.
  // After a miss it equals the number of records, and the false result tells the caller not to use
  // it.
  index = 0;
  for (const oxNotebook::gtkOxNotebookTab& tab : tabs_) {
    if (tab.tabBox != nullptr) {
      const GtkAllocation& a = tab.tabBox->allocation;
      const int border = static_cast<int>(gtk_container_get_border_width(GTK_CONTAINER(tab.tabBox)));
      if (x >= a.x - border && x <= a.x + a.width + border && y >= a.y - border && y <= a.y + a.height + border)
        return true;
    }
    ++index;
  }
  return false;
}

void gtkOxNotebook::getAvailableSpaceForWidget(int& x, int& y, int& w, int& h) const {
  int current;
  if (getCurrentNotebookPageIndex(current) && tabAt(current) != nullptr && tabAt(current)->page != nullptr &&
      tabAt(current)->page->getGtkWidget() != nullptr) {
    // The current page shows the room exactly, through the area GTK gave it.
    const GtkAllocation& a = tabAt(current)->page->getGtkWidget()->allocation;
    x = a.x;
    y = a.y;
    w = a.width;
    h = a.height;
    return;
  }
  getSizeWH(w, h);
  // Without a usable current page the room is estimated from the notebook's size: 400 by 300 gives
  // 396 by 265 at position 2, 33, which leaves 2 pixels on the right and at the bottom.
  w -= 4;
  h -= 35;
  x = 2;
  y = 33;
}

void gtkOxNotebook::on_rightDown(int x, int y) {
  GtkWidget* native = getGtkWidget();
  int index = 0;
  for (const oxNotebook::gtkOxNotebookTab& tab : tabs_) {
    if (tab.tabBox != nullptr && tab.enabled && native != nullptr) {
      int tx = 0, ty = 0;
      // The point is converted to the coordinates of each enabled tab box in turn. The upper
      // bounds are exclusive, so a point on the border between two boxes belongs to one of them.
      if (gtk_widget_translate_coordinates(native, tab.tabBox, x, y, &tx, &ty) && tx >= 0 &&
          tx < tab.tabBox->allocation.width && ty >= 0 && ty < tab.tabBox->allocation.height) {
        showContextMenu(index);
        return;
      }
    }
    ++index;
  }
  showContextMenu(-1);
}

void gtkOxNotebook::showContextMenu(int index) {
  // A right click beside the enabled tabs arrives as -1 and opens no menu.
  if (index < 0 || index >= getNbOfNotebookPages()) return;
  bool close, detach;
  getFlagsForTab(index, close, detach);
  const bool floating = !floating_.empty();
  if (!close && !detach && !floating) return;
  // Remembered because the command event inserted below carries the command alone and not the page
  // it was chosen for.
  contextMenuPageIndex = index;
  globalTimer().setFlagContextMenuIsShown(true);
  on_notebookContextMenuShown(true);
  cOxMenuEntry menu;
  // The hook is called three times, with 0 before the close commands, 1 between the groups and 2
  // at the end, so that entries can be added at each place.
  on_notebookAddToContextMenu(menu, index, 0);
  if (close) {
    menu.pushItem(oxNotebook::commandClosePage, "Close Page");
    menu.pushItem(oxNotebook::commandCloseAllPages, "Close All Pages");
    menu.pushItem(oxNotebook::commandCloseOtherPages, "Close All Other Pages");
    if ((detach || floating) && !menu.items.empty()) menu.pushSeparator();
  }
  on_notebookAddToContextMenu(menu, index, 1);
  if (detach || floating) {
    // Both entries appear if either applies, and the one that does not is disabled: with floating
    // pages but a tab that may not be detached, only attaching can be chosen.
    menu.pushItem(oxNotebook::commandDetachPage, "Detach Page", detach);
    menu.pushItem(oxNotebook::commandAttachFloatingPages, "Attach Floating Pages", floating);
  }
  on_notebookAddToContextMenu(menu, index, 2);
  int chosen = 0;
  showPopupMenuDialog(menu, chosen);
  insertCommandEvent(chosen);
  globalTimer().setFlagContextMenuIsShown(false);
  on_notebookContextMenuShown(false);
}

void gtkOxNotebook::on_display() {
  if (getFlagRedrawRequired()) {
    gtkOxBufferedDrawContext dc(this, false);
    dc.initWithColour(getWidgetBackgroundColour());
  } else {
    drawBufferedBitmap();
  }
}

void gtkOxNotebook::notebookEventVirtualChangePageLabel(void* page, const std::string& label) {
  int index;
  // The pointer is cast straight from void, so the caller has to pass the address of the
  // gtkOxWidget part of the page.
  if (getNotebookPageIndex(static_cast<gtkOxWidget*>(page), index)) setNotebookPageText(index, label);
}

// --- floating pages ---

namespace oxNotebook {

gtkDetachedNotebookTab::gtkDetachedNotebookTab(gtkOxNotebook* notebook, cOxNotebookEvents& events,
                                               const cPageData& data, const std::string& titlePrefix)
    : gtkOxTopWidget(notebook->getRoot(), nullptr), events_(events), data_(data) {
  gtkOxWidget* page = data_.page;
  page->reparentWidget(static_cast<gtkOxWidget*>(this));
  // In its own window the page no longer has a notebook behind it, so the notebook background is
  // replaced by that of a window.
  if (page->getBackgroundStyle() == oxSystemSettings::bg_style_notebook_page)
    page->setBackgroundStyleRecursive(oxSystemSettings::bg_style_window);
  page->showWidget();
  setContents(createDetachedLabel(titlePrefix, data_.label), page);
}

bool gtkDetachedNotebookTab::on_close() {
  // The notebook is told while data_ still holds the id it searches for, and it takes the page out
  // of this window. The window lets go of its own record of the page after that.
  events_.notebookEventVirtualDetachedPageCloses(data_.uniqueId, true);
  releasePage();
  return true;
}

void gtkDetachedNotebookTab::releasePage() {
  data_.clear();
  setContents(std::string(), nullptr);
}

}  // namespace oxNotebook

void gtkOxNotebook::detachNotebookPage(int index) {
  GtkNotebook* nb = notebook();
  if (nb == nullptr || index < 0 || index >= getNbOfNotebookPages()) return;
  oxNotebook::gtkOxNotebookTab* tab = tabAt(index);
  if (tab == nullptr) return;
  // The page data is copied because erasing the record would destroy it. The window gets this
  // copy, with the button flags and bitmap id needed to attach the page again.
  oxNotebook::cPageData data = *tab;
  auto it = tabs_.begin();
  std::advance(it, index);
  tabs_.erase(it);
  if (data.page == nullptr) return;
  data.detached = true;
  // The record was erased above, so tabs_ and GTK agree again when GTK switches to another page
  // during this removal.
  gtk_notebook_remove_page(nb, index);
  int x, y, width, height;
  getAvailableSpaceForWidget(x, y, width, height);
  on_estimateDetachedNotebookPageSize(data.page, width, height);
  auto* window = new oxNotebook::gtkDetachedNotebookTab(this, *this, data, detachedWindowTitle);
  // New windows go to the end of the list, where detachDraggedOutPage looks for the one it has
  // just caused.
  floating_.push_back(window);
  window->setTopWidgetSize(width, height);
  // The page keeps the children it had hidden.
  gtk_widget_show(window->getGtkWidget());
  on_notebookPageDetached(data.page);
}

void gtkOxNotebook::detachNotebookPage(gtkOxWidget* page) {
  int index;
  if (getNotebookPageIndex(page, index)) detachNotebookPage(index);
}

void gtkOxNotebook::tabDraggedOut(GtkWidget* native, int x, int y) {
  GtkWidget* own = getGtkWidget();
  gtkOxWidget* page = findNotebookPage(native);
  if (page == nullptr || own == nullptr || own->window == nullptr) return;
  // Dropped back onto the notebook itself: the tab stays.
  int ox = 0, oy = 0;
  gdk_window_get_origin(own->window, &ox, &oy);
  const GtkAllocation& a = own->allocation;
  // A widget without its own window draws in that of its parent, so its allocation offset is
  // added. With the origin at 100, 50 and an allocation of 400 by 300 at 0, 20, drops from 100, 70
  // up to but not including 500, 370 leave the tab in place.
  if (GTK_WIDGET_NO_WINDOW(own)) ox += a.x, oy += a.y;
  if (x >= ox && x < ox + a.width && y >= oy && y < oy + a.height) return;
  draggedOut_ = page;
  dragOutX_ = x;
  dragOutY_ = y;
  // One idle call is enough: a further drop before it runs replaces the page and position it will
  // use.
  if (dragOutSource_ == 0) dragOutSource_ = g_idle_add(detachDraggedOutPage, this);
}

gboolean gtkOxNotebook::detachDraggedOutPage(gpointer data) {
  auto* self = static_cast<gtkOxNotebook*>(data);
  // Returning FALSE removes the source, so its id is cleared first; the destructor must not remove
  // it again. The page is then looked up anew, as it may have left the notebook since the drop.
  self->dragOutSource_ = 0;
  gtkOxWidget* page = self->draggedOut_;
  self->draggedOut_ = nullptr;
  int index;
  if (page == nullptr || !self->getNotebookPageIndex(page, index)) return FALSE;
  self->detachNotebookPage(index);
  // The last floating window is moved only if it holds this page, because the detach may have
  // ended without creating one.
  if (!self->floating_.empty() && self->floating_.back()->pageData().page == page)
    if (GtkWidget* window = self->floating_.back()->getGtkWidget())
      gtk_window_move(GTK_WINDOW(window), self->dragOutX_, self->dragOutY_);
  return FALSE;
}

int gtkOxNotebook::attachPageImpl(const oxNotebook::cPageData& data) {
  gtkOxWidget* page = data.page;
  if (page == nullptr || page->getGtkWidget() == nullptr) return -1;
  GtkWidget* native = page->getGtkWidget();
  // Taking the widget out of its old container drops that container's reference. This one keeps it
  // alive until the notebook has taken it over.
  g_object_ref(native);
  if (GtkWidget* parent = gtk_widget_get_parent(native)) gtk_container_remove(GTK_CONTAINER(parent), native);
  page->setParentWidgetPtr(this, page);
  const bool close = defaultClose_, detach = defaultDetach_;
  // addNotebookPage takes the button flags of a new tab from the defaults, so those of this page
  // are lent to them for the call and the old values put back after it.
  defaultClose_ = data.closeButton;
  defaultDetach_ = data.detachButton;
  page->showWidget();
  addNotebookPage(page, data.label, false, data.bitmapId);
  defaultClose_ = close;
  defaultDetach_ = detach;
  on_notebookPageAttached(page);
  g_object_unref(native);
  return static_cast<int>(tabs_.size()) - 1;
}

void gtkOxNotebook::attachNotebookPage(gtkOxWidget* page) {
  // While this is set notebookEventVirtualDetachedPageCloses returns at once, so closing the
  // window below does not attach or remove the page a second time.
  attaching_ = true;
  for (auto it = floating_.begin(); it != floating_.end(); ++it) {
    oxNotebook::gtkDetachedNotebookTab* window = *it;
    if (window->pageData().page != page) continue;
    attachPageImpl(window->pageData());
    // The window gives up the page before it is closed and deleted, as the page now belongs to the
    // notebook.
    window->releasePage();
    floating_.erase(it);
    window->closeWidget();
    delete window;
    break;
  }
  attaching_ = false;
}

void gtkOxNotebook::attachAllFloatingPages() {
  attaching_ = true;
  std::list<oxNotebook::gtkDetachedNotebookTab*> windows;
  // Swapping empties floating_ before the first page is attached, so code called on the way sees
  // no window that is about to be deleted.
  windows.swap(floating_);
  for (oxNotebook::gtkDetachedNotebookTab* window : windows) {
    attachPageImpl(window->pageData());
    window->releasePage();
    window->closeWidget();
    delete window;
  }
  attaching_ = false;
}

gtkOxWidget* gtkOxNotebook::getDetachedNotebookPage(int index) const {
  // The index counts the floating windows in the order they were detached and has nothing to do
  // with tab positions.
  if (index < 0 || index >= static_cast<int>(floating_.size())) return nullptr;
  auto it = floating_.begin();
  std::advance(it, index);
  return (*it)->pageData().page;
}

bool gtkOxNotebook::bringDetachedNotebookPageToFront(gtkOxWidget* page) {
  for (oxNotebook::gtkDetachedNotebookTab* window : floating_)
    if (window->pageData().page == page) {
      window->bringToFront();
      return true;
    }
  return false;
}

void gtkOxNotebook::notebookEventVirtualDetachedPageCloses(unsigned uniqueId, bool close) {
  if (attaching_) return;
  auto it = floating_.begin();
  while (it != floating_.end() && (*it)->pageData().uniqueId != uniqueId) ++it;
  if (it == floating_.end()) return;
  oxNotebook::gtkDetachedNotebookTab* window = *it;
  const oxNotebook::cPageData data = window->pageData();
  // The page leaves for good only if it has a close button and a real close was asked for;
  // otherwise it returns to the notebook as a tab.
  if (data.closeButton && close) {
    gtkOxWidget* page = data.page;
    page->reparentWidget(static_cast<gtkOxWidget*>(this));
    page->hideWidget();
    int index;
    if (GtkNotebook* nb = notebook())
      if (getNotebookPageIndex(page, index)) gtk_notebook_remove_page(nb, index);
    on_notebookPageRemoved(page);
  } else {
    attachPageImpl(data);
  }
  // The list entry goes at once, so the page no longer counts as floating, while the window object
  // lives on until the idle call.
  floating_.erase(it);
  retireWindow(window);
}

void gtkOxNotebook::retireWindow(oxNotebook::gtkDetachedNotebookTab* window) {
  // The window is inside its own close handling: GTK destroys it when that
  // returns, and the object goes afterwards.
  retired_.push_back(window);
  // Windows closed before the idle call runs share one source and are deleted together.
  if (retireSource_ == 0) retireSource_ = g_idle_add(deleteRetiredWindows, this);
}

gboolean gtkOxNotebook::deleteRetiredWindows(gpointer data) {
  auto* self = static_cast<gtkOxNotebook*>(data);
  self->retireSource_ = 0;
  std::list<oxNotebook::gtkDetachedNotebookTab*> windows;
  // The list is swapped out and the source id cleared first, so a window retired while these are
  // deleted enters a fresh list and starts a new idle call.
  windows.swap(self->retired_);
  for (oxNotebook::gtkDetachedNotebookTab* window : windows) delete window;
  return FALSE;
}

}  // namespace ox3
