// RadioGroup: choice rules, arrow keys and tab stop of the option buttons, and their geometry.
#include "ui/controls/radio_group.h"

#include <QKeyEvent>
#include <QRadioButton>
#include <algorithm>

#include "ui/controls/option_layout.h"

namespace calvora {
namespace {

// Arrow keys step through the entries and wrap around: -1 backwards, +1 forwards, 0 other keys.
int ArrowStep(const QKeyEvent& event) {
  if (event.modifiers() & ~Qt::KeypadModifier) return 0;
  switch (event.key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
      return -1;
    case Qt::Key_Right:
    case Qt::Key_Down:
      return 1;
    default:
      return 0;
  }
}

void Unmark(QRadioButton* button) {
  // An auto-exclusive button refuses to be unchecked while it is the checked one.
  button->setAutoExclusive(false);
  button->setChecked(false);
  button->setAutoExclusive(true);
}

}  // namespace

RadioGroup::RadioGroup(const QString& title, const QStringList& items, int columns, QWidget* parent)
    : QGroupBox(title, parent), columns_(columns) {
  for (int i = 0; i < items.size(); ++i) {
    auto* button = new QRadioButton(items[i], this);
    button->installEventFilter(this);
    connect(button, &QRadioButton::clicked, this, [this, i] { onButtonClicked(i); });
    buttons_.append(button);
  }
  updateTabStop();
  placeButtons();
}

void RadioGroup::setItemIndex(int index) {
  index = std::clamp(index, -1, static_cast<int>(buttons_.size()) - 1);
  if (index == index_) return;
  if (index_ >= 0) Unmark(buttons_[index_]);
  index_ = index;
  updateTabStop();
  if (index_ < 0) return;
  buttons_[index_]->setChecked(true);
  emit clicked();
}

// Qt has already marked the clicked button (and unmarked the other) when this runs.
void RadioGroup::onButtonClicked(int index) {
  if (index == index_) return;
  index_ = index;
  updateTabStop();
  emit clicked();
}

bool RadioGroup::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QGroupBox::eventFilter(watched, event);
  const int step = ArrowStep(*static_cast<QKeyEvent*>(event));
  const int from = static_cast<int>(buttons_.indexOf(watched));
  if (step == 0 || from < 0) return QGroupBox::eventFilter(watched, event);
  moveChoice(from, step);
  return true;
}

// Moving onto an entry with the keyboard chooses it, as a click would.
void RadioGroup::moveChoice(int from, int step) {
  const int count = static_cast<int>(buttons_.size());
  for (int i = (from + step + count) % count; i != from; i = (i + step + count) % count) {
    QRadioButton* target = buttons_[i];
    if (!target->isEnabled() || !target->isVisible()) continue;
    target->setFocus(Qt::OtherFocusReason);
    target->click();
    return;
  }
}

// Only the chosen button is a tab stop, or the first one while none is chosen, so that the
// group stays reachable from the keyboard.
void RadioGroup::updateTabStop() {
  const int stop = std::max(index_, 0);
  for (int i = 0; i < buttons_.size(); ++i)
    buttons_[i]->setFocusPolicy(i == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

void RadioGroup::placeButtons() {
  const QList<QRect> rects = OptionButtonRects(size(), fontMetrics().height(),
                                               static_cast<int>(buttons_.size()), columns_);
  for (int i = 0; i < buttons_.size(); ++i) buttons_[i]->setGeometry(rects[i]);
}

void RadioGroup::resizeEvent(QResizeEvent* event) {
  QGroupBox::resizeEvent(event);
  placeButtons();
}

void RadioGroup::changeEvent(QEvent* event) {
  QGroupBox::changeEvent(event);
  if (event->type() == QEvent::FontChange) placeButtons();
}

}  // namespace calvora
