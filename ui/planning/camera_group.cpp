// The camera's fields, their words and their following of the calculator.
#include "ui/planning/camera_group.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "commands/option_table.h"
#include "commands/planning_command.h"
#include "commands/planning_words.h"
#include "ui/planning/body_field.h"
#include "ui/planning/field_block.h"
#include "ui/planning/option_field.h"
#include "ui/qt_text.h"
#include "ui/window_language.h"

namespace calvora {

namespace {

// The options of the camera: the format, its sides, the focal length and the circle's rules.
// The separator is the system's, distances are in metres as on the page, and the console's
// outputs (a file to write, the rows' formats) have no field.
bool OfTheCamera(const OptionUse& use) {
  if (!IsShared(use)) return false;
  switch (use.kind) {
    case Kind::Index:
    case Kind::Sides:
    case Kind::Number:
    case Kind::Print:
    case Kind::Pixels:
      return true;
    default:
      return false;
  }
}

bool SharedBy(Command command, OptionId id) {
  for (const OptionUse* use : UsesOf(command)) {
    if (use->id == id) return IsShared(*use);
  }
  return false;
}

// The fields that hold the calculator's values; the print and the pixels are this window's own.
constexpr std::string_view kFollowed[] = {"format", "size", "focal", "coc"};
// The body chosen by name, kept with the fields so that the window reopens showing it.
constexpr char kBodyKey[] = "body";

}  // namespace

CameraGroup::CameraGroup(const QStringList& formats, const QString& separator, QWidget* parent)
    : QGroupBox(Tr("planning", kCameraLegend), parent),
      formats_(formats),
      separator_(separator),
      body_(new BodyField(separator, this)),
      followButton_(new QPushButton(Tr("planning", kFollowButton), this)),
      followNote_(new QLabel(this)) {
  auto* grid = new QGridLayout(this);
  constexpr int kColumns = 4;
  // The body chosen by name first, across the group; the fields under it.
  grid->addWidget(body_, 0, 0, 1, kColumns);
  int place = kColumns;
  for (const OptionUse* use : UsesOf(PlanningCommands().front()->id)) {
    if (!OfTheCamera(*use)) continue;
    auto* field = new OptionField(*use, formats, separator, this);
    fields_.push_back(field);
    grid->addWidget(field->block(), place / kColumns, place % kColumns, Qt::AlignTop);
    ++place;
    connect(field, &OptionField::edited, this, [this] {
      setFollowing(false);
      showSides();
      emit edited();
    });
  }
  const int row = (place + kColumns - 1) / kColumns;
  followNote_->setWordWrap(true);
  grid->addWidget(followButton_, row, 0, Qt::AlignLeft);
  grid->addWidget(followNote_, row, 1, 1, kColumns - 1);
  followButton_->setAccessibleDescription(followNote_->text());
  // A body chosen sets the other format's sides, as if they had been typed.
  connect(body_, &BodyField::chosen, this, [this](const QString& larg, const QString& haut) {
    QComboBox* list = field("format")->list();
    list->setCurrentIndex(list->count() - 1);
    field("size")->setState({larg, haut});
    setFollowing(false);
    showSides();
    emit edited();
  });
  connect(followButton_, &QPushButton::clicked, this, [this] {
    body_->clear();
    setFollowing(true);
    emit followAsked();
  });
  setFollowing(true);
  showSides();
}

OptionField* CameraGroup::field(std::string_view key) const {
  for (OptionField* f : fields_) {
    if (f->key() == key) return f;
  }
  return nullptr;
}

void CameraGroup::showSides() {
  if (OptionField* sides = field("size")) sides->setActive(field("format")->onOtherFormat());
}

std::vector<std::string> CameraGroup::words(Command command) const {
  std::vector<std::string> words{std::string(OptionOf(OptionId::Separator).name),
                                 separator_.toStdString()};
  for (const OptionField* f : fields_) {
    if (SharedBy(command, f->use().id)) f->appendWords(words);
  }
  return words;
}

std::string CameraGroup::caption(std::string_view title) const {
  const OptionField* format = field("format");
  std::string name;
  if (format->onOtherFormat()) {
    const auto& sides = field("size")->boxes();
    name = sides[0]->text().trimmed().toStdString() + " x " +
           sides[1]->text().trimmed().toStdString() + " mm";
  } else {
    name = format->list()->currentText().toStdString();
  }
  return ResultsCaption(title, name, field("focal")->boxes()[0]->text().trimmed().toStdString(),
                        field("coc")->boxes()[0]->text().trimmed().toStdString(), WindowLanguage());
}

void CameraGroup::setFollowing(bool following) {
  following_ = following;
  followNote_->setText(Tr("planning", following ? kFollowing : kNotFollowing));
  followButton_->setAccessibleDescription(followNote_->text());
}

bool CameraGroup::follow(const WindowCamera& camera) {
  if (!following_) return false;
  const auto before = state();
  QComboBox* list = field("format")->list();
  // A format the calculator has not chosen leaves this one as it is.
  if (camera.format >= 0 && camera.format < list->count()) list->setCurrentIndex(camera.format);
  if (field("format")->onOtherFormat()) {
    field("size")->setState({FromUtf8(camera.larg), FromUtf8(camera.haut)});
  }
  field("focal")->setState({FromUtf8(camera.focal)});
  field("coc")->setState({FromUtf8(camera.coc)});
  // The calculator's circle: no rule of this window's own.
  for (OptionField* f : fields_) {
    bool followed = false;
    for (const std::string_view key : kFollowed) followed = followed || f->key() == key;
    if (!followed) f->setState(QStringList(static_cast<qsizetype>(f->boxes().size()), QString()));
  }
  showSides();
  return state() != before;
}

std::map<std::string, QStringList> CameraGroup::state() const {
  std::map<std::string, QStringList> state;
  for (const OptionField* f : fields_) state[std::string(f->key())] = f->state();
  if (!body_->taken().isEmpty()) state[kBodyKey] = {body_->taken()};
  return state;
}

void CameraGroup::setState(const std::map<std::string, QStringList>& state) {
  for (OptionField* f : fields_) {
    const auto found = state.find(std::string(f->key()));
    if (found != state.end()) f->setState(found->second);
  }
  const auto body = state.find(kBodyKey);
  if (body != state.end() && !body->second.isEmpty()) body_->showTaken(body->second.front());
  showSides();
}

}  // namespace calvora
