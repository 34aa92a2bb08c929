#ifndef OX_APP_VIEWS_CZELPLOTWIDGETWRAPPER_H
#define OX_APP_VIEWS_CZELPLOTWIDGETWRAPPER_H

#include <string>

#include "devices/zel/cZelAction.h"
#include "devices/zel/cZelVirtual.h"
#include "gui/backend/gtkOxWidget.h"

class cZelGuiMainData;

// The embedded plot of device curves on the main page. It stays blank at
// its minimum size until the waveform viewer hands it a plot widget; the
// device views grow it.
class cZelPlotWidgetWrapper : public gtkOxWidget {
 public:
  cZelPlotWidgetWrapper(gtkOxWidget* parent, cZelGuiMainData& data, cZelVirtual& callBack);

  // Handled actions answer true; this plot handles none yet.
  bool executeAction(cZelAction& action);
  // True while no curve is shown.
  bool checkIsEmpty() const { return curves_ == 0; }
  void removeCurves(bool voltages, bool currents);
  const std::string& getPlotName() const { return name_; }

 private:
  cZelGuiMainData& data_;
  cZelVirtual& callBack_;
  unsigned curves_ = 0;
  std::string name_ = "Plot";
};

#endif  // OX_APP_VIEWS_CZELPLOTWIDGETWRAPPER_H
