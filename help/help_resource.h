// Finding a raw-data resource of the program by name, whatever its case.
#pragma once

#include <QByteArray>
#include <QString>

#include "text/language.h"

namespace calvora {

// The bytes of the resource `name` under ":/rcdata". Throws std::runtime_error
// "Ressource <name> non trouvée" (in English "Resource <name> not found") when there is none.
QByteArray ReadDataResource(const QString& name);

// The name of the help document in `language`: "Aide", or "Help", the same sections in English.
QString HelpDocumentOf(Language language);

}  // namespace calvora
