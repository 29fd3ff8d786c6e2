// Mnemonics: a key filter that presses the matching glyph button of its window.
#include "ui/controls/mnemonics.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "ui/controls/glyph_button.h"

namespace calvora {
namespace {

// Turns key presses into button clicks before the focused widget sees them. Each InstallMnemonics
// call puts one filter on the application; it passes over keys meant for other windows, reduces
// the rest to a case-folded letter and clicks the first visible, enabled button whose caption
// yields that letter. A match consumes the event, and anything else is let through.
constexpr Qt::KeyboardModifiers kCommandModifiers = Qt::ControlModifier | Qt::MetaModifier;

QChar TypedLetter(const QKeyEvent& event) {
  const QString text = event.text();
  if (!text.isEmpty()) return text.front().toCaseFolded();
  // Without text the key code stands in: in this range Qt's codes equal the Latin-1 characters.
  if (event.key() >= Qt::Key_Space && event.key() <= Qt::Key_ydiaeresis)
    return QChar(event.key()).toCaseFolded();
  return {};
}

// Filters at the application level, ahead of the focused control: an edit box would
// otherwise type the letter even with Alt held.
class MnemonicFilter final : public QObject {
 public:
  explicit MnemonicFilter(QWidget* window) : QObject(window), window_(window) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    if (static_cast<QWidget*>(watched)->window() != window_) return false;
    GlyphButton* button = buttonFor(*static_cast<QKeyEvent*>(event));
    if (button == nullptr) return false;
    button->click();
    return true;
  }

 private:
  GlyphButton* buttonFor(const QKeyEvent& event) const {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if (modifiers & kCommandModifiers) return nullptr;
    if (!(modifiers & Qt::AltModifier) && !focusOnButton()) return nullptr;
    const QChar letter = TypedLetter(event);
    // A caption without a mnemonic also yields a null QChar, so a null letter would match it.
    if (letter.isNull()) return nullptr;
    for (GlyphButton* button : window_->findChildren<GlyphButton*>())
      if (button->isVisible() && button->isEnabled() && MnemonicLetter(button->text()) == letter)
        return button;
    return nullptr;
  }

  bool focusOnButton() const {
    return qobject_cast<QAbstractButton*>(window_->focusWidget()) != nullptr;
  }

  QWidget* window_;
};

}  // namespace

QChar MnemonicLetter(const QString& caption) {
  // Stops one short of the end, so a trailing ampersand names no letter.
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != u'&') continue;
    if (caption[i + 1] != u'&') return caption[i + 1].toCaseFolded();
    ++i;  // "&&" shows one ampersand
  }
  return {};
}

void InstallMnemonics(QWidget* window) {
  // The window owns the filter, and deleting it also takes it off the application.
  QCoreApplication::instance()->installEventFilter(new MnemonicFilter(window));
}

}  // namespace calvora
