/*
 * Carries a request to a receiver and its results back in separate lists, one per kind of value,
 * each with positions of its own. The constructors fill argument lists from position 0; setters
 * overwrite a position or grow the list up to it, and the push methods append. Readers check the
 * position first, so a short list is a normal case. Gaps left by growing count as existing
 * positions, and a reader cannot tell a filler from a stored value of the same content.
 */
#include "base/cOxAction.h"

#include <limits>

#include "base/text/cOxString.h"

namespace ox3 {

namespace {

template <class T>
void storeAt(std::vector<T>& list, unsigned index, const T& value, const T& filler) {
  // Index 3 on an empty list gives size 4, with fillers at 0 to 2. The index is widened before 1
  // is added, since the largest unsigned value would otherwise wrap to 0.
  if (list.size() <= index) list.resize(static_cast<size_t>(index) + 1, filler);
  list[index] = value;
}

template <class T>
bool readAt(const std::vector<T>& list, unsigned index, T& value) {
  // Returns before the assignment, so the caller's value survives a missing position and can serve
  // as a preset default.
  if (index >= list.size()) return false;
  value = list[index];
  return true;
}

}  // namespace

cOxAction::cOxAction(unsigned type) : type(type) {}

cOxAction::cOxAction(unsigned type, long long i1) : type(type), intArguments{i1} {}

cOxAction::cOxAction(unsigned type, long long i1, long long i2)
    : type(type), intArguments{i1, i2} {}

cOxAction::cOxAction(unsigned type, long long i1, long long i2, long long i3)
    : type(type), intArguments{i1, i2, i3} {}

cOxAction::cOxAction(unsigned type, long long i1, long long i2, long long i3, long long i4)
    : type(type), intArguments{i1, i2, i3, i4} {}

cOxAction::cOxAction(unsigned type, long long i1, long long i2, long long i3, long long i4,
                     long long i5)
    : type(type), intArguments{i1, i2, i3, i4, i5} {}

cOxAction::cOxAction(unsigned type, long long i1, long long i2, long long i3, long long i4,
                     long long i5, long long i6)
    : type(type), intArguments{i1, i2, i3, i4, i5, i6} {}

cOxAction::cOxAction(unsigned type, const std::string& s1) : type(type), stringArguments{s1} {}

cOxAction::cOxAction(unsigned type, const std::string& s1, const std::string& s2)
    : type(type), stringArguments{s1, s2} {}

cOxAction::cOxAction(unsigned type, long long i1, const std::string& s1)
    : type(type), stringArguments{s1}, intArguments{i1} {}

// Holds the same content as the overload with the integer first: each value lands at position 0 of
// its own list, and the order of the parameters is not recorded.
cOxAction::cOxAction(unsigned type, const std::string& s1, long long i1)
    : type(type), stringArguments{s1}, intArguments{i1} {}

cOxAction::cOxAction(unsigned type, const std::string& s1, long long i1, long long i2)
    : type(type), stringArguments{s1}, intArguments{i1, i2} {}

cOxAction::cOxAction(unsigned type, const std::string& s1, const std::string& s2, long long i1)
    : type(type), stringArguments{s1, s2}, intArguments{i1} {}

std::string cOxAction::getStringArgument(unsigned index) const {
  return index < stringArguments.size() ? stringArguments[index] : std::string();
}

// Works on a copy; the stored argument keeps its case, unlike after stringArgumentsToLowerCase.
std::string cOxAction::getStringArgumentLowerCase(unsigned index) const {
  cOxString text(getStringArgument(index));
  text.lowerCase();
  return text;
}

void cOxAction::stringArgumentsToLowerCase() {
  for (std::string& argument : stringArguments) {
    cOxString text(argument);
    text.lowerCase();
    argument = text;
  }
}

void cOxAction::setStringArgument(const std::string& text, unsigned index) {
  storeAt(stringArguments, index, text, std::string());
}

void cOxAction::pushStringArguments(const std::vector<std::string>& texts) {
  stringArguments.insert(stringArguments.end(), texts.begin(), texts.end());
}

// A result of 0 can be a stored zero or a missing position; the overload that returns bool tells
// them apart.
long long cOxAction::getIntArgument(unsigned index) const {
  return index < intArguments.size() ? intArguments[index] : 0;
}

bool cOxAction::getIntArgument(long long& value, unsigned index) const {
  // The local has the list's element type, which may differ from long long and could then not bind
  // to readAt's reference.
  int64_t stored = 0;
  if (!readAt(intArguments, index, stored)) return false;
  value = stored;
  return true;
}

bool cOxAction::getIntArgumentAsBool(unsigned index) const { return getIntArgument(index) != 0; }

void cOxAction::setIntArgument(long long value, unsigned index) {
  // The element type is named because value and the literal 0 have different types, from which it
  // could not be deduced.
  storeAt<int64_t>(intArguments, index, value, 0);
}

// Appends the values alone. A list meant for getIntegerVector needs its count stored in front of
// them by the caller.
void cOxAction::pushIntArguments(const std::vector<unsigned int>& values) {
  intArguments.reserve(intArguments.size() + values.size());
  for (unsigned int value : values) intArguments.push_back(static_cast<int64_t>(value));
}

void cOxAction::getIntegerVector(unsigned index, std::vector<unsigned int>& out) const {
  if (index >= intArguments.size()) return;
  // A negative count becomes a huge unsigned one and so takes everything that follows.
  const uint64_t count = static_cast<uint64_t>(intArguments[index]);
  const size_t first = static_cast<size_t>(index) + 1;
  const size_t available = intArguments.size() - first;
  // For the arguments 9, 3, 7, 8 and index 1 the count is 3, but two values follow, so 7 and 8 are
  // appended.
  const size_t taken = count < available ? static_cast<size_t>(count) : available;
  for (size_t i = 0; i < taken; ++i)
    out.push_back(static_cast<unsigned int>(static_cast<uint64_t>(intArguments[first + i])));
}

bool cOxAction::getRealArgument(double& value, unsigned index) const {
  return readAt(realArguments, index, value);
}

void cOxAction::setRealArgument(double value, unsigned index) {
  // NaN marks skipped positions, yet getRealArgument returns true for them; test the value as well
  // where gaps can occur.
  storeAt(realArguments, index, value, std::numeric_limits<double>::quiet_NaN());
}

std::string cOxAction::getStringReturnValue(unsigned index) const {
  return index < stringReturnValues.size() ? stringReturnValues[index] : std::string();
}

bool cOxAction::getStringReturnValue(std::string& value, unsigned index) const {
  return readAt(stringReturnValues, index, value);
}

void cOxAction::setStringReturnValue(const std::string& text, unsigned index) {
  storeAt(stringReturnValues, index, text, std::string());
}

bool cOxAction::getIntReturnValue(long long& value, unsigned index) const {
  int64_t stored = 0;
  if (!readAt(intReturnValues, index, stored)) return false;
  value = stored;
  return true;
}

bool cOxAction::getIntReturnValueAsBool(unsigned index, bool defaultValue) const {
  // The default covers missing positions only: a gap filled by setIntReturnValue holds 0 and reads
  // as false even when the default is true.
  if (index >= intReturnValues.size()) return defaultValue;
  return intReturnValues[index] != 0;
}

void cOxAction::setIntReturnValue(long long value, unsigned index) {
  storeAt<int64_t>(intReturnValues, index, value, 0);
}

// Brings the object back to its default-constructed content, so it can be filled for another
// action.
void cOxAction::clear() {
  handled = false;
  type = 0;
  stringArguments.clear();
  intArguments.clear();
  realArguments.clear();
  stringReturnValues.clear();
  intReturnValues.clear();
}

}  // namespace ox3
