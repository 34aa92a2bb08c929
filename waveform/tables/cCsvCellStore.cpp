#include "waveform/tables/cCsvCellStore.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

namespace ox3 {

namespace {

// The whole pages inside [begin, end).
void releasePages(const void* begin, const void* end) {
  static const auto page = static_cast<uintptr_t>(::sysconf(_SC_PAGESIZE));
  const uintptr_t from = (reinterpret_cast<uintptr_t>(begin) + page - 1) & ~(page - 1);
  const uintptr_t to = reinterpret_cast<uintptr_t>(end) & ~(page - 1);
  if (to > from) ::madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
}

void adviseHuge(const void* begin, const void* end) {
  // A large store is written once from front to back: on huge pages it
  // takes a page fault per 2 MiB instead of per 4 KiB.
  constexpr uintptr_t kHugePage = uintptr_t{1} << 21;
  const uintptr_t from = (reinterpret_cast<uintptr_t>(begin) + kHugePage - 1) & ~(kHugePage - 1);
  const uintptr_t to = reinterpret_cast<uintptr_t>(end) & ~(kHugePage - 1);
  if (to > from) ::madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
}

}  // namespace

void cCsvCellStore::setSource(const char* begin, size_t size, std::shared_ptr<const void> owner) {
  mSource = begin;
  mSourceSize = begin == nullptr ? 0 : size;
  mSourceOwner = std::move(owner);
}

size_t cCsvCellStore::bytesReserved() const {
  return mReals.capacity() * sizeof(double) + mRefs.capacity() * sizeof(uint32_t) +
         (mSourceBases.capacity() + mTextBases.capacity()) * sizeof(uint64_t) + mTexts.capacity() +
         mSide.capacity() * sizeof(SideCell);
}

void cCsvCellStore::reserve(size_t n) {
  mReals.reserve(n);
  mRefs.reserve(n);
  mSourceBases.reserve((n >> kGroupShift) + 1);
}

void cCsvCellStore::clear() {
  mReals.clear();
  mRefs.clear();
  mSourceBases.clear();
  mTextBases.clear();
  mTexts.clear();
  mSide.clear();
}

void cCsvCellStore::resize(size_t n) {
  mReals.resize(n, kNaN);
  mRefs.resize(n, 0);
}

void cCsvCellStore::adviseHugePages() {
  adviseHuge(mReals.data(), mReals.data() + mReals.capacity());
  adviseHuge(mRefs.data(), mRefs.data() + mRefs.capacity());
}

void cCsvCellStore::releaseBefore(size_t n) {
  n = std::min(n, mReals.size());
  releasePages(mReals.data(), mReals.data() + n);
  releasePages(mRefs.data(), mRefs.data() + n);
}

uint32_t cCsvCellStore::packOwnText(size_t i, uint32_t kind, const char* text, size_t n) {
  const uint64_t offset = mTexts.size();
  mTexts.insert(mTexts.end(), text, text + n);
  return packLocation(i, kind, Location{in_texts, offset, n});
}

uint32_t cCsvCellStore::packLocation(size_t i, uint32_t kind, const Location& where) {
  if (where.where == in_none || where.length == 0) return kind;
  std::vector<uint64_t>& bases = where.where == in_source ? mSourceBases : mTextBases;
  const size_t g = i >> kGroupShift;
  if (bases.size() <= g) bases.resize(g + 1, kNoBase);
  if (bases[g] == kNoBase) bases[g] = where.offset;
  const uint64_t base = bases[g];
  if (where.offset >= base && where.offset - base <= kMaxDelta && where.length <= kMaxLength)
    return kind | where.where << kPlaceShift | static_cast<uint32_t>(where.length) << kLengthShift |
           static_cast<uint32_t>(where.offset - base) << kDeltaShift;
  return packSide(kind, kNaN, where);
}

uint32_t cCsvCellStore::packSide(uint32_t kind, double imag, const Location& where) {
  if (mSide.size() > kMaxSide) throw std::length_error("too many cells of a table kept aside");
  mSide.push_back(SideCell{imag, where});
  return kind | in_side << kPlaceShift | static_cast<uint32_t>(mSide.size() - 1) << kLengthShift;
}

uint32_t cCsvCellStore::pack(size_t i, const Entry& entry) {
  const uint32_t kind = entry.mType & kKindMask;
  if (isPlainNaN(entry.mImag)) return packText(i, kind, entry.mText.data(), entry.mText.size());
  Location where;
  if (!entry.mText.empty()) {
    where = Location{in_texts, mTexts.size(), entry.mText.size()};
    mTexts.insert(mTexts.end(), entry.mText.begin(), entry.mText.end());
  }
  return packSide(kind, entry.mImag, where);
}

cCsvCellStore::Location cCsvCellStore::locate(size_t i) const {
  const uint32_t r = mRefs[i];
  const uint32_t where = r >> kPlaceShift & 3;
  if (where == in_side) return mSide[r >> kLengthShift].text;
  if (where == in_none) return Location{};
  const std::vector<uint64_t>& bases = where == in_source ? mSourceBases : mTextBases;
  return Location{where, bases[i >> kGroupShift] + (r >> kDeltaShift), r >> kLengthShift & kMaxLength};
}

double cCsvCellStore::imag(size_t i) const {
  const uint32_t r = mRefs[i];
  return (r >> kPlaceShift & 3) == in_side ? mSide[r >> kLengthShift].imag : kNaN;
}

std::string_view cCsvCellStore::text(size_t i) const {
  const Location at = locate(i);
  switch (at.where) {
    case in_source: return std::string_view(mSource + at.offset, at.length);
    case in_texts: return std::string_view(mTexts.data() + at.offset, at.length);
    default: return std::string_view();
  }
}

cCsvCellStore::Entry cCsvCellStore::operator[](size_t i) const {
  Entry entry;
  const std::string_view t = text(i);
  entry.mText.assign(t.data(), t.size());
  entry.mReal = mReals[i];
  entry.mImag = imag(i);
  entry.mType = type(i);
  return entry;
}

void cCsvCellStore::set(size_t i, const Entry& entry) {
  mReals[i] = entry.mReal;
  mRefs[i] = pack(i, entry);
}

void cCsvCellStore::copyCell(size_t to, size_t from) {
  mReals[to] = mReals[from];
  const uint32_t r = mRefs[from];
  const uint32_t kind = r & kKindMask;
  // A side cell may be shared; any other is placed anew relative to its new
  // group.
  mRefs[to] = (r >> kPlaceShift & 3) == in_side ? r : packLocation(to, kind, locate(from));
}

template <class From>
void cCsvCellStore::rebuild(size_t n, From from) {
  std::vector<double> reals;
  std::vector<uint32_t> refs;
  reals.reserve(n);
  refs.reserve(n);
  std::vector<uint64_t> oldSourceBases = std::move(mSourceBases);
  std::vector<uint64_t> oldTextBases = std::move(mTextBases);
  mSourceBases.clear();
  mTextBases.clear();
  for (size_t j = 0; j < n; ++j) {
    const size_t i = from(j);
    if (i >= mReals.size()) {
      reals.push_back(kNaN);
      refs.push_back(0);
      continue;
    }
    reals.push_back(mReals[i]);
    const uint32_t r = mRefs[i];
    const uint32_t where = r >> kPlaceShift & 3;
    if (where == in_side || where == in_none) {
      refs.push_back(r);
      continue;
    }
    const std::vector<uint64_t>& bases = where == in_source ? oldSourceBases : oldTextBases;
    const Location at{where, bases[i >> kGroupShift] + (r >> kDeltaShift), r >> kLengthShift & kMaxLength};
    refs.push_back(packLocation(j, r & kKindMask, at));
  }
  mReals = std::move(reals);
  mRefs = std::move(refs);
}

void cCsvCellStore::erase(size_t from, size_t to) {
  const size_t gap = to - from;
  rebuild(size() - gap, [&](size_t j) { return j < from ? j : j + gap; });
}

void cCsvCellStore::insertEmpty(size_t at, size_t count) {
  rebuild(size() + count, [&](size_t j) { return j < at ? j : j < at + count ? ~size_t{0} : j - count; });
}

void cCsvCellStore::removeColumns(size_t width, const std::vector<bool>& removed) {
  if (width == 0) return;
  std::vector<size_t> kept;
  for (size_t c = 0; c < width; ++c)
    if (c >= removed.size() || !removed[c]) kept.push_back(c);
  const size_t rows = size() / width;
  if (kept.empty()) return resize(0);
  rebuild(rows * kept.size(), [&](size_t j) { return j / kept.size() * width + kept[j % kept.size()]; });
}

}  // namespace ox3
