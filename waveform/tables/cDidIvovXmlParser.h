#ifndef OX_WAVEFORM_TABLES_CDIDIVOVXMLPARSER_H
#define OX_WAVEFORM_TABLES_CDIDIVOVXMLPARSER_H

#include <cstdint>
#include <string>
#include <vector>

namespace tinyxml2 {
class XMLAttribute;
}

namespace ox3 {

namespace didIvovXmlParser {

// An attribute the record has no field for, as written.
struct cProperty {
  std::string mName;
  std::string mValue;
};

struct cAnnotation {
  // One attribute; nothing for a null name or value.
  void parseAttribute(const char* name, const char* value);
  void parseAttributes(const tinyxml2::XMLAttribute* first);
  // Reals separated by blanks, read with '.' or ',' as decimal separator
  // whatever the locale; an empty list when unreadable.
  void parseData(const char* text);

  std::string mType;
  std::string mText;
  std::vector<double> mData;
};

struct cSection {
  void parseAttribute(const char* name, const char* value);
  void parseAttributes(const tinyxml2::XMLAttribute* first);

  int32_t mId = 0;
  std::string mName;
  std::string mFile;
  int32_t mNbSweepVariables = 0;
  std::vector<cProperty> mProperties;
};

struct cCurve {
  void parseAttribute(const char* name, const char* value);
  void parseAttributes(const tinyxml2::XMLAttribute* first);
  // "[a, b, c]": the integers between the brackets; empty without brackets.
  static void parseVector(const std::string& text, std::vector<unsigned>& values);
  // The unit is "a" or "A", or the name starts with "i(" or "I(".
  bool checkUnitIsCurrent() const;

  int32_t mIndex = -1;
  std::string mName;
  int32_t mSectionId = 0;
  std::string mSectionName;
  // Kept once findSectionIndexForCurve found it.
  int32_t mSectionIndex = -1;
  std::string mUnit;
  int32_t mBusWidth = 0;
  std::vector<unsigned> mSweepVarPerm;
  std::vector<unsigned> mSweepVarIndices;
  std::vector<cProperty> mProperties;
  std::vector<cAnnotation> mAnnotations;
  std::string mPwlSource;
  std::string mNodeSet;
};

struct cInstance {
  void parseAttribute(const char* name, const char* value);
  void parseAttributes(const tinyxml2::XMLAttribute* first);

  std::string mName;
  std::vector<cProperty> mProperties;
};

}  // namespace didIvovXmlParser

// Reads the viewer's XML command document (root ox_didivov_command, its
// text one command a line) or curve-list document (root
// ox_didivov_curve_list with sections, curves and instances) into plain
// records. Executes nothing. One document per reader: records are not
// cleared between calls. One thread.
class cDidIvovXmlParser {
 public:
  // False, and nothing read, when the text is not well-formed XML.
  bool parseXmlString(const std::string& document);
  // -1 when the curve does not exist or no section has its id or name.
  int findSectionIndexForCurve(unsigned curveIndex);
  // The instance whose dotted name is a prefix of every instance name; the
  // number of instances when there is none.
  size_t findHighestLevelInstanceIndex() const;
  bool findHighestLevelInstanceName(std::string& name) const;

  // Steps of the tree walk, called by the visitor.
  void visitEnter(const char* name, const tinyxml2::XMLAttribute* first);
  void visitExit();
  void visit(const char* text);

  // Non-empty runs between separators.
  void splitString(const std::string& text, char separator,
                   std::vector<std::string>& pieces) const;
  static void trimString(std::string& text);
  void parseCommands(const char* text);

  int32_t mInstanceId = 0;
  int32_t mDepth = 0;
  // The element the walk is in.
  enum walk_state : int32_t {
    in_nothing = 0,
    in_command = 1,  // the command root
    in_curve_list = 2,  // the curve-list root
    in_section = 3,
    in_curve = 4,
    in_annotation = 5,
    in_pwl_source = 6,
    in_node_set = 7,
    in_instance = 8,
  };
  walk_state mState = in_nothing;
  std::vector<didIvovXmlParser::cSection> mSections;
  std::vector<didIvovXmlParser::cCurve> mCurves;
  std::vector<didIvovXmlParser::cInstance> mInstances;
  std::vector<std::string> mCommandLines;
};

}  // namespace ox3

#endif  // OX_WAVEFORM_TABLES_CDIDIVOVXMLPARSER_H
