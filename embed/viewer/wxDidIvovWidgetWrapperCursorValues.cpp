// The values that the rulers of analog plots show, reported to the host.
#include "embed/viewer/wxDidIvovWidgetWrapper.h"
#include "viewer/decorations/wxSinglePlotWidgetRuler.h"
#include "viewer/drawing/wxSinglePlotWidgetData.h"
#include "viewer/plots/wxSinglePlotWidgetImpl.h"
#include "viewer/shell/wxZeruZarurereWidgetImpl.h"
#include "waveform/model/cCurvePlotDataType.h"
#include "waveform/model/cCurvePlotVariable.h"

namespace {

// The first ruler when active, else the second when active, else none.
const wxSinglePlotWidgetRuler* wrapperCursorActiveRuler(const wxSinglePlotWidgetImpl& plot) {
  if (plot.fixedRuler.flagActive) return &plot.fixedRuler;
  if (plot.mouseRuler.flagActive) return &plot.mouseRuler;
  return nullptr;
}

}  // namespace

bool wxDidIvovWidgetWrapper::updateCursorValues(const wxSinglePlotWidgetRuler& ruler) {
  const std::vector<wxSinglePlotWidgetData>& curves = ruler.data();
  const std::vector<unsigned>& indices = ruler.plotDataIndices();
  const std::vector<bool>& imaginary = ruler.flagImagPart();
  const bool differences = ruler.partner != nullptr && ruler.confData().measureDifferences && ruler.partner->flagActive;
  bool taken = false;
  for (unsigned entry = 0; entry < indices.size() && entry < ruler.yValues.size(); ++entry) {
    const unsigned index = indices[entry];
    if (index >= curves.size()) continue;
    const wxSinglePlotWidgetData& curve = curves[index];
    const ox3::cCurvePlotVariable* variable = curve.curveDescription.getCurvePlotVariablePtr();
    if (variable == nullptr || variable->type == nullptr ||
        variable->type->kind != ox3::curvePlotProperties::data_string_double)
      continue;
    std::vector<double> points{ruler.xValue, 0.0};
    std::string unit;
    std::string label;
    const bool y2 = entry < ruler.flagY2Axis.size() && ruler.flagY2Axis[entry];
    const bool imag = entry < imaginary.size() && imaginary[entry];
    const unsigned point = entry < ruler.pointIndices.size() ? ruler.pointIndices[entry] : 0;
    ruler.createAnnotationLabel(curve, y2, ruler.yValues[entry], imag, points, 1.0, unit, 0, 0, differences, entry,
                                point, label);
    cursorValues_[variable->name].label = label;
    taken = true;
  }
  return taken;
}

void wxDidIvovWidgetWrapper::zeruZarurereVirtualShowAnalogPlotProperties(
    const wxSinglePlotWidgetImpl* plot, const std::list<wxSinglePlotWidgetImpl*>& plots) {
  std::optional<ox3::cOxScopedLock> lock;
  if (!deliveringOnThisThread()) lock.emplace(callBackLock_);
  if (callBacks_.cursor_values == nullptr || (plot == nullptr && cursorValues_.empty())) return;

  bool changed = false;
  for (auto entry = cursorValues_.begin(); entry != cursorValues_.end();) {
    if (entry->second.label.empty()) {
      entry = cursorValues_.erase(entry);
      changed = true;
    } else {
      entry->second.label.clear();
      changed = true;
      ++entry;
    }
  }
  cursorPlotName_.clear();
  if (plot != nullptr) {
    cursorPlotName_ = plot->plotName;
    if (plots.size() > 1) {
      for (const wxSinglePlotWidgetImpl* shown : plots) {
        if (shown == nullptr || !shown->checkWidgetIsShown()) continue;
        if (const wxSinglePlotWidgetRuler* ruler = wrapperCursorActiveRuler(*shown))
          changed = updateCursorValues(*ruler) || changed;
      }
    } else if (const wxSinglePlotWidgetRuler* ruler = wrapperCursorActiveRuler(*plot)) {
      changed = updateCursorValues(*ruler) || changed;
    }
  }
  if (!changed) return;

  cursorPointers_.clear();
  for (const auto& [name, value] : cursorValues_) {
    cursorPointers_.push_back(name.c_str());
    cursorPointers_.push_back(value.label.c_str());
  }
  cursorPointers_.push_back(nullptr);
  cursorPointers_.push_back(nullptr);
  const cGuiThreadInside inside(*this);
  if (!lock) {
    callBacks_.cursor_values(callBacks_.user_data, cursorPlotName_.c_str(), cursorPointers_.data());
    return;
  }
  // As during a delivery of notifications: a registration from inside the
  // call waits for its end instead of for the lock this thread holds.
  flagDelivering_ = true;
  callBacks_.cursor_values(callBacks_.user_data, cursorPlotName_.c_str(), cursorPointers_.data());
  flagDelivering_ = false;
  installPendingCallBacks();
}
