#ifndef OX_APP_VIEWS_CZELPLOTWIDGETCOMMON_H
#define OX_APP_VIEWS_CZELPLOTWIDGETCOMMON_H

#include <string>

#include "devices/zel/cPageContents.h"
#include "devices/zel/cZelAction.h"
#include "devices/zel/cZelVirtual.h"

class cZelGuiMainData;

// What the embedded plot knows without a widget: the selection it shows,
// the plot mode and the names of its viewer plots; it builds every request
// the plot sends to the controller. GUI thread only; the main data and the
// controller outlive it.
class cZelPlotWidgetCommon {
 public:
  cZelPlotWidgetCommon(cZelGuiMainData& data, cZelVirtual& controller);

  const std::string& getUpperPlotName() const { return upperName_; }
  const std::string& getLowerPlotName() const { return lowerName_; }
  const zel::cPageContents& getPageContents() const { return contents_; }
  // 0 until a mode action arrives; else 117 to 122.
  unsigned getPlotMode() const { return mode_; }

 protected:
  cZelGuiMainData& data_;
  cZelVirtual& controller_;
  std::string upperName_;
  std::string lowerName_;
  zel::cPageContents contents_;
  unsigned mode_ = 0;
};

#endif  // OX_APP_VIEWS_CZELPLOTWIDGETCOMMON_H
