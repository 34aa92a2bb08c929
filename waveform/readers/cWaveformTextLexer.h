#ifndef OX_WAVEFORM_READERS_CWAVEFORMTEXTLEXER_H
#define OX_WAVEFORM_READERS_CWAVEFORMTEXTLEXER_H

#include <string>
#include <vector>

namespace ox3 {

class cCurvePlotDataType;
class cCurvePlotVariable;

// The words, quoted texts and numbers of the declarations of the PSF ASCII
// and WSF text formats, read from a mapped block [mPosition, mEnd). No read leaves
// the block; a failed read leaves the position where it was. White space
// is blank, tab, carriage return and line feed.
class cWaveformTextLexer {
 public:
  const char* mPosition = nullptr;
  const char* mEnd = nullptr;
  bool mFlagBlockComments = false;  // "/* ... */" counts as white space

  void skipBlanks();  // blanks and tabs, staying on the line
  void skipWhiteSpace();
  bool atWhiteSpace() const;
  // A run up to the next white space.
  bool readToken(std::string& token);
  static std::string lowerToken(std::string token);
  // A double-quoted text on one line, without escapes.
  bool readName(std::string& name);
  // A double-quoted text that may span lines; a backslash takes the next
  // character; trimmed of white space at both ends.
  bool readText(std::string& text);
  // Numbers end at white space, '(' or ')': a suffix makes no number.
  bool readReal(double& value);
  bool readInteger(long long& value);
  bool readUnsigned(unsigned long long& value);
  bool readSize(int& size);  // a decimal number or "*" (-1)
  // "(" sizes ")".
  bool readArraySizes(std::vector<int>& sizes);
  // One value in the form of `type`'s kind appended to the curve, read by
  // the readers' shared value lexing; sparse kinds store it at point x.
  bool readValue(cCurvePlotVariable& curve, const cCurvePlotDataType* type, unsigned long long x);

 private:
  bool numberEnds(const char* next) const;
};

}  // namespace ox3

#endif  // OX_WAVEFORM_READERS_CWAVEFORMTEXTLEXER_H
