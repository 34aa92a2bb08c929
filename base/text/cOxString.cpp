/*
 * Most member functions here forward to the free functions of the same purpose in oxString, which
 * edit a std::string in place, so both interfaces behave alike. Splitting runs through two
 * templates: splitAt keeps empty tokens and splitWords drops them. Wide text enters through
 * narrow, which works in the multibyte encoding of the current C locale, and case changes follow
 * that locale too. The string's own bytes are the state that the methods share, so no order of
 * calls is needed.
 */
#include "base/text/cOxString.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstring>
#include <cwchar>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/text/changedCopy.h"

namespace ox3 {
namespace {

// Caps text built from a wchar_t pointer. The std::wstring constructor goes through to_std_string,
// which passes npos instead.
constexpr std::size_t kWideNarrowLimit = 1000;

bool isBlank(char c) { return c == '\t' || c == '\n' || c == '\r' || c == ' '; }

// The explicit size lets NUL be a member of the set; a search that stops at a terminator could not
// find it.
bool isMember(char c, const char* set, std::size_t setSize) {
  return std::memchr(set, c, setSize) != nullptr;
}

// Strips members of the set at both ends; NUL is an ordinary member here.
void trimSet(std::string& text, const char* set, std::size_t setSize) {
  std::size_t begin = 0;
  while (begin < text.size() && isMember(text[begin], set, setSize)) ++begin;
  std::size_t end = text.size();
  while (end > begin && isMember(text[end - 1], set, setSize)) --end;
  // The tail goes first so that begin is still a valid index for the second erase. If every byte
  // is a member, begin and end both equal the size and the second erase empties the text.
  text.erase(end);
  text.erase(0, begin);
}

// Narrows up to maxBytes; stops at a wide NUL or before a character that
// would not fit whole. A character the locale cannot represent becomes '?'.
std::string narrow(const wchar_t* text, std::size_t length, std::size_t maxBytes) {
  std::string out;
  // Carries the shift state from one character to the next, for encodings that have one.
  std::mbstate_t state{};
  char buffer[MB_LEN_MAX];
  for (std::size_t i = 0; i < length && text[i] != L'\0'; ++i) {
    std::size_t n = std::wcrtomb(buffer, text[i], &state);
    // After a failed conversion the state is unspecified, so it is reset before the next character
    // is converted.
    if (n == static_cast<std::size_t>(-1)) {
      state = std::mbstate_t{};
      buffer[0] = '?';
      n = 1;
    }
    // Tested before appending so that a multibyte character is never cut. With 999 bytes written
    // and a limit of 1000, a two-byte character ends the result at 999 bytes.
    if (out.size() + n > maxBytes) break;
    out.append(buffer, n);
  }
  return out;
}

// The text must not be an element of tokens, because tokens is emptied before the text is read.
template <typename Token>
void splitAt(const std::string& text, std::vector<Token>& tokens, char sep, bool trimTokens) {
  tokens.clear();
  std::size_t start = 0;
  // "a,,b," gives "a", "" and "b": after "b" start is 5, the size, so the loop ends without a
  // token for the trailing separator. An empty text gives no tokens at all.
  while (start < text.size()) {
    std::size_t stop = text.find(sep, start);
    if (stop == std::string::npos) stop = text.size();
    tokens.emplace_back(text.substr(start, stop - start));
    // Trimming happens after storing, so a token of blanks stays in the list as an empty one.
    if (trimTokens) oxString::trim(tokens.back());
    start = stop + 1;
  }
}

// Walks the bytes, finishing a token at each separator; empty tokens are
// dropped. With quotes, blanks between double quotes do not separate.
template <typename Token, typename IsSeparator>
void splitWords(const std::string& text, std::vector<Token>& tokens, IsSeparator isSeparator,
                bool withQuotes) {
  tokens.clear();
  std::string current;
  // Emptiness is tested after trimming, so a token made only of blanks, or of quotes when they are
  // handled, is dropped as well.
  auto finish = [&] {
    oxString::trim(current);
    if (withQuotes) oxString::trim_quotes(current);
    if (!current.empty()) tokens.emplace_back(current);
    current.clear();
  };
  bool insideQuotes = false;
  for (char c : text) {
    // The quote itself is still appended below and is removed later by trim_quotes. The text a "b
    // c" d gives a, b c and d. An unclosed quote keeps the rest of the text in one token.
    if (withQuotes && c == '"') insideQuotes = !insideQuotes;
    if (!insideQuotes && isSeparator(c)) {
      finish();
    } else {
      current += c;
    }
  }
  // The last token has no separator behind it, so it must be finished here.
  finish();
}

}  // namespace

// ---------------------------------------------------------------------------
// cOxString

cOxString::cOxString(const char* text) {
  if (text != nullptr) assign(text);
}

void cOxString::assignBytes(const char* text, size_type n) {
  if (text == nullptr) return;
  while (n > 0 && text[n - 1] == '\0') --n;
  // Only the run of NULs at the end is dropped. The five bytes 'a', NUL, 'b', NUL, NUL become
  // three, with the inner NUL kept.
  assign(text, n);
}

cOxString::cOxString(const wchar_t* text) {
  if (text != nullptr) assign(narrow(text, std::wcslen(text), kWideNarrowLimit));
}

void cOxString::assignWide(const wchar_t* text, size_type n) {
  if (text == nullptr || n == 0) return;
  assign(narrow(text, std::wcslen(text), kWideNarrowLimit));
  if (size() > n) resize(n);
}

cOxString::cOxString(const std::wstring& text) : std::string(oxString::to_std_string(text)) {}

void cOxString::trim() { oxString::trim(*this); }
void cOxString::trimQuotes() { oxString::trim_quotes(*this); }
void cOxString::trimMultipleSpace() { oxString::trim_multiple_space(*this); }
void cOxString::lowerCase() { oxString::to_lower(*this); }
void cOxString::upperCase() { oxString::to_upper(*this); }

bool cOxString::findFirst(char c, unsigned start, unsigned& pos) const {
  size_type found = find(c, start);
  // A match beyond the range of unsigned counts as not found, since its position could not be
  // returned; UINT_MAX stands for "none".
  if (found == npos || found > UINT_MAX) {
    pos = UINT_MAX;
    return false;
  }
  pos = static_cast<unsigned>(found);
  return true;
}

bool cOxString::findFirst(char c, size_type start, size_type& pos) const {
  pos = find(c, start);
  return pos != npos;
}

cOxString::size_type cOxString::findFirst(char c) const { return find(c); }

bool cOxString::contains(const std::string& text) const { return find(text) != npos; }

// Hides std::string::compare, which returns 0 for equal texts, while this one returns true. The
// qualified call reaches the base version and keeps the method from calling itself.
bool cOxString::compare(const std::string& text) const {
  return size() == text.size() && std::string::compare(text) == 0;
}

// Calling back() on an empty std::string is undefined, hence the test. The function is not
// virtual, so a call through a std::string reference does not get this protection.
char cOxString::back() const { return empty() ? '\0' : std::string::back(); }

bool cOxString::startsWith(const std::string& text) const { return starts_with(text); }

bool cOxString::startsWithCaseInsensitive(const std::string& text) const {
  // substr clamps its count, so a string shorter than the prefix simply compares unequal. An empty
  // prefix matches.
  return oxString::to_lower_copy(substr(0, text.size())) == oxString::to_lower_copy(text);
}

bool cOxString::endsWith(const std::string& text) const { return ends_with(text); }

cOxString cOxString::subString(size_type pos, size_type n) const {
  // substr throws when pos is beyond the size. A pos equal to the size is allowed and gives an
  // empty result.
  if (pos > size()) return cOxString();
  return cOxString(substr(pos, n));
}

cOxString cOxString::subString(size_type pos) const { return subString(pos, npos); }

void cOxString::removeEnd(const std::string& text) {
  // Removes one occurrence at most; an empty text erases nothing.
  if (ends_with(text)) erase(size() - text.size());
}

void cOxString::removeLastLowerCase(char c) {
  if (!empty() && oxString::convert_to_lower(std::string::back()) == c) pop_back();
}

void cOxString::removeIndex() {
  // The size test also keeps size() - 2 below from wrapping around.
  if (size() <= 2 || std::string::back() != ']') return;
  size_type open = find('[');
  // At least one byte must stand between the brackets. For "a[]" open is 1 and size() - 2 is 1, so
  // nothing is erased; for "[3]" open is 0 and the whole string goes.
  if (open != npos && open < size() - 2) erase(open);
}

void cOxString::replaceAll(char from, char to) { oxString::replace_string_all(*this, from, to); }

void cOxString::replaceAll(const std::string& text, const std::string& by) {
  // The single-byte cases give the same result as the general path but work in place without
  // building a new string.
  if (text.size() == 1 && by.size() == 1) {
    replaceAll(text[0], by[0]);
  } else if (text.size() == 1 && by.empty()) {
    removeAll(text[0]);
  } else {
    oxString::replace_string_all(*this, text, by);
  }
}

void cOxString::replaceFirst(const std::string& text, const std::string& by) {
  oxString::replace_string_first(*this, text, by);
}

void cOxString::removeAll(char c) { oxString::remove_string_all(*this, c); }

void cOxString::useNativeNewlineCharacters() { removeAll('\r'); }

void cOxString::allowNewlineCharacters() {
  // The longer escape must go first. Otherwise its "\n" half would be replaced alone and a literal
  // "\r" would stay in the text.
  oxString::replace_string_all(*this, "\\r\\n", "\n");
  oxString::replace_string_all(*this, "\\n", "\n");
}

void cOxString::replaceNewlineCharacters(const std::string& by) {
  // With the CRs gone, a CR LF pair yields one replacement; a CR on its own vanishes without one.
  removeAll('\r');
  oxString::replace_string_all(*this, "\n", by);
}

void cOxString::replaceNewlineBySpace() {
  // Pairs go before single characters, or CR LF would turn into two spaces.
  oxString::replace_string_all(*this, "\r\n", " ");
  oxString::replace_string_all(*this, "\n\r", " ");
  replaceAll('\n', ' ');
  replaceAll('\r', ' ');
}

void cOxString::splitString(std::vector<cOxString>& tokens, char sep, bool trimTokens) const {
  splitAt(*this, tokens, sep, trimTokens);
}

void cOxString::splitString(std::vector<cOxString>& tokens, char sep) const {
  splitAt(*this, tokens, sep, true);
}

void cOxString::splitString(std::vector<cOxString>& tokens) const {
  splitAt(*this, tokens, '\n', true);
}

void cOxString::splitString(std::vector<std::string>& tokens, char sep, bool trimTokens) const {
  splitAt(*this, tokens, sep, trimTokens);
}

void cOxString::splitString(std::vector<std::string>& tokens, char sep) const {
  splitAt(*this, tokens, sep, false);
}

void cOxString::splitString(std::vector<std::string>& tokens) const {
  splitAt(*this, tokens, '\n', false);
}

void cOxString::splitStringWithTokenSize(std::vector<cOxString>& tokens, char sep,
                                         bool trimTokens, size_type maxSize) const {
  // Tokens are trimmed before they are cut, so a piece can still begin or end with a blank.
  std::vector<cOxString> whole;
  splitAt(*this, whole, sep, trimTokens);
  tokens.clear();
  for (const cOxString& token : whole) {
    size_type start = 0;
    // What remains is always longer than maxSize when a piece is cut, so the final token below is
    // empty only if the whole token was. With maxSize 2, "abcde" gives "ab", "cd", "e" and "abcd"
    // gives "ab", "cd".
    while (maxSize > 0 && token.size() - start > maxSize) {
      tokens.emplace_back(token.substr(start, maxSize));
      start += maxSize;
    }
    tokens.emplace_back(token.substr(start));
  }
}

void cOxString::splitStringToWords(std::vector<cOxString>& tokens) const {
  splitWords(*this, tokens, isBlank, false);
}

void cOxString::splitStringWithQuotes(std::vector<cOxString>& tokens) const {
  splitWords(*this, tokens, isBlank, true);
}

void cOxString::removeEmptyTokens(std::vector<cOxString>& tokens) const {
  std::erase_if(tokens, [](const cOxString& token) { return token.empty(); });
}

bool cOxString::isAsciiCharacter(char c) {
  unsigned char u = static_cast<unsigned char>(c);
  return c == '\t' || c == '\n' || c == '\r' || (u >= 32 && u <= 126);
}

bool cOxString::checkHasNonAsciiCharacters() const {
  for (char c : *this) {
    if (!isAsciiCharacter(c)) return true;
  }
  return false;
}

bool cOxString::loadFromFile(const std::string& path) {
  clear();
  struct stat info {};
  std::size_t size = 0;
  if (::stat(path.c_str(), &info) == 0) size = static_cast<std::size_t>(info.st_size);
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  // A directory opens but holds no bytes to read: it is not a file.
  struct stat opened {};
  if (::fstat(fd, &opened) == 0 && S_ISDIR(opened.st_mode)) {
    ::close(fd);
    return false;
  }
  std::string buffer(size, '\0');
  std::size_t total = 0;
  // read may deliver fewer bytes than asked for, so it is repeated until the size is reached. An
  // interrupted call is retried; end of file or another error ends the loop.
  while (total < size) {
    ssize_t got = ::read(fd, buffer.data() + total, size - total);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    total += static_cast<std::size_t>(got);
  }
  ::close(fd);
  // Drops the zero filling behind the bytes that were really read, for example when the file has
  // shrunk since its size was taken.
  buffer.resize(total);
  assign(std::move(buffer));
  return true;
}

// ---------------------------------------------------------------------------
// oxString

namespace oxString {

namespace {

// Trim set plus extra; a NUL met while scanning from the start empties all.
void trimLeadingNulClears(std::string& text, const std::string& extra) {
  auto strip = [&](char c) {
    return isBlank(c) || extra.find(c) != std::string::npos;
  };
  std::size_t begin = 0;
  for (; begin < text.size(); ++begin) {
    char c = text[begin];
    if (strip(c)) continue;
    // Jumping to the end makes the test below clear the text, as if the NUL ended a C string. A
    // NUL listed in extra never gets here, because strip accepts it first.
    if (c == '\0') begin = text.size();
    break;
  }
  if (begin >= text.size()) {
    text.clear();
    return;
  }
  // From this side a NUL is stripped like a blank, so "ab" plus NUL becomes "ab". The byte at
  // begin is known to be kept, and NULs between kept bytes stay.
  std::size_t end = text.size();
  while (end > begin && (text[end - 1] == '\0' || strip(text[end - 1]))) --end;
  text.erase(end);
  text.erase(0, begin);
}

}  // namespace

void trim(std::string& text) { trimLeadingNulClears(text, std::string()); }

void trim_add_characters(std::string& text, const std::string& extra) {
  trimLeadingNulClears(text, extra);
}

void trim_quotes(std::string& text) {
  // An array rather than a literal, so sizeof counts exactly the listed members. A leading NUL is
  // stripped here like any other member, whereas trim empties the text.
  static constexpr char set[] = {'\0', '\t', '\n', '\r', ' ', '"', '\''};
  trimSet(text, set, sizeof set);
}

void trim_comma(std::string& text) {
  static constexpr char set[] = {'\0', '\t', '\n', '\r', ' ', ','};
  trimSet(text, set, sizeof set);
}

void trim_multiple_space(std::string& text) {
  std::string out;
  out.reserve(text.size());
  // Starting as if a space had just been seen drops the leading ones. A run at the end still
  // leaves one space: "  a  b " becomes "a b ". Tabs and line ends are copied unchanged.
  bool lastWasSpace = true;
  for (char c : text) {
    if (c != ' ') {
      out += c;
      lastWasSpace = false;
    } else if (!lastWasSpace) {
      out += c;
      lastWasSpace = true;
    }
  }
  text = std::move(out);
}

void to_lower(std::string& text) {
  for (char& c : text) c = convert_to_lower(c);
}

void to_upper(std::string& text) {
  for (char& c : text) c = convert_to_upper(c);
}

std::string to_lower_copy(const std::string& text) { return changedCopy(text, to_lower); }

std::string to_upper_copy(const std::string& text) { return changedCopy(text, to_upper); }

char convert_to_lower(char c) {
  // The cast is needed because tolower is undefined for negative values other than EOF, which a
  // signed char can produce.
  return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

char convert_to_upper(char c) {
  return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

void replace_string_all(std::string& text, char from, char to) {
  for (char& c : text) {
    if (c == from) c = to;
  }
}

void replace_string_first(std::string& text, char from, char to) {
  std::size_t pos = text.find(from);
  if (pos != std::string::npos) text[pos] = to;
}

// The search resumes behind the inserted text, which is the same as a single
// left-to-right pass over the original; building a new string keeps it linear.
void replace_string_all(std::string& text, const std::string& search, const std::string& by) {
  // An empty search text would match at last again and again without moving it, and the loop below
  // would never end.
  if (search.empty()) return;
  std::size_t pos = text.find(search);
  if (pos == std::string::npos) return;
  std::string out;
  std::size_t last = 0;
  // Matches do not overlap: replacing "aa" by "b" in "aaa" takes the first two bytes, resumes at 2
  // and gives "ba".
  while (pos != std::string::npos) {
    out.append(text, last, pos - last);
    out += by;
    last = pos + search.size();
    pos = text.find(search, last);
  }
  out.append(text, last, std::string::npos);
  text = std::move(out);
}

void replace_string_first(std::string& text, const std::string& search, const std::string& by) {
  if (search.empty()) return;
  std::size_t pos = text.find(search);
  if (pos != std::string::npos) text.replace(pos, search.size(), by);
}

void remove_string_all(std::string& text, char c) { std::erase(text, c); }

// Blanks separate only if they are listed, but tokens are trimmed in any case: "a b, c" split at
// "," gives "a b" and "c".
void split_string_is_any_of(std::vector<std::string>& tokens, const std::string& text,
                            const std::string& separators) {
  splitWords(text, tokens,
             [&separators](char c) { return separators.find(c) != std::string::npos; }, false);
}

// A plain range test that no locale can change, unlike the alphabetic test below.
bool check_is_digit_character(char c) { return c >= '0' && c <= '9'; }

bool check_is_alpha_character(char c) {
  return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

std::string to_std_string(const std::wstring& text) {
  // The limit of npos means no cap, but a NUL inside the wide text still ends the result.
  return narrow(text.data(), text.size(), std::string::npos);
}

}  // namespace oxString
}  // namespace ox3
