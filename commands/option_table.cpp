// The table of the planning options and of their uses.
#include "commands/option_table.h"

#include "text/catalogue.h"

namespace calvora {

namespace {

constexpr Option kOptions[] = {
    {OptionId::Format, "format", "--format", "I", CALVORA_TEXT("planning", "Format")},
    {OptionId::Size, "size", "--size", "L H", CALVORA_TEXT("planning", "Côtés du format")},
    {OptionId::Focal, "focal", "--focal", "F", CALVORA_TEXT("planning", "Focale")},
    {OptionId::Coc, "coc", "--coc", "C", CALVORA_TEXT("planning", "Cercle de confusion")},
    {OptionId::Separator, "separator", "--separator", "C",
     CALVORA_TEXT("planning", "Séparateur décimal")},
    {OptionId::Csv, "csv", "--csv", "", CALVORA_TEXT("planning", "CSV")},
    {OptionId::Json, "json", "--json", "", CALVORA_TEXT("planning", "JSON")},
    {OptionId::Help, "help", "--help", "", CALVORA_TEXT("planning", "Aide")},
    {OptionId::Aperture, "aperture", "--aperture", "N", CALVORA_TEXT("planning", "Ouverture")},
    {OptionId::Distance, "distance", "--distance", "D",
     CALVORA_TEXT("planning", "Distance de mise au point")},
    {OptionId::Near, "near", "--near", "p", CALVORA_TEXT("planning", "Limite proche")},
    {OptionId::Far, "far", "--far", "P", CALVORA_TEXT("planning", "Limite éloignée")},
    {OptionId::From, "from", "--from", "D1", CALVORA_TEXT("planning", "Distance de départ")},
    {OptionId::To, "to", "--to", "D2", CALVORA_TEXT("planning", "Distance finale")},
    {OptionId::Print, "print", "--print", "L V", CALVORA_TEXT("planning", "Tirage")},
    {OptionId::Pixels, "pixels", "--pixels", "P", CALVORA_TEXT("planning", "Pixels du grand côté")},
    {OptionId::PixelK, "pixel-k", "--pixel-k", "K", CALVORA_TEXT("planning", "Pixels par cercle")},
    {OptionId::Background, "background", "--background", "D",
     CALVORA_TEXT("planning", "Distance de l'arrière-plan")},
    {OptionId::FormatB, "format-b", "--format-b", "I", CALVORA_TEXT("planning", "Format B")},
    {OptionId::SizeB, "size-b", "--size-b", "L H", CALVORA_TEXT("planning", "Côtés du format B")},
    {OptionId::Numbers, "numbers", "--numbers", "", CALVORA_TEXT("planning", "Nombres")},
    {OptionId::Units, "units", "--units", "U", CALVORA_TEXT("planning", "Unité des distances")},
    {OptionId::Camera, "camera", "--camera", "\"MAKE MODEL\"",
     CALVORA_TEXT("planning", "Appareil")},
    {OptionId::Pdf, "pdf", "--pdf", "FILE", CALVORA_TEXT("planning", "PDF")},
    {OptionId::Paper, "paper", "--paper", "P", CALVORA_TEXT("planning", "Papier")},
};

constexpr unsigned Only(Command c) {
  return static_cast<unsigned>(c);
}

// The row commands that take the camera: photo's rows give its texts as they are.
constexpr Commands kCameraRowCommands = kRowCommands & kCameraCommands;

constexpr std::string_view kSeveral =
    CALVORA_TEXT("planning", "Une ou plusieurs valeurs, séparées par des espaces.");

constexpr OptionUse kUses[] = {
    // Each command's own options.
    {OptionId::Aperture, Only(Command::Table), Kind::Numbers,
     "an f-number, any positive number; repeat for more rows",
     CALVORA_TEXT("planning", "Ouvertures N"), "", kSeveral, "8 11 16"},
    {OptionId::Distance, Only(Command::Table), Kind::Numbers,
     "a focus distance, m; repeat for more rows",
     CALVORA_TEXT("planning", "Distances de mise au point (m)"), "", kSeveral, "1 2 5 10"},
    {OptionId::Near, Only(Command::Plan), Kind::Number,
     "the near limit wanted, m, beyond the focal length",
     CALVORA_TEXT("planning", "Limite proche p (m)"), "",
     CALVORA_TEXT("planning", "La distance la plus proche qui doit être nette."), "2"},
    {OptionId::Far, Only(Command::Plan), Kind::NumberOrInf,
     "the far limit wanted, m, beyond p; inf or none: to infinity",
     CALVORA_TEXT("planning", "Limite éloignée P (m)"), "",
     CALVORA_TEXT("planning", "Vide : jusqu'à l'infini."), "5"},
    {OptionId::Aperture, Only(Command::Bracket), Kind::Number, "the f-number of every shot",
     CALVORA_TEXT("planning", "Ouverture N"), "",
     CALVORA_TEXT("planning", "Le nombre d'ouverture de chaque vue."), "8"},
    {OptionId::Near, Only(Command::Bracket), Kind::Number,
     "the nearest distance to be sharp, m, beyond the focal length",
     CALVORA_TEXT("planning", "Limite proche p (m)"), "",
     CALVORA_TEXT("planning", "La distance la plus proche qui doit être nette."), "2"},
    {OptionId::Far, Only(Command::Bracket), Kind::NumberOrInf,
     "stacks from p out to the far limit P, m, beyond p; inf or none:\n"
     "from infinity down to p",
     CALVORA_TEXT("planning", "Limite éloignée P (m)"), "",
     CALVORA_TEXT("planning", "Vide : jusqu'à l'infini."), "", false},
    {OptionId::Aperture, Only(Command::Chart), Kind::Numbers, "an f-number; repeat for more bands",
     CALVORA_TEXT("planning", "Ouvertures N"), "", kSeveral, "4 8 16"},
    {OptionId::From, Only(Command::Chart), Kind::Number, "the first focus distance, m",
     CALVORA_TEXT("planning", "De D1 (m)"), "",
     CALVORA_TEXT("planning", "La première distance de mise au point."), "0,5"},
    {OptionId::To, Only(Command::Chart), Kind::Number, "the last focus distance, m, beyond D1",
     CALVORA_TEXT("planning", "À D2 (m)"), "",
     CALVORA_TEXT("planning", "La dernière distance de mise au point, au-delà de D1."), "50"},
    {OptionId::Aperture, Only(Command::Blur), Kind::Numbers, "an f-number; repeat for more rows",
     CALVORA_TEXT("planning", "Ouvertures N"), "", kSeveral, "2,8 8"},
    {OptionId::Distance, Only(Command::Blur), Kind::Number,
     "the focus distance s, m, beyond the focal length",
     CALVORA_TEXT("planning", "Distance de mise au point s (m)"), "",
     CALVORA_TEXT("planning", "La distance du sujet net."), "2"},
    {OptionId::Background, Only(Command::Blur), Kind::NumbersOrInf,
     "the distance d of a background or foreground, m, beyond the focal\n"
     "length, or inf; repeat for more rows",
     CALVORA_TEXT("planning", "Distances de l'arrière-plan d (m)"), "",
     CALVORA_TEXT("planning",
                  "Une ou plusieurs valeurs, séparées par des espaces ; inf : l'infini."),
     "10"},
    {OptionId::FormatB, Only(Command::Equivalent), Kind::Index,
     "format B, an entry of the format list (below)", CALVORA_TEXT("planning", "Format B"), "",
     CALVORA_TEXT("planning", "Le format de l'autre appareil."), "7"},
    {OptionId::SizeB, Only(Command::Equivalent), Kind::Sides, "or format B by its two sides, mm",
     CALVORA_TEXT("planning", "Largeur L du format B (mm)"),
     CALVORA_TEXT("planning", "Hauteur H du format B (mm)"),
     CALVORA_TEXT("planning", "Les deux côtés du format B."), ""},
    {OptionId::Aperture, Only(Command::Equivalent), Kind::Number, "the f-number on the format",
     CALVORA_TEXT("planning", "Ouverture N"), "",
     CALVORA_TEXT("planning", "Le nombre d'ouverture sur le premier format."), "2,8"},
    {OptionId::Distance, Only(Command::Equivalent), Kind::Number,
     "the focus distance, m, beyond both focal lengths",
     CALVORA_TEXT("planning", "Distance de mise au point (m)"), "",
     CALVORA_TEXT("planning", "La même sur les deux formats."), "3"},
    {OptionId::Background, Only(Command::Equivalent), Kind::NumberOrInf,
     "the background whose blur is compared, m; inf or none: infinity",
     CALVORA_TEXT("planning", "Distance de l'arrière-plan (m)"), "",
     CALVORA_TEXT("planning", "Vide : à l'infini."), ""},
    {OptionId::Focal, Only(Command::Hyper), Kind::Numbers,
     "a focal length, mm; repeat for more rows", CALVORA_TEXT("planning", "Focales (mm)"), "",
     kSeveral, "24 35 50"},
    {OptionId::Aperture, Only(Command::Hyper), Kind::Numbers, "an f-number; repeat for more rows",
     CALVORA_TEXT("planning", "Ouvertures N"), "", kSeveral, "5,6 8 11 16"},
    {OptionId::Coc, Only(Command::Photo), Kind::Number,
     "imposes the circle of confusion, mm; without it, it is computed from\n"
     "each photo's format diagonal: 0,03 mm for 24 x 36",
     CALVORA_TEXT("planning", "Cercle de confusion (mm)"), "",
     CALVORA_TEXT("planning", "Vide : calculé d'après la diagonale du format."), ""},
    {OptionId::Format, Only(Command::Photo), Kind::Index,
     "the format of a photo that gives none, an entry of the list:",
     CALVORA_TEXT("planning", "Format"), "",
     CALVORA_TEXT("planning", "Le format des photos qui n'en donnent pas."), ""},
    {OptionId::Size, Only(Command::Photo), Kind::Sides, "or by its two sides, mm",
     CALVORA_TEXT("planning", "Largeur L (mm)"), CALVORA_TEXT("planning", "Hauteur H (mm)"),
     CALVORA_TEXT("planning", "Les deux côtés du format des photos qui n'en donnent pas."), ""},
    {OptionId::Camera, Only(Command::Photo), Kind::Text,
     "the camera body by its maker and model in Lensfun's database, instead\n"
     "of the one recorded: its crop factor and each image's aspect ratio\n"
     "give the format",
     CALVORA_TEXT("planning", "Appareil"), "",
     CALVORA_TEXT("planning", "Le boîtier, par sa marque et son modèle."), ""},
    // The camera and the separator.
    {OptionId::Format, kCameraCommands, Kind::Index,
     "the format, an entry of the window's list:", CALVORA_TEXT("planning", "Format"), "",
     CALVORA_TEXT("planning", "Le format du capteur ou du film."), ""},
    {OptionId::Size, kCameraCommands, Kind::Sides, "or another format by its two sides, mm",
     CALVORA_TEXT("planning", "Largeur L (mm)"), CALVORA_TEXT("planning", "Hauteur H (mm)"),
     CALVORA_TEXT("planning", "Les deux côtés d'un autre format."), ""},
    {OptionId::Focal, kCameraCommands & ~Only(Command::Hyper), Kind::Number, "the focal length, mm",
     CALVORA_TEXT("planning", "Focale (mm)"), "",
     CALVORA_TEXT("planning", "La focale de l'objectif."), ""},
    {OptionId::Coc, kCameraCommands, Kind::Number,
     "imposes the circle of confusion, mm; without it, --print or --pixels,\n"
     "it is computed from the format's diagonal: 0,03 mm for 24 x 36",
     CALVORA_TEXT("planning", "Cercle de confusion (mm)"), "",
     CALVORA_TEXT("planning", "Vide : calculé d'après la diagonale du format."), ""},
    {OptionId::Print, kCameraCommands, Kind::Print,
     "computes the circle from a print of long side L seen from V, cm:\n"
     "0,2 mm at 25 cm, times V / 25, times the format's long side over\n"
     "the print's",
     CALVORA_TEXT("planning", "Côté long du tirage (cm)"),
     CALVORA_TEXT("planning", "Distance de vision (cm)"),
     CALVORA_TEXT("planning", "Le cercle d'après un tirage et la distance d'où on le regarde."),
     ""},
    {OptionId::Pixels, kCameraCommands, Kind::Pixels,
     "computes the circle from the image's long side in pixels P: K\n"
     "pixels, each the format's long side over P",
     CALVORA_TEXT("planning", "Pixels du grand côté"), "",
     CALVORA_TEXT("planning", "Le cercle d'après la taille des pixels."), ""},
    {OptionId::PixelK, kCameraCommands, Kind::Pixels,
     "the pixels K of the circle with --pixels (default 2)",
     CALVORA_TEXT("planning", "Pixels par cercle k"), "",
     CALVORA_TEXT("planning", "Vide : 2 pixels."), ""},
    {OptionId::Separator, kEveryCommand, Kind::Character,
     "the decimal separator of every number read and written (default ,);\n"
     "not a digit, a sign, e, E or a blank",
     CALVORA_TEXT("planning", "Séparateur décimal"), "",
     CALVORA_TEXT("planning", "Le séparateur décimal des nombres lus et écrits."), ""},
    // The output.
    {OptionId::Csv, kRowCommands, Kind::Flag,
     "CSV: a header, then one line per row; fields separated by ;\n"
     "when the decimal separator is , and by , otherwise",
     CALVORA_TEXT("planning", "CSV"), "", CALVORA_TEXT("planning", "Les lignes en CSV."), ""},
    {OptionId::Json, kRowCommands, Kind::Flag, "JSON: an array with one object per row",
     CALVORA_TEXT("planning", "JSON"), "", CALVORA_TEXT("planning", "Les lignes en JSON."), ""},
    {OptionId::Numbers, kCameraRowCommands, Kind::Flag,
     "each field a plain number in its unit (m or ft, mm, %), to 18\n"
     "significant digits: empty (null in JSON) where there is none, inf\n"
     "(null in JSON) for a limit or a depth at infinity",
     CALVORA_TEXT("planning", "Nombres"), "",
     CALVORA_TEXT("planning", "Chaque case en nombre seul."), "", false},
    {OptionId::Units, kCameraCommands | Only(Command::Photo), Kind::Word,
     "the distances' unit, read and written: m (default) or ft, the\n"
     "foot being 0,3048 m",
     CALVORA_TEXT("planning", "Unité des distances"), "",
     CALVORA_TEXT("planning", "Les distances en mètres ou en pieds."), "", false},
    {OptionId::Pdf, Only(Command::Table) | Only(Command::Hyper), Kind::Text,
     "writes the rows as a printed page in the PDF file FILE instead,\n"
     "headed by the camera and its circle of confusion",
     CALVORA_TEXT("planning", "PDF"), "", CALVORA_TEXT("planning", "La page imprimée en PDF."), "",
     false},
    {OptionId::Paper, Only(Command::Table) | Only(Command::Hyper), Kind::Word,
     "the printed page's paper: a4 (default) or card, a wallet card of\n"
     "85 x 55 mm folded in two (a sheet of 85 x 110 mm)",
     CALVORA_TEXT("planning", "Papier"), "",
     CALVORA_TEXT("planning", "A4 ou carte de 85 x 55 mm pliée en deux."), "", false},
    {OptionId::Help, kEveryCommand, Kind::Flag, "this help", CALVORA_TEXT("planning", "Aide"), "",
     CALVORA_TEXT("planning", "L'aide de la commande."), ""},
};

}  // namespace

int ValueCount(Kind kind) {
  switch (kind) {
    case Kind::Sides:
    case Kind::Print:
      return 2;
    case Kind::Flag:
      return 0;
    case Kind::Index:
    case Kind::Number:
    case Kind::Numbers:
    case Kind::NumberOrInf:
    case Kind::NumbersOrInf:
    case Kind::Pixels:
    case Kind::Character:
    case Kind::Word:
    case Kind::Text:
      return 1;
  }
  return 0;
}

const Option& OptionOf(OptionId id) {
  for (const Option& o : kOptions) {
    if (o.id == id) return o;
  }
  return kOptions[0];  // every id has its row: the table's test checks it
}

std::span<const Option> Options() {
  return kOptions;
}

std::span<const OptionUse> OptionUses() {
  return kUses;
}

std::vector<const OptionUse*> UsesOf(Command command) {
  std::vector<const OptionUse*> uses;
  for (const OptionUse& use : kUses) {
    if (Takes(use.commands, command)) uses.push_back(&use);
  }
  return uses;
}

bool TakesOption(Command command, OptionId id) {
  for (const OptionUse& use : kUses) {
    if (use.id == id && Takes(use.commands, command)) return true;
  }
  return false;
}

bool IsShared(const OptionUse& use) {
  // A command's own use names that command alone.
  return (use.commands & (use.commands - 1)) != 0;
}

}  // namespace calvora
