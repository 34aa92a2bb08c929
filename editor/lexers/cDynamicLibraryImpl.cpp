/*
 * Answers the external-lexer protocol from two sources behind one interface: a fixed table of
 * compiled-in lexers, or a shared library opened by path. Load makes the object, its constructor
 * decides once which source applies, and FindFunction then either hands out the three functions
 * over the table or looks the symbol up in the library. Those three functions index the same
 * table, so count, names and factories agree.
 */
#include "editor/lexers/cDynamicLibraryImpl.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "editor/lexers/cSpiceLexerImpl.h"
#include "editor/lexers/cUpfLexer.h"

namespace {

struct builtInLexerEntry {
  const char* name;
  oxLexerFactoryFunction factory;
};

// The order is binding: a library's lexers are numbered 1001, 1002, ... in
// the order it lists them, and the view selects SPICE as 1001, UPF as 1002.
constexpr builtInLexerEntry builtInLexerSet[] = {
    {ox3::cSpiceLexerImpl::lexerName, &ox3::cSpiceLexerImpl::LexerFactorySpice},
    {ox3::cUpfLexer::lexerName, &ox3::cUpfLexer::LexerFactoryUpf},
};
constexpr unsigned int builtInLexerCount = sizeof builtInLexerSet / sizeof builtInLexerSet[0];

}  // namespace

int OxSpiceLexer__GetLexerCount() { return static_cast<int>(builtInLexerCount); }

void OxSpiceLexer__GetLexerName(unsigned int index, char* name, int length) {
  if (index >= builtInLexerCount || length <= 0 || name == nullptr) return;
  const std::string_view entry = builtInLexerSet[index].name;
  // The check above keeps length - 1 from wrapping; a length of 4 turns "Spice" into "Spi" and a
  // zero.
  const size_t n = std::min(entry.size(), static_cast<size_t>(length) - 1);
  std::memcpy(name, entry.data(), n);
  name[n] = '\0';
}

oxLexerFactoryFunction OxSpiceLexer__GetLexerFactory(unsigned int index) {
  return index < builtInLexerCount ? builtInLexerSet[index].factory : nullptr;
}

std::unique_ptr<DynamicLibrary> DynamicLibrary::Load(const char* path) {
  return std::make_unique<cDynamicLibraryImpl>(path);
}

cDynamicLibraryImpl::cDynamicLibraryImpl(const char* path) {
  const std::string_view name(path != nullptr ? path : "");
  if (name == builtInName) {
    builtIn = 1;
    return;
  }
  if (path != nullptr) load(path);
}

// The signature is erased here, so the caller must cast the pointer back to the entry point's own
// type before calling it.
DynamicLibrary::Function cDynamicLibraryImpl::FindFunction(const char* name) {
  if (name == nullptr) return nullptr;
  if (builtIn == 0) return reinterpret_cast<Function>(getSymbol(name));
  const std::string_view wanted(name);
  if (wanted == "GetLexerCount") return reinterpret_cast<Function>(&OxSpiceLexer__GetLexerCount);
  if (wanted == "GetLexerName") return reinterpret_cast<Function>(&OxSpiceLexer__GetLexerName);
  if (wanted == "GetLexerFactory") return reinterpret_cast<Function>(&OxSpiceLexer__GetLexerFactory);
  return nullptr;
}
