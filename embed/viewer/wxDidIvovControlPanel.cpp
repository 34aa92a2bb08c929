/*
 * Builds a notebook of pages and passes what they ask for to the target. A command is written to
 * the communication page, run by the target, and its outcome written after it. The overloads with
 * an output go through that same logged path and then read the first result line. Page pointers
 * are tested before use, so calls that come before create still reach the target or do nothing.
 */
#include "embed/viewer/wxDidIvovControlPanel.h"

#include "embed/client/wrapperText.h"
#include "embed/viewer/wxDidIvovControlPanelCallbacks.h"
#include "embed/viewer/wxDidIvovControlPanelDataPages.h"
#include "embed/viewer/wxDidIvovControlPanelPages.h"
#include "gui/backend/gtkOxDrawContext.h"
#include "gui/framework/cOxBoxSizer.h"

namespace {

constexpr unsigned controlPanelBackground = 0xFF00FF;

}  // namespace

wxDidIvovControlPanel::wxDidIvovControlPanel(gtkOxWidget* parent, didIvovControlPanel::cControlPanelVirtual& target)
    : gtkOxWidget(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_style(1), 0), target_(target) {
  setWidgetLabel("Control Panel");
  create();
}

wxDidIvovControlPanel::wxDidIvovControlPanel(gtkApplicationRoot& root, GtkWidget* container,
                                             didIvovControlPanel::cControlPanelVirtual& target)
    : gtkOxWidget(root, container), target_(target) {
  setWidgetLabel("Control Panel");
}

wxDidIvovControlPanel::~wxDidIvovControlPanel() {
  // The pages reach the panel while they go (the call-back page takes its
  // record back): the panel must still be whole then.
  destroyWidget();
  // These four are the page pointers that methods outside create use. Null makes a later call pass
  // them by.
  communication_ = nullptr;
  guiOptions_ = nullptr;
  data_ = nullptr;
  dnd_ = nullptr;
}

// The page gets the notebook as its parent and this panel as its way to the viewer. Its content is
// built before the notebook takes it.
template <typename Page>
Page* wxDidIvovControlPanel::addPage(const char* label, bool current) {
  auto* page = new Page(notebook_, *this);
  page->create();
  notebook_->addNotebookPage(page, ox3::cOxString(label), current, 0);
  return page;
}

void wxDidIvovControlPanel::create() {
  // The notebook pointer doubles as the mark that create has run, so a second call adds no second
  // set of pages.
  if (notebook_ != nullptr) return;
  registerEventHandlers(true, false, false, false, false, false);
  communication_ = nullptr;
  commands_ = nullptr;
  data_ = nullptr;
  newPlot_ = nullptr;
  existingPlot_ = nullptr;
  guiOptions_ = nullptr;
  callbacks_ = nullptr;
  dnd_ = nullptr;
  dropPageIndex_ = -1;
  auto* sizer = new cOxBoxSizer(1, 1);
  setBoxSizer(sizer);
  notebook_ = new cOxNotebookExtensions<ox3::gtkOxNotebook>(this);
  notebook_->showWidget();
  sizer->addManagedWidget(notebook_);
  // Built first, so that a command sent while a later page is being built is already logged.
  communication_ = addPage<didIvovControlPanel::cPanelCommunication>("Communication", true);
  commands_ = addPage<didIvovControlPanel::cPanelCommands>("Commands", false);
  data_ = addPage<didIvovControlPanel::cPanelData>("Data", false);
  newPlot_ = addPage<didIvovControlPanel::cPanelNewPlot>("New Plot", false);
  existingPlot_ = addPage<didIvovControlPanel::cPanelExistingPlot>("Existing Plots", false);
  guiOptions_ = addPage<didIvovControlPanel::cPanelGuiOptions>("Gui Options", false);
  callbacks_ = addPage<didIvovControlPanel::cPanelCallbacks>("Callbacks", false);
  // Read before the page is added: with the seven pages above in place the count is 7, which is
  // the zero-based index of the next page. A page inserted in front of it after create would make
  // this index stale.
  dropPageIndex_ = notebook_->getNbOfNotebookPages();
  dnd_ = addPage<didIvovControlPanel::cPanelDnd>("Drag And Drop", false);
}

void wxDidIvovControlPanel::checkMenuBarCheckBox(bool checked) {
  if (guiOptions_ != nullptr) guiOptions_->checkMenuBarCheckBox(checked);
}

void wxDidIvovControlPanel::enableMenuBarCheckBox(bool enabled) {
  if (guiOptions_ != nullptr) guiOptions_->enableMenuBarCheckBox(enabled);
}

// ---------------------------------------------------------------- commands

std::string wxDidIvovControlPanel::outcomeWord(int code) {
  // Success and an interrupted run show no word of their own.
  return code == 0 || code == 14 ? std::string() : wrapperText::returnCodeName(code);
}

// The command is logged before it runs, so its line stands above its outcome. With code 0 the
// result lines follow, or "ok" when there are none. With code 12 only the word for 12 follows, and
// with code 14 nothing does. Result lines are not read after a non-zero code.
int wxDidIvovControlPanel::controlPanelVirtualExecuteCommand(const std::string& command) {
  if (communication_ != nullptr) communication_->addCommand(command);
  const int code = target_.controlPanelVirtualExecuteCommand(command);
  if (communication_ == nullptr) return code;
  if (code != 0) {
    const std::string word = outcomeWord(code);
    if (!word.empty()) communication_->addCommandresult(word);
    return code;
  }
  const char** lines = controlPanelVirtualGetCommandResults();
  if (lines == nullptr || *lines == nullptr) {
    communication_->addCommandresult("ok");
    return code;
  }
  for (; *lines != nullptr; ++lines) communication_->addCommandresult(*lines);
  return code;
}

// Null stands both for no array and for an array that holds only its end mark, so callers need one
// test.
const char* wxDidIvovControlPanel::firstResultLine() {
  const char** lines = controlPanelVirtualGetCommandResults();
  return lines != nullptr ? *lines : nullptr;
}

// Any non-zero code becomes 1 here, so a queued command (11) looks the same to the caller as a
// failed one. The number is parsed into a local first: a first line "12" sets result to 12 and
// answers 0, while a line that does not parse answers 1 and leaves result alone.
int wxDidIvovControlPanel::controlPanelVirtualExecuteCommand(const std::string& command, int& result) {
  if (controlPanelVirtualExecuteCommand(command) != 0) return 1;
  const char* line = firstResultLine();
  int value = 0;
  if (line == nullptr || !ox3::cOxString(line).toInt(value)) return 1;
  result = value;
  return 0;
}

// The line is copied into the string, so the result stays usable after the next command replaces
// the viewer's lines.
int wxDidIvovControlPanel::controlPanelVirtualExecuteCommand(const std::string& command, std::string& result) {
  if (controlPanelVirtualExecuteCommand(command) != 0) return 1;
  const char* line = firstResultLine();
  if (line == nullptr) return 1;
  result = line;
  return 0;
}

const char** wxDidIvovControlPanel::controlPanelVirtualGetCommandResults() {
  return target_.controlPanelVirtualGetCommandResults();
}

// Passed straight on: unlike commands, a registration leaves no line on the communication page.
int wxDidIvovControlPanel::controlPanelVirtualRegisterCallback(const _ox_didivov_callback_type* record) {
  return target_.controlPanelVirtualRegisterCallback(record);
}

void wxDidIvovControlPanel::controlPanelVirtualNewPlotCreated(const std::string& name) {
  if (data_ != nullptr) data_->setPlotName(name);
}

void wxDidIvovControlPanel::controlPanelVirtualSetDropFormat(const std::string& format) {
  // Clearing first drops the format set by an earlier call, which would otherwise stay beside the
  // new one.
  clearWidgetDropFormats();
  setWidgetAcceptsDrops(format, oxSystemSettings::dnd_all, false);
}

// ---------------------------------------------------------------- drops and drawing

bool wxDidIvovControlPanel::on_drop(int, int, const std::string& format, const char* data, unsigned length) {
  int current = -1;
  // The page is recognised by its index, not by the drop position. Before create the null tests
  // refuse the drop, so the starting value -1 on both sides never counts as a match.
  if (dnd_ == nullptr || notebook_ == nullptr || !notebook_->getCurrentNotebookPageIndex(current) ||
      current != dropPageIndex_)
    return false;
  return dnd_->handleDrop(format, data, length);
}

void wxDidIvovControlPanel::on_display() {
  // Without a pending redraw the buffered picture is shown again, and only a required redraw fills
  // the background anew.
  if (!getFlagRedrawRequired()) {
    drawBufferedBitmap();
    return;
  }
  gtkOxBufferedDrawContext dc(this, false);
  dc.initWithBackgroundColour(oxSystemSettings::bg_style_uniform, controlPanelBackground);
}
