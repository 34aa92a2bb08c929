#include "base/settings/settingsRecordItems.h"

#include <cstdint>
#include <cstring>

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
    if (i >= theirItems.size() || changedHere)
      merged += mineItems[i];
    else
      merged += theirItems[i];
  }
  return true;
}

}  // namespace ox3::settingsRecordItems
