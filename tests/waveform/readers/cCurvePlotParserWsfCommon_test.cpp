/*
 * Checks the model shared by the WSF readers without any file: the tests call its functions
 * directly and look at its public members. Types are pushed first, then sweep and variables that
 * refer to them by index, and initializeVariables() turns these into curves and a plan of which
 * slot fills which curve. Values are then pushed through mFillOrder, and the closing steps bring
 * curves of unequal length into line. Type reduction, units, structs and properties are tested on
 * their own.
 */
#include "waveform/readers/cCurvePlotParserWsfCommon.h"

#include <gtest/gtest.h>

#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/model/cCurvePlotVariable.h"

namespace {

using namespace ox3;
using kind = curvePlotProperties::data_type;
using unit = curvePlotDataType::dataUnit;

const std::vector<int> kNoSizes;

class cCurvePlotParserWsfCommonTest : public ::testing::Test {
 protected:
  cCurvePlotDataFile root;
  cCurvePlotParserOptions options;
  cCurvePlotParserWsfCommon model{root, options};

  void SetUp() override {
    // Curves and properties are stored in the current section, so one has to exist before a test
    // initializes variables or adds properties.
    model.mFileName = "model.wsf";
    model.createNewDataSection("", model.mFileName);
  }
  cCurvePlotVariable& curve(unsigned n) { return model.mDataSection->mVariables[n]; }
};

TEST_F(cCurvePlotParserWsfCommonTest, StorageNarrowsToTheDeclaredWidth) {
  struct Case { kind in; std::vector<int> sizes; kind out; };
  // Integer widths round up to the next storage size: 17 bits need 32 and 33 need 64. A double
  // becomes a float only if all three numbers fit, 23 mantissa bits and exponents from -126 to
  // 127; one step beyond in any of them keeps the double. An incomplete list of sizes changes
  // nothing.
  const Case cases[] = {
      {kind::int_64, {8}, kind::int_8},           {kind::int_64, {16}, kind::int_16},
      {kind::int_64, {17}, kind::int_32},         {kind::int_64, {33}, kind::int_64},
      {kind::uint_64, {1}, kind::uint_8},         {kind::data_double, {23, -126, 127}, kind::data_float},
      {kind::data_double, {24, -126, 127}, kind::data_double},
      {kind::data_double, {23, -127, 127}, kind::data_double},
      {kind::data_double, {23, -126, 128}, kind::data_double},
      {kind::data_double_complex, {23, -126, 127}, kind::data_float_complex},
      {kind::data_float, {8}, kind::data_float},  {kind::data_double, {23, -126}, kind::data_double},
  };
  for (const Case& c : cases) EXPECT_EQ(cCurvePlotParserWsfCommon::reduceStrorageSize(c.in, c.sizes), c.out);
}

TEST_F(cCurvePlotParserWsfCommonTest, UnitsOfDeclaredTypesAndMembers) {
  // A name that is a known unit sets the unit and leaves the model name empty. Any other name is
  // kept as the model name, with the unit undefined.
  const cCurvePlotParserWsfCommon::cType volt("V", kind::data_double, "");
  EXPECT_EQ(volt.mTypeUnit, unit::volt);
  EXPECT_EQ(volt.mModelTypeName, "");
  const cCurvePlotParserWsfCommon::cType own("my_kind", kind::data_double, "");
  EXPECT_EQ(own.mTypeUnit, unit::undefined_unit);
  EXPECT_EQ(own.mModelTypeName, "my_kind");

  struct Case { std::string name, text; unit expected; std::string model; };
  // The text "s" is ambiguous, and the member name decides: siemens for "gds", second for "vds".
  // An unknown or empty text gives a text unit, and if it is empty the member's name serves as the
  // model name.
  const Case members[] = {{"gds", "s", unit::siemens, "s"},
                          {"vds", "s", unit::second, "s"},
                          {"x", "", unit::text_unit, "x"},
                          {"x", "xyz", unit::text_unit, "xyz"}};
  for (const Case& c : members) {
    cCurvePlotParserWsfCommon::cType member(c.name, kind::scalar_double, c.text);
    // Marking the type as a struct member works out its unit anew from name and text, so the
    // checks come after this call.
    member.setFlagIsStructMember(true, c.name, c.text);
    EXPECT_EQ(member.mTypeUnit, c.expected) << c.name << c.text;
    EXPECT_EQ(member.mModelTypeName, c.model) << c.name << c.text;
  }
}

TEST_F(cCurvePlotParserWsfCommonTest, TypeLookupSplitsATypeUsedWithAnotherUnit) {
  model.pushBackType("V", kind::data_double, kNoSizes, kNoSizes);
  model.pushBackType("my_kind", kind::data_double, kNoSizes, kNoSizes);
  EXPECT_EQ(model.findTypeIndex("V", unit::undefined_unit), 0);
  // Type 0 is in volts, so asking for amperes appends a copy as type 2 instead of changing the
  // original, which other variables may use. The same request later finds that copy and adds no
  // second one.
  const int32_t copy = model.findTypeIndex("V", unit::ampere);
  EXPECT_EQ(copy, 2);
  EXPECT_EQ(model.mDeclaredTypes[2].mTypeUnit, unit::ampere);
  EXPECT_EQ(model.findTypeIndex("V", unit::ampere), copy);
  EXPECT_EQ(model.findTypeIndex("v", unit::undefined_unit), -1);  // a unit type has no model name
  // Model names match in any case, unlike the unit name "V" above.
  EXPECT_EQ(model.findTypeIndex("MY_KIND", unit::undefined_unit), 1);
  EXPECT_EQ(model.findTypeIndex("nothing", unit::undefined_unit), -1);
}

TEST_F(cCurvePlotParserWsfCommonTest, StructTypesTakeTheHomogeneousKindOrFail) {
  const cCurvePlotParserWsfCommon::textProperties none;
  // Members are pushed ahead of their struct, which claims as many preceding entries as its count
  // says. The list is therefore id, vd, op, a, b, mixed, with the structs at 2 and 5.
  model.pushBackStructMemberType("id", kind::scalar_double, 0, none, {});
  model.pushBackStructMemberType("vd", kind::scalar_double, 0, none, {});
  model.pushBackStructType("op", kind::struct_scalar, 2, none, {});
  model.pushBackStructMemberType("a", kind::scalar_double, 0, none, {});
  model.pushBackStructMemberType("b", kind::scalar_float, 0, none, {});
  model.pushBackStructType("mixed", kind::struct_scalar, 2, none, {});
  ASSERT_TRUE(model.createAllStructTypes());
  // Two double members make the struct a double one; the mix of double and float leaves the
  // general kind.
  EXPECT_EQ(model.mDeclaredTypes[2].mDataType->kind, kind::struct_scalar_double);
  EXPECT_EQ(model.mDeclaredTypes[2].mDataType->subTypes.size(), 2u);
  EXPECT_EQ(model.mDeclaredTypes[5].mDataType->kind, kind::struct_scalar);

  // Going from scalar to vector structs, the members change with them and each keeps its own
  // precision.
  model.adjustAllStructTypes(kind::struct_vector);
  EXPECT_EQ(model.mDeclaredTypes[3].mTypeKind, kind::data_double);
  EXPECT_EQ(model.mDeclaredTypes[4].mTypeKind, kind::data_float);

  cCurvePlotParserWsfCommon early(root, options);
  early.pushBackStructMemberType("m", kind::scalar_double, 0, none, {});
  // The struct claims three members but one stands before it, so building the types must fail.
  early.pushBackStructType("s", kind::struct_scalar, 3, none, {});
  EXPECT_FALSE(early.createAllStructTypes());
}

// Sweep 't', variable 'a', a group of 2, 'b' and 'c': a record of the group
// slot fills 'b' and 'c'.
TEST_F(cCurvePlotParserWsfCommonTest, SlotsPlanWhereEachRecordGoes) {
  // Types are counted from 0 here, and -1 stands for no type. The last argument of
  // pushBackVariable() is the size of a group, 0 for a plain variable.
  model.pushBackType("s", kind::data_double, kNoSizes, kNoSizes);
  model.pushBackType("V", kind::data_double, kNoSizes, kNoSizes);
  ASSERT_TRUE(model.pushBackSweep("t", 0, derivedCurveFunction::monotony_increasing, 0, 1));
  ASSERT_TRUE(model.pushBackVariable("a", 1, 0));
  ASSERT_TRUE(model.pushBackVariable("grp", -1, 2));
  ASSERT_TRUE(model.pushBackVariable("b", 1, 0));
  ASSERT_TRUE(model.pushBackVariable("c", -1, 0));
  // Type 7 does not exist. The refused variable must leave no slot behind, as the five entries
  // checked below show.
  EXPECT_FALSE(model.pushBackVariable("bad", 7, 0));
  ASSERT_TRUE(model.initializeVariables(true, 0));
  // In slot order t, a, grp, b, c, the group shares position 2 with its first member and has a
  // count of 2, so one group record runs on into position 3. A group has no curve, which is why
  // five slots lead to four fill positions.
  EXPECT_EQ(model.mSlotFillPosition, (std::vector<uint32_t>{0, 1, 2, 2, 3}));
  EXPECT_EQ(model.mSlotValueCount, (std::vector<uint32_t>{1, 1, 2, 1, 1}));
  ASSERT_EQ(model.mFillOrder.size(), 4u);
  EXPECT_EQ(model.mFillOrder[2]->name, "b");
  EXPECT_EQ(model.mFillOrder[3]->getDataType(), kind::data_empty);
  EXPECT_EQ(model.mDataSection->mSweepVariables.size(), 1u);
  EXPECT_EQ(model.mDataSection->mSweepVariables[0].name, "t");

  // The index is both input and output. The names lie ahead of and behind the value passed in, and
  // each must be found. The result counts slots, so "b" is 3 because the group before it takes 2.
  uint32_t index = 1;
  EXPECT_TRUE(model.getVariableIndex("b", index));
  EXPECT_EQ(index, 3u);
  EXPECT_TRUE(model.getVariableIndex("a", index));
  EXPECT_EQ(index, 1u);
  index = 4;
  EXPECT_TRUE(model.getVariableIndex("t", index));
  EXPECT_EQ(index, 0u);
  EXPECT_FALSE(model.getVariableIndex("zz", index));
  EXPECT_EQ(index, 0u);

  // A second sweep is refused as a whole, and no curves may be left in the section.
  cCurvePlotParserWsfCommon twoSweeps(root, options);
  twoSweeps.createNewDataSection("", "other.wsf");
  twoSweeps.pushBackType("s", kind::data_double, kNoSizes, kNoSizes);
  twoSweeps.pushBackSweep("t", 0, "");
  twoSweeps.pushBackSweep("u", 0, "");
  EXPECT_FALSE(twoSweeps.initializeVariables(true, 0));
  EXPECT_EQ(twoSweeps.mDataSection->mVariables.size(), 0u);
}

TEST_F(cCurvePlotParserWsfCommonTest, MissingValuesMakeSparseCurvesOrAreAligned) {
  model.pushBackType("s", kind::data_double, kNoSizes, kNoSizes);
  model.pushBackType("V", kind::data_double, kNoSizes, kNoSizes);
  // The declared width of 8 bits reduces the storage to uint8_t, so the values pushed below must
  // have that type.
  model.pushBackType("n", kind::uint_64, kNoSizes, {8});
  model.pushBackSweep("t", 0, "");
  model.pushBackVariable("full", 1, 0);
  model.pushBackVariable("half", 1, 0);
  model.pushBackVariable("count", 2, 0);
  ASSERT_TRUE(model.initializeVariables(true, 0));
  // The sweep and "full" get three values, "half" and "count" two.
  for (int i = 0; i < 3; ++i) {
    model.mFillOrder[0]->pushBackValue(double(i));
    model.mFillOrder[1]->pushBackValue(double(i));
    if (i < 2) model.mFillOrder[2]->pushBackValue(double(i));
    if (i < 2) model.mFillOrder[3]->pushBackValue(uint8_t(7));
  }
  // The argument is the expected number of points. The short double curve turns sparse, while the
  // short integer curve is filled with its last value, 7.
  EXPECT_TRUE(model.checkIfValuesInFillOrderHaveBeenCompressed(3));
  EXPECT_EQ(model.mFillOrder[1]->getDataType(), kind::data_double);
  EXPECT_EQ(model.mFillOrder[2]->getDataType(), kind::sparse_double);
  EXPECT_EQ(model.mFillOrder[3]->size(), 3u);
  EXPECT_EQ(model.mFillOrder[3]->values<uint8_t>()[2], 7);

  // First the last point is removed, then the curves are cut to a common length; the sweep and the
  // curves checked here go from three values to two.
  model.removeLastTimeStep();
  model.makeSureVariablesHaveSameNbOfValues();
  EXPECT_EQ(model.mFillOrder[0]->size(), 2u);
  EXPECT_EQ(model.mFillOrder[1]->size(), 2u);
  EXPECT_EQ(model.mFillOrder[3]->size(), 2u);
}

TEST_F(cCurvePlotParserWsfCommonTest, PropertiesFollowTheNamingRules) {
  // Of these four, just "wsfversion" ends up as a property under its own name. The analysis type
  // goes into a field of the section, and the other two are not stored under the names given.
  model.addSectionProperty("PSF_version", std::string("1"));
  model.addSectionProperty("a.b", 2.0);
  model.addSectionProperty("Analysis Type", std::string("tran"));
  model.addSectionProperty("wsfversion", std::string("1.0"));
  EXPECT_EQ(model.mDataSection->mAnalysisType, curvePlotDataSection::tran);
  const auto* version = model.mDataSection->findStringDefinedProperty("wsfversion");
  ASSERT_NE(version, nullptr);
  EXPECT_EQ(version->text, "1.0");
  EXPECT_EQ(model.mDataSection->findStringDefinedProperty("PSF_version"), nullptr);
  EXPECT_EQ(model.mDataSection->findStringDefinedProperty("a.b"), nullptr);
  EXPECT_EQ(model.mDataSection->findStringDefinedProperty("Analysis Type"), nullptr);

  model.pushBackType("V", kind::data_double, kNoSizes, kNoSizes);
  // The call puts the index of the new curve here. The start value 99 matches no curve, so a call
  // that failed to set it would show in the checks below.
  unsigned n = 99;
  ASSERT_TRUE(model.createScalarVariable("m1", "V", n));
  // "Model" is a property the program has an identifier for and is found by that; "color" is not
  // and is kept by its name.
  model.addVariableProperties(n, {{"Model", "nmos"}, {"color", "red"}}, {}, {});
  const cCurvePlotProperties* list = model.mDataSection->getCurvePropertyPtr(n);
  ASSERT_NE(list, nullptr);
  ASSERT_NE(list->findProperty(curvePlotProperties::property_model), nullptr);
  EXPECT_EQ(list->findProperty(curvePlotProperties::property_model)->text, "nmos");
  EXPECT_NE(list->findStringDefinedProperty("color"), nullptr);
  // Properties are replaced, not added to: empty lists clear the earlier ones. The list may then
  // be absent or empty, and both are accepted.
  model.addVariableProperties(n, {}, {}, {});
  list = model.mDataSection->getCurvePropertyPtr(n);
  EXPECT_TRUE(list == nullptr || list->entries.empty());
}

}  // namespace
