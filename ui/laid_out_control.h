// Builds one control of the main window from its row of the designed layout: the right widget,
// in its scaled place, with its caption, entries and starting state.
#pragma once

#include "window_model/window_layout.h"

class QWidget;

namespace calvora {

class LayoutScale;

// The widget, named after the row (QObject::objectName) and made a child of `parent`.
QWidget* CreateLaidOut(const LaidOutControl& control, QWidget* parent, const LayoutScale& scale);

}  // namespace calvora
