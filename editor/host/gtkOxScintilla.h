#ifndef OX_EDITOR_HOST_GTKOXSCINTILLA_H
#define OX_EDITOR_HOST_GTKOXSCINTILLA_H

#include <gtk/gtk.h>

#include <Scintilla.h>
#include <ScintillaWidget.h>

#include "editor/actions/cOxTextEditorAction.h"
#include "gui/backend/gtkOxWidget.h"

// The framework widget whose native widget is a Scintilla control: the one
// path by which the editor sends Scintilla messages (`msg`), and the place
// where the control's GTK signals become virtual operations: notifications,
// right-button presses, the pointer entering and leaving, and keys the
// editor handles itself instead of the control.
//
// The message wrapper cOxScintillaMessages<gtkOxScintilla> derives from it,
// and the editor view from that; the view implements the call-back
// interface, which this widget leaves abstract.
//
// The control is created by the constructor and destroyed with the native
// widget; once GTK destroyed it, `msg` sends nothing and answers 0. GUI
// thread only.
class gtkOxScintilla : public gtkOxWidget, public cOxTextEditorVirtual {
 public:
  // Messages Scintilla 5 does not know, answered here: select a lexer by
  // number (0: styling by the container) or by name, and load a lexer
  // library, all through the process-wide cOxLexerRegistry.
  static constexpr unsigned setLexerMessage = 4001;
  static constexpr unsigned setLexerLanguageMessage = 4006;
  static constexpr unsigned loadLexerLibraryMessage = 4007;

  gtkOxScintilla(gtkOxWidget* parent, cOxTextEditorVirtual& callBack);
  ~gtkOxScintilla() override;
  gtkOxScintilla(const gtkOxScintilla&) = delete;
  gtkOxScintilla& operator=(const gtkOxScintilla&) = delete;

  // One message with pointer-width parameters and result, Scintilla's own
  // result unchanged (a failed search answers -1). SCI_GETLEXER answers the
  // lexer number last selected through setLexerMessage or
  // setLexerLanguageMessage. Without a control: nothing sent, 0.
  long long msg(unsigned long long message, unsigned long long wParam, unsigned long long lParam) const;

  // False connects the key handlers to the control (once, for good) and
  // from then on offers each key with text to on_scintillaNotConsumedKey;
  // true lets every key reach the control again.
  void setFlagRedoUndoEnabled(bool enabled);
  bool getFlagRedoUndoEnabled() const { return redoUndoEnabled_; }

  // True consumes the key: the control does not see it. F3 and Shift+F3 go
  // to the parent chain while keys are intercepted.
  bool handleKeyPress(GdkEventKey* event) override;
  // The control's allocation; 0, 0, 1, 1 without a control.
  void boxSizerVirtualGetWidgetPositionAndSize(int& x, int& y, int& width, int& height) const override;
  void on_commandEvent(long) override {}

  // --- what the subclasses override ---
  virtual void on_scintillaNotification(SCNotification&) {}
  virtual void on_scintillaSizeChanged(int, int) {}
  // A plain right-button press; true keeps it from the control.
  virtual bool on_rightButtonPressed(int, int) { return false; }
  virtual void on_scintillaEntered(int, int) {}
  virtual void on_scintillaLeft() {}
  // Modifiers from the pointer state, the GDK key value; true consumes it.
  virtual bool on_scintillaNotConsumedKey(bool, bool, bool, int) { return false; }

  // A key the control reported as not consumed (SCN_KEY) was used by the
  // report: the key press then ends at the control instead of travelling
  // on to the parents, whose shortcuts would run it a second time.
  void markKeyUsedByReport() { keyUsedByReport_ = true; }
  // Whether the key press running now was marked; clears the mark.
  bool takeKeyUsedByReport();

  // A mouse button went down on the control and the control has not seen
  // it come up: a modal window opened now would take the release from it.
  bool getFlagButtonHeld() const { return buttonHeld_; }
  void setFlagButtonHeld(bool held) { buttonHeld_ = held; }

  ScintillaObject* getScintillaControl() const { return control_; }
  cOxTextEditorVirtual& getCallBack() const { return callBack_; }

 protected:
  void on_nativeWidgetDestroyed() override { control_ = nullptr; }

 private:
  // The lexer messages, answered from the registry.
  long long selectLexer(int number) const;
  long long selectLexerByName(const char* name) const;

  ScintillaObject* control_ = nullptr;
  cOxTextEditorVirtual& callBack_;
  bool keyUsedByReport_ = false;
  bool redoUndoEnabled_ = true;
  bool buttonHeld_ = false;
  // The number SCI_GETLEXER answers; part of the control's state that only
  // these messages change.
  mutable int lexerNumber_ = 0;
};

#endif  // OX_EDITOR_HOST_GTKOXSCINTILLA_H
