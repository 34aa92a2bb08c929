/*
 * Checks the access object both directly and through the function table it fills for embedding
 * programs. The table tests pin which words are filled, what an entry answers for a null context,
 * and that an exception ends inside the entry with the lock released. The other tests follow
 * sections, iterators and call-backs from creation to removal. The fixture supplies the access
 * object, its root and the recorded messages, so a test that counts messages clears them first.
 */
#include "waveform/pluginHost/cOxWaveformParserInterface.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>

#include "tests/waveform/pluginHost/accessTestSupport.h"

namespace {

using namespace ox3;
using test::cAccessFixture;

// Word numbers as an embedding program sees them: the table read as an
// array of machine words.
std::vector<int> filledWords(const _ox_wp_access_functions_type& table) {
  // The copy needs the table to span exactly this many pointers. Word 0 is skipped by the loop
  // below and so never appears in the result.
  void* words[ox_wp_access_functions_slot_count];
  std::memcpy(words, &table, sizeof(words));
  std::vector<int> filled;
  for (int i = 1; i < ox_wp_access_functions_slot_count; ++i)
    if (words[i] != nullptr) filled.push_back(i);
  return filled;
}

using cAccessTable = cAccessFixture;

TEST_F(cAccessTable, FillsTheListedWordsOnly) {
  _ox_wp_access_functions_type table;
  // Every word starts out non-null, so one that the call neither fills nor clears would turn up in
  // the list.
  std::memset(&table, 0xff, sizeof(table));
  ASSERT_EQ(access.getWaveformParserCallbackFunctions(&table, false), 0);
  EXPECT_EQ(table.context, &access);
  // These are positions, not names: a member inserted into the table shifts the later numbers and
  // breaks embedding programs built against the old layout.
  const std::vector<int> common = {17, 18, 23, 24, 26, 27, 28, 31, 32, 42, 43, 46, 47, 50, 51, 52, 53,
                                   54, 55, 56, 57, 58, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74};
  EXPECT_EQ(filledWords(table), common);
  ASSERT_EQ(access.getWaveformParserCallbackFunctions(&table, true), 0);
  std::vector<int> full = common;
  full.insert(full.end(), {7, 9, 13, 14, 15, 16, 19, 20, 21});
  // filledWords returns ascending numbers and vectors compare in order, so the appended words have
  // to be sorted in.
  std::sort(full.begin(), full.end());
  EXPECT_EQ(filledWords(table), full);
  EXPECT_EQ(access.getWaveformParserCallbackFunctions(nullptr, true), ox_wp_bad_function_arguments);
}

TEST_F(cAccessTable, NullContextAnswersTheFailureValueWithoutLocking) {
  _ox_wp_access_functions_type t;
  access.getWaveformParserCallbackFunctions(&t, true);
  root.mutex.lock();  // an entry that locked would hang here
  _ox_wp_prop_type prop{};
  _ox_wp_value_type value{};
  int position = 0, local = 0;
  // The failure value follows the kind of answer: 1 or 12 for a status, 0 for a count, identifier
  // or code, null for a text or iterator, and -1 for an index or position.
  EXPECT_EQ(t.read_file(nullptr, "x"), 1);
  EXPECT_EQ(t.set_option(nullptr, &prop), 1);
  EXPECT_EQ(t.release_all(nullptr), 1);
  EXPECT_EQ(t.release_curve(nullptr, 100, 0), 1);
  EXPECT_EQ(t.convert_return_code_to_string(nullptr, 0), nullptr);
  EXPECT_EQ(t.convert_data_type_to_string(nullptr, 9), nullptr);
  EXPECT_EQ(t.convert_string_to_property_type(nullptr, "prop_section_name"), 0);
  EXPECT_EQ(t.get_number_of_sections(nullptr), 0);
  EXPECT_EQ(t.add_section(nullptr), 0);
  EXPECT_EQ(t.get_section_property(nullptr, 100, 0, &prop), 12);
  EXPECT_EQ(t.add_curve(nullptr, 100), 0);
  EXPECT_EQ(t.curve_value_iterator_define(nullptr, 100, 0), nullptr);
  // The address of a plain int stands in for the iterator, so the null context has to be noticed
  // before the iterator is used.
  EXPECT_EQ(t.curve_value_iterator_read_next(nullptr, &local, &position, &value, &value), 12);
  EXPECT_EQ(t.get_sub_instance_index(nullptr, 100, 0, 0), -1);
  EXPECT_EQ(t.get_type_property(nullptr, 0, 0, &prop), 1);
  EXPECT_EQ(t.find_type_struct_field_position(nullptr, 0, "a"), -1);
  EXPECT_EQ(t.register_plugin_functions(nullptr, nullptr), 12);
  root.mutex.unlock();
  EXPECT_EQ(root.sectionCount, 0u);
}

TEST_F(cAccessTable, NothingThrownCrossesAnEntry) {
  _ox_wp_access_functions_type t;
  access.getWaveformParserCallbackFunctions(&t, false);
  // A call-back of a C++ embedder that throws while the entry reports an
  // unknown section.
  auto thrower = [](void*, int, const char*) { throw std::runtime_error("from the embedder"); };
  int user = 0;
  access.registerLoggerCallback(&user, thrower);
  _ox_wp_prop_type prop{};
  // The unknown section makes the entry log, the logger throws, and the entry turns the exception
  // into its own failure value, 12.
  EXPECT_EQ(t.get_section_property(&access, 4711, 0, &prop), 12);
  EXPECT_TRUE(logged("Access function failed: from the embedder"));
  // The lock has to be released on the throwing path too, or the next entry would hang.
  EXPECT_FALSE(root.mutex.isLocked());
  EXPECT_EQ(t.curve_value_iterator_define(&access, 4711, 0), nullptr);
  EXPECT_EQ(t.get_sub_type_index(&access, 0, 0), -1);
}

TEST_F(cAccessTable, ReadFileWithoutNameIsABadArgumentAndAMissingFileAnError) {
  _ox_wp_access_functions_type t;
  access.getWaveformParserCallbackFunctions(&t, true);
  EXPECT_EQ(t.read_file(&access, nullptr), ox_wp_bad_function_arguments);
  EXPECT_EQ(t.read_file(&access, "/nonexistent/file.raw"), ox_wp_error);
  EXPECT_TRUE(logged("The file \"/nonexistent/file.raw\" does not exist.")) << messages.size();
}

TEST_F(cAccessTable, ExpressionTestsAddACalcSectionEachExceptWithoutName) {
  EXPECT_EQ(access.expressionTestOnFile(nullptr), 1);
  EXPECT_EQ(root.sectionCount, 0u);
  EXPECT_EQ(access.expressionTestOnFile("/nonexistent/script.txt"), 1);
  // A script that cannot be read still leaves its section behind, and the same name again adds a
  // second one.
  EXPECT_EQ(access.expressionTestOnFile("/nonexistent/script.txt"), 1);
  ASSERT_EQ(root.sectionCount, 2u);
  EXPECT_EQ(root.getDataSectionFromIndex(1)->name(), "calc");
}

TEST(cAccessReadResult, MapsParseResults) {
  // Partial results count as success, 0; an interruption keeps a code of its own, 14, and the
  // failures become 1.
  const std::pair<returnCode, int> cases[] = {{rc_ok, 0}, {rc_partially_ok, 0}, {rc_partly_parsed, 0},
                                              {rc_action_interrupted, 14}, {rc_failed, 1}, {rc_file_not_found, 1}};
  for (const auto& [code, expected] : cases) EXPECT_EQ(cOxWaveformParserInterface::mapReadResult(code), expected) << code;
}

using cAccessSections = cAccessFixture;

TEST_F(cAccessSections, IdentifiersFollowSectionsAddedAndRemoved) {
  cCurvePlotDataSection& first = readSection({0, 1}, {{1, 2}});
  const int built = access.addSection();
  EXPECT_EQ(access.getSectionId(0), id(first));
  EXPECT_EQ(access.getSectionId(1), built);
  EXPECT_EQ(access.getSectionId(2), 0);
  EXPECT_EQ(access.releaseSection(id(first), true), 0);
  // Removing the first section moves the built one from index 1 to index 0, but its identifier
  // stays the same.
  EXPECT_EQ(access.getSectionId(0), built);
  messages.clear();
  EXPECT_EQ(access.getSectionFromId(4711), nullptr);
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0], std::make_pair(3, std::string("The section id is invalid.")));
  EXPECT_EQ(messages[1], std::make_pair(6, std::string("section id == 4711")));
  messages.clear();
  // Called with false, releasing an unknown section answers 1 without a message, unlike the lookup
  // above.
  EXPECT_EQ(access.releaseSection(4711, false), 1);
  EXPECT_TRUE(messages.empty());
}

TEST_F(cAccessSections, ReleasingTheLastSectionReleasesEverything) {
  const int built = access.addSection();
  access.addCurve(built);
  void* iterator = access.curveValueIteratorDefine(built, 0);
  ASSERT_NE(iterator, nullptr);
  EXPECT_EQ(access.releaseSection(built, true), 0);
  EXPECT_EQ(root.sectionCount, 0u);
  // The iterator went away with its section, so its old address is no longer accepted.
  EXPECT_EQ(access.curveValueIteratorRelease(iterator), 1);
}

TEST_F(cAccessSections, LoggerCallbacksRegisterOnceAndUnregister) {
  int calls = 0;
  auto count = [](void* user, int, const char*) { ++*static_cast<int*>(user); };
  EXPECT_EQ(access.registerLoggerCallback(&calls, count), 0);
  // Registering the same pair again succeeds but adds no second call: "one" is counted once, and
  // the null message not at all.
  EXPECT_EQ(access.registerLoggerCallback(&calls, count), 0);
  EXPECT_EQ(access.registerLoggerCallback(nullptr, count), 1);
  access.logMessage(3, "one");
  access.logMessage(3, nullptr);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(access.unregisterLoggerCallback(&calls, count), 0);
  EXPECT_EQ(access.unregisterLoggerCallback(&calls, count), 1);
  access.logMessage(3, "two");
  EXPECT_EQ(calls, 1);
}

TEST_F(cAccessSections, InterruptCallbacksArePolledAtMostEvery300Milliseconds) {
  EXPECT_FALSE(access.loggerCallBackVirtualCheckActionIsInterrupted());
  int polls = 0;
  auto poll = [](void* user) { return ++*static_cast<int*>(user) > 0 ? 1 : 0; };
  access.registerInterruptCallback(&polls, poll);
  EXPECT_TRUE(access.loggerCallBackVirtualCheckActionIsInterrupted());
  // This call comes well within 300 ms of the last one, so the call-back is not asked again and
  // the answer is false, although the call-back would return 1.
  EXPECT_FALSE(access.loggerCallBackVirtualCheckActionIsInterrupted());
  EXPECT_EQ(polls, 1);
}

}  // namespace
