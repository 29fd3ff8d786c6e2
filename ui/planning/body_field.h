// The Planification window's camera body chosen by its name: a field whose completion offers
// the bodies of Lensfun's database as one types (the names of TableBodies, the page's list), and
// which gives a chosen body's format sides as the page does (SidesOfBody). The table of bodies,
// carried in the program, is read when the field is first used.
#pragma once

#include <QString>
#include <QWidget>

class QCompleter;
class QLabel;
class QLineEdit;

namespace calvora {

class BodyField : public QWidget {
  Q_OBJECT

 public:
  // `separator` writes the sides.
  explicit BodyField(const QString& separator, QWidget* parent = nullptr);

  QLineEdit* box() const { return box_; }
  QLabel* status() const { return status_; }
  // Completion, once the field has been used.
  QCompleter* completer() const { return completer_; }

  // No body: the camera follows the calculator again.
  void clear();
  // The name last chosen (empty: none), and that name shown again as chosen, its sides being
  // already in the camera's fields: nothing is emitted and the table is not read.
  QString taken() const { return taken_; }
  void showTaken(const QString& name);

 signals:
  // A body was chosen: its format's sides, long side first.
  void chosen(const QString& larg, const QString& haut);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void complete();
  void choose(const QString& name);
  void say(const QString& text);

  QString separator_;
  QLineEdit* box_;
  QLabel* hint_;
  QLabel* status_;
  QCompleter* completer_ = nullptr;
  QString taken_;  // the name last chosen
};

}  // namespace calvora
