// Permutation vectors: moves, inverses, checks and their file format.
#include "waveform/expression/cPermutationVector.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/support/oxTestTempDirectory.h"

namespace ox3 {
namespace {

using cPermutation = cPermutationVector<unsigned>;

// Permutations are set to known orders, changed or checked through the class, and then copied out
// as plain vectors for comparison. A new permutation starts as the identity, and the tests rely on
// this both as a starting point for moves and for positions that a file read never reaches. The
// checks report through their return value and through text on stdout, so each such call is
// wrapped in a capture.
std::vector<unsigned> values(const cPermutation& p) { return std::vector<unsigned>(p.values(), p.values() + p.size()); }

void set(cPermutation& p, const std::vector<unsigned>& v) {
  // Resizing first makes every index written below valid, whatever length p had before.
  p.resize(static_cast<unsigned>(v.size()));
  for (unsigned i = 0; i < v.size(); ++i) p[i] = v[i];
}

TEST(cPermutationVectorTest, RotationsSwapsAndInverses) {
  cPermutation p(4);
  EXPECT_EQ(values(p), (std::vector<unsigned>{0, 1, 2, 3}));
  // The element at the first index moves to the second, and those between shift by one to close
  // the gap: 0 goes to position 2 while 1 and 2 move forward.
  p.rotate(0, 2);
  EXPECT_EQ(values(p), (std::vector<unsigned>{1, 2, 0, 3}));
  p.init();
  p.rotate(3, 1);
  EXPECT_EQ(values(p), (std::vector<unsigned>{0, 3, 1, 2}));
  // Both calls name an index beyond the last position 3, so they leave the order as it is.
  p.rotate(1, 9);
  p.swap(0, 4);
  EXPECT_EQ(values(p), (std::vector<unsigned>{0, 3, 1, 2}));
  p.swap(0, 3);
  EXPECT_EQ(values(p), (std::vector<unsigned>{2, 3, 1, 0}));

  cPermutation source(3), inverse(3);
  set(source, {2, 0, 1});
  // Position i is stored at index source[i]: 2, 0, 1 puts 0 at index 2, 1 at index 0 and 2 at
  // index 1.
  inverse.initFromInverse(source);
  EXPECT_EQ(values(inverse), (std::vector<unsigned>{1, 2, 0}));
  // A value outside the permutation changes nothing.
  set(source, {2, 7, 1});
  inverse.initFromInverse(source);
  EXPECT_EQ(values(inverse), (std::vector<unsigned>{1, 2, 0}));
}

TEST(cPermutationVectorTest, ChecksPrintEachFault) {
  cPermutation p(3);
  set(p, {0, 2, 2});
  testing::internal::CaptureStdout();
  EXPECT_FALSE(p.verify());
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "2 ~ 2 is contained more than once.\n");
  set(p, {0, 9, 1});
  testing::internal::CaptureStdout();
  EXPECT_FALSE(p.verify());
  // The capture is ended and its text dropped; for a value out of range only the result is
  // checked.
  testing::internal::GetCapturedStdout();
  cPermutation identity(3), other(4);
  set(p, {0, 2, 1});
  testing::internal::CaptureStdout();
  EXPECT_FALSE(p.verify(identity));
  EXPECT_FALSE(p.verify(other));
  // Comparison goes on after the first mismatch, so indices 1 and 2 are both listed, while
  // differing sizes produce just the one line.
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "permutations are not consistent for index == 1\npermutations are not consistent for index == 2\n"
            "sizes differ \n");
  EXPECT_TRUE(identity.verify());
}

TEST(cPermutationVectorTest, FileReadStopsAtTheFirstUnreadablePair) {
  test::oxTestTempDirectory dir;
  ASSERT_TRUE(dir.ok());
  const std::string path = (dir / "p.txt").string();
  cPermutation p(3);
  set(p, {2, 0, 1});
  p.pf(path);
  std::ifstream in(path);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "0\t2\n1\t0\n2\t1\n\n");
  testing::internal::CaptureStdout();
  p.cf(path);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

  std::ofstream(path) << "0 1\n1 0\nword\n2 0\n";
  cPermutation read(3);
  read.rf(path);
  // Reading ends at "word", so the later pair "2 0" is never applied and position 2 keeps its
  // identity value.
  EXPECT_EQ(values(read), (std::vector<unsigned>{1, 0, 2}));
  testing::internal::CaptureStdout();
  read.cf((dir / "p.txt").string());
  // The file counts as 1, 0, 2, with the unread position taken as identity. Against 2, 0, 1 that
  // differs at positions 0 and 2, hence two differences.
  p.cf(path);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "comparison failed (2 differences)\n");
}

}  // namespace
}  // namespace ox3
