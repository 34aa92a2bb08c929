// How a host merges a plug-in's variables into a reused section: curves of
// equal names taken over in order, unchanged variables left alone.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/cOxLogger.h"
#include "waveform/access/cCurvePlotParser.h"
#include "waveform/model/cCurvePlotDataFile.h"

namespace {

using namespace ox3;

// A plug-in given as a ready table: one section of count double curves
// (two unless a test says otherwise), named "n" or as names gives them by
// variable, with values 10·variable + position + 100·reloads.
struct cTwinPlugin {
  // The callbacks read these statics, which outlive a single test. SetUp resets the others that
  // tests change but not this one, so each test sets it before parsing.
  static inline bool dataBaseAccess = false;
  static inline int reloads = 0;
  static inline bool secondUnchanged = false;
  // Only the address is used: it serves as context, file handle and section handle alike.
  static inline int handle = 0;
  static inline int count = 2;
  static inline std::vector<std::string> names;

  // Expects a record that the caller has already zeroed, as it fills only three fields.
  static void setInt(_ox_wp_prop_type* prop, _ox_wp_prop_enum_type id, int64_t value) {
    prop->prop_type = id;
    prop->data_type = ox_wp_data_int;
    prop->int_value = value;
  }
  static int plugin(void*, int index, _ox_wp_prop_type* prop) {
    // Cleared first, so an index without a property returns an empty record together with 0, not
    // an error code.
    std::memset(prop, 0, sizeof(*prop));
    if (index == 0) {
      prop->prop_type = ox_wp_prop_plugin_handled_extension;
      prop->data_type = ox_wp_data_string;
      prop->string_value = ".twin";
    }
    return 0;
  }
  static void* parse(void*, const char*) { return &handle; }
  // Counts the reload, then returns 0 for success. The count shifts the values that copy hands out
  // by 100 each time.
  static int reload(void*, void*) { return ++reloads, 0; }
  static int release(void*, void*) { return 0; }
  static int file(void*, void*, int index, _ox_wp_prop_type* prop) {
    std::memset(prop, 0, sizeof(*prop));
    if (index == 0) setInt(prop, ox_wp_prop_file_data_base_access, dataBaseAccess);
    return 0;
  }
  // The null handle after index 0 ends the list of sections.
  static void* section(void*, void*, int index) { return index == 0 ? &handle : nullptr; }
  static int sectionProperty(void*, void*, void*, int index, _ox_wp_prop_type* prop) {
    std::memset(prop, 0, sizeof(*prop));
    if (index == 0) setInt(prop, ox_wp_prop_section_total_number_of_variables, count);
    return 0;
  }
  static int variable(void*, void*, void*, int variable, int index, _ox_wp_prop_type* prop) {
    std::memset(prop, 0, sizeof(*prop));
    if (index == 0) {
      prop->prop_type = ox_wp_prop_variable_name;
      prop->data_type = ox_wp_data_string;
      // A list shorter than count repeats from its start. The pointer refers into names, so names
      // must not change while the host still reads it.
      prop->string_value = names.empty() ? "n" : names[size_t(variable) % names.size()].c_str();
    }
    if (index == 1) setInt(prop, ox_wp_prop_variable_number_of_values, 2);
    // Sent only for the second variable. Without this property a variable counts as changed and is
    // read again.
    if (index == 2 && variable == 1 && secondUnchanged) setInt(prop, ox_wp_prop_variable_changed, 0);
    return 0;
  }
  static int copy(void*, void*, void*, unsigned variable, ox_wp_data_type, void* target, unsigned bytes) {
    // Exactly two doubles, 16 bytes, are accepted. Any other size fails before anything is written
    // to target.
    if (bytes != 2 * sizeof(double)) return 1;
    double* values = static_cast<double*>(target);
    // Variable 1 after one reload gives 110 and 111, so a value tells both which variable filled
    // the curve and when.
    for (int i = 0; i < 2; ++i) values[i] = 10.0 * variable + i + 100.0 * reloads;
    return 0;
  }
  static _ox_wp_plugin_functions_type table() {
    _ox_wp_plugin_functions_type functions;
    // Functions that are not assigned below stay null.
    std::memset(&functions, 0, sizeof(functions));
    functions.version = ox_wp_plugin_interface_version;
    functions.context = &handle;
    functions.get_plugin_property = plugin;
    functions.parser_parse_file = parse;
    functions.parser_reload_file = reload;
    functions.parser_release_file = release;
    functions.parser_get_file_property = file;
    functions.get_section_handle = section;
    functions.get_section_property = sectionProperty;
    functions.get_variable_property = variable;
    functions.copy_variable_data = copy;
    return functions;
  }
};

struct cPluginSections : ::testing::Test {
  void SetUp() override {
    // The statics carry over from the test before, so they are put back before the plug-in is
    // registered.
    cTwinPlugin::reloads = 0;
    cTwinPlugin::secondUnchanged = false;
    cTwinPlugin::count = 2;
    cTwinPlugin::names.clear();
    const _ox_wp_plugin_functions_type table = cTwinPlugin::table();
    ASSERT_TRUE(root.registerPlugin(&logger, &table));
  }
  std::vector<double> values(const cCurvePlotVariable& curve) const {
    // A curve without loaded values gives an empty vector, so a comparison fails instead of
    // reading through null.
    return curve.doubleValues() ? std::vector<double>(curve.doubleValues(), curve.doubleValues() + curve.size())
                                : std::vector<double>();
  }
  cOxLogger logger{7};
  cCurvePlotDataFile root;
  cCurvePlotParser parser;
};

TEST_F(cPluginSections, CurvesOfEqualNamesAreTakenOverInOrder) {
  cTwinPlugin::dataBaseAccess = false;
  ASSERT_EQ(parser.parse(root, "a.twin", curvePlotParser::by_extension), rc_ok);
  cCurvePlotDataSection* section = root.getDataSectionFromIndex(0);
  ASSERT_EQ(section->mVariables.size(), 2u);
  // Set by hand because this file is not held open: reloadFile parses it again and does not call
  // reload. If it did, the count would be 2 and the values would start at 200.
  cTwinPlugin::reloads = 1;
  ASSERT_EQ(parser.reloadFile(root, "a.twin", ""), rc_ok);
  ASSERT_EQ(root.getDataSectionFromIndex(0), section);
  ASSERT_EQ(section->mVariables.size(), 2u);
  // Both curves are named "n", so only the values show the pairing: the first variable filled the
  // first curve and the second filled the second.
  EXPECT_EQ(values(section->mVariables[0]), (std::vector<double>{100, 101}));
  EXPECT_EQ(values(section->mVariables[1]), (std::vector<double>{110, 111}));
}

TEST_F(cPluginSections, AnUnchangedVariableKeepsItsCurve) {
  // With data-base access the file stays open in the plug-in, so the reload goes through the
  // reload callback, which raises the count itself.
  cTwinPlugin::dataBaseAccess = true;
  ASSERT_EQ(parser.parse(root, "b.twin", curvePlotParser::by_extension), rc_ok);
  cCurvePlotDataSection* section = root.getDataSectionFromIndex(0);
  ASSERT_EQ(section->mVariables.size(), 2u);
  // Set after the parse, so the first read still takes both variables as new.
  cTwinPlugin::secondUnchanged = true;
  ASSERT_EQ(parser.reloadFile(root, "b.twin", ""), rc_ok);
  EXPECT_EQ(cTwinPlugin::reloads, 1);
  ASSERT_EQ(section->mVariables.size(), 2u);
  EXPECT_TRUE(section->mVariables[0].checkWasReloaded());
  // The unchanged curve is skipped, yet it must not be taken for one that has gone, so it is not
  // marked for closing either.
  EXPECT_FALSE(section->mVariables[1].checkWasReloaded());
  EXPECT_FALSE(section->mVariables[1].checkMustClose());
}

// Many curves of one name: every one is kept, and a reload takes each over
// at its own position.
TEST_F(cPluginSections, ManyCurvesOfOneNameKeepTheirPlaces) {
  cTwinPlugin::dataBaseAccess = false;
  // If each variable searched from the first curve on, one reload would need about 200 million
  // name comparisons.
  cTwinPlugin::count = 20000;
  ASSERT_EQ(parser.parse(root, "c.twin", curvePlotParser::by_extension), rc_ok);
  cCurvePlotDataSection* section = root.getDataSectionFromIndex(0);
  ASSERT_EQ(section->mVariables.size(), 20000u);
  // The second round starts from curves that were already taken over once, so their order has to
  // survive a reload.
  for (int reload = 1; reload <= 2; ++reload) {
    cTwinPlugin::reloads = reload;
    ASSERT_EQ(parser.reloadFile(root, "c.twin", ""), rc_ok);
    ASSERT_EQ(section->mVariables.size(), 20000u);
    // Steps of 997 sample 21 positions up to 19940, and the last curve is checked after the loop.
    // For i = 997 in round 2 the values are 10170 and 10171.
    for (unsigned i = 0; i < 20000; i += 997) {
      EXPECT_EQ(values(section->mVariables[i]), (std::vector<double>{10.0 * i + 100 * reload, 10.0 * i + 1 + 100 * reload}))
          << i;
    }
    EXPECT_EQ(values(section->mVariables[19999]), (std::vector<double>{199990.0 + 100 * reload, 199991.0 + 100 * reload}));
  }
}

// Names that match only in another form: a curve read as "V(out)" is
// taken over by "out", one read as "Mid" by "mid", and a name that matches
// none is added behind the others.
TEST_F(cPluginSections, OtherFormsOfTheNameTakeCurvesOver) {
  cTwinPlugin::dataBaseAccess = false;
  cTwinPlugin::count = 6;
  cTwinPlugin::names = {"V(out)", "Mid", "V(out)", "x", "Mid", "x"};
  ASSERT_EQ(parser.parse(root, "d.twin", curvePlotParser::by_extension), rc_ok);
  cCurvePlotDataSection* section = root.getDataSectionFromIndex(0);
  ASSERT_EQ(section->mVariables.size(), 6u);
  cTwinPlugin::count = 7;
  // Equal names are used up in order: the first "mid" takes curve 1 and the second takes curve 4,
  // while the two "out" take curves 0 and 2. "x" matches exactly at 3 and 5, and "y" finds nothing
  // and becomes curve 6.
  cTwinPlugin::names = {"mid", "out", "mid", "out", "x", "x", "y"};
  cTwinPlugin::reloads = 1;
  ASSERT_EQ(parser.reloadFile(root, "d.twin", ""), rc_ok);
  ASSERT_EQ(section->mVariables.size(), 7u);
  // Variable v takes curve position[v].
  const unsigned position[7] = {1, 0, 4, 2, 3, 5, 6};
  for (unsigned v = 0; v < 7; ++v) {
    // The values carry the variable's number, not the curve's: variable 2 must have put 120 and
    // 121 into curve 4.
    EXPECT_EQ(values(section->mVariables[position[v]]), (std::vector<double>{10.0 * v + 100, 10.0 * v + 101})) << v;
  }
  EXPECT_EQ(section->mVariables[6].name, "y");
}

}  // namespace
