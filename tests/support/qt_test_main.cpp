// Test entry for every Qt test program: one QApplication, on the offscreen platform unless one is
// chosen, with French regional settings so that numbers use the decimal comma, as on the
// designed system. Without a session's runtime folder Qt would make one in the temporary folder
// and leave it there: the program gets its own, removed at the end.
#include <gtest/gtest.h>

#include <QApplication>

#include "tests/support/scratch_folder.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("LC_ALL", "fr_FR.UTF-8");
  const calvora::RuntimeFolder runtime;
  QApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
