#include "waveform/tables/cCsvCellStore.h"

#include <sys/mman.h>

namespace ox3 {

void cCsvCellStore::setSource(const char* begin, size_t size, std::shared_ptr<const void> owner) {
  mSource = begin;
  mSourceSize = begin == nullptr ? 0 : size;
  mSourceOwner = std::move(owner);
}

size_t cCsvCellStore::bytesReserved() const {
  size_t side = mSide.capacity() * sizeof(SideCell);
  for (const SideCell& cell : mSide) side += cell.text.capacity() > 15 ? cell.text.capacity() : 0;
  return mCells.capacity() * sizeof(Cell) + mTexts.capacity() + side;
}

void cCsvCellStore::clear() {
  mCells.clear();
  mTexts.clear();
  mSide.clear();
}

void cCsvCellStore::resize(size_t n) { mCells.resize(n, Cell{kNaN, 0}); }

void cCsvCellStore::adviseHugePages() {
  // A large store is written once from front to back: on huge pages it
  // takes a page fault per 2 MiB instead of per 4 KiB.
  constexpr uintptr_t kHugePage = uintptr_t{1} << 21;
  const auto first = reinterpret_cast<uintptr_t>(mCells.data());
  const auto last = reinterpret_cast<uintptr_t>(mCells.data() + mCells.capacity());
  const uintptr_t from = (first + kHugePage - 1) & ~(kHugePage - 1);
  const uintptr_t to = last & ~(kHugePage - 1);
  if (to > from) ::madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
}

void cCsvCellStore::erase(size_t from, size_t to) {
  mCells.erase(mCells.begin() + static_cast<std::ptrdiff_t>(from),
               mCells.begin() + static_cast<std::ptrdiff_t>(to));
}

void cCsvCellStore::insertEmpty(size_t at, size_t count) {
  mCells.insert(mCells.begin() + static_cast<std::ptrdiff_t>(at), count, Cell{kNaN, 0});
}

uint64_t cCsvCellStore::packOwnText(uint64_t kind, const char* text, size_t n) {
  if (n <= kMaxLength && mTexts.size() <= kMaxOffset) {
    const uint64_t offset = mTexts.size();
    mTexts.insert(mTexts.end(), text, text + n);
    return ref(kind, in_texts, n, offset);
  }
  mSide.push_back(SideCell{kNaN, std::string(text, n)});
  return ref(kind, in_side, 0, mSide.size() - 1);
}

cCsvCellStore::Cell cCsvCellStore::pack(const Entry& entry) {
  const uint64_t kind = entry.mType & kKindMask;
  if (isPlainNaN(entry.mImag)) return Cell{entry.mReal, packText(kind, entry.mText.data(), entry.mText.size())};
  mSide.push_back(SideCell{entry.mImag, entry.mText});
  return Cell{entry.mReal, ref(kind, in_side, 0, mSide.size() - 1)};
}

double cCsvCellStore::imag(size_t i) const {
  const uint64_t r = mCells[i].ref;
  return (r >> kPlaceShift & 3) == in_side ? mSide[r >> kOffsetShift].imag : kNaN;
}

std::string_view cCsvCellStore::text(size_t i) const {
  const uint64_t r = mCells[i].ref;
  const size_t length = r >> kLengthShift & kMaxLength;
  const size_t offset = r >> kOffsetShift;
  switch (r >> kPlaceShift & 3) {
    case in_source: return length == 0 ? std::string_view() : std::string_view(mSource + offset, length);
    case in_texts: return std::string_view(mTexts.data() + offset, length);
    default: return mSide[offset].text;
  }
}

cCsvCellStore::Entry cCsvCellStore::operator[](size_t i) const {
  Entry entry;
  const std::string_view t = text(i);
  entry.mText.assign(t.data(), t.size());
  entry.mReal = mCells[i].real;
  entry.mImag = imag(i);
  entry.mType = type(i);
  return entry;
}

}  // namespace ox3
