#include "viewer/table/cExportTableDataDialog.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "base/text/cFormNumberText.h"
#include "gui/backend/gtkOxButton.h"
#include "gui/backend/gtkOxChoice.h"
#include "gui/backend/gtkOxEdit.h"
#include "gui/backend/gtkOxWidgetWithLabel.h"
#include "gui/framework/cOxBoxSizer.h"
#include "viewer/commands/wxZeruZarurereActionNumbers.h"
#include "waveform/gridexport/gridNumberText.h"
#include "waveform/model/cCurvePlotDataFile.h"

using namespace zeruZarurereActionNumber;

namespace exportTableDataDialog {
namespace {

const char* const exportDialogFormatNames[] = {
    "Comma Separated Values (*.csv)",     "Piecewise Linear Spice Sources (*.pwl)",
    "HTML File (*.html)",                 "TDMS File (*.tdms)",
    "VCD File (*.vcd)",                   "Dolphin Smash Compatible, Real (*.tmf)",
    "Dolphin Smash Compatible, Complex (*.amf)", "Matlab level 5 (*.mat)",
    "Spice Initial Conditions (*.ic)"};
const char* const exportDialogSeparators[] = {",", ";", ":", " ", "\t"};
// The separator choice after the five fixed ones: the entry's text.
constexpr unsigned exportDialogOtherSeparator = 5;
static_assert(std::size(exportDialogSeparators) == exportDialogOtherSeparator, "five fixed separators");

// The text delimiter's choices, in the choice's order.
enum export_dialog_delimiter : unsigned {
  delimiter_double_quotes = 0,
  delimiter_single_quotes = 1,
  delimiter_none = 2,
  delimiter_other = 3,
};

gtkOxWidget* exportDialogLabel(gtkOxWidget* parent, const std::string& text, int widen = 0) {
  auto* label = new gtkOxWidget(parent->getRoot());
  label->setParentWidgetPtr(parent, label);
  GtkWidget* native = gtk_label_new(text.c_str());
  gtk_misc_set_alignment(GTK_MISC(native), 0.0f, 0.5f);
  label->setGtkWidget(native);
  gtk_widget_show(native);
  GtkRequisition size{};
  gtk_widget_size_request(native, &size);
  label->setWidgetMinimumSize(size.width + widen, size.height);
  return label;
}

gtkOxWidget* exportDialogSpacer(gtkOxWidget* parent) {
  return new gtkOxWidget(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_default, 0);
}

// The page forwards its children's commands to the dialog page.
void exportDialogPage(gtkOxWidget* page, const char* label) {
  page->setWidgetLabel(label);
  page->setFlagForwardCommandEvents(true);
}

void exportDialogLayout(gtkOxWidget* page, cOxBoxSizer* sizer) {
  page->setBoxSizer(sizer);
  int width = 0, height = 0;
  sizer->computeMinimumSize(width, height, false);
  page->setWidgetMinimumSize(width, height);
}

// The whole text reads as a real.
bool exportDialogReal(const std::string& text, double& value) {
  return ox3::cFormWholeReal(text, value);
}

// The whole text reads as an unsigned decimal.
bool exportDialogUnsigned(const std::string& text, unsigned& value) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 9) return false;
  value = static_cast<unsigned>(std::strtoul(text.c_str(), nullptr, 10));
  return true;
}

std::string exportDialogNumber(double value, const char* format) {
  return ox3::cFormReal(format, value);
}

bool exportDialogUsable(const gtkOxWidget* widget) { return widget->checkWidgetIsEnabled(); }

}  // namespace

// ---- cCheckBoxes

cCheckBoxes::cCheckBoxes(gtkOxWidget* parent, wxZeruZarurereConfiguration& configuration)
    : gtkOxWidget(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_default, 0), configuration(configuration) {
  exportDialogPage(this, "cCheckBoxes");
  const auto& c = configuration;
  cursorInterval =
      new gtkOxCheckBox(this, "Restrict to interval defined by cursors.", c.exportOnlyInterval, idFirstCheckBox);
  selectedCurves = new gtkOxCheckBox(this, "Restrict to selected curves.", c.exportOnlySelected, idFirstCheckBox + 1);
  expandedPart =
      new gtkOxCheckBox(this, "Restrict to expanded part of columns.", c.exportOnlyVisible, idFirstCheckBox + 2);
  highlightedCurves =
      new gtkOxCheckBox(this, "Restrict to highlighted curves.", c.exportOnlyHighlighted, idFirstCheckBox + 3);
  interpolate = new gtkOxCheckBox(this, "Interpolate missing values.", c.exportInterpolate, idFirstCheckBox + 4);
  auto* sizer = new cOxBoxSizer(3, 2);
  for (gtkOxWidget* w : std::vector<gtkOxWidget*>{cursorInterval, selectedCurves, expandedPart, highlightedCurves,
                                                  interpolate, exportDialogSpacer(this)}) {
    int width = 0, height = 0;
    w->getWidgetMinimumSize(width, height);
    w->setWidgetMinimumSize(width + 20, height);
    sizer->addManagedWidget(w);
  }
  exportDialogLayout(this, sizer);
  int width = 0, height = 0;
  getWidgetMinimumSize(width, height);
  setWidgetMinimumSize(width + 20, height);
}

void cCheckBoxes::getData() {
  auto& c = configuration;
  if (exportDialogUsable(cursorInterval)) c.exportOnlyInterval = cursorInterval->isChecked();
  if (exportDialogUsable(selectedCurves)) c.exportOnlySelected = selectedCurves->isChecked();
  if (exportDialogUsable(expandedPart)) c.exportOnlyVisible = expandedPart->isChecked();
  if (exportDialogUsable(highlightedCurves)) c.exportOnlyHighlighted = highlightedCurves->isChecked();
  c.exportInterpolateInDialog = interpolate->isChecked();
  if (exportDialogUsable(interpolate)) c.exportInterpolate = interpolate->isChecked();
}

// ---- cNumbers

cNumbers::cNumbers(gtkOxWidget* parent, wxZeruZarurereConfiguration& configuration)
    : gtkOxWidget(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_default, 0), configuration(configuration) {
  exportDialogPage(this, "cNumbers");
  const auto& c = configuration;
  auto edit = [this](const std::string& text) {
    auto* e = new gtkOxSingleLineEdit(this, 0);
    e->setText(text);
    return e;
  };
  precision = edit(std::to_string(c.exportPrecision));
  relativeError = edit(exportDialogNumber(c.exportSweepValuesRelativeError, "%.6g"));
  timeScale = new gtkOxChoice(this, 0, true);
  for (const char* t : {"auto", "1fs", "1ps", "1ns", "1us", "1ms", "1s"}) timeScale->pushText(t);
  timeScale->setText(c.exportTimeScale.empty() ? std::string("auto") : c.exportTimeScale);
  xValue = edit(exportDialogNumber(c.spiceInitialConditionsX, "%.17g"));
  comma = new gtkOxCheckBox(this, "Use comma as decimal separator.", c.exportCommaDecimalSeparator, idFirstCheckBox);
  cursor =
      new gtkOxCheckBox(this, "Use value defined by cursor.", c.spiceInitialConditionsAtRuler, idFirstCheckBox + 1);
  logic0 = edit(exportDialogNumber(c.exportLogicZeroLevel, "%.17g"));
  logic1 = edit(exportDialogNumber(c.exportLogicOneLevel, "%.17g"));
  riseFall = edit(exportDialogNumber(c.exportLogicRiseFallTime, "%.17g"));
  rows = {{exportDialogLabel(this, "Floating point precision", 20), precision},
          {exportDialogLabel(this, "Sweep values relative error", 20), relativeError},
          {exportDialogLabel(this, "Time Scale", 20), timeScale},
          {exportDialogLabel(this, "X axis value", 20), xValue},
          {comma, exportDialogSpacer(this)},
          {cursor, exportDialogSpacer(this)},
          {exportDialogLabel(this, "Voltage level for logic 0"), logic0},
          {exportDialogLabel(this, "Voltage level for logic 1"), logic1},
          {exportDialogLabel(this, "Rise/Fall time for logic"), riseFall}};
  shown.assign(row_count, true);
  auto* sizer = new cOxBoxSizer(row_count, 2);
  sizer->setGrowableDefaults(false, false);
  for (auto& row : rows)
    for (gtkOxWidget* w : row) sizer->addManagedWidget(w);
  exportDialogLayout(this, sizer);
}

void cNumbers::showRows(const std::vector<row_type>& wanted) {
  for (unsigned r = 0; r < row_count; ++r) {
    shown[r] = std::find(wanted.begin(), wanted.end(), row_type(r)) != wanted.end();
    for (gtkOxWidget* w : rows[r]) {
      if (shown[r])
        w->showWidget();
      else
        w->hideWidget();
      w->setFlagShown(shown[r]);
    }
  }
  if (cOxBoxSizer* sizer = getBoxSizer()) {
    int width = 0, height = 0;
    sizer->computeMinimumSize(width, height, false);
    setWidgetMinimumSize(width, height);
  }
  generateLayout();
}

void cNumbers::getData() {
  auto& c = configuration;
  auto usable = [this](row_type row, const gtkOxWidget* w) { return shown[row] && exportDialogUsable(w); };
  unsigned digits = 0;
  double value = 0.0;
  if (usable(row_precision, precision) && exportDialogUnsigned(precision->getText(), digits))
    c.exportPrecision = std::min(digits, ox3::gridNumberText::kMostPrecision);
  if (usable(row_error, relativeError) && exportDialogReal(relativeError->getText(), value))
    c.exportSweepValuesRelativeError = std::max(value, 0.0);
  if (usable(row_time_scale, timeScale)) c.exportTimeScale = timeScale->getText();
  if (usable(row_comma, comma)) c.exportCommaDecimalSeparator = comma->isChecked();
  if (usable(row_logic0, logic0) && exportDialogReal(logic0->getText(), value)) c.exportLogicZeroLevel = value;
  if (usable(row_logic1, logic1) && exportDialogReal(logic1->getText(), value)) c.exportLogicOneLevel = value;
  if (usable(row_rise_fall, riseFall) && exportDialogReal(riseFall->getText(), value))
    c.exportLogicRiseFallTime = value;
  if (usable(row_x_value, xValue) && exportDialogReal(xValue->getText(), value))
    c.spiceInitialConditionsX = c.spiceInitialConditionsEffectiveX = value;
  if (exportDialogUsable(cursor) && shown[row_x_value]) c.spiceInitialConditionsAtRuler = cursor->isChecked();
}

// ---- cCsvText, cCsv, cHtml, cMatlab

cCsvText::cCsvText(gtkOxWidget* parent, wxZeruZarurereConfiguration& configuration)
    : gtkOxWidget(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_default, 0), configuration(configuration) {
  setWidgetLabel("cCsvText");
  separatorChoice = new gtkOxChoice(this, idChoice, false);
  for (const char* t : {"comma", "semicolon", "colon", "space", "tab", "other"}) separatorChoice->pushText(t);
  separatorEntry = new gtkOxSingleLineEdit(this, 0);
  delimiterChoice = new gtkOxChoice(this, idChoice, false);
  for (const char* t : {"double quotes", "single quotes", "none", "other"}) delimiterChoice->pushText(t);
  delimiterEntry = new gtkOxSingleLineEdit(this, 0);

  const std::string& separator = configuration.exportSeparator;
  separatorEntry->setText(separator);
  unsigned choice = exportDialogOtherSeparator;
  for (unsigned i = 0; i < exportDialogOtherSeparator && separator.size() == 1; ++i)
    if (separator == exportDialogSeparators[i]) choice = i;
  separatorChoice->setChoice(choice);
  separatorEntry->enableWidget(choice == exportDialogOtherSeparator);

  const std::string& delimiter = configuration.exportTextDelimiter;
  delimiterEntry->setText(delimiter);
  unsigned kind = delimiter_none;
  if (delimiter == "\"")
    kind = delimiter_double_quotes;
  else if (delimiter == "'")
    kind = delimiter_single_quotes;
  else if (delimiter.size() == 1)
    kind = delimiter_other;
  delimiterChoice->setChoice(kind);
  delimiterEntry->enableWidget(kind == delimiter_none || kind == delimiter_other);

  auto* sizer = new cOxBoxSizer(2, 3);
  sizer->setColIsGrowable(0, false);
  // Rows keep their height, so each label stays level with its boxes when
  // the page is given more room than it needs.
  sizer->setRowIsGrowable(0, false);
  sizer->setRowIsGrowable(1, false);
  for (gtkOxWidget* w : std::vector<gtkOxWidget*>{exportDialogLabel(this, "Field Separator"), separatorChoice,
                                                  separatorEntry, exportDialogLabel(this, "Text Delimiter"),
                                                  delimiterChoice, delimiterEntry})
    sizer->addManagedWidget(w);
  exportDialogLayout(this, sizer);
  built = true;
}

void cCsvText::on_commandEvent(long id) {
  if (id == idChoice && built) handleChoice();
}

void cCsvText::handleChoice() {
  const unsigned s = separatorChoice->getChoice();
  if (s < exportDialogOtherSeparator) {
    storedSeparator = exportDialogSeparators[s];
    separatorEntry->setText(storedSeparator);
    separatorEntry->enableWidget(false);
  } else {
    storedSeparator.clear();
    separatorEntry->enableWidget(true);
  }
  switch (delimiterChoice->getChoice()) {
    case delimiter_double_quotes:
      delimiterEntry->setText("\"");
      delimiterEntry->enableWidget(false);
      break;
    case delimiter_single_quotes:
      delimiterEntry->setText("'");
      delimiterEntry->enableWidget(false);
      break;
    case delimiter_none:
      delimiterEntry->setText("");
      delimiterEntry->enableWidget(false);
      break;
    default: delimiterEntry->enableWidget(true); break;
  }
}

void cCsvText::getData() {
  configuration.exportSeparator = storedSeparator.empty() ? std::string(separatorEntry->getText()) : storedSeparator;
  configuration.exportTextDelimiter = delimiterEntry->getText();
}

cCsv::cCsv(gtkOxWidget* parent, wxZeruZarurereConfiguration& configuration)
    : gtkOxWidget(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_default, 0) {
  exportDialogPage(this, "cCsv");
  text = new cCsvText(this, configuration);
  text->setFlagForwardCommandEvents(false);
  invert =
      new gtkOxCheckBox(this, "Invert rows and columns.", configuration.exportInvertRowsAndColumns, idFirstCheckBox);
  auto* sizer = new cOxBoxSizer(2, 1);
  sizer->addManagedWidget(text);
  sizer->addManagedWidget(invert);
  exportDialogLayout(this, sizer);
}

cHtml::cHtml(gtkOxWidget* parent, wxZeruZarurereConfiguration& configuration)
    : gtkOxWidget(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_default, 0) {
  exportDialogPage(this, "cHtml");
  invert = new gtkOxCheckBox(this, "Invert rows and columns.", configuration.plotExportInvertRowsAndColumns,
                             idFirstCheckBox);
  auto* sizer = new cOxBoxSizer(1, 1);
  sizer->addManagedWidget(invert);
  exportDialogLayout(this, sizer);
}

cMatlab::cMatlab(gtkOxWidget* parent, wxZeruZarurereConfiguration& configuration)
    : gtkOxWidget(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_default, 0), configuration(configuration) {
  exportDialogPage(this, "cMatlab");
  auto edit = [this](const std::string& text) {
    auto* e = new gtkOxSingleLineEdit(this, 0);
    e->setText(text);
    return e;
  };
  names = edit(configuration.matlabCurveNamesVariable);
  units = edit(configuration.matlabCurveUnitsVariable);
  values = edit(configuration.matlabCurveDataVariable);
  format = new gtkOxChoice(this, 0, false);
  for (const char* t : {"Compressed, double precision", "Compressed, single precision",
                        "Uncompressed, double precision", "Uncompressed, single precision"})
    format->pushText(t);
  format->setChoice((configuration.matlabCompressed ? 0u : 2u) + (configuration.matlabDoublePrecision ? 0u : 1u));
  auto* sizer = new cOxBoxSizer(4, 2);
  sizer->setColIsGrowable(0, false);
  for (gtkOxWidget* w : std::vector<gtkOxWidget*>{
           exportDialogLabel(this, "Vector holding curve names"), names,
           exportDialogLabel(this, "Vector holding curve units"), units,
           exportDialogLabel(this, "Matrix holding curve values", 20), values, exportDialogLabel(this, "Data format"),
           format})
    sizer->addManagedWidget(w);
  exportDialogLayout(this, sizer);
}

void cMatlab::getData() {
  const unsigned choice = format->getChoice();
  configuration.matlabCompressed = choice < 2;
  configuration.matlabDoublePrecision = choice % 2 == 0;
  configuration.matlabCurveNamesVariable = names->getText();
  configuration.matlabCurveUnitsVariable = units->getText();
  configuration.matlabCurveDataVariable = values->getText();
}

// ---- cExport

cExport::cExport(gtkOxWidget* dialog, wxZeruZarurereConfiguration& configuration,
                 wxZeruZarurereWidgetVirtualMinimum& owner)
    : cOxDialogMain(dialog), configuration(configuration), owner(owner) {
  setWidgetLabel("cExport");
  resizeWidget(0, 0, 100, 100);
  fileName = new gtkOxFileLineEdit(this, false, false);
  fileName->setFileName(configuration.exportFileName);
  checkBoxes = new cCheckBoxes(this, configuration);
  formatChoice = new gtkOxChoice(this, idChoice, false);
  for (const char* name : exportDialogFormatNames) formatChoice->pushText(name);
  if (configuration.dataFile != nullptr) {
    for (unsigned n = 0; n < 1000; ++n) {
      const std::string name = configuration.dataFile->getPluginExporterName(n);
      if (name.empty()) break;
      formatChoice->pushText(name);
    }
  }
  if (configuration.exportSelection >= formatChoice->getNumberOfChoices())
    configuration.exportSelection = zeruZarurereConfiguration::export_csv;
  formatChoice->setChoice(configuration.exportSelection);
  numbers = new cNumbers(this, configuration);
  csv = new cCsv(this, configuration);
  html = new cHtml(this, configuration);
  matlab = new cMatlab(this, configuration);
  placeholder = exportDialogSpacer(this);

  std::vector<gtkOxButton*> buttons;
  auto* bar = new gtkOxWidget(this, 0, 0, 1, 1, 0, oxSystemSettings::border_default, 0);
  bar->setFlagForwardCommandEvents(true);
  auto* barSizer = new cOxBoxSizer(1, 2);
  barSizer->flagUniformCells = true;
  barSizer->maxPaddingHor = 5;
  for (const auto& [label, id] : std::vector<std::pair<const char*, long>>{{"Cancel", idCancel}, {"Export", idExport}}) {
    auto* button = new gtkOxButton(bar, label, id);
    buttons.push_back(button);
    barSizer->addManagedWidget(button);
  }
  exportDialogLayout(bar, barSizer);
  defaultButtonId = idExport;
  setDefaultButton(buttons.back());

  auto* sizer = new cOxBoxSizer(9, 1);
  sizer->maxPaddingHor = sizer->maxPaddingVer = 2;
  for (gtkOxWidget* w : std::vector<gtkOxWidget*>{fileName, checkBoxes, formatChoice, numbers, csv, html, matlab,
                                                  placeholder, bar})
    sizer->addManagedWidget(w);
  for (unsigned r = 0; r < 9; ++r) sizer->setRowIsGrowable(r, r >= 4 && r <= 7);
  setBoxSizer(sizer);
  int width = 0, height = 0;
  sizer->computeMinimumSize(width, height, false);
  setWidgetMinimumSize(width, height + 5 * 9);
  handleExporterChoice();
}

cExport::~cExport() { owner.zeruZarurereVirtualCallBackAction(act_dialog_closed); }

void cExport::handleExporterChoice() {
  using row = cNumbers::row_type;
  // The choice reports its first setting before the pages exist.
  if (placeholder == nullptr) return;
  const unsigned format = formatChoice->getChoice();
  for (gtkOxWidget* page : std::vector<gtkOxWidget*>{csv, html, matlab, placeholder}) {
    page->hideWidget();
    page->setFlagShown(false);
  }
  gtkOxWidget* page = placeholder;
  std::vector<row> rows;
  switch (format) {
    case zeruZarurereConfiguration::export_csv:
      page = csv, rows = {row::row_precision, row::row_comma, row::row_error};
      break;
    case zeruZarurereConfiguration::export_spice_pwl:
      rows = {row::row_precision, row::row_error, row::row_logic0, row::row_logic1,
              row::row_rise_fall};
      break;
    case zeruZarurereConfiguration::export_html:
      page = html, rows = {row::row_precision, row::row_comma, row::row_error};
      break;
    case zeruZarurereConfiguration::export_tdms:
    case zeruZarurereConfiguration::export_tmf:
    case zeruZarurereConfiguration::export_amf: rows = {row::row_error}; break;
    case zeruZarurereConfiguration::export_vcd:
      rows = {row::row_precision, row::row_time_scale, row::row_error};
      break;
    case zeruZarurereConfiguration::export_matlab: page = matlab, rows = {row::row_error}; break;
    case zeruZarurereConfiguration::export_spice_initial_conditions:
      rows = {row::row_logic0, row::row_logic1, row::row_x_value, row::row_cursor};
      break;
    default: break;
  }
  page->showWidget();
  page->setFlagShown(true);
  numbers->showRows(rows);
  shownFormat = format;
  generateLayout();
}

void cExport::getData() {
  configuration.exportFileName = fileName->getFileName();
  configuration.exportSelection = formatChoice->getChoice();
  checkBoxes->getData();
  numbers->getData();
  switch (shownFormat) {
    case zeruZarurereConfiguration::export_csv:
      csv->text->getData();
      if (exportDialogUsable(csv->invert)) configuration.exportInvertRowsAndColumns = csv->invert->isChecked();
      break;
    case zeruZarurereConfiguration::export_html:
      if (exportDialogUsable(html->invert)) configuration.plotExportInvertRowsAndColumns = html->invert->isChecked();
      break;
    case zeruZarurereConfiguration::export_matlab: matlab->getData(); break;
    default: break;
  }
  owner.zeruZarurereVirtualCallBackAction(act_export_dialog_confirmed);
  closeDialog();
}

void cExport::on_commandEvent(long id) {
  switch (id) {
    case idCancel: closeDialog(); break;
    case idExport: getData(); break;
    case idChoice: handleExporterChoice(); break;
    default: break;
  }
}

}  // namespace exportTableDataDialog

cExportTableDataDialog::cExportTableDataDialog(gtkOxWidget* parent, wxZeruZarurereConfiguration& configuration,
                                               wxZeruZarurereWidgetVirtualMinimum& owner)
    : gtkGenericDialog(parent) {
  exportPage = new exportTableDataDialog::cExport(this, configuration, owner);
  setContents("Export Data", exportPage);
  // The shell's destructor disconnects every handler with this data.
  if (GtkWidget* window = getDialogWindow(); window != nullptr)
    g_signal_connect(window, "map", G_CALLBACK(onWindowMapped), static_cast<gtkGenericDialog*>(this));
}

void cExportTableDataDialog::onWindowMapped(GtkWidget*, gpointer data) {
  auto* dialog = static_cast<cExportTableDataDialog*>(static_cast<gtkGenericDialog*>(data));
  if (dialog->exportPage != nullptr) dialog->exportPage->setFocusToDefaultButton(true);
}

void cExportTableDataDialog::enableItemsForPlot(bool twoCursors, bool curvesSelected, bool curvesHighlighted,
                                                bool cursorShown) {
  auto& page = *exportPage;
  page.checkBoxes->cursorInterval->enableWidget(twoCursors);
  page.checkBoxes->expandedPart->enableWidget(false);
  if (!curvesSelected) page.checkBoxes->selectedCurves->setChecked(false);
  page.checkBoxes->selectedCurves->enableWidget(curvesSelected);
  if (!curvesHighlighted) page.checkBoxes->highlightedCurves->setChecked(false);
  page.checkBoxes->highlightedCurves->enableWidget(curvesHighlighted);
  page.numbers->cursor->enableWidget(cursorShown);
}

void cExportTableDataDialog::enableItemsForTable(bool hasExpanders, double relativeError, bool inverted,
                                                 bool columnsSelected, bool interpolate) {
  auto& page = *exportPage;
  page.checkBoxes->cursorInterval->enableWidget(false);
  page.checkBoxes->expandedPart->enableWidget(hasExpanders);
  if (!columnsSelected) page.checkBoxes->selectedCurves->setChecked(false);
  page.checkBoxes->selectedCurves->enableWidget(columnsSelected);
  page.checkBoxes->highlightedCurves->setChecked(false);
  page.checkBoxes->highlightedCurves->enableWidget(false);
  page.checkBoxes->interpolate->setChecked(interpolate);
  page.checkBoxes->interpolate->enableWidget(false);
  page.numbers->cursor->enableWidget(false);
  page.numbers->relativeError->setText(exportTableDataDialog::exportDialogNumber(relativeError, "%.6g"));
  page.numbers->relativeError->enableWidget(false);
  page.csv->invert->setChecked(inverted);
  page.csv->invert->enableWidget(false);
  page.html->invert->setChecked(inverted);
  page.html->invert->enableWidget(false);
}
