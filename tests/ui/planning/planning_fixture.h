// The Planification window as a user meets it, in an empty temporary current directory: fields
// typed into and lists chosen with the keyboard, a console command entered field by field, and
// the results read back cell by cell under their headings.
#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QSvgWidget>
#include <QTableWidget>
#include <QTest>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/application.h"
#include "tests/ui/temporary_directory_fixture.h"
#include "ui/planning/camera_group.h"
#include "ui/planning/chart_view.h"
#include "ui/planning/option_field.h"
#include "ui/planning/planning_window.h"
#include "ui/planning/results_view.h"
#include "ui/planning/tool_form.h"

namespace calvora {

// A row of results: each cell by its heading.
using ShownRow = std::map<std::string, std::string>;

// Replaces the text of `box` as a user does: select all, then type (or erase).
inline void Type(QLineEdit* box, const QString& text) {
  box->setFocus();
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  if (text.isEmpty()) {
    QTest::keyClick(box, Qt::Key_Backspace);
  } else {
    QTest::keyClicks(box, text);
  }
}

// Chooses the entry `index` of `list` with the arrow keys.
inline void Choose(QComboBox* list, int index) {
  list->setFocus();
  for (int step = 0; step < list->count() && list->currentIndex() != index; ++step) {
    QTest::keyClick(list, list->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
  }
  ASSERT_EQ(list->currentIndex(), index);
}

// The rows a results view shows (one row reads down, a heading before each cell).
inline std::vector<ShownRow> ShownRows(const ResultsView& view) {
  const QTableWidget* t = view.table();
  std::vector<ShownRow> rows;
  if (t->rowCount() == 0) return rows;
  if (t->horizontalHeader()->isHidden()) {
    ShownRow row;
    for (int r = 0; r < t->rowCount(); ++r) {
      row[t->verticalHeaderItem(r)->text().toStdString()] = t->item(r, 0)->text().toStdString();
    }
    rows.push_back(row);
    return rows;
  }
  for (int r = 0; r < t->rowCount(); ++r) {
    ShownRow row;
    for (int c = 0; c < t->columnCount(); ++c) {
      row[t->horizontalHeaderItem(c)->text().toStdString()] = t->item(r, c)->text().toStdString();
    }
    rows.push_back(row);
  }
  return rows;
}

class PlanningTest : public TemporaryDirectoryTest {
 protected:
  void TearDown() override {
    windows_.reset();
    TemporaryDirectoryTest::TearDown();
  }

  // The application's windows, the main one shown and active.
  Windows& start(const QStringList& arguments = {QStringLiteral("calvora")}) {
    windows_ = std::make_unique<Windows>();
    StartWindows(*windows_, arguments);
    QApplication::setActiveWindow(&windows_->Base);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&windows_->Base));
    return *windows_;
  }
  PlanningWindow& planning() {
    if (!windows_) start();
    PlanningWindow& w = windows_->Planning.window();
    if (!w.isVisible()) {
      windows_->Planning.open();
      EXPECT_TRUE(Activate(w));
    }
    return w;
  }

  // Enters the console command `command` (its name, then its options) into the window: every
  // field it names typed or chosen, every other field emptied.
  void enter(const std::vector<std::string>& command);

  std::unique_ptr<Windows> windows_;
};

inline void PlanningTest::enter(const std::vector<std::string>& command) {
  PlanningWindow& w = planning();
  ToolForm* tool = w.tool(command.at(0));
  ASSERT_NE(tool, nullptr) << command.at(0);
  w.tabs()->setCurrentIndex(
      static_cast<int>(std::find(w.tools().begin(), w.tools().end(), tool) - w.tools().begin()));
  // Each option's values, a repeated option's one after the other; a tool's own field before
  // the camera's of the same key (the card's focal lengths).
  std::map<std::string, std::vector<std::string>> own, camera;
  for (std::size_t k = 1; k < command.size(); ++k) {
    const std::string key = command[k].substr(2);
    const bool isOwn = tool->field(key) != nullptr;
    OptionField* f = isOwn ? tool->field(key) : w.camera()->field(key);
    ASSERT_NE(f, nullptr) << command[k];
    const int count = ValueCount(f->use().kind);
    for (int v = 0; v < count; ++v) (isOwn ? own : camera)[key].push_back(command.at(++k));
  }
  auto fill = [](const std::map<std::string, std::vector<std::string>>& values,
                 const std::vector<OptionField*>& fields, OptionField* format, OptionField* sides) {
    // The format first: its sides are shown only for the list's last entry.
    if (format != nullptr) {
      const auto chosen = values.find(std::string(format->key()));
      const bool typed = sides != nullptr && values.count(std::string(sides->key())) != 0;
      const int last = format->list()->count() - 1;
      Choose(format->list(), typed                    ? last
                             : chosen != values.end() ? std::stoi(chosen->second[0])
                                                      : 0);
    }
    for (OptionField* f : fields) {
      if (f->list() != nullptr) continue;
      const auto found = values.find(std::string(f->key()));
      if (!f->active()) continue;
      for (std::size_t b = 0; b < f->boxes().size(); ++b) {
        QString text;
        if (found != values.end()) {
          if (f->boxes().size() == 1) {
            for (const std::string& v : found->second)
              text += (text.isEmpty() ? "" : " ") + QString::fromStdString(v);
          } else {
            text = QString::fromStdString(found->second.at(b));
          }
        }
        if (f->boxes()[b]->text() != text) Type(f->boxes()[b], text);
      }
    }
  };
  fill(camera, w.camera()->fields(), w.camera()->field("format"), w.camera()->field("size"));
  fill(own, tool->fields(), tool->field("format-b"), tool->field("size-b"));
}

}  // namespace calvora
