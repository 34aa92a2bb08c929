#ifndef OX_BASE_COXSTRING_H
#define OX_BASE_COXSTRING_H

#include <concepts>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace ox3 {

// The framework's string: a std::string with trimming, case, search,
// replacing, splitting and number conversions. Adds no fields.
//
// Character sets: blanks are TAB, LF, CR and space; the trim set is the
// blanks plus NUL; printable is TAB, LF, CR and the codes 32 to 126.
class cOxString : public std::string {
 public:
  cOxString() = default;
  cOxString(const std::string& text) : std::string(text) {}
  cOxString(std::string&& text) : std::string(std::move(text)) {}
  // A null pointer gives the empty string.
  cOxString(const char* text);
  // Exactly n bytes, NULs at their end dropped; null text or n <= 0 give "".
  // Any integer type is taken at its full width, so a 64-bit count is never
  // cut down to 32 bits.
  template <std::integral Count>
  cOxString(const char* text, Count n) {
    assignBytes(text, countOf(n));
  }
  template <std::integral Count>
  cOxString(const unsigned char* text, Count n) {
    assignBytes(reinterpret_cast<const char*>(text), countOf(n));
  }
  // Narrowed in the current locale's multibyte encoding, at most 1000 bytes
  // (and at most n bytes with a count); null or n <= 0 give "".
  cOxString(const wchar_t* text);
  template <std::integral Count>
  cOxString(const wchar_t* text, Count n) {
    assignWide(text, countOf(n));
  }
  // The whole wide text narrowed, without a length cap.
  cOxString(const std::wstring& text);
  // Default stream format: %g with 6 significant digits, "." as the point.
  // Explicit so that an integer never turns into text by accident.
  explicit cOxString(const double& value);

  // --- trimming (both ends, in place) ---
  // Trim set; a NUL met before the first kept byte empties the string.
  void trim();
  // NUL, blanks, double and single quote.
  void trimQuotes();
  // Drops leading spaces and collapses every run of spaces into one.
  void trimMultipleSpace();

  // --- case (every byte through tolower/toupper of the current locale) ---
  void lowerCase();
  void upperCase();

  // --- search and comparison ---
  // Sets pos to the first c at or after start (npos of its type when none).
  bool findFirst(char c, unsigned start, unsigned& pos) const;
  bool findFirst(char c, size_type start, size_type& pos) const;
  size_type findFirst(char c) const;
  bool contains(const std::string& text) const;
  // Equality only: same length and same bytes.
  bool compare(const std::string& text) const;
  // Last byte, NUL for the empty string.
  char back() const;
  bool startsWith(const std::string& text) const;
  bool startsWithCaseInsensitive(const std::string& text) const;
  bool endsWith(const std::string& text) const;
  // pos beyond the length gives the empty string.
  cOxString subString(size_type pos, size_type n) const;
  cOxString subString(size_type pos) const;

  // --- removal at the end ---
  void removeEnd(const std::string& text);
  // Removes the last byte when it equals c after tolower; pass c lower-cased.
  void removeLastLowerCase(char c);
  // "name[3]" becomes "name", "a[1][2]" becomes "a", "a[]" stays.
  void removeIndex();

  // --- replacement (in place) ---
  void replaceAll(char from, char to);
  void replaceAll(const std::string& text, const std::string& by);
  void replaceFirst(const std::string& text, const std::string& by);
  void removeAll(char c);
  // Removes every CR, so CR LF becomes LF.
  void useNativeNewlineCharacters();
  // The escape texts "\r\n", then "\n", become one LF.
  void allowNewlineCharacters();
  // Removes every CR, then replaces every LF by `by`.
  void replaceNewlineCharacters(const std::string& by);
  // CR LF and LF CR pairs, then single LF and CR, become one space.
  void replaceNewlineBySpace();

  // --- splitting (the output is emptied first) ---
  // At sep; empty tokens are kept, a trailing separator adds none.
  void splitString(std::vector<cOxString>& tokens, char sep, bool trimTokens) const;
  void splitString(std::vector<cOxString>& tokens, char sep) const;  // trimmed
  void splitString(std::vector<cOxString>& tokens) const;  // at LF, trimmed
  void splitString(std::vector<std::string>& tokens, char sep, bool trimTokens) const;
  void splitString(std::vector<std::string>& tokens, char sep) const;  // untrimmed
  void splitString(std::vector<std::string>& tokens) const;  // at LF, untrimmed
  // As splitString, then tokens longer than maxSize are cut into pieces of
  // maxSize bytes. A maxSize of 0 cuts nothing.
  void splitStringWithTokenSize(std::vector<cOxString>& tokens, char sep, bool trimTokens,
                                size_type maxSize) const;
  // At blanks; tokens trimmed, empty ones dropped.
  void splitStringToWords(std::vector<cOxString>& tokens) const;
  // As splitStringToWords, but blanks inside double quotes do not split and
  // the enclosing quotes are trimmed from each token.
  void splitStringWithQuotes(std::vector<cOxString>& tokens) const;
  // Removes every empty entry, keeping the order of the others.
  void removeEmptyTokens(std::vector<cOxString>& tokens) const;

  // --- character tests ---
  static bool isAsciiCharacter(char c);
  bool checkHasNonAsciiCharacters() const;

  // Replaces the string by the file's bytes; false (and empty) when the
  // file cannot be opened.
  bool loadFromFile(const std::string& path);

  // --- number conversions ---
  // Each consumes the whole string (trailing blanks fail), writes its output
  // only on success, and never logs or throws. Integers are decimal, or
  // hexadecimal after a leading '#'; overflow clamps to the reading range.
  bool toInt(int& value) const;  // 32-bit range, clamped
  bool toInt64(long long& value) const;
  bool toInt64(long& value) const;  // int64_t on LP64
  bool toLongLong(long long& value) const;
  // Decimal only; the empty string gives 0.
  bool toLong(long& value) const;
  // Read as 64-bit signed; negative fails; the low 32 bits are stored.
  bool toUnsignedInt(unsigned int& value) const;
  // Read as 64-bit signed; negative fails; clamped to 9223372036854775807.
  bool toUnsignedInt(unsigned long long& value) const;
  bool toUnsignedInt(unsigned long& value) const;  // size_t/uint64_t on LP64
  bool toUint64(unsigned long long& value) const;
  bool toUint64(unsigned long& value) const;  // uint64_t on LP64
  // Hex digits only after an optional "0x"; wraps; the empty string gives 0.
  bool toUint64FromHexString(unsigned long long& value) const;
  bool toUint64FromHexString(unsigned long& value) const;  // uint64_t on LP64
  // The whole text as a real in the C form ("1.5") in every locale, or else
  // in the current locale's own form ("1,5" where its separator is a comma).
  bool toDouble(double& value) const;
  // As toDouble; on failure the first ',' is retried as '.'.
  bool toDoubleCommaSep(double& value) const;
  // "(re im)" or "(re,im)", each part read with toDoubleCommaSep.
  bool toDoubleComplexCommaSep(double& re, double& im) const;

 private:
  template <std::integral Count>
  static size_type countOf(Count n) {
    return std::cmp_less_equal(n, 0) ? 0 : static_cast<size_type>(n);
  }
  void assignBytes(const char* text, size_type n);
  void assignWide(const wchar_t* text, size_type n);
};

// Free functions on plain std::string.
namespace oxString {

// Trim set at both ends; a NUL met before the first kept byte empties it.
void trim(std::string& text);
void trim_add_characters(std::string& text, const std::string& extra);
// NUL, blanks and quotes (double and single) at both ends.
void trim_quotes(std::string& text);
// NUL, blanks and comma at both ends.
void trim_comma(std::string& text);
// Drops leading spaces and collapses every run of spaces into one.
void trim_multiple_space(std::string& text);

void to_lower(std::string& text);
void to_upper(std::string& text);
std::string to_lower_copy(const std::string& text);
std::string to_upper_copy(const std::string& text);
char convert_to_lower(char c);
char convert_to_upper(char c);

void replace_string_all(std::string& text, char from, char to);
void replace_string_first(std::string& text, char from, char to);
// Left to right; inserted text is never searched again. An empty search
// text changes nothing.
void replace_string_all(std::string& text, const std::string& search, const std::string& by);
void replace_string_first(std::string& text, const std::string& search, const std::string& by);
void remove_string_all(std::string& text, char c);

// Splits at any byte of separators; tokens trimmed, empty ones dropped.
void split_string_is_any_of(std::vector<std::string>& tokens, const std::string& text,
                            const std::string& separators);

bool check_is_digit_character(char c);
bool check_is_alpha_character(char c);

// The whole wide text narrowed in the current locale's multibyte encoding.
std::string to_std_string(const std::wstring& text);

}  // namespace oxString
}  // namespace ox3

#endif  // OX_BASE_COXSTRING_H
