// The language the desktop speaks, chosen once before any window exists: English installs
// Calvora's English catalogue (lrelease's .qm of translations/calvora_en.ts) as the application's
// translator, French, the source language, none. Every text a window shows passes through Tr.
#pragma once

#include <QString>
#include <string_view>

#include "text/language.h"

namespace calvora {

void UseLanguage(Language language);
Language WindowLanguage();

// `french`, a text of the catalogue's `context`, in the window's language.
QString Tr(const char* context, std::string_view french);

}  // namespace calvora
