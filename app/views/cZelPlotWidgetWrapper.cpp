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
  if (4 * baseHeight_ > desktop && desktop > 0) baseHeight_ = desktop / 4;
  setWidgetMinimumSize(200, baseHeight_);
}

// A wrapper deleted without being closed goes with its owner, the
// controller, which is then partly destroyed: it is not told.
cZelPlotWidgetWrapper::~cZelPlotWidgetWrapper() { returnEmbeddedPlot(); }

bool cZelPlotWidgetWrapper::executeAction(cZelAction& action) {
  switch (action.type) {
    case 73:
      pageCloses();
      break;
    case 75:
      if (checkSingleDeviceEdition()) applyMode(mode_ == 0 ? 117 : mode_);
      break;
    case 99:
      embed(action);
      return true;
    case 108:
    case 287:
    case 301:
      showOverview(action);
      insertCommandEvent(kShowContents);
      break;
    case 279:
    case 284:
    case 302:
      showCrate(action);
      insertCommandEvent(kShowContents);
      break;
    case 280:
    case 285:
    case 303:
      showSlot(action);
      insertCommandEvent(kShowContents);
      break;
    case 281:
    case 286:
    case 304:
      showChannel(action);
      insertCommandEvent(kShowContents);
      break;
    case 305:
      if (!action.mProperties.empty()) {
        toPlot_ = action.mProperties.front();
        insertCommandEvent(kShowProperty);
      }
      break;
    case 117:
    case 118:
    case 119:
    case 120:
    case 121:
      applyMode(action.type);
      break;
    case 122:
      mode_ = 122;
      break;
    case 333: {
      long long crate = 0;
      if (action.getIntArgument(crate, 0) && crate == contents_.mCrate) removeCurves(true, true);
      break;
    }
    case 346:
    case 347:
    case 348:
    case 349:
      if (action.type == 347 || action.type == 349) clearAnnotations();
      annotate(action, action.type >= 348);
      break;
    default:
      break;
  }
  return false;
}

void cZelPlotWidgetWrapper::applyMode(unsigned mode) {
  mode_ = mode;
  if (mode != 121) {
    removeCurves(true, true);
    setWidgetMinimumSize(200, baseHeight_);
    showCurvesFromContents();
    if (!lowerName_.empty()) request(22, upperName_);
    return;
  }
  if (lowerName_.empty() && !upperName_.empty()) {
    cZelAction split(20, upperName_);
    controller_.zelVirtualCallBack(split);
    lowerName_ = split.getStringReturnValue(0);
  }
  removeCurves(true, true);
  setWidgetMinimumSize(200, 2 * baseHeight_);
  showCurvesFromContents();
  if (!upperName_.empty()) request(21, upperName_);
}

void cZelPlotWidgetWrapper::annotate(cZelAction& action, bool other) {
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
  pageCloses();
  upperName_ = action.getStringArgument(0);
  auto* widget = static_cast<GtkWidget*>(action.mContext);
  if (widget != nullptr && GTK_IS_WIDGET(widget) && GTK_IS_FIXED(getGtkWidget())) {
    embedded_ = widget;
    g_object_ref(widget);
    previousParent_ = gtk_widget_get_parent(widget);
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
  if (returnEmbeddedPlot() && mainData_.mFlagStarted) request(17, upperName_);
}

bool cZelPlotWidgetWrapper::returnEmbeddedPlot() {
  if (embedded_ == nullptr || previousParent_ == nullptr) return false;
  if (!GTK_IS_WIDGET(embedded_) || !GTK_IS_WIDGET(previousParent_)) return false;
  g_object_ref(embedded_);
  if (gtk_widget_get_parent(embedded_) != nullptr)
    gtk_container_remove(GTK_CONTAINER(gtk_widget_get_parent(embedded_)), embedded_);
  if (GTK_IS_CONTAINER(previousParent_)) gtk_container_add(GTK_CONTAINER(previousParent_), embedded_);
  g_object_unref(embedded_);
  embedded_ = previousParent_ = nullptr;
  return true;
}

void cZelPlotWidgetWrapper::addCurvesImpl() {
  ox3::cDevice* device = mainData_.findCrate(toPlot_.crateIndex);
  if (device == nullptr) return;
  if (mode_ != 121) {
    removeCurves(true, true);
    showCurvesForProperty(device, toPlot_, true, true, true, true, upperName_);
    return;
  }
  const int t = static_cast<int>(toPlot_.type);
  const bool inRange = t >= 59 && t <= 78;
  const bool lowerOnly = t == 67 || t == 74;
  const bool both = t == 63 || t == 70 || !inRange;
  removeCurves(!lowerOnly, lowerOnly || both);
  showCurvesForProperty(device, toPlot_, true, false, true, true, upperName_);
  showCurvesForProperty(device, toPlot_, false, true, false, false, lowerName_);
}

void cZelPlotWidgetWrapper::on_commandEvent(long id) {
  if (!checkWidgetIsShown()) return;
  if (id == kShowContents) showCurvesFromContents();
  if (id == kShowProperty) addCurvesImpl();
}

void cZelPlotWidgetWrapper::on_show() {
  showCurvesFromContents();
  if (embedded_ != nullptr) gtk_widget_show(embedded_);
}

void cZelPlotWidgetWrapper::on_hide() { removeCurves(true, true); }

void cZelPlotWidgetWrapper::on_size(int width, int height) {
  if (embedded_ == nullptr) return;
  gtk_fixed_move(GTK_FIXED(getGtkWidget()), embedded_, 0, 0);
  gtk_widget_set_size_request(embedded_, width, height);
}

void cZelPlotWidgetWrapper::on_display() { zelDisplayBackground(*this); }
