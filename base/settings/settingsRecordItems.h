#ifndef OX_BASE_SETTINGS_SETTINGSRECORDITEMS_H
#define OX_BASE_SETTINGS_SETTINGSRECORDITEMS_H

#include <string>
#include <string_view>
#include <vector>

namespace ox3::settingsRecordItems {

// A serialised settings record as the sequence of its top-level items: one
// item per value the record's owner wrote (a number, a flag, a string, a
// vector of strings, numbers, flags or pairs, a map), each with its tag and
// payload, in the record's order. The views point into record, which must
// outlive them. False, with items empty, for a record that is cut short or
// holds a tag no value of the serializer starts with (a vector of nested
// records among them: their items carry no length of their own).
bool split(std::string_view record, std::vector<std::string_view>& items);

// The record a copy of the program saves over the record the file holds at
// the save (theirs): item by item, the copy's item (mine) where it differs
// from the item the copy started from (base), else the file's, so that what
// another copy saved meanwhile and this one did not change is kept. A
// vector, list or set of distinct strings that both copies changed is laid
// over string by string: the file's strings without those this copy
// removed, led by those it added or moved ahead, so that a list of things
// used, the last used first, keeps both copies' uses. Items past the
// shorter of mine and theirs come from the longer one, so fields an older
// build lacks or a newer one adds survive. False, with merged empty, when
// any of the three cannot be split or base and mine differ in length
// (records of different builds): the caller then saves mine whole.
bool merge(std::string_view base, std::string_view mine, std::string_view theirs, std::string& merged);

}  // namespace ox3::settingsRecordItems

#endif  // OX_BASE_SETTINGS_SETTINGSRECORDITEMS_H
