/*
 * Ties together the tool bar, the message table and the intake that takes messages from other
 * threads. A logged message waits in the intake until a transfer event reaches the GUI thread,
 * where processLoggerEvent moves it into the table and refreshes it. Filter and clear commands
 * come from the tool bar through on_commandEvent, which changes the panel first and then tells the
 * owner. The severity is held by the intake, the table's list and the buttons, and showLevel keeps
 * the three in step.
 */
#include "gui/panels/wxLogWidgetImpl.h"

#include "base/cExceptions.h"
#include "base/files/cOxFilePath.h"
#include "gui/backend/gtkOxDrawContext.h"

wxLogWidgetImpl::wxLogWidgetImpl(gtkOxWidget* parent, wxLogWidgetImplCallback& callBack, const std::string& fileName,
                                 bool nocli, unsigned maxNumberOfStoredMessages, unsigned flags)
    : wxLogWidgetImpl(parent, &callBack, fileName, nocli, maxNumberOfStoredMessages, flags) {}

wxLogWidgetImpl::wxLogWidgetImpl(gtkOxWidget* parent, wxLogWidgetImplCallback* callBack, const std::string& fileName,
                                 bool nocli, unsigned maxNumberOfStoredMessages, unsigned flags)
    : gtkOxWidget(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_default, 0), callBack(callBack) {
  create(nocli, fileName, maxNumberOfStoredMessages, flags);
}

// The table's list outlives the intake that refers to it.
wxLogWidgetImpl::~wxLogWidgetImpl() {
  destroyWidget();
  intake.reset();
}

void wxLogWidgetImpl::create(bool nocli, const std::string& name, unsigned maxNumberOfStoredMessages,
                             unsigned flags) {
  setWidgetLabel("wxLogWidgetImpl");
  const bool vertical = (flags & verticalToolBar) != 0;
  const bool placed = (flags & noToolBar) == 0;
  auto* sizer = placed && vertical ? new cOxBoxSizer(1, 2) : placed ? new cOxBoxSizer(2, 1) : new cOxBoxSizer(1, 1);
  // The buttons are created even without a visible tool bar, because the panel's getSeverity reads
  // the level from them.
  buttons = new wxLogWidgetButtons(this, nocli, !vertical, (flags & framedToolBar) != 0);
  if (placed) {
    sizer->addManagedWidget(buttons);
    if (vertical)
      sizer->setColIsGrowable(0, false);
    else
      sizer->setRowIsGrowable(0, false);
    sizer->maxPaddingHor = sizer->maxPaddingVer = 5;
  } else {
    buttons->hideWidget();
  }
  const unsigned remembered = buttons->getSeverity();
  // Sets each of the seven filter icons on the button once, then returns to the remembered level.
  // This goes straight to the buttons, since the table and the intake do not exist yet.
  for (unsigned level = 0; level <= wxLogWidgetMessageIntake::belowDebugSeverity; ++level) {
    buttons->setSeverity(level);
  }
  buttons->setSeverity(remembered);

  grid = new wxLogWidgetTreeGrid(this, maxNumberOfStoredMessages);
  grid->callBack = callBack;
  sizer->addManagedWidget(grid);
  setBoxSizer(sizer);
  // The intake refers to the table's list, so the table must exist first. Both must exist before
  // updateSeverity, which takes half the intake's maximum (5 / 2 = 2, or 6 / 2 = 3 in nocli mode)
  // and passes it through showLevel.
  intake = std::make_unique<wxLogWidgetMessageIntake>(grid->messages, nocli);

  setFileName(name);
  updateSeverity();
  logFileDirectory = ox3::cOxFilePath::getHomeFolderStatic();
  registerEventHandlers(true, false, false, false, true, false);
  setFlagDelayLayout(true);
  setBackgroundStyle(oxSystemSettings::bg_style_window);
}

void wxLogWidgetImpl::setCallBackPtr(wxLogWidgetImplCallback* cb) {
  // The table keeps its own copy of the pointer, so both must change together.
  callBack = cb;
  grid->callBack = cb;
}

void wxLogWidgetImpl::useVerticalToolBar(bool vertical) {
  cOxBoxSizer* sizer = getBoxSizer();
  // A panel created without a tool bar has a single cell and nothing to rearrange.
  if (sizer == nullptr || sizer->getNbOfRows() * sizer->getNbOfCols() < 2) return;
  if (vertical) {
    sizer->rearrangeSizer(1, 2);
    // Both flags are set because the other arrangement left row 0 fixed; now that row also holds
    // the table and must grow, while column 0 holds only the bar.
    sizer->setRowIsGrowable(0, true);
    sizer->setColIsGrowable(0, false);
  } else {
    sizer->rearrangeSizer(2, 1);
    sizer->setRowIsGrowable(0, false);
    sizer->setColIsGrowable(0, true);
  }
  generateLayout();
}

void wxLogWidgetImpl::logMsgImpl(unsigned long long timeStamp, unsigned level, const std::string& text,
                                 unsigned long long identifier) {
  // Until create has made the intake, messages are dropped.
  if (intake == nullptr) return;
  // False does not always mean dropped: with level 2 shown, a message of logger level 5 is stored
  // as severity 4 but posts no event, and moves to the table with the next transfer.
  if (!intake->logMessage(timeStamp, level, text, identifier)) return;
  // A command event already waiting is not queued twice, so a burst on the
  // GUI thread costs one transfer.
  if (globalTimer().compareThreadId())
    insertCommandEvent(transferEvent);
  else
    insertThreadEvent(transferEvent);
}

int wxLogWidgetImpl::executeInteractiveCommandFromThread(cLoggerCommand& command) {
  if (command.kind == commandIgnored) return ox3::rc_ok;
  // Level 0 also returns rc_ok, although the intake then drops the message.
  if (command.kind == commandLogMessage && command.level >= 0) {
    logMsgImpl(0, static_cast<unsigned>(command.level), command.text, 0);
    return ox3::rc_ok;
  }
  return ox3::rc_failed;
}

void wxLogWidgetImpl::processLoggerEvent() {
  // When several events follow one burst, the first moves all that waits and the later ones find
  // nothing, so they cause no refresh.
  if (intake->processLoggerEvent()) grid->dataChanged(false, false);
}

void wxLogWidgetImpl::showLevel(unsigned level) {
  // Read before the intake call, which passes the new level on to this same list.
  const unsigned before = grid->messages.severity;
  intake->setSeverity(level);
  // The buttons get the limited level: a request for 6 outside nocli mode shows 5.
  buttons->setSeverity(intake->getSeverity());
  if (grid->messages.severity != before) grid->dataChanged(false, false);
}

void wxLogWidgetImpl::setSeverity(unsigned severity) { showLevel(severity); }

void wxLogWidgetImpl::setNocliMode(bool on) {
  // The intake goes first, because the maximum read below must be the new one. It has already
  // lowered its own level from 6 to 5; showLevel then brings the buttons to 5 as well.
  intake->setNocliMode(on);
  buttons->showIdeaChoice(on);
  if (buttons->getSeverity() > 5) showLevel(std::min(intake->getMaxSeverity(), 5u));
}

void wxLogWidgetImpl::clear() {
  intake->clear();
  grid->dataChanged(false, false);
}

void wxLogWidgetImpl::setFileName(const std::string& name) {
  if (name == fileName) return;
  fileName = name;
  // Once a directory is set, a later file name leaves it as it is.
  if (!fileName.empty() && logFileDirectory.empty()) defineLogFilePath(fileName);
}

void wxLogWidgetImpl::defineLogFilePath(const std::string&) {
  // The path comes from the member, not from the parameter, so setFileName assigns the name before
  // calling.
  ox3::cOxFilePath path(fileName);
  path.directoryUp();
  logFileDirectory = path.name();
}

void wxLogWidgetImpl::on_commandEvent(long id) {
  if (id == transferEvent) {
    processLoggerEvent();
  } else if (id >= wxLogWidgetButtons::firstLevelCommand && id <= wxLogWidgetButtons::firstLevelCommand + 7) {
    // Command 11025 gives level 2. The owner is told the level of the command, while showLevel
    // limits what is shown. Only this path calls the owner, so the owner may call setSeverity from
    // its call-back without a loop.
    const unsigned level = static_cast<unsigned>(id - wxLogWidgetButtons::firstLevelCommand);
    showLevel(level);
    if (callBack != nullptr) callBack->logWidgetVirtualSetSeverity(level);
  } else if (id == wxLogWidgetButtons::clearCommand) {
    clear();
    if (callBack != nullptr) callBack->logWidgetVirtualClearLog();
  } else if (id == wxLogWidgetButtons::attachCommand) {
    if (callBack != nullptr) callBack->logWidgetVirtualAttachToNotebook();
  }
}

void wxLogWidgetImpl::on_threadEvent(long id) {
  if (id == transferEvent) processLoggerEvent();
}

void wxLogWidgetImpl::on_display() {
  if (!getFlagRedrawRequired()) {
    drawBufferedBitmap();
    return;
  }
  gtkOxBufferedDrawContext dc(this, false);
  dc.initWithBackgroundColour(oxSystemSettings::bg_style_window, getWidgetBackgroundColour());
}
