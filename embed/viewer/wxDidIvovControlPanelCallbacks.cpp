/*
 * Builds a page of four check boxes and a message log, and turns the viewer's C call-backs into
 * text in that log. A click reaches on_commandEvent, which has updateCallbacks register a record
 * of C functions with the page's address as user_data. Such a function casts user back to the page
 * and forwards to a method that composes a message for addMessage. Until create has run, the boxes
 * and the text area are null, so clicks and messages have no effect. registered_ links
 * updateCallbacks to the destructor, which has nothing to undo while it is false.
 */
#include "embed/viewer/wxDidIvovControlPanelCallbacks.h"

#include "gui/framework/cOxBoxSizer.h"

namespace didIvovControlPanel {

namespace {

constexpr const char* callbacksLineEnd = "\n";
constexpr const char* callbacksIndent = "           ";

struct callbacksBox {
  const char* label;
  long event;
};
// The position here is also the index in boxes_ and the box's row on the page. A further entry
// needs a larger boxes_, a higher loop bound in create and another growable row.
const callbacksBox callbacksBoxes[] = {{"Register notifications callback.", cPanelCallbacks::notifyEvent},
                                       {"Register curve highlighted callback.", cPanelCallbacks::highlightedEvent},
                                       {"Register curve un-highlighted callback.", cPanelCallbacks::unhighlightedEvent},
                                       {"Register curve activated callback.", cPanelCallbacks::activatedEvent}};

}  // namespace

// The C functions of the record; user is the page.
extern "C" {
// The cast is valid because updateCallbacks stores a cPanelCallbacks pointer in user_data; a
// pointer to any other type there would break all four functions.
static int cp_notify_implementation(void* user, const _ox_didivov_callback_notification_type* notification) {
  return static_cast<cPanelCallbacks*>(user)->callbackNotification(notification);
}
// The unnamed integers belong to the call-back's signature and are dropped, as the log names a
// curve by section and curve name.
static int cp_curve_highlighted_implementation(void* user, const char* section_name, const char* curve_name, int,
                                                int, int flag, int from_browser) {
  static_cast<cPanelCallbacks*>(user)->callbackCurveHighlighted(section_name, curve_name, flag, from_browser);
  return 0;
}
static int cp_curve_un_highlighted_implementation(void* user, const char* section_name, const char* curve_name, int,
                                                   int, int flag, int from_browser) {
  static_cast<cPanelCallbacks*>(user)->callbackCurveUnhighlighted(section_name, curve_name, flag, from_browser);
  return 0;
}
static int cp_curve_activated_implementation(void* user, const char* section_name, const char* curve_name, int, int,
                                              int flag, int from_browser) {
  static_cast<cPanelCallbacks*>(user)->callbackCurveActivated(section_name, curve_name, flag, from_browser);
  return 0;
}
}

// Uses panel_, so the panel has to outlive the page.
cPanelCallbacks::~cPanelCallbacks() {
  if (!registered_) return;
  const _ox_didivov_callback_type empty{};
  panel_.controlPanelVirtualRegisterCallback(&empty);
}

void cPanelCallbacks::create() {
  // textArea_ marks the page as built, so a second call adds no second set of controls.
  if (textArea_ != nullptr) return;
  auto* sizer = new cOxBoxSizer(2, 1);
  setBoxSizer(sizer);
  sizer->setGrowableDefaults(false, true);
  for (unsigned n = 0; n < 4; ++n) boxes_[n] = new gtkOxCheckBox(this, callbacksBoxes[n].label, false, callbacksBoxes[n].event);
  textArea_ = new gtkOxMultiLineEdit(this, false);
  textArea_->setFlagReadOnly(true);
  auto* clear = new gtkOxButton(this, "Clear", clearEvent);
  int width = 0, height = 0;
  clear->getWidgetMinimumSize(width, height);
  // With the maximum set to the minimum size, the button keeps its natural size while the text
  // area takes the spare room.
  clear->setWidgetMaximumSize(width, height);
  for (gtkOxWidget* control : {static_cast<gtkOxWidget*>(boxes_[0]), static_cast<gtkOxWidget*>(boxes_[1]),
                               static_cast<gtkOxWidget*>(boxes_[2]), static_cast<gtkOxWidget*>(boxes_[3]),
                               static_cast<gtkOxWidget*>(textArea_), static_cast<gtkOxWidget*>(clear)})
    sizer->addManagedWidget(control);
  // Rows count from 0: the boxes fill rows 0 to 3, so row 4 is the text area.
  sizer->setRowIsGrowable(4, true);
}

// Skips null entries, so before create, or for an id that belongs to no box, the result is null.
gtkOxCheckBox* cPanelCallbacks::getBox(long id) const {
  for (gtkOxCheckBox* box : boxes_)
    if (box != nullptr && box->getEventId() == id) return box;
  return nullptr;
}

void cPanelCallbacks::on_commandEvent(long id) {
  if (id == clearEvent) {
    if (textArea_ != nullptr) textArea_->setText("");
    return;
  }
  gtkOxCheckBox* box = getBox(id);
  if (box == nullptr) return;
  box->handleClick(box->isChecked());
  updateCallbacks();
}

// Value initialisation leaves every function pointer null, so an unchecked box means that no
// function is given for that event. With just the 20029 box checked, the record holds
// curve_highlighted and user_data.
int cPanelCallbacks::updateCallbacks() {
  _ox_didivov_callback_type record{};
  record.user_data = this;
  auto checked = [&](long id) { return getBox(id) != nullptr && getBox(id)->isChecked(); };
  if (checked(notifyEvent)) record.notify = cp_notify_implementation;
  if (checked(highlightedEvent)) record.curve_highlighted = cp_curve_highlighted_implementation;
  if (checked(unhighlightedEvent)) record.curve_un_highlighted = cp_curve_un_highlighted_implementation;
  if (checked(activatedEvent)) record.curve_activated = cp_curve_activated_implementation;
  // Set before the result is known and even when no box is checked, so the destructor registers
  // its empty record after any attempt.
  registered_ = true;
  return panel_.controlPanelVirtualRegisterCallback(&record);
}

void cPanelCallbacks::addMessage(const std::string& text) {
  if (textArea_ == nullptr) return;
  // The size is tested before the insertion, so the log can pass the limit by one message: at
  // 10000 bytes the text is still appended, at 10001 the log is emptied first.
  if (textArea_->getTextSize() > unsigned(messageLimit)) textArea_->setText("");
  textArea_->insertText(text);
}

// Null names become empty strings, because adding a null char pointer to a std::string is
// undefined. Curve "v1" in section "s1" gives: The curve "v1" in section "s1" was highlighted.
std::string cPanelCallbacks::curveLine(const char* section, const char* curve, const char* what) {
  return std::string("The curve \"") + (curve != nullptr ? curve : "") + "\" in section \"" +
         (section != nullptr ? section : "") + "\" " + what + callbacksLineEnd;
}

void cPanelCallbacks::callbackCurveHighlighted(const char* section, const char* curve, int flag, int fromBrowser) {
  std::string text = curveLine(section, curve, "was highlighted.");
  if (flag != 0) text += std::string(callbacksIndent) + "All other curves were unhighlighted." + callbacksLineEnd;
  if (fromBrowser != 0) text += std::string(callbacksIndent) + "This occurred in the browser." + callbacksLineEnd;
  addMessage(text);
}

void cPanelCallbacks::callbackCurveUnhighlighted(const char* section, const char* curve, int flag, int fromBrowser) {
  std::string text = curveLine(section, curve, "was unhighlighted.");
  if (flag != 0) text += std::string(callbacksIndent) + "All other curves were unhighlighted too." + callbacksLineEnd;
  if (fromBrowser != 0) text += std::string(callbacksIndent) + "This occurred in the browser." + callbacksLineEnd;
  addMessage(text);
}

void cPanelCallbacks::callbackCurveActivated(const char* section, const char* curve, int flag, int fromBrowser) {
  std::string text = curveLine(section, curve, "was activated.");
  // The test is the reverse of the one in the two highlight methods: here a zero flag adds the
  // line.
  if (flag == 0) text += std::string(callbacksIndent) + "CTRL was pressed." + callbacksLineEnd;
  if (fromBrowser != 0) text += std::string(callbacksIndent) + "This occurred in the browser." + callbacksLineEnd;
  addMessage(text);
}

// A null notification is ignored without a message. For a logger message with value 2 and text
// "ok", the log gets "Notification : " and, on the next line, "logger_message (2, ok)".
int cPanelCallbacks::callbackNotification(const _ox_didivov_callback_notification_type* notification) {
  if (notification == nullptr) return 0;
  const std::string value = std::to_string(notification->value);
  // A null text becomes empty here, so the cases below can append it unchecked.
  const std::string text = notification->text != nullptr ? notification->text : "";
  std::string second;
  switch (notification->type) {
    case ox_didivov_notify_undefined: second = "undefined"; break;
    case ox_didivov_notify_close_button_activated: second = "close_button_activated"; break;
    case ox_didivov_notify_attach_button_activated: second = "attach_button_activated"; break;
    case ox_didivov_notify_detach_button_activated: second = "detach_button_activated"; break;
    case ox_didivov_notify_open_file_button_activated: second = "open_file_button_activated"; break;
    case ox_didivov_notify_logger_message:
      second = "logger_message (" + value + ", " + text + ")";
      break;
    case ox_didivov_notify_status_bar_message:
      second = "status_bar_message (" + value + ", " + text + ")";
      break;
    case ox_didivov_notify_progress_message:
      second = "progress_message (" + value + ", " + text + ")";
      break;
    case ox_didivov_notify_file_opened: second = "file_opened (" + text + ")"; break;
    case ox_didivov_notify_file_closed: second = "file_closed (" + text + ")"; break;
    case ox_didivov_notify_all_files_closed: second = "all_files_closed"; break;
    case ox_didivov_notify_section_used_for_link_changed:
      second = "section_used_for_link_changed";
      break;
    // A type not listed leaves second empty, and the log then shows the heading line alone.
    default: break;
  }
  std::string message = std::string("Notification : ") + callbacksLineEnd;
  if (!second.empty()) message += second + callbacksLineEnd;
  addMessage(message);
  return 0;
}

}  // namespace didIvovControlPanel
