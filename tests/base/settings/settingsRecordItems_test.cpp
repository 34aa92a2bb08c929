#include "base/settings/settingsRecordItems.h"

#include <gtest/gtest.h>

#include <list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/settings/cDataBaseSerializer.h"

namespace ox3::test {
namespace {

// A record with one value of every kind the serializer writes, as a
// configuration record lists them.
struct cRecord {
  bool flag = true;
  int number = -3;
  unsigned long long wide = 1ull << 40;
  double real = 2.5;
  std::string text = "Sans 9";
  std::list<std::string> files{"a", "bc"};
  std::vector<double> reals{1.0, 2.0};
  std::vector<bool> flags{true, false, true};
  std::vector<std::pair<unsigned, double>> pairs{{11, 0.5}};
  std::vector<std::pair<unsigned long long, std::string>> named{{7, "seven"}};
  std::map<std::string, unsigned long long> keys{{"k", 5}};

  std::string bytes() const {
    cDataBaseSerializer s;
    s.ser(flag);
    s.ser(number);
    s.ser(wide);
    s.ser(real);
    s.ser(text);
    s.ser(files);
    s.ser(reals);
    s.ser(flags);
    s.ser(pairs);
    s.ser(named);
    s.sermap(keys);
    return s.getBufferAsString();
  }
  static cRecord read(const std::string& bytes) {
    cDataBaseSerializer s;
    s.setBufferString(bytes);
    s.serializing = false;
    cRecord r;
    s.deser(r.flag);
    s.deser(r.number);
    s.deser(r.wide);
    s.deser(r.real);
    s.deser(r.text);
    s.deser(r.files);
    s.deser(r.reals);
    s.deser(r.flags);
    s.deser(r.pairs);
    s.deser(r.named);
    s.desermap(r.keys);
    return r;
  }
};

TEST(SettingsRecordItems, ARecordSplitsIntoOneItemPerValueAndNothingElse) {
  const std::string record = cRecord().bytes();
  std::vector<std::string_view> items;
  ASSERT_TRUE(settingsRecordItems::split(record, items));
  EXPECT_EQ(items.size(), 11u);
  std::string joined;
  for (std::string_view item : items) joined += item;
  EXPECT_EQ(joined, record);
  // Cut anywhere inside the last item, or a nested record's vector: no split.
  for (size_t cut = record.size() - items.back().size() + 1; cut < record.size(); ++cut)
    EXPECT_FALSE(settingsRecordItems::split(std::string_view(record).substr(0, cut), items)) << cut;
  EXPECT_TRUE(items.empty());
  cDataBaseSerializer nested;
  nested.setType(serializerTypes::tagVector);
  nested.ser(1ull);
  nested.setType(103);
  nested.ser(1);
  EXPECT_FALSE(settingsRecordItems::split(nested.getBufferAsString(), items));
}

// What this copy changed is its own; what the other copy saved meanwhile
// and this one left alone stays; a value both changed is this copy's.
TEST(SettingsRecordItems, AMergeKeepsTheOtherCopysChangesAndLaysOverOnlyOwnOnes) {
  const cRecord started;
  cRecord mine = started;
  mine.text = "Serif 13";
  mine.files = {"a", "bc", "new file"};
  mine.real = 9.0;
  cRecord theirs = started;
  theirs.flag = false;
  theirs.reals = {4.0, 5.0, 6.0};
  theirs.real = 7.0;
  std::string merged;
  ASSERT_TRUE(settingsRecordItems::merge(started.bytes(), mine.bytes(), theirs.bytes(), merged));
  const cRecord read = cRecord::read(merged);
  EXPECT_EQ(read.text, "Serif 13");
  EXPECT_EQ(read.files, mine.files);
  EXPECT_EQ(read.real, 9.0);
  EXPECT_FALSE(read.flag);
  EXPECT_EQ(read.reals, theirs.reals);
  EXPECT_EQ(read.keys, started.keys);

  // An older build's shorter record gains this copy's later fields; a
  // newer build's longer one keeps its own.
  const std::string full = mine.bytes();
  std::vector<std::string_view> items;
  ASSERT_TRUE(settingsRecordItems::split(full, items));
  const std::string older(full.substr(0, full.size() - items.back().size()));
  ASSERT_TRUE(settingsRecordItems::merge(started.bytes(), mine.bytes(), older, merged));
  EXPECT_EQ(merged, full);
  ASSERT_TRUE(settingsRecordItems::merge(older, older, full, merged));
  EXPECT_EQ(merged, full);
  EXPECT_FALSE(settingsRecordItems::merge(older, full, full, merged)) << "base and mine of two builds";
  EXPECT_TRUE(merged.empty());
}

// A list of strings both copies changed keeps both copies' additions and
// removals over what the file holds, this copy's uses ahead; a list with
// a string twice cannot be laid over string by string and is this copy's.
TEST(SettingsRecordItems, AListBothCopiesChangedKeepsBothCopiesAdditionsAndRemovals) {
  using files = std::list<std::string>;
  struct merge {
    files started, mine, theirs, merged;
  };
  const std::vector<merge> cases{
      {{"x", "y"}, {"a", "x", "y"}, {"b", "x", "y"}, {"a", "b", "x", "y"}},  // each opened one
      {{"x", "y"}, {"y", "a", "x"}, {"b", "x", "y"}, {"y", "a", "b", "x"}},  // this copy took y up again
      {{"x", "y", "z"}, {"a", "x", "z"}, {"b", "x", "y", "z"}, {"a", "b", "x", "z"}},  // this copy removed y
      {{"x", "y", "z"}, {"a", "x", "y", "z"}, {"b", "x", "y"}, {"a", "b", "x", "y"}},  // the other removed z
      {{"x", "y"}, {"a", "x", "y"}, {"a", "x", "y", "b"}, {"a", "x", "y", "b"}},  // both opened a
      {{"x"}, {"a", "a", "x"}, {"b", "x"}, {"a", "a", "x"}},                    // a string twice
  };
  for (const merge& m : cases) {
    SCOPED_TRACE(m.merged.front() + "…" + m.merged.back());
    cRecord started, mine, theirs;
    started.files = m.started;
    mine = started;
    mine.files = m.mine;
    mine.text = "Serif 13";
    theirs = started;
    theirs.files = m.theirs;
    theirs.real = 7.0;
    std::string merged;
    ASSERT_TRUE(settingsRecordItems::merge(started.bytes(), mine.bytes(), theirs.bytes(), merged));
    const cRecord read = cRecord::read(merged);
    EXPECT_EQ(read.files, m.merged);
    EXPECT_EQ(read.text, "Serif 13");
    EXPECT_EQ(read.real, 7.0);
  }
}

}  // namespace
}  // namespace ox3::test
