#include "base/memory/cOxZeroFilledArray.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <thread>
#include <vector>

#include "base/memory/cOxValueBlock.h"
#include "base/memory/memoryPages.h"

namespace ox3 {
namespace {

// What was never written reads as zero: past a shrink and a regrowth, past
// growth by moved pages, and after the front is given back; copies hold
// the elements in use.
TEST(cOxZeroFilledArray, ElementsNotWrittenReadAsZero) {
  cOxZeroFilledArray<uint32_t> words;
  for (uint32_t i = 0; i < 5000; ++i) words.push_back(i + 1);
  words.resize(100);
  words.resize(5000);
  for (size_t i = 100; i < 5000; ++i) ASSERT_EQ(words[i], 0u) << i;
  EXPECT_EQ(words[99], 100u);

  // Far beyond the first mapping, so that growth moves its pages.
  for (size_t i = 0; i < (size_t{16} << 20); ++i) words.appendZero();
  words.push_back(7);
  EXPECT_EQ(words[99], 100u);
  EXPECT_EQ(words[words.size() - 2], 0u);
  EXPECT_EQ(words.back(), 7u);

  words.zeroBefore(60);
  EXPECT_EQ(words[59], 0u);
  EXPECT_EQ(words[60], 61u);

  cOxZeroFilledArray<uint32_t> copy(words);
  ASSERT_EQ(copy.size(), words.size());
  EXPECT_EQ(copy[99], 100u);
  EXPECT_EQ(copy.back(), 7u);
  copy.clear();
  copy.resize(200);
  EXPECT_EQ(copy[99], 0u);
}

// Ranges of the room beyond the size, filled from several threads at once,
// are kept when the array grows over them; the rest still reads as zero.
TEST(cOxZeroFilledArray, GrowingKeepsWhatWasWrittenIntoTheRoom) {
  constexpr size_t kRange = 300000;
  constexpr unsigned kThreads = 3;
  cOxZeroFilledArray<uint32_t> words;
  words.reserve(kThreads * kRange + kRange);
  std::vector<std::thread> fillers;
  for (unsigned t = 0; t < kThreads; ++t)
    fillers.emplace_back([&words, t] {
      uint32_t* room = words.room();
      for (size_t i = 0; i < kRange / 2; ++i) room[t * kRange + i] = static_cast<uint32_t>(t * kRange + i + 1);
    });
  for (std::thread& f : fillers) f.join();
  words.resize(kThreads * kRange);
  for (size_t i = 0; i < kThreads * kRange; ++i)
    ASSERT_EQ(words[i], i % kRange < kRange / 2 ? i + 1 : 0u) << i;
}

// A block keeps its bytes through growth across the heap and mapping
// sizes, gives back its tail when cut, and hands its array on whole.
TEST(cOxValueBlock, GrowsCutsAndHandsOnItsArray) {
  cOxValueBlock block;
  block.reserve(5u << 20);
  auto* values = reinterpret_cast<double*>(block.data());
  for (size_t i = 0; i < (5u << 20) / sizeof(double); ++i) values[i] = static_cast<double>(i);
  block.reserve(40u << 20);
  values = reinterpret_cast<double*>(block.data());
  EXPECT_EQ(values[(5u << 20) / sizeof(double) - 1], static_cast<double>((5u << 20) / sizeof(double) - 1));
  block.cutTo(1u << 20);
  EXPECT_EQ(block.capacity(), 1u << 20);
  EXPECT_EQ(reinterpret_cast<double*>(block.data())[1000], 1000.0);
  const size_t capacity = block.capacity();
  char* taken = block.release();
  EXPECT_EQ(block.data(), nullptr);
  EXPECT_EQ(block.capacity(), 0u);
  valueBlock::release(taken, capacity);
}

// Advised onto small pages, a block in the heap and a mapping still grow
// with their bytes kept: the mapping takes the advice whole, so that it
// stays one piece that mremap moves.
TEST(cOxValueBlock, GrowsAfterSmallPageAdvice) {
  for (const size_t first : {size_t{9} << 20, size_t{40} << 20}) {
    cOxValueBlock block;
    block.reserve(first);
    block.adviseSmallPages();
    auto* values = reinterpret_cast<double*>(block.data());
    const size_t n = first / sizeof(double);
    values[0] = 1.0;
    values[n - 1] = 2.0;
    block.reserve(2 * first + 12345);
    block.adviseSmallPages();
    values = reinterpret_cast<double*>(block.data());
    EXPECT_EQ(values[0], 1.0) << first;
    EXPECT_EQ(values[n - 1], 2.0) << first;
    block.reserve(4 * first);
    EXPECT_EQ(reinterpret_cast<double*>(block.data())[n - 1], 2.0) << first;
  }
}

// Populating takes exactly the whole pages inside the range: they are
// resident and read as zero, and a range short of a whole page is no error.
TEST(memoryPages, PopulatedPagesAreResident) {
  const size_t page = memoryPages::pageSize(), pages = 8;
  void* area = ::mmap(nullptr, pages * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(area, MAP_FAILED);
  auto* bytes = static_cast<unsigned char*>(area);
  EXPECT_TRUE(memoryPages::populateInside(bytes + 10, bytes + page - 10));
  if (!memoryPages::populateInside(bytes + page - 1, bytes + 6 * page + 1)) {
    ::munmap(area, pages * page);
    GTEST_SKIP() << "this system does not populate pages on request";
  }
  std::vector<unsigned char> resident(pages);
  ASSERT_EQ(::mincore(area, pages * page, resident.data()), 0);
  for (size_t p = 1; p < 6; ++p) EXPECT_TRUE(resident[p] & 1) << p;
  for (size_t i = page; i < 6 * page; ++i) ASSERT_EQ(bytes[i], 0) << i;
  ::munmap(area, pages * page);
}

}  // namespace
}  // namespace ox3
