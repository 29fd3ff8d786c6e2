// Mnemonics of a window's glyph buttons: the letter after the ampersand in a caption presses
// the button with Alt wherever the focus is, and alone while the focus is on a button or an
// option button. In an edit box or a list the letter alone is typed.
#pragma once

#include <QChar>
#include <QString>

class QWidget;

namespace calvora {

// The letter after the first single ampersand, case-folded; a null QChar when there is none.
// "&Fermer" -> 'f', "R&&D" -> none, "A&&B &Cd" -> 'c'.
QChar MnemonicLetter(const QString& caption);

// Watches the key presses meant for `window`; the watcher lives as long as the window.
void InstallMnemonics(QWidget* window);

}  // namespace calvora
