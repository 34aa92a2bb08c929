#ifndef OX_EMBED_VIEWER_GTKDIDIVOVWIDGET_H
#define OX_EMBED_VIEWER_GTKDIDIVOVWIDGET_H

#include <gtk/gtk.h>

#include <string>

#include "editor/embedding/cWidgetInterface.h"
#include "embed/viewer/wxDidIvovWidgetWrapper.h"

// A viewer made through the C interface: the wrapper bound to one GTK
// container, a GtkFixed that the host places (child mode) or a top-level
// window (window mode). The container is the viewer's interface id; the
// viewer registers itself under it at the end of construction and leaves
// the registry first thing in destruction. The container is the host's:
// the viewer holds a reference to it and disconnects its handlers when it
// goes, but never destroys it. The viewer ends with its container: when
// GTK destroys it (the host, or the window manager closing the host's
// window) the viewer goes as destroy_widget makes it go. Going, it calls
// the host's widget_destroyed once, unless the process itself ends.
//
// GUI thread only, except the control-panel operations, which take the
// C interface's gate like any host call.
class gtkDidIvovWidget : public wxDidIvovWidgetWrapper {
 public:
  // The arguments of the create calls; flags as the C interface lists
  // them. Without a container from the toolkit the viewer stays
  // unregistered.
  gtkDidIvovWidget(int x, int y, int width, int height, int flags, bool windowMode);
  ~gtkDidIvovWidget() override;

  // Null when the toolkit gave none.
  GtkWidget* getContainer() const { return container_; }
  bool getFlagTopLevel() const { return topLevel_; }
  // The last size given to the container, at least 1 by 1.
  int getWidth() const { return width_; }
  int getHeight() const { return height_; }
  // Replaces the whole record.
  void setGtkCallBacks(const ox_didivov_gtk_callback_type& record) { gtkCallBacks_ = record; }

  // ---- the end
  // The viewer ends at once, or, while the GUI thread is inside it (a
  // call-back to the host, a command), leaves the interface at once (its
  // id then names no viewer) and is deleted from the main loop once
  // nothing of it runs. True when it went at once.
  bool end();
  // Set once the viewer waits for its deletion.
  bool getFlagEnding() const { return ending_; }

  // The page call-backs, showing and hiding, the panels; the rest goes to
  // the wrapper.
  using wxDidIvovWidgetWrapper::zeruZarurereVirtualCallBackAction;
  void zeruZarurereVirtualCallBackAction(wxZeruZarurereAction& action) override;
  bool zeruZarurereVirtualCallBackGetWaveformParserCallbackFunctions(_ox_wp_access_functions_type& table) override;

  // ---- the control panel's roads: the C interface with the own id
  int controlPanelVirtualExecuteCommand(const std::string& command) override;
  const char** controlPanelVirtualGetCommandResults() override;
  int controlPanelVirtualRegisterCallback(const _ox_didivov_callback_type* record) override;

  // ---- signal handlers of the container (data: the viewer)
  static void onSizeAllocate(GtkWidget* widget, GtkAllocation* allocation, gpointer data);
  static void onSizeRequest(GtkWidget* widget, GtkRequisition* requisition, gpointer data);
  static gboolean onDeleteEvent(GtkWidget* widget, GdkEvent* event, gpointer data);
  static gboolean onUnmapOrDestroyEvent(GtkWidget* widget, GdkEvent* event, gpointer data);
  static void onContainerDestroy(GtkObject* object, gpointer data);
  // The main loop's try of a deferred end; false once the viewer went.
  static gboolean onEndLater(gpointer data);

 private:
  void callPageCallBack(ox_didivov_gtk_page_callback_function function, const std::string& name,
                        gtkOxWidget* page);
  void ensurePanelVisible(gtkOxWidget* panel, const char* name);

  GtkWidget* container_ = nullptr;
  bool topLevel_ = false;
  int width_ = 1;
  int height_ = 1;
  ox_didivov_gtk_callback_type gtkCallBacks_{};
  // The main-loop source of a deferred end, 0 without one.
  guint endSource_ = 0;
  bool ending_ = false;
};

using gtkDidIvovWidgetRegistry = cWidgetInterface<gtkDidIvovWidget>;

// The process's one registry of viewers made through the C interface.
gtkDidIvovWidgetRegistry& gtkDidIvovWidgetMemory();
// A viewer enters and leaves the registry only through these, so that the
// interface's memory of the viewer it found last is dropped when one goes.
void gtkDidIvovWidgetRegister(GtkWidget* id, gtkDidIvovWidget* viewer);
void gtkDidIvovWidgetUnregister(GtkWidget* id);
// A viewer that waits for its deletion is no longer found.
void gtkDidIvovWidgetRetire(GtkWidget* id);
// The viewer under id, or null (also for a viewer that waits for its
// deletion); an unknown non-null id is logged once a viewer has been
// created.
gtkDidIvovWidget* gtkDidIvovWidgetFind(GtkWidget* id);
// True once the process ends: the viewers still alive go with it, and
// their hosts hear nothing.
bool gtkDidIvovWidgetProcessEnds();

#endif  // OX_EMBED_VIEWER_GTKDIDIVOVWIDGET_H
