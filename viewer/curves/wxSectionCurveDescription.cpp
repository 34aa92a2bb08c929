/*
 * Keeps the drawing styles of one data section and pairs them with its curves whenever a
 * description is requested. init sizes the style list, fills new entries from configuration
 * defaults, the curve's own properties and the shared cycles, and rebuilds the pointer vector that
 * lookups go through. Description lookups throw when the style entry is missing; the overloads
 * that receive the cycles first let init fill the gap. The bulk methods at the end walk the curves
 * through the same single-index lookup. Until init has received a section, description lookups
 * throw and the bulk methods do nothing.
 */
#include "viewer/curves/wxSectionCurveDescription.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "base/cExceptions.h"
#include "gui/framework/cOxGuiBase.h"
#include "gui/framework/cOxMenuEntry.h"
#include "viewer/commands/wxZeruZarurereCommand.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/shell/wxZeruZarurereClipBoard.h"
#include "waveform/model/cCurvePlotDataSection.h"

namespace {

const char* const sectionStylesNoEntry = "wxSectionCurveDescription::getCurveDescription";
const char* const sectionStylesNoBaseEntry = "wxSectionCurveDescription::getCurveDescriptionBase";

// The style texts of a curve's properties, in the form the style names
// are written in.
struct cSectionStyleTexts {
  bool found = false;
  bool colourUnderstood = false;
  unsigned colour = 0;
  std::string lineStyle;
  std::string symbol;

  // A null curve, one without properties or a failed query leaves both flags false, and init then
  // relies on defaults and cycles alone. A colour text that cannot be parsed clears only
  // colourUnderstood, so the line style and symbol texts still count while the colour comes from
  // the cycle.
  explicit cSectionStyleTexts(const ox3::cCurvePlotVariable* curve) {
    if (curve == nullptr || curve->properties == nullptr) return;
    std::string colourText;
    found = curve->properties->getCurvePlotProperties(colourText, lineStyle, symbol);
    if (!found) return;
    for (std::string* text : {&colourText, &lineStyle, &symbol}) {
      // The lambda takes unsigned char because tolower is undefined for negative char values,
      // which non-ASCII text can contain.
      std::transform(text->begin(), text->end(), text->begin(), [](unsigned char c) { return std::tolower(c); });
    }
    // A property such as Dash_Dot ends up as "dash dot"; the colour text keeps its underscores.
    std::replace(lineStyle.begin(), lineStyle.end(), '_', ' ');
    std::replace(symbol.begin(), symbol.end(), '_', ' ');
    colourUnderstood = ox3::cOxGuiBase::parseColourString(colour, colourText);
  }
};

// Resolves "automatic" in both parts from one cycle: a complex curve's
// imaginary part takes the position after its real part's.
template <class Value, class Cycle>
void sectionStylesResolveAutomatic(Value& real, Value& imag, Value automatic, bool complex, unsigned& counter,
                                   Cycle cycle) {
  // With the counter at 4 and both parts automatic, a complex curve takes positions 4 and 5 and
  // leaves the counter at 6, while a real one gives both parts position 4 and leaves it at 5. A
  // part with an explicit value uses up no position.
  if (real == automatic) {
    real = cycle(counter);
    if (imag == automatic) {
      imag = cycle(complex ? counter + 1 : counter);
      counter += complex ? 2 : 1;
    } else {
      counter += 1;
    }
  } else if (imag == automatic) {
    imag = cycle(counter);
    counter += 1;
  }
}

}  // namespace

// Only the reference is stored and the configuration is read on each call, so a changed default or
// digital representation shows up in the next style or description made, not in styles already
// built.
wxSectionCurveDescription::wxSectionCurveDescription(wxZeruZarurereConfiguration& configuration)
    : configuration(configuration) {}

const wxCurveStyle& wxSectionCurveDescription::getDefaultStyle(const ox3::cCurvePlotDataSection& section,
                                                               const ox3::cCurvePlotVariable& curve) const {
  // The order of the tests decides where kinds overlap: an x/y curve never reaches the section
  // tests, and a digital curve gets the digital style only if the section is neither a single
  // sweep over Hertz nor has two or more sweep variables.
  if (curve.checkIsParameterizedCurve()) {
    return curve.getXAxisUnitIdentifier() == ox3::curvePlotDataType::herz ? configuration.frequencyCurveStyle
                                                                          : configuration.defaultCurveStyle;
  }
  if (section.mSweepVariables.size() == 1 &&
      section.mSweepVariables.front().getUnitIdentifier() == ox3::curvePlotDataType::herz) {
    return configuration.frequencyCurveStyle;
  }
  if (section.mSweepVariables.size() >= 2) return configuration.matrixCurveStyle;
  if (curve.checkCurveIsDigital()) return configuration.digitalCurveStyle;
  return configuration.defaultCurveStyle;
}

void wxSectionCurveDescription::init(ox3::cCurvePlotDataSection* section,
                                     sectionCurveDescription::cAllRandomIndices& indices, bool whiteBackground,
                                     unsigned stylesPerCurve) {
  const unsigned n = std::max(stylesPerCurve, 1u);
  const unsigned curves = section != nullptr ? section->getCompleteNumberOfVariables() : 0u;
  // Computed in 64 bits, since 65536 styles for each of 65536 curves would wrap to 0 in 32 bits
  // and pass the check below.
  const uint64_t total = uint64_t(n) * curves;
  // Style entries are addressed by unsigned indices.
  if (total > UINT32_MAX) return;
  const int unit = section != nullptr ? int(section->getXAxisUnitIdentifier()) : 0;
  // Map elements keep their address when other units are added, so this reference stays valid
  // throughout the method.
  sectionCurveDescription::cRandomIndices& counters = indices.indices(unit);
  const size_t kept = styleList.size();

  // Built aside and committed without throwing, so a failed allocation
  // leaves the styles as they were.
  std::list<wxCurveStyle> added(total > kept ? size_t(total - kept) : 0u);
  std::vector<wxCurveStyle*> newIndex;
  // Reserving the full size is what makes the commit below free of allocation: shrinking the list,
  // splicing, pushing within the capacity and swapping need no new memory. Anything added that may
  // throw belongs above the assignment to dataSection.
  newIndex.reserve(size_t(total));
  dataSection = section;
  styleCount = n;
  if (total < kept) styleList.resize(size_t(total));
  // Splicing relinks the new nodes without copying or moving the kept styles, so their addresses
  // survive. The pointer vector depends on this, which is why the styles live in a list.
  styleList.splice(styleList.end(), added);
  for (wxCurveStyle& style : styleList) newIndex.push_back(&style);
  styleIndex.swap(newIndex);
  // Without a section the total is 0, so list and index have just been emptied and no curve is
  // left to style.
  if (section == nullptr) return;

  const bool matrix = section->checkDefinesSweepMatrix();
  // The first curve is read only when the section has one and is no sweep matrix.
  const wxCurveStyle& base = matrix        ? configuration.matrixCurveStyle
                             : curves == 0 ? configuration.defaultCurveStyle
                                           : getDefaultStyle(*section, section->mVariables[0]);
  // Work begins at the first new entry. With n = 2 and 6 kept styles, curve 3 comes next and
  // receives entries 6 and 7.
  size_t position = kept;
  for (uint64_t curveNumber = kept / n; position < total; ++curveNumber) {
    const ox3::cCurvePlotVariable* curve = curveNumber < curves ? &section->mVariables[curveNumber] : nullptr;
    const wxCurveStyle& working = curve != nullptr && !matrix ? getDefaultStyle(*section, *curve) : base;
    const cSectionStyleTexts texts(curve);
    const bool complex = curve != nullptr && curve->flagComplex();
    for (unsigned k = 0; k < n && position < total; ++k, ++position) {
      wxCurveStyle& entry = *styleIndex[position];
      // The whole default is copied first because the steps below set only colour, line style and
      // symbol. Whether a line style or symbol is automatic, and so takes part in a cycle, is
      // decided by this copy.
      entry = working;
      unsigned colour = texts.colour;
      // A colour named by the curve applies to all its cuts and leaves the colour cycle alone.
      // Otherwise each cut takes the next colour, so a curve with three cuts moves the counter by
      // three.
      if (!texts.colourUnderstood) {
        colour = colourList::get_colour_from_list(counters[0], 255, whiteBackground ? 0 : 100);
        ++counters[0];
      }
      entry.realColour = entry.imagColour = colour;
      sectionStylesResolveAutomatic(entry.realLineStyle, entry.imagLineStyle, curveStyle::automatic_line, complex,
                                    counters[1], curveStyle::get_line_style_from_list);
      sectionStylesResolveAutomatic(entry.realSymbol, entry.imagSymbol, curveStyle::automatic_symbol, complex,
                                    counters[2], curveStyle::get_symbol_from_list);
      // The curve's own names are applied after the cycles so that they win. Unlike with colours,
      // positions already taken by automatic values stay used, so the automatic styles of later
      // curves do not depend on these properties.
      if (texts.found) {
        entry.setLineStyleReal(texts.lineStyle);
        entry.setLineStyleImag(texts.lineStyle);
        entry.setSymbolReal(texts.symbol);
        entry.setSymbolImag(texts.symbol);
      }
    }
  }
}

void wxSectionCurveDescription::updateAfterReload(sectionCurveDescription::cAllRandomIndices& indices, bool reload) {
  if (dataSection == nullptr) return;
  if (reload) {
    dataSection->reloadReferencedCurvesFromDb();
    dataSection->computeMinMaxValuesOfLoadedCurves();
  }
  // Only growth leads to init. If a reload leaves fewer curves, the surplus styles stay in the
  // list, and checkCurveExists keeps the single-index lookups away from them; a curve that returns
  // at the same index finds its former style again.
  const uint64_t needed = uint64_t(styleCount) * dataSection->getCompleteNumberOfVariables();
  if (needed > styleIndex.size()) init(dataSection, indices, configuration.mUseWhiteBackground, styleCount);
}

bool wxSectionCurveDescription::setCurveStyle(ox3::cCurvePlotDataSection* section, unsigned curveIndex,
                                              const std::vector<unsigned int>& sweepPermutation,
                                              const std::vector<unsigned int>& sweepIndices,
                                              const wxCurveStyle& style) {
  // The pointers must be identical, because an entry number computed by another section would
  // address an unrelated style of this one.
  if (section == nullptr || section != dataSection) return false;
  unsigned cuts = 1;
  const unsigned entry = section->computeSweepMatrixCurveIndex(curveIndex, sweepPermutation, sweepIndices, cuts);
  if (entry < styleIndex.size()) *styleIndex[entry] = style;
  return true;
}

void wxSectionCurveDescription::setCurveStyleAllCurves(wxZeruZarurereCommand& command,
                                                       sectionCurveDescription::cAllRandomIndices& indices) {
  const int unit = dataSection != nullptr ? int(dataSection->getXAxisUnitIdentifier()) : 0;
  sectionCurveDescription::cRandomIndices& counters = indices.indices(unit);
  for (wxCurveStyle& style : styleList) {
    // The copy must be made before the command is applied, since setStyle may replace an explicit
    // choice with "automatic" and the lambdas below need the earlier value to keep it.
    const wxCurveStyle before = style;
    style.setStyle(command);
    auto lineStyle = [&counters](curveStyle::line_style_type& value, curveStyle::line_style_type remembered) {
      if (value != curveStyle::automatic_line) return;
      // Earlier values 0 and 1 do not count as a choice to keep and lead to the cycle; any higher
      // value is put back without using a position.
      value = unsigned(remembered) > 1u ? remembered : curveStyle::get_line_style_from_list(counters[1]++);
    };
    auto symbol = [&counters](curveStyle::symbol_type& value, curveStyle::symbol_type remembered) {
      if (value != curveStyle::automatic_symbol) return;
      // For symbols, no_symbol plays that role: a curve drawn without symbols so far gets the next
      // one of the cycle.
      value = remembered != curveStyle::no_symbol ? remembered : curveStyle::get_symbol_from_list(counters[2]++);
    };
    // Both parts are resolved one after the other, whether or not the curve is complex. With the
    // line counter at 7 and nothing to keep, the real part takes position 7, the imaginary part 8,
    // and the next style starts at 9.
    lineStyle(style.realLineStyle, before.realLineStyle);
    lineStyle(style.imagLineStyle, before.imagLineStyle);
    symbol(style.realSymbol, before.realSymbol);
    symbol(style.imagSymbol, before.imagSymbol);
  }
}

bool wxSectionCurveDescription::checkCurveExists(unsigned curveIndex) const {
  return dataSection != nullptr && curveIndex < dataSection->getCompleteNumberOfVariables();
}

bool wxSectionCurveDescription::findSingleIndexEntry(unsigned curveIndex, size_t& entry) const {
  // Both tests are needed: a curve may have no style yet after the section grew, and a style may
  // have no curve after it shrank. With 4 styles per curve, curve 3 gives entry 12. On failure the
  // output is left untouched.
  if (!checkCurveExists(curveIndex)) return false;
  const uint64_t at = uint64_t(curveIndex) * styleCount;
  if (at >= styleIndex.size()) return false;
  entry = size_t(at);
  return true;
}

wxCurveDescription wxSectionCurveDescription::getCurveDescription(unsigned curveIndex) {
  size_t entry = 0;
  // There are no cycles at hand here to build a missing style from, so the gap is reported instead
  // of filled.
  if (!findSingleIndexEntry(curveIndex, entry)) throw ox3::cLoggedException(sectionStylesNoEntry);
  wxCurveDescription description(dataSection, curveIndex, *styleIndex[entry]);
  description.postProcessDescription.digitalFormat = configuration.digitalRepresentation;
  return description;
}

wxCurveDescription wxSectionCurveDescription::getCurveDescription(unsigned curveIndex, unsigned styleIndex,
                                                                  unsigned stylesPerCurve,
                                                                  sectionCurveDescription::cAllRandomIndices& indices,
                                                                  bool whiteBackground) {
  // The parameter hides the member of the same name, hence this->. The rebuild also sets
  // styleCount to stylesPerCurve, so later single-index lookups multiply by the new value.
  if (styleIndex >= this->styleIndex.size() && checkCurveExists(curveIndex)) {
    init(dataSection, indices, whiteBackground, stylesPerCurve);
  }
  // Tested again because init may not have run, or its result may still be too short for the
  // requested entry.
  if (styleIndex >= this->styleIndex.size()) throw ox3::cLoggedException(sectionStylesNoEntry);
  wxCurveDescription description(dataSection, curveIndex, *this->styleIndex[styleIndex]);
  description.postProcessDescription.digitalFormat = configuration.digitalRepresentation;
  return description;
}

wxCurveDescription wxSectionCurveDescription::getCurveDescription(const std::string& name,
                                                                  sectionCurveDescription::cAllRandomIndices& indices,
                                                                  bool whiteBackground) {
  if (dataSection == nullptr) throw ox3::cLoggedException(sectionStylesNoEntry);
  const unsigned curves = dataSection->getCompleteNumberOfVariables();
  if (dataSection->checkDefinesSweepMatrix()) {
    std::vector<unsigned> permutation, cut;
    const unsigned index = dataSection->findVariableIndexForSweepMatrix(name, permutation, cut);
    // An index at or beyond the number of curves means that the name was not found.
    if (index >= curves) throw ox3::cLoggedException(sectionStylesNoEntry);
    wxCurveDescription description = getCurveDescription(index, index, 1, indices, whiteBackground);
    // The cuts parsed from the name are put into the finished description; the stored style is not
    // affected.
    description.postProcessDescription.initForSweepMatrix(permutation, cut);
    return description;
  }
  const unsigned index = dataSection->findVariableIndex(name);
  if (index >= curves) throw ox3::cLoggedException(sectionStylesNoEntry);
  return getCurveDescription(index, index, 1, indices, whiteBackground);
}

wxCurveDescriptionBase wxSectionCurveDescription::getCurveDescriptionBase(unsigned curveIndex) {
  size_t entry = 0;
  if (!findSingleIndexEntry(curveIndex, entry)) throw ox3::cLoggedException(sectionStylesNoBaseEntry);
  wxCurveDescriptionBase description(dataSection, curveIndex, *styleIndex[entry]);
  description.postProcessDescription.digitalFormat = configuration.digitalRepresentation;
  return description;
}

wxCurveDescriptionBase wxSectionCurveDescription::getCurveDescriptionBase(
    unsigned curveIndex, unsigned styleIndex, unsigned stylesPerCurve,
    sectionCurveDescription::cAllRandomIndices& indices, bool whiteBackground) {
  if (styleIndex >= this->styleIndex.size() && checkCurveExists(curveIndex)) {
    init(dataSection, indices, whiteBackground, stylesPerCurve);
  }
  if (styleIndex >= this->styleIndex.size()) throw ox3::cLoggedException(sectionStylesNoBaseEntry);
  wxCurveDescriptionBase description(dataSection, curveIndex, *this->styleIndex[styleIndex]);
  description.postProcessDescription.digitalFormat = configuration.digitalRepresentation;
  return description;
}

wxCurveDescriptionBase wxSectionCurveDescription::getCurveDescriptionBase(const std::string& name) {
  if (dataSection == nullptr) throw ox3::cLoggedException(sectionStylesNoBaseEntry);
  const unsigned curves = dataSection->getCompleteNumberOfVariables();
  if (dataSection->checkDefinesSweepMatrix()) {
    std::vector<unsigned> permutation, cut;
    const unsigned index = dataSection->findVariableIndexForSweepMatrix(name, permutation, cut);
    if (index >= curves) throw ox3::cLoggedException(sectionStylesNoBaseEntry);
    // Without cycles to draw from, the name lookup ends in the single-index overload, which takes
    // entry c·n and throws if it is missing.
    wxCurveDescriptionBase description = getCurveDescriptionBase(index);
    description.postProcessDescription.initForSweepMatrix(permutation, cut);
    return description;
  }
  const unsigned index = dataSection->findVariableIndex(name);
  if (index >= curves) throw ox3::cLoggedException(sectionStylesNoBaseEntry);
  return getCurveDescriptionBase(index);
}

void wxSectionCurveDescription::addAllCurvesToCurveDescriptions(std::vector<wxCurveDescription>& descriptions) {
  if (dataSection == nullptr) return;
  const unsigned curves = dataSection->getCompleteNumberOfVariables();
  descriptions.reserve(descriptions.size() + curves);
  size_t entry = 0;
  // Entry numbers rise with the curve number, so the first curve without a style ends the walk;
  // testing here keeps getCurveDescription from throwing for it.
  for (unsigned c = 0; c < curves && findSingleIndexEntry(c, entry); ++c) {
    descriptions.push_back(getCurveDescription(c));
  }
}

void wxSectionCurveDescription::addAllCurvesToClipBoardCurves(wxZeruZarurereClipBoard& clipBoard) {
  if (dataSection == nullptr) return;
  // The hierarchy's root covers its children recursively, so the flat walk below must not run as
  // well.
  if (dataSection->mCurveHierarchyCreated) {
    addAllCurvesToClipBoardCurves(clipBoard, dataSection->mCurveHierarchy);
    return;
  }
  const unsigned curves = dataSection->getCompleteNumberOfVariables();
  size_t entry = 0;
  for (unsigned c = 0; c < curves && findSingleIndexEntry(c, entry); ++c) {
    if (dataSection->mVariables[c].checkMustClose()) continue;
    clipBoard.addDragAndDropEntry(getCurveDescription(c));
  }
}

void wxSectionCurveDescription::addAllCurvesToClipBoardCurves(wxZeruZarurereClipBoard& clipBoard,
                                                              const ox3::cCurvePlotDataCurveHierarchy& node) {
  if (dataSection == nullptr) return;
  size_t entry = 0;
  for (unsigned c : node.curveIndices) {
    // Indices in a node follow no fixed order, so a missing entry skips one curve instead of
    // ending the loop. The lookup comes first because it also proves that c is a valid index for
    // mVariables.
    if (!findSingleIndexEntry(c, entry) || dataSection->mVariables[c].checkMustClose()) continue;
    clipBoard.addDragAndDropEntry(getCurveDescription(c));
  }
  for (const ox3::cCurvePlotDataCurveHierarchy& child : node.children) addAllCurvesToClipBoardCurves(clipBoard, child);
}

void wxSectionCurveDescription::findSectionsAndCurves(const std::string& text,
                                                      std::list<ox3::cCurvePlotDataSection*>& sections,
                                                      std::list<unsigned int>& curveIndices) {
  if (dataSection == nullptr) return;
  const bool byParameters = configuration.checkBrowserShowsParameterValues();
  const unsigned curves = dataSection->getCompleteNumberOfVariables();
  size_t entry = 0;
  for (unsigned c = 0; c < curves && findSingleIndexEntry(c, entry); ++c) {
    // The curve name is searched in the text, not the reverse, so one text can select several
    // curves: "v1 i_out" matches curves named v1 and i_out, and also one named i. The two lists
    // grow in step, one section entry per curve index.
    if (text.find(getCurveDescriptionBase(c).getFullCurveName(byParameters)) == std::string::npos) continue;
    sections.push_back(dataSection);
    curveIndices.push_back(c);
  }
}
