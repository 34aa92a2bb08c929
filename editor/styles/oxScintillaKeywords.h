#ifndef OX_EDITOR_STYLES_OXSCINTILLAKEYWORDS_H
#define OX_EDITOR_STYLES_OXSCINTILLAKEYWORDS_H

// The keyword lists of the built-in language set-ups, each one string of
// blank-separated words as Scintilla takes a keyword set.
namespace oxScintillaKeywords {
extern const char* const cpp;
extern const char* const java;
extern const char* const python;
extern const char* const vhdl0;
extern const char* const vhdl1;
extern const char* const vhdl2;
extern const char* const vhdl3;
extern const char* const vhdl4;
extern const char* const vhdl5;
extern const char* const verilog0;
extern const char* const verilog1;
extern const char* const verilog2;
extern const char* const tcl0;
extern const char* const tcl1;
extern const char* const tcl2;
extern const char* const tcl3;
extern const char* const matlab;
extern const char* const cmake;
}  // namespace oxScintillaKeywords

#endif  // OX_EDITOR_STYLES_OXSCINTILLAKEYWORDS_H
