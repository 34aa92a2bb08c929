// The typed words of a command line, each failure said in one form.
#include "viewer/commands/wxZeruZarurereCommandWords.h"

#include "base/parsers/cInteractiveParser.h"

namespace {

// Each kind carries its own article because it is put into two sentences: "is not a text" from
// fail() and "(a text) is missing" from present().
constexpr std::string_view kWordsText = "a text";
constexpr std::string_view kWordsInteger = "an integer";
constexpr std::string_view kWordsUnsigned = "an integer of 0 or more";
constexpr std::string_view kWordsColour = "a colour (a number or #RRGGBB)";
constexpr std::string_view kWordsColourOrHex = "a colour (a number, #RRGGBB or 0xRRGGBB)";
constexpr std::string_view kWordsReal = "a real number";
constexpr std::string_view kWordsPercentage = "a percentage such as 50%";
constexpr std::string_view kWordsRealOrPercentage = "a real number or a percentage";
constexpr std::string_view kWordsFlag = "a flag (1, true, yes, 0, false or no)";
constexpr std::string_view kWordsIndexArray = "an index array such as [0,2]";
// How much of a word a reason shows: a word may be a whole file's text.
constexpr size_t kWordsShownMost = 100;

// A word of 100 characters is shown whole; one of 101 is cut to its first 100 and gets "...", so
// the result never exceeds 103.
std::string wordsShown(std::string written) {
  if (written.size() <= kWordsShownMost) return written;
  written.resize(kWordsShownMost);
  return written + "...";
}

}  // namespace

// An unclosed quote is recorded before any read. As later failures are stored only while ok()
// holds, this reason wins over whatever the broken word causes afterwards.
wxZeruZarurereCommandWords::wxZeruZarurereCommandWords(const ox3::cInteractiveParser& parser) : m_parser(parser) {
  // The word is shown as written, its lone quote being the fault.
  const int open = parser.unclosedQuoteWord();
  if (open <= 0) return;
  std::string written;
  parser.getAsString(static_cast<unsigned>(open), written, false);
  // A lone quote leaves no text in its word: the quote itself is the word.
  if (written.empty()) written = "\"";
  // quotedWord is not used here, since the pair of quotes it adds would hide the one that is
  // missing.
  m_failure = "word " + std::to_string(open) + " " + wordsShown(written) + " has no closing double quote";
}

// The count includes the keyword, so a line of three words has words 0 to 2.
bool wxZeruZarurereCommandWords::has(unsigned word) const { return word < count(); }

// A pure query: the value is dropped and no failure is recorded, so a caller can test the form
// before choosing a read.
bool wxZeruZarurereCommandWords::writtenAsPercentage(unsigned word) const {
  double value = 0;
  return m_parser.getAsPercentage(word, value);
}

unsigned wxZeruZarurereCommandWords::count() const { return static_cast<unsigned>(m_parser.getWords().size()); }

// Any written word counts as text, so the kind serves only the message for a missing one.
bool wxZeruZarurereCommandWords::text(unsigned word, std::string& out, eNeed need, bool lowerCase) {
  return present(word, need, kWordsText) && m_parser.getAsString(word, out, lowerCase);
}

// The pattern of the typed reads: present() deals with a missing word, the parser converts, and
// fail() records a word of the wrong form. A malformed word is a failure even when it is optional.
bool wxZeruZarurereCommandWords::integer(unsigned word, int& out, eNeed need) {
  if (!present(word, need, kWordsInteger)) return false;
  if (m_parser.getAsInt(word, out)) return true;
  fail(word, kWordsInteger);
  return false;
}

bool wxZeruZarurereCommandWords::unsignedInteger(unsigned word, unsigned long long& out, bool hex, eNeed need) {
  if (!present(word, need, kWordsUnsigned)) return false;
  // The hexadecimal form is tried only after the plain one has failed, and only where the caller
  // allows it.
  if (m_parser.getAsInt(word, out) || (hex && m_parser.getAsHexInt(word, out))) return true;
  fail(word, kWordsUnsigned);
  return false;
}

bool wxZeruZarurereCommandWords::colour(unsigned word, unsigned long long& out, bool hex, eNeed need) {
  // The message mentions the 0x form only where it is accepted.
  const std::string_view kind = hex ? kWordsColourOrHex : kWordsColour;
  if (!present(word, need, kind)) return false;
  if (m_parser.getAsInt(word, out) || (hex && m_parser.getAsHexInt(word, out))) return true;
  fail(word, kind);
  return false;
}

// With low 1, high 10 and keep -1, "5" is stored, "-1" returns false without a failure, and "0" or
// "11" fails.
bool wxZeruZarurereCommandWords::integerInRange(unsigned word, int& out, int low, int high, int keep, eNeed need) {
  const std::string kind = "an integer from " + std::to_string(low) + " to " + std::to_string(high) + " (or " +
                           std::to_string(keep) + " to keep it)";
  if (!present(word, need, kind)) return false;
  // Read into a local so that a refused or keep value never reaches out.
  int value = 0;
  if (!m_parser.getAsInt(word, value) || (value != keep && (value < low || value > high))) {
    fail(word, kind);
    return false;
  }
  // Looks to the caller like a missing optional word; only ok() tells it from a failure. keep is
  // tested before out is written, so it is never stored, even if it lies within the range.
  if (value == keep) return false;
  out = value;
  return true;
}

bool wxZeruZarurereCommandWords::real(unsigned word, double& out, eNeed need) {
  if (!present(word, need, kWordsReal)) return false;
  if (m_parser.getAsDouble(word, out)) return true;
  fail(word, kWordsReal);
  return false;
}

bool wxZeruZarurereCommandWords::percentage(unsigned word, double& out, eNeed need) {
  if (!present(word, need, kWordsPercentage)) return false;
  if (m_parser.getAsPercentage(word, out)) return true;
  fail(word, kWordsPercentage);
  return false;
}

bool wxZeruZarurereCommandWords::realOrPercentage(unsigned word, double& out, eNeed need) {
  if (!present(word, need, kWordsRealOrPercentage)) return false;
  if (m_parser.getAsDoubleOrPercentage(word, out)) return true;
  fail(word, kWordsRealOrPercentage);
  return false;
}

bool wxZeruZarurereCommandWords::flag(unsigned word, bool& out, eNeed need) {
  if (!present(word, need, kWordsFlag)) return false;
  if (m_parser.getAsBool(word, out)) return true;
  fail(word, kWordsFlag);
  return false;
}

bool wxZeruZarurereCommandWords::indexArray(unsigned word, std::vector<unsigned long long>& out, eNeed need) {
  if (!present(word, need, kWordsIndexArray)) return false;
  if (m_parser.getAsIntArray(word, out)) return true;
  fail(word, kWordsIndexArray);
  return false;
}

bool wxZeruZarurereCommandWords::choice(unsigned word, std::string& out,
                                        const std::vector<std::string_view>& names, eNeed need, bool lowerCase) {
  std::string kind = "one of";
  // "one of" has 6 characters, so the first name is added after a blank and the later ones after a
  // comma: "one of a, b".
  for (std::string_view name : names) kind.append(kind.size() == 6 ? " " : ", ").append(name);
  if (!present(word, need, kind)) return false;
  std::string written;
  m_parser.getAsString(word, written, lowerCase);
  // Only the word is lower-cased, so with lowerCase set the names must be lower case to match.
  for (std::string_view name : names) {
    if (written != name) continue;
    out = written;
    return true;
  }
  // Skips the 7 characters of "one of " and leaves "a, b". This needs at least one name: on the
  // bare "one of", substr(7) would throw.
  refuse(word, "is none of " + kind.substr(7));
  return false;
}

// Appends to out without clearing it, and values read before a bad word stay there. A first beyond
// the last word reads nothing and returns true.
bool wxZeruZarurereCommandWords::realsToEnd(unsigned first, std::vector<double>& out) {
  for (unsigned word = first; word < count(); ++word) {
    double value = 0;
    if (!real(word, value, required)) return false;
    out.push_back(value);
  }
  return true;
}

void wxZeruZarurereCommandWords::refuse(unsigned word, const std::string& why) {
  // The first failure is kept, since later ones may merely follow from it.
  if (!ok()) return;
  m_failure = "word " + std::to_string(word) + " " + quotedWord(word) + " " + why;
}

void wxZeruZarurereCommandWords::refuseLine(const std::string& why) {
  if (ok()) m_failure = why;
}

bool wxZeruZarurereCommandWords::present(unsigned word, eNeed need, std::string_view kind) {
  if (has(word)) return true;
  // Gives, for example, "word 2 (a real number) is missing". A missing optional word is reported
  // only through the return value.
  if (need == required && ok()) m_failure = "word " + std::to_string(word) + " (" + std::string(kind) + ") is missing";
  return false;
}

void wxZeruZarurereCommandWords::fail(unsigned word, std::string_view kind) {
  refuse(word, "is not " + std::string(kind));
}

std::string wxZeruZarurereCommandWords::quotedWord(unsigned word) const {
  std::string written;
  // Not lower-cased, so the user sees the word as typed.
  m_parser.getAsString(word, written, false);
  return "\"" + wordsShown(written) + "\"";
}
