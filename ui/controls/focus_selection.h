// Which focus arrivals select an edit field's whole text: those from the keyboard or from code.
#pragma once

#include <Qt>

namespace calvora {

// A mouse click places the caret itself, and reactivating the window restores what was there.
constexpr bool SelectsWholeText(Qt::FocusReason reason) {
  return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
         reason == Qt::ShortcutFocusReason || reason == Qt::OtherFocusReason;
}

}  // namespace calvora
