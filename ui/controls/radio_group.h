// RadioGroup: a framed group of option buttons with one chosen entry (or none), whose click
// signal fires only when the chosen entry changes.
#pragma once

#include <QGroupBox>
#include <QList>
#include <QStringList>

class QRadioButton;

namespace calvora {

// The option buttons are placed by OptionButtonRects from the group's size and its font's
// line height, whenever either changes (a hidden group's new size takes effect when shown).
class RadioGroup : public QGroupBox {
  Q_OBJECT

 public:
  RadioGroup(const QString& title, const QStringList& items, int columns,
             QWidget* parent = nullptr);

  int itemIndex() const { return index_; }  // -1: no entry chosen
  // Clamps to -1 .. count - 1. A change to an entry fires clicked() once, with the new index
  // already in place; a change to -1 and a set to the current value fire nothing.
  void setItemIndex(int index);

 signals:
  // The chosen entry changed: by setItemIndex, a click or an arrow key. Never for a click on
  // the entry already chosen.
  void clicked();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void onButtonClicked(int index);
  void moveChoice(int from, int step);
  void placeButtons();
  void updateTabStop();

  QList<QRadioButton*> buttons_;
  int columns_;
  int index_ = -1;
};

}  // namespace calvora
