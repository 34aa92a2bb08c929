// The three parser sources and their handlers: guard bytes, line counting,
// opening failures and the sliding window of the block-read file.

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "base/cOxLogger.h"
#include "base/cOxLoggerCallBack.h"
#include "tests/base/parsers/cParserBaseTestSources.h"
#include "tests/support/oxTestLoggerSink.h"

namespace ox3::test {
namespace {

// The generator's sequence is fixed by the standard, so a seed gives the same text on each run.
// About one character in forty is a line feed and the others are lower-case letters; r = 27, for
// example, gives 'b'. The text holds no zero byte, so a zero guard cannot be mistaken for content.
std::string textOfSize(size_t n, unsigned seed) {
  std::mt19937 random(seed);
  std::string text(n, ' ');
  for (char& c : text) {
    const unsigned r = random() % 40;
    c = r == 0 ? '\n' : static_cast<char>('a' + r % 26);
  }
  return text;
}

TEST(StringIterator, CountsTheLineFeedsSteppedOnto) {
  const std::string text = "a\nb";
  cParserBaseStringIterator it(0, 0, text.c_str());
  EXPECT_EQ(it.getLineNumber(), 0u);
  ++it;
  EXPECT_EQ(*it, '\n');
  // The line is counted on arrival at the line feed, so the step off it adds nothing.
  EXPECT_EQ(it.getLineNumber(), 1u);
  ++it;
  EXPECT_EQ(it.getLineNumber(), 1u);

  // A line feed at the first position is not counted.
  const std::string first = "\nx";
  cParserBaseStringIterator at(0, 0, first.c_str());
  EXPECT_EQ(at.getLineNumber(), 0u);
  ++at;
  EXPECT_EQ(at.getLineNumber(), 0u);

  // Stepping onto the line-feed guard of a copied string counts a line.
  cParserBaseStringIteratorHandler handler;
  handler.copyStringData("ab");
  cParserBaseStringIterator cur = handler.beginIterator;
  ++cur;
  ++cur;
  EXPECT_FALSE(cur < handler.endIterator);
  EXPECT_EQ(cur.getLineNumber(), 1u);
}

TEST(StringIteratorHandler, StringSourcesAndTheirGuards) {
  cParserBaseStringIteratorHandler handler;
  handler.copyStringData("abc");
  EXPECT_EQ(handler.endIterator.getPosition(), 3u);
  // The copy is followed by a line feed and a zero, both outside the range that the end iterator
  // marks.
  EXPECT_EQ(std::string(handler.getData(), 5), std::string("abc\n\0", 5));

  // Trailing zero bytes are cut off, and the guard moves up to take the place of the first.
  handler.copyStringData(std::string("ab\0\0", 4));
  EXPECT_EQ(handler.endIterator.getPosition(), 2u);
  EXPECT_EQ(handler.getData()[2], '\n');

  const std::string empty;
  // Borrowed data is used in place, so the string must outlive its use by the handler and no line
  // feed is added. For an empty string the end is at 1, so the range holds the terminating zero.
  handler.useStringData(empty);
  EXPECT_EQ(handler.getData(), empty.c_str());
  EXPECT_EQ(handler.endIterator.getPosition(), 1u);
  EXPECT_EQ(*handler.beginIterator, '\0');

  const std::string borrowed("xy\0\0", 4);
  handler.useStringData(borrowed);
  EXPECT_EQ(handler.getData(), borrowed.c_str());
  EXPECT_EQ(handler.endIterator.getPosition(), 2u);

  handler.freeData();
  EXPECT_EQ(handler.getData(), nullptr);
}

TEST(StringIteratorHandler, OpensFilesFromAnOffset) {
  TempDir dir;
  cParserBaseStringIteratorHandler handler;
  EXPECT_EQ(handler.openTextFile(dir.path() + "/missing", 0), rc_file_not_found);
  // An empty file and a directory count as failures here, unlike a missing file, which has its own
  // code.
  EXPECT_EQ(handler.openTextFile(dir.write("empty", ""), 0), rc_failed);
  EXPECT_EQ(handler.openTextFile(dir.path(), 0), rc_failed);

  const std::string content = textOfSize(300, 1);
  const std::string path = dir.write("data", content);
  // Positions stay those of the file although the data starts at the offset: begin is 100, end is
  // 300, and getData points at byte 100. The 204 bytes compared are 200 of content and four
  // guards.
  ASSERT_EQ(handler.openBinaryFile(path, 100), rc_ok);
  EXPECT_EQ(handler.beginIterator.getPosition(), 100u);
  EXPECT_EQ(handler.endIterator.getPosition(), 300u);
  EXPECT_EQ(*handler.beginIterator, content[100]);
  EXPECT_EQ(std::string(handler.getData(), 204), content.substr(100) + std::string("\n\0\0\0", 4));

  // A failed open leaves the iterators as they were.
  EXPECT_EQ(handler.openTextFile(dir.path() + "/missing", 0), rc_file_not_found);
  EXPECT_EQ(handler.beginIterator.getPosition(), 100u);

  ASSERT_EQ(handler.openTextFile(path, 0), rc_ok);
  cParserBaseStringIterator cur = handler.beginIterator;
  ++cur;
  handler.initIterators();
  EXPECT_EQ(handler.beginIterator.getPosition(), 0u);
  // The offset lies one past the size of 300.
  EXPECT_EQ(handler.openTextFile(path, 301), rc_failed);
}

TEST(MappedIteratorHandler, FilesAndStrings) {
  TempDir dir;
  cParserBaseMappedIteratorHandler handler;
  // This handler reports a missing file as a plain failure, not as rc_file_not_found. After a
  // failed open the range is empty, so a loop over it would not run.
  EXPECT_EQ(handler.openFile(dir.path() + "/missing"), rc_failed);
  EXPECT_EQ(handler.openFile(dir.write("empty", "")), rc_failed);
  EXPECT_FALSE(handler.beginIterator < handler.endIterator);

  ASSERT_EQ(handler.openFile(dir.write("ten", "0123456789")), rc_ok);
  cParserBaseMappedIterator cur = handler.beginIterator;
  for (int i = 0; i < 10; ++i, ++cur) EXPECT_EQ(*cur, '0' + i);
  EXPECT_TRUE(cur == handler.endIterator);
  // Reading on past the end gives zeros here, with no line feed guard in front of them.
  for (int i = 0; i < 10; ++i, ++cur) EXPECT_EQ(*cur, '\0');

  handler.copyStringData("abc");
  // The copied string ends at 4, where the string handler gives 3, so a loop up to the end also
  // sees the added line feed.
  EXPECT_EQ(handler.endIterator.getPosition(), 4u);  // the line feed is inside
  cur = handler.beginIterator;
  cur.setPosition(3);
  EXPECT_EQ(*cur, '\n');

  const std::string borrowed = "xyz";
  handler.useStringData(borrowed);
  EXPECT_EQ(handler.beginIterator.data(), borrowed.c_str());
  EXPECT_EQ(handler.endIterator.getPosition(), 3u);
}

TEST(FileIteratorHandler, GuardBytesBehindTheEnd) {
  TempDir dir;
  cParserBaseFileIteratorHandler handler;
  ASSERT_EQ(handler.openTextFile(dir.write("ten", "0123456789"), 0), rc_ok);
  for (uint64_t p = 0; p < 10; ++p) EXPECT_EQ(handler.getCharAtPosition(p), '0' + p);
  // The first byte behind the end is a line feed and those after it are zeros, even far past
  // anything in the file.
  EXPECT_EQ(handler.getCharAtPosition(10), '\n');
  for (uint64_t p = 11; p <= 20; ++p) EXPECT_EQ(handler.getCharAtPosition(p), '\0');
  EXPECT_EQ(handler.getCharAtPosition(100000), '\0');

  // An empty file opens successfully here, unlike in the other two handlers. Begin equals end, and
  // the guard can still be read.
  ASSERT_EQ(handler.openTextFile(dir.write("empty", ""), 0), rc_ok);
  EXPECT_EQ(handler.beginIterator.getPosition(), 0u);
  EXPECT_EQ(handler.endIterator.getPosition(), 0u);
  EXPECT_EQ(*handler.beginIterator, '\n');
}

TEST(FileIteratorHandler, OpeningFailuresAndOffsets) {
  TempDir dir;
  cParserBaseFileIteratorHandler handler;
  EXPECT_TRUE(handler.endOfFile());
  EXPECT_EQ(handler.openTextFile(dir.path() + "/missing", 0), rc_file_not_found);
  // A directory is reported as not found, and the stream stays null after either failure.
  EXPECT_EQ(handler.openBinaryFile(dir.path(), 0), rc_file_not_found);
  EXPECT_EQ(handler.fileStream, nullptr);

  const std::string content = textOfSize(3000, 2);
  const std::string path = dir.write("data", content);
  EXPECT_EQ(handler.openTextFile(path, 3001), rc_failed);
  ASSERT_EQ(handler.openBinaryFile(path, 100), rc_ok);
  EXPECT_EQ(handler.getFileSize(), 3000u);
  cParserBaseFileIterator cur = handler.beginIterator;
  EXPECT_EQ(cur.getPosition(), 100u);
  EXPECT_EQ(*cur, content[100]);
  std::string read;
  // Reading a block copies the bytes and leaves the iterator in place, which is why the position
  // is still 100 afterwards. 2900 bytes reach exactly from 100 to the end at 3000.
  ASSERT_TRUE(cur.readNBytes(2900, read));
  EXPECT_EQ(read, content.substr(100));
  EXPECT_EQ(cur.getPosition(), 100u);
  EXPECT_FALSE(cur.readNBytes(2902, read));
  EXPECT_EQ(std::string(cur.data(), 50), content.substr(100, 50));
}

TEST(FileIteratorHandler, PcharGivesTwoLowerCaseDigits) {
  // 0xAB is negative where char is signed, and the sign must not widen the result beyond two
  // digits.
  EXPECT_EQ(cParserBaseFileIteratorHandler::pchar(static_cast<char>(0xAB)), "ab");
  EXPECT_EQ(cParserBaseFileIteratorHandler::pchar('\n'), "0a");
}

// Sizes around the block, the first window and a page, read whole through
// the iterator, with and without letting the window move.
TEST(FileIteratorHandler, ReadsFilesAcrossWindowEdges) {
  TempDir dir;
  for (size_t size : {1u, 1023u, 1024u, 1025u, 2047u, 2048u, 2049u, 3072u, 4095u, 4096u, 4097u,
                      10000u}) {
    for (bool advance : {false, true}) {
      SCOPED_TRACE(std::to_string(size) + (advance ? " advancing" : ""));
      const std::string content = textOfSize(size, static_cast<unsigned>(size));
      cParserBaseFileIteratorHandler handler;
      ASSERT_EQ(handler.openTextFile(dir.write("edge", content), 0), rc_ok);
      cParserBaseFileIterator cur = handler.beginIterator;
      std::string read;
      while (cur < handler.endIterator) {
        read += *cur;
        ++cur;
        // Advancing gives up the bytes before the cursor. Since 97 shares no factor with the
        // powers of two among the sizes, the calls fall at varying places relative to those edges.
        if (advance && cur.getPosition() % 97 == 0) cur.advanceBuffer();
      }
      EXPECT_EQ(read, content);
      EXPECT_EQ(*cur, '\n');
      uint64_t lineFeeds = 1;  // the guard stepped onto
      // The count starts at index 1 because the iterator begins on the first character and does
      // not step onto it.
      for (size_t i = 1; i < content.size(); ++i) lineFeeds += content[i] == '\n';
      EXPECT_EQ(cur.getLineNumber(), lineFeeds);
      ++cur;
      EXPECT_EQ(*cur, '\0');
    }
  }
}

TEST(FileIteratorHandler, WindowStaysSmallWhenAdvanced) {
  TempDir dir;
  const std::string content = textOfSize(1 << 20, 3);
  const std::string path = dir.write("big", content);

  cParserBaseFileIteratorHandler handler;
  ASSERT_EQ(handler.openTextFile(path, 0), rc_ok);
  cParserBaseFileIterator cur = handler.beginIterator;
  uint64_t sum = 0, expected = 0;
  for (char c : content) expected += static_cast<unsigned char>(c);
  while (cur < handler.endIterator) {
    sum += static_cast<unsigned char>(*cur);
    ++cur;
    // Line feeds come about every forty characters, so the part to be kept stays short and the
    // window need not grow with the file of 1048576 bytes.
    if (*cur == '\n') cur.advanceBuffer();
  }
  EXPECT_EQ(sum, expected);
  EXPECT_LE(handler.getWindowCapacity(), 4096u);

  // Without advancing, the window ends up holding the whole file.
  cParserBaseFileIteratorHandler whole;
  ASSERT_EQ(whole.openTextFile(path, 0), rc_ok);
  // The cursor now belongs to the second handler. Nothing is released there, so the begin iterator
  // can still reach the first bytes after the skip.
  cur = whole.beginIterator;
  cur.skipNBytes(content.size());
  EXPECT_GE(whole.getWindowCapacity(), content.size());
  EXPECT_EQ(std::string(whole.beginIterator.data(), 100), content.substr(0, 100));
}

TEST(FileIteratorHandler, AdvancingPastLoadedBytesSeeks) {
  TempDir dir;
  const std::string content = textOfSize(10000, 4);
  cParserBaseFileIteratorHandler handler;
  ASSERT_EQ(handler.openTextFile(dir.write("skip", content), 0), rc_ok);
  // The target lies beyond what has been loaded, and reading must resume at the right byte of the
  // file from there.
  EXPECT_EQ(handler.advanceBuffer(8000), 8000u);
  EXPECT_EQ(handler.getCharAtPosition(8000), content[8000]);
  EXPECT_EQ(handler.getCharAtPosition(9999), content[9999]);
  EXPECT_EQ(handler.getCharAtPosition(10000), '\n');
  // Bytes before the window are no longer served.
  EXPECT_EQ(handler.getCharAtPosition(10), '\0');
}

TEST(FileIteratorHandler, ResizeAndShiftKeepTheKeptBytes) {
  TempDir dir;
  const std::string content = textOfSize(6000, 7);
  cParserBaseFileIteratorHandler handler;
  ASSERT_EQ(handler.openTextFile(dir.write("f", content), 0), rc_ok);
  // The first request is doubled, from 100 to 200; the later one for 5000 is met exactly.
  handler.resize(100);
  EXPECT_EQ(handler.getWindowCapacity(), 200u);  // twice n for the first window
  EXPECT_EQ(handler.getCharAtPosition(150), content[150]);
  handler.resize(5000);
  EXPECT_EQ(handler.getWindowCapacity(), 5000u);
  EXPECT_EQ(handler.getCharAtPosition(4900), content[4900]);
  // Advancing sets the position to keep from, and the shift then moves the window start there. The
  // window began at 0, so the 3000 returned equals both the new start and the number of bytes
  // dropped.
  handler.advanceBuffer(3000);
  EXPECT_EQ(handler.shiftBuffer(), 3000u);
  EXPECT_EQ(handler.getWindowStart(), 3000u);
  EXPECT_EQ(*handler.getDataAtPosition(3000), content[3000]);

  // From 3100 to the end at 6000 there are 2900 bytes, so the request for the whole 3000-byte
  // array is refused.
  cParserBaseFileIterator cur(0, 3100, &handler);
  char bytes[3000];
  ASSERT_TRUE(cur.readNBytes(2900, bytes));
  EXPECT_EQ(std::string(bytes, 2900), content.substr(3100));
  EXPECT_FALSE(cur.readNBytes(sizeof bytes, bytes));
}

TEST(FileIteratorHandler, BackwardAdvanceIsReported) {
  TempDir dir;
  cParserBaseFileIteratorHandler handler;
  const std::string content = textOfSize(5000, 5);
  ASSERT_EQ(handler.openTextFile(dir.write("f", content), 0), rc_ok);
  // The sink is declared before the logger that points to it, so it is destroyed after it.
  oxTestLoggerSink sink;
  cOxLogger logger(7);
  logger.setLoggerCallBack(&sink);
  // Loads the file past 2000 first, so that both advances below fall within bytes already read.
  handler.getCharAtPosition(3000);
  handler.advanceBuffer(2000, logger);
  EXPECT_TRUE(sink.messages.empty());
  // Going from 2000 back to 1500 logs one message, which carries the logger's number 7, and the
  // keep position still moves back.
  handler.advanceBuffer(1500, logger);
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].first, 7u);
  EXPECT_EQ(sink.messages[0].second, "Bad advance buffer !");
  EXPECT_EQ(handler.getKeepPosition(), 1500u);
  // Still held: nothing before the window start was dropped.
  EXPECT_EQ(handler.getCharAtPosition(1500), content[1500]);
  EXPECT_EQ(handler.getCharAtPosition(4999), content[4999]);
}

TEST(FileIteratorHandler, AFileThatShrinksEndsWhereReadingEnded) {
  TempDir dir;
  const std::string content = textOfSize(5000, 6);
  const std::string path = dir.write("shrink", content);
  cParserBaseFileIteratorHandler handler;
  ASSERT_EQ(handler.openTextFile(path, 0), rc_ok);
  // The file is cut after opening, when the handler has already set its end from the size of 5000.
  std::filesystem::resize_file(path, 3000);
  cParserBaseFileIterator cur = handler.beginIterator;
  std::string read;
  // The end is read from the handler on each pass because it moves while the file is being read. A
  // copy taken before the loop would stay at 5000 and let guard bytes into the text.
  while (cur < handler.endIterator) {
    read += *cur;
    ++cur;
  }
  EXPECT_EQ(read, content.substr(0, 3000));
  EXPECT_EQ(handler.endIterator.getPosition(), 3000u);
  EXPECT_EQ(*cur, '\n');
}

}  // namespace
}  // namespace ox3::test
