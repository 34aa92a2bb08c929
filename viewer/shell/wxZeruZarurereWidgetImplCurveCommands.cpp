// The dispatcher's commands that put curves into plots, highlight and
// colour them and change their drawing style.
#include <exception>
#include <string>
#include <vector>

#include "viewer/commands/wxZeruZarurereCommandNumbers.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/shell/wxZeruZarurereWidgetImpl.h"
#include "waveform/model/cCurvePlotDataSection.h"

using namespace zeruZarurereCommandNumber;

namespace {

int curveCommandsResult(bool done) { return done ? int(ox3::rc_ok) : int(ox3::rc_failed); }

}  // namespace

int wxZeruZarurereWidgetImpl::executeCurveCommand(wxZeruZarurereCommand& command) {
  const std::string& plot = command.plotName;
  const std::vector<double>& colours = command.doubleArguments;
  const bool clearFromReal = command.getDoubleArgAsBool(0, false);
  switch (command.actionNumber()) {
    case cmd_add_curve_to_plot:
      return curveCommandsResult(
          plotCurve(command.sectionName, command.curveName, plot, command.flagValue, command.fileName));
    case cmd_add_curve_to_plot_by_name:
      return curveCommandsResult(plotCurve(command.getStringArgument(0), command.getStringArgument(1), plot,
                                           clearFromReal, command.fileName));
    case cmd_add_voltage_on_spice_node_to_plot: {
      std::string found;
      return curveCommandsResult(plotSpiceNode(command.getStringArgument(0), command.getStringArgument(1), plot,
                                               clearFromReal, command.fileName, found, false));
    }
    case cmd_add_current_through_spice_device_to_plot:
      return curveCommandsResult(plotSpiceCurrent(command.getStringArgument(0), command.getStringArgument(1), plot,
                                                  clearFromReal, command.fileName, false));
    case cmd_add_curve_to_plot_by_index:
      return curveCommandsResult(plotCurveByIndex(command.sectionName, unsigned(command.itemIndex), plot,
                                                  command.flagValue, command.fileName, {}, {}));
    case cmd_add_curve_to_plot_by_id_and_index:
      return curveCommandsResult(plotCurveByIdAndIndex(unsigned(command.getIntArgument(0)),
                                                       unsigned(command.getIntArgument(1)), plot, clearFromReal,
                                                       command.fileName));
    case cmd_highlight_curve: {
      // Names that find nothing highlight nothing; the command still
      // succeeds.
      try {
        wxCurveDescription description = getCurveDescription(dataFile, command.sectionName, command.curveName);
        highlightCurveInAllWindows(description, command.flagValue);
      } catch (const std::exception&) {
      }
      return ox3::rc_ok;
    }
    case cmd_colorize_curve_by_index:
      return curveCommandsResult(colorizeCurveImpl(dataFile.getDataSectionPtrFromName(command.getStringArgument(0)),
                                                   unsigned(command.getIntArgument(0)), colours));
    case cmd_colorize_curve_by_name:
      return curveCommandsResult(colorizeCurve(command.getStringArgument(0), command.getStringArgument(1), colours));
    case cmd_colorize_curve_to_plot_by_id_and_index:
      return curveCommandsResult(colorizeCurveImpl(dataFile.findSectionFromId(unsigned(command.getIntArgument(0))),
                                                   unsigned(command.getIntArgument(1)), colours));
    case cmd_decolorize_all_curves: decolorizeAllCurves(); return ox3::rc_ok;
    case cmd_set_curve_style: return setCurveStyleCommand(command);
    default: return -1;
  }
}

int wxZeruZarurereWidgetImpl::setCurveStyleCommand(wxZeruZarurereCommand& command) {
  const std::string& sectionName = command.sectionName;
  if (sectionName == "*") {
    setCurveStyleAllSections(command);
    return ox3::rc_ok;
  }
  unsigned sectionIndex = 0;
  if (!dataFile.getDataSectionIndexFromCompleteName(sectionName, sectionIndex)) {
    logger().highWarnMsg("The section \"" + sectionName + "\" was not found.");
    return ox3::rc_failed;
  }
  ox3::cCurvePlotDataSection* section = dataFile.getDataSectionFromIndex(sectionIndex);
  if (section == nullptr) return ox3::rc_failed;
  // A curve literally named "*" is styled by itself.
  const unsigned curve = section->findVariableIndex(command.curveName);
  if (curve < section->mVariables.size()) {
    wxCurveStyle style = zeruZarurereVirtualGetCurveStyle(section, curve, {}, {});
    style.setStyle(command);
    zeruZarurereVirtualSetCurveStyle(section, curve, {}, {}, style);
    return ox3::rc_ok;
  }
  if (command.curveName == "*") {
    setCurveStyleAllCurves(section, command);
    return ox3::rc_ok;
  }
  logger().highWarnMsg("The curve \"" + command.curveName + "\" was not found in section \"" + sectionName + "\".");
  return ox3::rc_failed;
}
