/*
 * Implements four control panel pages that turn button presses and choices into command lines for
 * the viewer and show its answers. On the data and plot pages, a read button fills a choice,
 * selecting an entry copies its text into a name entry, and the action buttons send what the entry
 * holds. A command result of 0 counts as success, and the read methods ask for counts before they
 * clear anything. The drag and drop page instead produces sample texts, passes the chosen drop
 * format to the panel and displays accepted drops. create must run before events are handled,
 * because most handlers use the controls unchecked.
 */
#include "embed/viewer/wxDidIvovControlPanelDataPages.h"

#include <cmath>
#include <iterator>
#include <sstream>

#include "gui/framework/cOxBoxSizer.h"
#include "gui/framework/cOxClipboardDataObject.h"

namespace didIvovControlPanel {

namespace {

// The value of getChoice that is taken to mean that nothing is selected.
constexpr unsigned dataPagesNoChoice = 0xFFFFFFFFu;
// These words are shown to the user and also sent unquoted in the add_plot line, so each has to be
// a single word the viewer accepts as a kind.
const char* const dataPagesPlotKinds[] = {"analog", "analog_bus", "spreadsheet", "fft", "calculator"};
const char* const dataPagesSamples[] = {"Initialize XML command", "Initialize CSV data", "Initialize HTML data"};
// The entries of the sample choice, in the order of dataPagesSamples.
enum dataPagesSample : unsigned { sample_xml_command = 0, sample_csv_data = 1, sample_html_data = 2 };
// Catches a label or enumerator added on one side only. It compares the count, not the order,
// which has to be kept by hand.
static_assert(std::size(dataPagesSamples) == sample_html_data + 1, "a label for every sample");

oxTextWidget* dataPagesLabel(gtkOxWidget* page, const char* text) { return new oxTextWidget(page, text); }

gtkOxSingleLineEdit* dataPagesEntry(gtkOxWidget* page, const char* text) {
  auto* entry = new gtkOxSingleLineEdit(page, 0);
  entry->setText(text);
  return entry;
}

// The selected entry's text, empty when nothing is selected.
std::string dataPagesSelected(const gtkOxChoice* choice) {
  // The null test also covers a page whose create has not run yet.
  if (choice == nullptr || choice->getChoice() == dataPagesNoChoice) return std::string();
  return choice->getText();
}

// The sample x values: the factor is 3.142, not pi.
double dataPagesSampleX(int i) { return i * 3.142 * 0.1; }

}  // namespace

// ---------------------------------------------------------------- Data

void cPanelData::create() {
  // The entry doubles as the mark that the page is built, so a repeated call changes nothing.
  if (plotEntry_ != nullptr) return;
  // Cells are numbered row by row, three to a row: cells 3, 4 and 5 hold the label, choice and
  // entry for the section, and the next two rows repeat this for curve and plot.
  cOxBoxSizer* sizer = createPageGrid(6, 3);
  plotEntry_ = dataPagesEntry(this, "*");
  sectionEntry_ = dataPagesEntry(this, "*");
  curveEntry_ = dataPagesEntry(this, "*");
  sectionChoice_ = new gtkOxChoice(this, sectionChoiceEvent, false);
  curveChoice_ = new gtkOxChoice(this, curveChoiceEvent, false);
  plotChoice_ = new gtkOxChoice(this, plotChoiceEvent, false);
  unhighlightOthers_ = new gtkOxCheckBox(this, "Unhighlight others", true, unhighlightOthersEvent);
  sizer->setManagedWidget(0, new gtkOxButton(this, "Read Sections", readSectionsEvent));
  sizer->setManagedWidget(1, new gtkOxButton(this, "Read Plots", readPlotsEvent));
  sizer->setManagedWidget(3, dataPagesLabel(this, "Section Name"));
  sizer->setManagedWidget(4, sectionChoice_);
  sizer->setManagedWidget(5, sectionEntry_);
  sizer->setManagedWidget(6, dataPagesLabel(this, "Curve Name"));
  sizer->setManagedWidget(7, curveChoice_);
  sizer->setManagedWidget(8, curveEntry_);
  sizer->setManagedWidget(9, dataPagesLabel(this, "Plot Name"));
  sizer->setManagedWidget(10, plotChoice_);
  sizer->setManagedWidget(11, plotEntry_);
  sizer->setManagedWidget(12, new gtkOxButton(this, "Plot Curve", plotCurveEvent));
  sizer->setManagedWidget(15, new gtkOxButton(this, "Highlight Curve", highlightCurveEvent));
  sizer->setManagedWidget(16, unhighlightOthers_);
}

void cPanelData::on_commandEvent(long id) {
  switch (id) {
    case readSectionsEvent: readSection(); return;
    case sectionChoiceEvent: {
      const std::string section = dataPagesSelected(sectionChoice_);
      sectionEntry_->setText(section);
      // Runs after the section entry is set. When its queries succeed, it also puts the curve
      // entry back to "*", so a curve name from the previous section does not stay behind.
      readCurves(section);
      return;
    }
    case curveChoiceEvent: curveEntry_->setText(dataPagesSelected(curveChoice_)); return;
    case readPlotsEvent: readPlots(); return;
    case plotChoiceEvent: plotEntry_->setText(dataPagesSelected(plotChoice_)); return;
    case plotCurveEvent: plotCurve(); return;
    case highlightCurveEvent: highlightCurve(); return;
    default: return;
  }
}

void cPanelData::readSection() {
  int count = 0;
  if (panel_.controlPanelVirtualExecuteCommand("get_number_of_sections", count) != 0) return;
  // Cleared only after the count has arrived. The curve list goes too, since it belonged to a
  // section of the old list.
  sectionChoice_->clear();
  curveChoice_->clear();
  sectionEntry_->setText("*");
  curveEntry_->setText("*");
  for (int i = 0; i < count; ++i) {
    std::string name;
    // Skipped names make positions in the choice differ from the viewer's indices. With three
    // sections of which number 1 has no name, entry 1 of the choice is section 2, which is why
    // later commands use names.
    if (panel_.controlPanelVirtualExecuteCommand("get_section_name " + std::to_string(i), name) == 0 && !name.empty())
      sectionChoice_->pushText(name);
  }
}

void cPanelData::readCurves(const std::string& section) {
  int count = 0, sweeps = 0;
  if (panel_.controlPanelVirtualExecuteCommand("get_section_number_of_curves " + quoted(section), count) != 0) return;
  // Both counts are fetched before the list is touched, so a failure of either one keeps the old
  // curves.
  if (panel_.controlPanelVirtualExecuteCommand("get_section_number_of_sweep_variables " + quoted(section), sweeps) != 0)
    return;
  curveChoice_->clear();
  curveEntry_->setText("*");
  // With 5 curves and 1 sweep variable, indices 1 to 4 are asked. If sweeps is not below count,
  // the loop does not run and the list stays empty.
  for (int i = sweeps; i < count; ++i) {
    std::string name;
    if (panel_.controlPanelVirtualExecuteCommand("get_curve_name " + quoted(section) + " " + std::to_string(i), name) ==
            0 &&
        !name.empty())
      curveChoice_->pushText(name);
  }
}

void cPanelData::readPlots() {
  int count = 0;
  if (panel_.controlPanelVirtualExecuteCommand("get_number_of_plots", count) != 0) return;
  plotChoice_->clear();
  plotEntry_->setText("*");
  for (int i = 0; i < count; ++i) {
    std::string name;
    if (panel_.controlPanelVirtualExecuteCommand("get_plot_name " + std::to_string(i), name) == 0 && !name.empty())
      plotChoice_->pushText(name);
  }
}

// Sends the entries, not the choices, so a name typed by hand works as well as a selected one. The
// order of the arguments is plot, section, curve. The result is not looked at.
void cPanelData::plotCurve() {
  panel_.controlPanelVirtualExecuteCommand("add_curve_to_plot_by_name " + quoted(plotEntry_->getText()) + " " +
                                           quoted(sectionEntry_->getText()) + " " + quoted(curveEntry_->getText()));
}

void cPanelData::highlightCurve() {
  // The trailing 1 or 0 tells the viewer whether the other curves lose their highlight.
  panel_.controlPanelVirtualExecuteCommand("highlight_curve " + quoted(sectionEntry_->getText()) + " " +
                                           quoted(curveEntry_->getText()) +
                                           (unhighlightOthers_->isChecked() ? " 1" : " 0"));
}

void cPanelData::setPlotName(const std::string& name) {
  // The null test allows a call before create; the name is then dropped.
  if (plotEntry_ != nullptr) plotEntry_->setText(name);
}

// ---------------------------------------------------------------- New Plot

void cPanelNewPlot::create() {
  if (nameEntry_ != nullptr) return;
  cOxBoxSizer* sizer = createPageGrid(4, 2);
  nameEntry_ = dataPagesEntry(this, "analog 1");
  plotKind_ = new gtkOxChoice(this, plotKindEvent, false);
  for (const char* kind : dataPagesPlotKinds) plotKind_->pushText(kind);
  createNewTab_ = new gtkOxCheckBox(this, "Create New Tab", true, createNewTabEvent);
  sizer->setManagedWidget(0, plotKind_);
  sizer->setManagedWidget(2, createNewTab_);
  sizer->setManagedWidget(4, dataPagesLabel(this, "Plot Name"));
  sizer->setManagedWidget(5, nameEntry_);
  sizer->setManagedWidget(6, new gtkOxButton(this, "Add New Plot", addNewPlotEvent));
}

std::string cPanelNewPlot::selectedKind() const { return dataPagesSelected(plotKind_); }

void cPanelNewPlot::on_commandEvent(long id) {
  switch (id) {
    // Replaces whatever the entry held, typed text included: choosing "fft" while the counter is 3
    // proposes "fft 3".
    case plotKindEvent: nameEntry_->setText(selectedKind() + " " + std::to_string(counter_)); return;
    case addNewPlotEvent:
      // Has to come before the entry is rewritten, because addNewPlot reads the name from it. With
      // "analog" selected and "analog 1" in the entry, that name is sent first and "analog 2" is
      // then proposed.
      addNewPlot();
      ++counter_;
      nameEntry_->setText(selectedKind() + " " + std::to_string(counter_));
      return;
    default: return;
  }
}

void cPanelNewPlot::addNewPlot() {
  const std::string name = nameEntry_->getText();
  const std::string line =
      "add_plot " + quoted(name) + " " + selectedKind() + (createNewTab_->isChecked() ? " 1" : " 0");
  // The panel is told of the plot only after the viewer has accepted the command, and it gets the
  // plain name, not the quoted one.
  if (panel_.controlPanelVirtualExecuteCommand(line) == 0) panel_.controlPanelVirtualNewPlotCreated(name);
}

// ---------------------------------------------------------------- Existing Plots

void cPanelExistingPlot::create() {
  if (nameEntry_ != nullptr) return;
  cOxBoxSizer* sizer = createPageGrid(5, 2);
  nameEntry_ = dataPagesEntry(this, "");
  plotChoice_ = new gtkOxChoice(this, plotChoiceEvent, false);
  sizer->setManagedWidget(0, new gtkOxButton(this, "Read Plots", readPlotsEvent));
  sizer->setManagedWidget(2, plotChoice_);
  sizer->setManagedWidget(4, dataPagesLabel(this, "Existing Plot Name"));
  sizer->setManagedWidget(5, nameEntry_);
  sizer->setManagedWidget(6, new gtkOxButton(this, "Clear Plot", clearPlotEvent));
  sizer->setManagedWidget(8, new gtkOxButton(this, "Make Plot Visible", makeVisibleEvent));
}

void cPanelExistingPlot::on_commandEvent(long id) {
  // The numbers 20020 and 20021 are used by cPanelData as well, so an id has a meaning only
  // together with the page that receives it.
  switch (id) {
    case readPlotsEvent: readPlots(); return;
    case plotChoiceEvent: nameEntry_->setText(dataPagesSelected(plotChoice_)); return;
    case clearPlotEvent: panel_.controlPanelVirtualExecuteCommand("clear_plot " + quoted(nameEntry_->getText())); return;
    case makeVisibleEvent:
      panel_.controlPanelVirtualExecuteCommand("make_plot_visible " + quoted(nameEntry_->getText()));
      return;
    default: return;
  }
}

void cPanelExistingPlot::readPlots() {
  int count = 0;
  if (panel_.controlPanelVirtualExecuteCommand("get_number_of_plots", count) != 0) return;
  // Reached only with a valid count, so a failed query keeps both the list and the name. Unlike
  // the data page, this one resets its entry to an empty text, not to "*".
  plotChoice_->clear();
  nameEntry_->setText("");
  for (int i = 0; i < count; ++i) {
    std::string name;
    if (panel_.controlPanelVirtualExecuteCommand("get_plot_name " + std::to_string(i), name) == 0 && !name.empty())
      plotChoice_->pushText(name);
  }
}

// ---------------------------------------------------------------- Drag And Drop

oxNativeButtonBar* cPanelDnd::makeBar(long clearEvent, gtkOxChoice*& choice, long choiceEvent) {
  auto* bar = new oxNativeButtonBar(this, true, false);
  gtkOxButton* clear = bar->pushButton("Clear", clearEvent);
  choice = new gtkOxChoice(bar, choiceEvent, false);
  cOxBoxSizer* sizer = bar->createSizer();
  sizer->setNumberOfRowsAndCols(1, 2);
  sizer->setManagedWidget(0, clear);
  sizer->setManagedWidget(1, choice);
  int width = 0, height = 0;
  clear->getWidgetMinimumSize(width, height);
  // Holds the button at its minimum size, so the choice beside it gets the remaining width.
  clear->setWidgetMaximumSize(width, height);
  return bar;
}

void cPanelDnd::create() {
  if (dragView_ != nullptr) return;
  auto* sizer = new cOxBoxSizer(6, 1);
  setBoxSizer(sizer);
  sizer->setGrowableDefaults(false, true);
  dragView_ = new gtkOxMultiLineEdit(this, false);
  oxNativeButtonBar* dragBar = makeBar(clearDragEvent, sampleChoice_, sampleEvent);
  dropView_ = new gtkOxMultiLineEdit(this, false);
  dropView_->setFlagReadOnly(true);
  oxNativeButtonBar* dropBar = makeBar(clearDropEvent, dropFormatChoice_, dropFormatEvent);
  sizer->setManagedWidget(0, dataPagesLabel(this, "Drag Source"));
  sizer->setManagedWidget(1, dragView_);
  sizer->setManagedWidget(2, dragBar);
  sizer->setManagedWidget(3, dataPagesLabel(this, "Drop Target"));
  sizer->setManagedWidget(4, dropView_);
  sizer->setManagedWidget(5, dropBar);
  // The grid has a single column, so cell and row numbers agree: rows 1 and 4 are the two text
  // views, which share the spare height.
  sizer->setRowIsGrowable(1, true);
  sizer->setRowIsGrowable(4, true);
  // Pushed in table order, so the index of the selected entry can be passed straight to sampleText
  // as a dataPagesSample value.
  for (const char* sample : dataPagesSamples) sampleChoice_->pushText(sample);
  // handleDrop tests for these two names literally, so a change here has to be made there too.
  dropFormatChoice_->pushText("marnel/didIvovXml");
  dropFormatChoice_->pushText("marnel/didIvovXmlSpice");
  for (const std::string& name : cOxClipboardDataObject::getTextDndFormatStr()) dropFormatChoice_->pushText(name);
  for (const std::string& name : cOxClipboardDataObject::getHtmlDndFormatStr()) dropFormatChoice_->pushText(name);
  for (gtkOxChoice* choice : {sampleChoice_, dropFormatChoice_}) {
    int width = 0, height = 0;
    choice->getWidgetMinimumSize(width, height);
    // Makes each choice at least three times its minimum width, for instance 120 instead of 40,
    // and leaves the height alone.
    choice->setWidgetMinimumSize(3 * width, height);
  }
  // Selecting by program reports like the user's choice: the events fill
  // the drag source and register the first drop format.
  sampleChoice_->setChoice(0);
  dropFormatChoice_->setChoice(0);
}

void cPanelDnd::on_commandEvent(long id) {
  switch (id) {
    case clearDragEvent: dragView_->setText(""); return;
    case clearDropEvent: dropView_->setText(""); return;
    case sampleEvent: setDragFormat(); return;
    case dropFormatEvent: setDropFormat(); return;
    default: return;
  }
}

// An entry outside the enumeration, such as the value for no selection, gives an empty text.
std::string cPanelDnd::sampleText(unsigned entry) {
  std::ostringstream text;
  switch (entry) {
    case sample_xml_command: text << "<?xml version=\"1.0\" ?>\n<ox_didivov_command>\n</ox_didivov_command>\n"; break;
    case sample_csv_data:
      text << "x,y\n";
      // Twenty rows with x from 0 to 19 * 0.3142 = 5.9698, a little less than one full period. The
      // first row is "0,0"; at i = 10, x is 3.142 and the sine is about -0.0004, not 0.
      for (int i = 0; i < 20; ++i) text << dataPagesSampleX(i) << ',' << std::sin(dataPagesSampleX(i)) << '\n';
      text << '\n';
      break;
    case sample_html_data:
      text << "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">\n<HTML>\n<BODY>\n<TABLE COLS=2 BORDER=1>\n"
              "<TBODY>\n<TR>\n<TD>x</TD>\n<TD>y</TD>\n</TR>\n";
      // The same x values as in the CSV sample but with the cosine, so the first row holds 0 and 1
      // and the two samples can be told apart once plotted.
      for (int i = 0; i < 20; ++i)
        text << "<TR>\n<TD>" << dataPagesSampleX(i) << "</TD>\n<TD>" << std::cos(dataPagesSampleX(i))
             << "</TD>\n</TR>\n";
      text << "</TBODY>\n</TABLE>\n</BODY>\n</HTML>\n\n";
      break;
    default: break;
  }
  return text.str();
}

void cPanelDnd::setDragFormat() {
  // Both controls are needed: one supplies the index, the other takes the text.
  if (sampleChoice_ == nullptr || dragView_ == nullptr) return;
  ox3::cOxString text = sampleText(sampleChoice_->getChoice());
  // sampleText writes plain "\n", which is converted here to the platform's line ending before it
  // is shown.
  text.useNativeNewlineCharacters();
  dragView_->setText(text);
}

void cPanelDnd::setDropFormat() {
  if (dropFormatChoice_ != nullptr) panel_.controlPanelVirtualSetDropFormat(dropFormatChoice_->getText());
}

// The format is compared with all the accepted ones, not with the entry selected in
// dropFormatChoice_. The return value tells the caller whether the drop was taken.
bool cPanelDnd::handleDrop(const std::string& format, const char* data, unsigned length) {
  if (dropView_ == nullptr || !checkWidgetIsShown()) return false;
  const bool accepted = format == "marnel/didIvovXml" || format == "marnel/didIvovXmlSpice" ||
                        cOxClipboardDataObject::checkIsStringFormat(format) ||
                        cOxClipboardDataObject::checkIsHtmlFormat(format);
  if (!accepted) return false;
  // The length bounds the copy, so data needs no terminating zero. Null data counts as an empty
  // text: the view is emptied and the drop is still reported as taken.
  ox3::cOxString text = data != nullptr ? std::string(data, length) : std::string();
  text.useNativeNewlineCharacters();
  dropView_->setText(text);
  return true;
}

}  // namespace didIvovControlPanel
