#ifndef OX_GUI_WIDGETS_OXWIDGETINSTANCES_H
#define OX_GUI_WIDGETS_OXWIDGETINSTANCES_H

#include "base/text/cOxString.h"
#include "gui/backend/gtkOxBitmap.h"
#include "gui/backend/gtkOxButton.h"
#include "gui/backend/gtkOxChoice.h"
#include "gui/backend/gtkOxDrawContext.h"
#include "gui/backend/gtkOxEdit.h"
#include "gui/backend/gtkOxWidget.h"
#include "gui/templates/cOxSimpleAlienWidget.h"
#include "gui/widgets/cOxBitmapButton.h"
#include "gui/widgets/cOxBitmapWidget.h"
#include "gui/widgets/cOxButton.h"
#include "gui/widgets/cOxButtonBar.h"
#include "gui/widgets/cOxButtonCommon.h"
#include "gui/widgets/cOxFileEditComboBox.h"
#include "gui/widgets/cOxPlaceholder.h"
#include "gui/widgets/cOxTextWidget.h"

// The one instance of each widget template over the GTK backend. They are
// compiled once, in oxWidgetInstances.cpp.
using oxButtonCommon = cOxButtonCommon<gtkOxWidget, gtkOxWidget, gtkOxBufferedDrawContext>;
using oxButton = cOxButton<gtkOxWidget, cOxSimpleAlienWidget, ox3::cOxString, gtkOxBufferedDrawContext>;
using oxBitmapButton =
    cOxBitmapButton<gtkOxWidget, cOxSimpleAlienWidget, ox3::cOxString, gtkOxBufferedDrawContext, gtkOxBitmap>;
using oxPlaceholder = cOxPlaceholder<gtkOxWidget, cOxSimpleAlienWidget, gtkOxBufferedDrawContext>;
using oxTextWidget = cOxTextWidget<gtkOxWidget, gtkOxWidget, ox3::cOxString, gtkOxBufferedDrawContext>;
using oxBitmapWidget = cOxBitmapWidget<gtkOxWidget, gtkOxWidget, gtkOxBufferedDrawContext, gtkOxBitmap>;
using oxNativeButtonVector = cOxButtonVector<ox3::cOxString, gtkOxButton>;
using oxBitmapButtonVector = cOxButtonVector<ox3::cOxString, oxBitmapButton>;
using oxNativeButtonBar = cOxButtonBar<gtkOxWidget, gtkOxWidget, ox3::cOxString, gtkOxBufferedDrawContext, gtkOxButton>;
using oxBitmapButtonBar =
    cOxButtonBar<gtkOxWidget, gtkOxWidget, ox3::cOxString, gtkOxBufferedDrawContext, oxBitmapButton>;
using oxFileEditComboBox =
    cOxFileEditComboBox<gtkOxWidget, gtkOxSingleLineEdit, gtkOxComboBox, oxBitmapButton, gtkOxBufferedDrawContext>;

extern template class cOxButtonCommon<gtkOxWidget, gtkOxWidget, gtkOxBufferedDrawContext>;
extern template class cOxButton<gtkOxWidget, cOxSimpleAlienWidget, ox3::cOxString, gtkOxBufferedDrawContext>;
extern template class cOxBitmapButton<gtkOxWidget, cOxSimpleAlienWidget, ox3::cOxString, gtkOxBufferedDrawContext,
                                      gtkOxBitmap>;
extern template class cOxPlaceholder<gtkOxWidget, cOxSimpleAlienWidget, gtkOxBufferedDrawContext>;
extern template class cOxTextWidget<gtkOxWidget, gtkOxWidget, ox3::cOxString, gtkOxBufferedDrawContext>;
extern template class cOxBitmapWidget<gtkOxWidget, gtkOxWidget, gtkOxBufferedDrawContext, gtkOxBitmap>;
extern template class cOxButtonVector<ox3::cOxString, gtkOxButton>;
extern template class cOxButtonVector<ox3::cOxString, oxBitmapButton>;
extern template class cOxButtonBar<gtkOxWidget, gtkOxWidget, ox3::cOxString, gtkOxBufferedDrawContext, gtkOxButton>;
extern template class cOxButtonBar<gtkOxWidget, gtkOxWidget, ox3::cOxString, gtkOxBufferedDrawContext,
                                   oxBitmapButton>;
extern template class cOxFileEditComboBox<gtkOxWidget, gtkOxSingleLineEdit, gtkOxComboBox, oxBitmapButton,
                                          gtkOxBufferedDrawContext>;

#endif  // OX_GUI_WIDGETS_OXWIDGETINSTANCES_H
