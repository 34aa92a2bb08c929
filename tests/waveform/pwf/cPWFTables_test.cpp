/*
 * Checks the string, property and type tables, the functions that turn codes into texts, and the
 * wrapper records that callers fill in. Properties and types refer to names by index into a string
 * table, so adding or reading an entry takes that table as an argument. The tests check which
 * definitions are refused, what an entry looks like in bytes and what comes back after reading.
 * The wrapper tests at the end check who owns the texts and values behind the plain pointers.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/waveform/pwf/pwfRecordTestSupport.h"
#include "tests/waveform/pwf/pwfTestSupport.h"
#include "waveform/pwf/cPWFPropertyTable.h"
#include "waveform/pwf/cPWFStringTable.h"
#include "waveform/pwf/cPWFTypeTable.h"

namespace pwf_1 {
namespace {

using ox3::test::bytesOf;
using ox3::test::hexBytes;

// Indices start at 1 because 0 is reserved for the empty text, which takes no entry. Adding a
// known text again returns its first index.
TEST(PwfStringTable, TextsAreStoredOnce) {
  cPWFStringTable table;
  uint64_t index = 9;
  table.convertToIndex("", index);
  EXPECT_EQ(index, 0u);
  EXPECT_TRUE(table.mEntries.empty());
  table.convertToIndex("v(out)", index);
  EXPECT_EQ(index, 1u);
  table.convertToIndex("time", index);
  EXPECT_EQ(index, 2u);
  table.convertToIndex("v(out)", index);
  EXPECT_EQ(index, 1u);
  // Starts as something else, so the check below proves that index 0 really writes an empty text.
  std::string text = "x";
  EXPECT_TRUE(table.convertToString(0, text));
  EXPECT_EQ(text, "");
  EXPECT_TRUE(table.convertToString(2, text));
  EXPECT_EQ(text, "time");
  EXPECT_FALSE(table.convertToString(3, text));
  EXPECT_EQ(cPWFStringTableEntry(3, {1, 2, 3}).getNumberOfOperands(), 3u);
  // An entry built from operands has no text of its own to return here, so the conversion reports
  // failure.
  EXPECT_FALSE(cPWFStringTableEntry(3, {1, 2, 3}).convertToString(table, text));

  cPWFSerializer s;
  cPWFStringTable abc;
  abc.convertToIndex("abc", index);
  abc.serialize(s);
  EXPECT_EQ(hexBytes(bytesOf(s)), "01 05 01 65 05 01 02 05 03 61 62 63");
  cPWFStringTable back;
  back.deserialize(s);
  EXPECT_TRUE(back.convertToString(1, text));
  EXPECT_EQ(text, "abc");
}

TEST(PwfPropertyTable, NamedAndCodedProperties) {
  cPWFStringTable strings;
  cPWFPropertyTable table;
  pwf_property_type p;
  pwf_initialize_property(&p);
  // Both a code and a name are set, and the name wins: the stored code is 2, and the property
  // reads back as a named one.
  p.mPropertyCode = pwf_property_time;
  p.mName = "corner";
  p.mDoubleValue = 2.5;
  EXPECT_EQ(table.addProperty(strings, p), pwf_ok);
  EXPECT_EQ(table.mEntries[0].mPropertyCode, 2u);
  pwf_initialize_property(&p);
  p.mPropertyCode = pwf_property_version;
  EXPECT_EQ(table.addProperty(strings, p), pwf_ok);
  p.mStringValue = "x";
  // This overload gets no string table, so it has nowhere to put the text "x". It refuses the
  // property and adds nothing.
  EXPECT_EQ(table.addProperty(p), pwf_inconsistent_property_definition);
  EXPECT_EQ(table.mEntries.size(), 2u);

  pwf_property_type out;
  ASSERT_EQ(table.getProperty(strings, 0, out), pwf_ok);
  EXPECT_EQ(out.mPropertyCode, pwf_property_named);
  EXPECT_STREQ(out.mName, "corner");
  EXPECT_EQ(out.mDoubleValue, 2.5);
  ASSERT_EQ(table.getProperty(strings, 1, out), pwf_ok);
  // The record had no name, so the text comes from the property code.
  EXPECT_STREQ(out.mName, "version");
  EXPECT_STREQ(out.mStringValue, "");
  EXPECT_EQ(table.getProperty(strings, 2, out), pwf_end_of_vector);
  // Name index 77 does not exist in the string table. Reading must report that and not return a
  // property without a name.
  table.mEntries.emplace_back(2, 77, 0, 1.0);
  EXPECT_EQ(table.getProperty(strings, 2, out), pwf_string_table_error);

  cPWFSerializer s;
  // The entry has a code, two indices and a double, but only two integers appear in the bytes:
  // with this code, one of the zero indices is left out.
  cPWFPropertyTableEntry(1, 0, 0, 1.0).serialize(s);
  EXPECT_EQ(hexBytes(bytesOf(s)), "05 01 05 00 0e 00 00 00 00 00 00 f0 3f");
}

TEST(PwfTypeTable, DefinitionsConsistencyAndSharing) {
  cPWFStringTable strings;
  cPWFTypeTable types;
  // The record only borrows the member list, which is a parameter and lives until createType has
  // returned.
  auto define = [&](uint32_t unit, const char* name, uint32_t format, int vectorSize,
                    std::vector<unsigned> members, uint64_t& index) {
    pwf_variable_type_type t;
    pwf_initialize_variable_type(&t);
    t.mUnit = static_cast<pwf_type_unit_type>(unit);
    t.mName = name;
    t.mDataFormat = static_cast<pwf_data_format_type>(format);
    t.mVectorSize = vectorSize;
    t.mNbOfSubTypes = static_cast<unsigned>(members.size());
    t.mSubTypes = members.empty() ? nullptr : members.data();
    return types.createType(strings, t, index);
  };
  uint64_t a = 9, b = 9, c = 9;
  EXPECT_EQ(define(4, nullptr, 3, 0, {}, a), pwf_ok);
  // An equal definition returns the existing index and adds no entry.
  EXPECT_EQ(define(4, nullptr, 3, 0, {}, b), pwf_ok);
  EXPECT_EQ(a, b);
  EXPECT_EQ(define(0, nullptr, 3, 0, {}, c), pwf_inconsistent_type_definition);
  // The refused definition still occupies index 1, so "x" becomes index 2 and the type with
  // members index 3. The lookups below depend on these positions.
  EXPECT_EQ(types.mEntries.size(), 2u);
  EXPECT_EQ(define(1, "x", 2, 0, {}, c), pwf_ok);
  EXPECT_EQ(define(2, nullptr, 12, 0, {0, 2}, c), pwf_ok);
  // Members must already exist. Index 4 is the next one to be given out, so the type would refer
  // to itself.
  EXPECT_EQ(define(2, nullptr, 12, 0, {0, 4}, c), pwf_inconsistent_type_definition);
  EXPECT_EQ(define(2, nullptr, 13, 0, {}, c), pwf_inconsistent_type_definition);
  // This format needs a vector size: 0 was refused just above, and 4 is accepted.
  EXPECT_EQ(define(2, nullptr, 13, 4, {}, c), pwf_ok);
  EXPECT_EQ(define(2, nullptr, 16, 0, {}, c), pwf_inconsistent_type_definition);

  pwf_variable_type_type out;
  ASSERT_EQ(types.getType(strings, 2, out), pwf_ok);
  EXPECT_STREQ(out.mName, "x");
  ASSERT_EQ(types.getType(strings, 0, out), pwf_ok);
  EXPECT_STREQ(out.mName, "v");
  ASSERT_EQ(types.getType(strings, 3, out), pwf_ok);
  ASSERT_EQ(out.mNbOfSubTypes, 2u);
  EXPECT_EQ(out.mSubTypes[1], 2u);
  EXPECT_EQ(types.getType(strings, 99, out), pwf_bad_index);

  cPWFSerializer s;
  cPWFTypeTableEntry(4, 0, 3, 0, {}).serialize(s);
  // Unit 4 and format 3 are followed by an empty object vector. The zero name, the zero vector
  // size and the empty member list take no bytes.
  EXPECT_EQ(hexBytes(bytesOf(s)), "05 04 05 03 01 05 00");
  cPWFTypeTable back;
  s.clear();
  types.serialize(s);
  back.deserialize(s);
  // The table is written with its refused entries too, because leaving them out would shift the
  // indices that members refer to.
  ASSERT_EQ(back.mEntries.size(), types.mEntries.size());
  EXPECT_EQ(back.mEntries[3].mSubTypes, (std::vector<uint64_t>{0, 2}));
}

TEST(PwfCodes, TextsAndChecks) {
  EXPECT_TRUE(pwf_check_data_format_is_complex(pwf_format_compressed_double_complex));
  // A number outside the known formats gives false instead of an error.
  EXPECT_FALSE(pwf_check_data_format_is_complex(static_cast<pwf_data_format_type>(20)));
  EXPECT_TRUE(pwf_check_data_format_is_parameterized(pwf_format_double_parameterized_double));
  EXPECT_FALSE(pwf_check_data_format_is_parameterized(pwf_format_uint64));
  EXPECT_EQ(pwf_get_unit_code_as_string(pwf_unit_none), "-");
  // A named unit gets the same text as no unit, because the code alone does not hold its name.
  EXPECT_EQ(pwf_get_unit_code_as_string(pwf_unit_named), "-");
  EXPECT_EQ(pwf_get_data_format_code_as_string(pwf_format_sparse_logic), "");
  EXPECT_EQ(pwf_get_porperty_code_as_string(pwf_property_owner), "pwner");
  pwf_property_type p;
  pwf_initialize_property(&p);
  p.mPropertyCode = pwf_property_named;
  // With a named property and no name set, the text is empty and the null pointer is not followed.
  EXPECT_EQ(pwf_get_porperty_code_as_string(p), "");
  p.mName = "n";
  EXPECT_EQ(pwf_get_porperty_code_as_string(p), "n");
  EXPECT_EQ(getReturnCodeText(static_cast<pwf_return_code_type>(17), "", ""), "invalid return code");
  EXPECT_EQ(getReturnCodeText(pwf_file_access_error, "", "gone"), "file access error ( gone )");
  pwf_curve_type curve;
  pwf_initialize_curve(&curve);
  EXPECT_EQ(curve.mTypeIndex, -1);
  EXPECT_EQ(curve.mXAxisTypeIndex, -1);
  EXPECT_EQ(curve.mExpression.mExpressionKind, 0);
  // Initializing a null pointer must do nothing, so reaching the end of the test is the check.
  pwf_initialize_curve(nullptr);
}

}  // namespace
}  // namespace pwf_1

#include "waveform/pwf/cPWFInterfaceRecords.h"

namespace pwf_1 {
namespace {

// The plain records hold bare pointers, so the wrappers keep copies behind them. Changing the
// source string or copying the wrapper must not leave two objects sharing one text.
TEST(PwfInterfaceRecords, WrappersKeepTheirTexts) {
  std::string name = "tran";
  cPWFInterfaceSection section(name);
  name = "changed";
  EXPECT_STREQ(section.mName, "tran");
  cPWFInterfaceSection copied(section);
  EXPECT_STREQ(copied.mName, "tran");
  EXPECT_NE(copied.mName, section.mName);
  // The setter keeps null as null, while the curve constructor below turns a null name into an
  // empty text.
  section.setName(static_cast<const char*>(nullptr));
  EXPECT_EQ(section.mName, nullptr);

  cPWFInterfaceCurve curve(static_cast<const char*>(nullptr), 3, 1);
  EXPECT_STREQ(curve.mName, "");
  EXPECT_EQ(curve.mXAxisTypeIndex, -1);

  cPWFInterfaceVarType type(pwf_unit_v, pwf_format_double, 0);
  type.setDataFormat("double");
  EXPECT_EQ(type.mDataFormat, pwf_format_double);
  // The format text is matched with its case, and an unknown text resets the format to none
  // instead of keeping the previous double.
  type.setDataFormat("Double");
  EXPECT_EQ(type.mDataFormat, pwf_format_none);
  // Giving a type a name also switches its unit from volts to named.
  type.setName("x");
  EXPECT_EQ(type.mUnit, pwf_unit_named);

  cPWFInterfaceProperty named("corner", static_cast<const char*>(nullptr), 1.0);
  EXPECT_EQ(named.mPropertyCode, pwf_property_named);
  EXPECT_STREQ(named.mStringValue, "");
  cPWFInterfaceProperty coded(pwf_property_title, "t", PWF_UNDEFINED_DOUBLE);
  // The cast selects the constructor that takes a plain record, not the copy constructor.
  cPWFInterfaceProperty fromRecord(static_cast<const pwf_property_type&>(coded));
  EXPECT_EQ(fromRecord.mPropertyCode, pwf_property_title);
  EXPECT_STREQ(fromRecord.mStringValue, "t");

  cPWFInterfaceValues values(std::vector<double>{1.0, 2.0, 3.0});
  cPWFInterfaceValues copy(values);
  // Each copy points to its own array; a copied pointer would refer to memory owned by the source.
  EXPECT_NE(copy.mDoubleYVector, values.mDoubleYVector);
  EXPECT_EQ(copy.mDoubleYVector[2], 3.0);
  cPWFInterfaceValues assigned;
  assigned = values;
  EXPECT_EQ(assigned.mNbOfValues, 3u);
  EXPECT_EQ(assigned.mDoubleYVector[0], 1.0);
  EXPECT_EQ(assigned.mDataFormat, pwf_format_none);
  double* scratch = assigned.resizeTmpDoubleVector(2);
  // Requests for 2 and then 3 doubles return the same memory, so asking for no more than the three
  // values already held does not move it.
  EXPECT_EQ(scratch, assigned.resizeTmpDoubleVector(3));
}

}  // namespace
}  // namespace pwf_1
