#ifndef OX_APP_VIEWS_CZELPLOTWIDGETWRAPPER_H
#define OX_APP_VIEWS_CZELPLOTWIDGETWRAPPER_H

#include <gtk/gtk.h>

#include <string>

#include "app/views/cZelPlotWidgetCommon.h"
#include "devices/model/cDeviceProperty.h"
#include "devices/zel/cZelAction.h"
#include "devices/zel/cZelVirtual.h"
#include "gui/backend/gtkOxWidget.h"

class cZelGuiMainData;

// The embedded plot of device curves: it takes one plot page of the
// waveform viewer (a GTK widget handed over with act_plot_created), moves it into
// its own container and tells the viewer which curves to show there. It
// draws nothing itself; without a viewer plot it stays blank at its
// minimum size.
//
// The viewer's widget is only borrowed: it goes back to the container it
// came from when the page closes (act_closing) or the wrapper is destroyed.
// Its curves go while it is hidden; once it is in view again it shows the
// selection's curves, at the latest at the next update tick.
class cZelPlotWidgetWrapper : public gtkOxWidget, public cZelPlotWidgetCommon {
 public:
  static constexpr long kShowContents = 10109;
  static constexpr long kShowProperty = 10110;

  cZelPlotWidgetWrapper(gtkOxWidget* parent, cZelGuiMainData& data, cZelVirtual& callBack);
  ~cZelPlotWidgetWrapper() override;

  // True only for act_plot_created (a plot embedded).
  bool executeAction(cZelAction& action);
  // True while no viewer plot is embedded.
  bool checkIsEmpty() const { return embedded_ == nullptr; }
  // Hands the embedded widget back to its previous container and, once
  // start-up has ended, asks the viewer to close the plot.
  void pageCloses();
  // Gives the viewer's plot back to the page it came from; false when none
  // was shown here.
  bool returnEmbeddedPlot();
  const std::string& getPlotName() const { return upperName_; }
  // 200, or a quarter of a desktop lower than 800 pixels.
  int getBaseHeight() const { return baseHeight_; }
  GtkWidget* getEmbeddedWidget() const { return embedded_; }
  // The curves of the measured value last asked for (act_plot_measured_value).
  void addCurvesImpl();

  void on_show() override;
  void on_hide() override;
  void on_display() override;
  void on_size(int width, int height) override;
  void on_commandEvent(long id) override;

 private:
  void embed(cZelAction& action);
  void applyMode(unsigned mode);
  void annotate(cZelAction& action, bool other);
  // The selection's curves, which the plot holds from then on.
  void showContents();

  // The viewer's plot and the page it came from belong to the viewer, which
  // may destroy either before this wrapper goes: a watched pointer turns
  // null when its widget is destroyed.
  static void watch(GtkWidget*& slot, GtkWidget* widget);
  static void unwatch(GtkWidget*& slot);

  GtkWidget* embedded_ = nullptr;
  GtkWidget* previousParent_ = nullptr;
  int baseHeight_ = 200;
  bool curvesRemoved_ = false;  // by a hide, and not shown since
  ox3::cDeviceProperty toPlot_;
};

#endif  // OX_APP_VIEWS_CZELPLOTWIDGETWRAPPER_H
