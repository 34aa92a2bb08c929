/*
 * Puts a viewer into a GTK container and ties their lifetimes together. The constructor makes a
 * window or a fixed container, has create build the viewer in it, then connects the signals and
 * registers the container. Size signals resize the viewer, while the viewer's own actions arrive
 * in zeruZarurereVirtualCallBackAction and become host call-backs or changes to the container. The
 * viewer ends through end, which deletes it at once or, while the GUI thread is still inside it,
 * leaves that to a timer. The control panel takes the same C functions as a host, with container_
 * as the handle.
 */
#include "embed/viewer/gtkDidIvovWidget.h"

#include <algorithm>

#include "editor/view/cOxScintillaConfiguration.h"
#include "embed/viewer/gtkDidIvovWidgetAccess.h"
#include "viewer/commands/wxZeruZarurereActionNumbers.h"
#include "viewer/shell/wxZeruZarurereWidgetImpl.h"

using namespace zeruZarurereActionNumber;

gtkDidIvovWidget::gtkDidIvovWidget(int x, int y, int width, int height, int flags, bool windowMode)
    : wxDidIvovWidgetWrapper(x, y, width, height, "ox_didivov_widget_gtk", "ox_didivov_widget_gtk_e",
                             "gtk_2.10.4") {
  defineStyle(flags);
  // The editor the viewer opens keeps its own configuration file.
  getConfiguration().hostSettingsFiles.add(cOxScintillaConfiguration::getConfigFileName());
  if (windowMode) {
    container_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    topLevel_ = true;
    if (container_ != nullptr) {
      int w = width, h = height;
      checkTopWindowWH(w, h);
      gtk_window_set_default_size(GTK_WINDOW(container_), w, h);
      gtk_window_set_title(GTK_WINDOW(container_), getTitle().c_str());
      // GTK owns the first reference to a top-level window. This second one keeps container_ valid
      // after the window is destroyed, until the destructor gives it back.
      g_object_ref(container_);
    }
  } else {
    container_ = gtk_fixed_new();
    // Both sides are held at 1 or more, here and in onSizeAllocate: a request for 0 x -5 gives 1 x
    // 1.
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    if (container_ != nullptr) {
      // The host's container takes its own reference when it adopts it.
      g_object_ref_sink(container_);
      GtkAllocation allocation{x, y, width_, height_};
      gtk_widget_size_allocate(container_, &allocation);
    }
  }
  create(container_);
  if (container_ == nullptr) return;
  // Connected after create, so the allocation made above does not reach onSizeAllocate before the
  // viewer is built.
  g_signal_connect(container_, "size-allocate", G_CALLBACK(onSizeAllocate), this);
  // Connected to run after the container's own handler, so that the size written by onSizeRequest
  // replaces the one GTK worked out.
  g_signal_connect_after(container_, "size-request", G_CALLBACK(onSizeRequest), this);
  g_signal_connect(container_, "delete-event", G_CALLBACK(onDeleteEvent), this);
  g_signal_connect(container_, "unmap-event", G_CALLBACK(onUnmapOrDestroyEvent), this);
  g_signal_connect(container_, "destroy-event", G_CALLBACK(onUnmapOrDestroyEvent), this);
  g_signal_connect(container_, "destroy", G_CALLBACK(onContainerDestroy), this);
  gtkDidIvovWidgetRegister(container_, this);
}

gtkDidIvovWidget::~gtkDidIvovWidget() {
  // end deletes at once without setting this mark, so the destructor sets it and stops the
  // notifications itself.
  ending_ = true;
  stopNotifications();
  // A timer left behind would call onEndLater with a pointer to a deleted object.
  if (endSource_ != 0) g_source_remove(endSource_);
  if (container_ != nullptr) gtkDidIvovWidgetUnregister(container_);
  deleteExplorer();
  if (container_ != nullptr) {
    // The host's container may keep this widget alive beyond the unref below, and its signals
    // would then reach a deleted object. The handlers are found by their data word, which is this.
    g_signal_handlers_disconnect_matched(container_, G_SIGNAL_MATCH_DATA, 0, 0, nullptr, nullptr, this);
    g_object_unref(container_);
  }
  if (!gtkDidIvovWidgetProcessEnds()) triggerWidgetDestroyedCallBack();
}

// ---------------------------------------------------------------- the end

namespace {

// How often the main loop asks a viewer that ends later whether it may go.
constexpr guint didIvovEndRetryMilliseconds = 10;

}  // namespace

// True means the object is deleted and the caller must not touch it again. False means it still
// exists, because an end is already under way or because the timer will delete it. The delay
// matters when a host ends the viewer from within a call-back: methods of this object are still on
// the stack and would return into freed memory.
bool gtkDidIvovWidget::end() {
  if (getFlagEnding()) return false;
  if (!checkGuiThreadInside()) {
    delete this;
    return true;
  }
  ending_ = true;
  stopNotifications();
  gtkDidIvovWidgetRetire(container_);
  endSource_ = g_timeout_add(didIvovEndRetryMilliseconds, onEndLater, this);
  return false;
}

// TRUE keeps the timer for another try 10 ms later; FALSE removes it once the viewer is deleted.
gboolean gtkDidIvovWidget::onEndLater(gpointer data) {
  auto* self = static_cast<gtkDidIvovWidget*>(data);
  // A host that runs a main loop of its own inside a call-back is still
  // inside the viewer.
  if (self->checkGuiThreadInside()) return TRUE;
  // Cleared before the delete, as the destructor removes a source that is not 0, and this one
  // already ends with the FALSE below.
  self->endSource_ = 0;
  delete self;
  return FALSE;
}

// Covers a container destroyed from outside, for example along with its parent, without end being
// called first.
void gtkDidIvovWidget::onContainerDestroy(GtkObject*, gpointer data) {
  auto* self = static_cast<gtkDidIvovWidget*>(data);
  if (self != nullptr && !self->getFlagEnding()) self->end();
}

// ---------------------------------------------------------------- signals

void gtkDidIvovWidget::onSizeAllocate(GtkWidget*, GtkAllocation* allocation, gpointer data) {
  auto* self = static_cast<gtkDidIvovWidget*>(data);
  if (self == nullptr || allocation == nullptr) return;
  self->width_ = std::max(allocation->width, 1);
  self->height_ = std::max(allocation->height, 1);
  // The viewer fills its container, so it starts at 0, 0; the x and y of the allocation place the
  // container in its parent and are not used.
  self->resizeManagedWidget(0, 0, self->width_, self->height_);
  // Makes the child container ask for the size it was just given. On a top-level window such a
  // request would be a minimum, and the user could no longer make it smaller.
  if (!self->topLevel_) gtk_widget_set_size_request(self->container_, self->width_, self->height_);
}

void gtkDidIvovWidget::onSizeRequest(GtkWidget*, GtkRequisition* requisition, gpointer data) {
  auto* self = static_cast<gtkDidIvovWidget*>(data);
  if (self == nullptr || requisition == nullptr || !self->topLevel_) return;
  // The window follows the size its user gives it, not its contents'.
  requisition->width = 2;
  requisition->height = 2;
}

// Every path answers TRUE, because GTK's default handling of this event would destroy the window.
gboolean gtkDidIvovWidget::onDeleteEvent(GtkWidget*, GdkEvent*, gpointer data) {
  auto* self = static_cast<gtkDidIvovWidget*>(data);
  if (self == nullptr) return TRUE;
  // A host that takes the close decides what becomes of the viewer; one
  // that does not hears its files close.
  if (self->checkIfApplicationCanExit() && !self->userCallBackExitApplication()) self->applicationCloses();
  // The host ends the viewer, and with it the window.
  return TRUE;
}

gboolean gtkDidIvovWidget::onUnmapOrDestroyEvent(GtkWidget*, GdkEvent*, gpointer) { return FALSE; }

// ---------------------------------------------------------------- viewer actions

void gtkDidIvovWidget::callPageCallBack(ox_didivov_gtk_page_callback_function function, const std::string& name,
                                        gtkOxWidget* page) {
  // A null user_data counts as no host, so functions registered with a null user word are not
  // called.
  if (gtkCallBacks_.user_data == nullptr || function == nullptr || page == nullptr) return;
  // Marks the GUI thread as inside the viewer while the host's function runs, which makes end put
  // off the deletion if the host calls it from there.
  const cGuiThreadInside inside(*this);
  function(gtkCallBacks_.user_data, name.c_str(), page->getGtkWidget());
}

void gtkDidIvovWidget::ensurePanelVisible(gtkOxWidget* panel, const char* name) {
  if (gtkCallBacks_.user_data == nullptr || gtkCallBacks_.ensure_page_visible == nullptr || panel == nullptr) return;
  // A panel still in its own parent is not held by the host, so there is nothing to ask for.
  if (panel->checkParentWidgetCorresponds()) return;
  const cGuiThreadInside inside(*this);
  gtkCallBacks_.ensure_page_visible(gtkCallBacks_.user_data, name, panel->getGtkWidget());
}

void gtkDidIvovWidget::zeruZarurereVirtualCallBackAction(wxZeruZarurereAction& action) {
  // An unchecked cast made for every action, though only the notebook cases use the result. Other
  // actions may carry a different object here, or none.
  auto* page = static_cast<gtkOxWidget*>(action.objectPointer);
  wxZeruZarurereWidgetImpl* explorer = getExplorer();
  switch (action.actionNumber()) {
    case act_notebook_page_added:
      callPageCallBack(gtkCallBacks_.tab_ctrl_page_added, action.getStringArgument(0), page);
      return;
    case act_notebook_page_removed:
    case act_notebook_page_changed:
      // A page still in its own parent was not torn off: the host has
      // nothing to follow.
      if (page == nullptr || page->checkParentWidgetCorresponds()) return;
      callPageCallBack(action.actionNumber() == act_notebook_page_removed
                           ? gtkCallBacks_.tab_ctrl_page_removed
                           : gtkCallBacks_.tab_ctrl_page_changed,
                       action.getStringArgument(0), page);
      return;
    case act_show_viewer:
      if (container_ != nullptr) gtk_widget_show(container_);
      // A host that shows the viewer nowhere (its page taken out, its
      // window hidden) keeps it off the screen, whatever the viewer does.
      if (explorer != nullptr && !explorer->checkWidgetIsShown()) {
        action.failureReason = "the viewer is not on screen: its host does not show it";
        return;
      }
      action.handled = true;
      return;
    case act_hide_viewer:
      if (container_ != nullptr) gtk_widget_hide(container_);
      action.handled = true;
      return;
    case act_show_page_parameters:
      // The panel cases only ask the host to bring a torn-off page forward; they do not set
      // handled.
      if (explorer != nullptr) ensurePanelVisible(explorer->pageParametersPage, "Page Parameters");
      return;
    case act_show_page_layout:
      if (explorer != nullptr) ensurePanelVisible(explorer->pageLayoutPage, "Page Layout");
      return;
    case act_show_browser_panel:
      if (explorer != nullptr) ensurePanelVisible(explorer->browserPage, "Browser");
      return;
    case act_show_measurements_panel:
      if (explorer != nullptr) ensurePanelVisible(explorer->measurementsPage, "Measurements");
      return;
    case act_show_control_panel:
    case act_show_command_logger:
      // The panels below the viewer exist in child mode only.
      if (topLevel_) return;
      // A first argument of 0 hides the panel and other values show it; 1.0 is the fallback passed
      // along.
      if (action.actionNumber() == act_show_control_panel)
        showControlPanel(container_, action.getDoubleArg(0, 1.0) != 0.0);
      else
        showCommandLogger(container_, action.getDoubleArg(0, 1.0) != 0.0);
      action.handled = true;
      return;
    default: wxDidIvovWidgetWrapper::zeruZarurereVirtualCallBackAction(action); return;
  }
}

bool gtkDidIvovWidget::zeruZarurereVirtualCallBackGetWaveformParserCallbackFunctions(
    _ox_wp_access_functions_type& table) {
  didIvovFillAccessTable(container_, table);
  return true;
}

// ---------------------------------------------------------------- control panel

int gtkDidIvovWidget::controlPanelVirtualExecuteCommand(const std::string& command) {
  // Passed on as a C string, so a null character inside the command would end it early.
  return gtk_didivov_execute_command(container_, command.c_str());
}

const char** gtkDidIvovWidget::controlPanelVirtualGetCommandResults() {
  return gtk_didivov_get_command_result(container_);
}

int gtkDidIvovWidget::controlPanelVirtualRegisterCallback(const _ox_didivov_callback_type* record) {
  return gtk_didivov_register_callback(container_, record);
}
