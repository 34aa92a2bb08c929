// The one instance of the owner-drawn notebook, its tab strip and its
// floating-page window over the GTK backend.
#include "gui/widgets/cOxNotebook.h"

#include "gui/backend/gtkOxDrawContext.h"
#include "gui/backend/gtkOxTopWidget.h"

template struct ox3::oxNotebook::cOxNotebookWidgets<gtkOxWidget, ox3::cOxString, gtkOxBufferedDrawContext>;
template class ox3::oxNotebook::cOxNotebookTabs<gtkOxWidget, ox3::cOxString, gtkOxBufferedDrawContext>;
template class ox3::oxNotebook::cOxDetachedNotebookTab<gtkOxWidget, ox3::cOxString, gtkOxBufferedDrawContext,
                                                       gtkOxTopWidget>;
template class ox3::cOxNotebook<gtkOxWidget, ox3::cOxString, gtkOxBufferedDrawContext, gtkOxTopWidget>;
