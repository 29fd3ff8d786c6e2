// The camera bodies of Lensfun's database as the compact table photo/body_table.py writes at
// build time, found as the console finds them in Lensfun itself: the page fetches the table, the
// desktop carries it (embedded_bodies.h), and each gets the console's body and crop factor for
// every make and model and every name.
//
// The table, one line each, fields apart by tabs:
//   # a comment
//   @MAKER...     a maker's spellings: Lensfun's own first, the English one next (an empty field
//                 when there is none but other languages follow), then the others
//   CROP MODEL... one of that maker's bodies: the crop factor, with a blank and the aspect ratio
//                 ("4:3") when it is not 3:2, then the model's spellings in the same order
// Bodies come in Lensfun's order (maker, model, variant), which its search relies on.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "photo/camera_bodies.h"
#include "photo/photo_inputs.h"

namespace calvora {

class TableBodies : public CameraBodies {
 public:
  // Lines that are not the table's are left out.
  explicit TableBodies(std::string_view table);

  // Lensfun's search of a recorded Make and Model: its own spellings, blanks at the ends and
  // runs of blanks aside, letter case aside.
  std::optional<Extended> CropOfRecorded(std::string_view make,
                                         std::string_view model) const override;
  // The console's: a body whose "maker model" or model, in any spelling, reads `name`.
  std::optional<Extended> CropOfNamed(std::string_view name) const override;

  // The format of the body named: the diagonal 43,27 mm / crop factor in the body's aspect
  // ratio, as a photo of that shape would give it.
  std::optional<PhotoFormat> FormatOfNamed(std::string_view name) const;

  // The bodies as a person names them ("Nikon D750": the maker's and the model's English
  // spellings, or their own), each name once, in alphabetical order: what completion offers.
  const std::vector<std::string>& Names() const { return names_; }
  std::size_t size() const { return bodies_.size(); }

 private:
  struct Body {
    std::size_t maker;                // into makers_
    std::vector<std::string> models;  // Lensfun's own spelling first
    Extended crop;
    PixelSize shape;  // the aspect ratio
  };
  const Body* Named(std::string_view name) const;

  std::vector<std::vector<std::string>> makers_;
  std::vector<Body> bodies_;
  std::vector<std::string> names_;
};

}  // namespace calvora
