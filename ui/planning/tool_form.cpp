// A tool's form and the showing of its results.
#include "ui/planning/tool_form.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "commands/shown_report.h"
#include "ui/planning/chart_view.h"
#include "ui/planning/field_block.h"
#include "ui/planning/option_field.h"
#include "ui/planning/results_view.h"
#include "ui/qt_text.h"
#include "ui/window_language.h"

namespace calvora {

// Builds a tool's fields from the option table and shows what the command gives for them. An edit
// in a field first settles whether the second format's sides are active, then goes out as the
// form's own signal; the form does not recompute by itself. The owner calls update with the
// camera's words, to which the fields' words are added, and the outcome either fills the results
// or empties them and comes back as a refusal.
ToolForm::ToolForm(const PlanningCommand& command, const QStringList& formats,
                   const QString& separator, QWidget* parent)
    : QWidget(parent), command_(command), refusal_(new QLabel(this)) {
  auto* layout = new QVBoxLayout(this);
  auto* about = new QLabel(Tr("planning", command.about), this);
  about->setWordWrap(true);
  layout->addWidget(about);
  auto* grid = new QGridLayout;
  constexpr int kColumns = 3;
  int place = 0;
  for (const OptionUse* use : UsesOf(command.id)) {
    // Its own typed values and lists; a file to write or a word of the console's has no field.
    if (IsShared(*use) || use->kind == Kind::Text || use->kind == Kind::Word ||
        use->kind == Kind::Flag || use->kind == Kind::Character) {
      continue;
    }
    auto* field = new OptionField(*use, formats, separator, this);
    fields_.push_back(field);
    // Fields fill rows of three, and skipped options take no place: the fifth field shown (place
    // 4) goes to row 1, column 1.
    grid->addWidget(field->block(), place / kColumns, place % kColumns, Qt::AlignTop);
    ++place;
    connect(field, &OptionField::edited, this, [this] {
      // The sides are settled before the signal, so that a listener reading the words finds the
      // fields in their new state.
      showSides();
      emit edited();
    });
  }
  layout->addLayout(grid);
  refusal_->setObjectName(QStringLiteral("refusal"));
  refusal_->setWordWrap(true);
  refusal_->hide();
  layout->addWidget(refusal_);
  // One of chart_ and results_ is set and the other stays null, hence the tests in update.
  if (command.id == Command::Chart) {
    chart_ = new ChartView(this);
    layout->addWidget(chart_);
  } else {
    results_ = new ResultsView(this);
    layout->addWidget(results_);
  }
  layout->addStretch(1);
  showSides();
}

OptionField* ToolForm::field(std::string_view key) const {
  for (OptionField* f : fields_) {
    if (f->key() == key) return f;
  }
  return nullptr;
}

// The second format's sides stand for its last entry only.
void ToolForm::showSides() {
  OptionField* format = field("format-b");
  OptionField* sides = field("size-b");
  // Either field may be absent, since a tool has only the options its command uses; there is then
  // nothing to settle.
  if (format != nullptr && sides != nullptr) sides->setActive(format->onOtherFormat());
}

std::vector<std::string> ToolForm::words(const std::vector<std::string>& cameraWords) const {
  std::vector<std::string> words = cameraWords;
  for (const OptionField* f : fields_) f->appendWords(words);
  return words;
}

void ToolForm::addBelowResults(QWidget* widget) {
  auto* box = static_cast<QVBoxLayout*>(layout());
  // The constructor ends the layout with a stretch, so count() - 1 is its index: with five items
  // the widget goes in at 4 and the stretch moves to 5. A second widget lands below the first. The
  // cast relies on the constructor's QVBoxLayout.
  box->insertWidget(box->count() - 1, widget);  // before the stretch
}

std::optional<Refusal> ToolForm::update(const std::vector<std::string>& cameraWords,
                                        const QString& caption) {
  const PlanningResult run =
      ComputePlanning(command_.id, words(cameraWords), nullptr, WindowLanguage());
  // The previous refusal is wiped on every run. A new one is only returned, leaving the caller to
  // show it at a field or through sayRefusal.
  sayRefusal({});
  if (run.refused) {
    if (results_ != nullptr) results_->clear();
    if (chart_ != nullptr) chart_->clear();
    return run.refusal;
  }
  const ShownReport figures = ShowReport(command_.id, run.output.report, WindowLanguage());
  if (results_ != nullptr) results_->present(figures, caption);
  if (chart_ != nullptr) chart_->present(run.output.picture, figures, caption);
  return std::nullopt;
}

void ToolForm::sayRefusal(const QString& message) {
  refusal_->setText(message);
  refusal_->setVisible(!message.isEmpty());
}

std::map<std::string, QStringList> ToolForm::state() const {
  std::map<std::string, QStringList> state;
  for (const OptionField* f : fields_) state[std::string(f->key())] = f->state();
  return state;
}

// A field whose key is missing from `state` keeps its present value, and keys that match no field
// are ignored. The sides are settled last, once the format they depend on is restored.
void ToolForm::setState(const std::map<std::string, QStringList>& state) {
  for (OptionField* f : fields_) {
    const auto found = state.find(std::string(f->key()));
    if (found != state.end()) f->setState(found->second);
  }
  showSides();
}

}  // namespace calvora
