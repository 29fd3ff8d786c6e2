// calvora-calc run with the given words, for the windows' figures to be compared with the
// console's (the test's target names the program in CALVORA_CALC).
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QProcess>
#include <QStringList>
#include <string>
#include <vector>

namespace calvora {

struct Console {
  int status;
  QByteArray out;
};

inline Console RunConsole(const std::vector<std::string>& args) {
  QStringList list;
  for (const std::string& a : args) list << QString::fromStdString(a);
  QProcess process;
  process.start(QStringLiteral(CALVORA_CALC), list);
  EXPECT_TRUE(process.waitForFinished(30000));
  return {process.exitCode(), process.readAllStandardOutput()};
}

}  // namespace calvora
