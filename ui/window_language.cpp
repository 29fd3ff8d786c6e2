// The application's translator for the chosen language.
#include "ui/window_language.h"

#include <QCoreApplication>
#include <QTranslator>
#include <memory>
#include <stdexcept>
#include <string>

namespace calvora {
namespace {

struct Speaking {
  Language language = Language::French;
  std::unique_ptr<QTranslator> translator;
};

// Built on the first call, in French, so WindowLanguage has an answer even before UseLanguage
// runs.
Speaking& Current() {
  static Speaking speaking;
  return speaking;
}

}  // namespace

void UseLanguage(Language language) {
  Speaking& s = Current();
  // The application holds only a bare pointer to the translator, so it is withdrawn before reset()
  // frees it.
  if (s.translator) QCoreApplication::removeTranslator(s.translator.get());
  s.translator.reset();
  s.language = language;
  if (language == Language::French) return;
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(QStringLiteral(":/i18n/calvora_en.qm"))) {
    throw std::runtime_error("the English catalogue is missing from the resources");
  }
  QCoreApplication::installTranslator(translator.get());
  // installTranslator takes no ownership; kept here, the translator outlives this call.
  s.translator = std::move(translator);
}

Language WindowLanguage() {
  return Current().language;
}

QString Tr(const char* context, std::string_view french) {
  // The copy supplies the terminating null a string_view may lack; where no translation is found,
  // the French text itself comes back.
  return QCoreApplication::translate(context, std::string(french).c_str());
}

}  // namespace calvora
