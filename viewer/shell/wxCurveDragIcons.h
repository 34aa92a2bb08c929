#ifndef OX_VIEWER_SHELL_WXCURVEDRAGICONS_H
#define OX_VIEWER_SHELL_WXCURVEDRAGICONS_H

// The pictures that follow the pointer while curves are dragged, as XPM
// data: one curve (16 x 16 pixels) or several curves (32 x 22 pixels).
// Constant for the life of the program.
namespace wxCurveDragIcons {
extern const char* const plot_new_16_xpm[];
extern const char* const plot_new_several_32_xpm[];
}  // namespace wxCurveDragIcons

#endif  // OX_VIEWER_SHELL_WXCURVEDRAGICONS_H
