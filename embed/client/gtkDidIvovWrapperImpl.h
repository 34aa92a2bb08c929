#ifndef OX_EMBED_CLIENT_GTKDIDIVOVWRAPPERIMPL_H
#define OX_EMBED_CLIENT_GTKDIDIVOVWRAPPERIMPL_H

#include <gtk/gtk.h>

#include <list>
#include <string>

#include "embed/viewer/gtkDidIvovWidgetInterface.h"

// A host's client of one embedded waveform viewer, reached only through the
// gtk_didivov_* C interface. It owns at most one viewer widget, addressed by
// the id the create call returned, and destroys it with itself; so the
// viewer never calls back into a client that is gone.
//
// The call-back records it registers lead, through C trampolines, to the
// on* operations below; a subclass overrides the ones it needs. Every default
// does nothing and answers 0 or false, except onNotify, which decodes the
// notification into the other operations.
//
// Without a widget every operation fails quietly: int results 1
// (destroyDidIvov 0), bool results false, handles and result arrays null.
// Return codes of the viewer are handed back unchanged. GUI thread only.
class gtkDidIvovWrapperImpl {
 public:
  gtkDidIvovWrapperImpl() = default;
  // Creates the child widget at once, as createWidget does.
  explicit gtkDidIvovWrapperImpl(int flags);
  virtual ~gtkDidIvovWrapperImpl();
  gtkDidIvovWrapperImpl(const gtkDidIvovWrapperImpl&) = delete;
  gtkDidIvovWrapperImpl& operator=(const gtkDidIvovWrapperImpl&) = delete;

  // --- widget ---
  // False, with nothing changed, while a widget exists; else whether the
  // viewer gave an id (child at 0, 0 sized 100 x 100).
  bool createWidget(int flags);
  // The same as a top-level window of the stored size.
  bool createMainWindow(int flags);
  // 0 without a widget; else the viewer's code, the id cleared either way.
  int destroyDidIvov();
  GtkWidget* getDidIvovWidget() const { return mId; }
  // The widget's GTK allocation.
  void setGeometry(int x, int y, int width, int height);
  // A settings file of the host that no export of the viewer may write
  // over; 1 without a widget, else the viewer's code.
  int protectSettingsFile(const std::string& fileName);
  // A command given now runs at once (gtk_didivov_check_commands_run_now).
  bool checkCommandsRunNow() const;

  // --- commands ---
  int cmd(const std::string& line);
  int cmdStd(const std::string& line) { return cmd(line); }
  // The last command's result lines, null-terminated; valid until the next
  // command of any viewer.
  const char** getCommandResult();
  // The line forms split the line into words after a program-name element;
  // the vector form passes the host's vector unchanged (element 0 is the
  // program name).
  int processCommandLine(const std::string& line);
  int processCommandLineStd(const std::string& line) { return processCommandLine(line); }
  int processCommandLine(int argc, char** argv);
  // One quoted "open_file" per name, in order; the code of the last file
  // that failed, 0 when all opened or the list is empty.
  int cmdOpenFiles(const std::list<std::string>& files);
  // "close 1" or "close 0".
  int cmdClose(bool force);
  // The host's end of the viewer's session whatever holds its commands
  // (gtk_didivov_end_session): what runs is stopped, the settings are
  // written, and no command runs afterwards.
  int endSession();

  // --- call-back records and plug-ins ---
  void registerCallbackFunctions();
  void unregisterCallbackFunctions();
  int registerWidgetCallbackFunctions();
  int unregisterWidgetCallbackFunctions();
  // Through the viewer's access table: 1 without a widget or table, the
  // viewer's code when it gives no table, 0 with nothing done when the
  // table lacks the slot or its context.
  int registerWaveformParserPlugin(_ox_wp_plugin_functions_type* table);
  int unregisterWaveformParserPlugin(_ox_wp_plugin_functions_type* table);

  // --- handles of the viewer's parts (kinds of the widget-info record) ---
  GtkWidget* getHandle(int kind);
  GtkWidget* getBrowserHandle() { return getHandle(ox_didivov_info_browser); }
  GtkWidget* getToolbarHandle() { return getHandle(ox_didivov_info_tool_bar); }
  GtkWidget* getMenubarHandle() { return getHandle(ox_didivov_info_menu_bar); }
  GtkWidget* getTabCtrlHandle() { return getHandle(ox_didivov_info_tab_control); }
  GtkWidget* getMeasurementsHandle() { return getHandle(ox_didivov_info_measurements); }
  GtkWidget* getPageParametersHandle() { return getHandle(ox_didivov_info_page_parameters); }
  GtkWidget* getPageLayoutHandle() { return getHandle(ox_didivov_info_page_layout); }
  GtkWidget* getSidebarHandle() { return getHandle(ox_didivov_info_side_bar); }
  // Unchanged without a widget.
  void getBestSizeForToolbar(int& width, int& height);

  // Calls the operation of the notification's type (1-4, 7-13); 0 for any
  // other type, else 0 or onOpenFileButtonActivated's answer for type 4.
  int handleNotification(const _ox_didivov_callback_notification_type* record);

  // --- what the viewer reports ---
  virtual void onCloseButtonActivated() {}
  virtual void onAttachButtonActivated() {}
  virtual void onDetachButtonActivated() {}
  virtual int onNotify(const _ox_didivov_callback_notification_type* record) { return handleNotification(record); }
  virtual void onCurveHighlighted(const std::string&, const std::string&, int, int, int, int) {}
  virtual void onCurveUnHighlighted(const std::string&, const std::string&, int, int, int, int) {}
  virtual void onCurveActivated(const std::string&, const std::string&, int, int, int, int) {}
  // answer holds the dropped text on entry; true hands answer back.
  virtual bool onDropReceived(const std::string&, std::string&) { return false; }
  virtual bool onGenerateDragString(const std::string&, std::string&) { return false; }
  virtual void onLoggerMessage(int, const std::string&) {}
  virtual void onStatusBarMessage(int, const std::string&) {}
  virtual void onProgressMessage(const std::string&, int) {}
  virtual void onFileWasOpened(const std::string&) {}
  virtual void onFileWasClosed(const std::string&) {}
  virtual void onAllFilesWereClosed() {}
  virtual void onSectionUsedForLinkChanged() {}
  // 0 lets the viewer show its own file dialog.
  virtual int onOpenFileButtonActivated() { return 0; }
  virtual void onTabCtrlPageAdded(const char*, GtkWidget*) {}
  virtual void onTabCtrlPageRemoved(const char*, GtkWidget*) {}
  virtual void onTabCtrlPageChanged(const char*, GtkWidget*) {}
  virtual void onEnsurePageVisible(const char*, GtkWidget*) {}

  // The text the drop and drag-string trampolines hand back to the viewer;
  // it stays unchanged until the next such call.
  std::string& answerText() { return mAnswer; }

 private:
  int passCommandLine(const std::string& line);

  GtkWidget* mId = nullptr;
  std::string mAnswer;
};

// The trampolines of the call-back records: each turns the user pointer back
// into the client and calls its operation. Null pointers call nothing. C++
// names, apart from a host's and GTK's C names.
int gtk_vnt_wave_wrapper_notify(void* user, const _ox_didivov_callback_notification_type* record);
int gtk_vnt_wave_wrapper_curve_highlighted(void* user, const char* section_name, const char* curve_name,
                                           int section_id, int curve_index, int exclusive, int from_browser);
int gtk_vnt_wave_wrapper_curve_un_highlighted(void* user, const char* section_name, const char* curve_name,
                                              int section_id, int curve_index, int exclusive, int from_browser);
int gtk_vnt_wave_wrapper_curve_activated(void* user, const char* section_name, const char* curve_name,
                                         int section_id, int curve_index, int exclusive, int from_browser);
void gtk_vnt_wave_wrapper_tab_ctrl_page_added(void* user, const char* name, GtkWidget* page);
void gtk_vnt_wave_wrapper_tab_ctrl_page_removed(void* user, const char* name, GtkWidget* page);
void gtk_vnt_wave_wrapper_tab_ctrl_page_changed(void* user, const char* name, GtkWidget* page);
void gtk_vnt_wave_wrapper_ensure_page_visible(void* user, const char* name, GtkWidget* page);
// The answer text when onDropReceived took the drop, else null.
const char* gtk_vnt_wave_wrapper_drop_received(void* user, const char* target, const char* text);
const char* gtk_vnt_wave_wrapper_generate_drag_string(void* user, const char* text);

#endif  // OX_EMBED_CLIENT_GTKDIDIVOVWRAPPERIMPL_H
