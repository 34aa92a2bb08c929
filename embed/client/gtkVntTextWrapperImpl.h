#ifndef OX_EMBED_CLIENT_GTKVNTTEXTWRAPPERIMPL_H
#define OX_EMBED_CLIENT_GTKVNTTEXTWRAPPERIMPL_H

#include <gtk/gtk.h>

#include <string>

#include "editor/embedding/gtkOxTextEditorInterface.h"

// The notify function of the client's call-back record: user is the client.
// 0 when user or record is null, else the client's onNotify(record). A
// C++ name, apart from a host's and GTK's C names.
int gtk_vnt_text_wrapper_notify(void* user, const _ox_vnttext_callback_notification_type* record);

// A host's client of one embedded text editor, reached only through the
// gtk_vnttext_* C interface. It holds at most one editor, addressed by the id
// the create call returned; a create call while one exists is refused. The
// editor is never made on demand and not destroyed with the client: it goes
// with its GTK parent, and cmdClose only makes the client forget it.
//
// The call-back record it registers leads, through the notify trampoline, to
// the on* operations below; a subclass overrides the ones it needs. Every
// default does nothing and answers 0, except onNotify, which decodes the
// notification into the other operations. A record this client registered
// is withdrawn when the client forgets the editor or is destroyed, so the
// editor never calls into a client that is gone.
//
// Without an editor every operation fails quietly: int results 1
// (unregisterCallbackFunctions 0), bool results false, result arrays null.
// Return codes of the editor are handed back unchanged. GUI thread only.
class gtkVntTextWrapperImpl {
 public:
  gtkVntTextWrapperImpl() = default;
  // Creates the child editor at once, as createWidget does.
  gtkVntTextWrapperImpl(GtkWidget* parent, int flags);
  virtual ~gtkVntTextWrapperImpl();
  gtkVntTextWrapperImpl(const gtkVntTextWrapperImpl&) = delete;
  gtkVntTextWrapperImpl& operator=(const gtkVntTextWrapperImpl&) = delete;

  // --- editor widget ---
  // A child of parent (asked for at 0, 0 sized 100 x 100), shown when made.
  bool createWidget(GtkWidget* parent, int flags);
  // A window of 1000 x 700; a side of 0 or less stands for that default.
  bool createMainWindow(GtkWidget* parent, int flags);
  bool createMainWindow(GtkWidget* parent, int flags, int x, int y, int width, int height);
  GtkWidget* getVnttextWidget() const { return mId; }
  void showVnttext();
  void hideVnttext();
  // The editor widget's GTK allocation.
  void setGeometry(int x, int y, int width, int height);

  // --- commands ---
  int cmd(const char* line);
  int cmdStd(const std::string& line) { return cmd(line.c_str()); }
  // The last command's result lines, null-terminated, or null.
  const char** getCommandResult();
  // "close 1" or "close 0" (both the editor's exit button); the client has
  // no editor afterwards, whatever the editor answered.
  int cmdClose(bool flag);

  // --- call-back record ---
  // The record (this client, no destroyed function, the trampoline); the
  // editor keeps the last record registered.
  void registerCallbackFunctions();
  // A record of three null words; the editor's code.
  int unregisterCallbackFunctions();
  // Calls the operation of the notification's type (the named types of
  // vntTextNotificationTypes.h), a null text read as empty; 0 for any other
  // type, else 0 or onOpenFileButtonActivated's answer.
  int handleNotification(const _ox_vnttext_callback_notification_type* record);

  // --- what the editor reports ---
  virtual void onCloseButtonActivated() {}
  virtual void onAttachButtonActivated() {}
  virtual void onDetachButtonActivated() {}
  virtual int onOpenFileButtonActivated() { return 0; }
  virtual void onLoggerMessage(int, const std::string&) {}
  virtual void onStatusBarMessage(int, const std::string&) {}
  virtual int onNotify(const _ox_vnttext_callback_notification_type* record) { return handleNotification(record); }
  virtual void onFileWasOpened(const std::string&) {}
  virtual void onFileWasClosed(const std::string&) {}
  virtual void onAllFilesWereClosed() {}

 protected:
  GtkWidget* mId = nullptr;

 private:
  bool adopt(GtkWidget* id);
  void withdrawRecord();

  bool recordRegistered_ = false;
};

#endif  // OX_EMBED_CLIENT_GTKVNTTEXTWRAPPERIMPL_H
