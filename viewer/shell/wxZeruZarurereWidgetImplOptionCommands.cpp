// The dispatcher's share of the options: the settings it applies itself,
// and the result codes of the options the action handler applies.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "gui/panels/wxCustomStatusBarImpl.h"
#include "gui/panels/wxSidebarWidget.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/shell/wxZeruZarurereWidgetImpl.h"

namespace {

std::string optionCommandsLower(std::string word) {
  std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return word;
}

// The real truncated toward zero when it is finite and fits a signed 64-bit
// count; converting any other real would be undefined.
bool optionCommandsCount(double value, long long& count) {
  if (!std::isfinite(value)) return false;
  const double truncated = std::trunc(value);
  if (truncated < -9223372036854775808.0 || truncated >= 9223372036854775808.0) return false;
  count = static_cast<long long>(truncated);
  return true;
}

}  // namespace

int wxZeruZarurereWidgetImpl::executeOptionCommand(wxZeruZarurereCommand& command) {
  const unsigned number = command.actionNumber();
  if (number < 494 || number > 591) return -1;
  wxZeruZarurereConfiguration& c = configuration;
  const bool flag = command.flagValue;
  const bool boolean = command.getDoubleArgAsBool(0, true);
  const double real = command.getDoubleArg(0, 0.0);
  const std::string& word = command.textArgument;
  auto grid = [&] {
    updateConfigurationGrid();
    return int(ox3::rc_ok);
  };
  auto rebuildBars = [&] {
    c.rebuildBarsPending = true;
    rebuildLayout();
  };
  auto bothNotebooks = [&](unsigned action) {
    wxZeruZarurereAction all(true, action);
    executeActionInNotebook(all);
  };
  auto sentToViewer = [&](unsigned action, bool argument) {
    wxZeruZarurereAction sent(false, action, argument);
    executeAction(sent);
    return sent.handled ? int(ox3::rc_ok) : int(ox3::rc_failed);
  };
  auto& fft = c.fft;
  auto& eye = c.eyeDiagram;
  switch (number) {
    // ---- GUI and appearance
    case 494:
      if (statusBar != nullptr) {
        c.enableStatusBar = flag;
        statusBar->setFlagEnable(flag);
      }
      return ox3::rc_ok;
    case 495: {
      using namespace sidebarWidgetConfiguration;
      toolbar_style style = toolbar_none;
      if (word == "permanent" || word == "permanent_top")
        style = toolbar_permanent_top;
      else if (word == "in_sidebar")
        style = toolbar_in_sidebar;
      else if (word == "permanent_left")
        style = toolbar_permanent_left;
      else if (word == "permanent_right")
        style = toolbar_permanent_right;
      else if (word != "none")
        return ox3::rc_failed;
      if (style == sidebarSettings().toolbarStyle) return ox3::rc_ok;
      sidebarSettings().toolbarStyle = style;
      rebuildBars();
      return grid();
    }
    case 496: {
      using namespace sidebarWidgetConfiguration;
      if (sideBar == nullptr) return ox3::rc_ok;
      const std::pair<const char*, unsigned> styles[] = {{"permanent", 4},      {"permanent_left", 4},
                                                         {"permanent_right", 5}, {"temporary", 2},
                                                         {"temporary_left", 2},  {"temporary_right", 3},
                                                         {"none", 0}};
      for (const auto& [name, style] : styles)
        if (word == name) {
          sideBar->setSidebarStyle(sidebar_style(style));
          break;
        }
      return grid();
    }
    case 497:
      if (flag == c.useNotebookWithTabs) return ox3::rc_ok;
      c.useNotebookWithTabs = flag;
      rebuildBars();
      return grid();
    case 498: c.useCurveNamesForInternalDragAndDrop = flag; return grid();
    case 499: return c.setDefaultLegendType(word) ? grid() : int(ox3::rc_failed);
    case 500: c.unzoomWhenCurveIsAdded = flag; return grid();
    case 501:
      c.browserFullHierarchicalNames = flag;
      updateBrowser();
      return grid();
    case 502: {
      const std::string name = optionCommandsLower(command.getStringArgument(0));
      const char* names[] = {"none", "text", "background"};
      const auto found = std::find_if(std::begin(names), std::end(names), [&](const char* n) { return name == n; });
      if (found == std::end(names)) return ox3::rc_failed;
      c.browserColorization = unsigned(found - std::begin(names));
      rebuildBars();
      return ox3::rc_ok;
    }
    case 503: {
      const std::string name = optionCommandsLower(command.getStringArgument(0));
      for (unsigned style = 0; style < 2; ++style) {
        if (name != optionCommandsLower(cOxSystemSettings::getSystemToolBarButtonStyleAsString(int(style)))) continue;
        if (style != globalTimer().toolBarButtonStyle) {
          globalTimer().setSystemToolBarButtonStyle(style);
          rebuildBars();
        }
        return ox3::rc_ok;
      }
      return ox3::rc_failed;
    }
    case 504:
      globalTimer().setSystemColor(oxSystemSettings::color_type(14), unsigned(command.getIntArgument(0)));
      redraw();
      return ox3::rc_ok;
    case 505:
      if (boolean == sidebarSettings().showMenuBar) return ox3::rc_ok;
      sidebarSettings().showMenuBar = boolean;
      rebuildBars();
      return grid();
    case 506:
      for (unsigned index : {18u, 8u})
        globalTimer().setSystemColor(oxSystemSettings::color_type(index), unsigned(command.getIntArgument(0)));
      redraw();
      return ox3::rc_ok;
    case 507:
    case 508:
      globalTimer().setSystemColor(oxSystemSettings::color_type(number == 507 ? 28 : 29),
                                   unsigned(command.getIntArgument(0)));
      return ox3::rc_ok;
    case 509:
      c.zoomBoxColor = unsigned(command.getIntArgument(0));
      redraw();
      return ox3::rc_ok;
    case 510:
      c.setFlagUseWhiteBackground(boolean);
      bothNotebooks(64);
      return ox3::rc_ok;
    case 511:
      c.defaultCurveStyle.setSymbolReal(command.getStringArgument(0));
      c.defaultCurveStyle.setSymbolImag(command.getStringArgument(0));
      return ox3::rc_ok;

    // ---- carried out by the action handler, which reports no success
    case 568:
    case 589:
    case 590: executeAction(command); return ox3::rc_ok;
    case 569:
      if (command.doubleArguments.empty()) return ox3::rc_failed;
      executeAction(command);
      return ox3::rc_ok;
    case 587:
    case 588: {
      const bool loaded = dataFile.findDbSupportPtr(command.getStringArgument(0)) != nullptr;
      executeAction(command);
      return loaded ? ox3::rc_ok : ox3::rc_failed;
    }

    // ---- analyses
    case 524: c.snapToExistingXValues = flag; return grid();
    case 525: fft.setFlagFreqToTime(boolean); return grid();
    case 526: fft.setFlagNormalize(boolean); return grid();
    case 527: fft.setFlagNormalizeInverse(boolean); return grid();
    case 528:
    case 529: {
      long long count = 0;
      if (!optionCommandsCount(real, count)) return ox3::rc_failed;
      if (number == 528)
        fft.setDimension(count);
      else
        fft.setOverSamplingFactor(count);
      return grid();
    }
    case 530: fft.restrictToInterval(real, command.getDoubleArg(1, 0.0)); return grid();
    case 531: fft.setSamplingFrequency(real); return grid();
    case 532: fft.setFundamentalFrequency(real); return grid();
    case 533: fft.flagExtractFrequencyFromData = boolean; return grid();
    case 534: fft.flagExtractIntervalFromCursors = boolean; return grid();
    case 535: fft.setFlagGenerateResampledCurves(boolean); return grid();
    case 536: c.convolution.setSamplingFrequency(command.numberArgument); return grid();
    case 537: c.convolution.setFlagPeriodicConvolution(flag); return grid();
    case 551: eye.setTimeInterval(real); return grid();
    case 552: eye.setIntervalStart(real); return grid();
    case 553: eye.setIntervalEnd(real); return grid();
    case 554: eye.setFlagRestrictToInterval(boolean); return grid();
    case 555:
      if (!command.intArguments.empty())
        eye.setTriggerMode(unsigned(command.getIntArgument(0)));
      else
        eye.setTriggerMode(command.getStringArgument(0));
      return grid();
    case 556:
      if (command.getIntArgument(0) <= 0) return ox3::rc_failed;
      eye.setNumberShownIntervals(double(command.getIntArgument(0)));
      return grid();
    case 557: eye.setLevelComputationIntervalLower(real); return grid();
    case 558: eye.setLevelComputationIntervalUpper(real); return grid();
    case 559: eye.setRiseFallTimeComputationLowerThreshold(real); return grid();
    case 560: eye.setRiseFallTimeComputationUpperThreshold(real); return grid();
    case 561: eye.setFlagShowCurveDensity(boolean); return grid();
    case 562: eye.setFlagShowUnfolded(boolean); return grid();
    case 563: eye.setFlagShowVertical(boolean); return grid();
    case 564: eye.setFlagShowHorizontal(boolean); return grid();
    case 565: eye.setFlagAutoZoomUnfolded(boolean); return grid();
    case 566: eye.setRisingEdgeTriggerLevel(real); return grid();
    case 567: eye.setFallingEdgeTriggerLevel(real); return grid();
    case 572:
      if (c.reduction.doubleOptions.empty()) c.reduction.setDefaultReductionParameters();
      c.reduction.doubleOptions[0] = command.getDoubleArg(0, 0.001);
      return grid();

    // ---- spreadsheet, measurements, parser and plots
    case 538: c.spreadsheetAcceptSeveralSweepVariables = flag; return grid();
    case 539: c.spreadsheetSplitComplexCurves = flag; return grid();
    case 540: c.spreadsheetInterpolateMissingValues = flag; return grid();
    case 541: c.spreadsheetInvertRowsAndColumns = flag; return grid();
    case 542: c.spreadsheetExpandByDefault = flag; return grid();
    case 543: c.spreadsheetRepeatValues = flag; return grid();
    case 544:
      c.plotComplexRepresentation = c.spreadsheetComplexRepresentation = unsigned(command.integerArgument);
      return grid();
    case 545: {
      c.checkXAxisUnit = c.checkXAxisUnitInSpreadsheet = flag;
      grid();
      wxZeruZarurereAction check(false, 20);
      executeAction(check);
      return ox3::rc_ok;
    }
    case 546: c.measurementsInvertGrid = flag; grid(); return sentToViewer(121, flag);
    case 547: c.statisticsInvertGrid = flag; grid(); return sentToViewer(122, flag);
    case 548: c.eyeDiagramMeasurementsInvertGrid = flag; grid(); return sentToViewer(123, flag);
    case 549: c.parserGenerateSweepMatrices = flag; return grid();
    case 550: c.parserConvertToFloat = flag; return grid();
    case 570: c.drawDeltaLabels = boolean; return ox3::rc_ok;
    case 571: c.useGraphInsteadOfPlot = boolean; return ox3::rc_ok;
    case 586: c.autoConnectPlots = boolean; return grid();

    // ---- export
    case 573: c.exportOnlyInterval = flag; return ox3::rc_ok;
    case 574: c.exportOnlyHighlighted = flag; return ox3::rc_ok;
    case 575: c.exportOnlySelected = flag; return ox3::rc_ok;
    case 576: c.exportOnlyVisible = flag; return ox3::rc_ok;
    case 577: {
      const std::pair<const char*, unsigned> formats[] = {{"csv", 0},  {"html", 2}, {"spice_pwl", 1},
                                                          {"tdms", 3}, {"vcd", 4},  {"pwf", 100000},
                                                          {"tmf", 5},  {"amf", 6},  {"matlab", 7}};
      for (const auto& [name, selection] : formats)
        if (word == name) {
          c.exportSelection = selection;
          return ox3::rc_ok;
        }
      return ox3::rc_failed;
    }
    case 578: c.exportPrecision = unsigned(command.integerArgument); return ox3::rc_ok;
    case 579: c.exportSweepValuesRelativeError = command.numberArgument; return ox3::rc_ok;
    case 580: c.exportSeparator = word; return ox3::rc_ok;
    case 581: c.exportTextDelimiter = word; return ox3::rc_ok;
    case 582: c.exportInvertRowsAndColumns = c.plotExportInvertRowsAndColumns = flag; return ox3::rc_ok;
    case 583:
      c.exportInterpolate = flag;
      c.exportInterpolateInDialog = c.exportInterpolate;
      return ox3::rc_ok;
    case 584: c.exportFileName = command.getStringArgument(0); return ox3::rc_ok;
    case 585: c.lastExportAsImageDirectory = command.getStringArgument(0); return ox3::rc_ok;
    default: return -1;
  }
}
