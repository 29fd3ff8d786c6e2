// The decimal separator of the regional settings, as the window's logic takes it.
#pragma once

#include <QLocale>
#include <string>

namespace calvora {

// The locale's decimal point as one UTF-8 encoded character; "." when it is not exactly one
// character.
std::string DecimalSeparator(const QLocale& locale = QLocale::system());

}  // namespace calvora
