/*
 * Compiles the pattern, runs a single match and compares the span found with the whole text, while
 * unique_ptr frees the PCRE2 objects on every return path.
 */
#include "base/text/cRegularExpressionPatternMatch.h"

// Has to precede pcre2.h, which uses it to map the unsuffixed names to the 8-bit library.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <cstdio>
#include <memory>

namespace ox3 {

namespace {

struct codeDeleter {
  void operator()(pcre2_code* code) const { pcre2_code_free(code); }
};
struct matchDataDeleter {
  void operator()(pcre2_match_data* data) const { pcre2_match_data_free(data); }
};

}  // namespace

bool cRegularExpressionPatternMatch::checkMatches(const std::string& text,
                                                  const std::string& pattern) const {
  int errorCode = 0;
  PCRE2_SIZE errorOffset = 0;
  // The pattern ends at its first NUL, whereas the text below is passed with its size and may
  // contain NULs.
  std::unique_ptr<pcre2_code, codeDeleter> code(
      pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.c_str()), PCRE2_ZERO_TERMINATED, 0,
                    &errorCode, &errorOffset, nullptr));
  if (!code) {
    PCRE2_UCHAR message[256];
    pcre2_get_error_message(errorCode, message, sizeof(message));
    std::printf("PCRE2 compilation failed at offset %d: %s\n", static_cast<int>(errorOffset),
                reinterpret_cast<const char*>(message));
    return false;
  }
  std::unique_ptr<pcre2_match_data, matchDataDeleter> matchData(
      pcre2_match_data_create_from_pattern(code.get(), nullptr));
  if (!matchData) return false;
  // PCRE2_NOTEMPTY means that an empty text matches no pattern, not even "a*".
  const int count = pcre2_match(code.get(), reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(),
                                0, PCRE2_ANCHORED | PCRE2_NOTEMPTY, matchData.get(), nullptr);
  // Negative values cover both no match and a matching error.
  if (count <= 0) return false;
  const PCRE2_SIZE* offsets = pcre2_get_ovector_pointer(matchData.get());
  // Pattern "ab" on "abc" gives offsets 0 and 2 against size 3, hence false. The start can differ
  // from 0 despite the anchor, as \K in a pattern moves it.
  return offsets[0] == 0 && offsets[1] == text.size();
}

bool cRegularExpressionPatternMatch::checkMatches(const char* text, const char* pattern) const {
  // Has to come first, since std::string must not be built from a null pointer.
  if (text == nullptr || pattern == nullptr) return false;
  return checkMatches(std::string(text), std::string(pattern));
}

}  // namespace ox3
