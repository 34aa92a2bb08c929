#ifndef OX_APP_CORE_ZELWINDOWICONS_H
#define OX_APP_CORE_ZELWINDOWICONS_H

// The two window icons (64 x 64 and 32 x 32 XPM images) of every edition.
const char* const* ico_zoz_zuz_control_64_xpm();
const char* const* ico_zoz_zuz_control_32_xpm();

#endif  // OX_APP_CORE_ZELWINDOWICONS_H
