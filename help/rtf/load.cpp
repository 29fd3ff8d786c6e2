// Choosing between the rich-text and the plain-text reader.
#include "help/rtf/load.h"

#include "help/rtf/plain_text.h"
#include "help/rtf/reader.h"

namespace calvora::rtf {

std::optional<Document> LoadDocument(std::string_view data) {
  if (IsRichText(data)) return ReadRichText(data);
  return ReadPlainText(data);
}

}  // namespace calvora::rtf
