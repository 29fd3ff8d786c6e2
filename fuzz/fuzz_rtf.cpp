// Arbitrary bytes through the document loader, and through the rich-text reader behind a rich
// text opening: no crash, no undefined behaviour, and every text it gives is valid UTF-8.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "help/rtf/load.h"
#include "help/rtf/reader.h"
#include "text/utf8.h"

namespace {

void CheckText(const calvora::rtf::Document& document) {
  for (const calvora::rtf::Paragraph& p : document.paragraphs) {
    if (!calvora::IsValidUtf8(p.marker)) std::abort();
    for (const calvora::rtf::Run& run : p.runs) {
      if (!calvora::IsValidUtf8(run.text)) std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (const auto document = calvora::rtf::LoadDocument(bytes)) CheckText(*document);
  CheckText(calvora::rtf::ReadRichText("{\\rtf1 " + std::string(bytes)));
  return 0;
}
