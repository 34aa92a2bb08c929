/*
 * Passes the decimal comma question on to the base library.
 */
#include "gui/cOxGuiBase.h"

#include "base/localeNumbers.h"

namespace ox3 {

bool cOxGuiBase::checkIfLocaleUsesCommaDecimalSeparator() { return localeUsesCommaDecimalSeparator(); }

}  // namespace ox3
