// Reading the decimal separator from a locale.
#include "ui/decimal_separator.h"

#include <QString>

namespace calvora {

std::string DecimalSeparator(const QLocale& locale) {
  const QString point = locale.decimalPoint();
  // One character, which can be a surrogate pair outside the basic plane.
  if (point.isEmpty() || point.toUcs4().size() != 1) return ".";
  return point.toStdString();
}

}  // namespace calvora
