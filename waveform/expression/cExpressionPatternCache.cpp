/*
 * Owns the pcre2 handles behind a private struct, so users of the header need no pcre2. Each call
 * of checkMatches writes into the shared match data, so one object must not serve two threads at
 * once.
 */
#include "waveform/expression/cExpressionPatternCache.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

namespace ox3 {

struct cExpressionPatternCache::cCompiled {
  std::string pattern;
  bool valid = false;
  pcre2_code* code = nullptr;
  pcre2_match_data* matchData = nullptr;

  void release() {
    if (matchData) pcre2_match_data_free(matchData);
    if (code) pcre2_code_free(code);
    matchData = nullptr;
    code = nullptr;
  }
  ~cCompiled() { release(); }
};

cExpressionPatternCache::cExpressionPatternCache() : m_compiled(std::make_unique<cCompiled>()) {}
cExpressionPatternCache::~cExpressionPatternCache() = default;

bool cExpressionPatternCache::checkMatches(const std::string& text, const std::string& pattern) {
  cCompiled& c = *m_compiled;
  if (!c.valid || c.pattern != pattern) {
    c.release();
    c.pattern = pattern;
    // Set before compiling, so a pattern that fails is remembered too: the null code then answers
    // false without another attempt.
    c.valid = true;
    int errorCode = 0;
    PCRE2_SIZE errorOffset = 0;
    c.code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), 0, &errorCode,
                           &errorOffset, nullptr);
    if (c.code) c.matchData = pcre2_match_data_create_from_pattern(c.code, nullptr);
  }
  if (!c.code || !c.matchData) return false;
  int count = pcre2_match(c.code, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), 0,
                          PCRE2_ANCHORED | PCRE2_NOTEMPTY, c.matchData, nullptr);
  if (count <= 0) return false;
  const PCRE2_SIZE* offsets = pcre2_get_ovector_pointer(c.matchData);
  // The end is tested after the match, not demanded of it: a|ab on the text ab matches a, offsets
  // 0 and 1, and gives false.
  return offsets[0] == 0 && offsets[1] == text.size();
}

}  // namespace ox3
