#ifndef OX_EDITOR_STYLES_COXLEXERREGISTRY_H
#define OX_EDITOR_STYLES_COXLEXERREGISTRY_H

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include <ILexer.h>
#include <Lexilla.h>

class DynamicLibrary;

// The process-wide catalogue of lexers behind the host widget's lexer
// messages (select by number, select by name, load a lexer library), which
// Scintilla 5 no longer answers itself.
//
// Numbers below 1001 are Lexilla's: the first lexer of its catalogue whose
// identifier is the number. A lexer library (a shared-library path, or
// "<OxSpiceLexer>" for the built-in set) is opened once per path through
// DynamicLibrary::Load and stays open for the life of the process; its
// lexers, read through the external-lexer entry points GetLexerCount,
// GetLexerName and GetLexerFactory, are numbered from 1001 on in load
// order. A library that is not valid or lacks an entry point adds nothing.
//
// Lexers handed out are new objects that the caller (Scintilla, through
// SCI_SETILEXER) owns and ends with Release. Any thread; one lock.
class cOxLexerRegistry {
 public:
  static constexpr int firstLibraryLexer = 1001;

  // The one registry of the process.
  static cOxLexerRegistry& instance();

  cOxLexerRegistry();
  ~cOxLexerRegistry();
  cOxLexerRegistry(const cOxLexerRegistry&) = delete;
  cOxLexerRegistry& operator=(const cOxLexerRegistry&) = delete;

  // Opens a library not opened before; false when the path was opened
  // before or gave no lexer.
  bool loadLexerLibrary(const std::string& path);
  // A new lexer of that number; null for a number nothing serves.
  Scintilla::ILexer5* createLexer(int number);
  // A new lexer of that name (Lexilla's catalogue first, then the loaded
  // libraries) and its number; null, number untouched, for an unknown name.
  Scintilla::ILexer5* createLexer(const std::string& name, int& number);

 private:
  struct cLibraryLexer {
    std::string name;
    LexerFactoryFunction factory = nullptr;
  };

  // The name of Lexilla's first lexer with that identifier, or "".
  std::string lexillaNameFor(int identifier);

  mutable std::mutex lock_;
  std::set<std::string> loadedPaths_;
  std::vector<std::unique_ptr<DynamicLibrary>> libraries_;
  // Entry i has number firstLibraryLexer + i.
  std::vector<cLibraryLexer> libraryLexers_;
  // Identifier -> Lexilla lexer name, built on first use.
  std::map<int, std::string> lexillaNames_;
  bool lexillaIndexed_ = false;
};

#endif  // OX_EDITOR_STYLES_COXLEXERREGISTRY_H
