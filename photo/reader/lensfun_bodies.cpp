// Crop factors from Lensfun.
#include "photo/reader/lensfun_bodies.h"

#include <lensfun.h>

#include <cctype>
#include <charconv>
#include <string>
#include <vector>

#include "calc/extended/number_reading.h"

namespace calvora {

struct LensfunBodies::Database {
  lfDatabase db;
  bool loaded = false;
};

namespace {

// Lower case, one blank between words.
std::string Normalised(std::string_view text) {
  std::string out;
  for (const char ch : text) {
    const auto byte = static_cast<unsigned char>(ch);
    if (std::isspace(byte)) {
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
  while (*p) {
    p += std::string_view(p).size() + 1;  // the language
    out.emplace_back(p);
    p += out.back().size() + 1;
  }
  return out;
}

// The crop factor as the database writes it ("1.534"), read as the engine reads numbers.
std::optional<Extended> CropOf(const lfCamera& camera) {
  char text[32];
  const auto [end, error] = std::to_chars(text, text + sizeof text, camera.CropFactor);
  if (error != std::errc{}) return std::nullopt;
  return ReadNumber(std::string_view(text, static_cast<std::size_t>(end - text)), ".");
}

}  // namespace

LensfunBodies::LensfunBodies() = default;
LensfunBodies::~LensfunBodies() = default;

const LensfunBodies::Database& LensfunBodies::Loaded() const {
  if (!database_) {
    database_ = std::make_unique<Database>();
    database_->loaded = database_->db.Load() == LF_NO_ERROR;
  }
  return *database_;
}

std::optional<Extended> LensfunBodies::CropOfRecorded(std::string_view make,
                                                      std::string_view model) const {
  const Database& d = Loaded();
  if (!d.loaded || model.empty()) return std::nullopt;
  const std::string maker(make), body(model);
  const lfCamera** found = d.db.FindCameras(maker.empty() ? nullptr : maker.c_str(), body.c_str());
  std::optional<Extended> crop;
  if (found && found[0]) crop = CropOf(*found[0]);
  lf_free(found);
  return crop;
}

std::optional<Extended> LensfunBodies::CropOfNamed(std::string_view name) const {
  const Database& d = Loaded();
  const std::string wanted = Normalised(name);
  if (!d.loaded || wanted.empty()) return std::nullopt;
  const lfCamera* const* cameras = d.db.GetCameras();
  for (std::size_t k = 0; cameras && cameras[k]; ++k) {
    const lfCamera& camera = *cameras[k];
    for (const std::string& model : Spellings(camera.Model)) {
      if (Normalised(model) == wanted) return CropOf(camera);
      for (const std::string& maker : Spellings(camera.Maker)) {
        if (Normalised(maker + " " + model) == wanted) return CropOf(camera);
      }
    }
  }
  return std::nullopt;
}

}  // namespace calvora
