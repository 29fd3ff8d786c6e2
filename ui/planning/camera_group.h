// The camera every planning tool shares, in the Planification window: the format (an entry of
// the list, or two typed sides, or a camera body chosen by name that types them), the focal length
// and the circle of confusion, imposed or from a print or the pixels. It follows the calculator's
// values until the user edits it here.
#pragma once

#include <QGroupBox>
#include <QString>
#include <QStringList>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "commands/option_table.h"
#include "window_model/window_camera.h"

class QLabel;
class QPushButton;

namespace calvora {

class BodyField;
class OptionField;

class CameraGroup : public QGroupBox {
  Q_OBJECT

 public:
  CameraGroup(const QStringList& formats, const QString& separator, QWidget* parent = nullptr);

  // The camera's options that `command` shares on a command line, after --separator (a tool
  // that takes one as its own, the card's several focal lengths, has its own field).
  std::vector<std::string> words(Command command) const;
  // "24 x 36 mm [35 mm], focale 50 mm" with the tool's title before it.
  std::string caption(std::string_view title) const;

  // The field of the option keyed `key`, or none when the camera has no such option.
  OptionField* field(std::string_view key) const;
  const std::vector<OptionField*>& fields() const { return fields_; }

  bool following() const { return following_; }
  void setFollowing(bool following);
  // Takes the calculator's values while following; true when any changed.
  bool follow(const WindowCamera& camera);

  BodyField* body() const { return body_; }
  QPushButton* followButton() const { return followButton_; }
  QLabel* followNote() const { return followNote_; }

  std::map<std::string, QStringList> state() const;
  void setState(const std::map<std::string, QStringList>& state);

 signals:
  // The user edited a field: the camera no longer follows.
  void edited();
  // "Reprendre les valeurs du calculateur" was pressed.
  void followAsked();

 private:
  void showSides();

  QStringList formats_;
  QString separator_;
  std::vector<OptionField*> fields_;
  BodyField* body_;
  QPushButton* followButton_;
  QLabel* followNote_;
  bool following_ = true;
};

}  // namespace calvora
