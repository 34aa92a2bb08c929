/*
 * Narrow input goes through widen, which converts in the current locale and drops wide NULs at the
 * end; number parsing goes the other way, narrowing the text and handing it to cOxString. The
 * editing members forward to the free oxString functions at the end, which work in place on any
 * std::wstring. Those share two helpers, one for case and one for trimming, that differ per call
 * only in the conversion or the character set passed in.
 */
#include "base/text/cOxWideString.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string_view>

#include "base/text/changedCopy.h"
#include "base/text/cOxString.h"

namespace ox3 {

namespace {

constexpr std::size_t kMaxCountedBytes = 100000;
constexpr std::size_t kMinimumRoom = 16;

// NULs inside the text stay; a text of nothing but NULs becomes empty.
void dropTrailingNuls(std::wstring& text) {
  const auto last = text.find_last_not_of(L'\0');
  text.erase(last == std::wstring::npos ? 0 : last + 1);
}

template <typename Convert>
void convertCase(std::wstring& text, Convert convert) {
  for (wchar_t& c : text) {
    // tolower and toupper are defined only for unsigned char values and EOF, so other codes must
    // not reach them; the test against 0 matters where wchar_t is signed.
    if (c >= 0 && c < 256) c = static_cast<wchar_t>(convert(static_cast<int>(c)));
  }
}

void trimWideSet(std::wstring& text, const wchar_t* set, std::size_t setSize) {
  const std::wstring_view members(set, setSize);
  const auto first = text.find_first_not_of(members.data(), 0, members.size());
  // Nothing but set members: without this return, substr would be called with npos and throw.
  // Otherwise " a b " gives first 1 and last 3, so three characters are kept.
  if (first == std::wstring::npos) {
    text.clear();
    return;
  }
  const auto last = text.find_last_not_of(members.data(), std::wstring::npos, members.size());
  text = text.substr(first, last - first + 1);
}

// The sets start with NUL, so they carry their length explicitly.
constexpr wchar_t kTrimSet[] = {L'\0', L'\t', L'\n', L'\r', L' '};
constexpr wchar_t kCommaSet[] = {L'\0', L'\t', L'\n', L'\r', L' ', L','};
constexpr wchar_t kQuoteSet[] = {L'\0', L'\t', L'\n', L'\r', L' ', L'"', L'\''};

}  // namespace

cOxWideString::cOxWideString(const char* text) {
  if (text != nullptr) widen(text, computeStringSize(text));
}

cOxWideString::cOxWideString(const char* text, int n) {
  // The sign is tested before the cast, which would turn a negative n into a huge size.
  if (text != nullptr && n > 0) widen(text, static_cast<std::size_t>(n));
}

// A NUL inside the text ends the result there, because mbstowcs stops at it whatever size() says.
cOxWideString::cOxWideString(const std::string& text) { widen(text.c_str(), text.size()); }

cOxWideString::cOxWideString(const wchar_t* text) {
  if (text != nullptr) assign(text);
}

cOxWideString::cOxWideString(const wchar_t* text, int n) {
  if (text == nullptr || n <= 0) return;
  // Copies n characters without stopping at a NUL, so all n must be readable.
  assign(text, static_cast<std::size_t>(n));
  dropTrailingNuls(*this);
}

cOxWideString::cOxWideString(const std::wstring& text) : std::wstring(text) { dropTrailingNuls(*this); }

void cOxWideString::widen(const char* text, std::size_t n) {
  if (n == 0) return;
  // n bounds the result; the conversion itself runs to the text's NUL.
  const std::size_t room = std::max(n + 2, kMinimumRoom);
  std::wstring converted(room, L'\0');
  // Counts wide characters, not bytes: "abcdef" with n = 3 has room 16 and comes through whole.
  // Bytes that are invalid in the locale give -1, and the object then keeps what it held, which is
  // "" in the constructors.
  const std::size_t count = std::mbstowcs(converted.data(), text, room);
  if (count == static_cast<std::size_t>(-1) || count == 0) return;
  converted.resize(count);
  dropTrailingNuls(converted);
  assign(std::move(converted));
}

std::size_t cOxWideString::computeStringSize(const char* text) const {
  return text == nullptr ? 0 : strnlen(text, kMaxCountedBytes);
}

std::string cOxWideString::getStdStr() const { return oxString::to_std_string(*this); }

cOxWideString cOxWideString::subString(unsigned pos, unsigned n) const {
  // The constructor drops wide NULs at the end, so the result can be shorter than the n characters
  // asked for.
  return cOxWideString(substr(pos, n));
}

bool cOxWideString::findFirst(char c, unsigned start, unsigned& pos) const {
  size_type found = npos;
  const bool ok = findFirst(c, size_type{start}, found);
  // A position that does not fit the narrow type is not reported as found.
  if (!ok || found > UINT_MAX) {
    pos = UINT_MAX;
    return false;
  }
  pos = static_cast<unsigned>(found);
  return true;
}

bool cOxWideString::findFirst(char c, size_type start, size_type& pos) const {
  // By way of unsigned char, byte E9 is looked up as 233; where char is signed, a direct cast
  // would start from -23.
  pos = find(static_cast<wchar_t>(static_cast<unsigned char>(c)), start);
  return pos != npos;
}

void cOxWideString::splitString(std::vector<cOxWideString>& pieces, wchar_t sep) const {
  // The text being split must not itself be an element of pieces, since this would destroy it
  // before it is read.
  pieces.clear();
  size_type start = 0;
  while (start < size()) {
    size_type stop = find(sep, start);
    if (stop == npos) stop = size();
    // Neighbouring separators give stop == start and no piece: ",a,,b" split at the comma yields
    // "a" and "b".
    if (stop > start) pieces.emplace_back(substr(start, stop - start));
    start = stop + 1;
  }
}

void cOxWideString::splitString(std::vector<cOxWideString>& pieces) const { splitString(pieces, L'\n'); }

void cOxWideString::lowerCase() { oxString::to_lower(*this); }

void cOxWideString::upperCase() { oxString::to_upper(*this); }

void cOxWideString::replaceAll(const std::string& text, const std::string& by) {
  // A text that cannot be widened becomes "": as the search text it changes nothing, as the
  // replacement it deletes each match.
  oxString::replace_string_all(*this, cOxWideString(text), cOxWideString(by));
}

void cOxWideString::replaceFirst(const std::string& text, const std::string& by) {
  oxString::replace_string_first(*this, cOxWideString(text), cOxWideString(by));
}

void cOxWideString::replaceNewlineCharacters(const std::string& by) {
  // CRs go first, so CR LF counts as one line end and any CR in the replacement survives. With
  // "<br>", "a\r\nb" becomes "a<br>b"; a lone CR vanishes without a replacement.
  oxString::remove_string_all(*this, L'\r');
  oxString::replace_string_all(*this, L"\n", cOxWideString(by));
}

void cOxWideString::useNativeNewlineCharacters() { oxString::remove_string_all(*this, L'\r'); }

bool cOxWideString::toUnsignedInt(unsigned int& value) const {
  return cOxString(getStdStr()).toUnsignedInt(value);
}

bool cOxWideString::toUnsignedInt(unsigned long long& value) const {
  return cOxString(getStdStr()).toUnsignedInt(value);
}

bool cOxWideString::toUnsignedInt(unsigned long& value) const {
  return cOxString(getStdStr()).toUnsignedInt(value);
}

bool cOxWideString::toDouble(double& value) const { return cOxString(getStdStr()).toDouble(value); }

// The qualification is needed: plain trim would find this member, which takes no argument.
void cOxWideString::trim() { oxString::trim(*this); }

namespace oxString {

void to_lower(std::wstring& text) { convertCase(text, [](int c) { return std::tolower(c); }); }

void to_upper(std::wstring& text) { convertCase(text, [](int c) { return std::toupper(c); }); }

std::wstring to_lower_copy(const std::wstring& text) { return changedCopy(text, to_lower); }

std::wstring to_upper_copy(const std::wstring& text) { return changedCopy(text, to_upper); }

void trim(std::wstring& text) { trimWideSet(text, kTrimSet, std::size(kTrimSet)); }

void trim_comma(std::wstring& text) { trimWideSet(text, kCommaSet, std::size(kCommaSet)); }

void trim_quotes(std::wstring& text) { trimWideSet(text, kQuoteSet, std::size(kQuoteSet)); }

void replace_string_all(std::wstring& text, const std::wstring& search, const std::wstring& by) {
  // An empty text is found at every position, so the loop below would never end.
  if (search.empty()) return;
  std::wstring::size_type at = text.find(search);
  while (at != std::wstring::npos) {
    text.replace(at, search.size(), by);
    // Continuing behind the inserted text keeps the loop finite when it contains the search text:
    // replacing "a" by "aa" turns "aa" into "aaaa" and stops.
    at = text.find(search, at + by.size());
  }
}

void replace_string_first(std::wstring& text, const std::wstring& search, const std::wstring& by) {
  if (search.empty()) return;
  const std::wstring::size_type at = text.find(search);
  if (at != std::wstring::npos) text.replace(at, search.size(), by);
}

void remove_string_all(std::wstring& text, wchar_t c) { std::erase(text, c); }

}  // namespace oxString
}  // namespace ox3
