#include "base/text/cOxUtf8Text.h"

#include <gtest/gtest.h>

#include <string>

namespace ox3::test {
namespace {

// Cases from the Unicode standard's table of well-formed byte sequences
// and its examples of ill-formed ones.
TEST(oxUtf8TextTest, InvalidBytesAreEscapedAndValidTextStaysAsItIs) {
  struct record {
    std::string in;
    std::string out;
  };
  const record records[] = {
      {"", ""},
      {"plain ascii \\ \x01", "plain ascii \\ \x01"},
      {"gr\xc3\xbc\xc3\x9f \xe2\x82\xac \xf0\x9f\x98\x80", "gr\xc3\xbc\xc3\x9f \xe2\x82\xac \xf0\x9f\x98\x80"},
      {"\xef\xbf\xbf \xf4\x8f\xbf\xbf", "\xef\xbf\xbf \xf4\x8f\xbf\xbf"},  // U+FFFF and U+10FFFF
      {"\xff b", "\\xff b"},
      {"a\x80z", "a\\x80z"},                      // a stray continuation byte
      {"\xc0\xaf", "\\xc0\\xaf"},                 // an overlong '/'
      {"\xe0\x80\xaf", "\\xe0\\x80\\xaf"},        // overlong in three bytes
      {"\xed\xa0\x80", "\\xed\\xa0\\x80"},        // a surrogate
      {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},  // past U+10FFFF
      {"\xe2\x82", "\\xe2\\x82"},                 // cut short at the end
      {"\xe2\x82x", "\\xe2\\x82x"},               // cut short in the middle
      {"ok \xc3\xa9\xfe", "ok \xc3\xa9\\xfe"},
  };
  for (const record& r : records) {
    const std::string escaped = oxUtf8Text::escapeInvalid(r.in);
    EXPECT_EQ(escaped, r.out) << r.in;
    EXPECT_TRUE(oxUtf8Text::isValid(escaped)) << r.in;
    EXPECT_EQ(oxUtf8Text::isValid(r.in), r.in == r.out) << r.in;
  }
}

}  // namespace
}  // namespace ox3::test
