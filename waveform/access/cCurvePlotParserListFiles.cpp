/*
 * Handles files that name other data files: WSF index files and simulator logs, along with the
 * numbered extensions of some result files. The list file is read first with its own reader, and
 * the names are then collected from the curves of its sections and resolved against its directory.
 * Each named file is parsed or reloaded in turn if flagParseReferencedFiles is set, and a failure
 * among them lowers the result to rc_partly_parsed without stopping the loop. For logs, a last
 * pass hands properties down from parent entries to their children.
 */
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <exception>
#include <filesystem>

#include "waveform/access/cCurvePlotParser.h"
#include "waveform/access/cFileDbSupport.h"
#include "waveform/model/cCurvePlotDataType.h"
#include "waveform/model/cCurvePlotVariable.h"
#include "waveform/readers/cCurvePlotParserPsfAscii.h"
#include "waveform/readers/cCurvePlotParserWsfAscii.h"
#include "waveform/readers/cCurvePlotParserWsfBin.h"

namespace ox3 {

namespace {

// A section without a file record gives an empty directory, and joinNormal then leaves the name
// relative.
std::string directoryOf(const cCurvePlotDataSection& section) {
  if (section.mFileDbSupport == nullptr) return {};
  return std::filesystem::path(section.mFileDbSupport->fullFileName).parent_path().string();
}

// An absolute name replaces the directory; a relative one is joined and tidied as text, without
// looking at the disk: /data/run and ../a.wsf give /data/a.wsf.
std::string joinNormal(const std::string& directory, const std::string& name) {
  return (std::filesystem::path(directory) / name).lexically_normal().string();
}

// The string members of one "analysisInst" value and the end of its bytes;
// false when a member runs past the curve's bytes.
struct logEntry {
  // A field stays empty when the struct has no member of that name, and callers take empty to mean
  // not given.
  std::string dataFile, parent, format, analysisType;
  // Holds the last string vector of the value. It is read so that the members after it can be
  // reached.
  std::vector<std::string> strings;
};

// The curve's type must not be null; the caller checks that. The offset at runs on from member to
// member and from one value to the next, so after false it no longer marks the start of a value.
bool readLogEntry(const cCurvePlotVariable& curve, size_t& at, logEntry& entry) {
  for (const cCurvePlotDataType* member : curve.type->subTypes) {
    if (member == nullptr || at >= curve.usedBytes) return false;
    if (member->kind == curvePlotProperties::scalar_string || member->kind == curvePlotProperties::data_string) {
      std::string text;
      curve.getStringValueAtPosition(at, text);
      // The field name takes precedence, and the member's plain name is used only when that is
      // empty.
      const std::string& field = member->fieldName.empty() ? member->name : member->fieldName;
      if (field == "dataFile") entry.dataFile = text;
      else if (field == "parent") entry.parent = text;
      else if (field == "format") entry.format = text;
      else if (field == "analysisType") entry.analysisType = text;
    } else if (member->kind == curvePlotProperties::string_vector) {
      entry.strings.clear();
      curve.getStringVectorAtPosition(at, entry.strings);
    } else if (cCurvePlotDataType::checkHasConstantDataSize(member->kind)) {
      const size_t size = member->getDataSize();
      // Compares with the bytes left instead of adding to at, so a huge size cannot wrap around.
      // With 100 bytes used and at on 96, a member of 8 is refused because only 4 remain.
      if (size > curve.usedBytes - at) return false;
      at += size;
    } else {
      // The length of any other kind is not known here, so the next member could not be found.
      return false;
    }
  }
  // String members are not measured before they are read, so this last test catches one that ran
  // past the end.
  return at <= curve.usedBytes;
}

std::string lowerCase(std::string text) {
  // The cast is needed because tolower is undefined for negative values other than EOF.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

// ---- WSF index files

void cCurvePlotParser::getListOfFilesDefinedInWsfIndexFile(const std::vector<cCurvePlotDataSection*>& sections,
                                                           std::vector<std::string>& names) const {
  for (const cCurvePlotDataSection* section : sections) {
    // A section counts as an index only if its first sweep variable is of an integer type and it
    // has a curve File holding string vectors. Other sections are passed over silently.
    if (section->mSweepVariables.empty() || section->mSweepVariables[0].type == nullptr ||
        !cCurvePlotDataType::checkIsIntegerDataType(section->mSweepVariables[0].getDataType()))
      continue;
    const unsigned index = section->findVariableIndexCaseSensitive(0, "File");
    // An index at or beyond the variable count means that no such curve was found.
    if (index >= section->mVariables.size()) continue;
    const cCurvePlotVariable& curve = section->mVariables[index];
    if (curve.getDataType() != curvePlotProperties::string_vector) continue;
    const std::string directory = directoryOf(*section);
    std::vector<std::string> texts;
    for (unsigned position = 0; position < curve.size(); ++position) {
      curve.getStringVector(position, texts);
      for (const std::string& text : texts) {
        // Names are added to whatever the list already holds, and a file named twice appears
        // twice.
        if (!text.empty()) names.push_back(joinNormal(directory, text));
      }
    }
  }
}

// Tries the text reader first and the binary one second. Each attempt has its own reader, and the
// first is destroyed before the second is made.
returnCode cCurvePlotParser::parseWsfIndexFile(cCurvePlotDataFile& file, const std::string& fileName) {
  bool binary = false;
  returnCode result;
  {
    cCurvePlotParserWsfAscii reader(file, *this);
    result = parseFromFile(reader, file, fileName);
  }
  // The text reader knew the format but could not read the file, so the binary reader is not
  // tried.
  if (result == rc_file_format_recognized) return result;
  if (result != rc_ok) {
    cCurvePlotParserWsfBin reader(file, *this);
    result = parseFromFile(reader, file, fileName);
    if (result != rc_ok) return result;
    binary = true;
  }
  cFileDbSupport& record = file.findDbSupport(fileName);
  // Records which of the two readers succeeded, as a kind of its own for each.
  record.initDbSupport(binary ? fileDbSupport::db_wsf_index_reading : fileDbSupport::db_wsf_index);
  std::vector<cCurvePlotDataSection*> sections;
  unsigned marked = 0;
  file.getListOfAssociatedSections(&record, sections, true, marked);
  std::vector<std::string> names;
  getListOfFilesDefinedInWsfIndexFile(sections, names);
  // With the flag off, the index file itself stays loaded and its own result is returned.
  if (!flagParseReferencedFiles) return result;
  for (const std::string& name : names) {
    returnCode named;
    {
      cCurvePlotParserWsfAscii reader(file, *this);
      named = parseFromFile(reader, file, name);
    }
    if (named == rc_file_format_recognized) {
      // The format was recognised as text, so the binary reader is skipped for this file too. The
      // remaining names are still read: if the second of three fails, the third is tried and the
      // answer is rc_partly_parsed.
      result = rc_partly_parsed;
    } else if (named != rc_ok) {
      cCurvePlotParserWsfBin reader(file, *this);
      if (parseFromFile(reader, file, name) != rc_ok) result = rc_partly_parsed;
    }
  }
  return result;
}

// The caller must say which reader fits, as no second attempt is made. Any answer but rc_ok for
// the index itself becomes rc_failed, and the named files are then left alone.
returnCode cCurvePlotParser::reloadWsfIndexFile(cCurvePlotDataFile& file, cFileDbSupport& record, bool binary) {
  returnCode reloaded;
  if (binary) {
    cCurvePlotParserWsfBin reader(file, *this);
    reloaded = reloadFromFile(reader, file, record);
  } else {
    cCurvePlotParserWsfAscii reader(file, *this);
    reloaded = reloadFromFile(reader, file, record);
  }
  if (reloaded != rc_ok) return rc_failed;
  std::vector<cCurvePlotDataSection*> sections;
  unsigned marked = 0;
  // The names are collected again after the reload, since the index may now list other files.
  file.getListOfAssociatedSections(&record, sections, true, marked);
  std::vector<std::string> names;
  getListOfFilesDefinedInWsfIndexFile(sections, names);
  returnCode result = rc_ok;
  if (!flagParseReferencedFiles) return result;
  for (const std::string& name : names) {
    if (reloadFile(file, name, "") != rc_ok) result = rc_partly_parsed;
  }
  return result;
}

// ---- simulator log files

void cCurvePlotParser::getListOfFilesDefinedInCadenceLogFile(
    const std::vector<cCurvePlotDataSection*>& sections, std::vector<cCurvePlotFileReference>& references) const {
  for (cCurvePlotDataSection* section : sections) {
    const std::string directory = directoryOf(*section);
    for (unsigned n = 0; n < section->mVariables.size(); ++n) {
      const cCurvePlotVariable& curve = section->mVariables[n];
      if (curve.type == nullptr || curve.getDataType() != curvePlotProperties::struct_scalar ||
          curve.type->name != "analysisInst")
        continue;
      // Values have varying lengths because of their strings, so the offset starts at 0 for each
      // curve and is carried through the loop; position only counts the values.
      size_t at = 0;
      for (unsigned position = 0; position < curve.size(); ++position) {
        logEntry entry;
        // After a value that cannot be read the start of the next one is unknown, so the rest of
        // this curve is given up. References already collected are kept.
        if (!readLogEntry(curve, at, entry)) break;
        // An entry without a data file is still read in full, so that the offset moves past it.
        if (entry.dataFile.empty()) continue;
        cCurvePlotFileReference reference;
        // The format is compared without regard to case, so PSF and psf both select psf_listed. An
        // empty or other format leaves the choice to the extension.
        const bool psf = !entry.format.empty() && lowerCase(entry.format) == "psf";
        reference.parserType = psf ? curvePlotParser::psf_listed : curvePlotParser::by_extension;
        reference.dataFileName = joinNormal(directory, entry.dataFile);
        reference.name = curve.name;
        reference.parentName = entry.parent;
        if (const cCurvePlotProperties* properties = section->getCurvePropertyPtr(n))
          reference.properties = *properties;
        references.push_back(std::move(reference));
      }
    }
  }
}

// Gives a reference its parent's properties and, for nodes of a sweep tree, sets step parameters
// on its section. A reference whose file gave no section is skipped.
void cCurvePlotParser::addSectionPropertiesFromLogFile(std::vector<cCurvePlotFileReference>& references,
                                                       cCurvePlotFileReference& reference) {
  if (reference.flagPropertiesAdded || reference.section == nullptr) return;
  // Set before the recursion below, so that entries naming each other as parents come to an end
  // instead of recursing for ever.
  reference.flagPropertiesAdded = true;
  if (!reference.parentName.empty()) {
    for (cCurvePlotFileReference& parent : references) {
      if (parent.name != reference.parentName) continue;
      // The parent is completed first, so its list already includes what it got from its own
      // parent and properties pass down through several levels.
      addSectionPropertiesFromLogFile(references, parent);
      reference.section->addProperty(curvePlotProperties::property_parent_section_id,
                                     static_cast<long long>(parent.sectionIdentifier));
      for (const curvePlotProperties::cProperty& property : parent.properties.entries) {
        bool known = false;
        // The child's own property wins; the parent's is added only when no own entry corresponds
        // to it.
        for (const curvePlotProperties::cProperty& own : reference.properties.entries) known |= own.corresponds(property);
        if (!known) reference.properties.entries.push_back(property);
      }
      // Only the first entry with the parent's name is used, even if later ones share it.
      break;
    }
  }
  const curvePlotProperties::cProperty* tree = reference.properties.findStringDefinedProperty("sweep_tree_type");
  // The tree type may itself have come from the parent, which is why this test follows the merging
  // above.
  if (tree == nullptr || (tree->text != "leafNode" && tree->text != "sweepNode")) return;
  for (const curvePlotProperties::cProperty& property : reference.properties.entries) {
    // Only named properties with a real value become step parameters. For a leafNode with temp =
    // 27.0, its own or inherited, the section gets the step parameter temp with 27.
    if (property.kind == curvePlotProperties::property_named && property.name != "sweep_tree_type" &&
        property.isDouble())
      reference.section->pushBackStepParameter(property.name, property.realValue);
  }
}

namespace {

// Reads every data file the log's sections name with `read` (a parse or a
// reload; `verb` says which in the message), then gives each its parent's
// properties. `result` is the answer when all of them read.
template <class Read>
returnCode readLogFileReferences(cCurvePlotParser& parser, cCurvePlotDataFile& file, cFileDbSupport& record,
                                 returnCode result, const char* verb, Read read) {
  try {
    std::vector<cCurvePlotDataSection*> sections;
    unsigned marked = 0;
    file.getListOfAssociatedSections(&record, sections, true, marked);
    std::vector<cCurvePlotFileReference> references;
    parser.getListOfFilesDefinedInCadenceLogFile(sections, references);
    if (!parser.flagParseReferencedFiles) return result;
    for (cCurvePlotFileReference& reference : references) {
      parser.noclMsg(std::string("cCurvePlotParser::parseCadenceLogFile : ") + verb + " included file \"" +
                     reference.dataFileName + "\".");
      // A file already open answers 0 without reading: it names no section.
      parser.currentDataSection = nullptr;
      if (read(reference) != rc_ok) {
        // Leaves this reference without a section, so the property pass skips it, though its
        // children can still take over its properties.
        result = rc_partly_parsed;
      } else if (parser.currentDataSection != nullptr) {
        reference.sectionIdentifier = parser.currentDataSection->mIdentifier;
        reference.section = parser.currentDataSection;
      }
    }
    // A second loop is needed because a log may list a child before its parent, and the parent's
    // section identifier is known only once its file has been read.
    for (cCurvePlotFileReference& reference : references)
      parser.addSectionPropertiesFromLogFile(references, reference);
  } catch (const std::exception&) {
    parser.noclMsg("cCurvePlotParser::parseCadenceLogFile : caught exception.");
    return rc_partly_parsed;
  }
  return result;
}

}  // namespace

// Reads the log with the PSF text reader and then parses the files it names. A log that was read
// only in part still has its named files parsed.
returnCode cCurvePlotParser::parseCadenceLogFile(cCurvePlotDataFile& file, const std::string& fileName) {
  returnCode result;
  {
    cCurvePlotParserPsfAscii reader(file, *this);
    result = parseFromFile(reader, file, fileName);
  }
  if (result == rc_file_format_recognized || result == rc_failed) return result;
  // Covers finding and setting up the record; readLogFileReferences has its own handler for the
  // work after that.
  try {
    cFileDbSupport& record = file.findDbSupport(fileName);
    record.initDbSupport(fileDbSupport::db_psf_log);
    return readLogFileReferences(*this, file, record, result, "parsing", [&](const cCurvePlotFileReference& named) {
      return parse(file, named.dataFileName, static_cast<curvePlotParser::parser_type>(named.parserType));
    });
  } catch (const std::exception&) {
    noclMsg("cCurvePlotParser::parseCadenceLogFile : caught exception.");
    return rc_partly_parsed;
  }
}

// Stricter than the first parse: a log that reloads only in part counts as failed, and none of its
// files are reloaded.
returnCode cCurvePlotParser::reloadCadenceLogFile(cCurvePlotDataFile& file, cFileDbSupport& record) {
  {
    cCurvePlotParserPsfAscii reader(file, *this);
    if (reloadFromFile(reader, file, record) != rc_ok) return rc_failed;
  }
  return readLogFileReferences(*this, file, record, rc_ok, "reloading", [&](const cCurvePlotFileReference& named) {
    return reloadFile(file, named.dataFileName, "");
  });
}

// ---- numbered extensions

bool cCurvePlotParser::convertStringToUnsigned(const std::string& text, unsigned& number) const {
  if (text.empty()) return false;
  // strtoll sets errno on a range error but does not clear it on success, so an old ERANGE would
  // otherwise reject a good number.
  errno = 0;
  char* end = nullptr;
  const long long value = std::strtoll(text.c_str(), &end, 10);
  // Out of range is no number either: a wrapped value would name another file.
  if (end != text.c_str() + text.size() || errno == ERANGE || value < 0 || value > UINT_MAX) return false;
  number = static_cast<unsigned>(value);
  return true;
}

// The bare extension counts as number 0: .tr gives 0, .tr12 gives 12 and .trx is refused. The
// comparison is case-sensitive.
bool cCurvePlotParser::checkIsTr0Extension(const std::string& extension, unsigned& number) const {
  const std::string lead = extension.substr(0, 3);
  if (lead != ".tr" && lead != ".sw" && lead != ".ac") return false;
  if (extension.size() == 3) {
    number = 0;
    return true;
  }
  return convertStringToUnsigned(extension.substr(3), number);
}

bool cCurvePlotParser::checkIsIc0Extension(const std::string& extension, unsigned& number) const {
  if (extension == ".ic") return true;
  // Here digits must follow the lead: .ic3 gives 3, and .icx fails in the conversion.
  if (extension.compare(0, 3, ".ic") != 0 || extension.size() == 3) return false;
  return convertStringToUnsigned(extension.substr(3), number);
}

}  // namespace ox3
