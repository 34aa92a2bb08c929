#ifndef OX_EDITOR_VIEW_COXSCINTILLASTYLES_H
#define OX_EDITOR_VIEW_COXSCINTILLASTYLES_H

#include <set>
#include <string>

#include "editor/host/cOxScintillaMessages.h"

class cLexerStyleLibrary;
class cOxScintillaCodeCompletion;
class cOxScintillaConfiguration;

// The style layer of the editor view, between the message wrapper and the
// view: the built-in colours, properties and keyword lists of the
// languages the view highlights, the styles of the style library for the
// files it knows, brace highlighting, the completion pop-up and the styling
// of command files by a word tree (under the container lexer).
//
// The set-ups only send messages: colours from the settings (D the default
// colours, n style colour n), never fonts, and styles they do not name keep
// what they had. Brace styles are 34 (matched) and 35 (unmatched).
//
// The word tree and the style library belong to others and must outlive
// the view's use of them; either may be null. GUI thread only.
class cOxScintillaStyles : public cOxScintillaMessages<gtkOxScintilla> {
 public:
  cOxScintillaStyles(gtkOxWidget* parent, cOxTextEditorVirtual& callBack);
  ~cOxScintillaStyles() override = default;

  void setStyleLibrary(cLexerStyleLibrary* library) { styleLibrary_ = library; }
  cLexerStyleLibrary* getStyleLibrary() const { return styleLibrary_; }
  void setCodeCompletionTree(const cOxScintillaCodeCompletion* tree) { codeCompletion_ = tree; }
  const cOxScintillaCodeCompletion* getCodeCompletionTree() const { return codeCompletion_; }

  // --- built-in language set-ups ---
  // Numbered layout: styles 1-8, 11, 12, 13, 9, 14, 15 take colours 1-8,
  // 9, 10, 11, 12, 13 and D, foregrounds first. XML adds "fold" and
  // "fold.html"; SPICE "foldcommentlines" and "foldmodeldescriptions" when
  // the settings' fold options are on (nothing when off).
  void setContainerStyle(const cOxScintillaConfiguration& settings);
  void setSpiceStyle(const cOxScintillaConfiguration& settings);
  void setXmlStyle(const cOxScintillaConfiguration& settings);
  void setMatlabStyle(const cOxScintillaConfiguration& settings);
  void setTclStyle(const cOxScintillaConfiguration& settings);
  void setVhdlStyle(const cOxScintillaConfiguration& settings);
  void setPythonStyle(const cOxScintillaConfiguration& settings);
  void setVerilogStyle(const cOxScintillaConfiguration& settings);
  void setCmakeStyle(const cOxScintillaConfiguration& settings);
  // Colours and fold properties; the keyword list comes from one of the two
  // below.
  void setCppStyle(const cOxScintillaConfiguration& settings);
  void setCppKeywords();
  void setJavaKeywords();

  // --- the style library ---
  // Applies the library's language for the file: its lexer's styles
  // (foreground; background when it has one; the size and face of style 32
  // before any bold, normal-weight, italic or end-of-line flag), "fold"
  // when the lexer folds, the fold properties of "cpp" and "tcl", and
  // keyword lists 0 to 8. False, nothing sent, without library, language
  // or lexer. Styles numbered above 255 are skipped.
  bool setLexerStyleFromLibrary(const std::string& fileName, const cOxScintillaConfiguration& settings);
  // The lexer number the library gives the file; 1 (no colouring) when it
  // gives none.
  unsigned checkLibraryForAvailableLexer(const std::string& fileName, const std::string& extension);
  // "cpp" 3, "tcl" 25 (case-sensitive); 1 for every other name.
  unsigned convertLexerStringToType(const std::string& name) const;
  // 3 "cpp", 25 "tcl", else "".
  std::string convertLexerTypeToString(unsigned lexer) const;

  // --- braces ---
  // Marks the brace at the caret (or just before it) and its partner, or
  // marks it unmatched; removes the marks when neither is a brace. All
  // three pairs share one nesting, whatever the style of the characters.
  void highlightBraces();
  // The brace at position, its partner and the direction to look in.
  bool findBraces(int position, char& brace, char& partner, bool& forward) const;
  // Styles 34 and 35 in that foreground, on system colours 3 and 5.
  void setBraceDetectionStyle(unsigned foreground);

  // --- completion pop-up and command-file styling (word tree mode 1) ---
  void handleCodeCompletion();
  // Offers completions only where the caret's style is one of the two.
  void handleCodeCompletion(int styleA, int styleB);
  void handleCodeCompletionImpl(int position);
  // The candidates in ascending byte order, joined by single blanks.
  void generateCodeCompletionString(const std::set<std::string>& candidates, std::string& list) const;
  // Styles whole lines from start (a line start) to end: "#" lines 8, a
  // command word at the start of a line 1, the rest 0.
  void handleStyleNeeded(int startPosition, int endPosition);

  // Completions of a line when there is no word tree; none by default.
  virtual bool oxScintillaStylesVirtualGetCodeCompletion(const std::string& lineText,
                                                         std::set<std::string>& candidates, std::string& callTip,
                                                         int& lengthEntered);

 private:
  const cOxScintillaCodeCompletion* codeCompletion_ = nullptr;
  cLexerStyleLibrary* styleLibrary_ = nullptr;
};

#endif  // OX_EDITOR_VIEW_COXSCINTILLASTYLES_H
