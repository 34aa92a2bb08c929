/*
 * Checks a curve's data type from three sides: the facts that follow from its kind, such as size,
 * complex or sparse; the unit and name it settles on when it is built; and the text lists of
 * enumerated kinds. The enumeration checks share a few objects, so an extension that succeeds is
 * the starting point of the next step, while a refused one must leave the list alone. The last
 * test reads types back as interface records and nests them into a structure.
 */
#include "waveform/model/cCurvePlotDataType.h"

#include <gtest/gtest.h>

#include <list>

namespace {

using namespace ox3;
using namespace ox3::curvePlotProperties;
using namespace ox3::curvePlotDataType;

TEST(cCurvePlotDataTypeTest, KindClassesAndSizes) {
  const struct {
    int kind;
    unsigned bytes;
    bool complex, single, parameterized, sparse, digital;
  } cases[] = {
      {17, 4, false, true, false, false, false},  {19, 8, true, true, false, false, false},
      {20, 16, true, false, false, false, false}, {31, 12, true, true, true, false, false},
      {32, 24, true, false, true, false, false},  {37, 12, false, false, false, true, false},
      {40, 24, true, false, true, false, false},  {61, 9, false, false, false, true, true},
      {64, 9, false, false, true, false, false},  {66, 1, false, false, false, false, false},
      {70, 0, false, false, false, false, false},
  };
  for (const auto& c : cases) {
    // The kinds are cast from plain numbers, so the table pins the numeric values of the
    // enumeration as well as the answers. Renumbering a kind breaks it.
    const cCurvePlotDataType type("x", static_cast<data_type>(c.kind), volt);
    EXPECT_EQ(type.getDataSize(), c.bytes) << c.kind;
    EXPECT_EQ(type.flagComplex(), c.complex) << c.kind;
    EXPECT_EQ(type.flagSinglePrecision(), c.single) << c.kind;
    EXPECT_EQ(type.checkIsParameterizedCurve(), c.parameterized) << c.kind;
    EXPECT_EQ(type.checkIsSparseCurve(), c.sparse) << c.kind;
    EXPECT_EQ(type.checkCurveIsDigital(), c.digital) << c.kind;
  }
  const cCurvePlotDataType member("m", data_double, volt);
  // A structure is as large as its members together, here 3 * 8 = 24 bytes.
  EXPECT_EQ(cCurvePlotDataType::getDataSize(struct_scalar_double, 0, {&member, &member, &member}), 24u);
  // The sizes fit an 8-byte position followed by the digits: 8 + 8 * 1 = 16 for plain digits and 8
  // + 8 * 2 = 24 with strengths.
  EXPECT_EQ(cCurvePlotDataType::getDataSize(sparse_logic_vector, 8), 16u);
  EXPECT_EQ(cCurvePlotDataType::getDataSize(sparse_logic_with_strength, 8), 24u);
  EXPECT_FALSE(cCurvePlotDataType::checkHasConstantDataSize(data_float));
  EXPECT_TRUE(cCurvePlotDataType::checkHasConstantDataSize(data_double));
  EXPECT_TRUE(cCurvePlotDataType::checkHasConstantDataSize(data_constant_size_string_sweep_matrix));
  // The real counterpart of a complex algebraic curve is the real algebraic kind.
  EXPECT_EQ(cCurvePlotDataType("x", double_complex_algebraic, volt).getCorrespondingRealDataType(), double_algebraic);
  EXPECT_EQ(cCurvePlotDataType("x", parameterized_double, volt).getCorrespondingComplexDataType(),
            parameterized_double_complex);
  EXPECT_EQ(cCurvePlotDataType::getCorrespondingParameterizedDataType(data_float_complex), parameterized_float_complex);
  EXPECT_EQ(cCurvePlotDataType("x", double_smith_chart, volt).getXAxisDataType(), data_empty);
  EXPECT_EQ(cCurvePlotDataType("x", double_smith_chart, volt).size(), 3u);
}

TEST(cCurvePlotDataTypeTest, NamesAndUnitsOfNewTypes) {
  // With undefined_unit the unit is taken from the name: V(...) gives volt and i(...) gives
  // ampere. The name V(out) is then dropped, while a type with text_unit keeps its name.
  EXPECT_EQ(cCurvePlotDataType("V(out)", data_double, undefined_unit).unit, volt);
  EXPECT_EQ(cCurvePlotDataType("V(out)", data_double, undefined_unit).name, "");
  EXPECT_EQ(cCurvePlotDataType("x1.net", data_double, text_unit).name, "x1.net");
  const struct {
    const char* name;
    const char* kept;
  } vectorNames[] = {{"tmp(1)", "tmp"}, {"x1:net", ""}, {"x1.net", ""}, {"3.5", ""}, {"bus", "bus"}};
  // For this vector kind the name is cut at the parenthesis, so tmp(1) keeps tmp. A name with a
  // dot or colon is dropped whole, unlike x1.net of the plain double above.
  for (const auto& v : vectorNames) {
    EXPECT_EQ(cCurvePlotDataType(v.name, sparse_logic_vector, text_unit, 4).name, v.kept) << v.name;
  }
  EXPECT_EQ(cCurvePlotDataType("i(r1)", true, false, undefined_unit).kind, data_double_complex);
  EXPECT_EQ(cCurvePlotDataType("i(r1)", true, false, undefined_unit).unit, ampere);

  cCurvePlotDataType a("a", data_double, volt), b("b", data_double, volt);
  // The two volt types count as one type although their names differ; with text_unit the name
  // decides, so c and d are different.
  EXPECT_TRUE(a.checkTypesAreIdentical(b));
  cCurvePlotDataType c("a", data_double, text_unit), d("b", data_double, text_unit);
  EXPECT_FALSE(c.checkTypesAreIdentical(d));
  EXPECT_EQ(c.getUnitTypeOrName(), "a");
  EXPECT_EQ(a.getUnitTypeOrName(), "Volt");
  cCurvePlotDataType imag("", data_double, volt_imaginary), real("", data_double, volt_real);
  // The relation has a direction: the imaginary type is asked about its real partner, and swapping
  // the two gives false.
  EXPECT_TRUE(imag.checkIsImagPartOfReal(real));
  EXPECT_FALSE(real.checkIsImagPartOfReal(imag));
  EXPECT_EQ(imag.unitStr(), "V");
  // An angle has its own unit, so volt is ignored. The overload with a number takes a power of
  // ten: -3 puts the prefix m before V.
  EXPECT_EQ(a.unitFullStr(ox3::derivedCurveFunction::conversion_angle), "degree");
  EXPECT_EQ(a.unitFullStr(-3), "Voltage [mV]");
}

TEST(cCurvePlotDataTypeTest, EnumerationStrings) {
  using strings = std::vector<std::string>;
  // The set yields ON before off, since capitals sort first in ASCII. The pair is written once,
  // with the off text first and in the letter case of ON, and the other text follows.
  EXPECT_EQ(cCurvePlotDataType("s", discrete, no_unit, std::set<std::string>{"ON", "off", "x"}).enumStrings,
            (strings{"OFF", "ON", "x"}));
  // One text of a known pair brings in both: open adds closed, and the pair goes ahead of a
  // although a sorts before it.
  EXPECT_EQ(cCurvePlotDataType("s", discrete, no_unit, std::set<std::string>{"b", "a", "open"}).enumStrings,
            (strings{"closed", "open", "a", "b"}));
  // With both pairs present, closed/open comes first, and On sets the spelling Off for its missing
  // partner.
  EXPECT_EQ(cCurvePlotDataType("s", discrete, no_unit, std::set<std::string>{"On", "closed", "z"}).enumStrings,
            (strings{"closed", "open", "Off", "On", "z"}));

  cCurvePlotDataType digits("s", discrete, no_unit, strings{"0", "1"});
  // The lists share 1, so only 2 is new and goes to the end. Codes 0 and 1 keep their meaning for
  // values stored with them.
  EXPECT_TRUE(digits.extendIfPossibleAndNecessary({"1", "2"}));
  EXPECT_EQ(digits.enumStrings, (strings{"0", "1", "2"}));
  // No text in common means no extension, and the list stays at three texts.
  EXPECT_FALSE(digits.extendIfPossibleAndNecessary({"5", "6", "7"}));
  EXPECT_EQ(digits.enumStrings.size(), 3u);
  cCurvePlotDataType onOff("s", discrete, no_unit, strings{"off", "on"});
  EXPECT_FALSE(onOff.extendIfPossibleAndNecessary({"x"}));
  EXPECT_FALSE(digits.extendIfPossibleAndNecessary({"on", "a"}));
  EXPECT_FALSE(cCurvePlotDataType().extendIfPossibleAndNecessary({}));
  // Positions 0 to 254 name texts, 255 none: a type takes its 255th text
  // but never a 256th.
  strings many;
  for (int i = 0; i < 254; ++i) many.push_back("t" + std::to_string(1000 + i));
  cCurvePlotDataType full("s", discrete, no_unit, many);
  // t1000 and t1001 are known already, so only u needs room and takes position 254.
  EXPECT_TRUE(full.extendIfPossibleAndNecessary({"t1000", "t1001", "u"}));
  EXPECT_EQ(full.enumStrings.size(), 255u);
  EXPECT_FALSE(full.extendIfPossibleAndNecessary({"t1000", "t1001", "v"}));
  EXPECT_EQ(full.enumStrings.size(), 255u);
  // A full type still accepts a list that brings nothing new.
  EXPECT_TRUE(full.extendIfPossibleAndNecessary({"t1000", "u"}));
  std::string last;
  full.getEnumStringValue(254, last);
  EXPECT_EQ(last, "u");
  // Adding to the vector directly bypasses the limit, which shows that code 255 reads as empty
  // even when a text lies at that position.
  full.enumStrings.push_back("w");
  full.getEnumStringValue(255, last);
  EXPECT_EQ(last, "");

  cCurvePlotDataType repeated("s", discrete, no_unit, strings{"a", "b", "a"});
  std::map<std::string, unsigned> map;
  // A repeated text maps to its first position, so a gets 0 and not 2. The empty text maps to 255,
  // the code for none.
  repeated.createEnumStringMap(map);
  EXPECT_EQ(map, (std::map<std::string, unsigned>{{"a", 0}, {"b", 1}, {"", 255}}));
  std::string text = "stale";
  // A position past the end empties the output, so no text of an earlier call survives.
  repeated.getEnumStringValue(7, text);
  EXPECT_EQ(text, "");

  const cCurvePlotDataType ab("s", discrete, no_unit, strings{"a", "b"});
  strings given{"a"};
  // The argument is also an output: a shorter list that agrees with the start of the type's own is
  // filled up from it.
  EXPECT_TRUE(ab.checkTypeEnumCanBeExtended(given));
  EXPECT_EQ(given, (strings{"a", "b"}));
  given = {"a", "c"};
  // Position 1 holds b in the type and c in the list, so one code would stand for two texts.
  EXPECT_FALSE(ab.checkTypeEnumCanBeExtended(given));
  given = {"a", "b", "c"};
  EXPECT_TRUE(ab.checkTypeEnumCanBeExtended(given));
  EXPECT_EQ(given.size(), 3u);
  EXPECT_EQ(ab.checkIsKeyword("CLOSED"), keyword_OPEN_CLOSED);
  // Letter case is ignored, but the trailing space keeps the text from matching.
  EXPECT_EQ(ab.checkIsKeyword("Closed "), no_keyword);
}

TEST(cCurvePlotDataTypeTest, InterfaceRecordsAndMembers) {
  cCurvePlotDataType type("v(a)", data_double, volt);
  std::list<std::string> texts;
  _ox_wp_prop_type record{};
  type.getTypeProperty(0, record, texts);
  EXPECT_EQ(record.prop_type, ox_wp_prop_type_data_type);
  EXPECT_EQ(record.int_value, ox_wp_data_double);
  type.getTypeProperty(1, record, texts);
  EXPECT_EQ(record.prop_type, ox_wp_prop_type_unit);
  EXPECT_EQ(record.data_type, ox_wp_data_int);
  EXPECT_EQ(record.int_value, ox_wp_volt);
  // The record is reset so that an answer left from the unit call cannot pass for the one at
  // position 3, which this type lacks because it has no field name.
  record = _ox_wp_prop_type{};
  type.getTypeProperty(3, record, texts);
  EXPECT_EQ(record.prop_type, ox_wp_prop_invalid);

  cCurvePlotDataType member("gain", data_double, text_unit);
  member.fieldName = "g";
  member.description = "gain of stage";
  // The record first gets an integer unit, so the next call has to switch data_type to string and
  // not just set the text.
  type.getTypeProperty(1, record, texts);
  member.getTypeProperty(1, record, texts);
  EXPECT_EQ(record.data_type, ox_wp_data_string);
  EXPECT_STREQ(record.string_value, "gain");
  member.getTypeProperty(3, record, texts);
  EXPECT_EQ(record.prop_type, ox_wp_prop_type_name);
  EXPECT_STREQ(record.string_value, "g");
  member.getTypeProperty(4, record, texts);
  EXPECT_EQ(record.prop_type, ox_wp_prop_type_description);
  EXPECT_STREQ(record.string_value, "gain of stage");

  cCurvePlotDataType structure("s", struct_scalar_double, no_unit);
  structure.pushBackSubType(&member);
  structure.pushBackSubType(&type);
  // Members are found by unit, or by name where the unit is text: gain and Volt match, the field
  // name g does not, and 0xFFFFFFFF means not found.
  EXPECT_EQ(structure.findSubTypePosition("gain"), 0u);
  EXPECT_EQ(structure.findSubTypePosition("Volt"), 1u);
  EXPECT_EQ(structure.findSubTypePosition("g"), 0xFFFFFFFFu);
  EXPECT_EQ(structure.getDataSize(), 16u);
  EXPECT_EQ(member.getFieldNameOrUnit(), "g");
}

}  // namespace
