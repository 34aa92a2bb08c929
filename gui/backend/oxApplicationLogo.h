#ifndef OX_GUI_BACKEND_OXAPPLICATIONLOGO_H
#define OX_GUI_BACKEND_OXAPPLICATIONLOGO_H

// The application's window icons: the logo as XPM images of 64 x 64 and
// 32 x 32 pixels with a transparent background.
// Names of the library's own, apart from a host's C names.
namespace oxApplicationLogo {
extern const char* const logo64_xpm[];
extern const char* const logo32_xpm[];
}  // namespace oxApplicationLogo

#endif  // OX_GUI_BACKEND_OXAPPLICATIONLOGO_H
