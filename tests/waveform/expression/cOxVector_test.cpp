// Numeric vectors: chunks, norms and their text file format.
#include "waveform/expression/cOxVector.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/oxTestTempDirectory.h"

namespace ox3 {
namespace {

// Small vectors with known contents are used to check how elements are divided into chunks, what
// the norm and extreme value methods return, and which text the file methods write and accept.
// Some vectors wrap a caller's std::vector, so changes made through the vector object show up
// directly in that block. The file test reuses one path in sequence: pf() writes it, cf() compares
// against it, and rf() then loads replacement contents. Messages are checked by capturing stdout
// around the call.
std::vector<unsigned> chunkLengths(const cOxRealVector& v) {
  std::vector<unsigned> lengths;
  for (size_t c = 0; c < v.beginThread().size(); ++c) {
    // Chunk c runs from beginThread()[c] up to but not including endThread()[c], so an empty chunk
    // has equal pointers and length 0.
    lengths.push_back(static_cast<unsigned>(v.endThread()[c] - v.beginThread()[c]));
  }
  return lengths;
}

std::string fileText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(cOxVectorTest, ChunksCoverTheElementsWithoutGaps) {
  struct cCase {
    int perThread;
    int threads;
    std::vector<unsigned> lengths;
  };
  // Five elements at two per thread fill two chunks, rounded up to 3 and 2. At one per thread the
  // four threads are the limit: chunks of 2 leave 2, 2, 1 and an empty last one. Too few elements
  // for a second chunk, or zero options, give a single chunk.
  const std::vector<cCase> cases = {
      {2, 4, {3, 2}}, {1, 4, {2, 2, 1, 0}}, {10, 4, {5}}, {0, 0, {5}}, {1, 0, {5}},
  };
  cOxRealVector plain(5, nullptr);
  EXPECT_EQ(chunkLengths(plain), std::vector<unsigned>{5});
  for (const cCase& c : cases) {
    cOxMathOptionsVector options{c.perThread, c.threads};
    cOxRealVector v(5, &options);
    EXPECT_EQ(chunkLengths(v), c.lengths) << c.perThread << " " << c.threads;
    // Several chunks leave the values alone.
    if (c.lengths.size() > 1) {
      v.unitVector(0);
      EXPECT_EQ(v.norm(), 0.0);
    }
  }
  // Copies share the options and hold nothing; assignment empties.
  cOxMathOptionsVector options{2, 4};
  cOxRealVector source(5, &options), copied(source);
  EXPECT_EQ(copied.size(), 0u);
  EXPECT_EQ(copied.options(), &options);
  cOxRealVector other(3, nullptr);
  other = source;
  EXPECT_EQ(other.size(), 0u);
  // Assignment leaves the target's own options in place, unlike copy construction, which takes
  // over those of the source.
  EXPECT_EQ(other.options(), nullptr);
  cOxRealVector three(3, nullptr);
  // copy() does not resize its target: five elements do not go into three.
  EXPECT_THROW(three.copy(source), std::exception);
}

TEST(cOxVectorTest, NormsExtremesAndUnitVectors) {
  std::vector<double> block = {1, -3, 3};
  cOxRealVector v(block.data(), 3, nullptr);
  EXPECT_TRUE(v.flagExternalMemory());
  unsigned index = 9;
  EXPECT_EQ(v.maxNorm(index), 3.0);
  // Indices 1 and 2 tie at magnitude 3, and the first one is reported.
  EXPECT_EQ(index, 1u);
  EXPECT_NEAR(v.norm(), std::sqrt(19.0), 1e-15);
  double lo = 0, hi = 0;
  v.computeMinimumAndMaximum(lo, hi, 99);
  EXPECT_EQ(lo, -3.0);
  EXPECT_EQ(hi, 3.0);
  // Index 7 lies outside the three elements, so the vector is cleared and no element becomes 1.
  v.unitVector(7);
  EXPECT_EQ(block, (std::vector<double>{0, 0, 0}));
  // A zero vector has no direction: the norm 0 is returned and the elements stay 0 rather than
  // becoming NaN.
  EXPECT_EQ(v.normalize(), 0.0);
  EXPECT_EQ(block, (std::vector<double>{0, 0, 0}));

  cOxRealVector empty(nullptr);
  empty.computeMinimumAndMaximum(lo, hi, 0);
  // An empty vector yields the fixed range -1 to 1.
  EXPECT_EQ(lo, -1.0);
  EXPECT_EQ(hi, 1.0);

  cOxComplexVector z(2, nullptr);
  EXPECT_EQ(z[1].re, 0.0);
  z[0] = {1, 5};
  z[1] = {-2, 0};
  // Real and imaginary parts count as separate numbers here: the minimum is a real part, the
  // maximum an imaginary one.
  z.computeMinimumAndMaximum(lo, hi, 2);
  EXPECT_EQ(lo, -2.0);
  EXPECT_EQ(hi, 5.0);
  z.conjugate();
  EXPECT_EQ(z[0].im, -5.0);
  // normalize() returns the norm from before scaling: 1 + 25 + 4 = 30 under the root.
  EXPECT_NEAR(z.normalize(), std::sqrt(30.0), 1e-15);
  EXPECT_NEAR(z.norm(), 1.0, 1e-15);
  z.resizeAndCopy(3);
  EXPECT_NEAR(z[0].re, 1 / std::sqrt(30.0), 1e-15);
  EXPECT_EQ(z[2].re, 0.0);
}

TEST(cOxVectorTest, FilesWrittenReadAndCompared) {
  test::oxTestTempDirectory dir;
  ASSERT_TRUE(dir.ok());
  const std::string path = (dir / "v.txt").string();
  std::vector<double> block = {1, 2.5};
  cOxRealVector v(block.data(), 2, nullptr);
  v.pf(path);
  EXPECT_EQ(fileText(path), "0\t1.00000000000000000000e+00\n1\t2.50000000000000000000e+00\n");
  testing::internal::CaptureStdout();
  EXPECT_EQ(v.cf(path), 0.0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "vector norm = 2.69258\nfile vector norm = 2.69258\nabs difference = 0\nmax difference = 0 for index = 0\n");

  // The temporary stream is destroyed at the end of the statement, which flushes and closes the
  // file before rf() opens it. Index 9 is outside the three elements and is skipped.
  std::ofstream(path) << "1 7\n9 8\n";
  cOxRealVector read(3, nullptr);
  read.rf(path);
  EXPECT_EQ(std::vector<double>(read.values(), read.values() + 3), (std::vector<double>{0, 7, 0}));

  std::ofstream(path) << "0 (1,2)\n1 (3)\n2 4\n";
  cOxComplexVector z(3, nullptr);
  z.rf(path);
  EXPECT_EQ(z[0].im, 2.0);
  EXPECT_EQ(z[1].re, 3.0);
  EXPECT_EQ(z[2].re, 4.0);
  z.pf(path);
  EXPECT_EQ(fileText(path).substr(0, 57), "0\t(1.00000000000000000000e+00,2.00000000000000000000e+00)");

  const std::string missing = (dir / "none" / "v.txt").string();
  testing::internal::CaptureStdout();
  read.rf(missing);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "could not open file " + missing + " !!!\n");
  // This element held 7 from the earlier read, so rf() clears the vector even when the file cannot
  // be opened.
  EXPECT_EQ(read[1], 0.0);
}

}  // namespace
}  // namespace ox3
