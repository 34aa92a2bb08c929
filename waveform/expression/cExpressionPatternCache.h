#ifndef OX_WAVEFORM_EXPRESSION_CEXPRESSIONPATTERNCACHE_H
#define OX_WAVEFORM_EXPRESSION_CEXPRESSIONPATTERNCACHE_H

#include <memory>
#include <string>

namespace ox3 {

// Whole-text PCRE2 matching that keeps the last compiled pattern, so a
// search that evaluates one pattern against many names compiles it once.
// The match is anchored at the start, may not be empty and must end at the
// end of the text. A pattern that does not compile matches nothing.
class cExpressionPatternCache {
 public:
  cExpressionPatternCache();
  ~cExpressionPatternCache();
  cExpressionPatternCache(const cExpressionPatternCache&) = delete;
  cExpressionPatternCache& operator=(const cExpressionPatternCache&) = delete;

  bool checkMatches(const std::string& text, const std::string& pattern);

 private:
  struct cCompiled;
  std::unique_ptr<cCompiled> m_compiled;
};

}  // namespace ox3

#endif  // OX_WAVEFORM_EXPRESSION_CEXPRESSIONPATTERNCACHE_H
