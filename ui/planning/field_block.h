// A field of the Planification window: one or two labelled controls, the field's short help and
// the French sentence of a refusal. A refused field is marked at once; its sentence waits for a
// pause in the typing or for the field to be left, so that it does not flash at every character.
#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>
#include <utility>
#include <vector>

class QLabel;

namespace calvora {

class FieldBlock : public QWidget {
  Q_OBJECT

 public:
  // The pause after which a new refusal's sentence is shown.
  static constexpr int kPauseMs = 700;

  // `controls`: each control with its label; `hint` may be empty.
  FieldBlock(std::vector<std::pair<QString, QWidget*>> controls, const QString& hint,
             QWidget* parent = nullptr);

  // Marks the field with `message`, or clears it with an empty one.
  void refuse(const QString& message);
  bool refused() const { return !wanted_.isEmpty(); }
  // The sentence shown under the field (empty while the pause runs).
  QString shownMessage() const;
  const std::vector<QWidget*>& controls() const { return controls_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void write();
  void describe();

  std::vector<QWidget*> controls_;
  QLabel* hint_ = nullptr;
  QLabel* error_;
  QString wanted_;
  QTimer pause_;
};

}  // namespace calvora
