// The window's building, its live updates, the marking of refused fields and its settings.
#include "ui/planning/planning_window.h"

#include <QCloseEvent>
#include <QPalette>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>
#include <exception>

#include "commands/planning_command.h"
#include "look/contrast.h"
#include "look/theme_change.h"
#include "ui/accessibility/accessible_factory.h"
#include "ui/planning/camera_group.h"
#include "ui/planning/field_block.h"
#include "ui/planning/option_field.h"
#include "ui/planning/photo_tool.h"
#include "ui/planning/planning_settings.h"
#include "ui/planning/planning_texts.h"
#include "ui/planning/print_bar.h"
#include "ui/planning/tool_form.h"
#include "ui/planning/units_choice.h"
#include "ui/qt_text.h"
#include "ui/window_language.h"
#include "ui/window_look.h"

namespace calvora {

namespace {

// Builds a window in which one camera and one choice of units feed several calculation tools and
// the photo tool. An edit to the camera or the units goes through updateAll, which recomputes
// every tool, stores each refusal and lets markRefused spread them over the fields. An edit within
// one tool recomputes that tool alone, but the marking still covers them all, since the camera's
// fields are shared. tools_, bars_ and refusals_ run in parallel: index k stands for the same tool
// in each, and for its tab. Settings are loaded at construction and saved on closing.
constexpr char kCameraSection[] = "camera";

// A tab's page: its tool, scrolled when the window is smaller.
QScrollArea* Scrolled(QWidget* tool) {
  auto* scroll = new QScrollArea;
  // The scroll area takes ownership of the tool, which is why the tools are created without a
  // parent.
  scroll->setWidget(tool);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  return scroll;
}

}  // namespace

PlanningWindow::PlanningWindow(const QStringList& formats, std::function<WindowCamera()> calculator,
                               const QString& separator, std::string settingsFile, QWidget* parent)
    : QWidget(parent, Qt::Window),
      calculator_(std::move(calculator)),
      settingsFile_(std::move(settingsFile)),
      camera_(new CameraGroup(formats, separator, this)),
      units_(new UnitsChoice(this)),
      tabs_(new QTabWidget(this)) {
  InstallAccessibleFactory();
  MarkAsFrame(this);
  setWindowTitle(Tr("planning", planning_texts::kWindowTitle));
  // The whole form scrolls in a window smaller than it, as on a small or much scaled screen.
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  auto* scroll = new QScrollArea(this);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto* content = new QWidget;
  scroll->setWidget(content);
  outer->addWidget(scroll);
  auto* layout = new QVBoxLayout(content);
  camera_->setParent(content);
  tabs_->setParent(content);
  layout->addWidget(camera_);
  layout->addWidget(units_);
  tabs_->setAccessibleName(Tr("planning", planning_texts::kToolsName));
  for (const PlanningCommand* command : PlanningCommands()) {
    // The tool that reads files, the photos', is built apart.
    if (Takes(kFileCommands, command->id)) continue;
    auto* tool = new ToolForm(*command, formats, separator);
    tabs_->addTab(Scrolled(tool), Tr("planning", command->title));
    // The three lists must grow together, once per tab, with the photos' tab added only after the
    // loop. loadSettings and saveSettings rely on tab k being tools_[k] and on the next index
    // being the photos'.
    tools_.push_back(tool);
    bars_.push_back(new PrintBar(
        *command, [this, tool] { return tool->words(cameraWords(tool->command().id)); }, tool));
    tool->addBelowResults(bars_.back());
    refusals_.emplace_back();
    connect(tool, &ToolForm::edited, this, [this, tool] {
      updateTool(tool);
      markRefused();
    });
  }
  photos_ = new PhotoTool(separator);
  photosPage_ = Scrolled(photos_);
  tabs_->addTab(photosPage_, Tr("planning", kPhotoCommand.title));
  layout->addWidget(tabs_, 1);
  connect(camera_, &CameraGroup::edited, this, &PlanningWindow::updateAll);
  connect(camera_, &CameraGroup::followAsked, this, &PlanningWindow::follow);
  connect(units_, &UnitsChoice::edited, this, [this] {
    units_->relabel(this);
    updateAll();
  });
  // Comes before the first computation because the settings decide whether the camera follows. If
  // it does, the calculator is read after the saved camera texts are in place, and updateAll then
  // computes on the result.
  loadSettings();
  units_->relabel(this);
  // Room for the camera, the tools' tabs and a table of a dozen rows, within the screen.
  if (const QScreen* shown = screen()) {
    // On a screen with 1024 by 700 available the window gets just that; on a larger one it gets
    // 1040 by 760.
    resize(QSize(1040, 760).boundedTo(shown->availableSize()));
  }
  OnPaletteChange(this, [this] { recolour(); });
  recolour();
  if (camera_->following()) camera_->follow(calculator_());
  updateAll();
}

PlanningWindow::~PlanningWindow() = default;

// Returns null for an unknown name, and for the photo command's too, since its tool is not in
// tools_.
ToolForm* PlanningWindow::tool(std::string_view name) const {
  for (ToolForm* t : tools_) {
    if (t->command().name == name) return t;
  }
  return nullptr;
}

PrintBar* PlanningWindow::printBar(const ToolForm* tool) const {
  const auto found = std::find(tools_.begin(), tools_.end(), tool);
  return found == tools_.end() ? nullptr : bars_[static_cast<std::size_t>(found - tools_.begin())];
}

// The tools, their print bars and the photo tool all get their words here, so they work from the
// same camera and units.
std::vector<std::string> PlanningWindow::cameraWords(Command command) const {
  std::vector<std::string> words = camera_->words(command);
  const std::vector<std::string> units = units_->words(command);
  words.insert(words.end(), units.begin(), units.end());
  return words;
}

void PlanningWindow::follow() {
  // The main window triggers this on each change of its inputs; nothing is recomputed unless the
  // camera's follow returns true.
  if (camera_->follow(calculator_())) updateAll();
}

// Stores the refusal without showing it, so callers must run markRefused afterwards. The tool has
// to be one of tools_, as its position is used as an index unchecked.
void PlanningWindow::updateTool(ToolForm* tool) {
  const std::size_t k =
      static_cast<std::size_t>(std::find(tools_.begin(), tools_.end(), tool) - tools_.begin());
  const std::optional<Refusal> refusal = tool->update(
      cameraWords(tool->command().id), FromUtf8(camera_->caption(tool->command().title)));
  bars_[k]->setAvailable(!refusal);
  // An accepted tool stores an empty key and message, which markRefused takes as nothing to mark
  // or say; this also wipes its previous refusal.
  refusals_[k] = refusal ? std::pair{refusal->option, FromUtf8(refusal->message)}
                         : std::pair<std::string, QString>{};
}

void PlanningWindow::updateAll() {
  for (ToolForm* tool : tools_) updateTool(tool);
  photos_->update(cameraWords(Command::Photo));
  markRefused();
}

// Every field a tool's refusal names is marked with its sentence (the camera's may be named by
// every tool), every other field cleared; a refusal no field could cause is said in its tool.
void PlanningWindow::markRefused() {
  // Each refusal ends up in one of three places. If a tool refuses a key that is its own field,
  // that field is marked. If the key belongs only to the camera, it is held until the loop ends
  // and the camera's field is marked. With an empty key, or one neither side has, the sentence
  // goes to sayRefusal.
  QString cameraMessage;
  std::string cameraKey;
  for (std::size_t k = 0; k < tools_.size(); ++k) {
    const auto& [key, message] = refusals_[k];
    ToolForm* tool = tools_[k];
    // A tool's own field comes first: the card's focal lengths are its own, not the camera's.
    OptionField* own = key.empty() ? nullptr : tool->field(key);
    const bool camera = !key.empty() && own == nullptr && camera_->field(key) != nullptr;
    // Fields other than the refused one get an empty text, which clears marks left by an earlier
    // pass. When own is null this covers all of the tool's fields.
    for (OptionField* f : tool->fields()) f->block()->refuse(f == own ? message : QString());
    tool->sayRefusal(!message.isEmpty() && own == nullptr && !camera ? message : QString());
    // When several tools refuse the same camera field, the sentence shown is that of the first in
    // tab order.
    if (camera && cameraKey.empty()) {
      cameraKey = key;
      cameraMessage = message;
    }
  }
  for (OptionField* f : camera_->fields()) {
    f->block()->refuse(f->key() == cameraKey ? cameraMessage : QString());
  }
}

// The theme's colours, each text readable on its background, refusals in a readable red.
void PlanningWindow::recolour() {
  MakeTextsReadable(this);
  const QPalette p = palette();
  // Each red is adjusted to the background it is seen on: the window's for the sentences, the
  // input's base colour for the borders.
  const QString red = ReadableOn(p.color(QPalette::Window), TintColour().darker(160)).name();
  const QString frame =
      ReadableOn(p.color(QPalette::Base), TintColour().darker(160), kDisabledTextContrast).name();
  // The label selector goes by object name, which PhotoTool gives its refusal label; a label
  // renamed there would lose this colour. Qt does not apply a property selector again by itself
  // when the property changes, so code that sets "refused" must also repolish the input.
  setStyleSheet(QStringLiteral("QLabel#refusal { color: %1; }"
                               "QLineEdit[refused=\"true\"] { border: 2px solid %2; }")
                    .arg(red, frame));
}

void PlanningWindow::loadSettings() {
  const PlanningSettings settings = LoadPlanningSettings(settingsFile_);
  auto section = [&settings](std::string_view name) {
    std::map<std::string, QStringList> state;
    const std::string prefix = std::string(name) + '.';
    for (const auto& [key, texts] : settings.fields) {
      // rfind from position 0 tests for a prefix. For "table" the prefix is "table.", so
      // "table.aperture" is kept as "aperture", while a key beginning "tables." does not match.
      if (key.rfind(prefix, 0) != 0) continue;
      QStringList list;
      for (const std::string& text : texts) list << FromUtf8(text);
      state[key.substr(prefix.size())] = list;
    }
    return state;
  };
  camera_->setState(section(kCameraSection));
  camera_->setFollowing(settings.following);
  units_->setFeet(settings.feet.value_or(UnitsChoice::FeetByDefault()));
  for (std::size_t k = 0; k < tools_.size(); ++k) {
    tools_[k]->setState(section(tools_[k]->command().name));
    // A name that matches no tool leaves the current tab as it is.
    if (tools_[k]->command().name == settings.tool) tabs_->setCurrentIndex(static_cast<int>(k));
  }
  if (settings.tool == kPhotoCommand.name) tabs_->setCurrentWidget(photosPage_);
}

void PlanningWindow::saveSettings() const {
  // Starts from defaults, not from the loaded file, so entries for a tool this window does not
  // have disappear at the next save.
  PlanningSettings settings;
  settings.following = camera_->following();
  // A choice equal to the region's default is not stored, so it goes on following that default.
  if (units_->feet() != UnitsChoice::FeetByDefault()) settings.feet = units_->feet();
  const auto shown = static_cast<std::size_t>(tabs_->currentIndex());
  // Any index past the tools means the photos' tab: with five tools, index 5 saves the photo
  // command's name.
  settings.tool = shown < tools_.size() ? tools_[shown]->command().name : kPhotoCommand.name;
  auto keep = [&settings](std::string_view name, const std::map<std::string, QStringList>& state) {
    for (const auto& [key, texts] : state) {
      std::vector<std::string>& kept = settings.fields[std::string(name) + '.' + key];
      for (const QString& text : texts) kept.push_back(text.toStdString());
    }
  };
  keep(kCameraSection, camera_->state());
  for (const ToolForm* tool : tools_) keep(tool->command().name, tool->state());
  SavePlanningSettings(settings, settingsFile_);
}

// A failed save is reported; the window closes all the same, its inputs being no document.
void PlanningWindow::closeEvent(QCloseEvent* event) {
  // Caught here because Qt does not support exceptions passing through its event handlers.
  try {
    saveSettings();
  } catch (const std::exception& error) {
    if (report_) report_(error.what());
  }
  QWidget::closeEvent(event);
}

}  // namespace calvora
