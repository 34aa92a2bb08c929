#ifndef OX_VIEWER_COMMANDS_WXZERUZARURERECOMMANDWORDS_H
#define OX_VIEWER_COMMANDS_WXZERUZARURERECOMMANDWORDS_H

#include <string>
#include <string_view>
#include <vector>

namespace ox3 {
class cInteractiveParser;
}  // namespace ox3

// The typed words of one split command line, as the command record's
// readers take them. Word 0 is the keyword. A word that is there must read
// as its kind, whether the command needs it or not; a word the command
// needs must be there. The first word that breaks either rule keeps the
// failure's words, naming the word's place, its text and the kind expected
// ("word 5 "1.5" is not an integer"); reads after it still fill what they
// can but never replace that reason.
//
// Each read returns whether it read the word into out; out is left alone
// otherwise. A missing optional word returns false and is no failure.
class wxZeruZarurereCommandWords {
 public:
  enum eNeed { required, optional };

  // The parser must outlive this object unchanged.
  explicit wxZeruZarurereCommandWords(const ox3::cInteractiveParser& parser);

  bool has(unsigned word) const;
  // Whether word is a real followed by '%'.
  bool writtenAsPercentage(unsigned word) const;
  unsigned count() const;

  bool text(unsigned word, std::string& out, eNeed need = required, bool lowerCase = false);
  // Decimal with an optional sign, or "#" and hexadecimal digits.
  bool integer(unsigned word, int& out, eNeed need = required);
  // Non-negative; "0x" hexadecimal too where hex is true.
  bool unsignedInteger(unsigned word, unsigned long long& out, bool hex, eNeed need = required);
  // 0xRRGGBB written as a non-negative integer, decimal or "#" hexadecimal,
  // and "0x" hexadecimal too where hex is true.
  bool colour(unsigned word, unsigned long long& out, bool hex, eNeed need = required);
  // An integer from low to high, or keep (which leaves out as it is and
  // stands for a value not given).
  bool integerInRange(unsigned word, int& out, int low, int high, int keep, eNeed need = optional);
  bool real(unsigned word, double& out, eNeed need = required);
  bool percentage(unsigned word, double& out, eNeed need = required);
  bool realOrPercentage(unsigned word, double& out, eNeed need = required);
  // Exactly "1", "true", "yes" or "0", "false", "no".
  bool flag(unsigned word, bool& out, eNeed need = required);
  // "[1,2,3]".
  bool indexArray(unsigned word, std::vector<unsigned long long>& out, eNeed need = required);
  // One of names, compared exactly (lower-case the word first where
  // lowerCase is set); out is the word as compared.
  bool choice(unsigned word, std::string& out, const std::vector<std::string_view>& names, eNeed need = required,
              bool lowerCase = false);
  // Every word from first on as a real; false at the first that is not.
  bool realsToEnd(unsigned first, std::vector<double>& out);

  // A failure the caller finds in a word it has read ("is negative").
  void refuse(unsigned word, const std::string& why);
  // A failure of the whole line, without a word to name.
  void refuseLine(const std::string& why);

  bool ok() const { return m_failure.empty(); }
  // Empty while every read went well.
  const std::string& failure() const { return m_failure; }

 private:
  // Whether word is there; a missing required word fails with kind.
  bool present(unsigned word, eNeed need, std::string_view kind);
  void fail(unsigned word, std::string_view kind);
  std::string quotedWord(unsigned word) const;

  const ox3::cInteractiveParser& m_parser;
  std::string m_failure;
};

#endif  // OX_VIEWER_COMMANDS_WXZERUZARURERECOMMANDWORDS_H
