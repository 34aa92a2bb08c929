#ifndef OX_BASE_TEXT_CHANGEDCOPY_H
#define OX_BASE_TEXT_CHANGEDCOPY_H

namespace ox3::oxString {

// A copy of the text changed by an in-place conversion (to_lower, to_upper),
// the narrow and the wide one alike; the original stays as it is.
template <class Text>
Text changedCopy(const Text& text, void (*change)(Text&)) {
  Text copy(text);
  change(copy);
  return copy;
}

}  // namespace ox3::oxString

#endif  // OX_BASE_TEXT_CHANGEDCOPY_H
