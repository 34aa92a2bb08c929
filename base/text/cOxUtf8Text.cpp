/*
 * Walks text from the left, one UTF-8 sequence at a time, with sequenceLength as the one judge of
 * what is well formed. It takes the lead byte's rule, then checks the bytes left, the second
 * byte's range and the remaining continuation bytes. isValid and escapeInvalid both advance by its
 * result, so a 0 has to end the walk or be stepped over by hand.
 */
#include "base/text/cOxUtf8Text.h"

#include <cstdio>

namespace ox3::oxUtf8Text {
namespace {

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The lead byte's sequence length and the range its second byte must lie
// in, which rules out overlong forms, surrogates and code points past
// U+10FFFF (the Unicode standard's table of well-formed byte sequences).
struct leadRule {
  size_t length;
  unsigned char secondLow;
  unsigned char secondHigh;
};

leadRule ruleOf(unsigned char lead) {
  if (lead < 0x80) return {1, 0, 0};
  if (lead >= 0xC2 && lead <= 0xDF) return {2, 0x80, 0xBF};
  if (lead == 0xE0) return {3, 0xA0, 0xBF};
  // ED has to be tested before the wider range below, which contains it: ED A0 80 would otherwise
  // pass as the surrogate U+D800.
  if (lead == 0xED) return {3, 0x80, 0x9F};
  if (lead >= 0xE1 && lead <= 0xEF) return {3, 0x80, 0xBF};
  if (lead == 0xF0) return {4, 0x90, 0xBF};
  if (lead >= 0xF1 && lead <= 0xF3) return {4, 0x80, 0xBF};
  if (lead == 0xF4) return {4, 0x80, 0x8F};
  return {0, 0, 0};
}

}  // namespace

size_t sequenceLength(std::string_view text, size_t at) {
  if (at >= text.size()) return 0;
  const leadRule rule = ruleOf(static_cast<unsigned char>(text[at]));
  if (rule.length <= 1) return rule.length;
  // Guards the reads at + 1 and beyond; the subtraction cannot wrap, as at is below the size here.
  if (text.size() - at < rule.length) return 0;
  const auto second = static_cast<unsigned char>(text[at + 1]);
  if (second < rule.secondLow || second > rule.secondHigh) return 0;
  for (size_t k = 2; k < rule.length; ++k)
    if (!isContinuation(static_cast<unsigned char>(text[at + k]))) return 0;
  return rule.length;
}

bool isValid(std::string_view text) {
  for (size_t at = 0; at < text.size();) {
    const size_t length = sequenceLength(text, at);
    if (length == 0) return false;
    at += length;
  }
  return true;
}

std::string escapeInvalid(std::string_view text) {
  if (isValid(text)) return std::string(text);
  std::string out;
  out.reserve(text.size() + 16);
  for (size_t at = 0; at < text.size();) {
    if (const size_t length = sequenceLength(text, at); length > 0) {
      out.append(text, at, length);
      at += length;
      continue;
    }
    char escaped[5];
    std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(text[at]));
    out += escaped;
    // One byte only, so good text after a broken lead survives: E2 82 41 becomes "\xe2\x82A".
    ++at;
  }
  return out;
}

}  // namespace ox3::oxUtf8Text
