#include "embed/client/gtkDidIvovWrapperImpl.h"

#include <cctype>
#include <vector>

#include "waveform/pluginInterface/oxWaveformAccessInterface.h"

namespace {

// The program-name element that leads the vector of a line form.
constexpr const char* kDidIvovClientProgramName = "didivov";

// Blank-separated words; a double-quoted stretch keeps its blanks and loses
// its quotes, so a file name with blanks stays one word.
std::vector<std::string> didIvovClientWords(const std::string& line) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false, quoted = false;
  for (char c : line) {
    if (c == '"') {
      quoted = !quoted;
      inWord = true;
    } else if (!quoted && std::isspace(static_cast<unsigned char>(c))) {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (inWord) words.push_back(word);
  return words;
}

gtkDidIvovWrapperImpl* didIvovClientOf(void* user) { return static_cast<gtkDidIvovWrapperImpl*>(user); }

}  // namespace

gtkDidIvovWrapperImpl::gtkDidIvovWrapperImpl(int flags) { createWidget(flags); }

gtkDidIvovWrapperImpl::~gtkDidIvovWrapperImpl() { destroyDidIvov(); }

// --- widget ---

int gtkDidIvovWrapperImpl::protectSettingsFile(const std::string& fileName) {
  if (mId == nullptr) return 1;
  return gtk_didivov_protect_settings_file(mId, fileName.c_str());
}

bool gtkDidIvovWrapperImpl::checkCommandsRunNow() const {
  return mId != nullptr && gtk_didivov_check_commands_run_now(mId) == 1;
}

bool gtkDidIvovWrapperImpl::createWidget(int flags) {
  if (mId != nullptr) return false;
  mId = gtk_didivov_create_widget(0, 0, 100, 100, flags);
  return mId != nullptr;
}

bool gtkDidIvovWrapperImpl::createMainWindow(int flags) {
  if (mId != nullptr) return false;
  mId = gtk_didivov_create_main_window(0, 0, -1, -1, flags);
  return mId != nullptr;
}

int gtkDidIvovWrapperImpl::destroyDidIvov() {
  if (mId == nullptr) return 0;
  GtkWidget* id = mId;
  mId = nullptr;
  return gtk_didivov_destroy_widget(id);
}

void gtkDidIvovWrapperImpl::setGeometry(int x, int y, int width, int height) {
  if (mId == nullptr) return;
  GtkAllocation allocation{x, y, width, height};
  gtk_widget_size_allocate(mId, &allocation);
}

// --- commands ---

int gtkDidIvovWrapperImpl::cmd(const std::string& line) {
  if (mId == nullptr) return 1;
  return gtk_didivov_execute_command(mId, line.c_str());
}

const char** gtkDidIvovWrapperImpl::getCommandResult() {
  if (mId == nullptr) return nullptr;
  return gtk_didivov_get_command_result(mId);
}

int gtkDidIvovWrapperImpl::passCommandLine(const std::string& line) {
  if (mId == nullptr) return 1;
  std::vector<std::string> words = didIvovClientWords(line);
  std::vector<const char*> argv{kDidIvovClientProgramName};
  for (const std::string& word : words) argv.push_back(word.c_str());
  return gtk_didivov_process_command_line(mId, static_cast<int>(argv.size()), argv.data());
}

int gtkDidIvovWrapperImpl::processCommandLine(const std::string& line) { return passCommandLine(line); }

int gtkDidIvovWrapperImpl::processCommandLine(int argc, char** argv) {
  if (mId == nullptr) return 1;
  return gtk_didivov_process_command_line(mId, argc, const_cast<const char**>(argv));
}

int gtkDidIvovWrapperImpl::cmdOpenFiles(const std::list<std::string>& files) {
  int result = 0;
  for (const std::string& file : files) {
    // Quoted, so a name with blanks stays one argument.
    const int code = cmd("open_file \"" + file + "\"\n");
    if (code != 0) result = code;
  }
  return result;
}

int gtkDidIvovWrapperImpl::cmdClose(bool force) { return cmd(force ? "close 1" : "close 0"); }

int gtkDidIvovWrapperImpl::endSession() {
  if (mId == nullptr) return 1;
  return gtk_didivov_end_session(mId);
}

// --- call-back records and plug-ins ---

void gtkDidIvovWrapperImpl::registerCallbackFunctions() {
  if (mId == nullptr) return;
  _ox_didivov_callback_type record{};
  record.user_data = this;
  record.curve_highlighted = gtk_vnt_wave_wrapper_curve_highlighted;
  record.curve_un_highlighted = gtk_vnt_wave_wrapper_curve_un_highlighted;
  record.curve_activated = gtk_vnt_wave_wrapper_curve_activated;
  record.notify = gtk_vnt_wave_wrapper_notify;
  gtk_didivov_register_callback(mId, &record);
}

void gtkDidIvovWrapperImpl::unregisterCallbackFunctions() {
  if (mId == nullptr) return;
  _ox_didivov_callback_type record{};
  gtk_didivov_register_callback(mId, &record);
}

int gtkDidIvovWrapperImpl::registerWidgetCallbackFunctions() {
  if (mId == nullptr) return 1;
  ox_didivov_gtk_callback_type record{};
  record.user_data = this;
  record.tab_ctrl_page_added = gtk_vnt_wave_wrapper_tab_ctrl_page_added;
  record.tab_ctrl_page_removed = gtk_vnt_wave_wrapper_tab_ctrl_page_removed;
  record.tab_ctrl_page_changed = gtk_vnt_wave_wrapper_tab_ctrl_page_changed;
  record.ensure_page_visible = gtk_vnt_wave_wrapper_ensure_page_visible;
  return gtk_didivov_register_gtk_callback(mId, &record);
}

int gtkDidIvovWrapperImpl::unregisterWidgetCallbackFunctions() {
  if (mId == nullptr) return 1;
  ox_didivov_gtk_callback_type record{};
  return gtk_didivov_register_gtk_callback(mId, &record);
}

int gtkDidIvovWrapperImpl::registerWaveformParserPlugin(_ox_wp_plugin_functions_type* table) {
  if (mId == nullptr || table == nullptr) return 1;
  _ox_wp_access_functions_type access{};
  if (const int code = gtk_didivov_get_waveform_parser(mId, &access); code != 0) return code;
  if (access.register_plugin_functions == nullptr || access.context == nullptr) return 0;
  return access.register_plugin_functions(access.context, table);
}

int gtkDidIvovWrapperImpl::unregisterWaveformParserPlugin(_ox_wp_plugin_functions_type* table) {
  if (mId == nullptr || table == nullptr) return 1;
  _ox_wp_access_functions_type access{};
  if (const int code = gtk_didivov_get_waveform_parser(mId, &access); code != 0) return code;
  if (access.unregister_plugin_functions == nullptr || access.context == nullptr) return 0;
  return access.unregister_plugin_functions(access.context, table);
}

// --- handles ---

GtkWidget* gtkDidIvovWrapperImpl::getHandle(int kind) {
  if (mId == nullptr) return nullptr;
  ox_didivov_gtk_widget_info_type info{};
  info.kind = kind;
  gtk_didivov_get_widget_info(mId, &info);
  return info.handle;
}

void gtkDidIvovWrapperImpl::getBestSizeForToolbar(int& width, int& height) {
  if (mId == nullptr) return;
  ox_didivov_gtk_widget_info_type info{};
  info.kind = ox_didivov_info_tool_bar_best_size;
  gtk_didivov_get_widget_info(mId, &info);
  width = info.width;
  height = info.height;
}

// --- notifications ---

int gtkDidIvovWrapperImpl::handleNotification(const _ox_didivov_callback_notification_type* record) {
  if (record == nullptr) return 0;
  const std::string text = record->text != nullptr ? record->text : "";
  const auto value = static_cast<int>(record->value);
  switch (record->type) {
    case ox_didivov_notify_close_button_activated: onCloseButtonActivated(); break;
    case ox_didivov_notify_attach_button_activated: onAttachButtonActivated(); break;
    case ox_didivov_notify_detach_button_activated: onDetachButtonActivated(); break;
    case ox_didivov_notify_open_file_button_activated: return onOpenFileButtonActivated();
    case ox_didivov_notify_logger_message: onLoggerMessage(value, text); break;
    case ox_didivov_notify_status_bar_message: onStatusBarMessage(value, text); break;
    case ox_didivov_notify_progress_message: onProgressMessage(text, value); break;
    case ox_didivov_notify_file_opened: onFileWasOpened(text); break;
    case ox_didivov_notify_file_closed: onFileWasClosed(text); break;
    case ox_didivov_notify_all_files_closed: onAllFilesWereClosed(); break;
    case ox_didivov_notify_section_used_for_link_changed: onSectionUsedForLinkChanged(); break;
    default: break;
  }
  return 0;
}

// --- trampolines ---

int gtk_vnt_wave_wrapper_notify(void* user, const _ox_didivov_callback_notification_type* record) {
  if (user == nullptr || record == nullptr) return 0;
  return didIvovClientOf(user)->onNotify(record);
}

int gtk_vnt_wave_wrapper_curve_highlighted(void* user, const char* section_name, const char* curve_name,
                                           int section_id, int curve_index, int exclusive, int from_browser) {
  if (user == nullptr || section_name == nullptr || curve_name == nullptr) return 0;
  didIvovClientOf(user)->onCurveHighlighted(section_name, curve_name, section_id, curve_index, exclusive,
                                            from_browser);
  return 0;
}

int gtk_vnt_wave_wrapper_curve_un_highlighted(void* user, const char* section_name, const char* curve_name,
                                              int section_id, int curve_index, int exclusive, int from_browser) {
  if (user == nullptr || section_name == nullptr || curve_name == nullptr) return 0;
  didIvovClientOf(user)->onCurveUnHighlighted(section_name, curve_name, section_id, curve_index, exclusive,
                                              from_browser);
  return 0;
}

int gtk_vnt_wave_wrapper_curve_activated(void* user, const char* section_name, const char* curve_name,
                                         int section_id, int curve_index, int exclusive, int from_browser) {
  if (user == nullptr || section_name == nullptr || curve_name == nullptr) return 0;
  didIvovClientOf(user)->onCurveActivated(section_name, curve_name, section_id, curve_index, exclusive,
                                          from_browser);
  return 0;
}

void gtk_vnt_wave_wrapper_tab_ctrl_page_added(void* user, const char* name, GtkWidget* page) {
  if (user != nullptr) didIvovClientOf(user)->onTabCtrlPageAdded(name, page);
}

void gtk_vnt_wave_wrapper_tab_ctrl_page_removed(void* user, const char* name, GtkWidget* page) {
  if (user != nullptr) didIvovClientOf(user)->onTabCtrlPageRemoved(name, page);
}

void gtk_vnt_wave_wrapper_tab_ctrl_page_changed(void* user, const char* name, GtkWidget* page) {
  if (user != nullptr) didIvovClientOf(user)->onTabCtrlPageChanged(name, page);
}

void gtk_vnt_wave_wrapper_ensure_page_visible(void* user, const char* name, GtkWidget* page) {
  if (user != nullptr) didIvovClientOf(user)->onEnsurePageVisible(name, page);
}

const char* gtk_vnt_wave_wrapper_drop_received(void* user, const char* target, const char* text) {
  if (user == nullptr || target == nullptr || text == nullptr) return nullptr;
  gtkDidIvovWrapperImpl* client = didIvovClientOf(user);
  std::string& answer = client->answerText();
  answer = text;
  return client->onDropReceived(target, answer) ? answer.c_str() : nullptr;
}

const char* gtk_vnt_wave_wrapper_generate_drag_string(void* user, const char* text) {
  if (user == nullptr || text == nullptr) return nullptr;
  gtkDidIvovWrapperImpl* client = didIvovClientOf(user);
  std::string& answer = client->answerText();
  return client->onGenerateDragString(text, answer) ? answer.c_str() : nullptr;
}

