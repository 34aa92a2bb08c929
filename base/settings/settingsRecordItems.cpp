#include "base/settings/settingsRecordItems.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <list>
#include <set>
#include <string>

#include "base/settings/cDataBaseSerializer.h"

namespace ox3::settingsRecordItems {

namespace {

using namespace serializerTypes;

constexpr size_t kTagBytes = 4;
constexpr unsigned kBitsPerByte = 8;

// Reads the record's items; every read checks what is left first.
class cItemReader {
 public:
  explicit cItemReader(std::string_view record) : record_(record) {}

  bool atEnd() const { return at_ == record_.size(); }
  size_t offset() const { return at_; }

  // One whole item; false when it is cut or unknown.
  bool item() {
    uint32_t tag = 0;
    if (!read(tag)) return false;
    switch (tag) {
      case tagTrue:
      case tagFalse: return true;
      case tagString:
      case tagRawBlock: return bytesWithCount();
      case tagVector:
      case tagList:
      case tagSet: return container();
      case tagMap: return map();
      default: return numberAfter(tag);
    }
  }

 private:
  static size_t widthOf(uint32_t tag) {
    switch (tag) {
      case tagInt32:
      case tagUInt32:
      case tagFloat: return 4;
      case tagInt64:
      case tagUInt64:
      case tagDouble: return 8;
      default: return 0;
    }
  }
  static bool isInteger(uint32_t tag) {
    return tag == tagInt32 || tag == tagInt64 || tag == tagUInt32 || tag == tagUInt64;
  }

  bool skip(uint64_t n) {
    if (n > record_.size() - at_) return false;
    at_ += static_cast<size_t>(n);
    return true;
  }
  bool read(uint32_t& tag) {
    if (record_.size() - at_ < kTagBytes) return false;
    std::memcpy(&tag, record_.data() + at_, kTagBytes);
    at_ += kTagBytes;
    return true;
  }
  // The number's payload after its tag.
  bool numberAfter(uint32_t tag) {
    const size_t width = widthOf(tag);
    return width != 0 && skip(width);
  }
  // An integer item's value (counts are integer items).
  bool integer(uint64_t& value) {
    uint32_t tag = 0;
    if (!read(tag) || !isInteger(tag)) return false;
    const size_t width = widthOf(tag);
    if (record_.size() - at_ < width) return false;
    value = 0;
    std::memcpy(&value, record_.data() + at_, width);
    at_ += width;
    return true;
  }
  bool bytesWithCount() {
    uint64_t n = 0;
    return integer(n) && skip(n);
  }
  // A vector, list or set: of pairs (their head first), else a count, one
  // element tag and the elements.
  bool container() {
    uint32_t next = 0;
    const size_t start = at_;
    if (!read(next)) return false;
    if (next == tagPair) return pairs();
    at_ = start;
    uint64_t n = 0;
    uint32_t element = 0;
    if (!integer(n) || !read(element)) return false;
    if (element == tagString) {
      for (uint64_t i = 0; i < n; ++i)
        if (!bytesWithCount()) return false;
      return true;
    }
    if (element == tagPackedBool) return skip(n / kBitsPerByte + (n % kBitsPerByte != 0));
    const size_t width = widthOf(element);
    if (width == 0 || n > (record_.size() - at_) / width) return false;
    return skip(n * width);
  }
  bool pairs() {
    uint32_t first = 0, second = 0;
    uint64_t n = 0;
    if (!read(first) || !read(second) || !integer(n)) return false;
    for (uint64_t i = 0; i < n; ++i)
      if (!pairMember(first) || !pairMember(second)) return false;
    return true;
  }
  // A pair's string member is its bytes with their count, without a tag.
  bool pairMember(uint32_t described) {
    if (described == tagString) return bytesWithCount();
    uint32_t tag = 0;
    return read(tag) && numberAfter(tag);
  }
  bool map() {
    uint64_t n = 0;
    uint32_t key = 0, value = 0;
    if (!integer(n) || !read(key) || !read(value)) return false;
    for (uint64_t i = 0; i < n; ++i)
      if (!item() || !item()) return false;
    return true;
  }

  std::string_view record_;
  size_t at_ = 0;
};

// The strings of an item that is a vector, list or set of strings, with
// its container tag; false for any other item, and for one that holds a
// string twice (a list whose items cannot be told apart by their text).
bool stringsOf(std::string_view item, uint32_t& container, std::vector<std::string>& strings) {
  if (item.size() < kTagBytes) return false;
  std::memcpy(&container, item.data(), kTagBytes);
  try {
    cDataBaseSerializer reader;
    reader.setBufferString(std::string(item));
    reader.serializing = false;
    if (container == tagVector) {
      reader.deser(strings);
    } else if (container == tagList) {
      std::list<std::string> list;
      reader.deser(list);
      strings.assign(list.begin(), list.end());
    } else if (container == tagSet) {
      std::set<std::string> set;
      reader.deser(set);
      strings.assign(set.begin(), set.end());
    } else {
      return false;
    }
    if (reader.unreadSize() != 0) return false;
  } catch (const std::exception&) {
    return false;
  }
  const std::set<std::string> distinct(strings.begin(), strings.end());
  return distinct.size() == strings.size();
}

std::string itemOf(uint32_t container, const std::vector<std::string>& strings) {
  cDataBaseSerializer writer;
  if (container == tagVector)
    writer.ser(strings);
  else if (container == tagList)
    writer.ser(std::list<std::string>(strings.begin(), strings.end()));
  else
    writer.ser(std::set<std::string>(strings.begin(), strings.end()));
  return writer.getBufferAsString();
}

bool holds(const std::vector<std::string>& strings, const std::string& s) {
  return std::find(strings.begin(), strings.end(), s) != strings.end();
}

// Both copies changed a list of strings: the file's list (theirs) without
// what this copy removed, led by what this copy added or took up again.
// Those are the strings ahead of the longest tail of mine that keeps the
// order base had, as a list of things used, the last used first, is.
bool mergeStrings(std::string_view base, std::string_view mine, std::string_view theirs, std::string& merged) {
  uint32_t baseTag = 0, mineTag = 0, theirTag = 0;
  std::vector<std::string> baseStrings, mineStrings, theirStrings;
  if (!stringsOf(base, baseTag, baseStrings) || !stringsOf(mine, mineTag, mineStrings) ||
      !stringsOf(theirs, theirTag, theirStrings) || baseTag != mineTag || theirTag != mineTag)
    return false;
  size_t lead = mineStrings.size();
  for (size_t b = baseStrings.size(); lead > 0 && b > 0; --b)
    if (baseStrings[b - 1] == mineStrings[lead - 1]) --lead;
  std::vector<std::string> result(mineStrings.begin(), mineStrings.begin() + static_cast<std::ptrdiff_t>(lead));
  for (const std::string& s : theirStrings) {
    const bool removed = holds(baseStrings, s) && !holds(mineStrings, s);
    if (!removed && !holds(result, s)) result.push_back(s);
  }
  merged += itemOf(mineTag, result);
  return true;
}

}  // namespace

bool split(std::string_view record, std::vector<std::string_view>& items) {
  items.clear();
  cItemReader reader(record);
  while (!reader.atEnd()) {
    const size_t start = reader.offset();
    if (!reader.item()) {
      items.clear();
      return false;
    }
    items.push_back(record.substr(start, reader.offset() - start));
  }
  return true;
}

bool merge(std::string_view base, std::string_view mine, std::string_view theirs, std::string& merged) {
  merged.clear();
  std::vector<std::string_view> baseItems, mineItems, theirItems;
  if (!split(base, baseItems) || !split(mine, mineItems) || !split(theirs, theirItems)) return false;
  if (baseItems.size() != mineItems.size()) return false;
  const size_t longer = mineItems.size() > theirItems.size() ? mineItems.size() : theirItems.size();
  for (size_t i = 0; i < longer; ++i) {
    const bool changedHere = i < mineItems.size() && mineItems[i] != baseItems[i];
    const bool changedThere = i < theirItems.size() && i < baseItems.size() && theirItems[i] != baseItems[i];
    if (changedHere && changedThere && mergeStrings(baseItems[i], mineItems[i], theirItems[i], merged)) continue;
    if (i >= theirItems.size() || changedHere)
      merged += mineItems[i];
    else
      merged += theirItems[i];
  }
  return true;
}

}  // namespace ox3::settingsRecordItems
