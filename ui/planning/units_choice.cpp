// The units' list.
#include "ui/planning/units_choice.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVariant>

#include "text/region.h"
#include "ui/planning/print_texts.h"
#include "ui/window_language.h"

namespace calvora {

// Holds the choice between metres and feet and carries it to the commands, as option words, and to
// the window's labels. The list's position is the only record of the choice: index 0 is metres,
// index 1 feet.
UnitsChoice::UnitsChoice(QWidget* parent) : QWidget(parent), list_(new QComboBox(this)) {
  const QString name = Tr(print_texts::kContext, print_texts::kUnits);
  list_->addItems({Tr(print_texts::kContext, print_texts::kMetres),
                   Tr(print_texts::kContext, print_texts::kFeet)});
  list_->setAccessibleName(name);
  auto* label = new QLabel(name, this);
  label->setBuddy(list_);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(label);
  layout->addWidget(list_);
  layout->addStretch(1);
  // QComboBox emits activated only for a user's choice, so setFeet changes the list without
  // emitting edited.
  connect(list_, &QComboBox::activated, this, &UnitsChoice::edited);
}

bool UnitsChoice::FeetByDefault() {
  // The qualified name reaches the namespace's function, which this member would otherwise hide.
  return calvora::FeetByDefault(WindowLanguage(), EnvironmentRegion());
}

bool UnitsChoice::feet() const {
  return list_->currentIndex() == 1;
}

void UnitsChoice::setFeet(bool feet) {
  list_->setCurrentIndex(feet ? 1 : 0);
}

void UnitsChoice::relabel(QWidget* window) const {
  // Each label's text in metres, kept on it the first time.
  static constexpr char kInMetres[] = "calvoraInMetres";
  const QString metres = QStringLiteral("(m)"), feet = QStringLiteral("(ft)");
  for (QLabel* label : window->findChildren<QLabel*>()) {
    if (label->buddy() == nullptr) continue;
    QVariant inMetres = label->property(kInMetres);
    if (!inMetres.isValid()) {
      // Labels without "(m)" are passed over. The others are always rewritten from the kept text,
      // so "Distance (m)" becomes "Distance (ft)" and returns intact.
      if (!label->text().contains(metres)) continue;
      inMetres = label->text();
      label->setProperty(kInMetres, inMetres);
    }
    QString text = inMetres.toString();
    // The local string `feet` hides the method, hence this->.
    if (this->feet()) text.replace(metres, feet);
    label->setText(text);
    label->buddy()->setAccessibleName(text);
  }
}

std::vector<std::string> UnitsChoice::words(Command command) const {
  if (!feet() || !TakesOption(command, OptionId::Units)) return {};
  return {"--units", "ft"};
}

}  // namespace calvora
