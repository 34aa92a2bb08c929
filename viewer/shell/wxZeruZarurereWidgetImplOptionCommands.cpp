// The dispatcher's share of the options: the settings it applies itself,
// and the result codes of the options the action handler applies.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>

#include "gui/panels/wxCustomStatusBarImpl.h"
#include "gui/panels/wxSidebarWidget.h"
#include "viewer/commands/wxZeruZarurereActionNumbers.h"
#include "viewer/commands/wxZeruZarurereCommandNumbers.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/curves/wxCurveStyle.h"
#include "waveform/spectral/cEyeDiagramAnalysisOptions.h"
#include "viewer/shell/wxZeruZarurereWidgetImpl.h"

using namespace zeruZarurereActionNumber;

namespace {

// Takes its argument by value, so the caller keeps its spelling for a refusal. The lambda reads
// each character as unsigned char because std::tolower is undefined for a negative char, which
// bytes above 127 may be.
std::string optionCommandsLower(std::string word) {
  std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return word;
}

// The real truncated toward zero when it is finite and fits a signed 64-bit
// count; converting any other real would be undefined.
bool optionCommandsCount(double value, long long& count) {
  // NaN and both infinities end here, with count left as it was.
  if (!std::isfinite(value)) return false;
  // Truncating before the range test means the test sees the very number that is converted: 1024.9
  // becomes 1024 and -0.5 becomes 0.
  const double truncated = std::trunc(value);
  // The bounds are -2^63 and 2^63, both exact as doubles. The lower one fits a signed 64-bit count
  // and is let through. The upper one is one more than the largest count and is refused, hence <
  // on one side and >= on the other.
  if (truncated < -9223372036854775808.0 || truncated >= 9223372036854775808.0) return false;
  count = static_cast<long long>(truncated);
  return true;
}

// The value listed beside word; false when word is not listed.
template <typename Value, size_t count>
bool optionCommandsNamed(const std::string& word, const std::pair<const char*, Value> (&names)[count], Value& value) {
  // The comparison is exact in case, so a caller that wants to accept any case must lower-case the
  // word first and keep the listed names in lower case.
  for (const auto& [name, named] : names)
    if (word == name) {
      // value is written on a match and at no other point, so a refused word leaves the caller's
      // variable alone. opt_export_file_format depends on this, as it passes the stored setting
      // itself.
      value = named;
      return true;
    }
  return false;
}

// The names a word may take, for the line that refuses another word.
template <typename Value, size_t count>
std::string optionCommandsListed(const std::pair<const char*, Value> (&names)[count]) {
  // An empty result marks the first entry, which gets no comma before it. The browser
  // colorizations come out as "none", "text", "background", each in its quotes.
  std::string listed;
  for (const auto& entry : names) listed += (listed.empty() ? "\"" : ", \"") + std::string(entry.first) + "\"";
  return listed;
}

// The refusal of a word that is none of the names an option takes.
std::string optionCommandsNone(const std::string& word, const std::string& listed) {
  // Callers pass the word as the user wrote it, even where the lookup used a lower-cased copy.
  return "\"" + word + "\" is none of " + listed + ".";
}

// "permanent" and "permanent_top" give the same style. The word is looked up without lower-casing,
// so "None" is refused. Each row also appears in the refusal's list, in this order.
const std::pair<const char*, sidebarWidgetConfiguration::toolbar_style> kOptionCommandsToolBarStyles[] = {
    {"permanent", sidebarWidgetConfiguration::toolbar_permanent_top},
    {"permanent_top", sidebarWidgetConfiguration::toolbar_permanent_top},
    {"in_sidebar", sidebarWidgetConfiguration::toolbar_in_sidebar},
    {"permanent_left", sidebarWidgetConfiguration::toolbar_permanent_left},
    {"permanent_right", sidebarWidgetConfiguration::toolbar_permanent_right},
    {"none", sidebarWidgetConfiguration::toolbar_none}};

// A form without a side means the left one: "temporary" is the same as "temporary_left".
const std::pair<const char*, sidebarWidgetConfiguration::sidebar_style> kOptionCommandsSideBarStyles[] = {
    {"permanent", sidebarWidgetConfiguration::sidebar_permanent_left},
    {"permanent_left", sidebarWidgetConfiguration::sidebar_permanent_left},
    {"permanent_right", sidebarWidgetConfiguration::sidebar_permanent_right},
    {"temporary", sidebarWidgetConfiguration::sidebar_temporary_left},
    {"temporary_left", sidebarWidgetConfiguration::sidebar_temporary_left},
    {"temporary_right", sidebarWidgetConfiguration::sidebar_temporary_right},
    {"none", sidebarWidgetConfiguration::sidebar_off}};

// The numbers are what configuration.browserColorization stores. The names must stay in lower
// case, since the word is lower-cased before it is looked up.
const std::pair<const char*, unsigned> kOptionCommandsBrowserColorizations[] = {
    {"none", 0}, {"text", 1}, {"background", 2}};

// The tool-bar button styles' names, lower-cased, by style.
const std::pair<std::string, unsigned>* optionCommandsToolBarButtonStyles() {
  // Built on the first call and kept until the program ends, so the returned pointer stays valid.
  // The names come from the system settings instead of being spelled out here, and are lower-cased
  // once to match a lower-cased word.
  static const std::pair<std::string, unsigned> styles[] = {
      {optionCommandsLower(cOxSystemSettings::getSystemToolBarButtonStyleAsString(0)), 0},
      {optionCommandsLower(cOxSystemSettings::getSystemToolBarButtonStyleAsString(1)), 1}};
  // The array decays to a pointer and loses its length, so callers must bound their loops by
  // kOptionCommandsToolBarButtonStyleCount.
  return styles;
}
// Must equal the number of rows in the styles array above: a larger value would read past its end,
// a smaller one would hide a style.
constexpr unsigned kOptionCommandsToolBarButtonStyleCount = 2;

// name is lower-cased.
bool optionCommandsToolBarButtonStyle(const std::string& name, unsigned& style) {
  // optionCommandsNamed cannot serve here, as it takes an array of const char* names whose length
  // is known, and these are std::string names behind a pointer.
  const auto* styles = optionCommandsToolBarButtonStyles();
  for (unsigned k = 0; k < kOptionCommandsToolBarButtonStyleCount; ++k)
    if (name == styles[k].first) {
      // Like optionCommandsNamed, writes the result on a match and otherwise leaves it alone.
      style = styles[k].second;
      return true;
    }
  return false;
}

// The same layout as optionCommandsListed, with the names in the lower case in which they are
// stored.
std::string optionCommandsToolBarButtonStylesListed() {
  std::string listed;
  const auto* styles = optionCommandsToolBarButtonStyles();
  for (unsigned k = 0; k < kOptionCommandsToolBarButtonStyleCount; ++k)
    listed += (listed.empty() ? "\"" : ", \"") + styles[k].first + "\"";
  return listed;
}

// The legend placements' names, quoted, for a refusal.
std::string optionCommandsLegendPositionsListed() {
  // The loop counts kinds from 0 until one has an empty name, so the list depends on the
  // placements being numbered without a gap; a nameless kind in the middle would cut off those
  // after it.
  std::string listed;
  for (unsigned kind = 0; !zeruZarurereConfiguration::legend_position_to_string(kind).empty(); ++kind)
    listed += (listed.empty() ? "\"" : ", \"") + zeruZarurereConfiguration::legend_position_to_string(kind) + "\"";
  return listed;
}

// Empty when the command names an eye-diagram trigger mode, by number or by
// name ("_" for a blank, in any case); otherwise the refusal with the
// modes there are.
std::string optionCommandsTriggerRefusal(const wxZeruZarurereCommand& command) {
  using Options = ox3::cEyeDiagramAnalysisOptions;
  // One integer argument is enough to choose the lookup by number; a string argument given as well
  // is then ignored.
  const bool byNumber = !command.intArguments.empty();
  std::string wanted = optionCommandsLower(command.getStringArgument(0));
  // Lower-casing and this replacement turn "Some_Mode" into "some mode", which is then compared
  // with each mode's lower-cased name.
  std::replace(wanted.begin(), wanted.end(), '_', ' ');
  std::string listed;
  // The bound is inclusive because trigger_mode_last is itself a mode.
  for (unsigned mode = 0; mode <= Options::trigger_mode_last; ++mode) {
    const std::string name = Options::getTriggerModeAsString(mode);
    // The mode is widened to a signed 64-bit number for the comparison, so an argument of -1
    // matches nothing. A match therefore means a number from 0 to trigger_mode_last, which the
    // caller can cast to unsigned without changing it.
    if (byNumber ? command.getIntArgument(0) == static_cast<long long>(mode) : optionCommandsLower(name) == wanted)
      return std::string();
    // Modes are collected while searching, in the spelling of the options class. The list is
    // complete once the loop has run out, which is when the refusal uses it.
    listed += (listed.empty() ? "\"" : ", \"") + name + "\"";
  }
  // The refusal quotes the argument as it was given, not the lower-cased copy used for the search.
  const std::string written = byNumber ? std::to_string(command.getIntArgument(0)) : command.getStringArgument(0);
  return "\"" + written + "\" is no trigger mode: the modes are 0 to " + std::to_string(Options::trigger_mode_last) +
         ", or by name " + listed + ".";
}

// The symbol names a curve style takes; false with the names listed when
// name is none of them.
bool optionCommandsSymbol(const std::string& name, std::string& listed) {
  // Kinds are tried from 0 until one has an empty name. An empty argument is therefore refused,
  // because the loop ends before it could compare equal.
  for (int kind = 0; !curveStyle::symbol_type_to_string(kind).empty(); ++kind) {
    // Exact in case, unlike the trigger modes. On success listed holds just the names before the
    // match, so it is of use only after false.
    if (curveStyle::symbol_type_to_string(kind) == name) return true;
    // Appends to what the caller passed, so listed must come in empty.
    listed += (listed.empty() ? "\"" : ", \"") + curveStyle::symbol_type_to_string(kind) + "\"";
  }
  return false;
}

}  // namespace

using namespace zeruZarurereCommandNumber;

// The steps of executeOptionCommand, one per family of options; each
// answers -1 for an option of another family.
class wxZeruZarurereWidgetImpl::cOptionCommands {
 public:
  // Holds references to the widget, its configuration and the command, so it must not outlive the
  // call that made it; executeOptionCommand keeps it on the stack.
  cOptionCommands(wxZeruZarurereWidgetImpl& widget, wxZeruZarurereCommand& command)
      : w(widget), c(widget.configuration), command(command), number(command.actionNumber()) {}

  // Status, tool, side and menu bars, notebook tabs, tool bar buttons.
  int executeBarsOption();
  // Drag and drop, legend, browser, colours and the default point style.
  int executeAppearanceOption();
  // Time zone, UTC offset, file reload and closing, minimum plot sizes.
  int executeOptionOfActionHandler();
  // Cursor snapping, FFT, convolution, eye diagram and data reduction.
  int executeAnalysisOption();
  // Spreadsheet, measurement grids, parser and plot behaviour.
  int executeTableAndPlotOption();
  // The last step asked, so its -1 becomes the answer of executeOptionCommand: an option number
  // that no family knows.
  int executeExportOption();

 private:
  // The configuration grid shows the options again; rc_ok.
  int updateGridAfterOption() {
    w.updateConfigurationGrid();
    return ox3::rc_ok;
  }
  // The pending flag is raised before the layout is rebuilt, so that it is already set while
  // rebuildLayout runs. Callers store the new setting before they call this.
  void rebuildBarsAfterOption() {
    c.rebuildBarsPending = true;
    w.rebuildLayout();
  }

  wxZeruZarurereWidgetImpl& w;
  wxZeruZarurereConfiguration& c;
  wxZeruZarurereCommand& command;
  // Read from the command once, so all the steps choose by the same number.
  const act_type number;
};

// Asks each family in turn and stops at the first code of 0 or more. This needs rc_ok, rc_failed
// and the result of command.fail to be non-negative: a negative code would pass for "another
// family" and the search would go on. Success and refusal therefore both end it.
int wxZeruZarurereWidgetImpl::executeOptionCommand(wxZeruZarurereCommand& command) {
  const act_type number = command.actionNumber();
  // Both ends of the range are options. A number outside it gets -1 before any step is built.
  if (number < zeruZarurereAction::act_first_option || number > zeruZarurereAction::act_last) return -1;
  cOptionCommands options(*this, command);
  if (const int code = options.executeBarsOption(); code >= 0) return code;
  if (const int code = options.executeAppearanceOption(); code >= 0) return code;
  if (const int code = options.executeOptionOfActionHandler(); code >= 0) return code;
  if (const int code = options.executeAnalysisOption(); code >= 0) return code;
  if (const int code = options.executeTableAndPlotOption(); code >= 0) return code;
  return options.executeExportOption();
}

// Settings that shape the layout are compared with the present value first, so that a client
// repeating an option does not cause a rebuild. Where a value did change, it is stored, then the
// bars are rebuilt, then the grid is refreshed.
int wxZeruZarurereWidgetImpl::cOptionCommands::executeBarsOption() {
  const bool flag = command.flagValue;
  const std::string& word = command.textArgument;
  switch (number) {
    case opt_enable_status_bar:
      // The setting and the bar change together. Without a status bar the option still succeeds,
      // but the stored setting keeps its value.
      if (w.statusBar != nullptr) {
        c.enableStatusBar = flag;
        w.statusBar->setFlagEnable(flag);
      }
      return ox3::rc_ok;
    case opt_tool_bar_style: {
      // The initial value just gives the variable a defined content; it is not used, since a word
      // without a match returns on the next lines.
      sidebarWidgetConfiguration::toolbar_style style = sidebarWidgetConfiguration::toolbar_none;
      if (!optionCommandsNamed(word, kOptionCommandsToolBarStyles, style))
        return command.fail(optionCommandsNone(word, optionCommandsListed(kOptionCommandsToolBarStyles)));
      // The styles are compared, not the words, so "permanent" after "permanent_top" counts as no
      // change.
      if (style == w.sidebarSettings().toolbarStyle) return ox3::rc_ok;
      w.sidebarSettings().toolbarStyle = style;
      rebuildBarsAfterOption();
      return updateGridAfterOption();
    }
    case opt_side_bar_style: {
      sidebarWidgetConfiguration::sidebar_style style = sidebarWidgetConfiguration::sidebar_off;
      if (!optionCommandsNamed(word, kOptionCommandsSideBarStyles, style))
        return command.fail(optionCommandsNone(word, optionCommandsListed(kOptionCommandsSideBarStyles)));
      // Tested after the word, so a misspelled style is refused even in a viewer without a side
      // bar, while a valid one is accepted there without effect.
      if (w.sideBar == nullptr) return ox3::rc_ok;
      w.sideBar->setSidebarStyle(style);
      return updateGridAfterOption();
    }
    case opt_use_notebook_with_tabs:
      if (flag == c.useNotebookWithTabs) return ox3::rc_ok;
      c.useNotebookWithTabs = flag;
      rebuildBarsAfterOption();
      return updateGridAfterOption();
    case opt_toolbar_button_style: {
      unsigned style = 0;
      // The lookup ignores case, but the refusal repeats the argument as written.
      if (!optionCommandsToolBarButtonStyle(optionCommandsLower(command.getStringArgument(0)), style))
        return command.fail(optionCommandsNone(command.getStringArgument(0), optionCommandsToolBarButtonStylesListed()));
      // The style belongs to the global timer's system settings, not to the configuration, and
      // this case does not refresh the configuration grid.
      if (style != w.globalTimer().toolBarButtonStyle) {
        w.globalTimer().setSystemToolBarButtonStyle(style);
        rebuildBarsAfterOption();
      }
      return ox3::rc_ok;
    }
    case opt_show_menu_bar: {
      // Read from the numeric arguments, whereas the status bar and notebook options above use
      // flagValue. Each option must be read from the field its command fills.
      const bool shown = command.getDoubleArgAsBool(0, true);
      if (shown == w.sidebarSettings().showMenuBar) return ox3::rc_ok;
      w.sidebarSettings().showMenuBar = shown;
      rebuildBarsAfterOption();
      return updateGridAfterOption();
    }
    default: return -1;
  }
}

// Each case decides for itself what has to follow the stored setting: a grid refresh, a browser
// update, a redraw, a rebuild of the bars or an action to the notebook pages.
int wxZeruZarurereWidgetImpl::cOptionCommands::executeAppearanceOption() {
  const bool flag = command.flagValue;
  const bool boolean = command.getDoubleArgAsBool(0, true);
  const std::string& word = command.textArgument;
  switch (number) {
    case opt_use_curve_names_for_internal_dnd:
      c.useCurveNamesForInternalDragAndDrop = flag;
      return updateGridAfterOption();
    case opt_legend_position: {
      // Kept because setDefaultLegendType overwrites the placement, and the choice of log level
      // below needs the old one.
      const unsigned before = c.legendPosition;
      // The word is judged by the configuration itself; the list of names is built just for the
      // refusal.
      if (!c.setDefaultLegendType(word))
        return command.fail(optionCommandsNone(word, optionCommandsLegendPositionsListed()));
      // The placement is the default of plots made later; a plot shown
      // keeps the legend its user may have placed. A client may set the
      // placement it has before each plot it makes: a placement that stays
      // is no news.
      const std::string text = "The legend of plots made from now on is \"" +
                               zeruZarurereConfiguration::legend_position_to_string(c.legendPosition) +
                               "\"; the plots shown keep theirs.";
      if (c.legendPosition == before)
        w.logger().debugMsg(text);
      else
        w.logger().infoMsg(text);
      return updateGridAfterOption();
    }
    case opt_unzoom_when_curve_is_added: c.unzoomWhenCurveIsAdded = flag; return updateGridAfterOption();
    case opt_show_browser_header:
      if (w.browserPage == nullptr)
        return command.fail("the viewer has no browser, whose header it would show or hide");
      // The command itself travels as the action, and its handled mark tells whether a receiver
      // took it, so here success is not assumed.
      w.executeAction(command);
      return command.handled ? int(ox3::rc_ok) : int(ox3::rc_failed);
    case opt_browser_use_full_hierarchical_names:
      c.browserFullHierarchicalNames = flag;
      // The browser is updated after the flag is stored, so that it can show the names in the
      // newly chosen form.
      w.updateBrowser();
      return updateGridAfterOption();
    case opt_browser_colorize_curves: {
      unsigned colorization = 0;
      // "Text" is lower-cased to "text" and gives 1. The result goes into a local variable first,
      // so a refusal leaves the stored colorization as it was.
      if (!optionCommandsNamed(optionCommandsLower(command.getStringArgument(0)), kOptionCommandsBrowserColorizations,
                               colorization))
        return command.fail(
            optionCommandsNone(command.getStringArgument(0), optionCommandsListed(kOptionCommandsBrowserColorizations)));
      c.browserColorization = colorization;
      rebuildBarsAfterOption();
      return ox3::rc_ok;
    }
    case opt_text_highlight_background_color:
      w.globalTimer().setSystemColor(oxSystemSettings::col_selection_background, unsigned(command.getIntArgument(0)));
      w.redraw();
      return ox3::rc_ok;
    case opt_default_background_color:
      // Widget and window backgrounds get the same colour, and one redraw after the loop serves
      // both.
      for (auto colour : {oxSystemSettings::col_widget_background, oxSystemSettings::col_window_background})
        w.globalTimer().setSystemColor(colour, unsigned(command.getIntArgument(0)));
      w.redraw();
      return ox3::rc_ok;
    case opt_tooltip_background_color:
    case opt_tooltip_text_color:
      // Two options share this case and differ in which system colour they set. Neither asks for a
      // redraw, unlike the other colour options here.
      w.globalTimer().setSystemColor(number == opt_tooltip_background_color ? oxSystemSettings::col_tool_tip_background
                                                                          : oxSystemSettings::col_tool_tip_text,
                                   unsigned(command.getIntArgument(0)));
      return ox3::rc_ok;
    case opt_zoom_box_color:
      // Stored in the viewer's configuration, whereas the colours above go to the system settings.
      c.zoomBoxColor = unsigned(command.getIntArgument(0));
      w.redraw();
      return ox3::rc_ok;
    case opt_use_white_background: {
      // The flag is set before the action goes out, so a page that reads the configuration on
      // receiving it finds the new background.
      c.setFlagUseWhiteBackground(boolean);
      // The pages of both notebooks are told the configuration changed.
      wxZeruZarurereAction all(true, act_configuration_changed);
      w.executeActionInNotebook(all);
      return ox3::rc_ok;
    }
    case opt_default_curve_point_style:
      // The name is checked before either symbol is set, so a refused one leaves the default style
      // whole. listed lives as long as the if statement, which includes the refusal on the next
      // line.
      if (std::string listed; !optionCommandsSymbol(command.getStringArgument(0), listed))
        return command.fail(optionCommandsNone(command.getStringArgument(0), listed));
      // One name sets the symbol of both the real and the imaginary part, which keeps them alike.
      c.defaultCurveStyle.setSymbolReal(command.getStringArgument(0));
      c.defaultCurveStyle.setSymbolImag(command.getStringArgument(0));
      return ox3::rc_ok;
    default: return -1;
  }
}

// These options are passed on as actions, and rc_ok here means that the action was sent, not that
// it took effect. What can be checked is therefore checked before sending.
int wxZeruZarurereWidgetImpl::cOptionCommands::executeOptionOfActionHandler() {
  // The action handler reports no success of its own.
  switch (number) {
    case opt_time_zone:
    case opt_minimum_analog_plot_height:
    case opt_minimum_analog_plot_width: w.executeAction(command); return ox3::rc_ok;
    case opt_utc_offset:
      // Without a number there is no offset to apply, so nothing is sent.
      if (command.doubleArguments.empty()) return ox3::rc_failed;
      w.executeAction(command);
      return ox3::rc_ok;
    case opt_incremental_file_reload:
    case opt_file_can_be_closed_by_user: {
      // A copy, because argument 0 may be overwritten below and the refusal quotes what the user
      // gave.
      const std::string named = command.getStringArgument(0);
      const std::string file = w.openFileNamed(named);
      if (file.empty())
        return command.fail("No open file or section is named \"" + named +
                            "\" (the option takes a file or a section name, as reload_file does).");
      // A section name is replaced by the file it was resolved to, so the action carries a file
      // whichever of the two was given. The command keeps the replaced argument after the call.
      command.setStringArgument(file, 0);
      w.executeAction(command);
      return ox3::rc_ok;
    }
    default: return -1;
  }
}

// A case that breaks reaches the grid refresh at the end, while an early return marks a refused
// value, which changes no setting and leaves the grid alone.
int wxZeruZarurereWidgetImpl::cOptionCommands::executeAnalysisOption() {
  const bool boolean = command.getDoubleArgAsBool(0, true);
  // Read once for all the cases that take a real; cases whose value comes from another field
  // ignore it.
  const double real = command.getDoubleArg(0, 0.0);
  auto& fft = c.fft;
  auto& eye = c.eyeDiagram;
  switch (number) {
    case opt_cursor_snap_to_grid: c.snapToExistingXValues = command.flagValue; break;
    case opt_fft_parameter_inverse: fft.setFlagFreqToTime(boolean); break;
    case opt_fft_parameter_normalize: fft.setFlagNormalize(boolean); break;
    case opt_fft_parameter_normalize_inverse: fft.setFlagNormalizeInverse(boolean); break;
    case opt_fft_parameter_nb_time_samples:
    case opt_fft_parameter_oversampling_factor: {
      long long count = 0;
      // A NaN, an infinity or a real beyond the 64-bit range fails here, before either setter is
      // called. A value such as 1024.9 is passed on as 1024.
      if (!optionCommandsCount(real, count)) return ox3::rc_failed;
      if (number == opt_fft_parameter_nb_time_samples)
        fft.setDimension(count);
      else
        fft.setOverSamplingFactor(count);
      break;
    }
    // The first number is the start of the interval and the second its end.
    case opt_fft_parameter_interval: fft.restrictToInterval(real, command.getDoubleArg(1, 0.0)); break;
    case opt_fft_parameter_sampling_frequency: fft.setSamplingFrequency(real); break;
    case opt_fft_parameter_fundamental_frequency: fft.setFundamentalFrequency(real); break;
    case opt_fft_parameter_extract_frequency_from_data: fft.flagExtractFrequencyFromData = boolean; break;
    case opt_fft_parameter_extract_interval_from_cursors: fft.flagExtractIntervalFromCursors = boolean; break;
    case opt_fft_parameter_generate_resampled_curves: fft.setFlagGenerateResampledCurves(boolean); break;
    // The convolution options take their value from numberArgument and flagValue, whereas the FFT
    // and eye-diagram options around them read the argument lists.
    case opt_convolution_parameter_sampling_frequency:
      c.convolution.setSamplingFrequency(command.numberArgument);
      break;
    case opt_convolution_parameter_periodic: c.convolution.setFlagPeriodicConvolution(command.flagValue); break;
    case opt_eye_diagram_bit_rate: eye.setTimeInterval(real); break;
    case opt_eye_diagram_interval_start: eye.setIntervalStart(real); break;
    case opt_eye_diagram_interval_end: eye.setIntervalEnd(real); break;
    case opt_eye_diagram_restrict_to_interval: eye.setFlagRestrictToInterval(boolean); break;
    case opt_eye_diagram_trigger_mode:
      // Checked first, so that setTriggerMode is called just for a mode that was found.
      if (const std::string refusal = optionCommandsTriggerRefusal(command); !refusal.empty())
        return command.fail(refusal);
      // The same test as in optionCommandsTriggerRefusal, so the argument applied is the one that
      // was checked. The two must change together.
      if (!command.intArguments.empty())
        eye.setTriggerMode(unsigned(command.getIntArgument(0)));
      else
        eye.setTriggerMode(command.getStringArgument(0));
      break;
    case opt_eye_diagram_number_of_intervals:
      // At least one interval has to be shown: 0 and negative numbers fail and the present number
      // stays.
      if (command.getIntArgument(0) <= 0) return ox3::rc_failed;
      eye.setNumberShownIntervals(double(command.getIntArgument(0)));
      break;
    case opt_eye_diagram_low_level: eye.setLevelComputationIntervalLower(real); break;
    case opt_eye_diagram_high_level: eye.setLevelComputationIntervalUpper(real); break;
    case opt_eye_diagram_rise_time_low_level: eye.setRiseFallTimeComputationLowerThreshold(real); break;
    case opt_eye_diagram_rise_time_high_level: eye.setRiseFallTimeComputationUpperThreshold(real); break;
    case opt_eye_diagram_show_curve_density: eye.setFlagShowCurveDensity(boolean); break;
    case opt_eye_diagram_show_unfolded: eye.setFlagShowUnfolded(boolean); break;
    case opt_eye_diagram_show_vertical_cut: eye.setFlagShowVertical(boolean); break;
    case opt_eye_diagram_show_horizontal_cut: eye.setFlagShowHorizontal(boolean); break;
    case opt_eye_diagram_auto_zoom_unfolded: eye.setFlagAutoZoomUnfolded(boolean); break;
    case opt_eye_diagram_rising_edge_trigger_level: eye.setRisingEdgeTriggerLevel(real); break;
    case opt_eye_diagram_falling_edge_trigger_level: eye.setFallingEdgeTriggerLevel(real); break;
    case opt_data_reduction_tolerance:
      // The tolerance is element 0 of the list, which must exist before it is written, so an empty
      // list is given its default parameters first.
      if (c.reduction.doubleOptions.empty()) c.reduction.setDefaultReductionParameters();
      c.reduction.doubleOptions[0] = command.getDoubleArg(0, 0.001);
      break;
    default: return -1;
  }
  // Reached by each case that breaks, so a new case that stores a setting gets the grid refresh by
  // ending with break.
  return updateGridAfterOption();
}

// Options that merely store a flag and refresh the grid are found in a table first; those with a
// further effect or another type of value are left to the switch.
int wxZeruZarurereWidgetImpl::cOptionCommands::executeTableAndPlotOption() {
  const bool flag = command.flagValue;
  const bool boolean = command.getDoubleArgAsBool(0, true);
  // Shared by the three grid options. It stores the flag, refreshes the configuration grid, then
  // sends an action so that a table already shown is swapped too. If no receiver handles the
  // action the call fails, yet the setting stays stored.
  const auto invertGrid = [&](bool& setting, unsigned action) {
    setting = flag;
    updateGridAfterOption();
    wxZeruZarurereAction sent(false, action, flag);
    w.executeAction(sent);
    // The cast makes both returns of the lambda an int, which its deduced return type requires.
    if (sent.handled) return int(ox3::rc_ok);
    return command.fail("the viewer has no \"Measurements\" page, whose table it would swap; the setting is kept "
                        "for the tables made later");
  };
  using configuration_type = wxZeruZarurereConfiguration;
  // The options that set one flag of the spreadsheet or the parser.
  static constexpr std::pair<act_type, bool configuration_type::*> flagOptions[] = {
      {opt_spreadsheet_accept_several_sweep_variables, &configuration_type::spreadsheetAcceptSeveralSweepVariables},
      {opt_spreadsheet_split_complex_curves, &configuration_type::spreadsheetSplitComplexCurves},
      {opt_spreadsheet_interpolate_missing_values, &configuration_type::spreadsheetInterpolateMissingValues},
      {opt_spreadsheet_invert_rows_and_columns, &configuration_type::spreadsheetInvertRowsAndColumns},
      {opt_spreadsheet_expand_by_default, &configuration_type::spreadsheetExpandByDefault},
      {opt_spreadsheet_repeat_values, &configuration_type::spreadsheetRepeatValues},
      {opt_parser_generate_sweep_matrices, &configuration_type::parserGenerateSweepMatrices},
      {opt_parser_convert_to_float, &configuration_type::parserConvertToFloat}};
  // Each row pairs an option with a pointer to the configuration member it sets, and c.*setting
  // writes through it. Another option of this plain kind needs a row and no case.
  for (const auto& [option, setting] : flagOptions)
    if (option == number) {
      c.*setting = flag;
      return updateGridAfterOption();
    }
  switch (number) {
    case opt_complex_curve_representation:
      // One number serves plots and spreadsheet, so both show complex values in the same form.
      c.plotComplexRepresentation = c.spreadsheetComplexRepresentation = unsigned(command.integerArgument);
      break;
    case opt_check_x_axis_unit: {
      // Plots and spreadsheet share the choice. Both flags are set before the action below is
      // sent, whose handled mark is not looked at.
      c.checkXAxisUnit = c.checkXAxisUnitInSpreadsheet = flag;
      updateGridAfterOption();
      wxZeruZarurereAction check(false, act_set_active_window);
      w.executeAction(check);
      return ox3::rc_ok;
    }
    // The configuration member is passed by reference, so the lambda writes the setting itself.
    case opt_measurements_invert_grid: return invertGrid(c.measurementsInvertGrid, act_invert_measurements_grid);
    case opt_statistics_invert_grid: return invertGrid(c.statisticsInvertGrid, act_invert_statistics_grid);
    case opt_measurements_eye_diagram_invert_grid: return invertGrid(c.eyeDiagramMeasurementsInvertGrid, act_invert_eye_diagram_grid);
    // This option and the next return at once, without the grid refresh that
    // opt_auto_connect_plots gets by its break.
    case opt_draw_delta_labels: c.drawDeltaLabels = boolean; return ox3::rc_ok;
    case opt_use_graph_instead_of_plot: c.useGraphInsteadOfPlot = boolean; return ox3::rc_ok;
    case opt_auto_connect_plots: c.autoConnectPlots = boolean; break;
    default: return -1;
  }
  return updateGridAfterOption();
}

// The cases store their values for a later export and start none themselves; none of them
// refreshes the configuration grid.
int wxZeruZarurereWidgetImpl::cOptionCommands::executeExportOption() {
  const bool flag = command.flagValue;
  const std::string& word = command.textArgument;
  switch (number) {
    case opt_export_only_interval: c.exportOnlyInterval = flag; return ox3::rc_ok;
    case opt_export_only_highlighted: c.exportOnlyHighlighted = flag; return ox3::rc_ok;
    case opt_export_only_selected: c.exportOnlySelected = flag; return ox3::rc_ok;
    case opt_export_only_visible: c.exportOnlyVisible = flag; return ox3::rc_ok;
    case opt_export_file_format: {
      // The number beside a name is what is stored, not its position: "html" stands second but
      // gives 2, and "spice_pwl" gives 1. Names must match in case, so "CSV" is refused.
      const std::pair<const char*, unsigned> formats[] = {{"csv", 0},  {"html", 2}, {"spice_pwl", 1},
                                                          {"tdms", 3}, {"vcd", 4},  {"pwf", 100000},
                                                          {"tmf", 5},  {"amf", 6},  {"matlab", 7}};
      // The lookup writes straight into the stored selection, which an unknown word leaves
      // unchanged.
      if (optionCommandsNamed(word, formats, c.exportSelection)) return ox3::rc_ok;
      return command.fail("\"" + word + "\" is no export file format; the formats are " +
                          optionCommandsListed(formats) + ".");
    }
    case opt_export_precision: c.exportPrecision = unsigned(command.integerArgument); return ox3::rc_ok;
    case opt_export_error: c.exportSweepValuesRelativeError = command.numberArgument; return ox3::rc_ok;
    case opt_export_separator: c.exportSeparator = word; return ox3::rc_ok;
    case opt_export_text_delimiter: c.exportTextDelimiter = word; return ox3::rc_ok;
    case opt_export_invert_row_cols:
      // The flag is kept twice, the second time for plot exports, and one option sets both so that
      // they agree.
      c.exportInvertRowsAndColumns = c.plotExportInvertRowsAndColumns = flag;
      return ox3::rc_ok;
    case opt_export_interpolate:
      c.exportInterpolate = flag;
      // The dialog has its own copy of the flag, which is brought into line here.
      c.exportInterpolateInDialog = c.exportInterpolate;
      return ox3::rc_ok;
    case opt_export_file_name: c.exportFileName = command.getStringArgument(0); return ox3::rc_ok;
    case opt_export_as_image_directory_name:
      c.lastExportAsImageDirectory = command.getStringArgument(0);
      return ox3::rc_ok;
    // No family is left after this one, so the caller of executeOptionCommand gets this -1.
    default: return -1;
  }
}
