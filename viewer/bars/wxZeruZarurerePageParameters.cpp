// The "Page Parameters" side-bar page and its property grid.
#include "viewer/bars/wxZeruZarurerePageParameters.h"

#include <cmath>

#include "gui/framework/cOxBoxSizer.h"
#include "gui/framework/cOxMenuEntry.h"
#include "gui/framework/cOxSystemSettings.h"
#include "viewer/bars/wxZeruZarurereBarsActionNumbers.h"
#include "viewer/commands/wxZeruZarurereAction.h"
#include "viewer/commands/wxZeruZarurereActionNumbers.h"
#include "viewer/configuration/wxWaveEyeDiagramConfiguration.h"
#include "viewer/configuration/wxWaveFFTConfiguration.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/shell/zeruZarurereWindowType.h"
#include "waveform/values/derivedCurveFunction.h"

using namespace zeruZarurereActionNumber;

namespace zeruZarurerePageParameters {

namespace {

// Page kinds by their number (zeruZarurereWidgetVirtual::window_type).
enum pageParametersKind : unsigned {
  // These values are compared with flags.windowType, and wxZeruZarurerePageParameters switches
  // over the same number by the window_type names, so the two sets must agree. A number without a
  // name here falls into the default branch of updateProperties and gets no rows.
  pageParametersAnalog = 1,
  pageParametersConnected = 2,
  pageParametersSpreadsheet = 3,
  pageParametersEye = 4,
  pageParametersFFT = 5,
  pageParametersCalculator = 11,
  pageParametersPlugin = 12,
  pageParametersReduction = 14,
};

// Grid-line rows: label and bit (3 x level + axis).
struct pageParametersGridRow {
  const char* label;
  // Level 0 is the zero line, 1 coarse and 2 fine; axis 0 is X, 1 is Y and 2 the second Y. The
  // fine Y axis grid is thus 3 x 2 + 1 = 7.
  unsigned bit;
};
// The highest bit is 8, which is why updateAnalogPlotGrid wants at least nine elements in
// gridLines.
constexpr pageParametersGridRow pageParametersGridRows[] = {
    {"X axis zero line", 0},        {"Coarse X axis grid", 3},        {"Fine X axis grid", 6},
    {"Y Axis zero line", 1},        {"Coarse Y axis grid", 4},        {"Fine Y axis grid", 7},
    {"Second Y axis zero line", 2}, {"Coarse second Y axis grid", 5}, {"Fine second Y axis grid", 8},
};

using pageParametersConversion = ox3::derivedCurveFunction::complex_data_conversion_type;

pageParametersConversion pageParametersConversionAt(unsigned index) {
  // Preset so that the result is defined even if the lookup leaves the variable alone. The index
  // is not checked here; callers keep it below the number of names.
  pageParametersConversion conversion = pageParametersConversion(3);
  ox3::derivedCurveFunction::conversion_type_to_string(index, conversion);
  return conversion;
}

}  // namespace

// Loads the conversion names once. Their position in the list is the conversion index, so the
// index edited in the enum row can be passed straight to pageParametersConversionAt.
wxPageParametersGrid::wxPageParametersGrid(gtkOxWidget* parent, wxZeruZarurereConfiguration& configuration,
                                           wxZeruZarurereWidgetVirtual& host)
    : wxTreeGridProperties(parent, configuration, *this), viewerConfiguration(configuration), callback(host) {
  setWidgetLabel("wxPageParametersGrid");
  flags.clearMenuActivationFlags();
  enableLevelDependentSorting("", "");
  nbOfRowsForColWidth = 100000;
  columnLabels[0] = "Parameters";
  // Written to the shared configuration, not to a copy, so other users of that object see the
  // change.
  configuration.expandLevel = 0;
  const unsigned names = ox3::derivedCurveFunction::get_nb_conversion_type_strings();
  for (unsigned i = 0; i < names; ++i) {
    // The lookup also returns the conversion value, which is not needed here; only the name is
    // kept.
    pageParametersConversion ignored{};
    complexConversionNames.push_back(ox3::derivedCurveFunction::conversion_type_to_string(i, ignored));
  }
  dataChanged(false, true);
}

void wxPageParametersGrid::setTitle(const std::string& title) { columnLabels[0] = title; }

void wxPageParametersGrid::enableRow(unsigned entry, bool enable) {
  // noEntry means that the row was not added for the current page kind, so callers need not check
  // for it themselves.
  if (entry != noEntry) enableEntry(entry, enable);
}

// Takes over the record and shows it. The rows are bound to members of this object, so for the
// same page kind it is enough to overwrite the values and redraw. Another kind clears the grid and
// adds its rows anew; going from 1 to 2 does so too, although both kinds have the same rows.
void wxPageParametersGrid::updateProperties(const zeruZarurereClipBoard::cMenuActivationFlags& record,
                                            bool dialogMode) {
  flags = record;
  const bool rebuild = flags.windowType != lastWindowType;
  if (rebuild) {
    clear();
    // The old indices would point into the cleared grid. The update method for the new kind sets
    // those it uses, and the others stay noEntry.
    logXAxisEntry = legendEntry = repeatValuesEntry = noEntry;
  }
  switch (flags.windowType) {
    case pageParametersAnalog:
    case pageParametersConnected:
    case pageParametersPlugin:
      setTitle("Analog Plot Parameters");
      updateAnalogPlotParameters(rebuild, false);
      updateAnalogPlotGrid(rebuild);
      break;
    case pageParametersCalculator: updateCalculator(rebuild); break;
    case pageParametersSpreadsheet: updateSpreadsheet(rebuild); break;
    case pageParametersEye:
    case pageParametersFFT:
    case pageParametersReduction: updateAnalysis(rebuild, dialogMode); break;
    default: break;
  }
  // Updated only after the switch, as rebuild compares against the previous kind. The page and
  // setComplexConversion read it later to tell which kind the rows belong to.
  lastWindowType = flags.windowType;
  if (rebuild) {
    finishedAddingProperties();
    dataChanged(false, true);
  } else {
    redraw(true, true);
  }
}

// Used on its own for analog pages and as part of the calculator and analysis pages. With
// withGroup the rows get an expander of their own; the calculator passes false because it has
// already opened one around them.
void wxPageParametersGrid::updateAnalogPlotParameters(bool rebuild, bool withGroup) {
  // The enum row edits an index, not the conversion, so the index is looked up anew on each
  // update. A conversion that matches no name shows as entry 0.
  complexConversionIndex = 0;
  for (unsigned i = 0; i < complexConversionNames.size(); ++i) {
    if (pageParametersConversionAt(i) != flags.complexConversion) continue;
    complexConversionIndex = i;
    break;
  }
  if (rebuild) {
    using zeruZarurereConfiguration::cConfigData;
    if (withGroup) addPropertyWithExpander("Current Plot", "");
    // Taken before the row is added: with five entries present, the next row gets index 5. A row
    // inserted between this line and the add call would make the index point to the wrong row.
    logXAxisEntry = unsigned(entries.size());
    addRefProperty(cConfigData::getString(zeruZarurereConfiguration::key_logarithmic_x_axis),
                   flags.flagLogarithmicXAxis, true);
    legendEntry = unsigned(entries.size());
    addRefProperty(cConfigData::getString(zeruZarurereConfiguration::key_show_legend), flags.flagLegendShown, true);
    addEnumProperty("Complex curve representation", complexConversionIndex, complexConversionNames, true);
    // Bound to the setting itself: it takes effect at once, apart from
    // Apply and Cancel.
    addRefProperty("Check X axis unit", viewerConfiguration.checkXAxisUnit, true);
    if (withGroup) finishedExpander();
  }
  // Runs on every update, not just on a rebuild, because the record may change these states while
  // the page kind stays the same.
  enableRow(logXAxisEntry, !flags.flagNoCurves);
  enableRow(legendEntry, flags.flagLegendCanBeToggled);
}

void wxPageParametersGrid::updateAnalogPlotGrid(bool rebuild) {
  // With eight or fewer elements the whole group is left out, since the row for bit 8 would reach
  // past the end. No refresh is needed without a rebuild: the rows are bound to flags.gridLines.
  if (!rebuild || flags.gridLines.size() <= 8) return;
  addPropertyWithExpander("Grid", "");
  for (const pageParametersGridRow& row : pageParametersGridRows)
    addBoolVectorProperty(row.label, flags.gridLines, row.bit, true);
  finishedExpander();
}

void wxPageParametersGrid::updateCalculator(bool rebuild) {
  setTitle("Calculator Parameters");
  if (rebuild) {
    addRefProperty("Show Calculator Keyboard", flags.showCalculatorKeyboard, true);
    // This expander stays open across the next two calls, so that the plot and grid rows land
    // inside it. It is closed at the end under the same rebuild condition; the two must stay
    // paired.
    addPropertyWithExpander("Plot Window", "");
  }
  updateAnalogPlotParameters(rebuild, false);
  updateAnalogPlotGrid(rebuild);
  if (rebuild) finishedExpander();
}

void wxPageParametersGrid::updateSpreadsheet(bool rebuild) {
  setTitle("Spreadsheet Parameters");
  if (rebuild) {
    addRefProperty("Split complex curves", flags.flagSplitComplexCurves, true);
    // Bound to the viewer's configuration, unlike its neighbours, which edit the copy in flags and
    // wait for Apply.
    addRefProperty("Check X axis unit", viewerConfiguration.checkXAxisUnitInSpreadsheet, true);
    addRefProperty("Invert rows and columns", flags.flagInvertRowsAndColumns, true);
    addRefProperty("Interpolate missing values", flags.flagInterpolateMissingValues, true);
    repeatValuesEntry = unsigned(entries.size());
    addRefProperty("Repeat values in expander", flags.flagRepeatValuesInExpander, true);
  }
  enableRow(repeatValuesEntry, flags.flagRepeatValuesPossible);
}

// Refreshes the option objects on every call but adds rows only on a rebuild. Any kind other than
// eye and FFT is treated as data reduction, so the caller must pass just these three.
void wxPageParametersGrid::updateAnalysis(bool rebuild, bool dialogMode) {
  const unsigned kind = flags.windowType;
  // Assigned in place: the rows stay bound to these objects.
  if (kind == pageParametersEye) {
    eyeDiagramOptions = ox3::cEyeDiagramAnalysisOptions(flags.analysisOptions);
    setTitle("Eye Diagram Parameters");
  } else if (kind == pageParametersFFT) {
    fftOptions = ox3::cFFTAnalysisOptions(flags.analysisOptions);
    fftResultOptions = ox3::cFFTAnalysisOptions(flags.resultOptions);
    setTitle("FFT Page Parameters");
  } else {
    // The constructor gets a separate copy, so the options in the record cannot be altered through
    // it.
    ox3::cAnalysisOptions stored = flags.analysisOptions;
    reductionConfiguration = ox3::wxWaveReductionConfiguration(stored);
    setTitle("Data Reduction Page Parameters");
  }
  // In dialog mode the current plot and grid rows are left out, and just the analysis groups are
  // shown.
  if (!dialogMode) {
    updateAnalogPlotParameters(rebuild, true);
    updateAnalogPlotGrid(rebuild);
  }
  if (!rebuild) return;
  if (kind == pageParametersEye) {
    addPropertyWithExpander("Eye Diagram Computation", "");
    wxWaveEyeDiagramConfiguration::appendEyeComputationParametersToGrid(eyeDiagramOptions, this, true, true);
    finishedExpander();
    addPropertyWithExpander("Eye Diagram Display", "");
    wxWaveEyeDiagramConfiguration::appendEyeDisplayParametersToGrid(eyeDiagramOptions, this, true);
    finishedExpander();
  } else if (kind == pageParametersFFT) {
    addPropertyWithExpander("FFT Computation", "");
    wxWaveFFTConfiguration::appendFFTComputationParametersToGrid(fftOptions, true, true, this);
    finishedExpander();
    addPropertyWithExpander("FFT Results", "");
    // Shows a second object with the same set of rows. setComplexConversion copies only fftOptions
    // back, so nothing from this group reaches the analysis options.
    wxWaveFFTConfiguration::appendFFTComputationParametersToGrid(fftResultOptions, false, true, this);
    finishedExpander();
  } else {
    addPropertyWithExpander("Data Reduction", "");
    ox3::wxWaveReductionConfiguration::appendReductionComputationParametersToGrid(reductionConfiguration, true,
                                                                                  true, this);
    finishedExpander();
  }
}

// Writes what the rows hold outside the record back into flags: the conversion behind the edited
// index and, for analysis pages, the option object. It must run before flags are read for an
// Apply. An index out of range falls back to 0.
void wxPageParametersGrid::setComplexConversion() {
  flags.complexConversion = pageParametersConversionAt(complexConversionIndex < complexConversionNames.size()
                                                           ? complexConversionIndex
                                                           : 0);
  switch (lastWindowType) {
    case pageParametersFFT: flags.analysisOptions = fftOptions; break;
    case pageParametersReduction: flags.analysisOptions = reductionConfiguration; break;
    case pageParametersEye: flags.analysisOptions = eyeDiagramOptions; break;
    default: break;
  }
}

// The event goes to the owning page, whose on_commandEvent enables the buttons and notes the
// change.
void wxPageParametersGrid::reportEdit() { commandEventFromChild(idValueEdited); }

void wxPageParametersGrid::treeGridVirtualToggleBooleanValue(unsigned column, unsigned row) {
  if (column != 1) return;
  // The base class stores the value before the edit is reported, so the page finds it in place
  // when it reacts. The two setters below keep the same order, and all three ignore every column
  // but 1.
  wxTreeGridProperties::treeGridVirtualToggleBooleanValue(column, row);
  reportEdit();
}

void wxPageParametersGrid::treeGridVirtualSetStringValue(unsigned column, unsigned row, const std::string& text) {
  if (column != 1) return;
  wxTreeGridProperties::treeGridVirtualSetStringValue(column, row, text);
  reportEdit();
}

void wxPageParametersGrid::treeGridVirtualSetIntegerValue(unsigned column, unsigned row, long long value) {
  if (column != 1) return;
  wxTreeGridProperties::treeGridVirtualSetIntegerValue(column, row, value);
  reportEdit();
}

void wxPageParametersGrid::treeGridVirtualTextEditorShown(bool shown) {
  // Keyboard shortcuts are off while the editor is open, so that typed characters are not taken as
  // commands, and on again once it closes.
  wxZeruZarurereAction action(
      false, shown ? act_disable_keyboard_shortcuts : act_enable_keyboard_shortcuts);
  callback.zeruZarurereVirtualCallBackAction(action);
  // Opening the editor already counts as an edit, so Apply can be clicked while the text is still
  // being typed.
  if (shown) reportEdit();
}

}  // namespace zeruZarurerePageParameters

// ---------------------------------------------------------------- page

wxZeruZarurerePageParameters::wxZeruZarurerePageParameters(gtkOxWidget* parent)
    : gtkOxWidget(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_default, 0) {
  setWidgetLabel("wxZeruZarurerePageParameters");
}

// The page is unusable until this has run: before that grid and callback_ are unset and the other
// methods do little or nothing. Both references are kept as pointers, so the objects must outlive
// the page.
void wxZeruZarurerePageParameters::createPage(wxZeruZarurereConfiguration& configuration,
                                              wxZeruZarurereWidgetVirtual& callback) {
  configuration_ = &configuration;
  callback_ = &callback;
  buttonBar = nullptr;
  flagDialogMode = false;
  flagParametersChanged = false;
  buttonBar = new oxBitmapButtonBar(this, true, false);
  const int side = systemSettings().getSystemMetric(oxSystemSettings::metric_small_bar_button);
  buttonBar->setButtonSize(side, side);
  grid = new zeruZarurerePageParameters::wxPageParametersGrid(this, configuration, callback);
  auto* sizer = new cOxBoxSizer(2, 1);
  sizer->addManagedWidget(buttonBar);
  sizer->addManagedWidget(grid);
  // Row 0 holds the button bar, added first. It keeps its height, and spare space goes to the grid
  // below.
  sizer->setRowIsGrowable(0, false);
  setBoxSizer(sizer);
  buttonBar->pushButton(72u, ox3::cOxString("Cancel Changes"), idCancel);
  buttonBar->pushButton(70u, ox3::cOxString("Apply Changes"), idApply);
  buttonBar->pushExpander();
  buttonBar->pushButton(80u, ox3::cOxString(""), idMenu);
}

void wxZeruZarurerePageParameters::updateProperties(const zeruZarurereClipBoard::cMenuActivationFlags& flags,
                                                    bool dialogMode) {
  if (grid == nullptr) return;
  flagDialogMode = dialogMode;
  // Must come before the tooltips are chosen, because the switch below reads the lastWindowType
  // that this call sets.
  grid->updateProperties(flags, dialogMode);
  if (buttonBar != nullptr) {
    buttonBar->enableButton(idCancel, dialogMode);
    // Apply starts disabled and waits for an edit. The analysis pages turn it on again further
    // down, as a computation can be started with unchanged parameters.
    buttonBar->enableButton(idApply, false);
    buttonBar->enableButton(idMenu, false);
  }
  flagParametersChanged = false;
  if (buttonBar != nullptr) {
    buttonBar->setButtonTooltip(idCancel, ox3::cOxString("Cancel Changes"));
    buttonBar->setButtonTooltip(idApply, ox3::cOxString("Apply Changes"));
    const char* compute = nullptr;
    switch (grid->lastWindowType) {
      case zeruZarurereWidgetVirtual::fft: compute = "Compute FFT"; break;
      case zeruZarurereWidgetVirtual::data_reduction: compute = "Compute Data Reduction"; break;
      case zeruZarurereWidgetVirtual::eye_diagram: compute = "Compute Eye Diagram"; break;
      default: break;
    }
    if (compute != nullptr) {
      buttonBar->setButtonTooltip(idApply, ox3::cOxString(compute));
      buttonBar->enableButton(idApply, true);
      buttonBar->enableButton(idMenu, true);
    }
  }
  if (dialogMode) grid->treeGridInternalExpandEffectiveColumn(0);
}

void wxZeruZarurerePageParameters::updateProperties(bool dialogMode) {
  if (grid == nullptr || configuration_ == nullptr) return;
  // A copy: the grid takes it whole, and the viewer's record may change
  // while the rows are rebuilt.
  const zeruZarurereClipBoard::cMenuActivationFlags current = configuration_->menuActivationFlags;
  updateProperties(current, dialogMode);
}

void wxZeruZarurerePageParameters::copyMenuActivation(zeruZarurereClipBoard::cMenuActivationFlags& flags) const {
  // Without a grid the caller's record keeps its old contents.
  if (grid != nullptr) flags = grid->flags;
}

void wxZeruZarurerePageParameters::setFlagParametersChanged(bool changed) {
  if (buttonBar != nullptr) {
    // In dialog mode Cancel stays enabled even when nothing has changed.
    buttonBar->enableButton(idCancel, flagDialogMode || changed);
    buttonBar->enableButton(idApply, changed);
    buttonBar->enableButton(idMenu, changed);
  }
  flagParametersChanged = changed;
}

// Page kinds without a case, such as the calculator, add nothing, and showMenu then opens no
// pop-up. The compute entries are enabled without an edit, while the plain Apply entry needs one.
void wxZeruZarurerePageParameters::buildMenu(ox3::cOxMenuEntry& menu) const {
  if (grid == nullptr) return;
  const bool changed = flagParametersChanged;
  switch (grid->lastWindowType) {
    case zeruZarurereWidgetVirtual::analog:
    case zeruZarurereWidgetVirtual::analog_connected:
    case zeruZarurereWidgetVirtual::spreadsheet:
      menu.pushItem(idCancel, ox3::cOxString("Cancel Changes"), changed);
      menu.pushItem(idApply, ox3::cOxString("Apply Changes"), changed);
      break;
    case zeruZarurereWidgetVirtual::eye_diagram:
      menu.pushItem(idCancel, ox3::cOxString("Cancel Changes"), changed);
      menu.pushItem(idApply, ox3::cOxString("Compute Eye Diagram"), true);
      menu.pushSeparator();
      menu.pushItem(idRestrictToCursors, ox3::cOxString("Restrict To Cursor Interval"), !grid->checkIfPlotIsEmpty());
      break;
    case zeruZarurereWidgetVirtual::fft: {
      menu.pushItem(idCancel, ox3::cOxString("Cancel Changes"), changed);
      menu.pushItem(idApply, ox3::cOxString("Compute FFT"), true);
      menu.pushSeparator();
      menu.pushItem(idRestrictToCursors, ox3::cOxString("Restrict To Cursor Interval"), !grid->checkIfPlotIsEmpty());
      // Taken from the record in flags, not from the fftOptions being edited. An estimate of
      // exactly 0 disables the entry.
      const double estimate = ox3::cFFTAnalysisOptions(grid->flags.analysisOptions).getEstimatedFundFreq();
      // NaN counts as an estimate.
      menu.pushItem(idExtractFundamental, ox3::cOxString("Extract Fundamental Frequency"), !(estimate == 0.0));
      break;
    }
    case zeruZarurereWidgetVirtual::data_reduction:
      menu.pushItem(idCancel, ox3::cOxString("Cancel Changes"), changed);
      menu.pushItem(idApply, ox3::cOxString("Compute Data Reduction"), true);
      break;
    default: break;
  }
}

// Returns 0 both for an empty menu and for one that was dismissed, otherwise the id of the chosen
// entry.
int wxZeruZarurerePageParameters::showMenu() {
  ox3::cOxMenuEntry menu;
  buildMenu(menu);
  if (menu.items.empty()) return 0;
  int chosen = 0;
  if (!showPopupMenuDialog(menu, chosen)) return 0;
  return chosen;
}

void wxZeruZarurerePageParameters::sendForward(unsigned number) {
  // Before createPage there is no receiver, and the action is dropped.
  if (callback_ == nullptr) return;
  wxZeruZarurereAction action(false, number);
  callback_->zeruZarurereVirtualForwardAction(action);
}

void wxZeruZarurerePageParameters::on_commandEvent(long id) {
  // Handled before hideTextEditor below: opening the editor itself sends this event, and hiding
  // the editor in response would close it at once.
  if (id == zeruZarurerePageParameters::wxPageParametersGrid::idValueEdited) {
    if (buttonBar != nullptr)
      for (long button : {idCancel, idApply, idMenu}) buttonBar->enableButton(button, true);
    flagParametersChanged = true;
    return;
  }
  if (grid == nullptr) return;
  // An open editor is closed before the choice is carried out, since Cancel may rebuild the rows
  // it belongs to.
  grid->hideTextEditor();
  // The menu button is no action in itself: its id is replaced by the entry chosen in the pop-up,
  // which then runs like a click on a button.
  if (id == idMenu) id = showMenu();
  handleChoice(id);
}

// Uses grid without a check; on_commandEvent has already made sure that it exists.
void wxZeruZarurerePageParameters::handleChoice(long id) {
  switch (id) {
    case idCancel:
      // The refresh must come first: updateProperties copies the viewer's record, and that copy is
      // what overwrites the edited values.
      sendForward(act_refresh_menu_activation);
      updateProperties(flagDialogMode);
      break;
    case idApply:
      if (buttonBar != nullptr) {
        // Buttons and change flag are reset before the action is sent. If the receiver updates
        // this page in turn, its settings are not overwritten afterwards.
        buttonBar->enableButton(idCancel, flagDialogMode);
        buttonBar->enableButton(idApply, false);
        buttonBar->enableButton(idMenu, false);
      }
      flagParametersChanged = false;
      // Completes the record before the action goes out, so a receiver that calls
      // copyMenuActivation gets the edited conversion and options.
      grid->setComplexConversion();
      sendForward(act_apply_page_parameters);
      break;
    case idRestrictToCursors:
      sendForward(zeruZarurereBarsAction::act_restrict_to_cursor_interval);
      updateProperties(flagDialogMode);
      break;
    case idExtractFundamental:
      // Changes just the edited options; the record receives the frequency at the next Apply,
      // through setComplexConversion.
      grid->fftOptions.setFundamentalFrequency(grid->fftOptions.getEstimatedFundFreq());
      // The value was changed directly and not through a cell, so the grid has to be told to
      // redraw.
      grid->redraw(true, true);
      break;
    case idLayout: generateLayout(); break;
    default: break;
  }
}

// The layout is requested through a command event instead of a direct call. The id arrives in
// on_commandEvent and ends in handleChoice, so nothing is laid out while there is no grid.
void wxZeruZarurerePageParameters::on_show() { insertCommandEvent(idLayout); }

// The page takes no drops itself. It passes them to its parent with the coordinates unchanged and
// reports the parent's answer, or false if it has no parent.
bool wxZeruZarurerePageParameters::on_drop(int x, int y, const std::string& format, const char* data,
                                           unsigned length) {
  gtkOxWidget* parent = getParentWidgetPtr();
  return parent != nullptr && parent->dropFromChild(x, y, format, data, length);
}
