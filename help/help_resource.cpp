// Raw-data resources: the help document is one.
#include "help/help_resource.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <stdexcept>
#include <string>

#include "help/design/help_window.h"
#include "ui/qt_text.h"

// The document is compiled into a static library; this keeps the linker from dropping it.
static void InitHelpResources() {
  Q_INIT_RESOURCE(help);
}

namespace calvora {

QByteArray ReadDataResource(const QString& name) {
  InitHelpResources();
  const QDir folder(QStringLiteral(":/rcdata"));
  for (const QString& entry : folder.entryList(QDir::Files)) {
    if (entry.compare(name, Qt::CaseInsensitive) != 0) continue;
    QFile file(folder.filePath(entry));
    if (file.open(QIODevice::ReadOnly)) return file.readAll();
  }
  throw std::runtime_error(
      QCoreApplication::translate("errors", std::string(kMissingDocument).c_str())
          .arg(name)
          .toStdString());
}

QString HelpDocumentOf(Language language) {
  return FromUtf8(HelpResourceOf(language));
}

}  // namespace calvora
