// Crop factors from Lensfun.
#include "photo/reader/lensfun_bodies.h"

#include <lensfun.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "calc/extended/number_reading.h"

namespace calvora {

// Finds a camera body's crop factor in Lensfun's database, either by the make and model a photo
// records or by a name the user gives. Both lookups are const and share one database, which the
// first of them fills through Loaded. That step cuts the camera entries out of the XML files as
// plain text and hands them to Lensfun as one document, or lets Lensfun load its own files when no
// entry is found. CropOf then turns the matched body's factor into the engine's number type.
struct LensfunBodies::Database {
  lfDatabase db;
  bool loaded = false;
};

namespace {

// Lower case, one blank between words.
std::string Normalised(std::string_view text) {
  std::string out;
  for (const char ch : text) {
    // isspace and tolower are undefined for a negative char, which a byte of an accented letter
    // can be.
    const auto byte = static_cast<unsigned char>(ch);
    if (std::isspace(byte)) {
      // A blank is added only after a word, so leading ones vanish and runs shrink to one: "  EOS
      // 5D " becomes "eos 5d" once the last is removed below.
      if (!out.empty() && out.back() != ' ') out += ' ';
    } else {
      out += static_cast<char>(std::tolower(byte));
    }
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// A multi-language string's spellings: the default, then each translation.
std::vector<std::string> Spellings(lfMLstr text) {
  std::vector<std::string> out;
  if (!text) return out;
  const char* p = text;
  out.emplace_back(p);
  p += out.back().size() + 1;
  // After the default text come pairs of language and translation, each ended by a NUL, and an
  // empty string closes the list: "A", "de", "B", "" gives A and B.
  while (*p) {
    p += std::string_view(p).size() + 1;  // the language
    out.emplace_back(p);
    p += out.back().size() + 1;
  }
  return out;
}

// Where Lensfun keeps its database, as it looks for it: a user's or the system's updates, else
// the installed files.
std::filesystem::path DatabaseFolder() {
  std::vector<std::filesystem::path> folders;
  if (const char* home = std::getenv("HOME")) {
    folders.emplace_back(std::filesystem::path(home) / ".local/share/lensfun/updates/version_1");
  }
  folders.emplace_back("/var/lib/lensfun-updates/version_1");
  folders.emplace_back(CALVORA_LENSFUN_DATABASE);
  for (const std::filesystem::path& folder : folders) {
    // With an error code, a folder that cannot be examined is passed over instead of throwing.
    std::error_code error;
    if (std::filesystem::is_directory(folder, error)) return folder;
  }
  // An empty path lists no file, so CameraEntries returns nothing and Loaded turns to Lensfun's
  // own loading.
  return {};
}

// Compared byte for byte, so an opening tag that carried attributes would not be found.
constexpr std::string_view kOpen = "<camera>", kClose = "</camera>";

std::string Contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::error_code error;
  std::string text(static_cast<std::size_t>(std::filesystem::file_size(file, error)), '\0');
  if (error || !in.read(text.data(), static_cast<std::streamsize>(text.size()))) return {};
  return text;
}

// The database's camera entries alone, as one document: its files hold the lenses too, which
// Lensfun takes some 90 ms to parse, and the bodies alone a few.
std::string CameraEntries(const std::filesystem::path& folder) {
  // A set sorts the paths, so the joined text does not depend on the order in which the folder
  // lists them.
  std::set<std::filesystem::path> files;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.path().extension() == ".xml") files.insert(entry.path());
  }
  // The searchers keep iterators into kOpen and kClose, which must therefore outlive them, as
  // constants at namespace scope do.
  static const std::boyer_moore_horspool_searcher open(kOpen.begin(), kOpen.end());
  static const std::boyer_moore_horspool_searcher close(kClose.begin(), kClose.end());
  std::string cameras;
  for (const std::filesystem::path& file : files) {
    const std::string text = Contents(file);
    for (auto at = std::search(text.begin(), text.end(), open); at != text.end();) {
      const auto end = std::search(at, text.end(), close);
      // An entry without its end is dropped with the rest of its file, since half an element would
      // spoil the whole document.
      if (end == text.end()) break;
      cameras.append(at, end + static_cast<std::ptrdiff_t>(kClose.size())).append("\n");
      at = std::search(end, text.end(), open);
    }
  }
  // No wrapper around nothing: Loaded tells by the empty text that no entry was found.
  return cameras.empty() ? cameras
                         : "<lensdatabase version=\"1\">\n" + cameras + "</lensdatabase>\n";
}

// The crop factor as the database writes it ("1.534"), read as the engine reads numbers.
std::optional<Extended> CropOf(const lfCamera& camera) {
  char text[32];
  // Without a precision, to_chars writes the shortest digits that read back as the same value, so
  // the engine gets 1.534 and not the long decimal expansion of its binary form.
  const auto [end, error] = std::to_chars(text, text + sizeof text, camera.CropFactor);
  if (error != std::errc{}) return std::nullopt;
  return ReadNumber(std::string_view(text, static_cast<std::size_t>(end - text)), ".");
}

}  // namespace

// Defined here, where Database is complete: the unique_ptr must be able to delete it, and the
// header only declares it.
LensfunBodies::LensfunBodies() = default;
LensfunBodies::~LensfunBodies() = default;

const LensfunBodies::Database& LensfunBodies::Loaded() const {
  if (!database_) {
    // Set before loading, so a failed load is not tried again; `loaded` then stays false and both
    // lookups return nothing.
    database_ = std::make_unique<Database>();
    const std::string cameras = CameraEntries(DatabaseFolder());
    database_->loaded = cameras.empty() ? database_->db.Load() == LF_NO_ERROR
                                        : database_->db.Load("Lensfun's cameras", cameras.data(),
                                                             cameras.size()) == LF_NO_ERROR;
  }
  return *database_;
}

std::optional<Extended> LensfunBodies::CropOfRecorded(std::string_view make,
                                                      std::string_view model) const {
  const Database& d = Loaded();
  if (!d.loaded || model.empty()) return std::nullopt;
  // Lensfun takes C strings, and a string_view need not end in a NUL.
  const std::string maker(make), body(model);
  const lfCamera** found = d.db.FindCameras(maker.empty() ? nullptr : maker.c_str(), body.c_str());
  std::optional<Extended> crop;
  // The first match is the one used. Its factor is read before the list that leads to it is freed;
  // the camera itself belongs to the database.
  if (found && found[0]) crop = CropOf(*found[0]);
  lf_free(found);
  return crop;
}

std::optional<Extended> LensfunBodies::CropOfNamed(std::string_view name) const {
  const Database& d = Loaded();
  const std::string wanted = Normalised(name);
  if (!d.loaded || wanted.empty()) return std::nullopt;
  const lfCamera* const* cameras = d.db.GetCameras();
  // A null pointer ends the list, which the database owns, so nothing is freed here.
  for (std::size_t k = 0; cameras && cameras[k]; ++k) {
    const lfCamera& camera = *cameras[k];
    for (const std::string& model : Spellings(camera.Model)) {
      // The first body that matches ends the search, even if its crop factor cannot be read.
      if (Normalised(model) == wanted) return CropOf(camera);
      for (const std::string& maker : Spellings(camera.Maker)) {
        if (Normalised(maker + " " + model) == wanted) return CropOf(camera);
      }
    }
  }
  return std::nullopt;
}

}  // namespace calvora
