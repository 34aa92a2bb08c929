#ifndef OX_VIEWER_SHELL_WXZERUZARURERENOTEBOOKTYPE_H
#define OX_VIEWER_SHELL_WXZERUZARURERENOTEBOOKTYPE_H

namespace ox3 {
class gtkOxNotebook;
}
template <typename Notebook>
class cOxNotebookExtensions;
template <typename Base>
class wxZeruZarurereNotebook;

// The viewer's one notebook type: pages on the framework's GTK notebook.
using wxZeruZarurereViewerNotebook = wxZeruZarurereNotebook<cOxNotebookExtensions<ox3::gtkOxNotebook> >;

#endif  // OX_VIEWER_SHELL_WXZERUZARURERENOTEBOOKTYPE_H
