#ifndef OX_APP_VIEWS_CZELPLOTWIDGETCOMMON_H
#define OX_APP_VIEWS_CZELPLOTWIDGETCOMMON_H

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "devices/model/cDeviceProperty.h"
#include "devices/zel/cCurveDefinition.h"
#include "devices/zel/cPageContents.h"
#include "devices/zel/cZelAction.h"
#include "devices/zel/cZelVirtual.h"

class cZelGuiMainData;
namespace ox3 {
class cDevice;
}

// What the embedded plot knows without a widget: the selection it shows,
// the plot mode, the names of its viewer plots and the curves it gave each
// of them; it builds every request the plot sends to the controller (which
// forwards them to the viewer page). No request names an empty plot, except
// the upper plot's 252. An annotation is asked for only on a curve the plot
// was given and has not taken out since, and only at a time where that
// curve has a reading: elsewhere the viewer finds nothing to stand on and
// the log would show a refusal the user never caused. Its text is one line.
//
// GUI thread only; the main data and the controller outlive it. A curve
// section's mutex is held only while one time range is read, never while a
// request is sent.
class cZelPlotWidgetCommon {
 public:
  cZelPlotWidgetCommon(cZelGuiMainData& data, cZelVirtual& controller);

  // Each resets the selection to that level from the action's integers;
  // true.
  bool showOverview(cZelAction& action);
  bool showCrate(cZelAction& action);
  bool showSlot(cZelAction& action);
  bool showChannel(cZelAction& action);

  // Request 229 for each flagged plot that has a name; its curves are
  // forgotten.
  void removeCurves(bool upper, bool lower);
  // Request 252 for the upper plot, then for the lower one when it has a name.
  void clearAnnotations();
  // The curves of the selection in the mode's plots and kinds. A curve
  // whose live data the viewer has not read yet has no section number to
  // be named by: it is left out, and checkCurvesAwaitViewer tells so.
  void showCurvesFromContents();
  void showCurvesFromContents(bool voltages, bool currents, bool temperatures, bool powers,
                              const std::string& plot);
  void showCurvesForDevice(ox3::cDevice* device, bool voltages, bool currents, bool temperatures, bool powers,
                           const std::string& plot);
  // True when at least one curve was requested.
  bool showCurvesForProperty(ox3::cDevice* device, const ox3::cDeviceProperty& property, bool voltages,
                             bool currents, bool temperatures, bool powers, const std::string& plot);
  // The channel's curves for a channel index up to 10000, else the module's
  // for a slot up to 10000, else the crate's.
  void getAssociatedCurves(ox3::cDevice* device, unsigned crate, unsigned slot, unsigned channel,
                           std::vector<zel::cCurveDefinition>& curves);

  // A message about a crate, module or channel (ints: crate, slot, channel,
  // time in ms; string 0 the text) placed on the curves of the plot that
  // have a reading at its time. True when an annotation was requested.
  bool annotateMessage(cZelAction& action);
  bool annotateMessage(cZelAction& action, bool voltages, bool currents, bool temperatures, bool powers,
                       const std::string& plot, bool onlyFirst);
  // A message of no particular device (int 0 time in ms) on the selection's
  // curves.
  bool annotateOtherMessage(cZelAction& action);
  bool annotateOtherMessage(cZelAction& action, bool voltages, bool currents, bool temperatures, bool powers,
                            const std::string& plot, bool onlyFirst);
  // The curve kinds of the mode; in mode 121 voltages and currents both.
  void getFlags(bool& voltages, bool& currents, bool& temperatures, bool& powers, bool& twoPlots) const;

  const std::string& getUpperPlotName() const { return upperName_; }
  const std::string& getLowerPlotName() const { return lowerName_; }
  const zel::cPageContents& getPageContents() const { return contents_; }
  // 0 until a mode action arrives; else 117 to 122.
  unsigned getPlotMode() const { return mode_; }
  // True when the last showing left curves out for want of their section
  // number; the selection is to be shown again at a later tick.
  bool checkCurvesAwaitViewer() const { return curvesAwaitViewer_; }
  // True when the plot was given the curve (section number, variable
  // index) and still holds it; "*" asks about every plot.
  bool checkPlotHoldsCurve(const std::string& plot, uint64_t section, int32_t variable) const;

 protected:
  bool checkSingleDeviceEdition() const;
  void baseKinds(bool& voltages, bool& currents, bool& temperatures, bool& powers) const;
  void request(unsigned type, const std::string& plot);
  bool annotate(const std::vector<zel::cCurveDefinition>& curves, const std::string& text, long long milliseconds,
                bool voltages, bool currents, bool temperatures, bool powers, const std::string& plot,
                bool onlyFirst);

  cZelGuiMainData& mainData_;
  cZelVirtual& controller_;
  std::string upperName_;
  std::string lowerName_;
  zel::cPageContents contents_;
  unsigned mode_ = 0;
  bool curvesAwaitViewer_ = false;
  // Per plot name, the curves (section number, variable index) it was given.
  std::map<std::string, std::set<std::pair<uint64_t, int32_t>>> plotCurves_;
};

#endif  // OX_APP_VIEWS_CZELPLOTWIDGETCOMMON_H
