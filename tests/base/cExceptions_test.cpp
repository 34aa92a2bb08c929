/*
 * Checks the texts looked up for two families of numeric codes, and what the project's exceptions
 * look like when caught through their standard base. The lookups differ on unknown numbers: one
 * answers with an empty string, the other with a dash.
 */
#include "base/cExceptions.h"

#include <gtest/gtest.h>

namespace ox3 {
namespace {

TEST(ReturnCode, TextsIncludingGapsAndOddSpelling) {
  EXPECT_EQ(convert_return_code_to_string(rc_ok), "ok");
  EXPECT_EQ(convert_return_code_to_string(rc_encodeing_failed), "encodeing failed");
  EXPECT_EQ(convert_return_code_to_string(rc_queued), "queued");
  EXPECT_EQ(convert_return_code_to_string(static_cast<returnCode>(17)), "");
  EXPECT_EQ(convert_return_code_to_string(static_cast<returnCode>(28)), "");
  // The cast yields a value no enumerator has to name, so the lookup must answer for negative
  // numbers too.
  EXPECT_EQ(convert_return_code_to_string(static_cast<returnCode>(-1)), "");
}

TEST(ReturnCode, PluginCodeTexts) {
  EXPECT_EQ(convert_ox_return_code_to_string(0), "OK");
  EXPECT_EQ(convert_ox_return_code_to_string(14), "INTERRUPTED");
  EXPECT_EQ(convert_ox_return_code_to_string(4), "-");
  EXPECT_EQ(convert_ox_return_code_to_string(15), "-");
  EXPECT_EQ(convert_ox_return_code_to_string(-1), "-");
}

TEST(LoggedException, CaughtAsStandardExceptionWithStandardText) {
  // Read at run time because the wording of what() is left to the standard library.
  const std::string standardText = std::exception().what();
  // Catching by reference keeps what() virtual; the message handed to each constructor is expected
  // not to show through it.
  auto expectStandard = [&](auto thrower) {
    try {
      thrower();
      FAIL() << "nothing thrown";
    } catch (const std::exception& e) {
      EXPECT_EQ(std::string(e.what()), standardText);
    }
  };
  expectStandard([] { throw cLoggedException("parsing of command line failed"); });
  expectStandard([] { throw cSqliteDataBaseException(""); });
  expectStandard([] { throw cSerializerException("bad tag"); });
  expectStandard([] { throw cBoostException("domain"); });
}

}  // namespace
}  // namespace ox3
