#ifndef OX_EDITOR_HOST_OXSCINTILLAMESSAGEPARAMETERS_H
#define OX_EDITOR_HOST_OXSCINTILLAMESSAGEPARAMETERS_H

// Message parameters as the control takes them: integers sign-extended,
// flags 0 or 1, colours unchanged, texts and other data by address. Shared
// by the source files of cOxScintillaMessages, one per message family.
namespace oxScintilla {
inline unsigned long long sciInt(long long value) { return static_cast<unsigned long long>(value); }
inline unsigned long long sciBool(bool value) { return value ? 1 : 0; }
inline unsigned long long sciColour(unsigned int colour) { return colour; }
inline unsigned long long sciPointer(const void* pointer) { return reinterpret_cast<unsigned long long>(pointer); }
}  // namespace oxScintilla

#endif  // OX_EDITOR_HOST_OXSCINTILLAMESSAGEPARAMETERS_H
