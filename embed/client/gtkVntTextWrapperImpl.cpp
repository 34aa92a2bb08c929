/*
 * Drives one embedded text editor through the gtk_vnttext_* calls and turns its notifications into
 * virtual method calls. Both ways of creating an editor end in adopt, which stores the id in mId,
 * and the operations test that id before they call the editor. In the other direction, the
 * registered record carries this object as its user word; the trampoline casts it back and calls
 * onNotify, whose default leads to handleNotification. recordRegistered_ remembers that the editor
 * may hold a pointer to this object, so that cmdClose and the destructor withdraw it.
 */
#include "embed/client/gtkVntTextWrapperImpl.h"

#include "embed/client/vntTextNotificationTypes.h"

int gtk_vnt_text_wrapper_notify(void* user, const _ox_vnttext_callback_notification_type* record) {
  if (user == nullptr || record == nullptr) return 0;
  return static_cast<gtkVntTextWrapperImpl*>(user)->onNotify(record);
}

// A constructor has no result to hand back: when the editor could not be made, mId stays null and
// getVnttextWidget answers null.
gtkVntTextWrapperImpl::gtkVntTextWrapperImpl(GtkWidget* parent, int flags) { createWidget(parent, flags); }

gtkVntTextWrapperImpl::~gtkVntTextWrapperImpl() { withdrawRecord(); }

bool gtkVntTextWrapperImpl::adopt(GtkWidget* id) {
  // A failed create call stores null here, so a later create call is not refused.
  mId = id;
  if (mId == nullptr) return false;
  gtk_widget_show_all(mId);
  return true;
}

bool gtkVntTextWrapperImpl::createWidget(GtkWidget* parent, int flags) {
  if (mId != nullptr) return false;
  return adopt(gtk_vnttext_create_widget(parent, 0, 0, 100, 100, flags));
}

bool gtkVntTextWrapperImpl::createMainWindow(GtkWidget* parent, int flags) {
  return createMainWindow(parent, flags, 0, 0, 1000, 700);
}

bool gtkVntTextWrapperImpl::createMainWindow(GtkWidget* parent, int flags, int x, int y, int width, int height) {
  if (mId != nullptr) return false;
  // Each side falls back on its own: width 0 with height 500 asks for 1000 x 500.
  return adopt(gtk_vnttext_create_window(parent, x, y, width > 0 ? width : 1000, height > 0 ? height : 700, flags));
}

void gtkVntTextWrapperImpl::showVnttext() {
  if (mId != nullptr && GTK_IS_WIDGET(mId)) gtk_widget_show(mId);
}

void gtkVntTextWrapperImpl::hideVnttext() {
  if (mId != nullptr && GTK_IS_WIDGET(mId)) gtk_widget_hide(mId);
}

void gtkVntTextWrapperImpl::setGeometry(int x, int y, int width, int height) {
  if (mId == nullptr) return;
  GtkAllocation allocation = {x, y, width, height};
  gtk_widget_size_allocate(mId, &allocation);
}

int gtkVntTextWrapperImpl::cmd(const char* line) {
  if (mId == nullptr) return 1;
  return gtk_vnttext_execute_command(mId, line);
}

const char** gtkVntTextWrapperImpl::getCommandResult() {
  if (mId == nullptr) return nullptr;
  return gtk_vnttext_get_command_result(mId);
}

int gtkVntTextWrapperImpl::cmdClose(bool flag) {
  if (mId == nullptr) return 1;
  const int code = cmd(flag ? "close 1" : "close 0");
  // Must come while mId is still set: unregisterCallbackFunctions does nothing on a null id, and
  // the editor would keep a record that points to this object.
  withdrawRecord();
  mId = nullptr;
  return code;
}

void gtkVntTextWrapperImpl::registerCallbackFunctions() {
  if (mId == nullptr) return;
  const _ox_vnttext_callback_type record = {this, nullptr, gtk_vnt_text_wrapper_notify};
  (void)gtk_vnttext_register_callback(mId, &record);
  // Set whatever code the editor answered, so that a withdrawal is still attempted after a
  // registration that reported a failure.
  recordRegistered_ = true;
}

int gtkVntTextWrapperImpl::unregisterCallbackFunctions() {
  if (mId == nullptr) return 0;
  const _ox_vnttext_callback_type record = {nullptr, nullptr, nullptr};
  const int code = gtk_vnttext_register_callback(mId, &record);
  // A refused withdrawal leaves the flag set for another direct call; withdrawRecord clears it
  // either way.
  if (code == 0) recordRegistered_ = false;
  return code;
}

void gtkVntTextWrapperImpl::withdrawRecord() {
  if (recordRegistered_) (void)unregisterCallbackFunctions();
  recordRegistered_ = false;
}

int gtkVntTextWrapperImpl::handleNotification(const _ox_vnttext_callback_notification_type* record) {
  if (record == nullptr) return 0;
  const std::string text = record->text != nullptr ? std::string(record->text) : std::string();
  const int value = static_cast<int>(record->value);
  switch (record->type) {
    case vnttext_notify_close_button_activated: onCloseButtonActivated(); return 0;
    case vnttext_notify_attach_button_activated: onAttachButtonActivated(); return 0;
    case vnttext_notify_detach_button_activated: onDetachButtonActivated(); return 0;
    // The only type whose handler's answer goes back to the editor, through onNotify and the
    // trampoline.
    case vnttext_notify_open_file_button_activated: return onOpenFileButtonActivated();
    case vnttext_notify_logger_message: onLoggerMessage(value, text); return 0;
    case vnttext_notify_status_bar_message: onStatusBarMessage(value, text); return 0;
    case vnttext_notify_file_opened: onFileWasOpened(text); return 0;
    case vnttext_notify_file_closed: onFileWasClosed(text); return 0;
    case vnttext_notify_all_files_closed: onAllFilesWereClosed(); return 0;
    default: return 0;
  }
}
