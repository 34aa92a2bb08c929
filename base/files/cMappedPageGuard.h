#ifndef OX_BASE_FILES_CMAPPEDPAGEGUARD_H
#define OX_BASE_FILES_CMAPPEDPAGEGUARD_H

#include <cstddef>

namespace ox3 {

// Reads of a file's mapping that survive the file being cut under them. A
// page of a mapping past the file's end raises SIGBUS when touched, and
// another program (a simulator writing its output anew) may cut the file
// at any moment, so no size looked at beforehand makes a touch safe.
//
// The guard takes only the faults the system raises for such a touch
// (`BUS_ADRERR`, `BUS_OBJERR`) at an address it guards. Every other
// SIGBUS, a fault elsewhere or one sent by `kill`, `raise` or `sigqueue`,
// goes on as it came: to the handler that was there before the guard, or,
// where there was none, ending the program as it would have without the
// guard. A sent signal changes nothing the guard holds.
class cMappedPageGuard {
 public:
  using body_type = void (*)(void* context);

  // True when `body(context)` ran to its end; false when a page of the
  // bytes [from, to) faulted under it on the calling thread, which ends
  // the body there. An exception of the body leaves `run` as it came, the
  // guard disarmed.
  //
  // The body must hold no resource a jump out of it would leak or leave
  // half changed (no allocation, no lock, no object with a destructor): it
  // is left by siglongjmp. What it wrote before the fault stays written; it
  // tells its progress through memory it is handed, not through locals.
  // Each thread has its own guard; a body may not run another guarded body.
  static bool run(const char* from, const char* to, body_type body, void* context);

 private:
  friend class cMappedCutTolerance;
  static void installHandler();
};

// Reads of a file's mapping by code that cannot be left by a jump (it owns
// objects with destructors) and that takes any bytes. While it lives, a
// fault of any thread inside the bytes [from, to) does not end the
// program: the faulting page is replaced by zero bytes, so the access
// reads zeros, and the cut is noted. The reader then knows its result is
// of bytes the file no longer holds. The bytes must be a mapping that
// outlives the tolerance and is not used for writing. Tolerances may
// cover the same bytes: a fault there is noted by each. At most kRanges
// tolerances live at once; one more is not `held`, and tolerates nothing.
class cMappedCutTolerance {
 public:
  // Every mapped memory file holds one for its life.
  static constexpr std::size_t kRanges = 4096;

  cMappedCutTolerance(const char* from, const char* to);
  ~cMappedCutTolerance();
  cMappedCutTolerance(const cMappedCutTolerance&) = delete;
  cMappedCutTolerance& operator=(const cMappedCutTolerance&) = delete;

  bool held() const { return slot_ != kRanges; }
  // True once a page of the bytes faulted.
  bool sawCut() const;

 private:
  std::size_t slot_ = kRanges;
};

}  // namespace ox3

#endif  // OX_BASE_FILES_CMAPPEDPAGEGUARD_H
