// The field, its completion and the sides of the body chosen.
#include "ui/planning/body_field.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStringListModel>

#include "commands/planning_words.h"
#include "photo/body_sides.h"
#include "photo/embedded_bodies.h"
#include "photo/table_bodies.h"
#include "ui/qt_text.h"
#include "ui/window_language.h"

namespace calvora {

namespace {

// The local static is built on the first call and shared by every field after that. choose() may
// be that first call, since it looks names up here without needing the completer.
const TableBodies& Bodies() {
  static const TableBodies bodies(EmbeddedBodyTable());
  return bodies;
}

constexpr int kShown = 12;  // suggestions at most, as on the page

}  // namespace

BodyField::BodyField(const QString& separator, QWidget* parent)
    : QWidget(parent),
      separator_(separator),
      box_(new QLineEdit(this)),
      hint_(new QLabel(Tr("planning", kBodyHint), this)),
      status_(new QLabel(this)) {
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setVerticalSpacing(2);
  auto* label = new QLabel(Tr("planning", kBodyLabel), this);
  label->setBuddy(box_);
  box_->setObjectName(QStringLiteral("body"));
  box_->setAccessibleName(label->text());
  box_->setAccessibleDescription(hint_->text());
  box_->setClearButtonEnabled(true);
  // Focus events go to the box, not to this widget, so the filter is how the field learns of its
  // first use.
  box_->installEventFilter(this);
  hint_->setWordWrap(true);
  hint_->setObjectName(QStringLiteral("hint"));
  status_->setWordWrap(true);
  // The status quotes the name as typed; plain text keeps any markup in it from being interpreted.
  status_->setTextFormat(Qt::PlainText);
  status_->setObjectName(QStringLiteral("body-status"));
  status_->hide();
  grid->addWidget(label, 0, 0);
  grid->addWidget(box_, 1, 0);
  grid->addWidget(hint_, 2, 0);
  grid->addWidget(status_, 3, 0);
  // textEdited comes from the user's typing, not from setText(), so the names written by choose()
  // and showTaken() leave the status alone.
  connect(box_, &QLineEdit::textEdited, this, [this] {
    complete();
    say({});
  });
  // Enter or leaving the field with a name typed whole takes that body.
  connect(box_, &QLineEdit::editingFinished, this, [this] {
    // A name picked in the popup has already gone through choose(); comparing with taken_ keeps
    // Enter or a later loss of focus from emitting `chosen` a second time.
    if (!box_->text().trimmed().isEmpty() && box_->text() != taken_) choose(box_->text());
  });
}

// The completer is made, and the table read, when the field is first used.
void BodyField::complete() {
  if (completer_) return;
  QStringList names;
  for (const std::string& name : Bodies().Names()) names.push_back(FromUtf8(name));
  completer_ = new QCompleter(new QStringListModel(names, this), this);
  completer_->setCaseSensitivity(Qt::CaseInsensitive);
  completer_->setFilterMode(Qt::MatchContains);
  // This bounds the rows visible at once; further matches are reached by scrolling.
  completer_->setMaxVisibleItems(kShown);
  completer_->popup()->setAccessibleName(Tr("planning", kBodyLabel));
  box_->setCompleter(completer_);
  connect(completer_, qOverload<const QString&>(&QCompleter::activated), this, &BodyField::choose);
}

bool BodyField::eventFilter(QObject* watched, QEvent* event) {
  // The filter runs before the box handles the event, so the completer is in place before the
  // first key. The event is then passed on, as the box still needs it.
  if (watched == box_ && event->type() == QEvent::FocusIn) complete();
  return QWidget::eventFilter(watched, event);
}

void BodyField::choose(const QString& name) {
  // Recorded before the lookup, so leaving the field does not look the same text up again, found
  // or not.
  taken_ = name;
  const std::optional<BodySides> sides =
      SidesOfBody(Bodies(), name.toStdString(), separator_.toStdString());
  // An unknown name only changes the status: nothing is emitted, and the camera's sides stay as
  // they were.
  if (!sides) {
    say(Tr("planning", kBodyUnknown).arg(name.trimmed()));
    return;
  }
  if (box_->text() != name) box_->setText(name);
  say(Tr("planning", kBodyChosen).arg(name, FromUtf8(sides->larg), FromUtf8(sides->haut)));
  emit chosen(FromUtf8(sides->larg), FromUtf8(sides->haut));
}

void BodyField::say(const QString& text) {
  status_->setText(text);
  status_->setVisible(!text.isEmpty());
  // Read with the field: its help, then what the last choice did.
  box_->setAccessibleDescription(text.isEmpty() ? hint_->text() : hint_->text() + ' ' + text);
}

void BodyField::showTaken(const QString& name) {
  box_->setText(name);
  taken_ = name;
}

// Forgetting taken_ as well lets the same body be chosen again afterwards. Nothing is emitted; the
// caller restores the camera's values itself.
void BodyField::clear() {
  box_->clear();
  taken_.clear();
  say({});
}

}  // namespace calvora
