#ifndef OX_BASE_TEXT_CFORMNUMBERTEXT_H
#define OX_BASE_TEXT_CFORMNUMBERTEXT_H

#include <string>

#include <locale.h>

namespace ox3 {

// Number text in the C form ("1234.50", "1e-05") for everything that goes to
// or comes from a module, a file, a command, a socket or the settings. GTK's
// start sets the C library's number format from the environment, so a plain
// snprintf or strtod writes and reads "1234,50" under a decimal-comma locale;
// these do not, whatever the process's or the thread's locale. Numbers shown
// to a person in the user's own form do not go through here.
//
// Reentrant; nothing here changes the process's locale.

// strtod as the C locale reads: leading blanks, a sign, an exponent,
// hexadecimal, "inf" and "nan" as strtod takes them; the decimal separator is
// always '.'. `end` (may be null) gets the first byte not read.
double cFormStrtod(const char* text, char** end);

// The whole of `text` read as cFormStrtod reads it; false, with `value`
// untouched, for an empty text or when any byte is left over.
bool cFormWholeReal(const std::string& text, double& value);

// snprintf of one real with a printf `format` naming exactly one floating
// conversion ("%07.2f", "%g", "%.*e" is not taken), in the C form.
std::string cFormReal(const char* format, double value);

// The real with six significant digits and no trailing zeros, an exponent
// only where "%g" takes one ("1234.5", "1e+06", "2.5e-07"): the form a
// stream gives a double by default, without the stream's locale. The number
// of the devices' command words and of the lines about their writes.
std::string cFormShortReal(double value);

// While it lives, the C library's formatting and reading calls of this
// thread (snprintf, strtod, ...) use the C form; the thread's previous
// locale comes back when it goes. Scopes nest. For a call with more than one
// number or a precision argument, where cFormReal does not fit.
class cFormNumberScope {
 public:
  cFormNumberScope();
  ~cFormNumberScope();
  cFormNumberScope(const cFormNumberScope&) = delete;
  cFormNumberScope& operator=(const cFormNumberScope&) = delete;

 private:
  locale_t previous_;
};

}  // namespace ox3

#endif  // OX_BASE_TEXT_CFORMNUMBERTEXT_H
