/*
 * Builds the two kinds of embedded editor, child widget and top-level window, and takes them down
 * when GTK destroys their native widget. Each constructor makes the page through createEditor and
 * enters the editor in the registry under its native widget. When that widget goes,
 * on_nativeWidgetDestroyed removes the editor from the registries and queues its deletion in the
 * main loop, where it waits until no host call-back runs. The destructors then destroy the page
 * first and tell the host last.
 */
#include "editor/embedding/gtkOxTextEditor.h"

#include "editor/notebook/cOxScintillaDetached.h"

namespace {

// How often the main loop asks an editor whose host's call-back still runs
// whether it may go.
constexpr guint textEditorDeleteRetryMilliseconds = 10;

// The editor goes once no call-back of its host runs: a host that runs a
// main loop of its own inside notify is still inside the editor.
template <class Editor>
gboolean textEditorDelete(gpointer editor) {
  // The pointer has to come from an Editor* exactly. The editors have several base classes, and
  // the address of one of those bases may differ, which a cast from void* cannot correct.
  auto* self = static_cast<Editor*>(editor);
  if (self->checkHostCallRunning()) {
    // Returning FALSE ends the present source, so each retry is a new one. If the host's call-back
    // lasts 25 ms more, the tries at about 10 and 20 ms find it running and the one at about 30 ms
    // deletes.
    g_timeout_add(textEditorDeleteRetryMilliseconds, textEditorDelete<Editor>, editor);
    return FALSE;
  }
  delete self;
  return FALSE;
}

// GLib wants a plain function, so each class has its own, and each on_nativeWidgetDestroyed has to
// pass the one that matches its class.
gboolean textEditorDeleteWidget(gpointer editor) { return textEditorDelete<gtkOxTextEditorWidget>(editor); }

gboolean textEditorDeleteWindow(gpointer editor) { return textEditorDelete<gtkOxTextEditorMain>(editor); }

}  // namespace

gtkOxTextEditor::gtkOxTextEditor(int flags) : gtkApplicationRoot(), cOxTextEditorWrapper(flags) {}

gtkOxTextEditor::~gtkOxTextEditor() = default;

void gtkOxTextEditor::createEditor(gtkOxWidget* parent, int flags) {
  // Set before the page is built, so that the page finds the black icon colour from the start.
  if ((flags & cOxTextEditor::flag_black_glyphs) != 0) setSystemColor(oxSystemSettings::col_icon, 0);
  auto* page = new oxTextEditorWrapper::cOxTextEditorImpl(parent, confData(), *this, flags);
  page->showWidget();
  // Attached only after the page is built and shown. Call-backs it sends before that do reach this
  // wrapper, but no host function is registered yet, so they go nowhere.
  setManagedWidgetPtr(page);
}

void gtkOxTextEditor::leaveRegistriesAndDeleteLater(void* id, gboolean (*deleteFromMainLoop)(gpointer), void* self) {
  gtkOxTextEditorMemory().eraseEverywhere(id);
  // A second report of the destroyed widget must not queue a second deletion of the same object.
  if (deletionScheduled_) return;
  deletionScheduled_ = true;
  // Before idle work that GTK queued for the destroyed widgets.
  g_idle_add_full(G_PRIORITY_HIGH, deleteFromMainLoop, self, nullptr);
}

// --- child widget ---

gtkOxTextEditorWidget::gtkOxTextEditorWidget(GtkWidget* parent, int, int, int, int, int flags)
    : gtkOxTextEditor(flags), gtkOxWidget(static_cast<gtkApplicationRoot&>(*this), parent) {
  // Without a native widget there is neither page nor id. The handlers below therefore test the
  // page pointer, and textEditorCreate deletes such an editor.
  if (getGtkWidget() == nullptr) return;
  createEditor(this, flags);
  setWidgetLabel("gtkOxTextEditorWidget");
  id_ = getGtkWidget();
  gtkOxTextEditorMemory().widgets.insert(id_, this);
  registerSizeAllocationEvent();
}

gtkOxTextEditorWidget::~gtkOxTextEditorWidget() {
  gtkOxTextEditorMemory().widgets.erase(id_);
  gtkOxTextEditorMemory().windows.erase(id_);
  // The page goes while the wrapper it reports to is whole.
  destroyWidget();
  // Called while the wrapper, which holds the host's function and user pointer, still exists.
  if (!gtkOxTextEditorProcessEnds()) triggerWidgetDestroyed();
}

void gtkOxTextEditorWidget::on_size(int width, int height) {
  if (getManagedWidgetPtr() != nullptr) getManagedWidgetPtr()->resizeWidget(0, 0, width, height);
}

bool gtkOxTextEditorWidget::on_keyDown(oxSystemSettings::key_code_type key, const std::string& text) {
  return getManagedWidgetPtr() != nullptr && getManagedWidgetPtr()->handleKeyDownFromParent(key, text);
}

void gtkOxTextEditorWidget::on_nativeWidgetDestroyed() {
  if (id_ != nullptr) leaveRegistriesAndDeleteLater(id_, textEditorDeleteWidget, this);
}

// --- main window ---

gtkOxTextEditorMain::gtkOxTextEditorMain(GtkWidget* parent, int, int, int width, int height, int flags)
    : gtkOxTextEditor(flags), gtkOxTopWidget(static_cast<gtkApplicationRoot&>(*this), parent, width, height) {
  setWidgetLabel("gtkOxTextEditorMain");
  createEditor(this, flags);
  // Needs the page, so it has to follow createEditor.
  setContents("Marnel - Vantor Text", getManagedWidgetPtr());
  if (getGtkWidget() != nullptr) {
    id_ = getGtkWidget();
    gtkOxTextEditorMemory().windows.insert(id_, this);
  }
  setWindowTitle(ox3::cOxString("Marnel Vantor Text"));
  registerKeyEventHandlers();
}

gtkOxTextEditorMain::~gtkOxTextEditorMain() {
  gtkOxTextEditorMemory().widgets.erase(id_);
  gtkOxTextEditorMemory().windows.erase(id_);
  // As in the child widget, the page goes before the host is told, and both happen while the
  // wrapper is whole.
  destroyWidget();
  if (!gtkOxTextEditorProcessEnds()) triggerWidgetDestroyed();
}

bool gtkOxTextEditorMain::on_close() {
  if (getManagedWidgetPtr() != nullptr) {
    cOxTextEditorAction close(textEditorAction::req_close);
    // A page that does not agree at once causes no notification here; if it sends cb_close_editor
    // later, the wrapper notifies the host then.
    if (getManagedWidgetPtr()->executeAction(close)) closeButtonWasHit();
  }
  return false;
}

bool gtkOxTextEditorMain::on_keyDown(oxSystemSettings::key_code_type key, const std::string& text) {
  return getManagedWidgetPtr() != nullptr && getManagedWidgetPtr()->handleKeyDownFromParent(key, text);
}

void gtkOxTextEditorMain::on_nativeWidgetDestroyed() {
  if (id_ != nullptr) leaveRegistriesAndDeleteLater(id_, textEditorDeleteWindow, this);
}
