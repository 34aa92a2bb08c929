#ifndef OX_GUI_BACKEND_GTKAPPLICATIONROOT_H
#define OX_GUI_BACKEND_GTKAPPLICATIONROOT_H

#include <gtk/gtk.h>

#include <list>
#include <map>
#include <string>
#include <utility>

#include "base/cOxMutex.h"
#include "base/text/cOxString.h"
#include "gui/backend/gtkOxBitmapMemory.h"
#include "gui/backend/gtkOxClipboard.h"
#include "gui/backend/gtkStylePainter.h"
#include "gui/framework/oxSystemSettingsTypes.h"
#include "gui/widgets/cApplicationRoot.h"

class gtkApplicationRoot;
class gtkOxWidget;

namespace applicationRoot {

// A GLib source record followed by the root it serves; the root pointer is
// cleared once the root begins to be destroyed.
struct cCommandEventSource {
  GSource source;
  gtkApplicationRoot* root;
};

}  // namespace applicationRoot

// The one application root of a GTK process: built after gtk_init and
// before the first widget, destroyed after the main loop has ended. It owns
// the toolkit resources widgets share (the memory of predefined bitmaps and
// the glyph icons, the clipboard, the style painter, parsed font descriptions, the cursor last
// set on each window, the drag icon window) and the command-event
// queue through which anything that is not a GDK signal reaches a widget on
// the GUI thread: a GLib source of priority 200 that the main loop polls at
// least every 10 ms and that delivers the queued (widget, id) pairs.
//
// Invariants: a pair stands in the queue at most once; a batch holds only
// pairs queued before its delivery began; a widget removed from the queue
// while a batch is delivered gets none of its remaining events of it.
//
// insertCommandEvent and checkCommandEvents may be called from any thread;
// everything else runs on the GUI thread. The queue mutex is never held
// while widget code runs.
class gtkApplicationRoot : public cApplicationRoot,
                           public applicationRoot::cMemoryForPredefinedBitmaps,
                           public applicationRoot::cGlyphIcons {
 public:
  gtkApplicationRoot();
  // Frees the font descriptions and the drag icon window, detaches the
  // event source and drops every queued event undelivered.
  ~gtkApplicationRoot() override;
  gtkApplicationRoot(const gtkApplicationRoot&) = delete;
  gtkApplicationRoot& operator=(const gtkApplicationRoot&) = delete;

  // --- command events ---
  // Appends the pair unless it is queued already. Any thread.
  void insertCommandEvent(gtkOxWidget* widget, unsigned long id);
  // The same, only while `accepting` is true; the flag is read under the
  // queue lock, so a widget that clears it through setUnderQueueLock and
  // then removes its events gets no pair queued afterwards.
  void insertCommandEventIf(gtkOxWidget* widget, unsigned long id, const bool& accepting);
  void setUnderQueueLock(bool& flag, bool value);
  // Drops the widget's queued pairs and the rest of its batch in delivery.
  void removeFromCommandEvents(gtkOxWidget* widget);
  bool checkCommandEvents();
  // Delivers one batch to gtkOxWidget::processCommandEvent. GUI thread.
  void processCommandEvents();
  // Whether the event source is attached (false when GLib gave none).
  bool checkHasEventSource() const { return source_ != nullptr; }

  // --- shared toolkit resources ---
  gtkOxClipboard& getClipboard() { return clipboard_; }
  gtkStylePainter& getStylePainter() { return stylePainter_; }

  // --- pointer, capture and drop target ---
  // Ungrabs the pointer when a widget holds the capture.
  void releaseMouseCapture();
  gtkOxWidget* getMouseCaptureWidget() const { return captureWidget_; }
  void setMouseCaptureWidget(gtkOxWidget* widget) { captureWidget_ = widget; }
  gtkOxWidget* getDropTargetWidget() const { return dropTargetWidget_; }
  void setDropTargetWidget(gtkOxWidget* widget) { dropTargetWidget_ = widget; }
  // The press or motion event being handled, null outside its handler.
  GdkEvent* getCurrentPointerEvent() const { return currentEvent_; }
  void setCurrentPointerEvent(GdkEvent* event) { currentEvent_ = event; }
  // GDK button of the last press: 1 left, 2 middle, 3 right; 0 before any.
  int getLastMouseButton() const { return lastButton_; }
  void setLastMouseButton(int button) { lastButton_ = button; }

  // --- widgets ---
  // The first call reads the GTK settings and puts the user's colours back.
  void setFlagFirstWidgetIsShown();
  bool getFlagFirstWidgetIsShown() const { return firstShown_; }
  gtkOxWidget* getFirstWidget() const { return firstWidget_; }
  void setFirstWidget(gtkOxWidget* widget) { firstWidget_ = widget; }
  // The native widget of the first widget, or null.
  GtkWidget* getAnyGtkWidget() const;
  // The root window of the default screen.
  GdkWindow* getAnyGdkWindow() const;
  // Outputs untouched without a default screen.
  void getDesktopScreenSize(int& width, int& height) const;

  // --- tool tips ---
  // An empty text removes the tool tip; nothing below GTK 2.12.
  void setToolTipForWidget(GtkWidget* widget, const ox3::cOxString& text);

  // --- drag icon ---
  // The pop-up window that shows a drag icon pixbuf, made once and sized for
  // the first icon; null without a pixbuf or when it cannot be rendered.
  GtkWidget* createDragIconWidget(GdkPixbuf* icon);

  // --- average text size of the default font ---
  // False while either value is unknown (-1).
  bool getAverageTextSize(int& width, int& height) const;
  void setAverageTextSize(int width, int height) {
    averageWidth_ = width;
    averageHeight_ = height;
  }

  // --- fonts (parsed once per distinct string, owned by the root) ---
  // The empty string stands for the default font (system font 0).
  PangoFontDescription* getFontDescription(const std::string& description);
  // A system font type; name receives the key it is cached under. Types 1
  // (bold) and 6 (header) without a configured string are derived from the
  // default font and stored back as "font_default_bold" and "font_header".
  PangoFontDescription* getFontDescription(oxSystemSettings::font_type type, std::string& name);
  PangoFontDescription* getFontDescriptionImpl(const std::string& description);
  // Size in whole points; false when the string has no size.
  bool getFontAttributes(const std::string& description, int& size, std::string& family, bool& bold, bool& italic,
                         bool& underline);
  size_t getNumberOfFontDescriptions() const { return fonts_.size(); }

  // --- cursors per window ---
  // 0 for a window without a record or a null window.
  oxSystemSettings::cursor_type getCurrentCursorType(GdkDrawable* window) const;
  void setCurrentCursorType(GdkDrawable* window, oxSystemSettings::cursor_type type);
  // A destroyed window's address may come back for a new window.
  void forgetCursorType(GdkDrawable* window) { cursors_.erase(window); }

 private:
  typedef std::pair<gtkOxWidget*, unsigned long> cCommandEvent;

  gtkOxClipboard clipboard_;
  gtkStylePainter stylePainter_;

  int averageWidth_ = -1, averageHeight_ = -1;
  std::map<std::string, PangoFontDescription*> fonts_;
  gtkOxWidget* captureWidget_ = nullptr;
  gtkOxWidget* dropTargetWidget_ = nullptr;
  bool firstShown_ = false;
  int lastButton_ = 0;
  GdkEvent* currentEvent_ = nullptr;
  GtkWidget* dragIconWindow_ = nullptr;
  std::map<GdkDrawable*, oxSystemSettings::cursor_type> cursors_;
  ox3::cOxMutex mutex_{"gtkApplicationRoot"};
  std::list<cCommandEvent> queue_;
  // The batch in delivery (GUI thread only), so removal can blank entries.
  std::list<cCommandEvent>* batch_ = nullptr;
  applicationRoot::cCommandEventSource* source_ = nullptr;
  gtkOxWidget* firstWidget_ = nullptr;
};

#endif  // OX_GUI_BACKEND_GTKAPPLICATIONROOT_H
