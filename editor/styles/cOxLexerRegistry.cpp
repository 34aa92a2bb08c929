/*
 * Makes lexer objects by number or by name from two sources, Lexilla's own catalogue and libraries
 * loaded at run time. Loading a library appends its factories to libraryLexers_, whose positions
 * fix the numbers from 1001 up. Lower numbers are first turned into a Lexilla name through an
 * index built on demand, and the lexer is then made by that name. One mutex guards all members.
 */
#include "editor/styles/cOxLexerRegistry.h"

#include <array>

#include "editor/lexers/cDynamicLibraryImpl.h"

cOxLexerRegistry& cOxLexerRegistry::instance() {
  static cOxLexerRegistry registry;
  return registry;
}

cOxLexerRegistry::cOxLexerRegistry() = default;
// Defined here because destroying the unique_ptr entries needs the complete DynamicLibrary type,
// which the header only declares.
cOxLexerRegistry::~cOxLexerRegistry() = default;

bool cOxLexerRegistry::loadLexerLibrary(const std::string& path) {
  std::scoped_lock guard(lock_);
  // The path is recorded before opening, so one that fails is not tried again. Paths are compared
  // as text.
  if (!loadedPaths_.insert(path).second) return false;
  std::unique_ptr<DynamicLibrary> library(DynamicLibrary::Load(path.c_str()));
  if (!library || !library->IsValid()) return false;
  const auto count = reinterpret_cast<Lexilla::GetLexerCountFn>(library->FindFunction(LEXILLA_GETLEXERCOUNT));
  const auto name = reinterpret_cast<Lexilla::GetLexerNameFn>(library->FindFunction(LEXILLA_GETLEXERNAME));
  const auto factory = reinterpret_cast<Lexilla::GetLexerFactoryFn>(library->FindFunction(LEXILLA_GETLEXERFACTORY));
  if (count == nullptr || name == nullptr || factory == nullptr) return false;
  const int n = count();
  for (int i = 0; i < n; ++i) {
    std::array<char, 100> text{};
    name(static_cast<unsigned>(i), text.data(), static_cast<int>(text.size()));
    // Ends the text inside the array even if the library filled all 100 bytes.
    text.back() = '\0';
    // A null factory is stored too, so that later lexers keep their positions. After a library
    // with three lexers (1001 to 1003), the next one starts at 1004.
    libraryLexers_.push_back({text.data(), factory(static_cast<unsigned>(i))});
  }
  // Keeps the library open, because the stored factories point into its code.
  libraries_.push_back(std::move(library));
  return n > 0;
}

// The caller must hold lock_; the mutex is not recursive, so locking it here as well would be an
// error.
std::string cOxLexerRegistry::lexillaNameFor(int identifier) {
  if (!lexillaIndexed_) {
    lexillaIndexed_ = true;
    // Lexers written as a plain function have no factory of their own:
    // every lexer is made by name.
    const int count = GetLexerCount();
    for (int i = 0; i < count; ++i) {
      std::array<char, 100> name{};
      GetLexerName(static_cast<unsigned>(i), name.data(), static_cast<int>(name.size()));
      name.back() = '\0';
      // Created only to ask for its identifier, then released.
      Scintilla::ILexer5* lexer = CreateLexer(name.data());
      if (lexer == nullptr) continue;
      lexillaNames_.emplace(lexer->GetIdentifier(), name.data());  // the first of a number wins
      lexer->Release();
    }
  }
  const auto found = lexillaNames_.find(identifier);
  return found == lexillaNames_.end() ? std::string() : found->second;
}

Scintilla::ILexer5* cOxLexerRegistry::createLexer(int number) {
  std::scoped_lock guard(lock_);
  if (number >= firstLibraryLexer) {
    const auto index = static_cast<size_t>(number - firstLibraryLexer);
    if (index >= libraryLexers_.size() || libraryLexers_[index].factory == nullptr) return nullptr;
    return libraryLexers_[index].factory();
  }
  const std::string name = lexillaNameFor(number);
  return name.empty() ? nullptr : CreateLexer(name.c_str());
}

Scintilla::ILexer5* cOxLexerRegistry::createLexer(const std::string& name, int& number) {
  // Needs no lock, as it touches no member.
  if (Scintilla::ILexer5* lexer = CreateLexer(name.c_str())) {
    number = lexer->GetIdentifier();
    return lexer;
  }
  std::scoped_lock guard(lock_);
  for (size_t i = 0; i < libraryLexers_.size(); ++i) {
    // An entry without a factory is passed over, so a later library can still serve the same name.
    if (libraryLexers_[i].name != name || libraryLexers_[i].factory == nullptr) continue;
    number = firstLibraryLexer + static_cast<int>(i);
    return libraryLexers_[i].factory();
  }
  return nullptr;
}
