/*
 * Pins down the behaviour of the cDeviceProperty record: the data type decides whether a value
 * lives in integerValue, realValue or text, and the tests follow that value through reading,
 * writing, comparing, toggling and conversion to text. Many tests walk a table of plain numbers
 * through one method, so that both sides of a range boundary can be checked. The small helpers
 * near the top turn these numbers into enum values and build records whose other fields keep their
 * defaults. The tests share no changing state and may run in any order; one of them sets the
 * locale environment inside a block of its own.
 */
#include "devices/model/cDeviceProperty.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "tests/devices/devicePropertyTestSupport.h"
#include "tests/support/oxTestEnvironment.h"

namespace ox3 {
namespace {

using test::propertyType;
using namespace deviceProperty;

// A quiet NaN compares unequal to everything, itself included, so checks for it have to use
// std::isnan and not an equality test.
const double nan = std::numeric_limits<double>::quiet_NaN();

// The cast lets a table hold plain integers and lets a loop count through the data types, which
// enumerators alone would not allow.
property_data_type dataType(int number) { return static_cast<property_data_type>(number); }
// The factor table also sends 99 through this cast and expects the neutral factor 1 for it.
property_unit_type unit(int number) { return static_cast<property_unit_type>(number); }

// Sets just the three fields that integer reading depends on; kind, unit, text and realValue stay
// as the default constructor leaves them. Without a third argument the index is noIndex, so a case
// about single bits or packed fields has to pass one.
cDeviceProperty withValue(int type, int64_t value, uint32_t index = cDeviceProperty::noIndex) {
  cDeviceProperty p;
  p.dataType = dataType(type);
  p.integerValue = value;
  p.index = index;
  return p;
}

// Applied both to a new record and to one after clear(), so the two must end in the same state.
// Note that a cleared record is writable and enabled, and that its status is -1 and not 0.
void expectCleared(const cDeviceProperty& p) {
  EXPECT_FALSE(p.updateBeforeShow);
  EXPECT_TRUE(p.writable);
  EXPECT_TRUE(p.enabled);
  EXPECT_TRUE(p.oid.empty());
  // All ones means unset. Zero could not play that part, since these tests use 0 as an ordinary
  // index.
  for (uint32_t index : {p.crateIndex, p.slotIndex, p.channelIndex, p.index, p.auxIndex1}) {
    EXPECT_EQ(index, 0xFFFFFFFFu);
  }
  EXPECT_EQ(p.status, -1);
  EXPECT_EQ(p.unit, 0);
  EXPECT_EQ(p.type, 0);
  EXPECT_EQ(p.name, "");
  EXPECT_EQ(p.dataType, 0);
  EXPECT_EQ(p.text, "");
  EXPECT_EQ(p.integerValue, 0);
  EXPECT_EQ(p.realValue, 0.0);
}

// After the check of the default state, each field that expectCleared looks at is moved off its
// default before clear() runs, so a member that clear() left out would show up.
TEST(DeviceProperty, ClearedRecordHasNoValueAndUnsetIndices) {
  cDeviceProperty p;
  expectCleared(p);
  EXPECT_EQ(p.getValueAsString(true), "");
  // A refused read must leave the caller's variable alone; 42 is there to be found again
  // afterwards.
  int value = 42;
  EXPECT_FALSE(p.getValueAsInteger(value));
  EXPECT_EQ(value, 42);

  // Built with a real number, so that the kind, the data type and realValue also hold something
  // that clear() has to remove.
  p = cDeviceProperty(propertyType(189), 2.5);
  p.oid = {1, 3, 6};
  p.updateBeforeShow = true;
  p.writable = p.enabled = false;
  p.crateIndex = p.slotIndex = p.channelIndex = p.index = p.auxIndex1 = 3;
  p.status = status_ok;
  p.unit = unit_V;
  p.name = "n";
  p.text = "t";
  p.integerValue = 9;
  p.clear();
  expectCleared(p);
}

// The arguments pick the constructor and with it the data type: a kind alone leaves it undefined,
// an added int gives data_int32, a double gives data_double, and two texts give a named text
// record of kind 3.
TEST(DeviceProperty, ConstructorsSetKindDataTypeAndValue) {
  const cDeviceProperty byKind(type_vmeas);
  EXPECT_EQ(byKind.type, 182);
  EXPECT_EQ(byKind.dataType, data_undefined);

  const cDeviceProperty integer(type_named_integer, -5);
  EXPECT_EQ(integer.dataType, data_int32);
  EXPECT_EQ(integer.integerValue, -5);  // sign-extended
  EXPECT_EQ(integer.index, cDeviceProperty::noIndex);

  const cDeviceProperty real(type_vset, 1.25);
  EXPECT_EQ(real.dataType, data_double);
  EXPECT_EQ(real.realValue, 1.25);

  const cDeviceProperty named("Connection", "serial:///dev/ttyS0");
  EXPECT_EQ(named.type, 3);
  EXPECT_EQ(named.dataType, data_text);
  EXPECT_EQ(named.name, "Connection");
  EXPECT_EQ(named.text, "serial:///dev/ttyS0");
  EXPECT_EQ(named.getValueAsString(true), "serial:///dev/ttyS0");
}

// Data types 0 to 27 are all tried, so the ranges are hit at both edges. They do not overlap, and
// type 15 belongs to none of the three although it lies between two flag types.
TEST(DeviceProperty, ClassifiesEveryDataType) {
  for (int type = 0; type <= 27; ++type) {
    cDeviceProperty p;
    p.dataType = dataType(type);
    SCOPED_TRACE(type);
    EXPECT_EQ(p.checkIsReal(), type >= 1 && type <= 3);
    EXPECT_EQ(p.checkIsFlag(), (type >= 10 && type <= 14) || type == 16);
    EXPECT_EQ(p.checkIsEnum(), type >= 17 && type <= 26);
    // Conversion has to come last, because it changes dataType and the three checks above need the
    // original. Types 4 to 7 move up by 13, so 4 becomes 17 and 7 becomes 20; the other types stay
    // as they are.
    p.convertToEnum();
    EXPECT_EQ(p.dataType, type >= 4 && type <= 7 ? type + 13 : type);
  }
}

// A kind is mapped to the one that represents its group, and that one need not lie inside the
// group: 222 and 230 map to 195, 273 and 294 to 321. A group can also have a hole, as 433 stands
// for itself while 432 and 434 map to 323. Kinds such as 0 and 5000 are returned unchanged.
TEST(DeviceProperty, BaseTypeOfGroupBoundaries) {
  const struct {
    int kind;
    int base;
  } cases[] = {{221, 221}, {222, 195}, {230, 195},  {231, 231}, {234, 234}, {235, 180}, {272, 180},
               {273, 321}, {294, 321}, {295, 295},  {296, 295}, {308, 295}, {351, 351}, {352, 345},
               {365, 345}, {426, 323}, {432, 323},  {433, 433}, {434, 323}, {435, 435}, {436, 435},
               {443, 435}, {444, 188}, {452, 188},  {466, 466}, {467, 466}, {481, 466}, {482, 482},
               {483, 482}, {496, 482}, {497, 531},  {512, 531}, {513, 513}, {514, 513}, {517, 513},
               {518, 518}, {0, 0},     {5000, 5000}};
  for (const auto& c : cases) {
    // One table serves the static and the member form, so the two cannot drift apart unnoticed.
    EXPECT_EQ(cDeviceProperty::getBaseType(propertyType(c.kind)), c.base) << c.kind;
    EXPECT_EQ(cDeviceProperty(propertyType(c.kind)).getBaseType(), c.base) << c.kind;
  }
}

// Similar records have kinds of the same family and agree in data type, slot and channel. By the
// table of base types, 235 and 272 share base 180 while 273 has 321, so the pair 235 and 273 fails
// although the rest matches.
TEST(DeviceProperty, SimilarMeansSameFamilyDataTypeAndAddress) {
  // Crate 0 and slot 2 are fixed here, so a pair differs just in what its arguments say; the slot
  // is varied by hand at the end.
  auto make = [](int type, int data, uint32_t channel, uint32_t index) {
    cDeviceProperty p(propertyType(type));
    p.dataType = dataType(data);
    p.crateIndex = 0;
    p.slotIndex = 2;
    p.channelIndex = channel;
    p.index = index;
    return p;
  };
  const cDeviceProperty on = make(235, 10, 1, 3);
  EXPECT_TRUE(on.checkAreSimilar(make(272, 10, 1, 11)));  // index not compared
  // Kinds 458 and 461 count as one family. Kind 462 does not belong to it, even with the same data
  // type and address.
  EXPECT_TRUE(make(458, 21, 1, 0).checkAreSimilar(make(461, 21, 1, 3)));
  EXPECT_FALSE(make(458, 21, 1, 0).checkAreSimilar(make(462, 21, 1, 0)));
  EXPECT_FALSE(on.checkAreSimilar(make(235, 10, 2, 3)));
  EXPECT_FALSE(on.checkAreSimilar(make(235, 11, 1, 3)));
  EXPECT_FALSE(on.checkAreSimilar(make(273, 10, 1, 3)));
  cDeviceProperty otherSlot = make(235, 10, 1, 3);
  otherSlot.slotIndex = 3;
  EXPECT_FALSE(on.checkAreSimilar(otherSlot));
}

// The data type decides which fields count. Types 1 and 2 compare realValue, types 3, 9 and 14
// react to the text, types 4 and 15 to integerValue, and types 10 and 19 also need the same index.
// Two identical records of type 0 are still unequal, as there is no value to compare.
TEST(DeviceProperty, ValuesAreComparedByDataType) {
  auto make = [](int type, int64_t integer, double real, const std::string& text, uint32_t index) {
    cDeviceProperty p = withValue(type, integer, index);
    p.realValue = real;
    p.text = text;
    return p;
  };
  const struct {
    int type;
    cDeviceProperty other;  // differs from the base record in one field
    bool equal;
  } cases[] = {
      {2, make(2, 9, 1.5, "x", 9), true},    {2, make(2, 1, 2.5, "t", 1), false},
      {1, make(1, 1, 1.5, "t", 1), true},    {9, make(9, 9, 9.0, "t", 9), true},
      {9, make(9, 1, 1.5, "u", 1), false},   {3, make(3, 1, 1.5, "u", 1), false},
      {8, make(8, 1, 1.5, "t", 7), true},    {14, make(14, 1, 1.5, "u", 1), false},
      {4, make(4, 1, 9.0, "u", 7), true},    {15, make(15, 2, 1.5, "t", 1), false},
      {10, make(10, 1, 1.5, "t", 2), false},  // flags: the index matters
      {10, make(10, 1, 9.0, "u", 1), true},  {19, make(19, 1, 1.5, "t", 2), false},
      {21, make(21, 1, 1.5, "t", 1), false},  // packed fields never compare equal
      {0, make(0, 1, 1.5, "t", 1), false},
  };
  for (const auto& c : cases) {
    // The base record takes the data type of its row, so a difference can come just from the value
    // fields or the index.
    const cDeviceProperty base = make(c.type, 1, 1.5, "t", 1);
    EXPECT_EQ(base.checkValuesAreEqual(c.other), c.equal) << c.type;
  }
  // Comparing a record with itself shows that there is no shortcut for the same object: NaN
  // differs from NaN, so the result is false.
  const cDeviceProperty notANumber = make(2, 0, nan, "", 0);
  EXPECT_FALSE(notANumber.checkValuesAreEqual(notANumber));
}

// Whether a value can be edited follows from its kind. The editable list holds direct neighbours
// of read-only kinds, for instance 89 between 88 and 90, so a range that is off by one fails here.
TEST(DeviceProperty, ReadOnlyKinds) {
  const int readOnly[] = {29,  32,  79,  88,  90,  165, 180, 184, 186, 187, 314, 317, 318,
                          321, 324, 326, 332, 397, 399, 466, 481, 518, 520, 521, 525, 526,
                          528, 530, 532, 538, 573, 575, 576, 583, 586, 589, 620, 651, 665};
  const int editable[] = {0,   20,  28,  30,  31,  78,  89,  91,  164, 166, 179, 185, 188, 189, 191,
                          313, 315, 316, 319, 320, 325, 333, 396, 398, 400, 465, 482, 519, 522, 524,
                          527, 531, 533, 537, 572, 574, 577, 582, 587, 588, 621, 650, 666, -1};
  for (int k : readOnly) {
    cDeviceProperty p(propertyType(k));
    p.setReadWriteFromType();
    EXPECT_FALSE(p.writable) << k;
  }
  for (int k : editable) {
    cDeviceProperty p(propertyType(k));
    // A new record is already writable. Starting from false proves that the method switches the
    // flag on as well as off, and does not merely leave it alone.
    p.writable = false;
    p.setReadWriteFromType();
    EXPECT_TRUE(p.writable) << k;
  }
}

// The category is written for some kinds and left alone for others. Starting from 77 tells the two
// apart: 237 leaves 77 in place, while 240 sets 1 and 253 sets 2.
TEST(DeviceProperty, ErrorFlagClassification) {
  constexpr unsigned untouched = 77;
  const struct {
    int kind;
    bool isError;
    bool isInverted;
    unsigned category;
  } cases[] = {
      {237, true, false, untouched},  {242, true, false, untouched},
      {251, true, false, untouched},  {266, true, false, untouched},
      {297, true, false, untouched},  {304, true, false, untouched},
      {353, true, false, untouched},  {365, true, false, untouched},
      {447, true, false, untouched},  {469, true, false, untouched},
      {536, true, false, untouched},  {277, true, true, untouched},
      {285, true, true, untouched},   {236, false, true, untouched},
      {280, false, true, 1},          {240, false, false, 1},
      {472, false, false, 1},         {361, false, false, 1},
      {253, false, false, 2},         {268, false, false, 2},
      {517, false, false, 2},         {438, false, true, 5},
      {484, false, true, 5},          {496, false, true, 5},
      {485, false, false, untouched}, {235, false, false, untouched},
      {0, false, false, untouched},   {361 + 1000, false, false, untouched},
  };
  for (const auto& c : cases) {
    // Both flags start as true, so a call that forgets to write false is caught. Unlike the
    // category, they have to be assigned for each kind.
    bool isError = true;
    bool isInverted = true;
    unsigned category = untouched;
    cDeviceProperty::checkDefinesErrorFlag(propertyType(c.kind), isError, isInverted, category);
    EXPECT_EQ(isError, c.isError) << c.kind;
    EXPECT_EQ(isInverted, c.isInverted) << c.kind;
    EXPECT_EQ(category, c.category) << c.kind;
  }
}

// The eight error codes are scattered, so they are spelled out instead of being given as a range.
// Starting at -1 includes the status of a cleared record, which is no error.
TEST(DeviceProperty, ErrorStatusCodes) {
  for (int status = -1; status <= 32; ++status) {
    const bool error = status == 1 || status == 6 || status == 7 || status == 10 || status == 11 ||
                       status == 12 || status == 24 || status == 29;
    EXPECT_EQ(cDeviceProperty::checkStatusDefinesError(static_cast<device_status_type>(status)),
              error)
        << status;
  }
}

TEST(DeviceProperty, UnitFactorsNormaliseRealValues) {
  const struct {
    int unit;
    double factor;
  } factors[] = {{0, 1}, {1, 1},     {2, 1e-3}, {3, 1e-6}, {4, 1e-9},
                 {5, 1}, {15, 1e-3}, {16, 1},   {99, 1}};
  for (const auto& f : factors) {
    // An exact comparison works here because a factor is expected to be the very literal in the
    // table; the scaled results below may carry a rounding error and are compared with a
    // tolerance.
    EXPECT_EQ(cDeviceProperty::getNormFactor(unit(f.unit)), f.factor) << f.unit;
  }
  cDeviceProperty current(type_imeas, 0.0015);
  current.unit = unit_mA;
  EXPECT_DOUBLE_EQ(current.getNormalizedDoubleValue(), 1.5);
  current.unit = unit_uA;
  current.setNormalizedDoubleValue(250);
  EXPECT_DOUBLE_EQ(current.realValue, 250e-6);
}

// defineUnit and defineUnitHV agree on each row. defineUnitLV differs for kinds 199 and 586, which
// get unit 1 in place of 2; with factors 1 and 0.001, a mix-up would change a shown value a
// thousandfold. Kinds without a default, such as 0 and 700, get unit 0.
TEST(DeviceProperty, DefaultUnitsOfKinds) {
  const struct {
    int kind;
    int hv;
    int lv;
  } cases[] = {{165, 16, 16}, {399, 16, 16}, {182, 5, 5}, {650, 5, 5}, {522, 5, 5},
               {184, 2, 2},   {199, 2, 1},   {586, 2, 1}, {588, 2, 2}, {185, 10, 10},
               {624, 10, 10}, {187, 7, 7},   {193, 6, 6}, {203, 1, 1}, {211, 15, 15},
               {578, 9, 9},   {519, 11, 11}, {221, 3, 3}, {649, 3, 3}, {320, 12, 12},
               {411, 13, 13}, {574, 14, 14}, {190, 0, 0}, {0, 0, 0},   {700, 0, 0}};
  for (const auto& c : cases) {
    cDeviceProperty p(propertyType(c.kind));
    EXPECT_EQ(cDeviceProperty::defineUnit(p.type), c.hv) << c.kind;
    EXPECT_EQ(cDeviceProperty::defineUnitHV(p.type), c.hv) << c.kind;
    EXPECT_EQ(cDeviceProperty::defineUnitLV(p.type), c.lv) << c.kind;
    // The member forms store their result in the record, so the second call has to overwrite the
    // unit that this one leaves behind.
    p.defineUnitLV();
    EXPECT_EQ(p.unit, c.lv) << c.kind;
    p.defineUnit();
    EXPECT_EQ(p.unit, c.hv) << c.kind;
  }
}

// A packed field is a few bits of integerValue that start at bit number index. Writing 2 at index
// 4 into 0xFF first clears bits 4 and 5, giving 0xCF, and then adds 0x20, giving 0xEF.
TEST(DeviceProperty, PackedFieldsReplaceOnlyTheirBits) {
  cDeviceProperty twoBits = withValue(data_field_2bit, 0xFF, 4);
  // The kind takes part in the conversion to text, and kind 0 gives an empty text whatever the
  // value is. Without this line the string check below would fail.
  twoBits.type = type_channel_control_on;
  EXPECT_TRUE(twoBits.setIntegerValue(2));
  EXPECT_EQ(twoBits.integerValue, 0xEF);
  int read = -1;
  ASSERT_TRUE(twoBits.getValueAsInteger(read));
  EXPECT_EQ(read, 2);
  EXPECT_EQ(twoBits.getValueAsString(true), "2");

  cDeviceProperty oneBit = withValue(data_field_1bit, 0, 31);
  oneBit.type = type_channel_control_on;
  EXPECT_TRUE(oneBit.setIntegerValue(3));  // only bit 0 of the value counts
  // At index 31 the result has to be the positive number 2147483648. A shift done in a signed
  // 32-bit type could turn negative when widened.
  EXPECT_EQ(oneBit.integerValue, int64_t{1} << 31);
  EXPECT_EQ(oneBit.getValueAsString(true), "1");

  // data_uint32 is not a packed type, so index 4 plays no part and the whole integerValue is
  // replaced.
  cDeviceProperty plain = withValue(data_uint32, 0xFF, 4);
  EXPECT_TRUE(plain.setIntegerValue(-2));
  EXPECT_EQ(plain.integerValue, -2);
}

// A field has to fit into the 64-bit word as a whole. Two bits at index 62 fill bits 62 and 63 and
// are accepted; index 63 would need a bit 64 and is refused.
TEST(DeviceProperty, PackedFieldOutsideTheWordIsRefused) {
  // An unset index must neither shift out of range nor report success.
  cDeviceProperty field = withValue(data_field_2bit_a, 0x55, cDeviceProperty::noIndex);
  // With a kind set, the empty text further down can come just from the bad index.
  field.type = type_channel_control_on;
  EXPECT_FALSE(field.setIntegerValue(3));
  EXPECT_EQ(field.integerValue, 0x55);
  int read = 9;
  EXPECT_FALSE(field.getValueAsInteger(read));
  EXPECT_EQ(read, 9);
  EXPECT_EQ(field.getValueAsString(true), "");

  cDeviceProperty top = withValue(data_field_2bit_c, 0, 62);
  EXPECT_TRUE(top.setIntegerValue(3));
  // The field covers the sign bit, so integerValue is negative here and the bit patterns are
  // compared as unsigned numbers.
  EXPECT_EQ(static_cast<uint64_t>(top.integerValue), uint64_t{3} << 62);
  top.index = 63;
  EXPECT_FALSE(top.setIntegerValue(1));
}

// The signed and the unsigned reader accept the same data types but part ways on negative numbers:
// -7 is returned by the first and refused by the second. Packed types shift and mask, so 0b1100 at
// index 2 gives 3. Types 0, 2, 8, 9 and 14 are refused by both.
TEST(DeviceProperty, ValueAsIntegerByDataType) {
  const int64_t negative = -7;
  const struct {
    int type;
    int64_t value;
    uint32_t index;
    bool signedOk;
    int signedValue;
    bool unsignedOk;
    unsigned unsignedValue;
  } cases[] = {
      {4, 0x1'0000'0005, 0, true, 5, true, 5},  // low 32 bits
      {5, 12, 0, true, 12, true, 12},
      {6, negative, 0, true, -7, false, 0},
      {7, 9, 0, true, 9, true, 9},
      {10, 0xF0, 0, true, 0xF0, true, 0xF0},
      {12, negative, 0, true, -7, false, 0},
      {13, 3, 0, true, 3, true, 3},
      {15, 6, 0, true, 6, true, 6},
      {16, 6, 0, true, 6, true, 6},
      {17, 2, 0, true, 2, true, 2},
      {19, negative, 0, true, -7, false, 0},
      {20, 4, 0, true, 4, true, 4},
      {21, 0b1000, 3, true, 1, true, 1},
      {22, 0b1100, 2, true, 3, true, 3},
      {25, 0b1100, 2, true, 3, true, 100000},  // no common value
      {26, 0b0100, 2, true, 1, true, 1},
      {0, 5, 0, false, 0, false, 0},
      {2, 5, 0, false, 0, false, 0},
      {8, 5, 0, false, 0, false, 0},
      {9, 5, 0, false, 0, false, 0},
      {14, 5, 0, false, 0, false, 0},
  };
  for (const auto& c : cases) {
    const cDeviceProperty p = withValue(c.type, c.value, c.index);
    // A refused read is expected to leave the 0 given here, so the value checks below hold for
    // failures as well.
    int signedValue = 0;
    unsigned unsignedValue = 0;
    EXPECT_EQ(p.getValueAsInteger(signedValue), c.signedOk) << c.type;
    EXPECT_EQ(signedValue, c.signedValue) << c.type;
    EXPECT_EQ(p.getValueAsInteger(unsignedValue), c.unsignedOk) << c.type;
    EXPECT_EQ(unsignedValue, c.unsignedValue) << c.type;
  }
}

// Flag words test the bit named by the index. Plain integers do the same but fall back to a
// non-zero test when the index is out of range: 9999999 still counts as a bit number, 10000000 no
// longer does. Type 10 has no such fallback and gives false without an index, even for the value
// 1.
TEST(DeviceProperty, BoolValueByDataTypeAndIndex) {
  const uint32_t none = cDeviceProperty::noIndex;
  const struct {
    int type;
    int64_t value;
    uint32_t index;
    std::string text;
    bool expected;
  } cases[] = {
      {10, 0b100, 2, "", true},
      {10, 0b100, 1, "", false},
      {11, int64_t{1} << 40, 40, "", true},  // full 64-bit flag words
      {4, 0b100, 9999999, "", false},        // largest accepted index, no such bit
      {4, 5, none, "", true},                // no index: non-zero test
      {4, 0, none, "", false},
      {7, 1, 10000000, "", true},
      {10, 1, none, "", false},
      {8, 1, 0, "", false},
      {9, 1, 0, "1", false},
      {14, 0, 4, "1 0", true},  // blanks removed, hexadecimal 0x10
      {14, 0, 0, "1 0", false},
      {14, 0xFF, 0, "zz", false},
      {17, 3, 3, "", true},  // enumeration: value equals index
      {19, 3, 1, "", false},
      {21, 0b10, 1, "", false},  // packed fields are not read as booleans
      {2, 1, 0, "", false},
  };
  for (const auto& c : cases) {
    cDeviceProperty p = withValue(c.type, c.value, c.index);
    // Type 14 takes its bits from the text and not from integerValue, which is why 0xFF together
    // with the unreadable text "zz" still gives false.
    p.text = c.text;
    EXPECT_EQ(p.getBoolValue(), c.expected) << c.type << " " << c.index;
  }
}

// The result tells whether integerValue was changed. A bit is flipped on its own, so bit 1 turns
// 0b101 into 0b111, while a whole value becomes 0 if it was non-zero and 1 if it was 0. Index 64
// is refused and not treated as the whole value. Index 1000000 already means the whole value here,
// whereas reading still takes 9999999 as a bit number.
TEST(DeviceProperty, ToggleFlipsOneBitOrTheWholeValue) {
  const uint32_t none = cDeviceProperty::noIndex;
  const struct {
    int type;
    int64_t value;
    uint32_t index;
    bool result;
    int64_t after;
  } cases[] = {
      {10, 0b101, 1, true, 0b111},
      {16, 0b101, 0, true, 0b100},
      {13, 0, 63, true, std::numeric_limits<int64_t>::min()},
      {6, 7, none, true, 0},
      {6, 0, none, true, 1},
      {4, 7, 1000000, true, 0},  // above the toggle limit: whole value
      {6, 0, 64, false, 0},      // no such bit
      {10, 7, none, false, 7},
      {17, 2, 1, false, 2},
      {21, 1, 0, false, 1},
  };
  for (const auto& c : cases) {
    cDeviceProperty p = withValue(c.type, c.value, c.index);
    EXPECT_EQ(p.toogleBoolValue(), c.result) << c.type << " " << c.index;
    EXPECT_EQ(p.integerValue, c.after) << c.type << " " << c.index;
  }
}

// The text is read as one hexadecimal number, with or without 0x, after blanks, tabs and line ends
// are dropped. A text with nothing left, or with one wrong character as in "12g", is refused as a
// whole.
TEST(DeviceProperty, HexTextFlags) {
  cDeviceProperty p;
  const struct {
    std::string text;
    bool ok;
    unsigned long long value;
  } cases[] = {{"80 00", true, 0x8000}, {"\t0xff\n", true, 0xFF}, {"", false, 0},
               {"  ", false, 0},        {"12g", false, 0},        {"DeadBeef", true, 0xDEADBEEF}};
  for (const auto& c : cases) {
    p.text = c.text;
    unsigned long long value = 0;
    EXPECT_EQ(p.convertStringToUint(value), c.ok) << c.text;
    // The output is compared after success alone; what it holds after a failure is not laid down
    // here.
    if (c.ok) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
  // 0x8000 has bit 15 and no other, so 14 must be off. Bit 200 lies outside the 64-bit word and
  // has to give false and not an undefined shift.
  p.text = "80 00";
  EXPECT_TRUE(p.convertStringToFlag(15));
  EXPECT_FALSE(p.convertStringToFlag(14));
  EXPECT_FALSE(p.convertStringToFlag(200));
  p.text = "x";
  EXPECT_FALSE(p.convertStringToFlag(0));
}

// The result says whether the stored value changed, not whether the text could be read. Entering
// 1.5 twice gives false the second time, just like the unreadable "volts", so a caller cannot tell
// these two apart by the result.
TEST(DeviceProperty, ValueFromStringReportsChanges) {
  cDeviceProperty current(type_iset, 0.0);
  current.unit = unit_mA;
  // Input is taken in the shown unit, so 1.5 with mA is stored as 0.0015.
  EXPECT_TRUE(current.setValueFromString("1.5"));
  EXPECT_DOUBLE_EQ(current.realValue, 0.0015);
  EXPECT_FALSE(current.setValueFromString("1.5"));
  EXPECT_FALSE(current.setValueFromString("volts"));
  EXPECT_DOUBLE_EQ(current.realValue, 0.0015);
  {
    // Where the locale's decimal sign is the point, a comma makes no number.
    test::oxTestEnvironment environment;
    environment.set("LC_ALL", "C");
    EXPECT_FALSE(current.setValueFromString("2,5"));
  }
  // A change is reported, which shows that the refused text with the comma had not been taken as
  // 2.5.
  EXPECT_TRUE(current.setValueFromString("2.5"));
  EXPECT_DOUBLE_EQ(current.realValue, 0.0025);
  EXPECT_EQ(current.dataType, data_double);

  cDeviceProperty unknown(type_vset, nan);
  EXPECT_TRUE(unknown.setValueFromString("nan"));  // NaN always counts as a change
  EXPECT_TRUE(unknown.setValueFromString("2"));
  EXPECT_EQ(unknown.realValue, 2.0);

  const struct {
    int type;
    std::string input;
    bool changed;
    int64_t integer;
    std::string text;
  } cases[] = {
      {4, "17", true, 17, ""}, {4, "-1", false, 5, ""},    {15, "#1F", true, 31, ""},
      {5, "5", false, 5, ""},  {6, "-12", true, -12, ""},  {8, "x", false, 5, ""},
      {7, "5", false, 5, ""},  {9, "abc", true, 5, "abc"}, {9, "", false, 5, ""},
      {10, "1", false, 5, ""}, {17, "1", false, 5, ""},    {0, "1", false, 5, ""},
  };
  for (const auto& c : cases) {
    // Each record starts with 5 and no text. Entering 5 again is therefore no change, and refused
    // input must leave the 5 behind. Type 4 refuses -1 while type 6 takes -12, and type 15 reads
    // "#1F" as hexadecimal 31.
    cDeviceProperty p = withValue(c.type, 5);
    EXPECT_EQ(p.setValueFromString(c.input), c.changed) << c.type << " " << c.input;
    EXPECT_EQ(p.integerValue, c.integer) << c.type << " " << c.input;
    EXPECT_EQ(p.text, c.text) << c.type << " " << c.input;
    EXPECT_EQ(p.dataType, c.type);
  }
}

// Several values are folded into one record. Equal ones give a plain number; different ones give a
// text from smallest to largest, whatever their order in the list; an empty list gives a plain 0.
TEST(DeviceProperty, IntegerIntervals) {
  cDeviceProperty p(type_adc_filter_size);
  p.defineIntInterval({5, 5});
  EXPECT_EQ(p.dataType, data_int64);
  EXPECT_EQ(p.integerValue, 5);

  p.defineIntInterval({3, -2, 7});
  EXPECT_EQ(p.dataType, data_int64_interval);
  EXPECT_EQ(p.text, "-2 .. 7");
  EXPECT_EQ(p.integerValue, 0);
  EXPECT_EQ(p.getValueAsString(true), "-2 .. 7");

  // With a 9 here and the interval from the call before, the empty list has to reset both the
  // number and the data type.
  p.integerValue = 9;
  p.defineIntInterval({});
  EXPECT_EQ(p.dataType, data_int64);
  EXPECT_EQ(p.integerValue, 0);
}

// The text of an interval is already scaled, so 0.002 and 0.001 with mA become "1 .. 2", while
// realValue turns into NaN because no single number fits. Equal ends keep the plain, unscaled
// number. An empty list gives NaN, unlike the 0 of the integer version.
TEST(DeviceProperty, RealIntervalsAreWrittenInTheShownUnit) {
  cDeviceProperty p(type_iset);
  p.unit = unit_mA;
  p.defineDoubleInterval({0.002, 0.001});
  EXPECT_EQ(p.dataType, data_double_interval);
  EXPECT_EQ(p.text, "1 .. 2");
  EXPECT_TRUE(std::isnan(p.realValue));
  EXPECT_EQ(p.getValueAsString(true), "1 .. 2");

  p.defineDoubleInterval({0.25, 0.25});
  EXPECT_EQ(p.dataType, data_double);
  EXPECT_EQ(p.realValue, 0.25);

  p.defineDoubleInterval({});
  EXPECT_EQ(p.dataType, data_double);
  EXPECT_TRUE(std::isnan(p.realValue));
  EXPECT_EQ(p.getValueAsString(true), "");
}

// The kind takes precedence over the data type: kind 6 shows the integer -42 although its data
// type is a real one. Kind 165 counts hundredths of a second, so 123456789 is 1234567.89 seconds
// or 342:56:07.89. Kind 399 counts whole seconds, so 3661 is 1:01:01. Kind 184 leaves the choice
// to the data type.
TEST(DeviceProperty, ValueAsStringByKindAndDataType) {
  // Each record gets the text "txt" and the unit mA, so the result shows whether the text, the
  // integer or the scaled real number was used.
  auto make = [](int type, int data, int64_t integer, double real, uint32_t index = 0) {
    cDeviceProperty p = withValue(data, integer, index);
    p.type = propertyType(type);
    p.realValue = real;
    p.text = "txt";
    p.unit = unit_mA;
    return p;
  };
  const struct {
    cDeviceProperty p;
    // Decides whether a real number is scaled to the record's unit: 0.0015 with mA gives "1.5"
    // when set and "0.0015" when not.
    bool normalize;
    std::string expected;
  } cases[] = {
      {make(0, 2, 1, 1.0), true, ""},
      {make(3, 2, 1, 1.0), true, "txt"},
      {make(5, 0, 1, 1.0), true, "txt"},
      {make(18, 2, 1, 1.0), true, "txt"},
      {make(6, 2, -42, 1.0), true, "-42"},
      {make(8, 9, 7, 1.0), true, "7"},
      {make(9, 0, 0, 0.0015), true, "0.0015"},  // shown unscaled
      {make(10, 0, 0, nan), true, ""},
      {make(11, 0, 255, 0), true, "0xff"},
      {make(12, 0, -1, 0), true, "0xffffffffffffffff"},
      {make(165, 5, 0, 0), true, "0:00:00.00"},
      {make(165, 5, 123456789, 0), true, "342:56:07.89"},
      {make(399, 5, 3661, 0), true, "1:01:01"},
      {make(399, 5, 59, 0), true, "0:00:59"},
      {make(399, 5, -61, 0), true, "-0:01:01"},
      {make(184, 2, 0, 0.0015), true, "1.5"},
      {make(184, 2, 0, 0.0015), false, "0.0015"},
      {make(184, 1, 0, 1234567.0), false, "1.23457e+06"},
      {make(184, 2, 0, nan), true, ""},
      {make(184, 3, 0, 1.0), true, "txt"},
      {make(184, 9, 0, 1.0), true, "txt"},
      {make(184, 4, 12, 1.0), true, "12"},
      {make(184, 7, -12, 1.0), true, "-12"},
      {make(184, 15, 3, 1.0), true, "3"},
      {make(184, 5, -1, 1.0), true, "18446744073709551615"},
      {make(184, 21, 0b100, 1.0, 2), true, "1"},
      {make(184, 23, 0b100, 1.0, 1), true, "2"},
      {make(184, 25, 0b100, 1.0, 1), true, "<set>"},
      {make(184, 10, 5, 1.0), true, ""},
      {make(184, 14, 5, 1.0), true, ""},
      {make(184, 17, 5, 1.0), true, ""},
      {make(184, 0, 5, 1.0), true, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.p.getValueAsString(c.normalize), c.expected)
        << "kind " << c.p.type << " data type " << c.p.dataType;
  }
}

}  // namespace
}  // namespace ox3
