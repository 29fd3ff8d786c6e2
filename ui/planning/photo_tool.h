// The Photo tool of the Planification window: one row per photo, the fields and texts of
// calvora-calc photo FILE... from the commands library (the camera's fields are the other
// tools': the photo command shares none of them). A photo that cannot be read says why in its
// row. A button (or Enter, or a double click on a row) sets the calculator's inputs from the
// chosen row (window_model/photo_choice.h).
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "calc/planning/report.h"
#include "commands/planning.h"
#include "photo/photo_source.h"
#include "window_model/photo_choice.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace calvora {

class PhotoTool : public QWidget {
  Q_OBJECT

 public:
  // `separator`: the decimal separator the calculator's inputs are typed with.
  explicit PhotoTool(const QString& separator, QWidget* parent = nullptr);

  // What photos are read with, the rows read again with it; until set, each row says they
  // cannot be read.
  void setSource(const PhotoSource* photos);
  // What the button does with the chosen row's inputs; nothing until set.
  void setApply(std::function<void(const WindowChoice&)> apply) { apply_ = std::move(apply); }

  // Adds the files after those shown (one already shown is not added again) and reads them.
  void addFiles(const QStringList& files);
  const std::vector<std::string>& files() const { return files_; }
  // Reads every photo again with the camera's words for the photo command (when it shares any).
  void update(const std::vector<std::string>& cameraWords);

  // Sets the calculator's inputs from row `row` (the chosen one when -1), and says what the
  // calculator kept or rounded.
  void applyRow(int row = -1);

  QTableWidget* table() const { return table_; }
  QPushButton* applyButton() const { return applyButton_; }
  QPushButton* addButton() const { return add_; }
  QLabel* said() const { return said_; }        // what the button did
  QLabel* refusal() const { return refusal_; }  // the camera's words refused

 private:
  void read();
  void show(const Report& report);
  void chooseFiles();
  void updateButton();

  QString separator_;
  const PhotoSource* photos_ = nullptr;
  std::function<void(const WindowChoice&)> apply_;
  std::vector<std::string> files_;
  std::vector<std::string> cameraWords_;
  Report report_;
  QTableWidget* table_;
  QPushButton* add_;
  QPushButton* clear_;
  QPushButton* applyButton_;
  QLabel* refusal_;
  QLabel* said_;
};

}  // namespace calvora
