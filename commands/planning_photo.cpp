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
#include "photo/photo_failure.h"
#include "photo/photo_inputs.h"
#include "photo/photo_source.h"
#include "text/catalogue.h"

namespace calvora {

namespace {

// Turns each file named on the command line into one report row. Run reads the shared options
// once, then asks the photo source for each file's tags; RowOf derives the inputs from them and
// fills texts and figures side by side. What a photo lacks leaves blank the cells that depend on
// it, and an unreadable file gets a row with its message while the others go on. These values
// index both the texts and the figures, so their order must match kFields and the order in which
// RowOf copies the depth figures.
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

// Must keep the order and the count of Field: the compiler does not check it, and a name out of
// place would head another field's values.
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

// Runs before any photo is opened, so a wrong option ends the command with an InputError and no
// row is made.
PhotoOptions ReadPhotoOptions(const ParsedOptions& options, const CommonInputs& in) {
  PhotoOptions read{std::nullopt, FromFormat{}, std::nullopt};
  // Either option alone gives the fallback format; both together are refused, and with neither
  // `format` stays empty, which is no error here.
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
    // Without a photo source there is no list of bodies to search, so the name ends as an unknown
    // camera.
    if (in.photos) read.namedCrop = in.photos->Bodies().CropOfNamed(name);
    if (!read.namedCrop) throw InputError(OptionId::Camera, MessageId::UnknownCamera, {name});
  }
  // FILE is not an option, hence the error that names none.
  if (options.Files().empty()) throw InputError(std::nullopt, MessageId::NoFiles, {"FILE"});
  return read;
}

// Puts a blank between notes; without notes the text is empty, which leaves the warning cell
// blank.
std::string Joined(const PhotoNotes& notes, Language language) {
  std::string text;
  for (const PhotoNote& note : notes) text += (text.empty() ? "" : " ") + NoteText(note, language);
  return text;
}

std::string Millimetres(Extended value, std::string_view separator) {
  return FormatGeneral(value, 4, separator) + " mm";
}

// A photo's row and, beside its texts, the values they stand for (a front end sets its inputs
// from them).
struct PhotoRow {
  // Both vectors start at full size, so RowOf can assign by index in any order and a cell it skips
  // stays blank.
  std::vector<std::string> texts = std::vector<std::string>(kFieldCount);
  std::vector<Figure> figures = std::vector<Figure>(kFieldCount);
};

// Uses in.photos without a check: Run calls it only with tags, and those come only from
// in.photos->Read.
PhotoRow RowOf(const std::string& file, const PhotoTags& tags, const PhotoOptions& options,
               const CommonInputs& in) {
  PhotoRow photo;
  std::vector<std::string>& row = photo.texts;
  std::vector<Figure>& figures = photo.figures;
  row[kFichier] = file;
  // Kept as a modifiable copy because a note may be added below before all of them are joined.
  PhotoInputs inputs = InputsOf(tags, in.photos->Bodies(), options.namedCrop);
  row[kAppareil] = inputs.camera;
  std::optional<FormatChoice> format;
  if (inputs.format) {
    // The format found from the photo wins over --format or --size, which serve only when it gives
    // none.
    format = FormatSides{inputs.format->larg, inputs.format->haut};
    row[kSourceFormat] = SourceName(inputs.format->source);
  } else if (options.format) {
    format = options.format;
    row[kSourceFormat] = SourceName(FormatSource::Option);
  } else {
    // A reader on screen has no command line, so that wording leaves out the option names. The row
    // is still made, with its sides blank.
    inputs.notes.push_back(
        {in.onScreen
             ? CALVORA_TEXT("planning",
                            "Format inconnu : ni l'appareil ni la photo ne donnent la taille du "
                            "capteur.")
             : CALVORA_TEXT("planning", "Format inconnu : donner --format ou --size.")});
  }
  // Filled from the format and the rule, or from an imposed circle alone; with neither it stays
  // empty and so do the depth cells.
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
    // The depth needs the circle, not the sides: with --coc a photo of unknown format still gets
    // its limits.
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
    // An infinite distance has no length in metres, so its figure carries only the kind; CellOf
    // then writes inf, or null in JSON, with --numbers.
    figures[kDistance] =
        s->infinite ? Figure{Figure::Kind::Infinite, {}, 4, {}, {}} : LengthFigure(s->metres);
  }
  if (inputs.focal && inputs.aperture && c) {
    // The distance is not among the conditions: DepthAt receives `s` even when it is empty, since
    // the hyperfocal distance does not depend on it.
    DepthTexts texts = DepthAt(*inputs.focal, *inputs.aperture, *c, s, in.separator);
    row[kHyperFoc] = std::move(texts.hyperfocal);
    row[kDistMin] = std::move(texts.near);
    row[kDistMax] = std::move(texts.far);
    row[kProfondeur] = std::move(texts.depth);
    for (std::size_t k = 0; k < texts.figures.size(); ++k) {
      // The figures fill consecutive columns from kHyperFoc: index 0 goes to HyperFoc, 3 to
      // Profondeur. These four fields must stay adjacent and in this order, and a fifth figure
      // would land on Avertissement.
      figures[kHyperFoc + k] = std::move(texts.figures[k]);
    }
  }
  // Comes last so that the note on an unknown format, added above, is included.
  row[kAvertissement] = Joined(inputs.notes, in.language);
  return photo;
}

PlanningOutput Run(const ParsedOptions& options, const CommonInputs& in) {
  const PhotoOptions shared = ReadPhotoOptions(options, in);
  PlanningOutput output{{kFields, {}}, {}, 0};
  for (const std::string& file : options.Files()) {
    // Without a photo source each file fails with NoReader and still gets its own row, by the same
    // path as an unreadable photo.
    const PhotoRead read =
        in.photos ? in.photos->Read(file) : PhotoRead{std::nullopt, PhotoFailure::NoReader};
    if (read.tags) {
      PhotoRow photo = RowOf(file, *read.tags, shared, in);
      output.report.rows.push_back(std::move(photo.texts));
      output.report.figures.push_back(std::move(photo.figures));
      continue;
    }
    std::vector<std::string> row(kFieldCount);
    row[kFichier] = file;
    row[kAvertissement] = WithValues(
        Translated(in.language, "planning", CALVORA_TEXT("planning", "Photo illisible : %1")),
        {FailureText(read.failure, in.language)});
    output.report.rows.push_back(std::move(row));
    // A row of blank figures keeps `figures` in step with `rows`; without it the next photo's
    // figures would stand beside this file's texts.
    output.report.figures.emplace_back(kFieldCount);
    // Stays at 1 even if later files are read well, since nothing sets it back.
    output.status = 1;
  }
  return output;
}

}  // namespace

// The field list in the help repeats kFields by hand, so a field added there has to be described
// here too.
const PlanningCommand kPhotoCommand{
    Command::Photo,
    "photo",
    CALVORA_TEXT(
        "console",
        "Ce qui était net sur chaque photo : son format, sa focale, son ouverture et sa distance "
        "de\n"
        "mise au point lus dans ses propres étiquettes (Exif, et la distance de mise au point que\n"
        "notent les notes de certains fabricants), puis les figures de table avec exactement ces\n"
        "valeurs.\n"),
    CALVORA_TEXT(
        "console",
        "Une ligne par fichier, dans l'ordre donné, avec les champs :\n"
        "  Fichier         le fichier tel que nommé\n"
        "  Appareil        la marque et le modèle de l'appareil tels qu'enregistrés\n"
        "  Largeur         le grand côté du format\n"
        "  Hauteur         son petit côté\n"
        "  SourceFormat    lensfun (le facteur de recadrage du boîtier et les proportions de\n"
        "                  l'image), plan-focal (la résolution du plan focal et la taille de\n"
        "                  l'image en pixels), equivalent-24x36 (la focale équivalente en 24 x "
        "36),\n"
        "                  ou option (--format ou --size : la photo n'en donne pas)\n"
        "  Focale          FocalLength\n"
        "  N               FNumber, sinon ApertureValue\n"
        "  Distance        SubjectDistance, sinon la distance de mise au point d'un fabricant\n"
        "                  (grossière), ou Infini\n"
        "  SourceDistance  l'étiquette d'où la distance a été lue\n"
        "  CercleConf      le cercle de confusion avec sa règle\n"
        "  HyperFoc, DistMin, DistMax, Profondeur  comme table les calcule\n"
        "  Avertissement   ce qui a été ignoré ou manque, et pourquoi, en français\n"
        "Une valeur manquante ou inutilisable vide ce qui en dépend. Un fichier illisible a une\n"
        "ligne avec son message et le code de sortie 1.\n"
        "\n"
        "Exemple :\n"
        "  calvora-calc photo --format 8 IMG_0001.JPG IMG_0002.CR2\n"),
    CALVORA_TEXT("planning", "Photos"),
    CALVORA_TEXT("planning", "Ce qui était net sur chaque photo, d'après ce qu'elle a enregistré."),
    Run,
};

}  // namespace calvora
