// The names a screen reader announces for the main window's inputs and results, and the
// description that tells a result box cannot be computed.
#pragma once

class QWidget;

namespace calvora {

class BaseWindow;

// Gives every input and result control of `window` its name, taken from the label that
// stands before it; the boxes that share one label get names that tell them apart.
void SetAccessibleNames(BaseWindow& window);

// Marks `box` as holding a value that cannot be computed, or clears the mark.
void SetUncomputableDescription(QWidget* box, bool uncomputable);

}  // namespace calvora
