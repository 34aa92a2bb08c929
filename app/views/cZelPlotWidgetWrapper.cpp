/*
 * Houses a viewer plot's GTK widget and turns incoming actions into changes of selection, mode and
 * annotations. Selection actions only store what to show and post a command event; on_commandEvent
 * then sends the curve requests if the widget is in view. Hiding takes the curves out but keeps
 * the selection, from which on_show or an update tick restores them. embedded_ and previousParent_
 * are watched pointers that are set and cleared together when a plot is taken in or handed back.
 */
#include "app/views/cZelPlotWidgetWrapper.h"

#include "app/core/cZelGuiMainData.h"
#include "app/core/zelBackgroundDisplay.h"
#include "devices/model/cDevice.h"

cZelPlotWidgetWrapper::cZelPlotWidgetWrapper(gtkOxWidget* parent, cZelGuiMainData& data, cZelVirtual& callBack)
    : gtkOxWidget(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_style(1), 0),
      cZelPlotWidgetCommon(data, callBack) {
  setWidgetLabel("cZelPlotWidgetWrapper");
  registerEventHandlers(true, false, false, false, false, false);
  toPlot_.clear();
  const int desktop = gdk_screen_height();
  // Four base heights must fit on the desktop: 600 pixels give 150, while 1080 leaves 200. A
  // height of 0 is ignored, as it would shrink the plot to nothing.
  if (4 * baseHeight_ > desktop && desktop > 0) baseHeight_ = desktop / 4;
  setWidgetMinimumSize(200, baseHeight_);
}

// A wrapper deleted without being closed goes with its owner, the
// controller, which is then partly destroyed: it is not told.
cZelPlotWidgetWrapper::~cZelPlotWidgetWrapper() {
  returnEmbeddedPlot();
  // returnEmbeddedPlot leaves the watches in place when it returns false. They must be gone before
  // the members are, or a later destroy signal would write through a dangling address.
  unwatch(embedded_);
  unwatch(previousParent_);
}

bool cZelPlotWidgetWrapper::executeAction(cZelAction& action) {
  switch (action.type) {
    case zel::act_closing: pageCloses(); break;
    case zel::act_configuration_changed:
      // In a single-device edition a plot without a mode starts with voltages, and one with a mode
      // is set up again under the new configuration.
      if (checkSingleDeviceEdition()) applyMode(mode_ == zel::act_none ? zel::act_plot_mode_voltages : mode_);
      break;
    case zel::act_plot_created: embed(action); return true;
    case zel::act_update_tick:
      // The viewer reads the live data file in its own time, after a
      // command file that held it, say: the left-out curves go once it has.
      // A page or layout change can unmap the plot (its curves go) and map
      // it again without a map event reaching it: a plot in view that lost
      // its curves shows them again.
      if (checkCurvesAwaitViewer() || (curvesRemoved_ && checkWidgetIsShown())) insertCommandEvent(kShowContents);
      break;
    case zel::act_show_system_details:
    case zel::act_system_shown:
    case zel::act_plot_system:
      showOverview(action);
      // If the widget is hidden when the event arrives, the event is dropped, but the selection
      // stored above is still there for on_show.
      insertCommandEvent(kShowContents);
      break;
    case zel::act_show_crate_details:
    case zel::act_crate_shown:
    case zel::act_plot_crate:
      showCrate(action);
      insertCommandEvent(kShowContents);
      break;
    case zel::act_show_module_details:
    case zel::act_module_shown:
    case zel::act_plot_module:
      showSlot(action);
      insertCommandEvent(kShowContents);
      break;
    case zel::act_show_channel_details:
    case zel::act_channel_shown:
    case zel::act_plot_channel:
      showChannel(action);
      insertCommandEvent(kShowContents);
      break;
    case zel::act_plot_measured_value:
      if (!action.mProperties.empty()) {
        // Copied because the event is handled after this action has returned. Only the first
        // property is used.
        toPlot_ = action.mProperties.front();
        insertCommandEvent(kShowProperty);
      }
      break;
    case zel::act_plot_mode_voltages:
    case zel::act_plot_mode_currents:
    case zel::act_plot_mode_temperatures:
    case zel::act_plot_mode_powers:
    case zel::act_plot_mode_two_plots: applyMode(action.type); break;
    case zel::act_plot_curves_hidden: mode_ = zel::act_plot_curves_hidden; break;
    case zel::act_device_removed: {
      long long crate = 0;
      // Only the crate of the current selection matters here; the removal of another device leaves
      // the plots as they are.
      if (action.getIntArgument(crate, 0) && crate == contents_.mCrate) removeCurves(true, true);
      break;
    }
    case zel::act_annotate_message:
    case zel::act_annotate_message_anew:
    case zel::act_annotate_other_message:
    case zel::act_annotate_other_message_anew:
      if (action.type == zel::act_annotate_message_anew ||
          action.type == zel::act_annotate_other_message_anew)
        clearAnnotations();
      annotate(action, action.type == zel::act_annotate_other_message ||
                                   action.type == zel::act_annotate_other_message_anew);
      break;
    default:
      break;
  }
  return false;
}

void cZelPlotWidgetWrapper::applyMode(unsigned mode) {
  // Set first, because showContents reads the mode to choose kinds and plots.
  mode_ = mode;
  if (mode != zel::act_plot_mode_two_plots) {
    removeCurves(true, true);
    setWidgetMinimumSize(200, baseHeight_);
    showContents();
    // The lower plot keeps its name although its curves are gone, so going back to two plots needs
    // no second split.
    if (!lowerName_.empty()) request(zel::act_maximize_plot_request, upperName_);
    return;
  }
  if (lowerName_.empty() && !upperName_.empty()) {
    cZelAction split(zel::act_split_plot_request, upperName_);
    controller_.zelVirtualCallBack(split);
    // The name is read straight after the callback, so the controller must have answered the split
    // by the time it returns. Both the removal and the showing below need it.
    lowerName_ = split.getStringReturnValue(0);
  }
  removeCurves(true, true);
  setWidgetMinimumSize(200, 2 * baseHeight_);
  showContents();
  if (!upperName_.empty()) request(zel::act_minimize_plot_request, upperName_);
}

void cZelPlotWidgetWrapper::annotate(cZelAction& action, bool other) {
  // This edition tries voltage and current curves in every plot and marks each one with a reading.
  // Otherwise the mode picks the plots, and the first suitable curve is enough.
  if (checkSingleDeviceEdition()) {
    if (other)
      annotateOtherMessage(action, true, true, false, false, "*", false);
    else
      annotateMessage(action, true, true, false, false, "*", false);
    return;
  }
  if (other)
    annotateOtherMessage(action);
  else
    annotateMessage(action);
}

void cZelPlotWidgetWrapper::embed(cZelAction& action) {
  // The earlier plot has to go while upperName_ still names it, since the close request uses that
  // name.
  pageCloses();
  upperName_ = action.getStringArgument(0);
  auto* widget = static_cast<GtkWidget*>(action.mContext);
  if (widget != nullptr && GTK_IS_WIDGET(widget) && GTK_IS_FIXED(getGtkWidget())) {
    watch(embedded_, widget);
    // Removing the widget from its container drops a reference that may be the last one. This
    // extra reference keeps it alive until the fixed container holds its own.
    g_object_ref(widget);
    // The parent must be noted before the removal, after which the widget has none.
    watch(previousParent_, gtk_widget_get_parent(widget));
    if (previousParent_ != nullptr) gtk_container_remove(GTK_CONTAINER(previousParent_), widget);
    gtk_fixed_put(GTK_FIXED(getGtkWidget()), widget, 0, 0);
    gtk_widget_show_all(widget);
    g_object_unref(widget);
    int width = 0, height = 0;
    getWidgetSize(width, height);
    gtk_widget_set_size_request(widget, width, height);
  }
  setWidgetMinimumSize(200, baseHeight_);
  action.handled = true;
  insertCommandEvent(kShowContents);
}

void cZelPlotWidgetWrapper::pageCloses() {
  // The order of the two tests matters: the widget is handed back even during start-up, and only
  // the request is held off.
  if (returnEmbeddedPlot() && mainData_.mFlagStarted) request(zel::act_close_plot_request, upperName_);
}

void cZelPlotWidgetWrapper::watch(GtkWidget*& slot, GtkWidget* widget) {
  unwatch(slot);
  slot = widget;
  // The handler receives the address of the pointer and sets it to null, so the slot must be a
  // member that stays in place while it is watched.
  if (widget != nullptr) g_signal_connect(widget, "destroy", G_CALLBACK(gtk_widget_destroyed), &slot);
}

void cZelPlotWidgetWrapper::unwatch(GtkWidget*& slot) {
  if (slot != nullptr)
    g_signal_handlers_disconnect_by_func(slot, reinterpret_cast<gpointer>(gtk_widget_destroyed), &slot);
  slot = nullptr;
}

bool cZelPlotWidgetWrapper::returnEmbeddedPlot() {
  if (embedded_ == nullptr || previousParent_ == nullptr) return false;
  if (!GTK_IS_WIDGET(embedded_) || !GTK_IS_WIDGET(previousParent_)) return false;
  g_object_ref(embedded_);
  if (gtk_widget_get_parent(embedded_) != nullptr)
    gtk_container_remove(GTK_CONTAINER(gtk_widget_get_parent(embedded_)), embedded_);
  if (GTK_IS_CONTAINER(previousParent_)) gtk_container_add(GTK_CONTAINER(previousParent_), embedded_);
  g_object_unref(embedded_);
  // The watches last until after the move, so a widget destroyed on the way has already turned its
  // pointer null.
  unwatch(embedded_);
  unwatch(previousParent_);
  return true;
}

void cZelPlotWidgetWrapper::addCurvesImpl() {
  ox3::cDevice* device = mainData_.findCrate(toPlot_.crateIndex);
  if (device == nullptr) return;
  if (mode_ != zel::act_plot_mode_two_plots) {
    removeCurves(true, true);
    // Outside the two-plot mode the measured value is shown with all four kinds, whatever the
    // mode.
    showCurvesForProperty(device, toPlot_, true, true, true, true, upperName_);
    return;
  }
  const int t = static_cast<int>(toPlot_.type);
  const bool inRange = t >= 59 && t <= 78;
  const bool lowerOnly = t == 67 || t == 74;
  const bool both = t == 63 || t == 70 || !inRange;
  // Clears only the plots the value concerns: type 60 empties the upper one, 67 the lower one, 63
  // or a type outside 59 to 78 both. The other plot keeps its curves.
  removeCurves(!lowerOnly, lowerOnly || both);
  showCurvesForProperty(device, toPlot_, true, false, true, true, upperName_);
  showCurvesForProperty(device, toPlot_, false, true, false, false, lowerName_);
}

void cZelPlotWidgetWrapper::showContents() {
  showCurvesFromContents();
  // Reset after any showing, so the update tick stops asking for the curves again.
  curvesRemoved_ = false;
}

void cZelPlotWidgetWrapper::on_commandEvent(long id) {
  if (!checkWidgetIsShown()) return;
  if (id == kShowContents) showContents();
  if (id == kShowProperty) addCurvesImpl();
}

void cZelPlotWidgetWrapper::on_show() {
  showContents();
  if (embedded_ != nullptr) gtk_widget_show(embedded_);
}

void cZelPlotWidgetWrapper::on_hide() {
  removeCurves(true, true);
  // Lets a later tick restore the curves if the widget comes back into view without on_show being
  // called.
  curvesRemoved_ = true;
}

void cZelPlotWidgetWrapper::on_size(int width, int height) {
  if (embedded_ == nullptr) return;
  gtk_fixed_move(GTK_FIXED(getGtkWidget()), embedded_, 0, 0);
  // The fixed container does not stretch its child, so the plot is given the new size explicitly.
  gtk_widget_set_size_request(embedded_, width, height);
}

void cZelPlotWidgetWrapper::on_display() { zelDisplayBackground(*this); }
