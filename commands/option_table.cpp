// The table of the planning options and of their uses.
#include "commands/option_table.h"

#include "text/catalogue.h"

namespace calvora {

namespace {

// What an option is called whichever command takes it; what it means to one command is in kUses.
// An empty placeholder marks an option written alone, as "--csv", while one with two values shows
// both, as "--size L H". The help texts in kUses refer to these placeholders by letter (L and V
// for the print, D1 for the start, P for the far limit), so renaming one here means rewording them
// there. The quotes around MAKE MODEL show that the camera's name is a single argument.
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

// The enumerator's value is itself the mask, which is what lets the rows below join commands with
// | and take one out with & ~. IsShared relies on each command being one single bit: a command
// with two bits set would make its own options look shared.
constexpr unsigned Only(Command c) {
  return static_cast<unsigned>(c);
}

// The row commands that take the camera: photo's rows give its texts as they are.
constexpr Commands kCameraRowCommands = kRowCommands & kCameraCommands;

// Shared by the rows of kind Numbers, so that they show one wording and need one translation.
// Blur's background also accepts inf and therefore carries a text of its own.
constexpr std::string_view kSeveral =
    CALVORA_TEXT("planning", "Une ou plusieurs valeurs, séparées par des espaces.");

// Row order is output order: the help lists options as they stand here, and Synopsis joins a Sides
// row to the Index row just before it as one choice, giving "(--format-b I | --size-b L H)" for
// equivalent. A row between the two would split that choice. Format B's help says the list is
// below, which holds while the camera's Format row, after which the entries are printed, comes
// later. Help texts break lines with a bare "\n", since OptionsHelp adds the indent, and are
// marked "console", the context it translates them with.
constexpr OptionUse kUses[] = {
    // Each command's own options.
    {OptionId::Aperture, Only(Command::Table), Kind::Numbers,
     CALVORA_TEXT("console",
                  "un nombre d'ouverture, tout nombre positif ; répétée pour plus de lignes"),
     CALVORA_TEXT("planning", "Ouvertures N"), "", kSeveral, "8 11 16"},
    {OptionId::Distance, Only(Command::Table), Kind::Numbers,
     CALVORA_TEXT("console", "une distance de mise au point, m ; répétée pour plus de lignes"),
     CALVORA_TEXT("planning", "Distances de mise au point (m)"), "", kSeveral, "1 2 5 10"},
    {OptionId::Near, Only(Command::Plan), Kind::Number,
     CALVORA_TEXT("console", "la limite proche voulue, m, au-delà de la focale"),
     CALVORA_TEXT("planning", "Limite proche p (m)"), "",
     CALVORA_TEXT("planning", "La distance la plus proche qui doit être nette."), "2"},
    {OptionId::Far, Only(Command::Plan), Kind::NumberOrInf,
     CALVORA_TEXT("console", "la limite éloignée voulue, m, au-delà de p ; inf ou rien : l'infini"),
     CALVORA_TEXT("planning", "Limite éloignée P (m)"), "",
     CALVORA_TEXT("planning", "Vide : jusqu'à l'infini."), "5"},
    {OptionId::Aperture, Only(Command::Bracket), Kind::Number,
     CALVORA_TEXT("console", "le nombre d'ouverture de chaque vue"),
     CALVORA_TEXT("planning", "Ouverture N"), "",
     CALVORA_TEXT("planning", "Le nombre d'ouverture de chaque vue."), "8"},
    {OptionId::Near, Only(Command::Bracket), Kind::Number,
     CALVORA_TEXT("console",
                  "la distance la plus proche qui doit être nette, m, au-delà de la focale"),
     CALVORA_TEXT("planning", "Limite proche p (m)"), "",
     CALVORA_TEXT("planning", "La distance la plus proche qui doit être nette."), "2"},
    {OptionId::Far, Only(Command::Bracket), Kind::NumberOrInf,
     CALVORA_TEXT("console",
                  "la série va de p à la limite éloignée P, m, au-delà de p ; inf ou\n"
                  "rien : de l'infini jusqu'à p"),
     CALVORA_TEXT("planning", "Limite éloignée P (m)"), "",
     CALVORA_TEXT("planning", "Vide : jusqu'à l'infini."), "", false},
    {OptionId::Aperture, Only(Command::Chart), Kind::Numbers,
     CALVORA_TEXT("console", "un nombre d'ouverture ; répétée pour plus de bandes"),
     CALVORA_TEXT("planning", "Ouvertures N"), "", kSeveral, "4 8 16"},
    {OptionId::From, Only(Command::Chart), Kind::Number,
     CALVORA_TEXT("console", "la première distance de mise au point, m"),
     CALVORA_TEXT("planning", "De D1 (m)"), "",
     CALVORA_TEXT("planning", "La première distance de mise au point."), "0,5"},
    {OptionId::To, Only(Command::Chart), Kind::Number,
     CALVORA_TEXT("console", "la dernière distance de mise au point, m, au-delà de D1"),
     CALVORA_TEXT("planning", "À D2 (m)"), "",
     CALVORA_TEXT("planning", "La dernière distance de mise au point, au-delà de D1."), "50"},
    {OptionId::Aperture, Only(Command::Blur), Kind::Numbers,
     CALVORA_TEXT("console", "un nombre d'ouverture ; répétée pour plus de lignes"),
     CALVORA_TEXT("planning", "Ouvertures N"), "", kSeveral, "2,8 8"},
    {OptionId::Distance, Only(Command::Blur), Kind::Number,
     CALVORA_TEXT("console", "la distance de mise au point s, m, au-delà de la focale"),
     CALVORA_TEXT("planning", "Distance de mise au point s (m)"), "",
     CALVORA_TEXT("planning", "La distance du sujet net."), "2"},
    {OptionId::Background, Only(Command::Blur), Kind::NumbersOrInf,
     CALVORA_TEXT("console",
                  "la distance d d'un arrière-plan ou d'un premier plan, m, au-delà de\n"
                  "la focale, ou inf ; répétée pour plus de lignes"),
     CALVORA_TEXT("planning", "Distances de l'arrière-plan d (m)"), "",
     CALVORA_TEXT("planning",
                  "Une ou plusieurs valeurs, séparées par des espaces ; inf : l'infini."),
     "10"},
    {OptionId::FormatB, Only(Command::Equivalent), Kind::Index,
     CALVORA_TEXT("console", "le format B, une entrée de la liste des formats (ci-dessous)"),
     CALVORA_TEXT("planning", "Format B"), "",
     CALVORA_TEXT("planning", "Le format de l'autre appareil."), "7"},
    {OptionId::SizeB, Only(Command::Equivalent), Kind::Sides,
     CALVORA_TEXT("console", "ou le format B par ses deux côtés, mm"),
     CALVORA_TEXT("planning", "Largeur L du format B (mm)"),
     CALVORA_TEXT("planning", "Hauteur H du format B (mm)"),
     CALVORA_TEXT("planning", "Les deux côtés du format B."), ""},
    {OptionId::Aperture, Only(Command::Equivalent), Kind::Number,
     CALVORA_TEXT("console", "le nombre d'ouverture sur le format"),
     CALVORA_TEXT("planning", "Ouverture N"), "",
     CALVORA_TEXT("planning", "Le nombre d'ouverture sur le premier format."), "2,8"},
    {OptionId::Distance, Only(Command::Equivalent), Kind::Number,
     CALVORA_TEXT("console", "la distance de mise au point, m, au-delà des deux focales"),
     CALVORA_TEXT("planning", "Distance de mise au point (m)"), "",
     CALVORA_TEXT("planning", "La même sur les deux formats."), "3"},
    {OptionId::Background, Only(Command::Equivalent), Kind::NumberOrInf,
     CALVORA_TEXT("console", "l'arrière-plan dont le flou est comparé, m ; inf ou rien : l'infini"),
     CALVORA_TEXT("planning", "Distance de l'arrière-plan (m)"), "",
     CALVORA_TEXT("planning", "Vide : à l'infini."), ""},
    {OptionId::Focal, Only(Command::Hyper), Kind::Numbers,
     CALVORA_TEXT("console", "une focale, mm ; répétée pour plus de lignes"),
     CALVORA_TEXT("planning", "Focales (mm)"), "", kSeveral, "24 35 50"},
    {OptionId::Aperture, Only(Command::Hyper), Kind::Numbers,
     CALVORA_TEXT("console", "un nombre d'ouverture ; répétée pour plus de lignes"),
     CALVORA_TEXT("planning", "Ouvertures N"), "", kSeveral, "5,6 8 11 16"},
    {OptionId::Coc, Only(Command::Photo), Kind::Number,
     CALVORA_TEXT("console",
                  "impose le cercle de confusion, mm ; sans elle, il est calculé d'après\n"
                  "la diagonale du format de chaque photo : 0,03 mm pour le 24 x 36"),
     CALVORA_TEXT("planning", "Cercle de confusion (mm)"), "",
     CALVORA_TEXT("planning", "Vide : calculé d'après la diagonale du format."), ""},
    {OptionId::Format, Only(Command::Photo), Kind::Index,
     CALVORA_TEXT("console", "le format d'une photo qui n'en donne pas, une entrée de la liste :"),
     CALVORA_TEXT("planning", "Format"), "",
     CALVORA_TEXT("planning", "Le format des photos qui n'en donnent pas."), ""},
    {OptionId::Size, Only(Command::Photo), Kind::Sides,
     CALVORA_TEXT("console", "ou par ses deux côtés, mm"),
     CALVORA_TEXT("planning", "Largeur L (mm)"), CALVORA_TEXT("planning", "Hauteur H (mm)"),
     CALVORA_TEXT("planning", "Les deux côtés du format des photos qui n'en donnent pas."), ""},
    {OptionId::Camera, Only(Command::Photo), Kind::Text,
     CALVORA_TEXT("console",
                  "le boîtier par sa marque et son modèle dans la base Lensfun, au lieu\n"
                  "de celui enregistré : son facteur de recadrage et les proportions de\n"
                  "chaque image donnent le format"),
     CALVORA_TEXT("planning", "Appareil"), "",
     CALVORA_TEXT("planning", "Le boîtier, par sa marque et son modèle."), ""},
    // The camera and the separator.
    {OptionId::Format, kCameraCommands, Kind::Index,
     CALVORA_TEXT("console", "le format, une entrée de la liste de la fenêtre :"),
     CALVORA_TEXT("planning", "Format"), "",
     CALVORA_TEXT("planning", "Le format du capteur ou du film."), ""},
    {OptionId::Size, kCameraCommands, Kind::Sides,
     CALVORA_TEXT("console", "ou un autre format par ses deux côtés, mm"),
     CALVORA_TEXT("planning", "Largeur L (mm)"), CALVORA_TEXT("planning", "Hauteur H (mm)"),
     CALVORA_TEXT("planning", "Les deux côtés d'un autre format."), ""},
    {OptionId::Focal, kCameraCommands & ~Only(Command::Hyper), Kind::Number,
     CALVORA_TEXT("console", "la focale, mm"), CALVORA_TEXT("planning", "Focale (mm)"), "",
     CALVORA_TEXT("planning", "La focale de l'objectif."), ""},
    {OptionId::Coc, kCameraCommands, Kind::Number,
     CALVORA_TEXT("console",
                  "impose le cercle de confusion, mm ; sans elle, --print ou --pixels,\n"
                  "il est calculé d'après la diagonale du format : 0,03 mm pour le 24 x 36"),
     CALVORA_TEXT("planning", "Cercle de confusion (mm)"), "",
     CALVORA_TEXT("planning", "Vide : calculé d'après la diagonale du format."), ""},
    {OptionId::Print, kCameraCommands, Kind::Print,
     CALVORA_TEXT("console",
                  "calcule le cercle d'après un tirage de grand côté L vu de V, cm :\n"
                  "0,2 mm à 25 cm, fois V / 25, fois le grand côté du format sur\n"
                  "celui du tirage"),
     CALVORA_TEXT("planning", "Côté long du tirage (cm)"),
     CALVORA_TEXT("planning", "Distance de vision (cm)"),
     CALVORA_TEXT("planning", "Le cercle d'après un tirage et la distance d'où on le regarde."),
     ""},
    {OptionId::Pixels, kCameraCommands, Kind::Pixels,
     CALVORA_TEXT("console",
                  "calcule le cercle d'après le grand côté de l'image en pixels P : K\n"
                  "pixels, chacun du grand côté du format sur P"),
     CALVORA_TEXT("planning", "Pixels du grand côté"), "",
     CALVORA_TEXT("planning", "Le cercle d'après la taille des pixels."), ""},
    {OptionId::PixelK, kCameraCommands, Kind::Pixels,
     CALVORA_TEXT("console", "les pixels K du cercle avec --pixels (2 sans elle)"),
     CALVORA_TEXT("planning", "Pixels par cercle k"), "",
     CALVORA_TEXT("planning", "Vide : 2 pixels."), ""},
    {OptionId::Separator, kEveryCommand, Kind::Character,
     CALVORA_TEXT("console",
                  "le séparateur décimal de tous les nombres lus et écrits (« , » sans\n"
                  "elle) ; ni un chiffre, ni un signe, ni e, E, ni un blanc"),
     CALVORA_TEXT("planning", "Séparateur décimal"), "",
     CALVORA_TEXT("planning", "Le séparateur décimal des nombres lus et écrits."), ""},
    // The output.
    {OptionId::Csv, kRowCommands, Kind::Flag,
     CALVORA_TEXT("console",
                  "CSV : un en-tête, puis une ligne par rangée ; champs séparés par ;\n"
                  "quand le séparateur décimal est , et par , sinon"),
     CALVORA_TEXT("planning", "CSV"), "", CALVORA_TEXT("planning", "Les lignes en CSV."), ""},
    {OptionId::Json, kRowCommands, Kind::Flag,
     CALVORA_TEXT("console", "JSON : un tableau d'un objet par rangée"),
     CALVORA_TEXT("planning", "JSON"), "", CALVORA_TEXT("planning", "Les lignes en JSON."), ""},
    {OptionId::Numbers, kCameraRowCommands, Kind::Flag,
     CALVORA_TEXT("console",
                  "chaque champ en nombre seul dans son unité (m ou ft, mm, %), à 18\n"
                  "chiffres significatifs : vide (null en JSON) là où il n'y en a pas,\n"
                  "inf (null en JSON) pour une limite ou une profondeur à l'infini"),
     CALVORA_TEXT("planning", "Nombres"), "",
     CALVORA_TEXT("planning", "Chaque case en nombre seul."), "", false},
    {OptionId::Units, kCameraCommands | Only(Command::Photo), Kind::Word,
     CALVORA_TEXT("console",
                  "l'unité des distances lues et écrites : m (sans elle) ou ft, le\n"
                  "pied valant 0,3048 m"),
     CALVORA_TEXT("planning", "Unité des distances"), "",
     CALVORA_TEXT("planning", "Les distances en mètres ou en pieds."), "", false},
    {OptionId::Pdf, Only(Command::Table) | Only(Command::Hyper), Kind::Text,
     CALVORA_TEXT("console",
                  "écrit les lignes en page imprimée dans le fichier PDF FILE à la\n"
                  "place, sous l'en-tête de l'appareil et de son cercle de confusion"),
     CALVORA_TEXT("planning", "PDF"), "", CALVORA_TEXT("planning", "La page imprimée en PDF."), "",
     false},
    {OptionId::Paper, Only(Command::Table) | Only(Command::Hyper), Kind::Word,
     CALVORA_TEXT("console",
                  "le papier de la page imprimée : a4 (sans elle) ou card, une carte\n"
                  "de poche de 85 x 55 mm pliée en deux (une feuille de 85 x 110 mm)"),
     CALVORA_TEXT("planning", "Papier"), "",
     CALVORA_TEXT("planning", "A4 ou carte de 85 x 55 mm pliée en deux."), "", false},
    {OptionId::Help, kEveryCommand, Kind::Flag, CALVORA_TEXT("console", "cette aide"),
     CALVORA_TEXT("planning", "Aide"), "", CALVORA_TEXT("planning", "L'aide de la commande."), ""},
};

}  // namespace

// How many values follow one occurrence of an option on the command line. It has to agree with the
// placeholder in kOptions: "L H" and "L V" stand for two values, an empty one for none.
int ValueCount(Kind kind) {
  switch (kind) {
    // The two sides of a format, or a print's long side and its viewing distance: both values
    // belong to the same occurrence, and neither has a meaning alone.
    case Kind::Sides:
    case Kind::Print:
      return 2;
    case Kind::Flag:
      return 0;
    // The kinds that accept several numbers still count one here, because the option is repeated
    // for each further value: "--aperture 8 --aperture 11". The word inf takes the place of the
    // number, so the kinds that allow it count one as well. A camera's make and model also count
    // as one value.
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
  // Reached only by a value outside the cases above. A new kind needs its own case: without one it
  // would fall through to here and count as a flag, with no value.
  return 0;
}

// Finds the row by its id and not by its position, so the order of kOptions need not follow the
// enumeration. The reference points into a constant table and stays valid for the whole run, so
// callers may keep it or views of its texts.
const Option& OptionOf(OptionId id) {
  for (const Option& o : kOptions) {
    if (o.id == id) return o;
  }
  // An id without a row would take on Format's name and placeholder, with no sign of an error;
  // adding an OptionId therefore means adding its row too.
  return kOptions[0];  // every id has its row: the table's test checks it
}

// A view of the constant table, not a copy: it stays valid for the whole run, and its rows cannot
// be changed through it.
std::span<const Option> Options() {
  return kOptions;
}

// The rows for all commands together, so one option can appear several times, as --aperture does
// with a row for each command that words it differently. To get the rows of one command, use
// UsesOf.
std::span<const OptionUse> OptionUses() {
  return kUses;
}

// The pointers lead into kUses and outlive the vector, so a caller may keep them. They come in the
// table's order, a command's own options before the camera's, the separator and the output: for
// hyper the list opens with --focal and --aperture. Synopsis and OptionsHelp both build on this
// order.
std::vector<const OptionUse*> UsesOf(Command command) {
  std::vector<const OptionUse*> uses;
  for (const OptionUse& use : kUses) {
    // Nothing here removes duplicates, so one command must not be covered by two rows of the same
    // option. That is why the camera's Focal row leaves hyper out: hyper has its own row for
    // several focal lengths, and with both the help would list --focal twice and Synopsis would
    // keep the later one, losing the "..." that shows it can be repeated.
    if (Takes(use.commands, command)) uses.push_back(&use);
  }
  return uses;
}

// The same test as UsesOf without building a list, ending at the first match. A command's own row
// and a shared one count alike: hyper takes --focal through its own row and --pdf through the one
// it shares with table, while plan, named in neither mask of --pdf, does not take it.
bool TakesOption(Command command, OptionId id) {
  for (const OptionUse& use : kUses) {
    // Both conditions must hold in the same row. An option known to other commands is not enough:
    // --near has rows for plan and bracket, and neither makes it an option of chart.
    if (use.id == id && Takes(use.commands, command)) return true;
  }
  return false;
}

// Subtracting one and masking clears the lowest set bit, so something remains only when two or
// more commands are named: 4 & 3 is 0, an own use, but 6 & 5 is 4, a shared one. Synopsis skips
// shared uses in a command's own part, so adding a second command to a row takes the option out of
// the usage line of both, as with --pdf. Blur and hyper therefore each have an --aperture row,
// though the help text is the same.
bool IsShared(const OptionUse& use) {
  // A command's own use names that command alone.
  return (use.commands & (use.commands - 1)) != 0;
}

}  // namespace calvora
