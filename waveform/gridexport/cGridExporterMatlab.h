/*
 * Writes the grid as one numeric matrix, rows by columns, optionally preceded by cell arrays
 * holding the column names and units. exportToMatlabV5 checks the options, builds the columns,
 * chooses the rows and then writes the file header and the elements in order. The matrix takes one
 * of two paths: if every column is available as a plain run of numbers, the values are streamed
 * straight from those runs, otherwise the whole element is assembled in memory from single grid
 * reads. Both paths start from the same head and the same cMatrixLayout, which must agree with the
 * bytes that are written.
 */
#ifndef OX_WAVEFORM_GRIDEXPORT_CGRIDEXPORTERMATLAB_H
#define OX_WAVEFORM_GRIDEXPORT_CGRIDEXPORTERMATLAB_H

// The MATLAB level 5 writer of cGridExporter. Included where the template
// is instantiated.

#include <zlib.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "waveform/gridexport/cGridExporter.h"

namespace ox3 {

namespace gridExporterMatlab {

// The mi values tag the type of a data element, the class values name the kind of array in the
// flags word, and complexFlag is combined with the class by OR: a complex double matrix has the
// flags 0x806.
enum : uint32_t {
  miINT8 = 1,
  miINT32 = 5,
  miUINT32 = 6,
  miSINGLE = 7,
  miDOUBLE = 9,
  miMATRIX = 14,
  miCOMPRESSED = 15,
  miUTF8 = 16,
  classCell = 1,
  classChar = 4,
  classDouble = 6,
  classSingle = 7,
  complexFlag = 0x800
};

// Grows the buffer to `needed` bytes, or by 16 when that is more.
inline void reserveFor(cOxVectorMemory<char>& buffer, size_t needed) {
  if (needed <= buffer.capacity()) return;
  const size_t least = static_cast<size_t>(buffer.capacity()) + 16;
  buffer.resize(needed > least ? needed : least);
}

inline void put32(cOxVectorMemory<char>& buffer, uint32_t value) {
  reserveFor(buffer, static_cast<size_t>(buffer.length()) + 4);
  buffer.putData(value);
}

// The data pointer is taken after reserveFor because growing may move the storage. The length is
// raised last, once the bytes are in place.
inline void putBytes(cOxVectorMemory<char>& buffer, const char* bytes, size_t n) {
  if (n == 0) return;
  const size_t at = buffer.length();
  reserveFor(buffer, at + n);
  std::memcpy(buffer.data() + at, bytes, n);
  buffer.setLength(at + n);
}

// Works in steps of at most 8 bytes, the size of the zero block: 11 zeros are written as 8 and 3.
inline void putZeros(cOxVectorMemory<char>& buffer, size_t n) {
  static const char zeros[8] = {};
  while (n > 0) {
    const size_t k = n < 8 ? n : 8;
    putBytes(buffer, zeros, k);
    n -= k;
  }
}

// Overwrites four bytes already in the buffer and leaves its length alone. It fills in sizes that
// are known only after the content has been laid out.
inline void patch32(cOxVectorMemory<char>& buffer, size_t at, uint32_t value) {
  std::memcpy(buffer.data() + at, &value, 4);
}

// The longest name MATLAB takes for a variable.
constexpr size_t maxVariableName = 63;

// A letter, then letters, digits and "_": a name MATLAB loads.
inline bool validVariableName(const std::string& name) {
  auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  if (name.empty() || name.size() > maxVariableName || !letter(name[0])) return false;
  for (char c : name) {
    if (!letter(c) && !(c >= '0' && c <= '9') && c != '_') return false;
  }
  return true;
}

}  // namespace gridExporterMatlab

// Texts of one to four bytes use the small form, where length and type share one word and the text
// fills the next: "abc" as miINT8 gives 0x00030001, three letters and one zero, 8 bytes in all.
// Other texts get an 8-byte tag and are padded to a multiple of 8, so "signal" takes 8 + 6 + 2 =
// 16 bytes. An empty text is the tag alone.
template <class L>
template <class B>
void cGridExporter<L>::exportToMatlabV5ArrayName(B& buffer, const std::string& text, unsigned dataType) {
  using namespace gridExporterMatlab;
  const size_t length = text.size();
  if (length == 0 || length > 4) {
    put32(buffer, dataType);
    put32(buffer, static_cast<uint32_t>(length));
    putBytes(buffer, text.data(), length);
    putZeros(buffer, (8 - length % 8) % 8);
  } else {
    put32(buffer, static_cast<uint32_t>(length << 16 | dataType));
    putBytes(buffer, text.data(), length);
    putZeros(buffer, 4 - length);
  }
}

// Builds a 1 by N cell array in which each cell is a complete char matrix with an empty name. The
// element is appended at the buffer's current end, so its own size is patched relative to start.
template <class L>
template <class B>
bool cGridExporter<L>::exportStringVectorToMatlabV5(B& buffer, const std::string& matrixName,
                                                    const std::vector<std::string>& texts) {
  using namespace gridExporterMatlab;
  const size_t start = buffer.length();
  put32(buffer, miMATRIX);
  // Placeholder for the element's size, filled in at the end.
  put32(buffer, 0);
  put32(buffer, miUINT32);
  put32(buffer, 8);
  put32(buffer, classCell);
  put32(buffer, 0);
  put32(buffer, miINT32);
  put32(buffer, 8);
  put32(buffer, 1);
  put32(buffer, static_cast<uint32_t>(texts.size()));
  exportToMatlabV5ArrayName(buffer, matrixName, miINT8);
  for (const std::string& text : texts) {
    const size_t length = text.size();
    put32(buffer, miMATRIX);
    // A cell holds 16 bytes of flags, 16 of dimensions, 8 for the empty name and at least 8 for
    // the text, 48 together. Up to four bytes of text fit into that; longer text adds its padded
    // length, so 10 bytes give 48 + 16 = 64. This has to match what exportToMatlabV5ArrayName
    // writes.
    put32(buffer, static_cast<uint32_t>(length <= 4 ? 48 : 48 + (length + 7) / 8 * 8));
    put32(buffer, miUINT32);
    put32(buffer, 8);
    put32(buffer, classChar);
    put32(buffer, 0);
    put32(buffer, miINT32);
    put32(buffer, 8);
    put32(buffer, 1);
    put32(buffer, static_cast<uint32_t>(length));
    put32(buffer, miINT8);
    put32(buffer, 0);
    exportToMatlabV5ArrayName(buffer, text, miUTF8);
  }
  // The size does not count the element's own 8-byte tag.
  patch32(buffer, start + 4, static_cast<uint32_t>(buffer.length() - start - 8));
  return true;
}

// Compresses a finished element and writes it with its own tag. Should zlib fail for a reason
// other than lack of space, the element goes out uncompressed and the result is false; the element
// has been handed to the writer in both cases.
template <class L>
template <class W>
bool cGridExporter<L>::exportCompressedToMatlabV5(W& writer, const cOxVectorMemory<char>& element,
                                                  cOxVectorMemory<char>& scratch) {
  // The first attempt gets at least as much room as the input. Data that does not compress can
  // come out larger, which the retry below handles.
  gridExporterMatlab::reserveFor(scratch, element.length());
  uLongf limit = scratch.capacity();
  for (;;) {
    // compress() takes the available room and returns the size used in the same variable, so it is
    // set anew for each attempt.
    uLongf produced = limit;
    const int result = compress(reinterpret_cast<Bytef*>(scratch.data()), &produced,
                                reinterpret_cast<const Bytef*>(element.data()), element.length());
    if (result == Z_BUF_ERROR) {
      // The room grows by the input size plus 64 at least: an element of 1000 bytes tried with
      // 1000 is tried next with 2064.
      limit += element.length() + 64;
      gridExporterMatlab::reserveFor(scratch, limit);
      limit = scratch.capacity();
      continue;
    }
    if (result != Z_OK) {
      writer.putChars(*writer.stream, element.data(), element.length());
      return false;
    }
    writer.putUnsigned(*writer.stream, gridExporterMatlab::miCOMPRESSED);
    writer.putUnsigned(*writer.stream, static_cast<unsigned>(produced));
    writer.putChars(*writer.stream, scratch.data(), static_cast<unsigned>(produced));
    return true;
  }
}

// The matrix element's bytes from its head (tags and name, up to the
// real part's values) and the columns' values, column after column, handed
// to a sink in pieces.
namespace gridExporterMatlab {

// The sink receives the pieces in file order. The function keeps no state between calls, so the
// caller can run it again with another sink if the first one fails.
template <class Sink>
void emitPlainMatrix(Sink&& sink, const cOxVectorMemory<char>& head,
                     const std::vector<exportGridSectionData::cPlainRun>& runs, size_t first, size_t rows,
                     bool doubles, size_t padding) {
  sink(head.data(), head.length());
  constexpr size_t chunk = 8192;
  std::vector<double> d;
  std::vector<float> f;
  for (const exportGridSectionData::cPlainRun& run : runs) {
    // Doubles that lie next to each other already have the layout of the file and go out in one
    // piece without a copy.
    if (doubles && run.d != nullptr && run.step == 1) {
      sink(reinterpret_cast<const char*>(run.d + first), rows * sizeof(double));
      continue;
    }
    // Other runs are converted in blocks, which bounds the extra memory whatever the row count:
    // 20000 rows go out as 8192, 8192 and 3616.
    for (size_t r = 0; r < rows; r += chunk) {
      const size_t n = rows - r < chunk ? rows - r : chunk;
      // The step counts values, not bytes. With first 2 and step 3, the block for r = 0 begins at
      // value 6.
      const size_t at = (first + r) * run.step;
      if (doubles) {
        d.resize(n);
        for (size_t k = 0; k < n; ++k) d[k] = run.d != nullptr ? run.d[at + k * run.step] : run.f[at + k * run.step];
        sink(reinterpret_cast<const char*>(d.data()), n * sizeof(double));
      } else {
        f.resize(n);
        for (size_t k = 0; k < n; ++k) {
          f[k] = run.d != nullptr ? static_cast<float>(run.d[at + k * run.step]) : run.f[at + k * run.step];
        }
        sink(reinterpret_cast<const char*>(f.data()), n * sizeof(float));
      }
    }
  }
  static const char zeros[8] = {};
  // The padding is below 8, so the zero block is large enough; a padding of 0 gives the sink an
  // empty piece.
  sink(zeros, padding);
}

}  // namespace gridExporterMatlab

// The head must already contain the final sizes and the tag of the real part, since it is sent
// first and not touched again. Compressed output is collected in memory and written only when
// complete.
template <class L>
void cGridExporter<L>::exportPlainMatrixToMatlabV5(std::ostream& out, const cOxVectorMemory<char>& head,
                                                   const std::vector<exportGridSectionData::cPlainRun>& runs,
                                                   size_t first, size_t rows, bool doubles, size_t padding) {
  using gridExporterMatlab::emitPlainMatrix;
  auto plain = [&out](const char* bytes, size_t n) { out.write(bytes, static_cast<std::streamsize>(n)); };
  if (!options.flagCompress) {
    emitPlainMatrix(plain, head, runs, first, rows, doubles, padding);
    return;
  }
  // One deflate stream fed piece by piece gives the bytes compress() gives
  // for the whole element; its size goes before it, so it is kept whole.
  const size_t total = head.length() + rows * runs.size() * (doubles ? 8 : 4) + padding;
  z_stream z{};
  bool ok = deflateInit(&z, Z_DEFAULT_COMPRESSION) == Z_OK;
  // deflateBound needs the full input size, so total must equal what emitPlainMatrix hands over:
  // head, values and padding.
  const size_t bound = ok ? deflateBound(&z, static_cast<uLong>(total)) : 0;
  // The output is handed to zlib in one piece.
  ok = ok && bound <= UINT32_MAX;
  // The memory is left uninitialized because only the part zlib has filled is written. After a
  // failed start a single byte stands in for the buffer.
  const auto packed = std::make_unique_for_overwrite<Bytef[]>(ok ? bound : 1);
  z.next_out = packed.get();
  z.avail_out = ok ? static_cast<uInt>(bound) : 0;
  auto pack = [&](const char* bytes, size_t n) {
    constexpr size_t piece = size_t{1} << 30;  // zlib counts in 32 bits
    // Once ok is false the remaining pieces are skipped, so emitPlainMatrix can run to its end
    // without further checks in it.
    for (size_t done = 0; ok && done < n; done += piece) {
      z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes + done));
      z.avail_in = static_cast<uInt>(n - done < piece ? n - done : piece);
      while (ok && z.avail_in > 0) ok = deflate(&z, Z_NO_FLUSH) == Z_OK && z.avail_out > 0;
    }
  };
  if (ok) emitPlainMatrix(pack, head, runs, first, rows, doubles, padding);
  // Only Z_STREAM_END says that the whole stream fitted into the buffer; any other result leads to
  // the uncompressed form.
  ok = ok && deflate(&z, Z_FINISH) == Z_STREAM_END;
  deflateEnd(&z);
  // Nothing has reached out so far, so the element can still be written from its beginning.
  if (!ok) {
    emitPlainMatrix(plain, head, runs, first, rows, doubles, padding);
    return;
  }
  gridExporter::cStreamWrapper writer(out);
  writer.putUnsigned(out, gridExporterMatlab::miCOMPRESSED);
  // total_out can still be read after deflateEnd, which releases zlib's internal state but keeps
  // the counters.
  writer.putUnsigned(out, static_cast<unsigned>(z.total_out));
  out.write(reinterpret_cast<const char*>(packed.get()), static_cast<std::streamsize>(z.total_out));
}

namespace gridExporterMatlab {

// Where the parts of a numeric matrix element lie in its buffer once its
// head (tags and name) is `headLength` bytes long: each part after its
// 8-byte tag, padded to 8 bytes, its values column after column.
struct cMatrixLayout {
  // The initializers build on each other and run in the order of the declaration below, so that
  // order matters. For 3 rows, 1 column, single precision and a 48-byte head: partBytes 12,
  // padding 4, realAt 56, imagAt 56 + 12 + 4 + 8 = 80. The total is 72 for a real matrix and 96
  // for a complex one.
  cMatrixLayout(size_t rows, size_t cols, bool doubles, bool complex, size_t headLength)
      : size(doubles ? 8 : 4),
        partBytes(rows * cols * size),
        padding(partBytes % 8 == 0 ? 0 : 8 - partBytes % 8),
        realAt(headLength + 8),
        imagAt(realAt + partBytes + padding + 8),
        total(complex ? imagAt + partBytes + padding : realAt + partBytes + padding) {}
  size_t size, partBytes, padding, realAt, imagAt, total;
};

}  // namespace gridExporterMatlab

// Names and columns are checked before the file header is written, so a refused export leaves the
// stream untouched. Complex columns are not split, because the matrix has a separate imaginary
// part, and text columns are dropped.
template <class L>
bool cGridExporter<L>::exportToMatlabV5(std::ostream& out) {
  using namespace gridExporterMatlab;
  if (options.matrixVariableName.empty()) {
    options.errorMsg("No matrix name defined.");
    return false;
  }
  if (!checkMatlabVariableNames()) return false;
  computeColumnVector(false, true, true);
  if (columns.empty()) {
    options.errorMsg("No data to export.");
    return false;
  }
  const bool complex = checkForComplexColumn();
  const bool doubles = options.flagDoublePrecision;
  const unsigned nRows = gridList.getNumberOfRows();
  const std::vector<exportGridSectionData::cPlainRun> runs = plainMatlabRuns(nRows, complex);
  unsigned first = 0, end = nRows;
  matlabRowRange(runs, nRows, first, end);
  const size_t rows = end - first, cols = columns.size();

  writeMatlabFileHeader(out);
  gridExporter::cStreamWrapper writer(out);
  cOxVectorMemory<char> buffer, scratch;
  writeMatlabNameVectors(out, writer, buffer, scratch);

  buffer.clear();
  putMatlabMatrixHead(buffer, rows, cols, doubles, complex);
  // The layout takes the buffer's length as the head length, so it has to be made before the tag
  // of the real part is appended.
  const cMatrixLayout layout(rows, cols, doubles, complex, buffer.length());
  // Runs can serve as the flag for the streaming path because columns is not empty here: no runs
  // means the values have to come through the grid.
  if (!runs.empty()) {
    put32(buffer, doubles ? miDOUBLE : miSINGLE);
    put32(buffer, static_cast<uint32_t>(layout.partBytes));
    // The buffer was cleared before the head, so the size field of the matrix lies at offset 4. It
    // excludes the 8-byte tag, hence total - 8.
    patch32(buffer, 4, static_cast<uint32_t>(layout.total - 8));
    exportPlainMatrixToMatlabV5(out, buffer, runs, first, rows, doubles, layout.padding);
    return true;
  }
  fillMatlabMatrix(buffer, layout, first, rows, doubles, complex);
  writeMatlabElement(out, writer, buffer, scratch);
  return true;
}

// An empty name for the column or unit vector means that this vector is not written, while the
// matrix name is mandatory. Names must also differ from each other, since each one identifies a
// variable in the file.
template <class L>
bool cGridExporter<L>::checkMatlabVariableNames() {
  const std::string* names[] = {&options.matrixVariableName, &options.columnVectorVariableName,
                                &options.unitVectorVariableName};
  for (size_t k = 0; k < 3; ++k) {
    const std::string& name = *names[k];
    if (name.empty() && k > 0) continue;
    if (!gridExporterMatlab::validVariableName(name)) {
      options.errorMsg("The MATLAB variable name \"" + name +
                       "\" is not valid: a letter, then letters, digits and \"_\", at most " +
                       std::to_string(gridExporterMatlab::maxVariableName) + " characters.");
      return false;
    }
    for (size_t j = 0; j < k; ++j) {
      if (*names[j] == name) {
        options.errorMsg("Two MATLAB variables of the file are named \"" + name + "\".");
        return false;
      }
    }
  }
  return true;
}

// The result is all or nothing: a single column that the grid cannot offer as a plain run empties
// the list, and the matrix is then read value by value.
template <class L>
std::vector<exportGridSectionData::cPlainRun> cGridExporter<L>::plainMatlabRuns(unsigned nRows, bool complex) {
  std::vector<exportGridSectionData::cPlainRun> runs;
  if (complex) return runs;
  runs.resize(columns.size());
  for (size_t k = 0; k < columns.size(); ++k) {
    if (columns[k].kind == curvePlotProperties::data_double_complex ||
        !gridList.plainDoubleColumn(columns[k].gridColumn, nRows, runs[k])) {
      runs.clear();
      break;
    }
  }
  return runs;
}

// The range is half open. Sweep values 0, 1, 2, 3, 4 with start 1 and stop 3 give first 1 and end
// 4, three rows. If the first column is not a real number, the caller's range stays as it is.
template <class L>
void cGridExporter<L>::matlabRowRange(const std::vector<exportGridSectionData::cPlainRun>& runs, unsigned nRows,
                                      unsigned& first, unsigned& end) {
  if (columns[0].kind != curvePlotProperties::data_double) return;
  // The plain run is preferred when there is one, which spares a grid read per row.
  auto firstValue = [&](unsigned r) {
    return runs.empty() ? gridList.getDoubleValueImpl(columns[0].gridColumn, r) : runs[0].at(r);
  };
  unsigned r = 0;
  while (r < nRows && !(firstValue(r) >= options.exportStart)) ++r;
  if (r < nRows) {
    first = r;
    while (r < nRows && !(firstValue(r) > options.exportStop)) ++r;
    end = r;
  }
}

template <class L>
void cGridExporter<L>::writeMatlabFileHeader(std::ostream& out) {
  // 116 bytes of text, 8 zero bytes, version 0x0100, "IM".
  std::string text = "MATLAB 5.0 MAT-file, Platform: GLNXA64, Created on: " + options.getCreationDate();
  // The text is padded or cut to exactly 116 bytes, so the length of the date cannot shift the
  // fields after it.
  text.resize(116, ' ');
  text.append(8, '\0');
  // The zero byte is added as a character; as a string literal it would end the literal and add
  // nothing.
  text += '\x00';
  text += '\x01';
  text += "IM";
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

template <class L>
void cGridExporter<L>::writeMatlabElement(std::ostream& out, gridExporter::cStreamWrapper& writer,
                                          const cOxVectorMemory<char>& buffer, cOxVectorMemory<char>& scratch) {
  if (options.flagCompress) {
    // The result can be ignored because a failed compression has already written the plain
    // element.
    exportCompressedToMatlabV5(writer, buffer, scratch);
  } else {
    out.write(buffer.data(), buffer.length());
  }
}

template <class L>
void cGridExporter<L>::writeMatlabNameVectors(std::ostream& out, gridExporter::cStreamWrapper& writer,
                                              cOxVectorMemory<char>& buffer, cOxVectorMemory<char>& scratch) {
  std::vector<std::string> texts;
  if (!options.columnVectorVariableName.empty()) {
    // The buffer is written from its start, so an element left in it would go out a second time.
    buffer.clear();
    getVariableNames(texts);
    exportStringVectorToMatlabV5(buffer, options.columnVectorVariableName, texts);
    writeMatlabElement(out, writer, buffer, scratch);
  }
  if (!options.unitVectorVariableName.empty()) {
    buffer.clear();
    getVariableUnits(texts);
    exportStringVectorToMatlabV5(buffer, options.unitVectorVariableName, texts);
    writeMatlabElement(out, writer, buffer, scratch);
  }
}

// Expects an empty buffer, because the size left as 0 here is later patched at offset 4. The part
// tags and the values follow the name and are added by the caller.
template <class L>
void cGridExporter<L>::putMatlabMatrixHead(cOxVectorMemory<char>& buffer, size_t rows, size_t cols, bool doubles,
                                           bool complex) {
  using namespace gridExporterMatlab;
  put32(buffer, miMATRIX);
  put32(buffer, 0);
  put32(buffer, miUINT32);
  put32(buffer, 8);
  put32(buffer, (doubles ? classDouble : classSingle) | (complex ? complexFlag : 0u));
  put32(buffer, 0);
  put32(buffer, miINT32);
  put32(buffer, 8);
  put32(buffer, static_cast<uint32_t>(rows));
  put32(buffer, static_cast<uint32_t>(cols));
  exportToMatlabV5ArrayName(buffer, options.matrixVariableName, miINT8);
}

// The grid is read row after row, as each read positions it, and stored
// column after column.
template <class L>
void cGridExporter<L>::fillMatlabMatrix(cOxVectorMemory<char>& buffer, const gridExporterMatlab::cMatrixLayout& layout,
                                        size_t first, size_t rows, bool doubles, bool complex) {
  using namespace gridExporterMatlab;
  // The full size is reserved before base is taken below; a later growth could move the storage
  // under the pointer.
  reserveFor(buffer, layout.total);
  put32(buffer, doubles ? miDOUBLE : miSINGLE);
  put32(buffer, static_cast<uint32_t>(layout.partBytes));
  // Clears values and padding in one go, which also gives real columns a zero imaginary part in a
  // complex matrix. The imaginary tag lies inside this area, so it is written afterwards.
  std::memset(buffer.data() + layout.realAt, 0, layout.total - layout.realAt);
  if (complex) {
    patch32(buffer, layout.imagAt - 8, doubles ? miDOUBLE : miSINGLE);
    patch32(buffer, layout.imagAt - 4, static_cast<uint32_t>(layout.partBytes));
  }
  char* base = buffer.data();
  auto store = [&](size_t at, double value) {
    if (doubles) {
      std::memcpy(base + at, &value, 8);
    } else {
      const float single = static_cast<float>(value);
      std::memcpy(base + at, &single, 4);
    }
  };
  std::vector<double> pair;
  for (size_t r = 0; r < rows; ++r) {
    const unsigned row = static_cast<unsigned>(first + r);
    for (size_t k = 0; k < columns.size(); ++k) {
      const cColumn& column = columns[k];
      // Column-major position: with 3 rows and doubles, row 2 of column 1 lies at (1 * 3 + 2) * 8
      // = 40 bytes from the start of the part.
      const size_t at = (k * rows + r) * layout.size;
      if (column.kind == curvePlotProperties::data_double_complex) {
        gridList.getDoubleVectorValueImpl(column.gridColumn, row, pair);
        // A part the grid does not deliver is stored as NaN.
        store(layout.realAt + at, pair.size() > 0 ? pair[0] : NAN);
        if (complex) store(layout.imagAt + at, pair.size() > 1 ? pair[1] : NAN);
      } else {
        store(layout.realAt + at, gridList.getDoubleValueImpl(column.gridColumn, row));
      }
    }
  }
  // The values were stored through the raw pointer, which does not move the length, so it is set
  // here before the size is derived from it.
  buffer.setLength(layout.total);
  patch32(buffer, 4, static_cast<uint32_t>(buffer.length() - 8));
}

}  // namespace ox3

#endif  // OX_WAVEFORM_GRIDEXPORT_CGRIDEXPORTERMATLAB_H
