#ifndef OX_BASE_PARSERS_CPARSERBASESTRINGS_H
#define OX_BASE_PARSERS_CPARSERBASESTRINGS_H

// Text tokens of cParserBase: lines, words, names and quoted strings;
// included by cParserBase.h only. Holds the table of the 8-bit character
// codes and the plain text each is read as.

namespace ox3 {

template <class Iterator>
bool cParserBase<Iterator>::parseLine(Iterator& cur, const Iterator& end,
                                      std::string& text) const {
  text.clear();
  appendUntil(cur, end, text, [](char c) { return isNewLine(c); });
  return !text.empty();
}

template <class Iterator>
bool cParserBase<Iterator>::parseLine(Iterator& cur, const Iterator& end,
                                      std::wstring& text) const {
  text.clear();
  appendUntil(cur, end, text, [](char c) { return isNewLine(c); });
  return !text.empty();
}

template <class Iterator>
bool cParserBase<Iterator>::parseLineUntil(Iterator& cur, const Iterator& end,
                                           std::string& text, char stop) const {
  text.clear();
  appendUntil(cur, end, text,
              [stop](char c) { return c == stop || (c != '\t' && (c < 32 || c > 126)); });
  return !text.empty();
}

template <class Iterator>
bool cParserBase<Iterator>::parseLineUntil(Iterator& cur, const Iterator& end,
                                           std::string& text,
                                           const std::string& marker) const {
  text.clear();
  const Iterator saved = cur;
  while (cur < end && !isNewLine(*cur)) {
    text += *cur;
    ++cur;
    if (checkMatchesCase(cur, end, marker)) return true;
  }
  cur = saved;
  return false;
}

template <class Iterator>
bool cParserBase<Iterator>::parseAnyString(Iterator& cur, const Iterator& end,
                                           std::string& text) const {
  text.clear();
  appendUntil(cur, end, text, [](char c) { return isWhite(c) || isNewLine(c); });
  return !text.empty();
}

template <class Iterator>
bool cParserBase<Iterator>::parseAnyStringToLower(Iterator& cur, const Iterator& end,
                                                  std::string& text) const {
  if (!parseAnyString(cur, end, text)) return false;
  oxString::to_lower(text);
  return true;
}

template <class Iterator>
bool cParserBase<Iterator>::parseAlphaString(Iterator& cur, const Iterator& end,
                                             std::string& text) const {
  text.clear();
  appendUntil(cur, end, text, [](char c) { return !isAlpha(c); });
  return !text.empty();
}

template <class Iterator>
bool cParserBase<Iterator>::parseAlphaStringToLower(Iterator& cur, const Iterator& end,
                                                    std::string& text) const {
  if (!parseAlphaString(cur, end, text)) return false;
  oxString::to_lower(text);
  return true;
}

template <class Iterator>
bool cParserBase<Iterator>::parseAnyStringUntilEquals(Iterator& cur, const Iterator& end,
                                                      std::string& text) const {
  text.clear();
  appendUntil(cur, end, text, [](char c) { return isWhite(c) || isNewLine(c) || c == '='; });
  return !text.empty();
}

template <class Iterator>
bool cParserBase<Iterator>::parseStringUntil(Iterator& cur, const Iterator& end,
                                             std::string& text, char stop) const {
  text.clear();
  const Iterator saved = cur;
  appendUntil(cur, end, text, [stop](char c) { return c == stop || c < 33 || c > 126; });
  if (cur < end && *cur == stop && !text.empty()) return true;
  cur = saved;
  return false;
}

template <class Iterator>
bool cParserBase<Iterator>::parseNameWithWildcards(Iterator& cur, const Iterator& end,
                                                   std::string& text) const {
  text.clear();
  appendUntil(cur, end, text, [](char c) {
    return isWhite(c) || isNewLine(c) || c == '(' || c == ')' || c == ',' || c == '[' ||
           c == ']' || c == '{' || c == '}';
  });
  return !text.empty();
}

template <class Iterator>
bool cParserBase<Iterator>::parseString(Iterator& cur, const Iterator& end, std::string& text,
                                        unsigned n) const {
  text.clear();
  const Iterator saved = cur;
  for (unsigned i = 0; i < n; ++i) {
    if (atEnd(cur, end)) {
      cur = saved;
      return false;
    }
    text += *cur;
    ++cur;
  }
  return true;
}

template <class Iterator>
bool cParserBase<Iterator>::parseStringOfFixedSize(Iterator& cur, const Iterator& end,
                                                   unsigned n, std::string& text) const {
  if (parseString(cur, end, text, n)) return true;
  text.clear();
  return false;
}

template <class Iterator>
bool cParserBase<Iterator>::parseQuotedForm(Iterator& cur, const Iterator& end,
                                            std::string& text) const {
  const Iterator saved = cur;
  ++cur;  // the opening quote
  appendUntil(cur, end, text, [](char c) { return c == '"' || isNewLine(c); });
  const bool stopped = cur < end;  // by the closing quote or a line end
  if (stopped && *cur == '"') ++cur;
  if (!text.empty() || !stopped) return true;
  cur = saved;
  return false;
}

template <class Iterator>
bool cParserBase<Iterator>::parseString(Iterator& cur, const Iterator& end,
                                        std::string& text) const {
  text.clear();
  if (cur < end && *cur == '"') return parseQuotedForm(cur, end, text);
  return parseAnyString(cur, end, text);
}

template <class Iterator>
bool cParserBase<Iterator>::parseStringUntilEquals(Iterator& cur, const Iterator& end,
                                                   std::string& text) const {
  text.clear();
  if (cur < end && *cur == '"') return parseQuotedForm(cur, end, text);
  return parseAnyStringUntilEquals(cur, end, text);
}

template <class Iterator>
bool cParserBase<Iterator>::parseQuotedString(Iterator& cur, const Iterator& end,
                                              std::string& text) const {
  if (*cur != '"') return false;
  text.clear();
  const Iterator saved = cur;
  ++cur;
  appendUntil(cur, end, text, [](char c) { return c == '"' || isNewLine(c); });
  if (cur < end && *cur == '"') {
    ++cur;
    return true;
  }
  cur = saved;
  return false;
}

template <class Iterator>
bool cParserBase<Iterator>::parseQuotedStringIncludingNewline(Iterator& cur, const Iterator& end,
                                                              std::string& text) const {
  if (*cur != '"') return false;
  text.clear();
  const Iterator saved = cur;
  ++cur;
  bool escaped = false;
  while (cur < end) {
    const char c = *cur;
    if (!isAsciiCharacter(c)) break;
    ++cur;
    if (!escaped && c == '"') return true;
    if (!escaped && c == '\\') {
      escaped = true;
    } else {
      text += c;
      escaped = false;
    }
  }
  cur = saved;
  return false;
}

template <class Iterator>
bool cParserBase<Iterator>::parseQuotedStringFollowedBySpaceOrNewLine(Iterator& cur,
                                                                      const Iterator& end,
                                                                      std::string& text) const {
  if (*cur != '"') return false;
  text.clear();
  const Iterator saved = cur;
  ++cur;
  while (cur < end) {
    const char c = *cur;
    if (isNewLine(c)) break;
    if (c == '"') {
      Iterator next = cur;
      ++next;
      const char after = *next;
      if (isWhite(after) || isNewLine(after)) {
        cur = next;
        return true;
      }
    }
    text += c;
    ++cur;
  }
  cur = saved;
  return false;
}

template <class Iterator>
bool cParserBase<Iterator>::parseStringInSingleQuotes(Iterator& cur, const Iterator& end,
                                                      std::string& text) const {
  if (atEnd(cur, end) || *cur != '\'') return false;
  const Iterator saved = cur;
  ++cur;
  text.clear();
  appendUntil(cur, end, text, [](char c) { return c == '\''; });
  if (cur < end) {
    ++cur;  // the closing quote
    return true;
  }
  cur = saved;
  return false;
}

template <class Iterator>
bool cParserBase<Iterator>::parseStringWithQuotes(Iterator& cur, const Iterator& end,
                                                  std::string& text) const {
  text.clear();
  if (atEnd(cur, end) || isNewLine(*cur)) return false;
  const Iterator saved = cur;
  bool quoted = false;
  while (!isNewLine(*cur)) {
    const char c = *cur;
    if (c == '\\') {
      ++cur;
      if (atEnd(cur, end)) {
        text += '\\';
        break;
      }
      const char next = *cur;
      if (next == '"') {
        text += '"';
        ++cur;
      } else {
        text += '\\';
        if (isWhite(next) && !quoted) break;
        text += next;
        ++cur;
      }
    } else if (c == '"') {
      quoted = !quoted;
      text += c;
      ++cur;
    } else if (isWhite(c) && !quoted) {
      if (text.empty()) {
        cur = saved;
        return false;
      }
      break;
    } else {
      text += c;
      ++cur;
    }
    if (atEnd(cur, end)) break;
  }
  if (!text.empty() && text.front() == '"' && text.back() == '"')
    text = text.size() >= 2 ? text.substr(1, text.size() - 2) : std::string();
  return true;
}

template <class Iterator>
bool cParserBase<Iterator>::convertUTF8Character(Iterator& cur, const Iterator& /*end*/,
                                                 std::string& text) const {
  const auto lead = static_cast<unsigned char>(*cur);
  unsigned length = 0;
  unsigned long value = 0;
  if (lead < 192 || lead > 253) return false;
  if (lead < 224) {
    length = 2;
    value = lead & 0x1F;
  } else if (lead < 240) {
    length = 3;
    value = lead & 0x0F;
  } else if (lead < 248) {
    length = 4;
    value = lead & 0x07;
  } else if (lead < 252) {
    length = 5;
    value = lead & 0x03;
  } else {
    length = 6;
    value = lead & 0x01;
  }
  const Iterator saved = cur;
  ++cur;
  // The guard behind the end is never a continuation byte.
  for (unsigned i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(*cur);
    if (byte < 128 || byte > 191) {
      cur = saved;
      return false;
    }
    value = (value << 6) | (byte & 0x3F);
    ++cur;
  }
  std::string plain;
  if (value <= 255 && convertExtendedAsciiCharacter(static_cast<unsigned char>(value), plain))
    text = plain;
  else
    text = "?";
  return true;
}

// A table of the character codes 128 to 255 and the plain text each stands
// for: the codes are the data of the 8-bit encodings, not numbers to name.
template <class Iterator>
bool cParserBase<Iterator>::convertExtendedAsciiCharacter(unsigned char c, std::string& text) {
  const char* plain = nullptr;
  if (c >= 192 && c <= 197) plain = "A";
  else if (c >= 200 && c <= 203) plain = "E";
  else if (c >= 204 && c <= 207) plain = "I";
  else if ((c >= 210 && c <= 214) || c == 216) plain = "O";
  else if (c >= 217 && c <= 220) plain = "U";
  else if (c >= 224 && c <= 229) plain = "a";
  else if (c >= 232 && c <= 235) plain = "e";
  else if (c >= 236 && c <= 239) plain = "i";
  else if (c >= 242 && c <= 246) plain = "o";
  else if (c >= 249 && c <= 252) plain = "u";
  else {
    switch (c) {
      case 133: plain = "..."; break;
      case 154: plain = "s"; break;
      case 156: plain = "oe"; break;
      case 158: plain = "z"; break;
      case 159: case 253: case 255: plain = "y"; break;
      case 176: plain = "deg"; break;
      case 198: plain = "AE"; break;
      case 199: plain = "C"; break;
      case 209: plain = "N"; break;
      case 215: plain = "*"; break;
      case 221: plain = "Y"; break;
      case 223: plain = "ss"; break;
      case 230: plain = "ae"; break;
      case 231: plain = "c"; break;
      case 241: plain = "n"; break;
      default: return false;
    }
  }
  text = plain;
  return true;
}

}  // namespace ox3

#endif  // OX_BASE_PARSERS_CPARSERBASESTRINGS_H
