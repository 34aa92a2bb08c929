#ifndef OX_BASE_COXWIDESTRING_H
#define OX_BASE_COXWIDESTRING_H

#include <cstddef>
#include <string>
#include <vector>

namespace ox3 {

// Wide-character text for the GUI toolkit's clipboard and drawing. Narrow
// text is widened with mbstowcs and narrowed with wcstombs in the current
// locale, so the narrow side is UTF-8 exactly when the locale's is. Adds no
// fields to std::wstring.
class cOxWideString : public std::wstring {
 public:
  cOxWideString() = default;
  // Null gives "". At most 100000 bytes are counted, so the result holds at
  // most 100002 wide characters.
  cOxWideString(const char* text);
  // Widens with n bounding the result to max(n + 2, 16) wide characters;
  // the text is read up to its NUL, not cut at byte n, so it must be
  // NUL-terminated. Null text or n <= 0 give ""; so does a conversion error.
  cOxWideString(const char* text, int n);
  cOxWideString(const std::string& text);
  // Null gives "".
  cOxWideString(const wchar_t* text);
  // The first n wide characters, wide NULs at their end dropped; n <= 0
  // gives "".
  cOxWideString(const wchar_t* text, int n);
  // Wide NULs at the end dropped.
  cOxWideString(const std::wstring& text);

  // Length of a NUL-terminated narrow text, at most 100000.
  std::size_t computeStringSize(const char* text) const;
  // The whole text narrowed.
  std::string getStdStr() const;
  // Throws std::out_of_range when pos is beyond the length.
  cOxWideString subString(unsigned pos, unsigned n) const;
  // Looks for the wide character whose code is the byte value of c; sets pos
  // to it, or to the largest value of its type when there is none.
  bool findFirst(char c, unsigned start, unsigned& pos) const;
  bool findFirst(char c, size_type start, size_type& pos) const;
  // Empties the vector, then appends the non-empty pieces, untrimmed.
  void splitString(std::vector<cOxWideString>& pieces, wchar_t sep) const;
  void splitString(std::vector<cOxWideString>& pieces) const;  // at LF

  // Through the single-byte tolower/toupper of the current locale; codes
  // from 256 up are left as they are.
  void lowerCase();
  void upperCase();
  // Both texts widened first; inserted text is never searched again.
  void replaceAll(const std::string& text, const std::string& by);
  void replaceFirst(const std::string& text, const std::string& by);
  // Removes every CR, then replaces every LF by the widened `by`.
  void replaceNewlineCharacters(const std::string& by);
  // Removes every CR.
  void useNativeNewlineCharacters();

  // The text narrowed, then read as cOxString reads it.
  bool toUnsignedInt(unsigned int& value) const;
  bool toUnsignedInt(unsigned long long& value) const;
  bool toUnsignedInt(unsigned long& value) const;  // size_t/uint64_t on LP64
  bool toDouble(double& value) const;

  // As oxString::trim on wide text.
  void trim();

 private:
  void widen(const char* text, std::size_t n);
};

// Free functions on wide text, next to their narrow forms in cOxString.h.
namespace oxString {

// Through the single-byte tolower/toupper; codes from 256 up stay.
void to_lower(std::wstring& text);
void to_upper(std::wstring& text);
std::wstring to_lower_copy(const std::wstring& text);
std::wstring to_upper_copy(const std::wstring& text);
// Strip their sets at both ends, comparing whole wide characters; a leading
// NUL is stripped like the rest and does not empty the string.
void trim(std::wstring& text);         // NUL, TAB, LF, CR, space
void trim_comma(std::wstring& text);   // the same and comma
void trim_quotes(std::wstring& text);  // the same and both quotes
// Left to right; inserted text is never searched again. An empty search
// text changes nothing.
void replace_string_all(std::wstring& text, const std::wstring& search, const std::wstring& by);
void replace_string_first(std::wstring& text, const std::wstring& search, const std::wstring& by);
void remove_string_all(std::wstring& text, wchar_t c);

}  // namespace oxString
}  // namespace ox3

#endif  // OX_BASE_COXWIDESTRING_H
