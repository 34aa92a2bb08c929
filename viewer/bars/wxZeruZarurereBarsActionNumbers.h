#ifndef OX_VIEWER_BARS_WXZERUZARUREREBARSACTIONNUMBERS_H
#define OX_VIEWER_BARS_WXZERUZARUREREBARSACTIONNUMBERS_H

#include "viewer/commands/wxZeruZarurereAction.h"

// The actions that the bars and their side-bar pages send up to the top
// widget and that the viewer's own list does not name: the top widget
// passes them on to its host or its current page as they are.
namespace zeruZarurereBarsAction {

using zeruZarurereAction::act_type;

// "Restrict To Cursor Interval" of the page parameters, forwarded.
constexpr act_type act_restrict_to_cursor_interval = 63;
// "Apply Layout Changes", after the page has moved the plot windows.
constexpr act_type act_layout_changes_applied = 215;
// "Cancel Layout Changes".
constexpr act_type act_layout_changes_cancelled = 216;
// The close button of a side bar that the host holds: it stays open.
constexpr act_type act_close_host_sidebar = 244;

}  // namespace zeruZarurereBarsAction

#endif  // OX_VIEWER_BARS_WXZERUZARUREREBARSACTIONNUMBERS_H
