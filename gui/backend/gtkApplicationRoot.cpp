/*
 * Links work queued from other threads or timers to widgets through a GLib source on the default
 * main context, and keeps resources that widgets share. A pair inserted under the mutex makes the
 * source ready; its callback takes the whole queue as one batch and hands each entry to its
 * widget. Removing a widget cleans the queue and blanks its entries in the current batch. Fonts
 * are parsed on first request and stay in a map that owns them until the destructor. Tool tips,
 * the drag icon and the cursor records stand apart from the queue.
 */
#include "gui/backend/gtkApplicationRoot.h"

#include "gui/backend/gtkOxWidget.h"
#include "gui/backend/gtkShownText.h"

namespace {

// In GLib a larger number is less urgent: 200 equals the default idle priority, so input events
// (0) and GDK redraws (120) go first.
constexpr gint commandEventPriority = 200;
// The source sets no poll time-out of its own: the loop sleeps until an
// event of any source wakes it.
constexpr gint pollTimeoutNone = -1;

// The cast holds because the GSource is the first member of the record and the constructor has
// GLib allocate the record's full size.
gtkApplicationRoot* rootOf(GSource* source) {
  return reinterpret_cast<applicationRoot::cCommandEventSource*>(source)->root;
}

}  // namespace

// The four functions of the command-event source. It is ready exactly
// while command events wait: every insertion wakes the main loop (events
// posted from other threads and those of due timers alike), so an idle
// loop sleeps and a host's "while (gtk_events_pending())" ends.
extern "C" {

static gboolean ox_gtk_application_root_command_event_prepare(GSource* source, gint* timeout) {
  *timeout = pollTimeoutNone;
  gtkApplicationRoot* root = rootOf(source);
  return root != nullptr && root->checkCommandEvents();
}

// Runs after the poll, where prepare runs before it, so the queue is tested again: another thread
// may have filled it while the loop slept.
static gboolean ox_gtk_application_root_command_event_check(GSource* source) {
  gtkApplicationRoot* root = rootOf(source);
  return root != nullptr && root->checkCommandEvents();
}

// The callback is the one set in the constructor, with the root as data. Returning FALSE makes
// GLib remove the source for good.
static gboolean ox_gtk_application_root_command_event_displatch(GSource*, GSourceFunc callback, gpointer data) {
  if (callback == nullptr) return FALSE;
  return callback(data);
}

static void ox_gtk_application_root_command_event_finalize(GSource*) {}

// TRUE keeps the source attached after each batch.
static gboolean ox_gtk_application_root_callback(gpointer data) {
  if (data != nullptr) static_cast<gtkApplicationRoot*>(data)->processCommandEvents();
  return TRUE;
}

static GSourceFuncs commandEventSourceFuncs = {
    ox_gtk_application_root_command_event_prepare, ox_gtk_application_root_command_event_check,
    ox_gtk_application_root_command_event_displatch, ox_gtk_application_root_command_event_finalize, nullptr,
    nullptr};

}  // extern "C"

gtkApplicationRoot::gtkApplicationRoot() {
  setFlagHasGlobalTimer(true);
  GSource* source = g_source_new(&commandEventSourceFuncs, sizeof(applicationRoot::cCommandEventSource));
  // Without a source, pairs still queue up, but the main loop does not deliver them;
  // processCommandEvents has to be called directly.
  if (source == nullptr) return;
  g_source_set_priority(source, commandEventPriority);
  g_source_set_callback(source, ox_gtk_application_root_callback, this, nullptr);
  g_source_ref(source);
  source_ = reinterpret_cast<applicationRoot::cCommandEventSource*>(source);
  // Set before the attach, since from then on the loop may call prepare, which reads it.
  source_->root = this;
  g_source_attach(source, nullptr);
}

gtkApplicationRoot::~gtkApplicationRoot() {
  for (auto& font : fonts_) pango_font_description_free(font.second);
  fonts_.clear();
  if (dragIconWindow_ != nullptr) gtk_widget_destroy(dragIconWindow_);
  dragIconWindow_ = nullptr;
  {
    ox3::cOxScopedLock lock(mutex_);
    if (source_ != nullptr) {
      GSource* source = &source_->source;
      // With the root cleared, prepare and check report nothing ready, so neither reaches an
      // object that is being destroyed.
      source_->root = nullptr;
      g_source_set_callback(source, nullptr, nullptr, nullptr);
      g_source_destroy(source);
      g_source_unref(source);
      source_ = nullptr;
    }
    queue_.clear();
  }
  setFlagHasGlobalTimer(false);
}

void gtkApplicationRoot::insertCommandEvent(gtkOxWidget* widget, unsigned long id) {
  {
    ox3::cOxScopedLock lock(mutex_);
    for (const cCommandEvent& queued : queue_)
      if (queued.first == widget && queued.second == id) return;
    queue_.emplace_back(widget, id);
  }
  // An event queued by another thread is delivered at once, not at the
  // next poll.
  g_main_context_wakeup(nullptr);
}

// The flag is passed by reference so that its value at the time of the lock counts, not the one at
// the time of the call.
void gtkApplicationRoot::insertCommandEventIf(gtkOxWidget* widget, unsigned long id, const bool& accepting) {
  {
    ox3::cOxScopedLock lock(mutex_);
    if (!accepting) return;
    for (const cCommandEvent& queued : queue_)
      if (queued.first == widget && queued.second == id) return;
    queue_.emplace_back(widget, id);
  }
  g_main_context_wakeup(nullptr);
}

void gtkApplicationRoot::setUnderQueueLock(bool& flag, bool value) {
  ox3::cOxScopedLock lock(mutex_);
  flag = value;
}

void gtkApplicationRoot::removeFromCommandEvents(gtkOxWidget* widget) {
  {
    ox3::cOxScopedLock lock(mutex_);
    queue_.remove_if([widget](const cCommandEvent& queued) { return queued.first == widget; });
  }
  // Entries are blanked, not erased, because processCommandEvents is iterating over this list
  // further up the stack and erasing its current element would break the loop.
  if (batch_ != nullptr)
    for (cCommandEvent& pending : *batch_)
      if (pending.first == widget) pending.first = nullptr;
}

bool gtkApplicationRoot::checkCommandEvents() {
  ox3::cOxScopedLock lock(mutex_);
  return !queue_.empty();
}

void gtkApplicationRoot::processCommandEvents() {
  std::list<cCommandEvent> batch;
  {
    ox3::cOxScopedLock lock(mutex_);
    // The swap empties the queue in one step, so handlers can insert pairs without blocking on the
    // mutex. If the handler of (A, 1) inserts (A, 1) again, the pair is no duplicate, as the queue
    // is empty by then, and it waits for a later batch.
    batch.swap(queue_);
  }
  if (batch.empty()) return;
  // A nested delivery (a handler running a modal loop) keeps its own batch.
  std::list<cCommandEvent>* outer = batch_;
  batch_ = &batch;
  for (cCommandEvent& event : batch)
    if (event.first != nullptr) event.first->processCommandEvent(event.second);
  batch_ = outer;
}

void gtkApplicationRoot::releaseMouseCapture() {
  if (captureWidget_ == nullptr) return;
  gdk_pointer_ungrab(GDK_CURRENT_TIME);
  captureWidget_ = nullptr;
}

void gtkApplicationRoot::setFlagFirstWidgetIsShown() {
  if (firstShown_) return;
  // Set before the two calls, so a nested call made from within them returns at once.
  firstShown_ = true;
  defineGtkSystemSettings();
  restoreUserDefinedColors();
}

GtkWidget* gtkApplicationRoot::getAnyGtkWidget() const {
  return firstWidget_ != nullptr ? firstWidget_->getGtkWidget() : nullptr;
}

GdkWindow* gtkApplicationRoot::getAnyGdkWindow() const {
  GdkScreen* screen = gdk_screen_get_default();
  return screen != nullptr ? gdk_screen_get_root_window(screen) : nullptr;
}

void gtkApplicationRoot::getDesktopScreenSize(int& width, int& height) const {
  GdkScreen* screen = gdk_screen_get_default();
  if (screen == nullptr) return;
  width = gdk_screen_get_width(screen);
  height = gdk_screen_get_height(screen);
}

void gtkApplicationRoot::setToolTipForWidget(GtkWidget* widget, const ox3::cOxString& text) {
  // Bound directly: looking the setter up by the unversioned library name
  // finds it only where the development package is installed.
  if (gtk_major_version < 2 || (gtk_major_version == 2 && gtk_minor_version < 12)) return;
  if (widget == nullptr || !GTK_IS_WIDGET(widget)) return;
  // The converted text decides: one that comes out empty removes the tool tip too.
  const std::string shown = oxShownText::text(text);
  gtk_widget_set_tooltip_text(widget, shown.empty() ? nullptr : shown.c_str());
}

GtkWidget* gtkApplicationRoot::createDragIconWidget(GdkPixbuf* icon) {
  if (icon == nullptr) return nullptr;
  if (dragIconWindow_ == nullptr) {
    dragIconWindow_ = gtk_window_new(GTK_WINDOW_POPUP);
    gtk_widget_set_app_paintable(dragIconWindow_, TRUE);
    gtk_widget_set_size_request(dragIconWindow_, gdk_pixbuf_get_width(icon), gdk_pixbuf_get_height(icon));
    // Realizing creates the GdkWindow that the background pixmap below is set on.
    gtk_widget_realize(dragIconWindow_);
  }
  GdkPixmap* pixmap = nullptr;
  GdkBitmap* mask = nullptr;
  // Threshold 255 keeps only fully opaque pixels in the mask; a pixel with alpha 254 is cut out.
  // The mask stays null for an icon without alpha.
  gdk_pixbuf_render_pixmap_and_mask(icon, &pixmap, &mask, 255);
  if (pixmap == nullptr) {
    if (mask != nullptr) g_object_unref(mask);
    return nullptr;
  }
  gdk_window_set_back_pixmap(dragIconWindow_->window, pixmap, FALSE);
  g_object_unref(pixmap);
  if (mask != nullptr) {
    gtk_widget_shape_combine_mask(dragIconWindow_, mask, 0, 0);
    g_object_unref(mask);
  }
  // The root keeps ownership of the window and reuses it for the next icon, so callers must not
  // destroy it.
  return dragIconWindow_;
}

// The outputs are written even when the result is false and may then hold -1.
bool gtkApplicationRoot::getAverageTextSize(int& width, int& height) const {
  width = averageWidth_;
  height = averageHeight_;
  return averageWidth_ != -1 && averageHeight_ != -1;
}

PangoFontDescription* gtkApplicationRoot::getFontDescription(const std::string& description) {
  if (description.empty()) {
    const std::string standard = getSystemFont(oxSystemSettings::font_default);
    // Cached under the system font's own string, not under the empty one, so a later change of the
    // default font takes effect at the next call.
    if (!standard.empty()) return getFontDescriptionImpl(standard);
  }
  return getFontDescriptionImpl(description);
}

PangoFontDescription* gtkApplicationRoot::getFontDescription(oxSystemSettings::font_type type, std::string& name) {
  name = getSystemFontNoDefault(type);
  if (!name.empty()) return getFontDescription(name);
  // Other types without a string get the default font, and name stays empty.
  if (type != oxSystemSettings::font_bold && type != oxSystemSettings::font_header) return getFontDescription(name);
  // The cached description is shared, so the weight is set on a copy; otherwise all default text
  // would turn bold.
  PangoFontDescription* copy = pango_font_description_copy(getFontDescription(std::string()));
  if (type == oxSystemSettings::font_bold) {
    pango_font_description_set_weight(copy, PANGO_WEIGHT_BOLD);
    name = "font_default_bold";
  } else {
    name = "font_header";
  }
  while (fonts_.count(name) != 0) name += "x";
  // The name is unused here, so no owned pointer is overwritten: with "font_header" taken, the key
  // becomes "font_headerx".
  fonts_[name] = copy;
  // Later calls find this name as the configured font and get the copy from the map. The entry
  // must stay there, or the name would be parsed as a font string.
  setSystemFont(type, name);
  return copy;
}

// The pointer stays valid until the root is destroyed; callers must neither free nor change it.
PangoFontDescription* gtkApplicationRoot::getFontDescriptionImpl(const std::string& description) {
  auto found = fonts_.find(description);
  if (found != fonts_.end()) return found->second;
  PangoFontDescription* parsed = pango_font_description_from_string(description.c_str());
  fonts_[description] = parsed;
  return parsed;
}

bool gtkApplicationRoot::getFontAttributes(const std::string& description, int& size, std::string& family,
                                           bool& bold, bool& italic, bool& underline) {
  PangoFontDescription* parsed = pango_font_description_from_string(description.c_str());
  if (parsed == nullptr) return false;
  // Pango counts in 1/1024 point and the division truncates: 10.5 points are 10752 units and give
  // 10.
  size = pango_font_description_get_size(parsed) / PANGO_SCALE;
  const char* name = pango_font_description_get_family(parsed);
  family = name != nullptr ? name : "";
  // Semi-bold (600) counts as bold; an oblique style does not count as italic below.
  bold = pango_font_description_get_weight(parsed) >= 600;
  italic = pango_font_description_get_style(parsed) == PANGO_STYLE_ITALIC;
  underline = false;
  pango_font_description_free(parsed);
  // With size 0 the result is false although the other outputs are already filled; only a failed
  // parse leaves them untouched.
  return size != 0;
}

oxSystemSettings::cursor_type gtkApplicationRoot::getCurrentCursorType(GdkDrawable* window) const {
  if (window == nullptr) return oxSystemSettings::cursor_arrow;
  // The window address serves only as a key and is not dereferenced.
  auto found = cursors_.find(window);
  return found != cursors_.end() ? found->second : oxSystemSettings::cursor_arrow;
}

void gtkApplicationRoot::setCurrentCursorType(GdkDrawable* window, oxSystemSettings::cursor_type type) {
  if (window != nullptr) cursors_[window] = type;
}
