#ifndef OX_EDITOR_EMBEDDING_GTKOXTEXTEDITOR_H
#define OX_EDITOR_EMBEDDING_GTKOXTEXTEDITOR_H

#include <gtk/gtk.h>

#include <string>

#include "editor/embedding/cOxTextEditorWrapper.h"
#include "editor/embedding/cWidgetInterface.h"
#include "gui/backend/gtkApplicationRoot.h"
#include "gui/backend/gtkOxTopWidget.h"
#include "gui/backend/gtkOxWidget.h"

// An editor made through the C interface: an application root of its own
// (fonts, colours, bitmaps, timers, the command-event source) joined with
// the embedding wrapper, and the editor page built inside a framework
// widget. The root's thread is the editor's GTK thread.
class gtkOxTextEditor : public gtkApplicationRoot, public cOxTextEditorWrapper {
 public:
  explicit gtkOxTextEditor(int flags);
  ~gtkOxTextEditor() override;

  // With 0x40 glyphs are drawn black; the page is built as a child of
  // parent and handed to the wrapper.
  void createEditor(gtkOxWidget* parent, int flags);
  // True in the thread that built the editor, the one that runs its GTK
  // main loop.
  bool checkIsEditorThread() const { return compareThreadId(); }
  // Set once the editor left the registries to be deleted from the main
  // loop.
  bool getFlagDeletionScheduled() const { return deletionScheduled_; }

 protected:
  // GTK destroyed the editor's native widget (the host destroyed it or an
  // ancestor, also from inside a call-back): the editor leaves both
  // registries at once, so its id answers 12, and is deleted once, from the
  // main loop, when nothing of it runs any more and no call-back of its
  // host runs; going, it calls the host's widget_destroyed once. Delete
  // deletes the most derived object.
  void leaveRegistriesAndDeleteLater(void* id, gboolean (*deleteFromMainLoop)(gpointer), void* self);

 private:
  bool deletionScheduled_ = false;
};

// The editor as a child widget inside a GTK widget of the host; its native
// widget is the interface id. The page always fills it.
class gtkOxTextEditorWidget : public gtkOxTextEditor, public gtkOxWidget {
 public:
  gtkOxTextEditorWidget(GtkWidget* parent, int x, int y, int width, int height, int flags);
  ~gtkOxTextEditorWidget() override;

  void on_size(int width, int height) override;
  bool on_keyDown(oxSystemSettings::key_code_type key, const std::string& text) override;

 protected:
  void on_nativeWidgetDestroyed() override;

 private:
  GtkWidget* id_ = nullptr;
};

// The editor as a top-level window titled "Marnel Vantor Text"; the window
// is the interface id. Closing it asks the page (req_close) and, when the
// page may close at once, notifies the host; the window itself stays.
class gtkOxTextEditorMain : public gtkOxTextEditor, public gtkOxTopWidget {
 public:
  gtkOxTextEditorMain(GtkWidget* parent, int x, int y, int width, int height, int flags);
  ~gtkOxTextEditorMain() override;

  bool on_close() override;
  bool on_keyDown(oxSystemSettings::key_code_type key, const std::string& text) override;

 protected:
  void on_nativeWidgetDestroyed() override;

 private:
  GtkWidget* id_ = nullptr;
};

using gtkOxTextEditorRegistry = cWidgetAndWindowInterfaceWithMutex<gtkOxTextEditorWidget, gtkOxTextEditorMain>;

// The process's one registry of editors made through the C interface.
gtkOxTextEditorRegistry& gtkOxTextEditorMemory();
// True once the process ends: the editors still alive go with it, and
// their hosts hear nothing.
bool gtkOxTextEditorProcessEnds();

#endif  // OX_EDITOR_EMBEDDING_GTKOXTEXTEDITOR_H
