/*
 * Tests the table of C functions through which a host reads and changes a viewer's waveform data.
 * The fixture fills the table from a running viewer, and the tests pass its context, the widget
 * id, back into the calls. Answers are compared with the text commands of the same viewer and with
 * the raw file ngspice wrote, so an error in the table does not confirm itself. The last two tests
 * cover refusals: calls from a second thread, and calls through a table whose viewer is destroyed.
 */
#include "embed/viewer/gtkDidIvovWidgetAccess.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <set>
#include <thread>

#include "tests/embed/embedTestSupport.h"
#include "tests/waveform/readers/ngspiceTestSupport.h"

namespace ox3::test {
namespace {

// The words of a table, by slot number.
void* const* accessSlots(const _ox_wp_access_functions_type& table) { return reinterpret_cast<void* const*>(&table); }

class gtkDidIvovWidgetAccessTest : public embedViewerFixture {
 protected:
  // A failed ASSERT in the base SetUp only leaves that function, so the failure is checked here
  // before the id is used.
  void SetUp() override {
    embedViewerFixture::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_EQ(gtk_didivov_get_waveform_parser(id, &table), 0);
  }

  // One command through the C interface; its first result line.
  std::string ask(const std::string& command) {
    // EXPECT is used because an ASSERT cannot leave a function that returns a value. Without
    // result lines the answer is an empty text, on which the std::stoi of the callers throws.
    EXPECT_EQ(gtk_didivov_execute_command(id, command.c_str()), 0) << command;
    const std::vector<std::string> lines = results(id);
    return lines.empty() ? std::string() : lines[0];
  }
  int sectionCountByCommand() { return std::stoi(ask("get_number_of_sections")); }

  // ngspice's binary raw file of an RC low pass, opened by the viewer.
  bool openSimulation() {
    // False means either that ngspice is missing or that a check failed, so the test asks for
    // ngspice itself first and skips; after that, false is a failure.
    if (!ngspiceAvailable()) return false;
    const std::string circuit =
        "access rc\nv1 in 0 dc 0 pulse(0 1 0 1u 1u 1m 2m)\nr1 in out 1k\nc1 out 0 1u\n.tran 20u 1m\n.end\n";
    EXPECT_TRUE(runNgspice(dir, circuit, "rc.raw", false)) << readBytes((dir / "ngspice.log").string());
    // Counted before the open, because the file may load later: 11 means the command is held and
    // runs once the main loop gets to it. The wait below therefore ends only when the viewer is
    // ready and the count has grown.
    const int before = sectionCountByCommand();
    const std::string command = "open_file \"" + (dir / "rc.raw").string() + "\"";
    const int code = gtk_didivov_execute_command(id, command.c_str());
    EXPECT_TRUE(code == 0 || code == 11) << code;
    EXPECT_TRUE(gtkPumpUntil([&] { return waitReady(id) && sectionCountByCommand() > before; }));
    return !HasFailure();
  }

  // The name property of a section through the table.
  std::string sectionName(int section) {
    // prop_type is the question and the rest of the record the answer. The text is copied into a
    // std::string before another call can change what string_value points to.
    _ox_wp_prop_type prop{};
    prop.prop_type = ox_wp_prop_section_name;
    if (table.find_section_property(table.context, section, &prop) != 0 || prop.string_value == nullptr) return {};
    return prop.string_value;
  }
  std::string variableName(int section, int variable) {
    _ox_wp_prop_type prop{};
    prop.prop_type = ox_wp_prop_variable_name;
    if (table.find_curve_property(table.context, section, variable, &prop) != 0 || prop.string_value == nullptr)
      return {};
    return prop.string_value;
  }

  oxTestTempDirectory dir{"oxembedaccess"};
  _ox_wp_access_functions_type table{};
};

TEST_F(gtkDidIvovWidgetAccessTest, TableHoldsTheViewersOwnSlotsUnderItsId) {
  // The comparison works both ways: an empty slot among these 25 fails, and so does a filled one
  // outside them.
  const std::set<int> filled{17, 18, 23, 24, 26, 27, 28, 31, 32, 42, 43, 46, 47,
                             50, 51, 52, 53, 54, 55, 56, 57, 58, 68, 73, 74};
  EXPECT_EQ(table.context, static_cast<void*>(id));
  std::set<int> found;
  for (int slot = 1; slot < ox_wp_access_functions_slot_count; ++slot)
    if (accessSlots(table)[slot] != nullptr) found.insert(slot);
  EXPECT_EQ(found, filled);
  EXPECT_EQ(gtk_didivov_get_waveform_parser(id, nullptr), 1);

  // The texts live in one buffer of the data model that the next
  // conversion overwrites.
  const char* first = table.convert_data_type_to_string(table.context, ox_wp_data_double);
  ASSERT_NE(first, nullptr);
  // A copy is needed here, since the next conversion changes the text under the pointer first. The
  // last check relies on that: both pointers then read as the second text.
  const std::string firstText = first;
  const char* second = table.convert_data_type_to_string(table.context, ox_wp_data_string);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(firstText, std::string(second));
  EXPECT_STREQ(first, second);
}

TEST_F(gtkDidIvovWidgetAccessTest, SectionsCurvesAndValuesOfARawFileMatchTheViewerAndTheFile) {
  if (!ngspiceAvailable()) GTEST_SKIP() << "ngspice is not installed";
  ASSERT_TRUE(openSimulation());
  const int count = table.get_number_of_sections(table.context);
  ASSERT_EQ(count, sectionCountByCommand());
  // Valid indexes run from 0 to count - 1, and 0 is the answer for no such section, so no real
  // identifier may be 0.
  EXPECT_EQ(table.get_section_identifier(table.context, count), 0);
  EXPECT_EQ(table.get_section_identifier(table.context, -1), 0);

  int section = 0;
  // The table takes an index only to give an identifier, which its other calls need; the commands
  // take the index or the name. Equal names show that both number the sections alike.
  for (int index = 0; index < count; ++index) {
    const int identifier = table.get_section_identifier(table.context, index);
    ASSERT_NE(identifier, 0) << index;
    const std::string name = sectionName(identifier);
    EXPECT_EQ(name, ask("get_section_name " + std::to_string(index)));
    if (name.find("access rc") != std::string::npos || name.find("ransient") != std::string::npos) section = identifier;
  }
  // When no name matches, the last section is taken; the checks against the file that follow would
  // expose a wrong choice.
  if (section == 0) section = table.get_section_identifier(table.context, count - 1);
  const std::string name = sectionName(section);

  // Sweep variables first, then curves, as the viewer numbers them.
  const int variables = std::stoi(ask("get_section_number_of_curves \"" + name + "\""));
  const std::vector<rawPlot> plots = decodeBinaryRaw(readBytes((dir / "rc.raw").string()));
  ASSERT_EQ(plots.size(), 1u);
  // Both counts include the sweep variable, time, which is variable 0 here; the curves start at 1.
  ASSERT_EQ(variables, int(plots[0].names.size()));
  _ox_wp_prop_type sweepCount{};
  sweepCount.prop_type = ox_wp_prop_section_number_of_sweep_variables;
  ASSERT_EQ(table.find_section_property(table.context, section, &sweepCount), 0);
  const int sweeps = int(sweepCount.int_value);
  ASSERT_EQ(sweeps, 1);
  _ox_wp_prop_type sweepFlag{};
  sweepFlag.prop_type = ox_wp_prop_variable_sweep_variable;
  ASSERT_EQ(table.find_curve_property(table.context, section, 0, &sweepFlag), 0);
  EXPECT_EQ(sweepFlag.int_value, 1);
  // -1 stands for not found. The later check asks for more than 0, as variable 0 is the sweep and
  // cannot be the output curve.
  int out = -1;
  for (int variable = sweeps; variable < variables; ++variable) {
    const std::string curve = variableName(section, variable);
    EXPECT_EQ(curve, ask("get_curve_name \"" + name + "\" " + std::to_string(variable)));
    if (curve.find("out") != std::string::npos) out = variable;
  }
  ASSERT_GT(out, 0);
  // The column is looked up in the file by name rather than taken from out, so the test does not
  // assume that the viewer keeps the file's order.
  size_t column = 0;
  while (column < plots[0].names.size() && plots[0].names[column].find("out") == std::string::npos) ++column;
  ASSERT_LT(column, plots[0].names.size());

  // Every point of v(out) against the bytes ngspice wrote.
  void* iterator = table.curve_value_iterator_define(table.context, section, out);
  ASSERT_NE(iterator, nullptr);
  size_t points = 0;
  int position = -1;
  _ox_wp_value_type x{}, y{};
  // Each successful read gives the next point and its position, counted from 0. The bound is
  // asserted inside the loop because one point too many would index past the file's values.
  while (table.curve_value_iterator_read_next(table.context, iterator, &position, &x, &y) == 0) {
    ASSERT_LT(points, plots[0].points);
    EXPECT_EQ(position, int(points));
    EXPECT_DOUBLE_EQ(x.real_value, plots[0].values[0][points]);
    EXPECT_DOUBLE_EQ(y.real_value, plots[0].values[column][points]);
    ++points;
  }
  EXPECT_EQ(points, plots[0].points);
  // Filled with values other than zero so that the zeros found afterwards must have been written
  // by the failing read. It answers 8 past the end and accepts a null position.
  x.real_value = y.real_value = 5.0;
  x.data_type = y.data_type = ox_wp_data_double;
  EXPECT_EQ(table.curve_value_iterator_read_next(table.context, iterator, nullptr, &x, &y), 8);
  EXPECT_EQ(x.data_type, 0);
  EXPECT_EQ(y.data_type, 0);
  EXPECT_EQ(x.real_value, 0.0);
  EXPECT_EQ(y.real_value, 0.0);
  // Reaching the end does not use the iterator up: after going back, the next read gives position
  // 0 again.
  EXPECT_EQ(table.curve_value_iterator_go_to_beginning(table.context, iterator), 0);
  ASSERT_EQ(table.curve_value_iterator_read_next(table.context, iterator, &position, &x, &y), 0);
  EXPECT_EQ(position, 0);
  EXPECT_EQ(table.curve_value_iterator_release(table.context, iterator), 0);

  // At a stored time the curve's value is the stored one.
  const size_t middle = plots[0].points / 2;
  // The middle index is a whole division, 50 for 101 points. Since the time is a stored one, no
  // value between two points is involved, and a tiny tolerance is enough.
  _ox_wp_value_type at{};
  at.data_type = ox_wp_data_double;
  at.real_value = plots[0].values[0][middle];
  _ox_wp_value_type value{};
  ASSERT_EQ(table.evaluate_curve_value(table.context, section, out, &at, &value), 0);
  EXPECT_NEAR(value.real_value, plots[0].values[column][middle], 1e-12);

  // A section read from a file is not the host's to change.
  EXPECT_EQ(table.add_curve(table.context, section), -1);
  // The two refusals differ because add_curve returns an index, where only a negative number can
  // mean failure, while clear_curves returns a code.
  EXPECT_EQ(table.clear_curves(table.context, section), 1);
}

TEST_F(gtkDidIvovWidgetAccessTest, SectionsAndCurvesAddedShowInTheViewersCommands) {
  const int before = sectionCountByCommand();
  const int section = table.add_section(table.context);
  ASSERT_NE(section, 0);
  EXPECT_EQ(sectionCountByCommand(), before + 1);
  EXPECT_EQ(table.get_number_of_sections(table.context), before + 1);
  const std::string name = sectionName(section);
  ASSERT_FALSE(name.empty());

  // add_curve returns the index among the curves alone, without the sweep variables. If the
  // command counts 3 after two additions, sweeps is 1 and the second curve is variable 2, that is
  // sweeps + 1.
  ASSERT_EQ(table.add_curve(table.context, section), 0);
  ASSERT_EQ(table.add_curve(table.context, section), 1);
  const int sweeps = std::stoi(ask("get_section_number_of_curves \"" + name + "\"")) - 2;
  ASSERT_GE(sweeps, 0);
  EXPECT_EQ(ask("get_curve_name \"" + name + "\" " + std::to_string(sweeps + 1)), variableName(section, sweeps + 1));

  // data_type tells which value field holds the property. A second, empty record is used for the
  // search, so the text can only come from the section.
  _ox_wp_prop_type property{};
  property.prop_type = ox_wp_prop_section_analysis_type;
  property.data_type = ox_wp_data_string;
  property.string_value = "tran";
  EXPECT_EQ(table.add_section_property(table.context, section, &property), 0);
  _ox_wp_prop_type found{};
  found.prop_type = ox_wp_prop_section_analysis_type;
  ASSERT_EQ(table.find_section_property(table.context, section, &found), 0);
  ASSERT_NE(found.string_value, nullptr);
  EXPECT_STREQ(found.string_value, "tran");

  // Refused additions answer -1, never 0, the index of a first curve.
  GtkWidget* unknown = reinterpret_cast<GtkWidget*>(&table);
  // The address of the table is not null but belongs to no viewer, so the lookup fails and is
  // logged once.
  embedCapturedOutput captured;
  EXPECT_EQ(gtk_didivov_wp_add_curve(unknown, section), -1);
  captured.finish();
  EXPECT_EQ(captured.out, "");
  EXPECT_EQ(embedCount(captured.err, embedNotFoundMessage(unknown)), 1u) << captured.err;
  EXPECT_EQ(gtk_didivov_wp_add_curve(nullptr, section), -1);
  EXPECT_EQ(table.add_curve(table.context, section + 1000), -1);

  // Only the added curves go; the sweep variables stay, so the count falls back to sweeps and not
  // to 0.
  EXPECT_EQ(table.clear_curves(table.context, section), 0);
  EXPECT_EQ(std::stoi(ask("get_section_number_of_curves \"" + name + "\"")), sweeps);
}

TEST_F(gtkDidIvovWidgetAccessTest, ASecondThreadIsRefusedWithoutTouchingTheData) {
  const int section = table.add_section(table.context);
  ASSERT_NE(section, 0);
  const int sections = table.get_number_of_sections(table.context);
  // Defined on the GUI thread, before the other thread starts, because a define from there is
  // refused.
  void* iterator = table.curve_value_iterator_define(table.context, section, 0);
  _ox_wp_prop_type prop{};
  prop.prop_type = ox_wp_prop_section_name;
  _ox_wp_value_type x{}, y{};
  std::vector<int> codes;
  std::vector<int> values;
  std::vector<const void*> pointers;
  std::thread other([&] {
    void* c = table.context;
    // The three lists make 18, 4 and 3 calls to different functions, 25 in all, as many as the
    // table has filled slots. They are grouped by what a refusal looks like: a code, a number or a
    // null pointer.
    codes = {table.get_section_property(c, section, 0, &prop),
             table.find_section_property(c, section, &prop),
             table.add_section_property(c, section, &prop),
             table.clear_section_properties(c, section),
             table.get_curve_property(c, section, 0, 0, &prop),
             table.find_curve_property(c, section, 0, &prop),
             table.add_curve_property(c, section, 0, &prop),
             table.clear_curve_properties(c, section, 0),
             table.clear_curves(c, section),
             table.clear_curve_values(c, section, 0),
             table.curve_value_iterator_go_to_beginning(c, iterator),
             table.curve_value_iterator_go_to_end(c, iterator),
             table.curve_value_iterator_release(c, iterator),
             table.curve_value_iterator_read_next(c, iterator, nullptr, &x, &y),
             table.curve_value_iterator_write_next(c, iterator, nullptr, &x, &y),
             table.evaluate_curve_value(c, section, 0, &x, &y),
             table.register_plugin_functions(c, nullptr),
             table.unregister_plugin_functions(c, nullptr)};
    values = {table.get_number_of_sections(c), table.get_section_identifier(c, 0), table.add_section(c),
              table.add_curve(c, section)};
    pointers = {table.convert_data_type_to_string(c, ox_wp_data_double),
                table.convert_unit_type_to_string(c, ox_wp_volt), table.curve_value_iterator_define(c, section, 0)};
  });
  // The main loop does not run during the join, so the refusals must come at once; a call that
  // waited for the GUI thread would hang here. The lists need no lock, as they are read only after
  // the join.
  other.join();
  EXPECT_EQ(codes, std::vector<int>(18, 13));
  // The 0 for the number of sections is a refusal too, since at least one section exists.
  // add_curve differs with -1, because its 0 would be the first curve.
  EXPECT_EQ(values, (std::vector<int>{0, 0, 0, -1}));
  EXPECT_EQ(pointers, std::vector<const void*>(3, nullptr));
  // An unchanged count shows that the refused add_section added nothing, and index 0 for the next
  // curve shows the same of the refused add_curve.
  EXPECT_EQ(table.get_number_of_sections(table.context), sections);
  EXPECT_EQ(table.add_curve(table.context, section), 0);
}

TEST_F(gtkDidIvovWidgetAccessTest, ATableOfADestroyedViewerAnswersBadPointer) {
  GtkWidget* second = gtk_didivov_create_widget(0, 0, 10, 10, 39);
  ASSERT_NE(second, nullptr);
  // The table is the host's own copy and outlives the viewer. Its functions can still be called,
  // but they look the viewer up by the id in context and no longer find it.
  _ox_wp_access_functions_type gone{};
  ASSERT_EQ(gtk_didivov_get_waveform_parser(second, &gone), 0);
  ASSERT_EQ(gtk_didivov_destroy_widget(second), 0);
  _ox_wp_prop_type prop{};
  embedCapturedOutput captured;
  EXPECT_EQ(gone.find_section_property(gone.context, 1, &prop), 12);
  EXPECT_EQ(gone.get_number_of_sections(gone.context), 0);
  EXPECT_EQ(gone.add_curve(gone.context, 1), -1);
  EXPECT_EQ(gone.convert_unit_type_to_string(gone.context, ox_wp_volt), nullptr);
  captured.finish();
  EXPECT_EQ(captured.out, "");
  // One message for each of the four calls above; the return values alone would not show that
  // every call reached the lookup.
  EXPECT_EQ(embedCount(captured.err, embedNotFoundMessage(second)), 4u) << captured.err;
  // The living viewer's table still works.
  EXPECT_NE(table.convert_unit_type_to_string(table.context, ox_wp_volt), nullptr);
}

}  // namespace
}  // namespace ox3::test
