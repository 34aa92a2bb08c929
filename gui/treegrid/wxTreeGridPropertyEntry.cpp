/*
 * Gives a grid row its text and writes edits back to the variable the row is bound to. A
 * constructor sets kind and one pointer; the getters and setters then pick their branch by kind
 * and test the pointer that branch needs, so a kind paired with a variable of another type reads
 * as empty and ignores edits. Texts are built from the variable's current value at each call, so
 * an outside change shows at the next read. setStringValue serves string and number kinds,
 * setIntegerValue colours and enumerations, toggleBooleanValue the two boolean kinds.
 */
#include "gui/treegrid/wxTreeGridPropertyEntry.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>

#include "base/text/cOxString.h"

namespace {

// With neither fixed nor scientific set on the stream, precision counts significant digits and
// trailing zeros are dropped: at precision 5, 0.5 gives 0.5 and 1234567 gives 1.2346e+06.
std::string formatDouble(double value, unsigned precision) {
  std::ostringstream out;
  out.precision(precision);
  out << value;
  return out.str();
}

// The strtol rule: optional leading white space and sign, base 10, the
// whole text used. Out-of-range texts are refused rather than saturated.
bool parseSigned(const std::string& text, long long& value) {
  if (text.empty()) return false;
  // strtoll sets errno on overflow but does not reset it on success, so an old ERANGE would make a
  // good text fail.
  errno = 0;
  char* end = nullptr;
  const long long v = std::strtoll(text.c_str(), &end, 10);
  // The three tests refuse a text without digits, one with characters left over and one out of
  // range. " 12" is read as 12, while "12 " fails because the trailing blank stops the parse
  // before the end.
  if (end == text.c_str() || *end != '\0' || errno == ERANGE) return false;
  value = v;
  return true;
}

bool parseUnsigned(const std::string& text, unsigned long long limit, unsigned long long& value) {
  size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  // strtoull accepts a minus sign and wraps the result, so "-1" would come out as the largest
  // unsigned value. The sign is therefore looked for first, past the same white space strtoull
  // skips.
  if (i < text.size() && text[i] == '-') return false;
  if (text.empty()) return false;
  errno = 0;
  char* end = nullptr;
  const unsigned long long v = std::strtoull(text.c_str(), &end, 10);
  // The limit narrows the 64-bit parse to the bound type: with a 32-bit limit 4294967295 passes
  // and 4294967296 is refused, although strtoull can hold both.
  if (end == text.c_str() || *end != '\0' || errno == ERANGE || v > limit) return false;
  value = v;
  return true;
}

}  // namespace

// Binds nothing: kind stays entry_text and enabled stays false through the member defaults, and
// the text is a copy taken now.
wxTreeGridPropertyEntry::wxTreeGridPropertyEntry(const std::string& n, const std::string& value, const std::string& k)
    : name(n), valueText(value), key(k) {}

wxTreeGridPropertyEntry::wxTreeGridPropertyEntry(const std::string& n, int value, const std::string& k)
    : name(n), valueText(std::to_string(value)), key(k) {}

// The number becomes text here once, so setting precision on the entry afterwards does not change
// what it shows.
wxTreeGridPropertyEntry::wxTreeGridPropertyEntry(const std::string& n, const double& value, const std::string& k)
    : name(n), valueText(formatDouble(value, 6)), key(k) {}

// Does not compare the kind with the variable's type; the caller must pass a pair that
// getStringValue and setStringValue read through the same pointer.
void wxTreeGridPropertyEntry::bindCommon(data_type k, const std::string& n, bool e) {
  kind = k;
  name = n;
  enabled = e;
}

wxTreeGridPropertyEntry::wxTreeGridPropertyEntry(data_type k, const std::string& n, std::string& v, bool e) {
  bindCommon(k, n, e);
  stringVariable = &v;
}

wxTreeGridPropertyEntry::wxTreeGridPropertyEntry(data_type k, const std::string& n, double& v, bool e) {
  bindCommon(k, n, e);
  doubleVariable = &v;
}

wxTreeGridPropertyEntry::wxTreeGridPropertyEntry(data_type k, const std::string& n, long long& v, bool e) {
  bindCommon(k, n, e);
  int64Variable = &v;
}

wxTreeGridPropertyEntry::wxTreeGridPropertyEntry(data_type k, const std::string& n, unsigned int& v, bool e) {
  bindCommon(k, n, e);
  uint32Variable = &v;
}

wxTreeGridPropertyEntry::wxTreeGridPropertyEntry(data_type k, const std::string& n, unsigned long long& v, bool e) {
  bindCommon(k, n, e);
  uint64Variable = &v;
}

wxTreeGridPropertyEntry::wxTreeGridPropertyEntry(data_type k, const std::string& n, bool& v, bool e) {
  bindCommon(k, n, e);
  boolVariable = &v;
}

// Uses the same pointer as entry_uint32 and entry_colour, so kind alone decides how the number
// reads: a 2 is the third text for entry_enum but "2" for entry_uint32.
wxTreeGridPropertyEntry::wxTreeGridPropertyEntry(data_type k, const std::string& n, unsigned int& index,
                                                 const std::vector<std::string>& texts, bool e)
    : enumTexts(texts) {
  bindCommon(k, n, e);
  uint32Variable = &index;
}

// The index is taken by value and the vector by address, because an element of std::vector<bool>
// is a packed bit with no bool that a pointer could refer to.
wxTreeGridPropertyEntry::wxTreeGridPropertyEntry(data_type k, const std::string& n, unsigned int index,
                                                 std::vector<bool>& vector, bool e)
    : boolVector(&vector), elementIndex(index) {
  bindCommon(k, n, e);
}

std::string wxTreeGridPropertyEntry::getStringValue() const {
  using namespace treeGridPropertyEntry;
  switch (kind) {
    case entry_text:
      return valueText;
    case entry_string:
    case entry_font:
    case entry_directory:
      return stringVariable ? *stringVariable : std::string();
    case entry_file_name:
    case entry_file_name_or_empty:
    case entry_write_file_name_or_empty:
      if (!stringVariable) return std::string();
      // The placeholder is display only and the variable stays empty. checkIsEnabled tests the
      // variable, not this text, to disable the value column.
      return stringVariable->empty() ? std::string("<file>") : *stringVariable;
    case entry_password:
      // Every non-empty password gives the same run of stars, so its length does not show either.
      return stringVariable && !stringVariable->empty() ? std::string("************") : std::string();
    case entry_double:
      if (!doubleVariable || std::isnan(*doubleVariable)) return std::string();
      return formatDouble(*doubleVariable, precision);
    case entry_int64:
      return int64Variable ? std::to_string(*int64Variable) : std::string();
    case entry_uint32:
      return uint32Variable ? std::to_string(*uint32Variable) : std::string();
    case entry_uint64:
      return uint64Variable ? std::to_string(*uint64Variable) : std::string();
    case entry_bool:
      return boolVariable ? (*boolVariable ? "true" : "false") : std::string();
    case entry_bool_vector_element:
      // at() throws std::out_of_range if the vector has become shorter than elementIndex since the
      // entry was made.
      return boolVector ? (boolVector->at(elementIndex) ? "true" : "false") : std::string();
    case entry_colour:
      return uint32Variable ? "#" + colourToString(*uint32Variable) : std::string();
    case entry_enum:
      // An index past the last text gives an empty cell instead of reading outside enumTexts.
      return uint32Variable && *uint32Variable < enumTexts.size() ? enumTexts[*uint32Variable] : std::string();
  }
  return std::string();
}

void wxTreeGridPropertyEntry::setStringValue(const std::string& text) {
  using namespace treeGridPropertyEntry;
  switch (kind) {
    case entry_string:
    case entry_font:
    case entry_file_name:
    case entry_file_name_or_empty:
    case entry_write_file_name_or_empty:
    case entry_password:
    case entry_directory:
      if (stringVariable) *stringVariable = text;
      return;
    case entry_double: {
      double value = 0.0;
      if (doubleVariable && ox3::cOxString(text).toDouble(value)) *doubleVariable = value;
      return;
    }
    case entry_int64: {
      long long value = 0;
      if (int64Variable && parseSigned(text, value)) *int64Variable = value;
      return;
    }
    case entry_uint32: {
      unsigned long long value = 0;
      if (uint32Variable && parseUnsigned(text, std::numeric_limits<unsigned int>::max(), value))
        *uint32Variable = static_cast<unsigned int>(value);
      return;
    }
    case entry_uint64: {
      unsigned long long value = 0;
      if (uint64Variable && parseUnsigned(text, std::numeric_limits<unsigned long long>::max(), value))
        *uint64Variable = value;
      return;
    }
    // Text, boolean, colour and enumeration entries end here, and an edit passed as text has no
    // effect on them.
    default:
      return;
  }
}

long long wxTreeGridPropertyEntry::getIntegerValue() const {
  if ((kind == treeGridPropertyEntry::entry_colour || kind == treeGridPropertyEntry::entry_enum) && uint32Variable)
    return *uint32Variable;
  return 0;
}

void wxTreeGridPropertyEntry::setIntegerValue(long long value) {
  // The mask keeps the low 32 bits, so -1 is stored as 4294967295. An enumeration index is not
  // checked against enumTexts here; one out of range shows as an empty text.
  if ((kind == treeGridPropertyEntry::entry_colour || kind == treeGridPropertyEntry::entry_enum) && uint32Variable)
    *uint32Variable = static_cast<unsigned int>(value & 0xFFFFFFFFll);
}

bool wxTreeGridPropertyEntry::getBooleanValue() const {
  if (kind == treeGridPropertyEntry::entry_bool && boolVariable) return *boolVariable;
  if (kind == treeGridPropertyEntry::entry_bool_vector_element && boolVector) return boolVector->at(elementIndex);
  return false;
}

void wxTreeGridPropertyEntry::toggleBooleanValue() {
  if (kind == treeGridPropertyEntry::entry_bool && boolVariable) *boolVariable = !*boolVariable;
  // kind matches at most one of the two conditions, so a call flips one value at most.
  if (kind == treeGridPropertyEntry::entry_bool_vector_element && boolVector)
    boolVector->at(elementIndex) = !boolVector->at(elementIndex);
}

void wxTreeGridPropertyEntry::getEnumValues(std::vector<std::string>& texts) const {
  // For other kinds the caller's vector is left as it was, not emptied.
  if (kind == treeGridPropertyEntry::entry_enum) texts = enumTexts;
}

treeGridVirtual::data_type wxTreeGridPropertyEntry::getCellDataType() const {
  using namespace treeGridPropertyEntry;
  switch (kind) {
    case entry_bool:
    case entry_bool_vector_element:
      return treeGridVirtual::type_boolean;
    case entry_colour:
      return treeGridVirtual::type_colour;
    case entry_font:
      return treeGridVirtual::type_font;
    case entry_file_name:
      return treeGridVirtual::type_open_file;
    case entry_file_name_or_empty:
      return treeGridVirtual::type_open_file_or_empty;
    case entry_write_file_name_or_empty:
      return treeGridVirtual::type_save_file;
    case entry_password:
      return treeGridVirtual::type_edited_text;
    case entry_directory:
      return treeGridVirtual::type_folder;
    case entry_enum:
      return treeGridVirtual::type_enum;
    // Plain strings and all numbers are offered as text cells; setStringValue does the number
    // parsing.
    default:
      return treeGridVirtual::type_text;
  }
}

bool wxTreeGridPropertyEntry::checkIsEnabled(unsigned column) const {
  using namespace treeGridPropertyEntry;
  // Text entries count as enabled in every column even though their enabled flag is false by
  // default.
  if (kind == entry_text) return true;
  const bool fileKind =
      kind == entry_file_name || kind == entry_file_name_or_empty || kind == entry_write_file_name_or_empty;
  if (column == 1 && fileKind && stringVariable && stringVariable->empty()) return false;
  return enabled;
}

// Drops the pointers without touching the variables they led to. The values repeat the member
// defaults in the class and must be kept equal to them. A formerly bound entry then shows
// valueText, which the binding constructors leave empty.
void wxTreeGridPropertyEntry::clear() {
  kind = treeGridPropertyEntry::entry_text;
  stringVariable = nullptr;
  doubleVariable = nullptr;
  int64Variable = nullptr;
  uint32Variable = nullptr;
  uint64Variable = nullptr;
  boolVariable = nullptr;
  boolVector = nullptr;
  enumTexts.clear();
  elementIndex = 0;
  enabled = false;
  expanderIndex = 0xFFFFFFFFu;
  precision = 5;
}
