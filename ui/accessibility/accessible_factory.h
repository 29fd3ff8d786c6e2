// What screen readers are told of the main window beyond Qt's own interfaces: the window is a
// frame (and so is the Planification window), a list is named by its label and valued by its
// entry, a result box is read-only text that cannot be edited, the chart a picture.
#pragma once

class QLineEdit;
class QWidget;

namespace calvora {

// Installs the factory that gives the main window, its lists and its result boxes their
// interfaces; once per process, before those widgets are first queried.
void InstallAccessibleFactory();

// `box` is a result box: read-only text, announced as such.
void MarkAsResultBox(QLineEdit* box);

// `window`, a plain QWidget shown as a window of its own, is a frame as the main window is.
void MarkAsFrame(QWidget* window);

// `picture` draws a picture (the Planification window's chart), announced as a graphic.
void MarkAsPicture(QWidget* picture);

}  // namespace calvora
