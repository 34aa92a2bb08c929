// The dispatcher's commands that put curves into plots, highlight and
// colour them and change their drawing style.
#include <exception>
#include <string>
#include <vector>

#include "viewer/commands/wxZeruZarurereActionNumbers.h"
#include "viewer/commands/wxZeruZarurereCommandNumbers.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/curves/wxCurveOfIndex.h"
#include "viewer/plots/wxSinglePlotWidgetImpl.h"
#include "viewer/shell/wxZeruZarurereWidgetImpl.h"
#include "waveform/model/cCurvePlotDataSection.h"

using namespace zeruZarurereCommandNumber;

namespace {

int curveCommandsResult(bool done) { return done ? int(ox3::rc_ok) : int(ox3::rc_failed); }

// The range is tested before the cast because -1 as unsigned would turn into the largest index.
// The short circuit keeps such values, and notANumber itself, away from the lookup.
bool curveCommandsIndexNamesCurve(const ox3::cCurvePlotDataSection& section, long long index) {
  return index >= 0 && index < static_cast<long long>(wxCurveOfIndex::notANumber) &&
         wxCurveOfIndex(section, unsigned(index), {}, {}).found();
}

// The section, node, device or curve a curve command names and that does
// not exist, named in its error line: 3, else -1 for a command that may go
// on. The plotting commands by curve name and by index say it themselves.
int curveCommandsRefuseMissing(wxZeruZarurereWidgetImpl& viewer, const wxZeruZarurereCommand& command) {
  const unsigned number = command.actionNumber();
  // Logs the reason and yields the failure code in one expression, so each check below can return
  // it directly.
  const auto refuse = [&](const std::string& why) {
    viewer.logger().errorMsg(why);
    return int(ox3::rc_failed);
  };
  if (number == cmd_add_curve_to_plot_by_id_and_index || number == cmd_colorize_curve_to_plot_by_id_and_index) {
    const long long id = command.getIntArgument(0);
    // A negative identifier is treated as an unknown section without a search, since the cast
    // would wrap it to a large number that might belong to another section.
    const ox3::cCurvePlotDataSection* section =
        id < 0 ? nullptr : viewer.dataFile.findSectionFromId(unsigned(id));
    if (section == nullptr) return refuse("No section has the identifier " + std::to_string(id) + ".");
    const long long index = command.getIntArgument(1);
    // The index is checked here for colouring alone; for plotting, this function vouches for the
    // section and leaves the curve to plotCurveByIdAndIndex.
    if (number == cmd_colorize_curve_to_plot_by_id_and_index && !curveCommandsIndexNamesCurve(*section, index))
      return refuse("The curve number " + std::to_string(index) + " was not found in section \"" +
                    section->completeName(false) + "\".");
    return -1;
  }
  // Four commands go past this point, and they all carry the section name in string argument 0.
  // Whatever else comes in, including commands that have nothing to do with curves, leaves with -1
  // and is not refused.
  if (number != cmd_add_voltage_on_spice_node_to_plot && number != cmd_add_current_through_spice_device_to_plot &&
      number != cmd_colorize_curve_by_name && number != cmd_colorize_curve_by_index)
    return -1;
  const std::string sectionName = command.getStringArgument(0);
  const ox3::cCurvePlotDataSection* section = viewer.dataFile.getDataSectionPtrFromName(sectionName);
  if (section == nullptr) return refuse("The section \"" + sectionName + "\" was not found.");
  const std::string inSection = " was not found in section \"" + sectionName + "\".";
  // The find functions report a miss as an index at or beyond the number of variables: in a
  // section with 3 variables, 0 to 2 are hits and 3 or more means not found.
  const size_t curves = section->mVariables.size();
  const std::string name = command.getStringArgument(1);
  switch (number) {
    case cmd_add_voltage_on_spice_node_to_plot:
      if (section->findVoltageOrLogicVariableIndex(name) >= curves)
        return refuse("The voltage on the node \"" + name + "\"" + inSection);
      return -1;
    case cmd_add_current_through_spice_device_to_plot:
      if (section->findCurrentVariableIndex(name) >= curves)
        return refuse("The current through the device \"" + name + "\"" + inSection);
      return -1;
    case cmd_colorize_curve_by_name:
      if (section->findVariableIndex(name) >= curves) return refuse("The curve \"" + name + "\"" + inSection);
      return -1;
    // Given the filter above, this can only be cmd_colorize_curve_by_index, whose curve is integer
    // argument 0 instead of a name.
    default: {
      const long long index = command.getIntArgument(0);
      if (!curveCommandsIndexNamesCurve(*section, index))
        return refuse("The curve number " + std::to_string(index) + inSection);
      return -1;
    }
  }
}

// The style fields the command gives: a field it sets differs, after the
// command, from at least one of two styles that differ in every field.
unsigned curveCommandsStyleFields(const wxZeruZarurereCommand& command) {
  const wxCurveStyle plain;
  wxCurveStyle other;
  // Each value here has to differ from the default of wxCurveStyle. If a default came to equal its
  // counterpart, a command setting just that value would change neither probe and the field would
  // be missed.
  other.realColour = other.imagColour = 0x010203;
  other.realLineWidth = other.imagLineWidth = 5;
  other.realLineStyle = other.imagLineStyle = curveStyle::dotted_line;
  other.realSymbol = other.imagSymbol = curveStyle::crosses;
  wxCurveStyle plainSet = plain, otherSet = other;
  plainSet.setStyle(command);
  otherSet.setStyle(command);
  // One probe can be blind where the other is not. A command that sets the line width to 5 leaves
  // the second style unchanged, but it alters the first one, whose width is different, so the
  // combined mask still holds the field.
  return wxSinglePlotWidgetImpl::differingStyleFields(plain, plainSet) |
         wxSinglePlotWidgetImpl::differingStyleFields(other, otherSet);
}

// The plots keep a copy of each curve's style: the fields the command set
// go, from the stored style of the section's curve, to every plot that
// shows it.
void curveCommandsShowStoredStyle(wxZeruZarurereWidgetImpl& viewer, ox3::cCurvePlotDataSection* section,
                                  unsigned curve, unsigned fields) {
  // A command that sets no style field has nothing to pass on, so no action is sent to the plots.
  if (fields == 0) return;
  wxZeruZarurereAction restyle(true, zeruZarurereActionNumber::act_set_curve_style);
  restyle.objectPointer = section;
  // The style is read back from the viewer, so the caller must have stored the new one first;
  // otherwise the plots would receive the old values. The mask in integer argument 0 tells which
  // fields of this style count.
  restyle.curveDescription = wxCurveDescriptionBase(section, curve, viewer.getCurveStyle(section, curve));
  restyle.setIntArgument(fields, 0);
  viewer.executeAction(restyle);
}

void curveCommandsShowStoredStyles(wxZeruZarurereWidgetImpl& viewer, ox3::cCurvePlotDataSection* section,
                                   unsigned fields) {
  // The same mask serves every curve because it depends on the command alone, while the values are
  // fetched anew for each curve.
  for (unsigned curve = 0; curve < section->mVariables.size(); ++curve)
    curveCommandsShowStoredStyle(viewer, section, curve, fields);
}

// The plot named, or without a name the current one, selects all its
// curves, wherever its page is in the notebook.
int curveCommandsSelectAll(wxZeruZarurereWidgetImpl& widget, wxZeruZarurereCommand& command) {
  std::string plot = command.plotName;
  if (plot.empty() || plot == "*") {
    // The plot under the pointer or shown last, as the keyboard's selection
    // reaches it; else the current plot wherever its page is.
    widget.executeAction(command);
    // The command is tried as it came; if something handled it, the search for a plot name below
    // is skipped.
    if (command.handled) return ox3::rc_ok;
    wxZeruZarurereAction current(false, zeruZarurereActionNumber::act_get_current_plot_name);
    widget.executeAction(current);
    // The action brings its answer back in its own string argument 0; an empty one means there is
    // no current plot, and the command fails with that reason.
    plot = current.getStringArgument(0);
    if (plot.empty()) return command.fail("no plot is the current one, and the command names none");
  }
  // A fresh command is built with the resolved name, since the original may still carry an empty
  // name or "*".
  wxZeruZarurereAction select(plot, cmd_select_all_curves);
  widget.executeAction(select);
  if (select.handled) return ox3::rc_ok;
  // A name no page answers to is refused before this: the page is one of
  // a plug-in's, which keeps its curves to itself.
  return command.fail("the page \"" + plot + "\" is neither a plot nor a spreadsheet, so it selects no curves");
}

}  // namespace

// Returns a result code of 0 or more when the command is settled here and -1 when it is none of
// these, which lets dispatchCommand go on to executeCommandAsAction. Missing sections and curves
// are refused before the switch, so the colouring cases can rely on the names and numbers they
// look up again.
int wxZeruZarurereWidgetImpl::executeCurveCommand(wxZeruZarurereCommand& command) {
  const std::string& plot = command.plotName;
  const std::vector<double>& colours = command.doubleArguments;
  // Read ahead of the switch for whichever command arrives, but passed on just by the cases that
  // plot from argument lists. For the colouring commands the same array holds the colours.
  const bool clearFromReal = command.getDoubleArgAsBool(0, false);
  if (const int refused = curveCommandsRefuseMissing(*this, command); refused >= 0) return refused;
  switch (command.actionNumber()) {
    case cmd_select_all_curves: return curveCommandsSelectAll(*this, command);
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
    case cmd_add_n_dimensional_curve_to_plot_by_index: {
      // The index, then each array as its count and its entries.
      std::vector<unsigned> permutation, indices;
      // The permutation has to be read first, because its length fixes where the second array
      // starts. With the integers 7, 2, 1, 0, 3, 4, 5, 6 the curve index is 7, the permutation is
      // 1, 0 from the count at position 1, and the second count sits at 2 + 2 = 4, giving the
      // indices 4, 5, 6.
      command.getIntegerVector(1, permutation);
      command.getIntegerVector(2 + unsigned(permutation.size()), indices);
      return curveCommandsResult(plotCurveByIndex(command.getStringArgument(0), unsigned(command.getIntArgument(0)),
                                                  plot, clearFromReal, command.fileName, permutation, indices));
    }
    case cmd_add_curve_to_plot_by_id_and_index:
      return curveCommandsResult(plotCurveByIdAndIndex(unsigned(command.getIntArgument(0)),
                                                       unsigned(command.getIntArgument(1)), plot, clearFromReal,
                                                       command.fileName));
    case cmd_highlight_curve: {
      // Names that find nothing highlight nothing; the command still
      // succeeds.
      try {
        // An exception that got past this block would be caught in dispatchAndReport and turned
        // into a failed command with the exception's text.
        wxCurveDescription description = getCurveDescription(dataFile, command.sectionName, command.curveName);
        highlightCurveInAllWindows(description, command.flagValue);
      } catch (const std::exception&) {
      }
      return ox3::rc_ok;
    }
    case cmd_colorize_curve_by_index:
      // The section pointer is not null and the index is within range here, because
      // curveCommandsRefuseMissing made the same two lookups and returned early if either failed.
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

// Works in three scopes: all sections, one curve, or all curves of one section. In each of them
// the style is stored first and then shown, since the plots are updated from what is stored.
int wxZeruZarurereWidgetImpl::setCurveStyleCommand(wxZeruZarurereCommand& command) {
  const std::string& sectionName = command.sectionName;
  // Tested before any lookup, so for sections "*" always means all of them; for curves a literal
  // match comes first.
  if (sectionName == "*") {
    setCurveStyleAllSections(command);
    for (ox3::cCurvePlotDataSection& section : dataFile.sections)
      curveCommandsShowStoredStyles(*this, &section, curveCommandsStyleFields(command));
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
    // Starts from the curve's present style so that fields the command leaves out keep their
    // values.
    wxCurveStyle style = zeruZarurereVirtualGetCurveStyle(section, curve, {}, {});
    style.setStyle(command);
    zeruZarurereVirtualSetCurveStyle(section, curve, {}, {}, style);
    curveCommandsShowStoredStyle(*this, section, curve, curveCommandsStyleFields(command));
    return ox3::rc_ok;
  }
  // Reached when no variable has the given name, so "*" is now free to mean the whole section; any
  // other name is reported as not found.
  if (command.curveName == "*") {
    setCurveStyleAllCurves(section, command);
    curveCommandsShowStoredStyles(*this, section, curveCommandsStyleFields(command));
    return ox3::rc_ok;
  }
  logger().highWarnMsg("The curve \"" + command.curveName + "\" was not found in section \"" + sectionName + "\".");
  return ox3::rc_failed;
}
