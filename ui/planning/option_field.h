// A planning option as a field of the Planification window, built from its row of the option
// table: a list of formats for an entry of the format list, two boxes for two values, one box
// otherwise (several values typed in it separated by blanks). It gives the option's words on a
// command line, as the console reads them, and keeps its texts as the window's settings.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "commands/option_table.h"

class QComboBox;
class QLineEdit;
class QWidget;

namespace calvora {

class FieldBlock;

class OptionField : public QObject {
  Q_OBJECT

 public:
  // `formats`: the format list's entries, the last one taking typed sides; `separator` writes
  // the option's starting value.
  OptionField(const OptionUse& use, const QStringList& formats, const QString& separator,
              QWidget* parent);

  const OptionUse& use() const { return use_; }
  std::string_view key() const;
  FieldBlock* block() const { return block_; }
  QComboBox* list() const { return list_; }
  const std::vector<QLineEdit*>& boxes() const { return boxes_; }

  // A field left out (the other format's sides while a listed format is chosen) is hidden and
  // gives no words.
  void setActive(bool active);
  bool active() const { return active_; }
  // The entry chosen is the one that takes typed sides.
  bool onOtherFormat() const;

  // Appends the option and its values, or nothing for a field left empty.
  void appendWords(std::vector<std::string>& words) const;

  // Its texts (the list's index as a number), to keep and to set again.
  QStringList state() const;
  void setState(const QStringList& state);

 signals:
  // The user typed or chose.
  void edited();

 private:
  const OptionUse& use_;
  FieldBlock* block_ = nullptr;
  QComboBox* list_ = nullptr;
  std::vector<QLineEdit*> boxes_;
  bool active_ = true;
};

}  // namespace calvora
