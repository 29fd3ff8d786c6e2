// The field's layout, its marking and the pause before a refusal's sentence.
#include "ui/planning/field_block.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QStyle>
#include <QVariant>

namespace calvora {

namespace {

constexpr char kRefusedProperty[] = "refused";

}  // namespace

FieldBlock::FieldBlock(std::vector<std::pair<QString, QWidget*>> controls, const QString& hint,
                       QWidget* parent)
    : QWidget(parent), error_(new QLabel(this)) {
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setVerticalSpacing(2);
  int column = 0;
  for (auto& [text, control] : controls) {
    auto* label = new QLabel(text, this);
    label->setBuddy(control);
    control->setParent(this);
    control->setAccessibleName(text);
    control->installEventFilter(this);
    grid->addWidget(label, 0, column);
    grid->addWidget(control, 1, column);
    controls_.push_back(control);
    ++column;
  }
  int row = 2;
  if (!hint.isEmpty()) {
    hint_ = new QLabel(hint, this);
    hint_->setWordWrap(true);
    hint_->setObjectName(QStringLiteral("hint"));
    grid->addWidget(hint_, row++, 0, 1, column);
  }
  error_->setObjectName(QStringLiteral("refusal"));
  error_->setWordWrap(true);
  error_->setTextFormat(Qt::PlainText);
  error_->hide();
  grid->addWidget(error_, row, 0, 1, column);
  pause_.setSingleShot(true);
  pause_.setInterval(kPauseMs);
  connect(&pause_, &QTimer::timeout, this, &FieldBlock::write);
  describe();
}

void FieldBlock::refuse(const QString& message) {
  for (QWidget* control : controls_) {
    if (control->property(kRefusedProperty).toBool() == !message.isEmpty()) continue;
    control->setProperty(kRefusedProperty, !message.isEmpty());
    // The style sheet reads the property when the control is polished again.
    control->style()->unpolish(control);
    control->style()->polish(control);
  }
  if (message == wanted_) return;
  wanted_ = message;
  if (message.isEmpty()) {
    write();
    return;
  }
  // Another sentence: the one shown goes at once, the new one after the pause.
  error_->clear();
  error_->hide();
  describe();
  pause_.start();
}

QString FieldBlock::shownMessage() const {
  return error_->text();
}

// Leaving the field shows a sentence still waiting.
bool FieldBlock::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut && pause_.isActive()) write();
  return QWidget::eventFilter(watched, event);
}

void FieldBlock::write() {
  pause_.stop();
  error_->setText(wanted_);
  error_->setVisible(!wanted_.isEmpty());
  describe();
}

// A screen reader reads the help, then the refusal shown.
void FieldBlock::describe() {
  QString description = hint_ != nullptr ? hint_->text() : QString();
  if (!error_->text().isEmpty()) {
    if (!description.isEmpty()) description += u' ';
    description += error_->text();
  }
  for (QWidget* control : controls_) control->setAccessibleDescription(description);
}

}  // namespace calvora
