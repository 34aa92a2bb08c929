/*
 * Turns a pair of reference lists into curve data: the first number of list a picks an analysis,
 * and the pairs after it place one block per section. For each block the code seeks, reads the
 * header, chooses a decoder by file kind and header kind, and checks that the reader stopped
 * within the block. Single-array curves take one pass, while parameterized ones take three and may
 * end with an added closing point. Output offsets carry over from section to section, so sections
 * must be handled in order. A failure returns at once, leaving what was already written.
 */
#include <algorithm>
#include <cstring>

#include "waveform/access/fileDbSupport.h"
#include "waveform/readers/cSST2FileData.h"
#include "waveform/readers/sst2BitReads.h"

namespace ox3 {

using SST2FileData::cAnalysisData;
using SST2FileData::cSectionData;
using SST2FileData::cVariableHeader;
using SST2FileData::hk_counted_codes;
using SST2FileData::hk_header_sequence;
using SST2FileData::hk_positions;
using SST2FileData::hk_raw;
using SST2FileData::hk_sequence;
using SST2FileData::hk_sequence_continued;

namespace {

using References = std::vector<unsigned long long>;

bool plainKind(unsigned kind) { return fileDbSupport::checkSst2TransientFileKind(int(kind)); }

// One block of a curve: where its data starts and ends, its value count and
// skip. A count end below the skip, or a skip wider than 32 bits, is damage.
struct cBlock {
  uint64_t start = 0;
  uint64_t end = 0;
  uint64_t count = 0;
  uint32_t skip = 0;

  // The callers make sure that entry and entry + 1 exist in both lists. With 1000, 50 in a and
  // 1800, 10 in b, the data lies from 1000 to 1800, and 40 values follow a skip of 10.
  bool take(const References& a, const References& b, size_t entry) {
    // Tested before the fields are set, because the unsigned subtraction below would wrap and the
    // cast would drop the high bits of the skip.
    if (a[entry + 1] < b[entry + 1] || b[entry + 1] > 0xFFFFFFFFull) return false;
    start = a[entry];
    end = b[entry];
    count = a[entry + 1] - b[entry + 1];
    skip = static_cast<uint32_t>(b[entry + 1]);
    return true;
  }
};

// Positions the reader at the block and decodes the variable header; false
// for a refused header or a kind no loader decodes.
template <class File>
bool openBlock(cBitWiseParser<File>& reader, const cSectionData& section, const cBlock& block,
               cVariableHeader& header, bool withData) {
  reader.setStreamPosition(block.start);
  // The two parsers differ for hk_header_sequence: with data, the number sequence is passed over;
  // without, the reader stays in front of it so that the x pass can decode it.
  const bool read = withData ? section.parseVariableImpl(reader, header)
                             : section.parseVariableWithoutData(reader, header);
  // Kinds are compared by numeric order here and in the loaders, so renumbering them would change
  // which decoder runs.
  return read && header.kind < hk_counted_codes;
}

template <class File>
bool closeBlock(cBitWiseParser<File>& reader, const cBlock& block) {
  // Stopping short of the end is accepted, since the value count may have been cut to the caller's
  // room. Reading beyond it is refused.
  return !sst2BitReads::ended(reader) && sst2BitReads::position(reader) <= block.end;
}

// The checks shared by the parameterized loaders: equal lengths, a valid
// analysis and three groups of one block per section.
const cAnalysisData* parameterizedAnalysis(const std::vector<cAnalysisData>& analyses, const References& a,
                                           const References& b) {
  if (a.empty() || a.size() != b.size() || a[0] >= analyses.size()) return nullptr;
  const cAnalysisData& analysis = analyses[a[0]];
  // One analysis index plus three groups with a pair per section: 2 sections need 13 entries, and
  // the groups start at 1, 5 and 9. They place the positions, the x values and the y values, in
  // that order.
  return a.size() == 6 * analysis.sections.size() + 1 ? &analysis : nullptr;
}

// Lets the x output hold positions until the x pass replaces them with doubles; both element types
// take 8 bytes.
uint64_t* positionsAt(double* x) { return reinterpret_cast<uint64_t*>(x); }

}  // namespace

template <class File>
returnCode cSST2FileData::loadDoubleValues(cBitWiseParser<File>& reader, unsigned kind, double* out,
                                           uint32_t count, const References& a, const References& b) const {
  // An even size is refused first, which covers the empty list before a[0] is read.
  if (a.size() % 2 == 0 || a.size() != b.size() || a[0] >= analyses.size()) return rc_failed;
  const cAnalysisData& analysis = analyses[a[0]];
  // An analysis without sections counts as success, and out is not written.
  if (analysis.sections.empty()) return rc_ok;
  const double scale = analysis.scaleFactor;
  uint64_t loaded = 0, running = 0;
  // Lets a block with nothing to decode pass once an earlier block has loaded; as the first block
  // it is refused.
  bool decodedBefore = false;
  for (size_t k = 0;; ++k) {
    // Too few pairs for the sections fail here. Surplus pairs are ignored, because the loop
    // returns after the last section.
    if (2 * k + 2 >= a.size()) return rc_failed;
    const cSectionData& section = analysis.sections[k];
    cBlock block;
    cVariableHeader header;
    if (!block.take(a, b, 2 * k + 1) || !openBlock(reader, section, block, header, true)) return rc_failed;
    // loaded never exceeds count, so the difference cannot wrap. With count 100 and 90 loaded, a
    // block of 25 gives n = 10.
    const uint64_t n = std::min<uint64_t>(block.count, count - loaded);
    const uint32_t skip = block.skip;
    bool ok = false;
    uint64_t fresh = 0;
    // The kinds of the ".trn" file all decode alike.
    switch (plainKind(kind) ? unsigned(fileDbSupport::db_sst2) : kind) {
      case fileDbSupport::db_sst2_design_values:
        running = 0;
        ok = header.kind == hk_sequence && section.loadDoubleValuesType1(reader, scale, out, n, 0, running);
        break;
      case fileDbSupport::db_sst2_design_positioned:
        // A coded sequence stands ahead of the raw values, so it is decoded without output to
        // bring the reader to them.
        ok = header.kind == hk_sequence &&
             section.loadDoubleValuesType1(reader, scale, nullptr, header.count, 0, fresh) &&
             section.loadDoubleValuesType3(reader, out, n, skip);
        break;
      case fileDbSupport::db_sst2_design_sweep:
        // A new sequence counts from 0, while a continued one needs the total that the block
        // before it left in running.
        if (header.kind == hk_sequence) running = 0;
        if (header.kind <= hk_sequence_continued)
          ok = section.loadDoubleValuesType1(reader, scale, out, n, header.kind == hk_sequence ? 0 : skip, running);
        else if (header.kind == hk_positions)
          ok = section.loadDoubleValuesType2Sweep(reader, scale, out, n, skip, nullptr, ~0ull);
        break;
      case fileDbSupport::db_sst2:
        if (header.kind == hk_sequence) running = 0;
        if (header.kind <= hk_sequence_continued)
          ok = section.loadDoubleValuesType1(reader, scale, nullptr, header.count,
                                             header.kind == hk_sequence ? 0 : skip, running) &&
               section.loadDoubleValuesType3(reader, out, n, skip);
        else if (header.kind == hk_positions)
          ok = section.loadDoubleValuesType2Std(reader, out, n, nullptr, skip);
        else if (header.kind == hk_raw)
          ok = section.loadDoubleValuesType3(reader, out, n, skip);
        else
          ok = decodedBefore;
        break;
      default:
        ok = decodedBefore;
    }
    if (!ok || !closeBlock(reader, block)) return rc_failed;
    decodedBefore = true;
    if (k + 1 == analysis.sections.size()) return rc_ok;
    loaded += n;
    out += n;
  }
}

// Loads y first, then positions, then x. The x pass comes last because it uses the positions held
// in x to choose slots and overwrites them with the final doubles. x and y must each have room for
// count values.
template <class File>
returnCode cSST2FileData::loadParameterizedDoubleValues(cBitWiseParser<File>& reader, unsigned kind, double* x,
                                                        double* y, uint32_t count, const References& a,
                                                        const References& b, bool& closing) const {
  const cAnalysisData* analysis = parameterizedAnalysis(analyses, a, b);
  if (analysis == nullptr) return rc_failed;
  const size_t sections = analysis->sections.size();
  const double scale = analysis->scaleFactor;
  const bool plain = plainKind(kind);
  uint64_t loaded = 0, xPlace = 0, running = 0;

  for (size_t k = 0; k < sections; ++k) {
    const cSectionData& section = analysis->sections[k];
    cBlock block;
    cVariableHeader header;
    if (!block.take(a, b, 4 * sections + 2 * k + 1) || !openBlock(reader, section, block, header, true))
      return rc_failed;
    // The cut keeps loaded at or below count, so y + loaded stays within the output or just behind
    // its end.
    const uint64_t n = std::min<uint64_t>(block.count, count - loaded);
    bool ok = true;
    if (kind == fileDbSupport::db_sst2_design_values ||
        kind == fileDbSupport::db_sst2_design_sweep ||
        (kind == fileDbSupport::db_sst2_design_positioned && header.kind != hk_sequence)) {
      ok = false;
    } else if ((plain || kind == fileDbSupport::db_sst2_design_positioned) && header.kind <= hk_sequence_continued) {
      if (header.kind == hk_sequence) running = 0;
      ok = section.loadDoubleValuesType1(reader, scale, nullptr, header.count, 0, running) &&
           section.loadDoubleValuesType3(reader, y + loaded, n, block.skip);
    } else if (plain && header.kind == hk_positions) {
      // The positions go to the x output, which must have room for them.
      ok = xPlace <= count && n + block.skip <= count - xPlace &&
           section.loadDoubleValuesType2Std(reader, y + loaded, n, positionsAt(x + xPlace), block.skip);
    } else if (plain) {
      // Other header kinds carry no sequence to pass over, so the raw values are read directly.
      ok = section.loadDoubleValuesType3(reader, y + loaded, n, block.skip);
    }
    if (!ok || !closeBlock(reader, block)) return rc_failed;
    xPlace += n;
    loaded += n;
  }

  // Second pass: starts again at the front of x and stores the positions for sections whose header
  // kind is hk_positions.
  xPlace = 0;
  for (size_t k = 0; k < sections; ++k) {
    const cSectionData& section = analysis->sections[k];
    cBlock block;
    cVariableHeader header;
    if (!block.take(a, b, 2 * k + 1) || !openBlock(reader, section, block, header, true)) return rc_failed;
    if (kind == fileDbSupport::db_sst2_design_values || kind == fileDbSupport::db_sst2_design_sweep)
      return rc_failed;
    if (plain && header.kind == hk_positions) {
      const uint64_t positions = a[2 * k + 2] + b[2 * k + 2];
      // The first test catches a sum that wrapped in 64 bits. Testing xPlace against count before
      // subtracting keeps the remaining room from wrapping as well.
      if (positions < a[2 * k + 2] || xPlace > count || positions > count - xPlace ||
          !section.loadIncidencesVector(reader, positions, positionsAt(x + xPlace)))
        return rc_failed;
    }
    if (!closeBlock(reader, block)) return rc_failed;
    xPlace += a[2 * k + 2];
  }

  xPlace = 0;
  for (size_t k = 0; k < sections; ++k) {
    const cSectionData& section = analysis->sections[k];
    cBlock block, values;
    cVariableHeader header;
    if (!block.take(a, b, 2 * sections + 2 * k + 1) || !values.take(a, b, 4 * sections + 2 * k + 1) ||
        !openBlock(reader, section, block, header, false))
      return rc_failed;
    // Never past the room of the x output: a block without room decodes nothing.
    const uint64_t xn = xPlace < count ? std::min<uint64_t>(block.count, count - xPlace) : 0;
    // Clamped so that the pointer never goes further than one behind the end of x, even when
    // xPlace does.
    double* at = x + std::min<uint64_t>(xPlace, count);
    bool ok = header.kind <= hk_positions || header.kind == hk_header_sequence;
    // A block without room still has its header kind and end checked; just the decoding is left
    // out.
    if (ok && xn != 0) {
      uint64_t fresh = 0;
      if (header.kind == hk_sequence_continued)
        ok = section.loadDoubleValuesType1(reader, scale, at, xn, block.skip, running);
      else if (header.kind == hk_positions)
        ok = section.loadDoubleValuesType2Sweep(reader, scale, at, xn, block.skip, positionsAt(at), values.count);
      else
        ok = section.loadDoubleValuesType1(reader, scale, at, xn, 0, fresh);
    }
    if (!ok || !closeBlock(reader, block)) return rc_failed;
    // Advances by the y block's count, not by the number of x values decoded, so x and y of a
    // section start at the same index. After a y block of 100, the next section's x values begin
    // at x[100].
    xPlace += values.count;
  }

  // Assigned after all passes, so a failed load leaves the caller's value alone. It also stays
  // true when nothing was loaded or the output is full.
  closing = true;
  if (loaded > 0 && loaded < count && sections > 0) {
    closing = false;
    const double end = analysis->sections.back().endPosition;
    // Extends the curve to the end of the last section by repeating the last y: with a last x of
    // 9.5 and an end of 10, the point at 10 is added. Since loaded is below count, no y block was
    // cut, so xPlace equals loaded and both writes go to the same point.
    if (xPlace > 0 && xPlace < count && end > x[xPlace - 1]) {
      x[xPlace] = end;
      y[loaded] = y[loaded - 1];
      closing = true;
    }
  }
  return rc_ok;
}

// Works on the same three groups as loadParameterizedDoubleValues, but a point is one record: 8
// bytes of x, then the level text. The first pass writes the text and the last one writes x, so
// neither disturbs the other.
template <class File>
returnCode cSST2FileData::loadParameterizedLogicVecorValues(cBitWiseParser<File>& reader, unsigned kind,
                                                            char* records, uint32_t stride, uint32_t count,
                                                            const References& a, const References& b,
                                                            bool& closing) const {
  const cAnalysisData* analysis = parameterizedAnalysis(analyses, a, b);
  if (analysis == nullptr || stride < 8) return rc_failed;
  const size_t sections = analysis->sections.size();
  const double scale = analysis->scaleFactor;
  const bool plain = plainKind(kind);
  uint64_t loaded = 0, running = 0;

  for (size_t k = 0; k < sections; ++k) {
    const cSectionData& section = analysis->sections[k];
    cBlock block;
    cVariableHeader header;
    if (!block.take(a, b, 4 * sections + 2 * k + 1) || !openBlock(reader, section, block, header, true))
      return rc_failed;
    const uint64_t n = std::min<uint64_t>(block.count, count - loaded);
    char* at = records + loaded * stride;
    bool ok = true;
    if (fileDbSupport::checkSst2DesignFileKind(fileDbSupport::db_type(kind))) {
      ok = false;
    } else if (plain && header.kind <= hk_sequence_continued) {
      const uint32_t skip = header.kind == hk_sequence ? 0 : block.skip;
      // The skipped codes are part of header.count, so only the rest is asked for: a count of 100
      // with skip 30 leaves 70. The comparison keeps the unsigned difference from wrapping.
      const uint64_t passed = header.count >= skip ? header.count - skip : 0;
      if (header.kind == hk_sequence) running = 0;
      ok = section.loadLogicValuesType1(reader, scale, nullptr, stride, passed, skip, running) &&
           section.loadLogicValuesType3(reader, at, stride, n, block.skip);
    } else if (plain && header.kind == hk_positions) {
      ok = section.loadLogicValuesType2Std(reader, at, stride, n, nullptr, block.skip);
    } else if (plain) {
      ok = section.loadLogicValuesType3(reader, at, stride, n, block.skip);
    }
    if (!ok || !closeBlock(reader, block)) return rc_failed;
    loaded += n;
  }

  // Position blocks are just opened and checked here. Nothing is stored, because the x pass below
  // is given no selection.
  for (size_t k = 0; k < sections; ++k) {
    cBlock block;
    cVariableHeader header;
    if (!block.take(a, b, 2 * k + 1) ||
        !openBlock(reader, analysis->sections[k], block, header, true) ||
        kind == fileDbSupport::db_sst2_design_values ||
        kind == fileDbSupport::db_sst2_design_sweep || !closeBlock(reader, block))
      return rc_failed;
  }

  uint64_t place = 0;
  for (size_t k = 0; k < sections; ++k) {
    const cSectionData& section = analysis->sections[k];
    cBlock block, values;
    cVariableHeader header;
    if (!block.take(a, b, 2 * sections + 2 * k + 1) || !values.take(a, b, 4 * sections + 2 * k + 1) ||
        !openBlock(reader, section, block, header, false))
      return rc_failed;
    uint64_t xn = block.count;
    // A sequence is decoded for no more records than the y block has. An hk_positions block keeps
    // its own count, because values.count is passed to its loader as the limit on stores.
    if (header.kind <= hk_sequence_continued) xn = std::min(xn, values.count);
    // Also cut to the records left: with count 100 and place 95, 20 becomes 5. Testing place first
    // keeps the subtraction from wrapping.
    xn = place < count ? std::min<uint64_t>(xn, count - place) : 0;
    char* at = records + std::min<uint64_t>(place, count) * stride;
    bool ok = header.kind <= hk_positions || header.kind == hk_header_sequence;
    if (ok && xn != 0) {
      uint64_t fresh = 0;
      if (header.kind == hk_sequence_continued)
        ok = section.loadLogicValuesType1(reader, scale, at, stride, xn, block.skip, running);
      else if (header.kind == hk_positions)
        ok = section.loadLogicValuesType2Sweep(reader, scale, at, stride, xn, block.skip, nullptr, values.count);
      else
        ok = section.loadLogicValuesType1(reader, scale, at, stride, xn, 0, fresh);
    }
    if (!ok || !closeBlock(reader, block)) return rc_failed;
    place += xn;
  }

  // Unlike in loadParameterizedDoubleValues, closing is true here only if a record was really
  // added.
  closing = false;
  if (loaded > 0 && loaded < count && sections > 0) {
    const double end = analysis->sections.back().endPosition;
    char* last = records + (loaded - 1) * stride;
    double lastX;
    // Goes through memcpy because the stride need not keep records aligned for a double. The first
    // 8 bytes of the record are its x value.
    std::memcpy(&lastX, last, sizeof lastX);
    if (end > lastX) {
      // The record behind last exists because loaded is below count. It gets the end position as x
      // and a copy of the last text; a stride of 8 has no text, so nothing more is copied.
      std::memcpy(last + stride, &end, sizeof end);
      std::memcpy(last + stride + 8, last + 8, stride - 8u);
      closing = true;
    }
  }
  return rc_ok;
}

// Instantiates the loaders for the reader types below. They call the section decoders with the
// same type, so a type added here needs those instantiated too, or linking fails.
#define OX_SST2_LOADERS(File)                                                                                      \
  template returnCode cSST2FileData::loadDoubleValues(cBitWiseParser<File>&, unsigned, double*, uint32_t,        \
                                                      const References&, const References&) const;               \
  template returnCode cSST2FileData::loadParameterizedDoubleValues(cBitWiseParser<File>&, unsigned, double*,     \
                                                                   double*, uint32_t, const References&,         \
                                                                   const References&, bool&) const;              \
  template returnCode cSST2FileData::loadParameterizedLogicVecorValues(                                          \
      cBitWiseParser<File>&, unsigned, char*, uint32_t, uint32_t, const References&, const References&, bool&) \
      const;
OX_SST2_LOADERS(cOxBinFile)
OX_SST2_LOADERS(cOxMemoryFile)
#undef OX_SST2_LOADERS

}  // namespace ox3
