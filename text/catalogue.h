// Calvora's texts in its two languages. French is the source: each French text meant for a
// person is written once in the sources, marked with CALVORA_TEXT (or, in Qt code, tr()), and
// lupdate collects the marks into translations/calvora_en.ts, where each has its English. The
// desktop reads that file through Qt (QTranslator); the console and the page through
// Translated(), whose table the build writes from the same file.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "text/language.h"

// A French text for the catalogue, under `context` ("window", "console"...): the compiler sees
// the text alone, lupdate reads both.
#define CALVORA_TEXT(context, french) french

namespace calvora {

// `french` in `language`: itself in French; in English, its translation under `context`, or
// itself when the catalogue has none (the catalogue's test fails on such a text).
std::string_view Translated(Language language, std::string_view context, std::string_view french);

// `pattern` with "%1" ... "%9" replaced by the values in order, as Qt's QString::arg fills a
// catalogue's texts: WithValues("ligne %1 : %2", {"3", "x"}) -> "ligne 3 : x".
std::string WithValues(std::string_view pattern, std::initializer_list<std::string_view> values);

}  // namespace calvora
