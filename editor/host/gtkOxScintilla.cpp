#include "editor/host/gtkOxScintilla.h"

#include <SciLexer.h>

#include "editor/styles/cOxLexerRegistry.h"
#include "gui/framework/cOxGuiBase.h"

// The signal handlers of the Scintilla widget, of this file only.
namespace {

void gtk_scinitilla_notify(GtkWidget*, int, SCNotification* notification, void* widget) {
  if (notification != nullptr && widget != nullptr)
    static_cast<gtkOxScintilla*>(widget)->on_scintillaNotification(*notification);
}

gboolean gtk_scinitilla_button_pressed(GtkWidget*, GdkEventButton* event, void* widget) {
  if (widget == nullptr || event == nullptr) return FALSE;
  static_cast<gtkOxScintilla*>(widget)->setFlagButtonHeld(true);
  if (event->type != GDK_BUTTON_PRESS) return FALSE;
  if ((event->state & (GDK_CONTROL_MASK | GDK_SHIFT_MASK)) != 0) return FALSE;
  if (event->button != 3) return FALSE;
  return static_cast<gtkOxScintilla*>(widget)->on_rightButtonPressed(static_cast<int>(event->x),
                                                                      static_cast<int>(event->y))
             ? TRUE
             : FALSE;
}

// Ahead of the control's own release: from the main loop on, the control
// has seen the press end.
gboolean gtk_scinitilla_button_released(GtkWidget*, GdkEventButton*, void* widget) {
  if (widget != nullptr) static_cast<gtkOxScintilla*>(widget)->setFlagButtonHeld(false);
  return FALSE;
}

gboolean gtk_scinitilla_enter(GtkWidget*, GdkEventCrossing* event, void* widget) {
  if (widget != nullptr && event != nullptr) static_cast<gtkOxScintilla*>(widget)->on_scintillaEntered(0, 0);
  return FALSE;
}

gboolean gtk_scinitilla_leave(GtkWidget*, GdkEventCrossing* event, void* widget) {
  if (widget != nullptr && event != nullptr) static_cast<gtkOxScintilla*>(widget)->on_scintillaLeft();
  return FALSE;
}

// After the control's own handling of a key: a key the control left alone
// but its not-consumed report used goes no further up the widget tree.
gboolean gtk_scinitilla_key_pressed_after(GtkWidget*, GdkEventKey*, void* widget) {
  return widget != nullptr && static_cast<gtkOxScintilla*>(widget)->takeKeyUsedByReport() ? TRUE : FALSE;
}

}  // namespace

gtkOxScintilla::gtkOxScintilla(gtkOxWidget* parent, cOxTextEditorVirtual& callBack)
    : gtkOxWidget(parent->getRoot()), callBack_(callBack) {
  setWidgetLabel("gtkOxScintilla");
  GtkWidget* control = scintilla_new();
  control_ = SCINTILLA(control);
  scintilla_set_id(control_, reinterpret_cast<uptr_t>(control_));
  setParentWidgetPtr(parent, this);
  setGtkWidget(control);
  showWidget();
  g_signal_connect(control, SCINTILLA_NOTIFY, G_CALLBACK(gtk_scinitilla_notify), this);
  g_signal_connect(control, "button_press_event", G_CALLBACK(gtk_scinitilla_button_pressed), this);
  g_signal_connect(control, "button_release_event", G_CALLBACK(gtk_scinitilla_button_released), this);
  g_signal_connect(control, "enter_notify_event", G_CALLBACK(gtk_scinitilla_enter), this);
  g_signal_connect(control, "leave_notify_event", G_CALLBACK(gtk_scinitilla_leave), this);
  g_signal_connect_after(control, "key_press_event", G_CALLBACK(gtk_scinitilla_key_pressed_after), this);
}

bool gtkOxScintilla::takeKeyUsedByReport() {
  const bool used = keyUsedByReport_;
  keyUsedByReport_ = false;
  return used;
}

gtkOxScintilla::~gtkOxScintilla() {
  // The control outlives this part of the object while the base destroys
  // it, and may still notify (focus out): nothing may reach the subclass.
  if (control_ != nullptr) g_signal_handlers_disconnect_by_data(control_, this);
}

long long gtkOxScintilla::msg(unsigned long long message, unsigned long long wParam,
                              unsigned long long lParam) const {
  if (control_ == nullptr || getGtkWidget() == nullptr) return 0;
  switch (message) {
    case setLexerMessage:
      return selectLexer(static_cast<int>(wParam));
    case setLexerLanguageMessage:
      return selectLexerByName(reinterpret_cast<const char*>(lParam));
    case loadLexerLibraryMessage:
      if (lParam != 0) cOxLexerRegistry::instance().loadLexerLibrary(reinterpret_cast<const char*>(lParam));
      return 0;
    case SCI_GETLEXER:
      return lexerNumber_;
    default:
      return static_cast<long long>(scintilla_send_message(control_, static_cast<unsigned int>(message),
                                                           static_cast<uptr_t>(wParam),
                                                           static_cast<sptr_t>(lParam)));
  }
}

long long gtkOxScintilla::selectLexer(int number) const {
  // The lexer already selected stays, with its properties and keyword
  // lists.
  const bool hasLexer = scintilla_send_message(control_, SCI_GETLEXERLANGUAGE, 0, 0) > 0;
  if (number == lexerNumber_ && hasLexer == (number != SCLEX_CONTAINER)) return 0;
  Scintilla::ILexer5* lexer = nullptr;
  if (number != SCLEX_CONTAINER) {
    lexer = cOxLexerRegistry::instance().createLexer(number);
    // A number nothing serves gets the null lexer, no colouring.
    if (lexer == nullptr) lexer = cOxLexerRegistry::instance().createLexer(SCLEX_NULL);
  }
  scintilla_send_message(control_, SCI_SETILEXER, 0, reinterpret_cast<sptr_t>(lexer));
  lexerNumber_ = number;
  return 0;
}

long long gtkOxScintilla::selectLexerByName(const char* name) const {
  int number = SCLEX_NULL;
  Scintilla::ILexer5* lexer = name != nullptr ? cOxLexerRegistry::instance().createLexer(name, number) : nullptr;
  if (lexer == nullptr) {
    number = SCLEX_NULL;
    lexer = cOxLexerRegistry::instance().createLexer(SCLEX_NULL);
  }
  scintilla_send_message(control_, SCI_SETILEXER, 0, reinterpret_cast<sptr_t>(lexer));
  lexerNumber_ = number;
  return 0;
}

void gtkOxScintilla::setFlagRedoUndoEnabled(bool enabled) {
  redoUndoEnabled_ = enabled;
  if (!enabled) registerKeyEventHandlers();
}

bool gtkOxScintilla::handleKeyPress(GdkEventKey* event) {
  if (redoUndoEnabled_ || event == nullptr || event->string == nullptr) return false;
  // The pointer's modifier state, as the user holds the keys now.
  GdkModifierType state = static_cast<GdkModifierType>(0);
  gdk_window_get_pointer(gdk_get_default_root_window(), nullptr, nullptr, &state);
  const bool shift = (state & GDK_SHIFT_MASK) != 0;
  const bool control = (state & GDK_CONTROL_MASK) != 0;
  const bool alt = (state & GDK_MOD1_MASK) != 0;
  oxSystemSettings::key_code_type code;
  std::string text;
  cOxGuiBase::computeKeyString(event, code, text);
  if (code == oxSystemSettings::key_f3 || code == oxSystemSettings::key_shift_f3) return keyDownFromChild(code, text);
  return on_scintillaNotConsumedKey(shift, alt, control, static_cast<int>(event->keyval));
}

void gtkOxScintilla::boxSizerVirtualGetWidgetPositionAndSize(int& x, int& y, int& width, int& height) const {
  GtkWidget* native = getGtkWidget();
  if (control_ == nullptr || native == nullptr) {
    x = y = 0;
    width = height = 1;
    return;
  }
  x = native->allocation.x;
  y = native->allocation.y;
  width = native->allocation.width;
  height = native->allocation.height;
}
