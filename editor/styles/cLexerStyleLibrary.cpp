/*
 * Finds the language of a file and the lexer that styles it, and writes both back to one
 * settings-store file. The library record holds patterns, names and ids; styles and keyword lists
 * lie in rows of their own and are read when a lookup needs them. findLanguage gives the language
 * whose lexer id findLexer then resolves through the m_lexers cache. The findOrCreate methods
 * search only what is in memory, so stored languages must be loaded before them.
 */
#include "editor/styles/cLexerStyleLibrary.h"

#include <exception>
#include <utility>

#include "base/cBaseData.h"
#include "base/cExceptions.h"
#include "base/files/cOxFilePath.h"
#include "base/settings/cDataBaseContents.h"
#include "base/settings/cDataBaseInterface.h"
#include "base/settings/cDataBaseSerializer.h"

namespace {

constexpr unsigned long long styleLibraryMinLanguageBytes = 44;

std::string styleLibraryDefaultFileName() {
  ox3::cOxFilePath path(ox3::cBaseData::getLibaryPath());
  path.directoryUp();
  path /= cLexerStyleLibrary::libraryFileName;
  return path.name();
}

bool styleLibraryFileExists(const std::string& fileName) { return ox3::cOxFilePath::existsImpl(fileName); }

// Keys of the library records, in stored order.
std::vector<unsigned long long> styleLibraryRecordKeys(ox3::cDataBaseInterface& store) {
  std::vector<unsigned long long> keys;
  // Missing contents give an empty key list, which loadFromConfig takes as a file without a
  // library record.
  if (const ox3::cDataBaseContents* contents = store.getDataBaseInterfaceContents()) {
    const ox3::cDataBaseContents copy = *contents;
    copy.getEntriesForType(static_cast<int>(lexerStyleLibrary::dbTypeLibrary), keys);
  }
  return keys;
}

// A lexer counts as found only with a name and at least one style.
lexerStyleLibrary::cLexer* styleLibraryUsable(lexerStyleLibrary::cLexer& lexer) {
  // A rejected lexer stays in the cache; the caller just gets null for it.
  return lexer.name.empty() || lexer.styles.empty() ? nullptr : &lexer;
}

}  // namespace

cLexerStyleLibrary::cLexerStyleLibrary() : m_fileName(styleLibraryDefaultFileName()) {}

cLexerStyleLibrary::cLexerStyleLibrary(std::string fileName) : m_fileName(std::move(fileName)) {}

// ---- the library record ----

void cLexerStyleLibrary::serialize(ox3::cDataBaseSerializer& s) const {
  s.setType(ox3::serializerTypes::tagVector);
  s.ser(static_cast<unsigned long long>(m_languages.size()));
  // The element tag stands once before all languages, even when there are none, so deserialize can
  // check it whatever the count.
  s.setType(lexerStyleLibrary::dbTypeLanguage);
  for (const lexerStyleLibrary::cLanguage& language : m_languages) language.serialize(s);
}

void cLexerStyleLibrary::deserialize(ox3::cDataBaseSerializer& s) {
  s.checkType(ox3::serializerTypes::tagVector);
  const auto n = static_cast<unsigned long long>(s.getInt());
  // Dividing the unread size avoids the overflow that multiplying a huge count could cause. With
  // 100 unread bytes, 100 / 44 gives 2, so a count of 3 throws before the resize.
  if (n > s.unreadSize() / styleLibraryMinLanguageBytes)
    throw ox3::cSqliteDataBaseException("cDataBaseBuffer: read buffer exceeded");
  m_languages.resize(n);
  s.checkType(lexerStyleLibrary::dbTypeLanguage);
  for (lexerStyleLibrary::cLanguage& language : m_languages) language.deserialize(s);
}

bool cLexerStyleLibrary::loadFromConfig() {
  if (!styleLibraryFileExists(m_fileName)) return false;
  try {
    ox3::cDataBaseInterface store(m_fileName, ox3::sqliteDataBaseInterface::flagReadOnly);
    const std::vector<unsigned long long> keys = styleLibraryRecordKeys(store);
    if (keys.empty()) return true;
    store.getDb(keys.front(), ox3::sqliteDataBaseInterface::tablePermData);
    deserialize(store);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool cLexerStyleLibrary::saveToConfig() {
  // The open mode used below creates a missing file, so this check has to come first.
  if (!styleLibraryFileExists(m_fileName)) return false;
  try {
    ox3::cDataBaseInterface store(m_fileName, ox3::sqliteDataBaseInterface::flagReadWriteMakePath);
    const std::vector<unsigned long long> keys = styleLibraryRecordKeys(store);
    // Reusing the first key keeps repeated saves on one library record.
    const unsigned long long key = keys.empty() ? store.getNewPrimaryKey() : keys.front();
    // Settling the key may use this same buffer, so it is emptied afterwards and just before
    // serialize fills it.
    store.emptyBuffer();
    serialize(store);
    store.putToDb(key, store, ox3::sqliteDataBaseInterface::tablePermData);
    // Lists the key under the library type, which is how styleLibraryRecordKeys finds it at the
    // next load. Keyword and lexer rows need no such entry, since languages refer to them by id.
    store.getDataBaseInterfaceContents()->addEntry(
        key, static_cast<ox3::dataBaseContentsTypes::dbEntryType>(lexerStyleLibrary::dbTypeLibrary));
    // The library record written above already contains the keyword ids, so a language needs its
    // id before this point; findOrCreateLanguage requests one at creation.
    for (lexerStyleLibrary::cLanguage& language : m_languages) language.keywords.saveToConfig(store);
    for (lexerStyleLibrary::cLexer& lexer : m_lexers) lexer.saveToConfig(store);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// ---- lookups ----

lexerStyleLibrary::cLanguage* cLexerStyleLibrary::findLanguage(const std::string& fileName,
                                                               const std::string& extension) {
  if (m_languages.empty()) loadFromConfig();
  for (lexerStyleLibrary::cLanguage& language : m_languages) {
    if (!language.checkFileMatches(fileName, extension)) continue;
    // Read again at every match, replacing any lists held in memory.
    language.keywords.loadFromConfig(m_fileName);
    return &language;
  }
  return nullptr;
}

lexerStyleLibrary::cLexer* cLexerStyleLibrary::findLexer(const lexerStyleLibrary::cLanguage& language) {
  for (lexerStyleLibrary::cLexer& lexer : m_lexers)
    if (lexer.recordId == language.lexerRecordId) return styleLibraryUsable(lexer);
  lexerStyleLibrary::cLexer& lexer = m_lexers.emplace_back();
  lexer.loadFromConfig(m_fileName, language.lexerRecordId);
  // loadFromConfig leaves the id alone on failure, so it is set here in either case. If row 7
  // cannot be read, the entry still carries id 7, and the next lookup returns null from the cache
  // instead of opening the file and adding another entry.
  lexer.recordId = language.lexerRecordId;
  return styleLibraryUsable(lexer);
}

lexerStyleLibrary::cLanguage& cLexerStyleLibrary::findOrCreateLanguage(const std::vector<std::string>& filePatterns) {
  for (lexerStyleLibrary::cLanguage& language : m_languages) {
    // The order of patterns counts: "*.c", "*.h" and "*.h", "*.c" are two different languages.
    if (language.filePatterns != filePatterns) continue;
    language.keywords.loadFromConfig(m_fileName);
    return language;
  }
  lexerStyleLibrary::cLanguage& language = m_languages.emplace_back();
  // Only the keyword row is written now; the language itself reaches the file with the next
  // saveToConfig of the library.
  language.keywords.saveToConfig(m_fileName);
  language.filePatterns = filePatterns;
  return language;
}

lexerStyleLibrary::cLexer& cLexerStyleLibrary::findOrCreateLexer(const std::string& name) {
  for (lexerStyleLibrary::cLexer& lexer : m_lexers)
    if (lexer.name == name) return lexer;
  lexerStyleLibrary::cLexer& lexer = m_lexers.emplace_back();
  for (const lexerStyleLibrary::cLanguage& language : m_languages) {
    if (language.name != name) continue;
    lexer.loadFromConfig(m_fileName, language.lexerRecordId);
    return lexer;
  }
  // Named before saving so that the stored record carries the name. Having no styles yet, this
  // lexer still counts as unusable for findLexer.
  lexer.name = name;
  lexer.saveToConfig(m_fileName);
  return lexer;
}
