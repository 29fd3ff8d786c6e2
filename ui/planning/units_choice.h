// The Planification window's distances in metres or in feet: a visible choice that gives every
// tool taking the camera "--units ft" or nothing. The main window stays in metres.
#pragma once

#include <QWidget>
#include <string>
#include <vector>

#include "commands/option_table.h"

class QComboBox;

namespace calvora {

class UnitsChoice : public QWidget {
  Q_OBJECT

 public:
  explicit UnitsChoice(QWidget* parent = nullptr);

  // Feet in English where the environment's region is the United States (text/region.h), else
  // metres.
  static bool FeetByDefault();

  bool feet() const;
  void setFeet(bool feet);
  QComboBox* list() const { return list_; }

  // The words that choose the units of `command`, after the camera's.
  std::vector<std::string> words(Command command) const;
  // The fields' labels of `window` and their controls' names in the units chosen: "(m)" or
  // "(ft)".
  void relabel(QWidget* window) const;

 signals:
  void edited();

 private:
  QComboBox* list_;
};

}  // namespace calvora
