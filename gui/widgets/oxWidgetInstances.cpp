#include "gui/widgets/oxWidgetInstances.h"

template class cOxButtonCommon<gtkOxWidget, gtkOxWidget, gtkOxBufferedDrawContext>;
template class cOxButton<gtkOxWidget, cOxSimpleAlienWidget, ox3::cOxString, gtkOxBufferedDrawContext>;
template class cOxBitmapButton<gtkOxWidget, cOxSimpleAlienWidget, ox3::cOxString, gtkOxBufferedDrawContext,
                               gtkOxBitmap>;
template class cOxPlaceholder<gtkOxWidget, cOxSimpleAlienWidget, gtkOxBufferedDrawContext>;
template class cOxTextWidget<gtkOxWidget, gtkOxWidget, ox3::cOxString, gtkOxBufferedDrawContext>;
template class cOxBitmapWidget<gtkOxWidget, gtkOxWidget, gtkOxBufferedDrawContext, gtkOxBitmap>;
template class cOxButtonVector<ox3::cOxString, gtkOxButton>;
template class cOxButtonVector<ox3::cOxString, oxBitmapButton>;
template class cOxButtonBar<gtkOxWidget, gtkOxWidget, ox3::cOxString, gtkOxBufferedDrawContext, gtkOxButton>;
template class cOxButtonBar<gtkOxWidget, gtkOxWidget, ox3::cOxString, gtkOxBufferedDrawContext, oxBitmapButton>;
template class cOxFileEditComboBox<gtkOxWidget, gtkOxSingleLineEdit, gtkOxComboBox, oxBitmapButton,
                                   gtkOxBufferedDrawContext>;
