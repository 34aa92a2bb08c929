#ifndef OX_GUI_BACKEND_GTKSHOWNTEXT_H
#define OX_GUI_BACKEND_GTKSHOWNTEXT_H

#include <string>
#include <string_view>

// The one place where a text becomes what a widget draws. Names of files
// and folders keep their bytes everywhere else (in the files written, the
// settings, the log); only their drawing reads them as GLib reads a file
// name: in the character sets of G_FILENAME_ENCODING, else UTF-8 and then
// the locale's. A text the system gives (strerror under a KOI8-R locale)
// is read in the locale's character set. What no character set reads is
// drawn with every such byte as "\xHH", so the person sees which bytes
// were there. Every result is valid UTF-8, as Pango takes nothing else.
namespace oxShownText {

// A message that may quote names or system texts: its valid UTF-8 stays as
// it is, and each stretch of non-ASCII bytes that is no UTF-8 is read in
// the file names' character sets, then the locale's, else escaped.
std::string text(std::string_view text);

// A file or folder name (a path) as GLib shows it: each part between
// slashes read whole in the file names' character sets, so a name that is
// valid UTF-8 under a Latin-1 G_FILENAME_ENCODING is still read as Latin-1,
// and a UTF-8 file in a Latin-1 folder reads as both; else as `text` draws it.
std::string fileName(std::string_view name);

// The bytes of a name a person typed (UTF-8) in the file names' character
// set; the text as it is where that set has no such characters.
std::string typedFileName(std::string_view typed);

}  // namespace oxShownText

#endif  // OX_GUI_BACKEND_GTKSHOWNTEXT_H
