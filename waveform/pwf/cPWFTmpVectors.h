#ifndef OX_WAVEFORM_PWF_CPWFTMPVECTORS_H
#define OX_WAVEFORM_PWF_CPWFTMPVECTORS_H

#include <cstdint>
#include <vector>

#include "waveform/pwf/pwfInterface.h"

namespace pwf_1 {

// Scratch room for the expression trees the database hands to callers; the
// pointers stay valid until the next call that needs more room.
class cPWFTmpVectors {
 public:
  // Grows to exactly n entries when n exceeds the room, losing the contents.
  pwf_expression_type* resizeTmpExpressionVector(uint64_t n) {
    if (n > mTmpExpressions.size()) mTmpExpressions.assign(n, pwf_expression_type{});
    return mTmpExpressions.data();
  }
  uint64_t capacity() const { return mTmpExpressions.size(); }

 private:
  std::vector<pwf_expression_type> mTmpExpressions;
};

}  // namespace pwf_1

#endif  // OX_WAVEFORM_PWF_CPWFTMPVECTORS_H
