/*
 * Checks how a property entry converts between text and the variable it is bound to. An entry
 * writes through to that variable, so the tests set a text and then read the variable, or change
 * the variable and then read the text. Refused text leaves the variable as it was, which makes the
 * expected value after a refusal depend on the last accepted one.
 */
#include "gui/treegrid/wxTreeGridPropertyEntry.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

using namespace treeGridPropertyEntry;

TEST(wxTreeGridPropertyEntryTest, IntegersTakeTheBoundTypesFullRange) {
  long long signedValue = 7;
  unsigned int small = 7;
  unsigned long long wide = 7;
  wxTreeGridPropertyEntry s(entry_int64, "s", signedValue, true);
  wxTreeGridPropertyEntry u(entry_uint32, "u", small, true);
  wxTreeGridPropertyEntry w(entry_uint64, "w", wide, true);

  s.setStringValue("5000000000");
  EXPECT_EQ(signedValue, 5000000000LL);
  s.setStringValue("-9223372036854775808");
  EXPECT_EQ(signedValue, LLONG_MIN);
  s.setStringValue("9223372036854775808");  // one beyond: refused, not saturated
  EXPECT_EQ(signedValue, LLONG_MIN);
  s.setStringValue("-1");
  EXPECT_EQ(signedValue, -1);

  w.setStringValue("18446744073709551615");
  EXPECT_EQ(wide, ULLONG_MAX);
  w.setStringValue("18446744073709551616");
  EXPECT_EQ(wide, ULLONG_MAX);
  w.setStringValue("-1");
  EXPECT_EQ(wide, ULLONG_MAX);

  u.setStringValue("4294967295");
  EXPECT_EQ(small, 4294967295u);
  // 4294967296 is one above the 32-bit maximum. Leading blanks pass, as the next edit shows, but a
  // minus sign, a trailing blank, other trailing text or an empty string is refused; " -0" fails
  // even though its value would fit.
  for (const char* refused : {"4294967296", "12a", "-1", "", " -0", "5 "}) {
    u.setStringValue(refused);
    EXPECT_EQ(small, 4294967295u) << refused;
  }
  u.setStringValue("  42");
  EXPECT_EQ(small, 42u);
  EXPECT_EQ(u.getStringValue(), "42");
}

TEST(wxTreeGridPropertyEntryTest, TextsOfEachKind) {
  std::string password = "x", file, directory, font = "Sans 9";
  double value = 1234567.0;
  unsigned colour = 0, index = 2;
  bool flag = false;
  std::vector<bool> flags = {false, true};
  wxTreeGridPropertyEntry p(entry_password, "p", password, true);
  wxTreeGridPropertyEntry f(entry_file_name, "f", file, true);
  wxTreeGridPropertyEntry d(entry_directory, "d", directory, true);
  wxTreeGridPropertyEntry r(entry_double, "r", value, true);
  wxTreeGridPropertyEntry c(entry_colour, "c", colour, true);
  wxTreeGridPropertyEntry e(entry_enum, "e", index, {"a", "b"}, true);
  wxTreeGridPropertyEntry b(entry_bool, "b", flag, true);
  wxTreeGridPropertyEntry v(entry_bool_vector_element, "v", 1, flags, true);

  // One character shows as twelve asterisks, so the text does not give away the password's length;
  // an empty password shows as empty.
  EXPECT_EQ(p.getStringValue(), "************");
  password.clear();
  EXPECT_EQ(p.getStringValue(), "");
  EXPECT_EQ(f.getStringValue(), "<file>");
  EXPECT_FALSE(f.checkIsEnabled(1));
  file = "/tmp/a";
  EXPECT_TRUE(f.checkIsEnabled(1));
  EXPECT_EQ(d.getStringValue(), "");
  EXPECT_TRUE(d.checkIsEnabled(1));
  EXPECT_EQ(r.getStringValue(), "1.2346e+06");
  r.setStringValue("1.5x");
  EXPECT_EQ(value, 1234567.0);
  r.setStringValue("1e3");
  EXPECT_EQ(value, 1000.0);
  value = std::nan("");
  EXPECT_EQ(r.getStringValue(), "");
  c.setIntegerValue(255);
  // Red sits in the lowest byte: 255 is 0x0000FF and reads as #ff0000. Text does not change a
  // colour, so the next edit leaves 255.
  EXPECT_EQ(c.getStringValue(), "#ff0000");
  c.setStringValue("#00ff00");
  EXPECT_EQ(colour, 255u);
  EXPECT_EQ(e.getStringValue(), "");
  EXPECT_EQ(e.getIntegerValue(), 2);
  EXPECT_EQ(e.getCellDataType(), treeGridVirtual::type_enum);
  EXPECT_EQ(b.getStringValue(), "false");
  b.toggleBooleanValue();
  EXPECT_TRUE(flag);
  EXPECT_EQ(v.getStringValue(), "true");
  // The copy is bound to the same vector, so toggling it turns flags[1] from true to false.
  wxTreeGridPropertyEntry copy = v;
  copy.toggleBooleanValue();
  EXPECT_FALSE(flags[1]);
  EXPECT_EQ(wxTreeGridPropertyEntry("n", 1.0 / 3.0, "k").getStringValue(), "0.333333");
}
