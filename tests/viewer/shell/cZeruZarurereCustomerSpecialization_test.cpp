#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/viewer/curves/curvesTestSupport.h"
#include "viewer/shell/cZeruZarurereCustomerSpecialization.h"
#include "waveform/access/cFileDbSupport.h"
#include "waveform/model/cCurvePlotDataSection.h"

namespace {

using namespace ox3;
using namespace ox3::test;

// The mapping words of a link: prefixes on both sides and the TOP word.
struct specializationMapping {
  std::vector<std::string> schematic;
  std::vector<std::string> waveform;
  bool top = false;
};

cZeruZarurereCustomerSpecialization specializationWith(const specializationMapping& mapping) {
  cZeruZarurereCustomerSpecialization link;
  link.schematicPrefix = mapping.schematic;
  link.waveformPrefix = mapping.waveform;
  link.flagTop = mapping.top;
  return link;
}

TEST(cZeruZarurereCustomerSpecializationTest, ObjectStringsConvertToKindAndCurveName) {
  const specializationMapping plain;
  const specializationMapping prefixed{{"lib", "cell"}, {"xtop"}, true};
  const struct {
    specializationMapping mapping;
    std::string text;
    bool ok;
    std::string kind;
    std::string name;
  } cases[] = {
      {plain, "  {NET x1.x2 clk} \n", true, "net", "x1.x2.clk"},
      {plain, "{ pin x1 m3 d }", true, "pin", "x1.m3.d"},
      {plain, "{netBus x1 data}", true, "netbus", "x1.data"},
      {plain, "{net  a}", true, "net", ".a"},
      {plain, "{net}", false, "", ""},
      {plain, "{}", false, "", ""},
      {plain, "net a", false, "", ""},
      {plain, "{net a", false, "", ""},
      {plain, "x{net a}", false, "", ""},
      // Words keep their case; only the kind is lowered.
      {plain, "{Inst X1 R2}", true, "inst", "X1.R2"},
      // TOP is skipped, the schematic prefix dropped, the waveform prefix
      // put in front.
      {prefixed, "{net TOP lib cell x1 clk}", true, "net", "xtop.x1.clk"},
      {prefixed, "{net ANY lib cell out}", true, "net", "xtop.out"},
      {prefixed, "{net TOP lib other out}", false, "", ""},
      {prefixed, "{net TOP Lib cell out}", false, "", ""},
      {prefixed, "{net TOP}", false, "", ""},
      // The path ends inside the prefix: only the waveform side remains.
      {prefixed, "{net TOP lib}", true, "net", "xtop"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const cZeruZarurereCustomerSpecialization link = specializationWith(c.mapping);
    std::string kind = "unchanged", name = "unchanged";
    EXPECT_EQ(link.convertBrevikString(c.text, kind, name), c.ok);
    if (!c.ok) continue;
    EXPECT_EQ(kind, c.kind);
    EXPECT_EQ(name, c.name);
  }
}

TEST(cZeruZarurereCustomerSpecializationTest, ListsConvertObjectByObject) {
  const cZeruZarurereCustomerSpecialization link;
  const struct {
    std::string text;
    bool ok;
    std::vector<std::string> items;
  } cases[] = {
      {"{net a} {pin b d}", true, {"net", "a", "pin", "b.d"}},
      {"\n{net a}\t\t{port x1 p}  ", true, {"net", "a", "port", "x1.p"}},
      // Anything but white space spoils the object after it.
      {"{net a},{net b}", true, {"net", "a"}},
      {"{net} {net b}", true, {"net", "b"}},
      // A stray closing brace leaves the depth below zero for good.
      {"} {net a}", false, {}},
      {"{net a} } {net b} {net c}", true, {"net", "a"}},
      // Braces inside an object belong to its words.
      {"{net {a} b}", true, {"net", "{a}.b"}},
      {"{net a", false, {}},
      {"", false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<std::string> items;
    EXPECT_EQ(link.convertBrevikStringList(c.text, items), c.ok);
    EXPECT_EQ(items, c.items);
  }
  // The vector is appended to; earlier strings make the answer true.
  std::vector<std::string> items{"kept"};
  EXPECT_TRUE(link.convertBrevikStringList("nothing here", items));
  EXPECT_EQ(items, std::vector<std::string>{"kept"});
}

TEST(cZeruZarurereCustomerSpecializationTest, CurveNamesConvertToObjectStrings) {
  const specializationMapping plain;
  const specializationMapping prefixed{{"lib"}, {"xtop"}, true};
  const struct {
    specializationMapping mapping;
    std::string name;
    bool current, instance, bus;
    std::string text;
  } cases[] = {
      {plain, "v(out)", false, false, false, "{net out}"},
      {plain, " v(x1.clk) ", false, false, false, "{net x1 clk}"},
      {plain, "i(x1.M1.D)", true, false, false, "{pin x1 M1 d}"},
      {plain, "i(x1.m1.G)", true, false, false, "{pin x1 m1 g}"},
      {plain, "i(x1.m1.s)", true, false, false, "{pin x1 m1 s}"},
      {plain, "i(x1.m1.b)", true, false, false, "{pin x1 m1 b}"},
      {plain, "i(x1.r1)", true, false, false, "{inst x1 r1}"},
      {plain, "ISUB(x1.q1)", true, false, false, "{pin x1 q1}"},
      {plain, "x1.bus[3]", false, false, true, "{netBus x1 bus}"},
      {plain, "v(x1.data[12])", false, false, true, "{netBus x1 data}"},
      {plain, "x1.r1", false, true, false, "{inst x1 r1}"},
      // The instance flag wins over bus and current.
      {plain, "x1.bus[3]", true, true, true, "{inst x1 bus[3]}"},
      // Too short for a function part: the whole text is the name.
      {plain, "()", false, false, false, "{net ()}"},
      {plain, "a()", false, false, false, "{net a()}"},
      {plain, "x1..clk", false, false, false, "{net x1  clk}"},
      {prefixed, "v(XTOP.x1.clk)", false, false, false, "{net TOP lib x1 clk}"},
      {prefixed, "v(other.clk)", false, false, false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(specializationWith(c.mapping).convertToBrevikString(c.name, c.current, c.instance, c.bus), c.text);
  }
  // Too few components for the waveform prefix.
  EXPECT_EQ(specializationWith({{}, {"a", "b"}, false}).convertToBrevikString("v(a)", false, false, false), "");
}

// Two transient runs of ngspice read into a data model: the link sections
// are chosen among real sections and marked on them.
class customerSpecializationSectionsTest : public curvesNgspiceFixture {
 protected:
  static std::string circuit(const std::string& title) {
    return title + "\nv1 in 0 dc 1\nr1 in out 1k\nc1 out 0 1u\n.tran 10u 100u\n.end\n";
  }
  bool readTwo() {
    if (!ngspiceAvailable()) return false;
    first = simulate(circuit("first"), "first.raw");
    second = simulate(circuit("second"), "second.raw");
    return first != nullptr && second != nullptr;
  }
  static long long markOf(const cCurvePlotDataSection& section) {
    const auto* mark = section.findProperty(curvePlotProperties::property_used_by_link_to_schematic);
    return mark == nullptr ? -1 : mark->integerValue;
  }

  cCurvePlotDataSection* first = nullptr;
  cCurvePlotDataSection* second = nullptr;
  cZeruZarurereCustomerSpecialization link;
};

TEST_F(customerSpecializationSectionsTest, AnEmptySetTakesTheFirstSectionThatIsNotClosingAndWhoseFileExists) {
  if (!readTwo()) GTEST_SKIP() << "ngspice is not installed";
  // The first is closing, so the second is taken and marked.
  first->setFlagMustClose(true);
  EXPECT_EQ(link.ensureCustomerSpecializationSection(root), second);
  EXPECT_EQ(markOf(*second), 1);
  EXPECT_EQ(markOf(*first), -1);
  // A set that is not empty stays as it is.
  first->setFlagMustClose(false);
  EXPECT_EQ(link.ensureCustomerSpecializationSection(root), nullptr);
  EXPECT_EQ(link.customerSpecializationSections.size(), 1u);

  // A section whose file is gone does not qualify.
  link.clearCustomerSpecializationSections();
  first->mFileDbSupport->flagFileExists = false;
  EXPECT_EQ(link.ensureCustomerSpecializationSection(root), second);
  second->mFileDbSupport->flagFileExists = false;
  link.clearCustomerSpecializationSections();
  EXPECT_EQ(link.ensureCustomerSpecializationSection(root), nullptr);
  EXPECT_TRUE(link.customerSpecializationSections.empty());
}

TEST_F(customerSpecializationSectionsTest, MarksFollowTheSetAndTheLastSectionCannotBeDisabled) {
  if (!readTwo()) GTEST_SKIP() << "ngspice is not installed";
  link.addCustomerSpecializationSection(nullptr);
  EXPECT_TRUE(link.customerSpecializationSections.empty());
  EXPECT_TRUE(link.enableForCustomerSpecializationSection(first, true));
  EXPECT_EQ(markOf(*first), 1);
  // The only link section stays.
  EXPECT_FALSE(link.enableForCustomerSpecializationSection(first, false));
  EXPECT_EQ(markOf(*first), 1);
  EXPECT_TRUE(link.enableForCustomerSpecializationSection(second, true));
  EXPECT_TRUE(link.enableForCustomerSpecializationSection(first, false));
  EXPECT_EQ(markOf(*first), 0);
  EXPECT_EQ(link.customerSpecializationSections.size(), 1u);
  // Marked again, the existing property is reused, not duplicated.
  link.addCustomerSpecializationSection(first);
  EXPECT_EQ(markOf(*first), 1);
  unsigned marks = 0;
  for (const auto& property : first->entries)
    if (property.kind == curvePlotProperties::property_used_by_link_to_schematic) ++marks;
  EXPECT_EQ(marks, 1u);

  EXPECT_EQ(link.removeCustomerSpecializationSection(first), 1u);
  EXPECT_EQ(link.removeCustomerSpecializationSection(first), 0u);
  EXPECT_EQ(link.removeCustomerSpecializationSection(nullptr), 0u);
  EXPECT_EQ(markOf(*first), 0);

  // Closing forgets the marked sections; clearing keeps every mark.
  link.addCustomerSpecializationSection(first);
  second->setFlagMustClose(true);
  link.closeMarkedCustomerSpecializationSection();
  EXPECT_EQ(link.customerSpecializationSections, std::set<cCurvePlotDataSection*>{first});
  link.clearCustomerSpecializationSections();
  EXPECT_TRUE(link.customerSpecializationSections.empty());
  EXPECT_EQ(markOf(*first), 1);
}

}  // namespace
