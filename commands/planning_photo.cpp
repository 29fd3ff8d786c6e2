// calvora-calc photo: what was sharp in each photo, from the inputs its tags give (photo/), by
// the table's formulas and texts.
#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "calc/extended/number_display.h"
#include "calc/planning/depth_table.h"
#include "commands/planning_command.h"
#include "photo/photo_inputs.h"
#include "text/catalogue.h"

namespace calvora {

namespace {

enum Field : std::size_t {
  kFichier,
  kAppareil,
  kLargeur,
  kHauteur,
  kSourceFormat,
  kFocale,
  kN,
  kDistance,
  kSourceDistance,
  kCercleConf,
  kHyperFoc,
  kDistMin,
  kDistMax,
  kProfondeur,
  kAvertissement,
  kFieldCount
};

const std::vector<std::string> kFields = {
    "Fichier",  "Appareil", "Largeur",  "Hauteur",        "SourceFormat",
    "Focale",   "N",        "Distance", "SourceDistance", "CercleConf",
    "HyperFoc", "DistMin",  "DistMax",  "Profondeur",     "Avertissement"};

// The options every photo shares.
struct PhotoOptions {
  std::optional<FormatChoice> format;  // for a photo that gives none
  CircleRule rule;
  std::optional<Extended> namedCrop;  // --camera's body
};

PhotoOptions ReadPhotoOptions(const ParsedOptions& options, const CommonInputs& in) {
  PhotoOptions read{std::nullopt, FromFormat{}, std::nullopt};
  if (options.Has(OptionId::Format) && options.Has(OptionId::Size)) {
    throw InputError(OptionId::Format, MessageId::FormatOrSize);
  }
  if (options.Has(OptionId::Format) || options.Has(OptionId::Size)) {
    read.format = ReadFormat(options, OptionId::Format, OptionId::Size, MessageId::FormatOrSize,
                             in.separator);
  }
  if (options.Has(OptionId::Coc)) {
    read.rule =
        Imposed{PositiveNumber(OptionId::Coc, Required(options, OptionId::Coc), in.separator)};
  }
  if (options.Has(OptionId::Camera)) {
    const std::string& name = Required(options, OptionId::Camera);
    if (in.photos) read.namedCrop = in.photos->Bodies().CropOfNamed(name);
    if (!read.namedCrop) throw InputError(OptionId::Camera, MessageId::UnknownCamera, {name});
  }
  if (options.Files().empty()) throw InputError(std::nullopt, MessageId::NoFiles, {"FILE"});
  return read;
}

std::string Joined(const PhotoNotes& notes) {
  std::string text;
  for (const std::string& note : notes) text += (text.empty() ? "" : " ") + note;
  return text;
}

std::string Millimetres(Extended value, std::string_view separator) {
  return FormatGeneral(value, 4, separator) + " mm";
}

// A photo's row and, beside its texts, the values they stand for (a front end sets its inputs
// from them).
struct PhotoRow {
  std::vector<std::string> texts = std::vector<std::string>(kFieldCount);
  std::vector<Figure> figures = std::vector<Figure>(kFieldCount);
};

PhotoRow RowOf(const std::string& file, const PhotoTags& tags, const PhotoOptions& options,
               const CommonInputs& in) {
  PhotoRow photo;
  std::vector<std::string>& row = photo.texts;
  std::vector<Figure>& figures = photo.figures;
  row[kFichier] = file;
  PhotoInputs inputs = InputsOf(tags, in.photos->Bodies(), options.namedCrop);
  row[kAppareil] = inputs.camera;
  std::optional<FormatChoice> format;
  if (inputs.format) {
    format = FormatSides{inputs.format->larg, inputs.format->haut};
    row[kSourceFormat] = SourceName(inputs.format->source);
  } else if (options.format) {
    format = options.format;
    row[kSourceFormat] = SourceName(FormatSource::Option);
  } else {
    inputs.notes.push_back("Format inconnu : donner --format ou --size.");
  }
  std::optional<Extended> c;
  if (format) {
    const FormatSides sides = SidesOf(*format);
    row[kLargeur] = Millimetres(sides.larg, in.separator);
    row[kHauteur] = Millimetres(sides.haut, in.separator);
    figures[kLargeur] = NumberFigure(sides.larg);
    figures[kHauteur] = NumberFigure(sides.haut);
    // The focal length plays no part in the circle.
    const Camera camera = MakeCamera(*format, inputs.focal.value_or(0.0_ext), options.rule);
    c = camera.c;
    row[kCercleConf] = CircleAndRule(camera, in.separator, in.language);
  } else if (const auto* imposed = std::get_if<Imposed>(&options.rule)) {
    c = imposed->c;
    row[kCercleConf] = CircleText(imposed->c, options.rule, 0.0_ext, in.separator, in.language);
  }
  if (inputs.focal) {
    row[kFocale] = Millimetres(*inputs.focal, in.separator);
    figures[kFocale] = NumberFigure(*inputs.focal);
  }
  if (inputs.aperture) {
    row[kN] = FormatGeneral(*inputs.aperture, 3, in.separator);
    figures[kN] = NumberFigure(*inputs.aperture);
  }
  std::optional<Focus> s;
  if (inputs.distance) {
    s = Focus{inputs.distance->metres, inputs.distance->infinite};
    row[kDistance] = FocusText(*s, in.separator);
    row[kSourceDistance] = inputs.distance->tag;
    figures[kDistance] =
        s->infinite ? Figure{Figure::Kind::Infinite, {}, 4, {}, {}} : LengthFigure(s->metres);
  }
  if (inputs.focal && inputs.aperture && c) {
    DepthTexts texts = DepthAt(*inputs.focal, *inputs.aperture, *c, s, in.separator);
    row[kHyperFoc] = std::move(texts.hyperfocal);
    row[kDistMin] = std::move(texts.near);
    row[kDistMax] = std::move(texts.far);
    row[kProfondeur] = std::move(texts.depth);
    for (std::size_t k = 0; k < texts.figures.size(); ++k) {
      figures[kHyperFoc + k] = std::move(texts.figures[k]);
    }
  }
  row[kAvertissement] = Joined(inputs.notes);
  return photo;
}

PlanningOutput Run(const ParsedOptions& options, const CommonInputs& in) {
  const PhotoOptions shared = ReadPhotoOptions(options, in);
  PlanningOutput output{{kFields, {}}, {}, 0};
  for (const std::string& file : options.Files()) {
    const PhotoRead read = in.photos ? in.photos->Read(file)
                                     : PhotoRead{std::nullopt, "lecture des photos indisponible"};
    if (read.tags) {
      PhotoRow photo = RowOf(file, *read.tags, shared, in);
      output.report.rows.push_back(std::move(photo.texts));
      output.report.figures.push_back(std::move(photo.figures));
      continue;
    }
    std::vector<std::string> row(kFieldCount);
    row[kFichier] = file;
    row[kAvertissement] = "Photo illisible : " + read.error;
    output.report.rows.push_back(std::move(row));
    output.report.figures.emplace_back(kFieldCount);
    output.status = 1;
  }
  return output;
}

}  // namespace

const PlanningCommand kPhotoCommand{
    Command::Photo,
    "photo",
    "What was sharp in each photo: its format, focal length, aperture and focus distance read\n"
    "from its own tags (Exif, and the focus distance some makers' notes record), then the\n"
    "table's figures with exactly those values.\n",
    "One row per file, in the order given, with the fields:\n"
    "  Fichier         the file as named\n"
    "  Appareil        the camera's make and model as recorded\n"
    "  Largeur         the format's long side\n"
    "  Hauteur         its short side\n"
    "  SourceFormat    lensfun (the body's crop factor and the image's aspect ratio),\n"
    "                  plan-focal (the focal plane resolution and the image's size in\n"
    "                  pixels), equivalent-24x36 (the 35 mm equivalent focal length), or\n"
    "                  option (--format or --size: the photo gives none)\n"
    "  Focale          FocalLength\n"
    "  N               FNumber, else ApertureValue\n"
    "  Distance        SubjectDistance, else a maker's focus distance (coarse), or Infini\n"
    "  SourceDistance  the tag the distance was read from\n"
    "  CercleConf      the circle of confusion with its rule\n"
    "  HyperFoc, DistMin, DistMax, Profondeur  as table computes them\n"
    "  Avertissement   what was ignored or is missing, and why, in French\n"
    "A missing or unusable value empties what depends on it. A file that cannot be read gets\n"
    "a row with its message and the status 1.\n\n"
    "Example:\n"
    "  calvora-calc photo --format 8 IMG_0001.JPG IMG_0002.CR2\n",
    CALVORA_TEXT("planning", "Photos"),
    CALVORA_TEXT("planning", "Ce qui était net sur chaque photo, d'après ce qu'elle a enregistré."),
    Run,
};

}  // namespace calvora
