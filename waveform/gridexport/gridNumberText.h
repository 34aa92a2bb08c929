#ifndef OX_WAVEFORM_GRIDEXPORT_GRIDNUMBERTEXT_H
#define OX_WAVEFORM_GRIDEXPORT_GRIDNUMBERTEXT_H

#include <cstddef>
#include <string>

// Texts of real numbers as the export grid writes them, byte for byte what
// a text stream with that precision writes: the default notation (at most
// `precision` significant digits, like printf's %g) or, with scientific,
// `precision` digits after the point (%e). A grid of a million rows writes
// several million of them, so they are made without a stream.
namespace ox3::gridNumberText {

// The most digits an export writes: 17 significant digits tell any two
// doubles apart, so more only lengthen the texts (a text has room for its
// precision, so a precision without a bound would ask for gigabytes a cell).
constexpr unsigned kMostPrecision = 17;

std::string realText(double value, unsigned precision, bool scientific);
// Appends the same text.
void appendRealText(std::string& out, double value, unsigned precision, bool scientific);
// The same text when it reads back as the same double; else the same form
// with as many more digits as reading back exactly needs (at most 17). A
// sweep value written so keeps distinct steps distinct in the file.
std::string exactRealText(double value, unsigned precision, bool scientific);
// The same text when it differs from the texts of the neighbours (those
// equal to the value, and NaNs, aside); else the same form with as many
// more digits as telling them apart needs (at most 17). A sweep value shown
// so keeps a row apart from the rows beside it without the long digits of
// exactRealText.
std::string apartRealText(double value, const double* neighbours, size_t count, unsigned precision,
                          bool scientific);

// ---- the same texts written in place, for writers of millions of cells
// Room a text of that precision may need.
constexpr size_t realTextRoom(unsigned precision) { return size_t{precision} + 400; }
// Writes realText's bytes from `out`, which has realTextRoom(precision)
// bytes, and answers their end.
char* writeRealText(char* out, double value, unsigned precision, bool scientific);
// The same for exactRealText.
char* writeExactRealText(char* out, double value, unsigned precision, bool scientific);

}  // namespace ox3::gridNumberText

#endif  // OX_WAVEFORM_GRIDEXPORT_GRIDNUMBERTEXT_H
