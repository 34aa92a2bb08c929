/*
 * Turns styles, lexers, keyword lists and languages into store records and back. No field names
 * are passed to the serializer, so each deserialize must read in exactly the order its serialize
 * writes; a change to one needs the same change in the other. Lexers and keyword lists have rows
 * of their own and share the two save helpers, while languages are embedded in the library record
 * and styles in their lexer's.
 */
#include "editor/styles/lexerStyleLibrary.h"

#include <exception>

#include "base/cExceptions.h"
#include "base/settings/cDataBaseInterface.h"
#include "base/settings/cDataBaseSerializer.h"

namespace lexerStyleLibrary {

namespace db = ox3::sqliteDataBaseInterface;

namespace {

// The smallest stored style and language: eight tagged 4-byte items and five
// bare tags, or four items with their shortest lengths. A count that the
// unread bytes cannot hold is refused before anything is allocated for it.
constexpr unsigned long long styleLibraryMinRecordBytes = 44;

unsigned long long styleLibraryReadCount(ox3::cDataBaseSerializer& s) {
  const auto n = static_cast<unsigned long long>(s.getInt());
  // With 440 unread bytes up to 10 records are believed; a count of 11 throws.
  if (n > s.unreadSize() / styleLibraryMinRecordBytes)
    throw ox3::cSqliteDataBaseException("cDataBaseBuffer: read buffer exceeded");
  return n;
}

// Empties the store's buffer after the key is known: taking a key may read
// the table of contents through that same buffer.
template <class Record>
void styleLibraryPutRecord(ox3::cDataBaseInterface& store, const Record& record,
                           unsigned long long& recordId) {
  // The new id goes back into the record through the reference, so later saves reach the same row.
  if (recordId == 0) recordId = store.getNewPrimaryKey();
  store.emptyBuffer();
  record.serialize(store);
  store.putToDb(recordId, store, db::tablePermData);
}

// Opens the file for a single record and turns exceptions into false. The inner call passes a
// store, not a file name, so it picks the other saveToConfig overload and does not recurse.
template <class Record>
bool styleLibrarySaveToFile(Record& record, const std::string& fileName) {
  try {
    ox3::cDataBaseInterface store(fileName, db::flagReadWriteMakePath);
    return record.saveToConfig(store);
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

// ---- cStyle ----

void cStyle::serialize(ox3::cDataBaseSerializer& s) const {
  s.ser(styleNumber);
  s.ser(foreground);
  s.ser(background);
  s.ser(hasBackground);
  s.ser(bold);
  s.ser(normalWeight);
  s.ser(italic);
  s.ser(eolFilled);
}

void cStyle::deserialize(ox3::cDataBaseSerializer& s) {
  s.deser(styleNumber);
  s.deser(foreground);
  s.deser(background);
  s.deser(hasBackground);
  s.deser(bold);
  s.deser(normalWeight);
  s.deser(italic);
  s.deser(eolFilled);
}

// ---- cLexer ----

void cLexer::serialize(ox3::cDataBaseSerializer& s) const {
  s.ser(name);
  s.setType(ox3::serializerTypes::tagVector);
  s.ser(static_cast<unsigned long long>(styles.size()));
  s.setType(dbTypeStyle);
  for (const cStyle& style : styles) style.serialize(s);
  s.ser(folding);
}

void cLexer::deserialize(ox3::cDataBaseSerializer& s) {
  s.deser(name);
  s.checkType(ox3::serializerTypes::tagVector);
  const unsigned long long n = styleLibraryReadCount(s);
  // Drops the old styles and starts from cleared ones. If reading stops in the third of five, the
  // last two keep the cleared number 0xFFFFFFFF, which lies outside the range the view applies.
  styles.assign(n, cStyle());
  s.checkType(dbTypeStyle);
  for (cStyle& style : styles) style.deserialize(s);
  s.deser(folding);
}

bool cLexer::saveToConfig(ox3::cDataBaseInterface& store) {
  // Failures leave as exceptions, so the result is true whenever this returns; the file-name
  // overload catches them.
  styleLibraryPutRecord(store, *this, recordId);
  return true;
}

bool cLexer::saveToConfig(const std::string& fileName) { return styleLibrarySaveToFile(*this, fileName); }

void cLexer::loadFromConfig(const std::string& fileName, unsigned long long id) {
  // Id 0 stands for no row, so the file is not opened and name and styles stay as they are.
  if (id == 0) {
    recordId = 0;
    return;
  }
  try {
    ox3::cDataBaseInterface store(fileName, db::flagReadOnly);
    store.getDb(id, db::tablePermData);
    deserialize(store);
    // Set last, so that the id changes only after the whole record was read.
    recordId = id;
  } catch (const std::exception&) {
  }
}

// ---- cKeywordVector ----

void cKeywordVector::serialize(ox3::cDataBaseSerializer& s) const { s.ser(keywordLists); }

void cKeywordVector::deserialize(ox3::cDataBaseSerializer& s) { s.deser(keywordLists); }

bool cKeywordVector::saveToConfig(ox3::cDataBaseInterface& store) {
  styleLibraryPutRecord(store, *this, recordId);
  return true;
}

bool cKeywordVector::saveToConfig(const std::string& fileName) {
  return styleLibrarySaveToFile(*this, fileName);
}

void cKeywordVector::loadFromConfig(const std::string& fileName) {
  // Cleared first so that a file that cannot be opened does not leave old lists behind.
  keywordLists.clear();
  try {
    ox3::cDataBaseInterface store(fileName, db::flagReadOnly);
    store.getDb(recordId, db::tablePermData);
    deserialize(store);
  } catch (const std::exception&) {
    // Drops lists that were read before the failure; unlike a lexer, a keyword vector is never
    // left half read.
    keywordLists.clear();
  }
}

// ---- cLanguage ----

bool cLanguage::checkFileMatches(const std::string& fileName, const std::string& extension) const {
  // For ".cpp" this is "*.cpp", which a pattern "*.CPP" does not equal. An empty extension gives
  // "*", which matches only a pattern that is exactly "*".
  const std::string starExtension = "*" + extension;
  for (const std::string& pattern : filePatterns)
    if (pattern == starExtension || pattern == fileName) return true;
  return false;
}

void cLanguage::serialize(ox3::cDataBaseSerializer& s) const {
  s.ser(lexerRecordId);
  s.ser(filePatterns);
  s.ser(name);
  // Only the row id is stored here. The lists are written by the keyword vector's own
  // saveToConfig.
  s.ser(keywords.recordId);
}

void cLanguage::deserialize(ox3::cDataBaseSerializer& s) {
  s.deser(lexerRecordId);
  s.deser(filePatterns);
  s.deser(name);
  // Sets the id without touching keywordLists; the lists follow when keywords.loadFromConfig is
  // called, as findLanguage does on a match.
  s.deser(keywords.recordId);
}

}  // namespace lexerStyleLibrary
