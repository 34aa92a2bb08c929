#ifndef OX_TESTS_EDITOR_LEXERS_LEXERTESTSUPPORT_H
#define OX_TESTS_EDITOR_LEXERS_LEXERTESTSUPPORT_H

#include <gtk/gtk.h>

#include <Scintilla.h>
#include <ScintillaWidget.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include <ILexer.h>

#include "tests/gui/gtkTestSupport.h"
#include "tests/support/oxTestTempDirectory.h"
#include "tests/waveform/readers/ngspiceTestSupport.h"

namespace ox3::test {

// A real Scintilla control, never shown: its document is what the lexers
// read through Lexilla's LexAccessor and style. Needs the X display that
// gtkTestInit opens.
class scintillaTestDocument {
 public:
  scintillaTestDocument() {
    widget_ = scintilla_new();
    g_object_ref_sink(widget_);
  }
  ~scintillaTestDocument() {
    gtk_widget_destroy(widget_);
    g_object_unref(widget_);
  }
  scintillaTestDocument(const scintillaTestDocument&) = delete;
  scintillaTestDocument& operator=(const scintillaTestDocument&) = delete;

  sptr_t send(unsigned int message, uptr_t wParam = 0, sptr_t lParam = 0) {
    return scintilla_send_message(SCINTILLA(widget_), message, wParam, lParam);
  }
  // The document takes the lexer and ends it when replaced or destroyed.
  void setLexer(Scintilla::ILexer5* lexer) { send(SCI_SETILEXER, 0, reinterpret_cast<sptr_t>(lexer)); }
  void setProperty(const std::string& key, const std::string& value) {
    send(SCI_SETPROPERTY, reinterpret_cast<uptr_t>(key.c_str()), reinterpret_cast<sptr_t>(value.c_str()));
  }
  // All bytes, NULs included.
  void setText(const std::string& text) {
    send(SCI_CLEARALL);
    send(SCI_ADDTEXT, text.size(), reinterpret_cast<sptr_t>(text.data()));
  }
  void colourise(long start = 0, long end = -1) { send(SCI_COLOURISE, static_cast<uptr_t>(start), end); }
  // One byte per position: the style stored there.
  std::string styles() {
    std::string out;
    const auto length = send(SCI_GETLENGTH);
    for (sptr_t i = 0; i < length; ++i) out += static_cast<char>(send(SCI_GETSTYLEAT, static_cast<uptr_t>(i)));
    return out;
  }
  // Fills every position with one style, as if a lexer had styled it.
  void fillStyle(int style) {
    send(SCI_STARTSTYLING, 0);
    send(SCI_SETSTYLING, static_cast<uptr_t>(send(SCI_GETLENGTH)), style);
  }
  std::vector<int> foldLevels() {
    std::vector<int> out;
    const auto lines = send(SCI_GETLINECOUNT);
    for (sptr_t line = 0; line < lines; ++line) out.push_back(static_cast<int>(send(SCI_GETFOLDLEVEL, line)));
    return out;
  }

 private:
  GtkWidget* widget_ = nullptr;
};

// A text cut into pieces of one expected style each, worked out by hand.
struct styledPiece {
  std::string text;
  int style;
};

inline std::string joinPieces(const std::vector<styledPiece>& pieces) {
  std::string text;
  for (const styledPiece& piece : pieces) text += piece.text;
  return text;
}

inline std::string piecesStyles(const std::vector<styledPiece>& pieces) {
  std::string styles;
  for (const styledPiece& piece : pieces) styles.append(piece.text.size(), static_cast<char>(piece.style));
  return styles;
}

// The text as runs of one style, "[text]=style" per run with line feeds
// and carriage returns shown as \n and \r, so that a failure shows where
// the styles part.
inline std::string describeRuns(const std::string& text, const std::string& styles) {
  std::ostringstream out;
  size_t i = 0;
  while (i < text.size()) {
    size_t j = i;
    while (j < text.size() && styles[j] == styles[i]) ++j;
    out << "[";
    for (size_t k = i; k < j; ++k) {
      if (text[k] == '\n')
        out << "\\n";
      else if (text[k] == '\r')
        out << "\\r";
      else
        out << text[k];
    }
    out << "]=" << static_cast<int>(static_cast<unsigned char>(styles[i])) << "\n";
    i = j;
  }
  return out.str();
}

// Whether Debian's ngspice runs the netlist to the end in batch mode.
inline bool ngspiceAccepts(const std::string& netlist) {
  oxTestTempDirectory dir("oxlexspice");
  return dir.ok() && runNgspice(dir, netlist, "out.raw", false);
}

}  // namespace ox3::test

#endif  // OX_TESTS_EDITOR_LEXERS_LEXERTESTSUPPORT_H
