// The controls of an option's field and its words on the command line.
#include "ui/planning/option_field.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <utility>

#include "ui/planning/field_block.h"
#include "ui/qt_text.h"
#include "ui/window_language.h"

namespace calvora {

namespace {

// The box has no parent yet; FieldBlock adopts it in the constructor below. Starting values may
// carry a decimal comma: "1,5" with the separator "." is shown as "1.5".
QLineEdit* NewBox(std::string_view start, const QString& separator) {
  auto* box = new QLineEdit;
  box->setText(FromUtf8(start).replace(u',', separator));
  box->setInputMethodHints(Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
  return box;
}

bool Several(Kind kind) {
  return kind == Kind::Numbers || kind == Kind::NumbersOrInf;
}

}  // namespace

// use_ is a reference, so the option's row must outlive the field. The block is a child of
// `parent`, not of this object.
OptionField::OptionField(const OptionUse& use, const QStringList& formats, const QString& separator,
                         QWidget* parent)
    : QObject(parent), use_(use) {
  std::vector<std::pair<QString, QWidget*>> controls;
  if (use.kind == Kind::Index) {
    list_ = new QComboBox;
    list_->addItems(formats);
    list_->setCurrentIndex(use.start.empty() ? 0 : FromUtf8(use.start).toInt());
    list_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // `activated`, like textEdited below, reports only the user's actions. Values set by
    // setState() therefore do not emit `edited`, which would make CameraGroup stop following the
    // calculator.
    connect(list_, &QComboBox::activated, this, &OptionField::edited);
    controls.emplace_back(Tr("planning", use.label), list_);
  } else {
    boxes_.push_back(NewBox(use.start, separator));
    controls.emplace_back(Tr("planning", use.label), boxes_.back());
    if (ValueCount(use.kind) == 2) {
      boxes_.push_back(NewBox({}, separator));
      controls.emplace_back(Tr("planning", use.label2), boxes_.back());
    }
    for (QLineEdit* box : boxes_) connect(box, &QLineEdit::textEdited, this, &OptionField::edited);
  }
  block_ = new FieldBlock(std::move(controls), Tr("planning", use.hint), parent);
}

std::string_view OptionField::key() const {
  return OptionOf(use_.id).key;
}

// The flag is kept apart from the block's visibility, which also depends on whether the window is
// shown.
void OptionField::setActive(bool active) {
  active_ = active;
  block_->setVisible(active);
}

// With 5 entries, index 4 is the one for typed sides.
bool OptionField::onOtherFormat() const {
  return list_ != nullptr && list_->currentIndex() == list_->count() - 1;
}

void OptionField::appendWords(std::vector<std::string>& words) const {
  if (!active_) return;
  const std::string name(OptionOf(use_.id).name);
  if (list_ != nullptr) {
    // The other format's entry stands for the sides typed beside it.
    if (!onOtherFormat()) words.insert(words.end(), {name, std::to_string(list_->currentIndex())});
    return;
  }
  // The name is repeated before each value: "35 50" gives name, 35, name, 50. Blanks alone give no
  // words.
  if (Several(use_.kind)) {
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    for (const QString& value : boxes_[0]->text().split(blanks, Qt::SkipEmptyParts)) {
      words.insert(words.end(), {name, value.toStdString()});
    }
    return;
  }
  // One filled box is enough for the option to be written, and then both boxes are, an empty one
  // as an empty word, so the number of values stays the same.
  bool typed = false;
  for (const QLineEdit* box : boxes_) typed = typed || !box->text().trimmed().isEmpty();
  if (!typed) return;
  words.push_back(name);
  for (const QLineEdit* box : boxes_) words.push_back(box->text().trimmed().toStdString());
}

QStringList OptionField::state() const {
  if (list_ != nullptr) return {QString::number(list_->currentIndex())};
  QStringList texts;
  for (const QLineEdit* box : boxes_) texts << box->text();
  return texts;
}

// An index that is missing, not a number or out of range leaves the list as it is, which matters
// when kept settings no longer match its entries.
void OptionField::setState(const QStringList& state) {
  if (list_ != nullptr) {
    bool number = false;
    const int index = state.value(0).toInt(&number);
    if (number && index >= 0 && index < list_->count()) list_->setCurrentIndex(index);
    return;
  }
  // Boxes without a text in `state` keep theirs, and surplus texts are ignored. Blanking a box
  // takes an explicit empty string, as CameraGroup::follow() passes.
  for (std::size_t k = 0; k < boxes_.size(); ++k) {
    if (static_cast<qsizetype>(k) < state.size())
      boxes_[k]->setText(state[static_cast<qsizetype>(k)]);
  }
}

}  // namespace calvora
