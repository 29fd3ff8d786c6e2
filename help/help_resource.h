// Finding a raw-data resource of the program by name, whatever its case.
#pragma once

#include <QByteArray>
#include <QString>

namespace calvora {

// The bytes of the resource `name` under ":/rcdata". Throws std::runtime_error
// "Ressource <name> non trouvée" when there is none.
QByteArray ReadDataResource(const QString& name);

}  // namespace calvora
