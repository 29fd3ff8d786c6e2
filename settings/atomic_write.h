// Replacing a file's whole content so that a failure part way never leaves it half written.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace calvora {

// Writes all of `bytes` to the open file `fd`; false when the write fails. Tests pass their own
// to simulate a disk that fills up part way.
using FileWriter = std::function<bool(int fd, std::string_view bytes)>;

// The ordinary writer: write(2) until every byte is out.
bool WriteAllBytes(int fd, std::string_view bytes);

// Replaces `fileName` by `content`: writes a new file in the same directory, flushes it to the
// disk, then renames it over `fileName`. On any failure the old file stays as it was and the
// new one is removed. Once the new file is in place, the temporary files that earlier saves
// killed part way left next to it are removed (RemoveStaleTemporaries). Throws SettingsError:
//  - "Impossible de créer le fichier <fileName>" when the file or its directory may not be
//    written, or the new file cannot be made or put in place;
//  - "Erreur d'écriture dans le flux" when writing or flushing the content fails.
// "May not be written" means access(2) refuses writing, or no write permission bit is set at
// all: the second test keeps a read-only file or directory refused for root too, to whom
// access(2) grants everything, and is needed because rename would replace a read-only file.
void ReplaceFile(const std::string& fileName, std::string_view content,
                 const FileWriter& write = WriteAllBytes);

}  // namespace calvora
