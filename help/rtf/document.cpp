// The document model's small helpers.
#include "help/rtf/document.h"

namespace calvora::rtf {

std::string Paragraph::text() const {
  std::string joined;
  for (const Run& run : runs) joined += run.text;
  return joined;
}

}  // namespace calvora::rtf
