#ifndef OX_EDITOR_STYLES_CLEXERSTYLELIBRARY_H
#define OX_EDITOR_STYLES_CLEXERSTYLELIBRARY_H

#include <list>
#include <string>
#include <vector>

#include "editor/styles/lexerStyleLibrary.h"

namespace ox3 {
class cDataBaseSerializer;
}

// The language and style library: the languages of the settings-store file
// "editor_styles.db" beside the program, each chosen by file name or
// extension, naming a lexer record and carrying keyword lists. Languages are
// read on the first lookup (and at every lookup while none is held); lexers
// are read on first use and cached by record id, also when reading failed.
//
// Failures never reach the caller as exceptions: they become false results,
// empty lookups and empty lists. The editor only reads the file; the
// creating and saving operations are for tools that write it.
//
// A language handed out stays valid until the language list changes
// (loadFromConfig, findOrCreateLanguage); a lexer handed out stays valid as
// long as the library. Used by the views of one editor page on the GUI
// thread only.
class cLexerStyleLibrary {
 public:
  static constexpr const char* libraryFileName = "editor_styles.db";

  // The library of the file beside the program (getLibraryFileName).
  cLexerStyleLibrary();
  // The library of another file, for tools and tests.
  explicit cLexerStyleLibrary(std::string fileName);

  // The directory of the file that holds the editor's code, joined with
  // "editor_styles.db", or the file given to the constructor.
  std::string getLibraryFileName() const { return m_fileName; }

  // Replaces the languages with those of the library record. False when the
  // file is missing (languages unchanged) or cannot be read (languages as
  // far as they were read); true without a library record, nothing changed.
  bool loadFromConfig();
  // Writes the library record, every keyword record and every cached lexer
  // into the existing file; false, creating nothing, when it is missing.
  bool saveToConfig();

  // The first language, in file order, with a pattern "*" + extension or
  // equal to the file name (no directory; the view passes the extension
  // with its dot, in lower case); its keyword lists are read from the file
  // on the way. Null when none matches.
  lexerStyleLibrary::cLanguage* findLanguage(const std::string& fileName, const std::string& extension);
  // The language's lexer, loaded on first use; null when it has no name or
  // no style, also when its record could not be read.
  lexerStyleLibrary::cLexer* findLexer(const lexerStyleLibrary::cLanguage& language);

  // The language with exactly these patterns, or a new one whose empty
  // keyword record is written to the file at once to get its id.
  lexerStyleLibrary::cLanguage& findOrCreateLanguage(const std::vector<std::string>& filePatterns);
  // The cached lexer of that name, else the lexer of the language of that
  // name, else a new lexer written to the file at once to get its id.
  lexerStyleLibrary::cLexer& findOrCreateLexer(const std::string& name);

  // The library record: tag 12, the language count, tag 46, the languages.
  // Reading resizes the list first and then fills each language in place.
  void serialize(ox3::cDataBaseSerializer& s) const;
  void deserialize(ox3::cDataBaseSerializer& s);

  const std::vector<lexerStyleLibrary::cLanguage>& getLanguages() const { return m_languages; }
  const std::list<lexerStyleLibrary::cLexer>& getLexers() const { return m_lexers; }

 private:
  std::string m_fileName;
  std::vector<lexerStyleLibrary::cLanguage> m_languages;
  // Appended to, never shrunk: entries keep their addresses.
  std::list<lexerStyleLibrary::cLexer> m_lexers;
};

#endif  // OX_EDITOR_STYLES_CLEXERSTYLELIBRARY_H
