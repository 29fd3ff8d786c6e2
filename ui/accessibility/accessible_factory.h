// What screen readers are told of the main window beyond Qt's own interfaces: the window is a
// frame, a list is named by its label and valued by its entry, and a result box is read-only
// text that cannot be edited.
#pragma once

class QLineEdit;

namespace calvora {

// Installs the factory that gives the main window, its lists and its result boxes their
// interfaces; once per process, before those widgets are first queried.
void InstallAccessibleFactory();

// `box` is a result box: read-only text, announced as such.
void MarkAsResultBox(QLineEdit* box);

}  // namespace calvora
