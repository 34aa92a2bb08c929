/*
 * Fills three pages of the control panel and turns clicks, choices and typed text into command
 * lines. A page is empty until its create makes the child widgets and places them in a sizer; the
 * widget pointers are null up to then. Events come back through on_commandEvent with the id that
 * was given to the child widget. The commands page and the options page answer them with a text
 * handed to the shared panel_ reference, while the communication page sends nothing and only shows
 * the commands and results it is given.
 */
#include "embed/viewer/wxDidIvovControlPanelPages.h"

#include "gui/backend/gtkOxDrawContext.h"
#include "gui/framework/cOxBoxSizer.h"
#include "gui/framework/oxDialogBoxes.h"

namespace didIvovControlPanel {

namespace {

constexpr unsigned panelPagesMaxSpacing = 10;

// The entry's text is both what the user picks and the value that is sent: picking "in_sidebar"
// sends "set_option tool_bar_style in_sidebar". Rewording an entry therefore changes the command.
const char* const panelPagesToolBarStyles[] = {"permanent_top", "permanent_left", "permanent_right", "in_sidebar",
                                               "none"};
const char* const panelPagesSideBarStyles[] = {"permanent_left", "permanent_right", "temporary_left",
                                               "temporary_right", "none"};

// A label in the page's own font and background.
oxTextWidget* panelPagesLabel(gtkOxWidget* page, const char* text) { return new oxTextWidget(page, text); }

}  // namespace

// ---------------------------------------------------------------- base

cPanelBase::cPanelBase(gtkOxWidget* notebook, cControlPanelVirtual& panel)
    : gtkOxWidget(notebook, 0, 0, 1, 1, 0, oxSystemSettings::border_style(1), 0), panel_(panel) {
  registerEventHandlers(true, false, false, false, false, false);
}

// When no redraw is due the buffered bitmap is put back; otherwise the page paints its background
// and nothing else.
void cPanelBase::on_display() {
  if (!getFlagRedrawRequired()) {
    drawBufferedBitmap();
    return;
  }
  gtkOxBufferedDrawContext dc(this, false);
  dc.initWithBackgroundColour(getBackgroundStyle(), getWidgetBackgroundColour());
}

// Walks the direct children in their order and takes the first button whose id fits. The cast
// passes over children that are no gtkOxButton.
gtkOxButton* cPanelBase::findButton(long id) const {
  for (gtkOxWidget* child : childWidgets())
    if (auto* button = dynamic_cast<gtkOxButton*>(child); button != nullptr && button->eventId == id) return button;
  return nullptr;
}

cOxBoxSizer* cPanelBase::createPageGrid(unsigned rows, unsigned cols) {
  auto* sizer = new cOxBoxSizer(rows, cols);
  sizer->setGrowableDefaults(false, false);
  sizer->maxPaddingHor = panelPagesMaxSpacing;
  sizer->maxPaddingVer = panelPagesMaxSpacing;
  setBoxSizer(sizer);
  return sizer;
}

// ---------------------------------------------------------------- Communication

void cPanelCommunication::create() {
  // The text view doubles as the mark that the page is built, so a second call adds no second set
  // of widgets.
  if (textView_ != nullptr) return;
  auto* sizer = new cOxBoxSizer(2, 1);
  setBoxSizer(sizer);
  textView_ = new gtkOxMultiLineEdit(this, false);
  textView_->setFlagReadOnly(true);
  clearButton_ = new gtkOxButton(this, "Clear", clearEvent);
  sizer->addManagedWidget(textView_);
  sizer->addManagedWidget(clearButton_);
  // Row 0, the text, takes the spare height, and the button's row keeps its own.
  sizer->setRowIsGrowable(0, true);
  sizer->setRowIsGrowable(1, false);
  int width = 0, height = 0;
  // The button's minimum size becomes its maximum as well, so that a wide page does not stretch
  // it.
  clearButton_->getWidgetMinimumSize(width, height);
  clearButton_->setWidgetMaximumSize(width, height);
}

void cPanelCommunication::on_commandEvent(long id) {
  if (id == clearEvent && textView_ != nullptr) textView_->setText("");
}

void cPanelCommunication::addCommand(const std::string& command) {
  if (textView_ == nullptr) return;
  // The test is strict and comes before the insertion: at a size of 10000 the old text stays and
  // the command is appended, at 10001 the text is emptied first. Because results never empty it,
  // they stay below the command they belong to.
  if (textView_->getTextSize() > maxTextLength) textView_->setText("");
  textView_->insertText("> " + command + "\n");
  textView_->scrollToEnd();
}

void cPanelCommunication::addCommandresult(const std::string& line) {
  // Results that arrive before create are dropped, as commands are.
  if (textView_ == nullptr) return;
  textView_->insertText(line + "\n");
  textView_->scrollToEnd();
}

// ---------------------------------------------------------------- Commands

void cPanelCommands::create() {
  if (commandEntry_ != nullptr) return;
  cOxBoxSizer* sizer = createPageGrid(4, 3);
  // One entry per cell, three to a row. The null label leaves cell 2 empty, so "Read
  // Configuration" starts the second row in cell 3. The nine entries end at cell 8 and leave cells
  // 9 to 11 for the text command.
  const std::pair<const char*, long> buttons[] = {
      {"Help", helpEvent},
      {"Get Status", getStatusEvent},
      {nullptr, 0},
      {"Read Configuration", readConfigurationEvent},
      {"Save Configuration", saveConfigurationEvent},
      {"Get Configuration File Name", configurationFileNameEvent},
      {"Open File", openFileEvent},
      {"Close All Files", closeAllEvent},
      {"Execute Command File", commandFileEvent}};
  unsigned cell = 0;
  for (const auto& [label, event] : buttons) {
    if (label != nullptr) sizer->setManagedWidget(cell, new gtkOxButton(this, label, event));
    // The empty entry is counted too, or every later button would move up by one cell.
    ++cell;
  }
  commandEntry_ = new gtkOxSingleLineEdit(this, 0);
  commandEntry_->setText("<enter your command here>");
  // One widget is set in two neighbouring cells, 9 and 10, and its button follows in 11.
  sizer->setManagedWidget(9, commandEntry_);
  sizer->setManagedWidget(10, commandEntry_);
  sizer->setManagedWidget(11, new gtkOxButton(this, "Execute Text Command", textCommandEvent));
}

void cPanelCommands::sendWithChosenFile(const std::string& title, const std::string& verb) {
  oxDialogBoxes::cOpenMultipleFilesDialog request;
  request.title = title;
  if (!openMultipleExistingFilesDialog(request)) return;
  const std::string name = request.fileNames.empty() ? std::string() : request.fileNames.front();
  // Only the first name is used, even when the dialog returns several. For "/tmp/a.csv" the line
  // reads: open_file "/tmp/a.csv".
  panel_.controlPanelVirtualExecuteCommand(verb + " " + quoted(name));
}

// Two ids ask for a file first, textCommandEvent sends the entry's text unaltered, and the other
// known ids each stand for one fixed command. A button added in create needs its own case here,
// since unknown ids are ignored.
void cPanelCommands::on_commandEvent(long id) {
  switch (id) {
    case helpEvent: panel_.controlPanelVirtualExecuteCommand("help"); return;
    case getStatusEvent: panel_.controlPanelVirtualExecuteCommand("get_status"); return;
    case readConfigurationEvent: panel_.controlPanelVirtualExecuteCommand("read_configuration_file"); return;
    case saveConfigurationEvent: panel_.controlPanelVirtualExecuteCommand("save_configuration_file"); return;
    case configurationFileNameEvent: panel_.controlPanelVirtualExecuteCommand("get_configuration_file_name"); return;
    case openFileEvent: sendWithChosenFile("Open Waveform File", "open_file"); return;
    case closeAllEvent: panel_.controlPanelVirtualExecuteCommand("close_all"); return;
    case commandFileEvent: sendWithChosenFile("Open Command File", "execute_command_file"); return;
    case textCommandEvent:
      if (commandEntry_ != nullptr) panel_.controlPanelVirtualExecuteCommand(commandEntry_->getText());
      return;
    default: return;
  }
}

// ---------------------------------------------------------------- Gui Options

void cPanelGuiOptions::create() {
  if (notebookWithTabs_ != nullptr) return;
  cOxBoxSizer* sizer = createPageGrid(4, 2);
  // on_commandEvent returns at once while this is set, so events raised by building the boxes and
  // filling the choices send no options.
  muted_ = true;
  notebookWithTabs_ = new gtkOxCheckBox(this, "Use notebook with tabs.", true, notebookWithTabsEvent);
  menuBar_ = new gtkOxCheckBox(this, "Show menu bar.", true, menuBarEvent);
  toolBarStyle_ = new gtkOxChoice(this, toolBarStyleEvent, false);
  for (const char* style : panelPagesToolBarStyles) toolBarStyle_->pushText(style);
  sideBarStyle_ = new gtkOxChoice(this, sideBarStyleEvent, false);
  for (const char* style : panelPagesSideBarStyles) sideBarStyle_->pushText(style);
  // If this stayed set, no later change by the user would be sent.
  muted_ = false;
  // With two cells to a row, cells 1 and 3 stay empty to give each check box a row of its own, and
  // each choice sits beside its label.
  sizer->setManagedWidget(0, notebookWithTabs_);
  sizer->setManagedWidget(2, menuBar_);
  sizer->setManagedWidget(4, panelPagesLabel(this, "Tool Bar Style"));
  sizer->setManagedWidget(5, toolBarStyle_);
  sizer->setManagedWidget(6, panelPagesLabel(this, "Side bar Style"));
  sizer->setManagedWidget(7, sideBarStyle_);
}

// The flag is cleared at the end, not put back to its earlier value, so a call from inside another
// muted stretch would end that one too.
void cPanelGuiOptions::checkMenuBarCheckBox(bool checked) {
  if (menuBar_ == nullptr) return;
  muted_ = true;
  menuBar_->setChecked(checked);
  muted_ = false;
}

void cPanelGuiOptions::enableMenuBarCheckBox(bool enabled) {
  if (menuBar_ != nullptr) menuBar_->enableWidget(enabled);
}

void cPanelGuiOptions::on_commandEvent(long id) {
  if (muted_) return;
  switch (id) {
    case toolBarStyleEvent:
      // Nothing is sent while getChoice answers 0xFFFFFFFF; otherwise the selected text becomes
      // the option's value.
      if (toolBarStyle_->getChoice() != 0xFFFFFFFFu)
        panel_.controlPanelVirtualExecuteCommand("set_option tool_bar_style " + toolBarStyle_->getText());
      return;
    case sideBarStyleEvent:
      if (sideBarStyle_->getChoice() != 0xFFFFFFFFu)
        panel_.controlPanelVirtualExecuteCommand("set_option side_bar_style " + sideBarStyle_->getText());
      return;
    case notebookWithTabsEvent:
      notebookWithTabs_->handleClick(notebookWithTabs_->isChecked());
      // The state is read again after handleClick, so the line carries what the box holds by then:
      // "set_option use_notebook_with_tabs 1" when checked, 0 when not.
      panel_.controlPanelVirtualExecuteCommand(std::string("set_option use_notebook_with_tabs ") +
                                               (notebookWithTabs_->isChecked() ? "1" : "0"));
      return;
    case menuBarEvent:
      menuBar_->handleClick(menuBar_->isChecked());
      panel_.controlPanelVirtualExecuteCommand(std::string("set_option show_menu_bar ") +
                                               (menuBar_->isChecked() ? "1" : "0"));
      return;
    default: return;
  }
}

}  // namespace didIvovControlPanel
