#ifndef OX_EDITOR_LEXERS_CDYNAMICLIBRARYIMPL_H
#define OX_EDITOR_LEXERS_CDYNAMICLIBRARYIMPL_H

#include <memory>

#include <ILexer.h>

#include "base/cOxPlugin.h"

// A library of lexers in Lexilla's external-lexer protocol: the entry
// points "GetLexerCount", "GetLexerName" and "GetLexerFactory".
class DynamicLibrary {
 public:
  using Function = void (*)();

  virtual ~DynamicLibrary() = default;
  // The entry point of that name; null when missing.
  virtual Function FindFunction(const char* name) = 0;
  virtual bool IsValid() = 0;

  // A new library for the path. The reserved name "<OxSpiceLexer>"
  // (exactly) is the built-in lexer set and opens no file; any other name
  // is opened as a shared library with immediate binding.
  static std::unique_ptr<DynamicLibrary> Load(const char* path);
};

// The built-in lexer set or one opened shared library.
class cDynamicLibraryImpl final : public DynamicLibrary, public ox3::cOxPlugin {
 public:
  static constexpr const char* builtInName = "<OxSpiceLexer>";

  // A library that cannot be opened leaves the object invalid, silently.
  explicit cDynamicLibraryImpl(const char* path);
  cDynamicLibraryImpl(const cDynamicLibraryImpl&) = delete;
  cDynamicLibraryImpl& operator=(const cDynamicLibraryImpl&) = delete;

  // Built in: the three entry points of the set by exact name, null for any
  // other. Otherwise the library's symbol of that name.
  Function FindFunction(const char* name) override;
  bool IsValid() override { return builtIn != 0 || isLoaded(); }

 private:
  int builtIn = 0;
};

// The built-in lexer set, "Spice" (index 0) then "Upf" (index 1), in the
// external-lexer protocol. Reached through FindFunction, not exported.
using oxLexerFactoryFunction = Scintilla::ILexer5* (*)();
int OxSpiceLexer__GetLexerCount();
// At most length - 1 characters and a zero; nothing for a length below 1
// or an unknown index.
void OxSpiceLexer__GetLexerName(unsigned int index, char* name, int length);
// Null for an unknown index.
oxLexerFactoryFunction OxSpiceLexer__GetLexerFactory(unsigned int index);

#endif  // OX_EDITOR_LEXERS_CDYNAMICLIBRARYIMPL_H
