#ifndef OX_WAVEFORM_MODEL_CCURVERELOADSTATE_H
#define OX_WAVEFORM_MODEL_CCURVERELOADSTATE_H

#include <atomic>
#include <cstdint>

namespace ox3 {

// What the last reload left of a curve (an int of the curve's reload_state),
// read and written as that int. Every time a state comes to be the mark to
// close, by assignment, copy or move, a count over all curves of the process
// goes up: a search that remembers where the marked curves of a section lie
// knows by that count whether some curve may have been marked since, and
// needs to look at no unmarked curve otherwise.
class cCurveReloadState {
 public:
  // The value of the mark to close.
  static constexpr int kMustClose = 1;

  cCurveReloadState(int state = 0) noexcept : m_state(state) { countMark(); }
  cCurveReloadState(const cCurveReloadState& other) noexcept : m_state(other.m_state) { countMark(); }
  cCurveReloadState& operator=(const cCurveReloadState& other) noexcept {
    m_state = other.m_state;
    countMark();
    return *this;
  }
  cCurveReloadState& operator=(int state) noexcept {
    m_state = state;
    countMark();
    return *this;
  }
  operator int() const noexcept { return m_state; }

  // How often a state of any curve came to be the mark to close so far.
  static uint64_t marksMade() noexcept { return s_marksMade.load(std::memory_order_relaxed); }

 private:
  void countMark() noexcept {
    if (m_state == kMustClose) s_marksMade.fetch_add(1, std::memory_order_relaxed);
  }

  int m_state;
  static inline std::atomic<uint64_t> s_marksMade{0};
};

}  // namespace ox3

#endif  // OX_WAVEFORM_MODEL_CCURVERELOADSTATE_H
