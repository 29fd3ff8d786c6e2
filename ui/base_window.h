// The main window Base on Qt. How the pieces meet:
//  - base_window_layout.cpp builds every control from the designed layout
//  (window_model/window_layout.h)
//    in its place, state and tab order;
//  - QtControls lets the window's logic TBase (window_model/base.h) read and write those widgets;
//  - each input's change signal goes to TBase::changed with the control as Sender, where the
//    handlers FormatChange, FocaleChange, CalculCoCClick, FocDiffChange and ValDefClick live;
//  - the window itself handles only creation (FormCreate with the settings load), closing
//    (FormClose, which saves the settings), the Help button and the regional settings.
// Errors that escape a handler go to the error box that the application installs.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "window_model/base.h"

class QGroupBox;
class QLabel;
class QLineEdit;

namespace calvora {

class EditBox;
class GlyphButton;
class ListBox;
class QtControls;
class RadioGroup;

class BaseWindow : public QWidget {
  Q_OBJECT

 public:
  // Builds the window for `font` (laid out in proportion to its text height), then runs the
  // creation handler, which reads the settings file of the current directory. Not shown.
  explicit BaseWindow(const QFont& font);
  BaseWindow();
  ~BaseWindow() override;

  // What the Help button shows; nothing until set.
  void setHelp(std::function<void()> showHelp) { showHelp_ = std::move(showHelp); }
  // Where an error that escapes a handler is reported; nothing until set.
  void setErrorBox(std::function<void(const std::string&)> report) { report_ = std::move(report); }

  TBase& logic() { return *logic_; }
  QtControls& controls() { return *controls_; }

  // The controls, as the window's layout names them.
  GlyphButton* BitBtn2;
  QGroupBox* GroupBox1;
  QLabel* Label1;
  ListBox* Format;
  QLabel* Label2;
  ListBox* Focale;
  QLabel* Label3;
  ListBox* Ouverture;
  QLabel* Label4;
  EditBox* Distance;
  QGroupBox* GroupBox2;
  QLabel* Label5;
  QLineEdit* DistMax;
  QLabel* Label6;
  QLineEdit* HyperFoc;
  QLabel* Label7;
  QLineEdit* DistMin;
  QLabel* Label8;
  QLineEdit* Calvora;
  QLabel* Label9;
  QLineEdit* CercleConf;
  QLabel* Label10;
  QLineEdit* FocEquival;
  QLabel* Label11;
  QLabel* Label12;
  QLineEdit* VitesseMin;
  GlyphButton* Aide;
  RadioGroup* CalculCoC;
  EditBox* CConf;
  EditBox* FocDiff;
  QLabel* AutreFoc;
  GlyphButton* ValDef;
  QLabel* Label13;
  QLineEdit* Gr;
  QLabel* Label14;
  QLineEdit* ChObjH;
  QLineEdit* ChObjV;
  QLabel* Label15;
  EditBox* FrmH;
  EditBox* FrmV;
  QLabel* FrmDiff;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // base_window_layout.cpp: the controls as designed, the members that name them, tab order.
  void buildLayout(const QFont& font);
  void bindControls();
  void orderTabsAndFocus();
  template <typename T>
  T* laidOut(std::string_view name) const;
  void wireEvents();
  void followTheme();
  void FormCreate();
  void AideClick();

  std::unique_ptr<QtControls> controls_;
  std::unique_ptr<TBase> logic_;
  std::function<void()> showHelp_;
  std::function<void(const std::string&)> report_;
  bool shownOnce_ = false;
};

}  // namespace calvora
