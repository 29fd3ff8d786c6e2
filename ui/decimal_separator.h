// The decimal separator of the regional settings, as the window's logic takes it.
#pragma once

#include <QLocale>
#include <string>

namespace calvora {

// The locale's decimal point as one UTF-8 encoded character; "." when it is not exactly one
// character. The default locale is the system's, unless the program sets another.
std::string DecimalSeparator(const QLocale& locale = QLocale());

}  // namespace calvora
