<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
<context>
    <name>console</name>
    <message>
        <source>ligne %1 : %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>affectation sans « = » : « %1 »</source>
        <translation>assignment without &apos;=&apos;: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>nom inconnu « %1 »</source>
        <translation>unknown name &quot;%1&quot;</translation>
    </message>
    <message>
        <source>pas un entier décimal signé de 32 bits pour « %1 » : « %2 »</source>
        <translation>not a decimal integer in the signed 32-bit range for &quot;%1&quot;: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>usage : calvora-calc %1 </source>
        <translation>usage: calvora-calc %1 </translation>
    </message>
    <message>
        <source>aucune commande de planification</source>
        <translation>no planning command</translation>
    </message>
    <message>
        <source>option inconnue</source>
        <translation>unknown option</translation>
    </message>
    <message>
        <source>« {0} » n&apos;est pas un appareil de la base Lensfun</source>
        <translation>&quot;{0}&quot; is no camera of Lensfun&apos;s database</translation>
    </message>
    <message>
        <source>aucune photo n&apos;est donnée</source>
        <translation>no photo named</translation>
    </message>
    <message>
        <source>donnée plus d&apos;une fois</source>
        <translation>given more than once</translation>
    </message>
    <message>
        <source>attend 1 valeur</source>
        <translation>needs 1 value</translation>
    </message>
    <message>
        <source>attend 2 valeurs</source>
        <translation>needs 2 values</translation>
    </message>
    <message>
        <source>manquante</source>
        <translation>missing</translation>
    </message>
    <message>
        <source>« {0} » n&apos;est pas un nombre</source>
        <translation>&quot;{0}&quot; is not a number</translation>
    </message>
    <message>
        <source>« {0} » n&apos;est pas supérieur à 0</source>
        <translation>&quot;{0}&quot; is not above 0</translation>
    </message>
    <message>
        <source>« {0} » n&apos;est pas une entrée de 0 à {1}</source>
        <translation>&quot;{0}&quot; is not an entry from 0 to {1}</translation>
    </message>
    <message>
        <source>impossible d&apos;écrire « %1 »</source>
        <translation>cannot write &quot;%1&quot;</translation>
    </message>
    <message>
        <source>« {0} » n&apos;est ni a4 ni card</source>
        <translation>&quot;{0}&quot; is not a4 or card</translation>
    </message>
    <message>
        <source>seulement avec --pdf</source>
        <translation>only with --pdf</translation>
    </message>
    <message>
        <source>« {0} » n&apos;est ni m ni ft</source>
        <translation>&quot;{0}&quot; is not m or ft</translation>
    </message>
    <message>
        <source>« {0} » n&apos;est pas un seul caractère</source>
        <translation>&quot;{0}&quot; is not one character</translation>
    </message>
    <message>
        <source>« {0} » rendrait les nombres ambigus : ni un chiffre, ni un signe, ni e, E, ni un blanc</source>
        <translation>&quot;{0}&quot; would make numbers ambiguous: not a digit, a sign, e, E or a blank</translation>
    </message>
    <message>
        <source>donner --format ou --size, l&apos;un ou l&apos;autre</source>
        <translation>give either --format or --size</translation>
    </message>
    <message>
        <source>ne se donne pas avec --csv</source>
        <translation>cannot be given with --csv</translation>
    </message>
    <message>
        <source>doit être au-delà de la focale, {0}</source>
        <translation>must be beyond the focal length, {0}</translation>
    </message>
    <message>
        <source>doit être au-delà de --near</source>
        <translation>must be beyond --near</translation>
    </message>
    <message>
        <source>doit être au-delà de --from</source>
        <translation>must be beyond --from</translation>
    </message>
    <message>
        <source>l&apos;hyperfocale {0} n&apos;est pas au-delà de la focale</source>
        <translation>the hyperfocal distance {0} is not beyond the focal length</translation>
    </message>
    <message>
        <source>la série prendrait plus de {0} vues</source>
        <translation>the stack would take more than {0} shots</translation>
    </message>
    <message>
        <source>ne donner qu&apos;une de --coc, --print et --pixels</source>
        <translation>give only one of --coc, --print and --pixels</translation>
    </message>
    <message>
        <source>seulement avec --pixels</source>
        <translation>only with --pixels</translation>
    </message>
    <message>
        <source>donner --format-b ou --size-b, l&apos;un ou l&apos;autre</source>
        <translation>give either --format-b or --size-b</translation>
    </message>
    <message>
        <source>doit différer de la distance de mise au point, {0}</source>
        <translation>must differ from the focus distance, {0}</translation>
    </message>
    <message>
        <source>doit être au-delà de la focale sur le format B, {0}</source>
        <translation>must be beyond the focal length on format B, {0}</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>usage : calvora-calc [--separator C]
        calvora-calc --inputs</source>
        <translation>usage: calvora-calc [--separator C]
       calvora-calc --inputs</translation>
    </message>
    <message>
        <source>(calvora-calc --help en dit plus)</source>
        <translation>(calvora-calc --help tells more)</translation>
    </message>
    <message>
        <source>
        calvora-calc --help | --version
        calvora-calc table | plan | bracket | chart | blur | equivalent | hyper OPTION...
        calvora-calc photo [OPTION...] FICHIER...

Calcule la profondeur de champ comme la fenêtre de Calvora, sans la fenêtre. Les
entrées partent de leurs valeurs par défaut (24 x 36 mm [35 mm], 50 mm, F/5,6,
distance 10, cercle de confusion calculé). Chaque ligne de l&apos;entrée standard
donne de nouvelles valeurs à certaines entrées, qui les gardent pour les lignes
suivantes ; puis une ligne de résultats est écrite.

Options :
  --separator C  le séparateur décimal de tous les nombres lus et écrits : un
                 caractère, « , » s&apos;il n&apos;est pas donné ; ni un chiffre, ni un
                 signe, ni e, E, ni un blanc
  --help         écrit cette page et s&apos;arrête
  --version      écrit la version et s&apos;arrête

Entrée : des affectations NOM=VALEUR séparées par des tabulations, appliquées de
gauche à droite ; une ligne vide ne change rien ; une marque d&apos;ordre des octets
au début de l&apos;entrée est sautée. Les NOMs, en respectant la casse :
  Format=INDICE   le format du capteur ou du film ; INDICE choisit une entrée :
</source>
        <translation>
       calvora-calc --help | --version
       calvora-calc table | plan | bracket | chart | blur | equivalent | hyper OPTION...
       calvora-calc photo [OPTION...] FILE...

Computes depth of field as Calvora&apos;s window does, without the window. The inputs
start at their defaults (24 x 36 mm [35 mm], 50 mm, F/5,6, distance 10, circle of
confusion computed). Each line of standard input assigns new values to some of the
inputs, which keep them for the lines that follow; then one line of results is
printed.

Options:
  --separator C  the decimal separator of every number read and written: one
                 character, &quot;,&quot; when not given; not a digit, a sign, e, E or a
                 blank
  --help         print this page and exit
  --version      print the version and exit

Input: NAME=VALUE assignments separated by TABs, applied from left to right; an
empty line changes nothing; a byte order mark at the start of the input is
skipped. The NAMEs, case-sensitive:
  Format=INDEX    the sensor or film format; INDEX selects one of these entries:
</translation>
    </message>
    <message>
        <source> : grand côté FrmH, petit côté FrmV</source>
        <translation>: long side FrmH, short side FrmV</translation>
    </message>
    <message>
        <source>  Focale=INDICE   la focale ; INDICE choisit une entrée :
</source>
        <translation>  Focale=INDEX    the focal length; INDEX selects one of these entries:
</translation>
    </message>
    <message>
        <source> : la focale dans FocDiff</source>
        <translation>: the focal length in FocDiff</translation>
    </message>
    <message>
        <source>  Ouverture=INDICE l&apos;ouverture ; INDICE choisit une entrée :
</source>
        <translation>  Ouverture=INDEX the aperture; INDEX selects one of these entries:
</translation>
    </message>
    <message>
        <source>                  Tout autre indice de ces trois listes, -1 compris, ne choisit
                  aucune entrée : les résultats qui en dépendent ne peuvent pas
                  être calculés.
  CalculCoC=INDICE le cercle de confusion : 0 calculé d&apos;après la diagonale du
                  format, 1 imposé (la valeur de CConf) ; en dessous de -1
                  compte pour -1, qui ne choisit ni l&apos;un ni l&apos;autre et le
                  calcule, au-dessus de 1 compte pour 1.
  FocDiff=TEXTE   l&apos;autre focale, en mm
  FrmH=TEXTE      le grand côté L de l&apos;autre format, en mm
  FrmV=TEXTE      le petit côté H de l&apos;autre format, en mm
  CConf=TEXTE     le cercle de confusion imposé, en mm
  Distance=TEXTE  la distance du sujet, en m
Un INDICE est un entier décimal (un &apos;-&apos; en tête permis) dans l&apos;intervalle des
entiers signés de 32 bits. Un TEXTE est pris tel quel, jusqu&apos;à la tabulation
suivante, et lu comme un nombre écrit avec le séparateur décimal (un exposant
tel que 1,5E1 permis) ; un texte qui n&apos;est pas un nombre utilisable, ou une
focale, un côté ou un cercle de confusion nul ou négatif, laisse vides les
résultats qui en dépendent.

Sortie : pour chaque ligne d&apos;entrée, les dix résultats en NOM=TEXTE séparés par
des tabulations, chaque texte comme la fenêtre l&apos;affiche, avec son unité :
  FocEquival  la focale qui donne le même champ en 24 x 36
  VitesseMin  la vitesse d&apos;obturation la plus lente pour une prise à main levée
  CercleConf  le cercle de confusion
  HyperFoc    l&apos;hyperfocale
  DistMin     la limite proche de la netteté
  DistMax     la limite éloignée de la netteté
  Calvora     la profondeur de champ
  Gr          le grandissement
  ChObjH      la largeur du champ objet
  ChObjV      la hauteur du champ objet
puis tint= et les noms, séparés par des virgules, des résultats qui n&apos;ont pas pu
être calculés (la fenêtre teinte leurs cases).

Exemple : un objectif de 100 mm à F/8, sujet à 3,5 m :
  printf &apos;Focale=14\tOuverture=6\tDistance=3,5\n&apos; | calvora-calc

Code de sortie : 0 quand toutes les lignes ont été lues ; 2 pour une mauvaise
option, ou pour une mauvaise ligne d&apos;entrée, nommée par son numéro sur la sortie
d&apos;erreur après les résultats des lignes qui la précèdent.

Commandes de planification, chacune avec son --help : table (la profondeur de
champ selon les ouvertures et les distances), plan (la distance de mise au point
et l&apos;ouverture pour des limites voulues), bracket (une série de vues pour
l&apos;empilement de mises au point, de l&apos;infini jusqu&apos;à une limite proche, ou entre
deux limites), chart (les limites selon la distance de mise au point, en image
SVG), blur (le flou d&apos;un arrière-plan ou d&apos;un premier plan), equivalent (la même
image sur un autre format), hyper (la carte hyperfocale selon les focales et les
ouvertures). Chacune prend le cercle de confusion d&apos;après le format, imposé
(--coc), d&apos;après un tirage (--print) ou d&apos;après les pixels (--pixels).
photo donne les mêmes figures pour chaque photo nommée, d&apos;après ce que ses
étiquettes ont enregistré : format (son boîtier dans la base Lensfun), focale,
ouverture et distance de mise au point ; son code de sortie est 1 quand un
fichier n&apos;a pas pu être lu.
</source>
        <translation>                  Any other index of these three lists, -1 included, selects
                  no entry: the results that depend on it cannot be computed.
  CalculCoC=INDEX the circle of confusion: 0 computed from the format&apos;s diagonal,
                  1 imposed (the value in CConf); below -1 counts as -1, which
                  selects neither and computes it, above 1 counts as 1.
  FocDiff=TEXT    the other focal length, in mm
  FrmH=TEXT       the other format&apos;s long side L, in mm
  FrmV=TEXT       the other format&apos;s short side H, in mm
  CConf=TEXT      the imposed circle of confusion, in mm
  Distance=TEXT   the subject distance, in m
An INDEX is a decimal integer (a leading &apos;-&apos; allowed) in the signed 32-bit range.
A TEXT is taken as it is, up to the next TAB, and read as a number written with
the decimal separator (an exponent such as 1,5E1 allowed); a text that is no
usable number, or a focal length, side or circle of confusion of zero or less,
leaves the results that depend on it empty.

Output: for each input line, the ten results as NAME=TEXT separated by TABs, each
text as the window shows it, with its unit:
  FocEquival  the focal length that gives the same field in 24 x 36
  VitesseMin  the slowest shutter speed for a hand-held shot
  CercleConf  the circle of confusion
  HyperFoc    the hyperfocal distance
  DistMin     the near limit of sharpness
  DistMax     the far limit of sharpness
  Calvora     the depth of field
  Gr          the magnification
  ChObjH      the object field&apos;s width
  ChObjV      the object field&apos;s height
then tint= and the names, separated by commas, of the results that could not be
computed (the window tints their boxes).

Example: a 100 mm lens at F/8, subject at 3,5 m:
  printf &apos;Focale=14\tOuverture=6\tDistance=3,5\n&apos; | calvora-calc

Exit status: 0 when every line was read; 2 for a bad option, or for a bad input
line, named by its number on standard error after the results of the lines
before it.

Planning commands, each with its own --help: table (depth of field over apertures
and distances), plan (focus distance and aperture for wanted limits), bracket (a
focus stack from infinity down to a near limit, or between two limits), chart
(the limits against the focus distance as an SVG picture), blur (the blur of a
background or foreground), equivalent (the same picture on another format), hyper
(the hyperfocal card over focal lengths and apertures). Each takes the circle of
confusion from the format, imposed (--coc), from a print (--print) or from the
pixels (--pixels).
photo gives the same figures for each photo named, from what its tags recorded:
format (its camera body in Lensfun&apos;s database), focal length, aperture and focus
distance; it exits with 1 when some file could not be read.
</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 les auteurs de Calvora
Licence GPL-3.0-or-later : GNU GPL version 3 ou ultérieure &lt;https://gnu.org/licenses/gpl.html&gt;.
Ceci est un logiciel libre : vous êtes libre de le modifier et de le redistribuer.
Il n&apos;y a AUCUNE GARANTIE, dans la mesure permise par la loi.
</source>
        <translation>Copyright (C) 2026 The Calvora authors
License GPL-3.0-or-later: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</translation>
    </message>
    <message>
        <source>option inconnue « %1 »</source>
        <translation>unknown option &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 attend un caractère</source>
        <translation>%1 needs a character</translation>
    </message>
    <message>
        <source>un nombre d&apos;ouverture, tout nombre positif ; répétée pour plus de lignes</source>
        <translation>an f-number, any positive number; repeat for more rows</translation>
    </message>
    <message>
        <source>une distance de mise au point, m ; répétée pour plus de lignes</source>
        <translation>a focus distance, m; repeat for more rows</translation>
    </message>
    <message>
        <source>la limite proche voulue, m, au-delà de la focale</source>
        <translation>the near limit wanted, m, beyond the focal length</translation>
    </message>
    <message>
        <source>la limite éloignée voulue, m, au-delà de p ; inf ou rien : l&apos;infini</source>
        <translation>the far limit wanted, m, beyond p; inf or none: to infinity</translation>
    </message>
    <message>
        <source>le nombre d&apos;ouverture de chaque vue</source>
        <translation>the f-number of every shot</translation>
    </message>
    <message>
        <source>la distance la plus proche qui doit être nette, m, au-delà de la focale</source>
        <translation>the nearest distance to be sharp, m, beyond the focal length</translation>
    </message>
    <message>
        <source>la série va de p à la limite éloignée P, m, au-delà de p ; inf ou
rien : de l&apos;infini jusqu&apos;à p</source>
        <translation>stacks from p out to the far limit P, m, beyond p; inf or none:
from infinity down to p</translation>
    </message>
    <message>
        <source>un nombre d&apos;ouverture ; répétée pour plus de bandes</source>
        <translation>an f-number; repeat for more bands</translation>
    </message>
    <message>
        <source>la première distance de mise au point, m</source>
        <translation>the first focus distance, m</translation>
    </message>
    <message>
        <source>la dernière distance de mise au point, m, au-delà de D1</source>
        <translation>the last focus distance, m, beyond D1</translation>
    </message>
    <message>
        <source>un nombre d&apos;ouverture ; répétée pour plus de lignes</source>
        <translation>an f-number; repeat for more rows</translation>
    </message>
    <message>
        <source>la distance de mise au point s, m, au-delà de la focale</source>
        <translation>the focus distance s, m, beyond the focal length</translation>
    </message>
    <message>
        <source>la distance d d&apos;un arrière-plan ou d&apos;un premier plan, m, au-delà de
la focale, ou inf ; répétée pour plus de lignes</source>
        <translation>the distance d of a background or foreground, m, beyond the focal
length, or inf; repeat for more rows</translation>
    </message>
    <message>
        <source>le format B, une entrée de la liste des formats (ci-dessous)</source>
        <translation>format B, an entry of the format list (below)</translation>
    </message>
    <message>
        <source>ou le format B par ses deux côtés, mm</source>
        <translation>or format B by its two sides, mm</translation>
    </message>
    <message>
        <source>le nombre d&apos;ouverture sur le format</source>
        <translation>the f-number on the format</translation>
    </message>
    <message>
        <source>la distance de mise au point, m, au-delà des deux focales</source>
        <translation>the focus distance, m, beyond both focal lengths</translation>
    </message>
    <message>
        <source>l&apos;arrière-plan dont le flou est comparé, m ; inf ou rien : l&apos;infini</source>
        <translation>the background whose blur is compared, m; inf or none: infinity</translation>
    </message>
    <message>
        <source>une focale, mm ; répétée pour plus de lignes</source>
        <translation>a focal length, mm; repeat for more rows</translation>
    </message>
    <message>
        <source>impose le cercle de confusion, mm ; sans elle, il est calculé d&apos;après
la diagonale du format de chaque photo : 0,03 mm pour le 24 x 36</source>
        <translation>imposes the circle of confusion, mm; without it, it is computed from
each photo&apos;s format diagonal: 0,03 mm for 24 x 36</translation>
    </message>
    <message>
        <source>le format d&apos;une photo qui n&apos;en donne pas, une entrée de la liste :</source>
        <translation>the format of a photo that gives none, an entry of the list:</translation>
    </message>
    <message>
        <source>ou par ses deux côtés, mm</source>
        <translation>or by its two sides, mm</translation>
    </message>
    <message>
        <source>le boîtier par sa marque et son modèle dans la base Lensfun, au lieu
de celui enregistré : son facteur de recadrage et les proportions de
chaque image donnent le format</source>
        <translation>the camera body by its maker and model in Lensfun&apos;s database, instead
of the one recorded: its crop factor and each image&apos;s aspect ratio
give the format</translation>
    </message>
    <message>
        <source>le format, une entrée de la liste de la fenêtre :</source>
        <translation>the format, an entry of the window&apos;s list:</translation>
    </message>
    <message>
        <source>ou un autre format par ses deux côtés, mm</source>
        <translation>or another format by its two sides, mm</translation>
    </message>
    <message>
        <source>la focale, mm</source>
        <translation>the focal length, mm</translation>
    </message>
    <message>
        <source>impose le cercle de confusion, mm ; sans elle, --print ou --pixels,
il est calculé d&apos;après la diagonale du format : 0,03 mm pour le 24 x 36</source>
        <translation>imposes the circle of confusion, mm; without it, --print or --pixels,
it is computed from the format&apos;s diagonal: 0,03 mm for 24 x 36</translation>
    </message>
    <message>
        <source>calcule le cercle d&apos;après un tirage de grand côté L vu de V, cm :
0,2 mm à 25 cm, fois V / 25, fois le grand côté du format sur
celui du tirage</source>
        <translation>computes the circle from a print of long side L seen from V, cm:
0,2 mm at 25 cm, times V / 25, times the format&apos;s long side over
the print&apos;s</translation>
    </message>
    <message>
        <source>calcule le cercle d&apos;après le grand côté de l&apos;image en pixels P : K
pixels, chacun du grand côté du format sur P</source>
        <translation>computes the circle from the image&apos;s long side in pixels P: K
pixels, each the format&apos;s long side over P</translation>
    </message>
    <message>
        <source>les pixels K du cercle avec --pixels (2 sans elle)</source>
        <translation>the pixels K of the circle with --pixels (default 2)</translation>
    </message>
    <message>
        <source>le séparateur décimal de tous les nombres lus et écrits (« , » sans
elle) ; ni un chiffre, ni un signe, ni e, E, ni un blanc</source>
        <translation>the decimal separator of every number read and written (default ,);
not a digit, a sign, e, E or a blank</translation>
    </message>
    <message>
        <source>CSV : un en-tête, puis une ligne par rangée ; champs séparés par ;
quand le séparateur décimal est , et par , sinon</source>
        <translation>CSV: a header, then one line per row; fields separated by ;
when the decimal separator is , and by , otherwise</translation>
    </message>
    <message>
        <source>JSON : un tableau d&apos;un objet par rangée</source>
        <translation>JSON: an array with one object per row</translation>
    </message>
    <message>
        <source>chaque champ en nombre seul dans son unité (m ou ft, mm, %), à 18
chiffres significatifs : vide (null en JSON) là où il n&apos;y en a pas,
inf (null en JSON) pour une limite ou une profondeur à l&apos;infini</source>
        <translation>each field a plain number in its unit (m or ft, mm, %), to 18
significant digits: empty (null in JSON) where there is none, inf
(null in JSON) for a limit or a depth at infinity</translation>
    </message>
    <message>
        <source>l&apos;unité des distances lues et écrites : m (sans elle) ou ft, le
pied valant 0,3048 m</source>
        <translation>the distances&apos; unit, read and written: m (default) or ft, the
foot being 0,3048 m</translation>
    </message>
    <message>
        <source>écrit les lignes en page imprimée dans le fichier PDF FILE à la
place, sous l&apos;en-tête de l&apos;appareil et de son cercle de confusion</source>
        <translation>writes the rows as a printed page in the PDF file FILE instead,
headed by the camera and its circle of confusion</translation>
    </message>
    <message>
        <source>le papier de la page imprimée : a4 (sans elle) ou card, une carte
de poche de 85 x 55 mm pliée en deux (une feuille de 85 x 110 mm)</source>
        <translation>the printed page&apos;s paper: a4 (default) or card, a wallet card of
85 x 55 mm folded in two (a sheet of 85 x 110 mm)</translation>
    </message>
    <message>
        <source>cette aide</source>
        <translation>this help</translation>
    </message>
    <message>
        <source>
Options :
</source>
        <translation>
Options:
</translation>
    </message>
    <message>
        <source>Le flou d&apos;un arrière-plan ou d&apos;un premier plan à d, mise au point faite à s : le diamètre
sur le capteur de la tache de flou d&apos;un de ses points, pour chaque ouverture, puis chaque
distance.
</source>
        <translation>How blurred a background or foreground at d is when focused at s: the diameter on the
sensor of the blur disc of one of its points, for each aperture, then each distance.
</translation>
    </message>
    <message>
        <source>Une ligne par ouverture et par distance, avec les champs :
  N            le nombre d&apos;ouverture
  Distance     la distance de mise au point s
  Plan         la distance d, ou Infini
  Flou         la tache de flou b = (F x F x |d - s|) / (N x (s - f) x d), mm (F et b
               en mm, s, d et f en m, divisés par 1000) ; à l&apos;infini (F x F) / (N x (s - f))
  FlouFormat   b en pourcentage du grand côté du format
  FlouCercles  b sur le cercle de confusion : au plus 1 dans la profondeur de champ
  Zone         si d est dans la profondeur de champ, avec ses limites, en une phrase
  CercleConf   le cercle de confusion et sa règle

Exemple :
  calvora-calc blur --format 8 --focal 85 --aperture 1,8 --aperture 8 --distance 2 \
    --background 5 --background inf
</source>
        <translation>One row per aperture and distance, with the fields:
  N            the f-number
  Distance     the focus distance s
  Plan         the distance d, or Infini
  Flou         the blur disc b = (F x F x |d - s|) / (N x (s - f) x d), mm (F and b in
               mm, s, d and f in m, divided by 1000); at infinity (F x F) / (N x (s - f))
  FlouFormat   b as a percentage of the format&apos;s long side
  FlouCercles  b over the circle of confusion: at most 1 within the depth of field
  Zone         whether d is within the depth of field, with its limits, in a sentence
  CercleConf   the circle of confusion and its rule

Example:
  calvora-calc blur --format 8 --focal 85 --aperture 1,8 --aperture 8 --distance 2 \
    --background 5 --background inf
</translation>
    </message>
    <message>
        <source>Les vues d&apos;un empilement de mises au point, nettes ensemble de l&apos;infini jusqu&apos;à p. La vue 1
met au point à l&apos;hyperfocale plus la focale, la mise au point la plus proche dont la limite
éloignée est infinie ; la limite éloignée de chaque vue suivante tombe sur la limite proche
de la précédente.
Avec --far P, la série va au contraire de p à P : la limite proche de la vue 1 est p, celle
de chaque vue suivante tombe sur la limite éloignée de la précédente, à p&apos; x (H - f) / (H - p&apos;)
pour la limite proche p&apos; (ou à H + f dès que p&apos; vaut au moins (H + f) / 2), et la série
finit à la première vue dont la limite éloignée atteint P.
</source>
        <translation>The shots of a focus stack, sharp together from infinity down to p. Shot 1 focuses at the
hyperfocal distance plus the focal length, the nearest focus whose far limit is infinite;
each next shot&apos;s far limit falls on the previous shot&apos;s near limit.
With --far P, the stack goes from p out to P instead: shot 1&apos;s near limit is p, each next
shot&apos;s near limit falls on the previous shot&apos;s far limit, at p&apos; x (H - f) / (H - p&apos;)
for the near limit p&apos; (or at H + f once p&apos; is at least (H + f) / 2), and the stack ends
with the first shot whose far limit reaches P.
</translation>
    </message>
    <message>
        <source>Une ligne par vue, avec les champs :
  Vue        le numéro de la vue
  Distance   où elle met au point
  DistMin    sa limite proche ; celle de la dernière vue est au plus p (celle de la
             première est p avec --far)
  DistMax    sa limite éloignée, ou Infini
  Pas        avec --far seulement : le pas depuis la mise au point de la vue précédente,
             mm, de combien avancer un rail de mise au point (vide pour la première vue)
Une série de plus de 1000 vues est refusée.

Exemple :
  calvora-calc bracket --format 8 --focal 100 --aperture 8 --near 2
</source>
        <translation>One row per shot, with the fields:
  Vue        the shot&apos;s number
  Distance   where it focuses
  DistMin    its near limit; the last shot&apos;s is at most p (the first&apos;s is p with --far)
  DistMax    its far limit, or Infini
  Pas        with --far only: the step from the previous shot&apos;s focus, mm, what a
             focusing rail is moved by (empty for the first shot)
A stack of more than 1000 shots is refused.

Example:
  calvora-calc bracket --format 8 --focal 100 --aperture 8 --near 2
</translation>
    </message>
    <message>
        <source>Une image SVG, sur la sortie standard, des limites proche et éloignée de la netteté selon
la distance de mise au point de D1 à D2, les deux axes logarithmiques : une bande teintée
par ouverture entre ses limites, la ligne où la limite égale la distance de mise au point,
et l&apos;hyperfocale de chaque ouverture en tirets.
</source>
        <translation>An SVG picture, on standard output, of the near and far limits of sharpness against the
focus distance from D1 to D2, both axes logarithmic: one shaded band per aperture between
its limits, the line where the limit equals the focus distance, and each aperture&apos;s
hyperfocal distance as a dashed line.
</translation>
    </message>
    <message>
        <source>Exemple :
  calvora-calc chart --format 8 --focal 50 --aperture 4 --aperture 16 --from 0,5 \
    --to 50 &gt; chart.svg
</source>
        <translation>Example:
  calvora-calc chart --format 8 --focal 50 --aperture 4 --aperture 16 --from 0,5 \
    --to 50 &gt; chart.svg
</translation>
    </message>
    <message>
        <source>La même image sur le format B : la focale qui donne le même angle de champ sur la
diagonale et le nombre d&apos;ouverture qui donne la même profondeur de champ et le même flou
d&apos;arrière-plan, ceux du premier format multipliés par le rapport des diagonales (diag B /
diag A), à la même distance de mise au point ; puis de même avec les entrées les plus
proches des listes de la fenêtre pour B. Le cercle de confusion du format B suit la même
règle que celui du premier format (un cercle imposé est multiplié par le rapport des
diagonales).
</source>
        <translation>The same picture on format B: the focal length giving the same angle of view on the
diagonal and the f-number giving the same depth of field and background blur, both the
first format&apos;s scaled by the ratio of the diagonals (diag B / diag A), at the same focus
distance; then the same with the nearest entries of the window&apos;s lists for B. Format B&apos;s
circle of confusion follows the same rule as the first format&apos;s (an imposed one is scaled
by the ratio of the diagonals).
</translation>
    </message>
    <message>
        <source>Trois lignes, Appareil A (le premier format), B (l&apos;équivalent exact) et B (listes) (les
entrées les plus proches des listes des focales et des ouvertures), avec les champs :
  Appareil     A, B ou B (listes)
  Format       l&apos;entrée du format, ou ses côtés
  Focale, N    la focale et le nombre d&apos;ouverture
  Distance     la distance de mise au point
  CercleConf   le cercle de confusion et sa règle
  HyperFoc, DistMin, DistMax, Profondeur
               l&apos;hyperfocale, les limites et la profondeur de champ
  Flou         la tache de flou d&apos;un point de l&apos;arrière-plan, mm (comme blur la calcule)
  FlouFormat   ce flou en pourcentage du grand côté du format
  Remarque     sur la dernière ligne, ce que changent les entrées des listes, en une phrase

Exemple :
  calvora-calc equivalent --format 8 --focal 50 --aperture 2,8 --distance 3 --format-b 7
</source>
        <translation>Three rows, Appareil A (the first format), B (the exact equivalent) and B (listes) (the
nearest entries of the focal length and aperture lists), with the fields:
  Appareil     A, B or B (listes)
  Format       the format&apos;s entry, or its sides
  Focale, N    the focal length and f-number
  Distance     the focus distance
  CercleConf   the circle of confusion and its rule
  HyperFoc, DistMin, DistMax, Profondeur
               the hyperfocal distance, the limits and the depth of field
  Flou         the blur disc of a point of the background, mm (as blur computes it)
  FlouFormat   that blur as a percentage of the format&apos;s long side
  Remarque     on the last row, what the lists&apos; entries change, in a sentence

Example:
  calvora-calc equivalent --format 8 --focal 50 --aperture 2,8 --distance 3 --format-b 7
</translation>
    </message>
    <message>
        <source>La carte hyperfocale : pour chaque focale, puis chaque ouverture, dans l&apos;ordre donné,
l&apos;hyperfocale et la limite proche de la netteté quand on y met au point, calculées comme
la commande table les calcule.
</source>
        <translation>The hyperfocal card: for each focal length, then each aperture, in the order given, the
hyperfocal distance and the near limit of sharpness when focused there, computed as the
table command computes them.
</translation>
    </message>
    <message>
        <source>Une ligne par focale et par ouverture, avec les champs :
  Focale      la focale
  N           le nombre d&apos;ouverture
  HyperFoc    l&apos;hyperfocale (F x F) / ((N x 1000) x c)
  DistMin     la limite proche de la netteté, mise au point faite à HyperFoc
La limite proche est vide quand l&apos;hyperfocale n&apos;est pas au-delà de la focale.

Exemple :
  calvora-calc hyper --format 8 --focal 24 --focal 50 --aperture 8 --aperture 16
</source>
        <translation>One row per focal length and aperture, with the fields:
  Focale      the focal length
  N           the f-number
  HyperFoc    the hyperfocal distance (F x F) / ((N x 1000) x c)
  DistMin     the near limit of sharpness when focused at HyperFoc
The near limit is empty when the hyperfocal distance is not beyond the focal length.

Example:
  calvora-calc hyper --format 8 --focal 24 --focal 50 --aperture 8 --aperture 16
</translation>
    </message>
    <message>
        <source>Ce qui était net sur chaque photo : son format, sa focale, son ouverture et sa distance de
mise au point lus dans ses propres étiquettes (Exif, et la distance de mise au point que
notent les notes de certains fabricants), puis les figures de table avec exactement ces
valeurs.
</source>
        <translation>What was sharp in each photo: its format, focal length, aperture and focus distance read
from its own tags (Exif, and the focus distance some makers&apos; notes record), then the
table&apos;s figures with exactly those values.
</translation>
    </message>
    <message>
        <source>Une ligne par fichier, dans l&apos;ordre donné, avec les champs :
  Fichier         le fichier tel que nommé
  Appareil        la marque et le modèle de l&apos;appareil tels qu&apos;enregistrés
  Largeur         le grand côté du format
  Hauteur         son petit côté
  SourceFormat    lensfun (le facteur de recadrage du boîtier et les proportions de
                  l&apos;image), plan-focal (la résolution du plan focal et la taille de
                  l&apos;image en pixels), equivalent-24x36 (la focale équivalente en 24 x 36),
                  ou option (--format ou --size : la photo n&apos;en donne pas)
  Focale          FocalLength
  N               FNumber, sinon ApertureValue
  Distance        SubjectDistance, sinon la distance de mise au point d&apos;un fabricant
                  (grossière), ou Infini
  SourceDistance  l&apos;étiquette d&apos;où la distance a été lue
  CercleConf      le cercle de confusion avec sa règle
  HyperFoc, DistMin, DistMax, Profondeur  comme table les calcule
  Avertissement   ce qui a été ignoré ou manque, et pourquoi, en français
Une valeur manquante ou inutilisable vide ce qui en dépend. Un fichier illisible a une
ligne avec son message et le code de sortie 1.

Exemple :
  calvora-calc photo --format 8 IMG_0001.JPG IMG_0002.CR2
</source>
        <translation>One row per file, in the order given, with the fields:
  Fichier         the file as named
  Appareil        the camera&apos;s make and model as recorded
  Largeur         the format&apos;s long side
  Hauteur         its short side
  SourceFormat    lensfun (the body&apos;s crop factor and the image&apos;s aspect ratio),
                  plan-focal (the focal plane resolution and the image&apos;s size in
                  pixels), equivalent-24x36 (the 35 mm equivalent focal length), or
                  option (--format or --size: the photo gives none)
  Focale          FocalLength
  N               FNumber, else ApertureValue
  Distance        SubjectDistance, else a maker&apos;s focus distance (coarse), or Infini
  SourceDistance  the tag the distance was read from
  CercleConf      the circle of confusion with its rule
  HyperFoc, DistMin, DistMax, Profondeur  as table computes them
  Avertissement   what was ignored or is missing, and why, in French
A missing or unusable value empties what depends on it. A file that cannot be read gets
a row with its message and the status 1.

Example:
  calvora-calc photo --format 8 IMG_0001.JPG IMG_0002.CR2
</translation>
    </message>
    <message>
        <source>Où mettre au point et quelle ouverture choisir pour que la netteté aille de p à P (ou à
l&apos;infini).
</source>
        <translation>Where to focus and which aperture to choose for sharpness from p to P (or to infinity).
</translation>
    </message>
    <message>
        <source>Une ligne, avec les champs :
  Distance       où mettre au point : ((2 x p) x P) / (p + P), ou 2 x p jusqu&apos;à l&apos;infini
  N              le nombre d&apos;ouverture qui donne exactement ces limites
  Ouverture      la première ouverture de la liste (F/1 ... F/32) d&apos;au moins N ; vide
                 quand aucune ne suffit
  HyperFoc, DistMin, DistMax, Profondeur
                 l&apos;hyperfocale, les limites et la profondeur de champ à Distance avec
                 cette ouverture
  Nd             le nombre d&apos;ouverture auquel la tache d&apos;Airy de la lumière verte (550 nm)
                 égale le cercle de confusion : c / (2,44 x 0,00055)
  Avertissement  diffraction quand l&apos;ouverture choisie dépasse Nd, aucune-ouverture quand
                 aucune ouverture ne suffit, vide sinon

Exemple :
  calvora-calc plan --format 8 --focal 50 --near 2 --far 5
</source>
        <translation>One row with the fields:
  Distance       where to focus: ((2 x p) x P) / (p + P), or 2 x p to infinity
  N              the f-number that gives exactly these limits
  Ouverture      the first aperture of the list (F/1 ... F/32) at least N; empty when
                 none is enough
  HyperFoc, DistMin, DistMax, Profondeur
                 the hyperfocal distance, the limits and the depth of field at Distance
                 with that aperture
  Nd             the f-number at which the Airy disc of green light (550 nm) equals the
                 circle of confusion: c / (2,44 x 0,00055)
  Avertissement  diffraction when the chosen f-number exceeds Nd, aucune-ouverture when no
                 aperture is enough, else empty

Example:
  calvora-calc plan --format 8 --focal 50 --near 2 --far 5
</translation>
    </message>
    <message>
        <source>La profondeur de champ pour chaque ouverture, puis chaque distance de mise au point, dans
l&apos;ordre donné, calculée comme la fenêtre la calcule.
</source>
        <translation>The depth of field for each aperture, then each focus distance, in the order given,
computed as the window computes it.
</translation>
    </message>
    <message>
        <source>Une ligne par ouverture et par distance, avec les champs :
  N           le nombre d&apos;ouverture
  Distance    la distance de mise au point
  HyperFoc    l&apos;hyperfocale (F x F) / ((N x 1000) x c)
  DistMin     la limite proche de la netteté
  DistMax     la limite éloignée, ou Infini
  Profondeur  la profondeur de champ, &lt; 1 mm, ou Infinie
Les limites sont vides quand la distance n&apos;est pas au-delà de la focale.

Exemple :
  calvora-calc table --format 8 --focal 50 --aperture 8 --aperture 16 --distance 2 \
    --distance 5 --csv
</source>
        <translation>One row per aperture and distance, with the fields:
  N           the f-number
  Distance    the focus distance
  HyperFoc    the hyperfocal distance (F x F) / ((N x 1000) x c)
  DistMin     the near limit of sharpness
  DistMax     the far limit, or Infini
  Profondeur  the depth of field, &lt; 1 mm, or Infinie
The limits are empty when the distance is not beyond the focal length.

Example:
  calvora-calc table --format 8 --focal 50 --aperture 8 --aperture 16 --distance 2 \
    --distance 5 --csv
</translation>
    </message>
    <message>
        <source>Les distances sont en mètres : à partir de 1 m comme la fenêtre les écrit (2,857 m), sous
1 m avec quatre chiffres significatifs (0,5000 m, 0,06012 m), et dans une série bracket
avec autant de plus qu&apos;il en faut pour que des vues voisines diffèrent. Avec --units ft,
elles sont lues et écrites en pieds selon la même règle (9,374 ft, 0,9843 ft). Les mètres
restent l&apos;unité par défaut quelle que soit la région, pour que les scripts lisent partout
les mêmes figures.

</source>
        <translation>Distances are in metres: from 1 m on as the window writes them (2,857 m), below 1 m
with four significant digits (0,5000 m, 0,06012 m), and in a bracket stack with as many
more as it takes for neighbouring shots to differ. With --units ft they are read and
written in feet by the same rule (9,374 ft, 0,9843 ft). Metres stay the default whatever
the region, so that scripts read the same figures everywhere.

</translation>
    </message>
</context>
<context>
    <name>errors</name>
    <message>
        <source>Ressource %1 non trouvée</source>
        <translation>Resource %1 not found</translation>
    </message>
    <message>
        <source>Erreur au chargement du flux</source>
        <translation>Error while loading the stream</translation>
    </message>
    <message>
        <source>Impossible de créer le fichier %1</source>
        <translation>Cannot create the file %1</translation>
    </message>
    <message>
        <source>Erreur d&apos;écriture dans le flux</source>
        <translation>Error while writing to the stream</translation>
    </message>
</context>
<context>
    <name>help</name>
    <message>
        <source>Aide</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Calvora  -  © 2026 les auteurs de Calvora  -  logiciel libre, licence GNU GPL 3 ou ultérieure</source>
        <translation>Calvora  -  © 2026 the Calvora authors  -  free software, licence GNU GPL 3 or later</translation>
    </message>
</context>
<context>
    <name>page</name>
    <message>
        <source>Calvora : profondeur de champ, hyperfocale, zone de netteté et champ objet.</source>
        <translation>Calvora: depth of field, hyperfocal distance, sharp zone and object field.</translation>
    </message>
    <message>
        <source>Calvora : profondeur de champ</source>
        <translation>Calvora: depth of field</translation>
    </message>
    <message>
        <source>Profondeur de champ, hyperfocale, zone de netteté et champ objet.</source>
        <translation>Depth of field, hyperfocal distance, sharp zone and object field.</translation>
    </message>
    <message>
        <source>Calvora a besoin de JavaScript et de WebAssembly.</source>
        <translation>Calvora needs JavaScript and WebAssembly.</translation>
    </message>
    <message>
        <source>Calvora n&apos;a pas pu démarrer : %1</source>
        <translation>Calvora could not start: %1</translation>
    </message>
    <message>
        <source>Planification</source>
        <translation>Planning</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>%1 : afficher la liste</source>
        <translation>%1: show the list</translation>
    </message>
    <message>
        <source>Langue</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>French</translation>
    </message>
    <message>
        <source>Anglais</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Distances en</source>
        <translation>Distances in</translation>
    </message>
    <message>
        <source>Les distances lues et écrites, en mètres ou en pieds.</source>
        <translation>The distances read and written, in metres or in feet.</translation>
    </message>
    <message>
        <source>Copié.</source>
        <translation>Copied.</translation>
    </message>
    <message>
        <source>Rien à copier.</source>
        <translation>Nothing to copy.</translation>
    </message>
    <message>
        <source>Le navigateur n&apos;a pas permis de copier.</source>
        <translation>The browser did not allow copying.</translation>
    </message>
    <message>
        <source>Carte 85 × 55 mm pliée</source>
        <translation>Card 85 × 55 mm folded</translation>
    </message>
    <message>
        <source>Imprimer</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Graphique illisible</source>
        <translation>Unreadable chart</translation>
    </message>
    <message>
        <source>Copier le lien</source>
        <translation>Copy the link</translation>
    </message>
    <message>
        <source>Lien copié : il rouvre ces réglages.</source>
        <translation>Link copied: it opens these settings again.</translation>
    </message>
    <message>
        <source>Le navigateur n&apos;a pas permis de copier ; le lien est dans la barre d&apos;adresse.</source>
        <translation>The browser did not allow copying; the link is in the address bar.</translation>
    </message>
    <message>
        <source>Ce lien n&apos;a pas pu tout rouvrir : %1.</source>
        <translation>This link could not open everything again: %1.</translation>
    </message>
    <message>
        <source>le lien vient d&apos;une autre version de la page (%1)</source>
        <translation>the link comes from another version of the page (%1)</translation>
    </message>
    <message>
        <source>le réglage « %1 » est inconnu</source>
        <translation>the setting &quot;%1&quot; is unknown</translation>
    </message>
    <message>
        <source>le lien ne dit pas sa version</source>
        <translation>the link does not say its version</translation>
    </message>
    <message>
        <source>le champ « %1 » n&apos;existe pas sur cette page</source>
        <translation>the field &quot;%1&quot; does not exist on this page</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas un choix du champ « %2 »</source>
        <translation>&quot;%1&quot; is not a choice of the field &quot;%2&quot;</translation>
    </message>
    <message>
        <source>l&apos;outil « %1 » n&apos;existe pas sur cette page</source>
        <translation>the tool &quot;%1&quot; does not exist on this page</translation>
    </message>
    <message>
        <source>des réglages du calculateur n&apos;ont pas pu être repris tels quels</source>
        <translation>some of the calculator&apos;s settings could not be taken back as they were</translation>
    </message>
    <message>
        <source>Rien à imprimer.</source>
        <translation>Nothing to print.</translation>
    </message>
</context>
<context>
    <name>planning</name>
    <message>
        <source>Déposer des photos sur l&apos;une des fenêtres de Calvora, les ouvrir avec Calvora ou les ajouter ici : une ligne par photo.</source>
        <translation>Drop photos on either of Calvora&apos;s windows, open them with Calvora or add them here: one row per photo.</translation>
    </message>
    <message>
        <source>Ajouter des photos…</source>
        <translation>Add photos…</translation>
    </message>
    <message>
        <source>Photos à lire</source>
        <translation>Photos to read</translation>
    </message>
    <message>
        <source>Vider la liste</source>
        <translation>Clear the list</translation>
    </message>
    <message>
        <source>Reporter dans le calculateur</source>
        <translation>Set the calculator</translation>
    </message>
    <message>
        <source>Règle le format, la focale, l&apos;ouverture et la distance du calculateur d&apos;après la photo choisie.</source>
        <translation>Sets the calculator&apos;s format, focal length, aperture and distance from the chosen photo.</translation>
    </message>
    <message>
        <source>Photos lues</source>
        <translation>Photos read</translation>
    </message>
    <message>
        <source>Reporté dans le calculateur</source>
        <translation>Set in the calculator</translation>
    </message>
    <message>
        <source>Avertissement</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Reporté dans le calculateur : %1.</source>
        <translation>Set in the calculator: %1.</translation>
    </message>
    <message>
        <source>Imprimer…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Exporter en PDF…</source>
        <translation>Export as PDF…</translation>
    </message>
    <message>
        <source>Copier en CSV</source>
        <translation>Copy as CSV</translation>
    </message>
    <message>
        <source>Papier</source>
        <translation>Paper</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Carte de poche 85 × 55 mm, pliée en deux</source>
        <translation>Wallet card 85 × 55 mm, folded in two</translation>
    </message>
    <message>
        <source>Documents PDF (*.pdf)</source>
        <translation>PDF documents (*.pdf)</translation>
    </message>
    <message>
        <source>Le fichier « %1 » n&apos;a pas pu être écrit.</source>
        <translation>The file &quot;%1&quot; could not be written.</translation>
    </message>
    <message>
        <source>Unités des distances</source>
        <translation>Distance units</translation>
    </message>
    <message>
        <source>mètres</source>
        <translation>metres</translation>
    </message>
    <message>
        <source>pieds</source>
        <translation>feet</translation>
    </message>
    <message>
        <source>L&apos;impression n&apos;a pas pu se faire.</source>
        <translation>The page could not be printed.</translation>
    </message>
    <message>
        <source>%1 mm : tirage de %2 cm vu à %3 cm</source>
        <translation>%1 mm: a %2 cm print seen from %3 cm</translation>
    </message>
    <message>
        <source>%1 mm : %2 pixel de %3 µm</source>
        <translation>%1 mm: %2 pixel of %3 µm</translation>
    </message>
    <message>
        <source>%1 mm : %2 pixels de %3 µm</source>
        <translation>%1 mm: %2 pixels of %3 µm</translation>
    </message>
    <message>
        <source>%1 mm : imposé</source>
        <translation>%1 mm: imposed</translation>
    </message>
    <message>
        <source>%1 mm : d&apos;après la diagonale du format</source>
        <translation>%1 mm: from the format&apos;s diagonal</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Côtés du format</source>
        <translation>Format&apos;s sides</translation>
    </message>
    <message>
        <source>Focale</source>
        <translation>Focal length</translation>
    </message>
    <message>
        <source>Cercle de confusion</source>
        <translation>Circle of confusion</translation>
    </message>
    <message>
        <source>Séparateur décimal</source>
        <translation>Decimal separator</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>JSON</source>
        <translation>JSON</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Ouverture</source>
        <translation>Aperture</translation>
    </message>
    <message>
        <source>Distance de mise au point</source>
        <translation>Focus distance</translation>
    </message>
    <message>
        <source>Limite proche</source>
        <translation>Near limit</translation>
    </message>
    <message>
        <source>Limite éloignée</source>
        <translation>Far limit</translation>
    </message>
    <message>
        <source>Distance de départ</source>
        <translation>Starting distance</translation>
    </message>
    <message>
        <source>Distance finale</source>
        <translation>Last distance</translation>
    </message>
    <message>
        <source>Tirage</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Pixels du grand côté</source>
        <translation>Pixels of the long side</translation>
    </message>
    <message>
        <source>Pixels par cercle</source>
        <translation>Pixels per circle</translation>
    </message>
    <message>
        <source>Distance de l&apos;arrière-plan</source>
        <translation>Background distance</translation>
    </message>
    <message>
        <source>Format B</source>
        <translation>Format B</translation>
    </message>
    <message>
        <source>Côtés du format B</source>
        <translation>Format B&apos;s sides</translation>
    </message>
    <message>
        <source>Nombres</source>
        <translation>Numbers</translation>
    </message>
    <message>
        <source>Unité des distances</source>
        <translation>Distance unit</translation>
    </message>
    <message>
        <source>Appareil</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Une ou plusieurs valeurs, séparées par des espaces.</source>
        <translation>One or more values, separated by spaces.</translation>
    </message>
    <message>
        <source>Ouvertures N</source>
        <translation>Apertures N</translation>
    </message>
    <message>
        <source>Distances de mise au point (m)</source>
        <translation>Focus distances (m)</translation>
    </message>
    <message>
        <source>Limite proche p (m)</source>
        <translation>Near limit p (m)</translation>
    </message>
    <message>
        <source>La distance la plus proche qui doit être nette.</source>
        <translation>The nearest distance that must be sharp.</translation>
    </message>
    <message>
        <source>Limite éloignée P (m)</source>
        <translation>Far limit P (m)</translation>
    </message>
    <message>
        <source>Vide : jusqu&apos;à l&apos;infini.</source>
        <translation>Empty: out to infinity.</translation>
    </message>
    <message>
        <source>Ouverture N</source>
        <translation>Aperture N</translation>
    </message>
    <message>
        <source>Le nombre d&apos;ouverture de chaque vue.</source>
        <translation>The f-number of every shot.</translation>
    </message>
    <message>
        <source>De D1 (m)</source>
        <translation>From D1 (m)</translation>
    </message>
    <message>
        <source>La première distance de mise au point.</source>
        <translation>The first focus distance.</translation>
    </message>
    <message>
        <source>À D2 (m)</source>
        <translation>To D2 (m)</translation>
    </message>
    <message>
        <source>La dernière distance de mise au point, au-delà de D1.</source>
        <translation>The last focus distance, beyond D1.</translation>
    </message>
    <message>
        <source>Distance de mise au point s (m)</source>
        <translation>Focus distance s (m)</translation>
    </message>
    <message>
        <source>La distance du sujet net.</source>
        <translation>The distance of the sharp subject.</translation>
    </message>
    <message>
        <source>Distances de l&apos;arrière-plan d (m)</source>
        <translation>Background distances d (m)</translation>
    </message>
    <message>
        <source>Une ou plusieurs valeurs, séparées par des espaces ; inf : l&apos;infini.</source>
        <translation>One or more values, separated by spaces; inf: infinity.</translation>
    </message>
    <message>
        <source>Le format de l&apos;autre appareil.</source>
        <translation>The other camera&apos;s format.</translation>
    </message>
    <message>
        <source>Largeur L du format B (mm)</source>
        <translation>Width L of format B (mm)</translation>
    </message>
    <message>
        <source>Hauteur H du format B (mm)</source>
        <translation>Height H of format B (mm)</translation>
    </message>
    <message>
        <source>Les deux côtés du format B.</source>
        <translation>The two sides of format B.</translation>
    </message>
    <message>
        <source>Le nombre d&apos;ouverture sur le premier format.</source>
        <translation>The f-number on the first format.</translation>
    </message>
    <message>
        <source>Distance de mise au point (m)</source>
        <translation>Focus distance (m)</translation>
    </message>
    <message>
        <source>La même sur les deux formats.</source>
        <translation>The same on both formats.</translation>
    </message>
    <message>
        <source>Distance de l&apos;arrière-plan (m)</source>
        <translation>Background distance (m)</translation>
    </message>
    <message>
        <source>Vide : à l&apos;infini.</source>
        <translation>Empty: at infinity.</translation>
    </message>
    <message>
        <source>Focales (mm)</source>
        <translation>Focal lengths (mm)</translation>
    </message>
    <message>
        <source>Cercle de confusion (mm)</source>
        <translation>Circle of confusion (mm)</translation>
    </message>
    <message>
        <source>Vide : calculé d&apos;après la diagonale du format.</source>
        <translation>Empty: computed from the format&apos;s diagonal.</translation>
    </message>
    <message>
        <source>Le format des photos qui n&apos;en donnent pas.</source>
        <translation>The format of the photos that give none.</translation>
    </message>
    <message>
        <source>Largeur L (mm)</source>
        <translation>Width L (mm)</translation>
    </message>
    <message>
        <source>Hauteur H (mm)</source>
        <translation>Height H (mm)</translation>
    </message>
    <message>
        <source>Les deux côtés du format des photos qui n&apos;en donnent pas.</source>
        <translation>The two sides of the format of the photos that give none.</translation>
    </message>
    <message>
        <source>Le boîtier, par sa marque et son modèle.</source>
        <translation>The camera body, by its make and model.</translation>
    </message>
    <message>
        <source>Le format du capteur ou du film.</source>
        <translation>The sensor or film format.</translation>
    </message>
    <message>
        <source>Les deux côtés d&apos;un autre format.</source>
        <translation>The two sides of another format.</translation>
    </message>
    <message>
        <source>Focale (mm)</source>
        <translation>Focal length (mm)</translation>
    </message>
    <message>
        <source>La focale de l&apos;objectif.</source>
        <translation>The lens&apos;s focal length.</translation>
    </message>
    <message>
        <source>Côté long du tirage (cm)</source>
        <translation>Long side of the print (cm)</translation>
    </message>
    <message>
        <source>Distance de vision (cm)</source>
        <translation>Viewing distance (cm)</translation>
    </message>
    <message>
        <source>Le cercle d&apos;après un tirage et la distance d&apos;où on le regarde.</source>
        <translation>The circle from a print and the distance it is seen from.</translation>
    </message>
    <message>
        <source>Le cercle d&apos;après la taille des pixels.</source>
        <translation>The circle from the pixels&apos; size.</translation>
    </message>
    <message>
        <source>Pixels par cercle k</source>
        <translation>Pixels per circle k</translation>
    </message>
    <message>
        <source>Vide : 2 pixels.</source>
        <translation>Empty: 2 pixels.</translation>
    </message>
    <message>
        <source>Le séparateur décimal des nombres lus et écrits.</source>
        <translation>The decimal separator of the numbers read and written.</translation>
    </message>
    <message>
        <source>Les lignes en CSV.</source>
        <translation>The rows as CSV.</translation>
    </message>
    <message>
        <source>Les lignes en JSON.</source>
        <translation>The rows as JSON.</translation>
    </message>
    <message>
        <source>Chaque case en nombre seul.</source>
        <translation>Each cell as a plain number.</translation>
    </message>
    <message>
        <source>Les distances en mètres ou en pieds.</source>
        <translation>The distances in metres or in feet.</translation>
    </message>
    <message>
        <source>La page imprimée en PDF.</source>
        <translation>The printed page as PDF.</translation>
    </message>
    <message>
        <source>A4 ou carte de 85 x 55 mm pliée en deux.</source>
        <translation>A4 or a card of 85 x 55 mm folded in two.</translation>
    </message>
    <message>
        <source>L&apos;aide de la commande.</source>
        <translation>The command&apos;s help.</translation>
    </message>
    <message>
        <source>Flou d&apos;arrière-plan</source>
        <translation>Background blur</translation>
    </message>
    <message>
        <source>Le flou d&apos;un arrière-plan ou d&apos;un premier plan à la distance d, mise au point faite à s.</source>
        <translation>The blur of a background or foreground at the distance d, focused at s.</translation>
    </message>
    <message>
        <source>Série pour l&apos;empilement de mises au point</source>
        <translation>Focus stacking series</translation>
    </message>
    <message>
        <source>Les vues qui, ensemble, sont nettes de l&apos;infini jusqu&apos;à p, ou de p à P.</source>
        <translation>The shots that, together, are sharp from infinity down to p, or from p to P.</translation>
    </message>
    <message>
        <source>Graphique des limites de netteté</source>
        <translation>Chart of the sharpness limits</translation>
    </message>
    <message>
        <source>Les limites de netteté selon la distance de mise au point, de D1 à D2.</source>
        <translation>The limits of sharpness against the focus distance, from D1 to D2.</translation>
    </message>
    <message>
        <source>Équivalence</source>
        <translation>Equivalence</translation>
    </message>
    <message>
        <source>La même image avec un autre format : focale, ouverture et flou équivalents.</source>
        <translation>The same picture on another format: equivalent focal length, aperture and blur.</translation>
    </message>
    <message>
        <source>Carte hyperfocale</source>
        <translation>Hyperfocal card</translation>
    </message>
    <message>
        <source>L&apos;hyperfocale pour chaque focale et chaque ouverture, et d&apos;où la netteté commence quand on y met au point.</source>
        <translation>The hyperfocal distance for each focal length and each aperture, and where sharpness starts when focused there.</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>Ce qui était net sur chaque photo, d&apos;après ce qu&apos;elle a enregistré.</source>
        <translation>What was sharp in each photo, from what it recorded.</translation>
    </message>
    <message>
        <source>Mise au point et ouverture</source>
        <translation>Focus and aperture</translation>
    </message>
    <message>
        <source>Où mettre au point et quelle ouverture choisir pour que la netteté aille de p à P.</source>
        <translation>Where to focus and which aperture to choose for sharpness from p to P.</translation>
    </message>
    <message>
        <source>Table de profondeur de champ</source>
        <translation>Depth of field table</translation>
    </message>
    <message>
        <source>La zone de netteté pour chaque ouverture, puis chaque distance de mise au point.</source>
        <translation>The sharp zone for each aperture, then each focus distance.</translation>
    </message>
    <message>
        <source>%1 : %2, focale %3 mm</source>
        <translation>%1: %2, focal length %3 mm</translation>
    </message>
    <message>
        <source>%1 : %2, focale %3 mm, cercle de confusion %4 mm</source>
        <translation>%1: %2, focal length %3 mm, circle of confusion %4 mm</translation>
    </message>
    <message>
        <source>Limites de netteté : %1</source>
        <translation>Limits of sharpness: %1</translation>
    </message>
    <message>
        <source>F/%1, hyperfocale %2</source>
        <translation>F/%1, hyperfocal distance %2</translation>
    </message>
    <message>
        <source>%1 ; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Deux axes logarithmiques : en abscisse la distance de mise au point, de %1 à %2, en ordonnée les limites de netteté. Une bande colorée par ouverture va de la limite proche à la limite éloignée : %3. Le tableau qui suit le graphique en donne les valeurs.</source>
        <translation>Two logarithmic axes: across, the focus distance, from %1 to %2; up, the limits of sharpness. One coloured band per aperture goes from the near limit to the far limit: %3. The table after the chart gives its values.</translation>
    </message>
    <message>
        <source>Format, focale et cercle de confusion</source>
        <translation>Format, focal length and circle of confusion</translation>
    </message>
    <message>
        <source>Reprendre les valeurs du calculateur</source>
        <translation>Take the calculator&apos;s values again</translation>
    </message>
    <message>
        <source>Ces valeurs suivent celles du calculateur.</source>
        <translation>These values follow the calculator&apos;s.</translation>
    </message>
    <message>
        <source>Modifiées ici, ces valeurs ne suivent plus le calculateur.</source>
        <translation>Changed here, these values no longer follow the calculator.</translation>
    </message>
    <message>
        <source>Les valeurs du graphique</source>
        <translation>The chart&apos;s values</translation>
    </message>
    <message>
        <source>Cercle de confusion %1</source>
        <translation>Circle of confusion %1</translation>
    </message>
    <message>
        <source>%1, focale %2 mm</source>
        <translation>%1, focal length %2 mm</translation>
    </message>
    <message>
        <source>Dans chaque case : l&apos;hyperfocale, puis d&apos;où la netteté commence quand on y met au point.</source>
        <translation>In each cell: the hyperfocal distance, then where sharpness starts when focused there.</translation>
    </message>
    <message>
        <source>Option inconnue : « {0} ».</source>
        <translation>Unknown option: &quot;{0}&quot;.</translation>
    </message>
    <message>
        <source>à ne donner qu&apos;une fois.</source>
        <translation>to be given only once.</translation>
    </message>
    <message>
        <source>une valeur est attendue.</source>
        <translation>a value is needed.</translation>
    </message>
    <message>
        <source>deux valeurs sont attendues.</source>
        <translation>two values are needed.</translation>
    </message>
    <message>
        <source>« {0} » n&apos;est pas un nombre.</source>
        <translation>&quot;{0}&quot; is not a number.</translation>
    </message>
    <message>
        <source>doit être un nombre supérieur à 0, pas « {0} ».</source>
        <translation>must be a number above 0, not &quot;{0}&quot;.</translation>
    </message>
    <message>
        <source>« {0} » n&apos;est pas un format de la liste (de 0 à {1}).</source>
        <translation>&quot;{0}&quot; is not a format of the list (from 0 to {1}).</translation>
    </message>
    <message>
        <source>doit être un seul caractère, pas « {0} ».</source>
        <translation>must be one character, not &quot;{0}&quot;.</translation>
    </message>
    <message>
        <source>« {0} » rendrait les nombres ambigus : ni un chiffre, ni un signe, ni e, E, ni un blanc.</source>
        <translation>&quot;{0}&quot; would make numbers ambiguous: not a digit, a sign, e, E or a blank.</translation>
    </message>
    <message>
        <source>choisir un format de la liste ou donner ses deux côtés, l&apos;un ou l&apos;autre.</source>
        <translation>choose a format of the list or give its two sides, one or the other.</translation>
    </message>
    <message>
        <source>ne se demande pas avec CSV.</source>
        <translation>cannot be asked for with CSV.</translation>
    </message>
    <message>
        <source>doit être au-delà de la focale ({0}).</source>
        <translation>must be beyond the focal length ({0}).</translation>
    </message>
    <message>
        <source>doit être au-delà de la limite proche ({0}).</source>
        <translation>must be beyond the near limit ({0}).</translation>
    </message>
    <message>
        <source>doit être au-delà de la distance de départ ({0}).</source>
        <translation>must be beyond the starting distance ({0}).</translation>
    </message>
    <message>
        <source>l&apos;hyperfocale ({0}) n&apos;est pas au-delà de la focale : choisir un nombre N plus petit.</source>
        <translation>the hyperfocal distance ({0}) is not beyond the focal length: choose a smaller f-number N.</translation>
    </message>
    <message>
        <source>la série prendrait plus de {0} vues : choisir une limite proche plus éloignée.</source>
        <translation>the stack would take more than {0} shots: choose a farther near limit.</translation>
    </message>
    <message>
        <source>la série prendrait plus de {0} vues : choisir des limites plus proches l&apos;une de l&apos;autre.</source>
        <translation>the stack would take more than {0} shots: choose limits closer to each other.</translation>
    </message>
    <message>
        <source>le cercle de confusion se choisit d&apos;une seule façon : imposé, d&apos;après un tirage ou d&apos;après les pixels.</source>
        <translation>the circle of confusion is chosen one way only: imposed, from a print or from the pixels.</translation>
    </message>
    <message>
        <source>ne se donne qu&apos;avec le nombre de pixels du grand côté.</source>
        <translation>is given only with the number of pixels of the long side.</translation>
    </message>
    <message>
        <source>choisir le format B dans la liste ou donner ses deux côtés, l&apos;un ou l&apos;autre.</source>
        <translation>choose format B in the list or give its two sides, one or the other.</translation>
    </message>
    <message>
        <source>doit différer de la distance de mise au point ({0}).</source>
        <translation>must differ from the focus distance ({0}).</translation>
    </message>
    <message>
        <source>doit être au-delà de la focale sur le format B ({0}).</source>
        <translation>must be beyond the focal length on format B ({0}).</translation>
    </message>
    <message>
        <source>« {0} » n&apos;est pas une unité : m ou ft.</source>
        <translation>&quot;{0}&quot; is not a unit: m or ft.</translation>
    </message>
    <message>
        <source>« {0} » n&apos;est pas un appareil de la base Lensfun.</source>
        <translation>&quot;{0}&quot; is no camera of Lensfun&apos;s database.</translation>
    </message>
    <message>
        <source>Aucune photo n&apos;est donnée.</source>
        <translation>No photo is given.</translation>
    </message>
    <message>
        <source>« {0} » n&apos;est pas un papier : a4 ou card.</source>
        <translation>&quot;{0}&quot; is not a paper: a4 or card.</translation>
    </message>
    <message>
        <source>ne se donne qu&apos;avec un fichier PDF.</source>
        <translation>is given only with a PDF file.</translation>
    </message>
    <message>
        <source>Attendu : un ou plusieurs nombres supérieurs à 0, séparés par des espaces.</source>
        <translation>Expected: one or more numbers above 0, separated by spaces.</translation>
    </message>
    <message>
        <source>Attendu : un nombre supérieur à 0, ou rien pour l&apos;infini.</source>
        <translation>Expected: a number above 0, or nothing for infinity.</translation>
    </message>
    <message>
        <source>Attendu : un ou plusieurs nombres supérieurs à 0 ou « inf » pour l&apos;infini, séparés par des espaces.</source>
        <translation>Expected: one or more numbers above 0 or &quot;inf&quot; for infinity, separated by spaces.</translation>
    </message>
    <message>
        <source>Attendu : deux nombres supérieurs à 0, le grand côté du tirage et la distance de vue, en cm.</source>
        <translation>Expected: two numbers above 0, the print&apos;s long side and the viewing distance, in cm.</translation>
    </message>
    <message>
        <source>Attendu : un nombre de pixels supérieur à 0.</source>
        <translation>Expected: a number of pixels above 0.</translation>
    </message>
    <message>
        <source>Attendu : un nombre supérieur à 0.</source>
        <translation>Expected: a number above 0.</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Ouverture exacte N</source>
        <translation>Exact aperture N</translation>
    </message>
    <message>
        <source>Ouverture à choisir</source>
        <translation>Aperture to choose</translation>
    </message>
    <message>
        <source>Vue</source>
        <translation>Shot</translation>
    </message>
    <message>
        <source>Mettre au point à</source>
        <translation>Focus at</translation>
    </message>
    <message>
        <source>Mise au point à</source>
        <translation>Focused at</translation>
    </message>
    <message>
        <source>Hyperfocale</source>
        <translation>Hyperfocal distance</translation>
    </message>
    <message>
        <source>Net de</source>
        <translation>Sharp from</translation>
    </message>
    <message>
        <source>à</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Profondeur</source>
        <translation>Depth</translation>
    </message>
    <message>
        <source>Diffraction visible à partir de F/…</source>
        <translation>Diffraction visible from F/…</translation>
    </message>
    <message>
        <source>Pas depuis la vue précédente (mm)</source>
        <translation>Step from the previous shot (mm)</translation>
    </message>
    <message>
        <source>Plan à</source>
        <translation>Plane at</translation>
    </message>
    <message>
        <source>Flou (mm)</source>
        <translation>Blur (mm)</translation>
    </message>
    <message>
        <source>Flou (% du grand côté)</source>
        <translation>Blur (% of the long side)</translation>
    </message>
    <message>
        <source>Flou (cercles de confusion)</source>
        <translation>Blur (circles of confusion)</translation>
    </message>
    <message>
        <source>Dans la zone de netteté ?</source>
        <translation>Within the sharp zone?</translation>
    </message>
    <message>
        <source>Remarque</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Largeur</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Hauteur</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Format d&apos;après</source>
        <translation>Format from</translation>
    </message>
    <message>
        <source>Distance d&apos;après</source>
        <translation>Distance from</translation>
    </message>
    <message>
        <source>À cette ouverture, la diffraction coûte déjà de la netteté : la zone de netteté est tenue, mais les détails seront moins fins.</source>
        <translation>At this aperture, diffraction already costs sharpness: the sharp zone is kept, but details will be less fine.</translation>
    </message>
    <message>
        <source>Aucune ouverture de la liste ne suffit : rapprocher la limite éloignée ou éloigner la limite proche.</source>
        <translation>No aperture of the list is enough: bring the far limit nearer or move the near limit farther.</translation>
    </message>
    <message>
        <source>Hors de la profondeur de champ : en deçà de sa limite proche ({0}).</source>
        <translation>Outside the depth of field: nearer than its near limit ({0}).</translation>
    </message>
    <message>
        <source>Hors de la profondeur de champ : au-delà de sa limite éloignée ({0}).</source>
        <translation>Outside the depth of field: beyond its far limit ({0}).</translation>
    </message>
    <message>
        <source>Dans la profondeur de champ (de {0} à l&apos;infini).</source>
        <translation>Within the depth of field (from {0} to infinity).</translation>
    </message>
    <message>
        <source>Dans la profondeur de champ (de {0} à {1}).</source>
        <translation>Within the depth of field (from {0} to {1}).</translation>
    </message>
    <message>
        <source>B (listes)</source>
        <translation>B (lists)</translation>
    </message>
    <message>
        <source>Planification</source>
        <translation>Planning</translation>
    </message>
    <message>
        <source>Planification…</source>
        <translation>Planning…</translation>
    </message>
    <message>
        <source>Outils de planification</source>
        <translation>Planning tools</translation>
    </message>
    <message>
        <source>Afficher les valeurs du graphique</source>
        <translation>Show the chart&apos;s values</translation>
    </message>
    <message>
        <source>Masquer les valeurs du graphique</source>
        <translation>Hide the chart&apos;s values</translation>
    </message>
    <message>
        <source>non calculable</source>
        <translation>cannot be computed</translation>
    </message>
    <message>
        <source>%1 (même cadrage)</source>
        <translation>%1 (the same framing)</translation>
    </message>
    <message>
        <source>%1 au lieu de %2 (cadrage plus serré)</source>
        <translation>%1 instead of %2 (tighter framing)</translation>
    </message>
    <message>
        <source>%1 au lieu de %2 (cadrage plus large)</source>
        <translation>%1 instead of %2 (wider framing)</translation>
    </message>
    <message>
        <source>Avec les listes : %1 et %2</source>
        <translation>With the lists: %1 and %2</translation>
    </message>
    <message>
        <source>%1 au lieu de %2</source>
        <translation>%1 instead of %2</translation>
    </message>
    <message>
        <source>profondeur de champ %1 (la même)</source>
        <translation>depth of field %1 (the same)</translation>
    </message>
    <message>
        <source>profondeur de champ %1 au lieu de %2</source>
        <translation>depth of field %1 instead of %2</translation>
    </message>
    <message>
        <source>flou %1 (le même) du grand côté</source>
        <translation>blur %1 (the same) of the long side</translation>
    </message>
    <message>
        <source>flou %1 au lieu de %2 du grand côté</source>
        <translation>blur %1 instead of %2 of the long side</translation>
    </message>
    <message>
        <source>Limites de netteté selon la distance de mise au point</source>
        <translation>Limits of sharpness against the focus distance</translation>
    </message>
    <message>
        <source>Focale %1 mm</source>
        <translation>Focal length %1 mm</translation>
    </message>
    <message>
        <source>Focale %1 mm, cercle de confusion %2</source>
        <translation>Focal length %1 mm, circle of confusion %2</translation>
    </message>
    <message>
        <source>Distance de mise au point (ft)</source>
        <translation>Focus distance (ft)</translation>
    </message>
    <message>
        <source>Limites de netteté (m)</source>
        <translation>Limits of sharpness (m)</translation>
    </message>
    <message>
        <source>Limites de netteté (ft)</source>
        <translation>Limits of sharpness (ft)</translation>
    </message>
    <message>
        <source>Zone nette, par ouverture :</source>
        <translation>Sharp zone, by aperture:</translation>
    </message>
    <message>
        <source>%1 : hyperfocale %2</source>
        <translation>%1: hyperfocal distance %2</translation>
    </message>
    <message>
        <source>distance hyperfocale</source>
        <translation>hyperfocal distance</translation>
    </message>
    <message>
        <source>limite = distance de mise au point</source>
        <translation>limit = focus distance</translation>
    </message>
    <message>
        <source>Un boîtier par sa marque et son modèle (« Nikon D750 ») : son facteur de recadrage donne les côtés du format.</source>
        <translation>A camera body by its maker and model (&quot;Nikon D750&quot;): its crop factor gives the format&apos;s sides.</translation>
    </message>
    <message>
        <source>Format de l&apos;appareil %1 : %2 x %3 mm.</source>
        <translation>Format of the %1: %2 x %3 mm.</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas un appareil connu : le format reste le même.</source>
        <translation>&quot;%1&quot; is not a known camera: the format stays as it is.</translation>
    </message>
    <message>
        <source>La liste des appareils se charge…</source>
        <translation>Loading the list of cameras…</translation>
    </message>
    <message>
        <source>La liste des appareils n&apos;a pas pu être chargée.</source>
        <translation>The list of cameras could not be loaded.</translation>
    </message>
    <message>
        <source>Déposer des photos ici ou les choisir : elles sont lues dans le navigateur et ne sont envoyées nulle part. Une ligne par photo.</source>
        <translation>Drop photos here or choose them: they are read in the browser and sent nowhere. One row per photo.</translation>
    </message>
    <message>
        <source>Choisir des photos</source>
        <translation>Choose photos</translation>
    </message>
    <message>
        <source>Lecture de %1 photo(s)…</source>
        <translation>Reading %1 photo(s)…</translation>
    </message>
    <message>
        <source>%1 photo(s) lue(s).</source>
        <translation>%1 photo(s) read.</translation>
    </message>
    <message>
        <source>Le lecteur de photos n&apos;a pas pu être chargé.</source>
        <translation>The photo reader could not be loaded.</translation>
    </message>
    <message>
        <source>Format inconnu : donner --format ou --size.</source>
        <translation>Format unknown: give --format or --size.</translation>
    </message>
    <message>
        <source>Format inconnu : ni l&apos;appareil ni la photo ne donnent la taille du capteur.</source>
        <translation>Format unknown: neither the camera nor the photo gives the sensor&apos;s size.</translation>
    </message>
    <message>
        <source>lecture des photos indisponible</source>
        <translation>photo reading unavailable</translation>
    </message>
    <message>
        <source>Photo illisible : %1</source>
        <translation>Unreadable photo: %1</translation>
    </message>
    <message>
        <source>%1 : unité inconnue, ignorée.</source>
        <translation>%1: unknown unit, ignored.</translation>
    </message>
    <message>
        <source>Taille de l&apos;image en pixels inconnue : pas de format d&apos;après la photo.</source>
        <translation>Image size in pixels unknown: no format from the photo.</translation>
    </message>
    <message>
        <source>Distance approximative, lue dans les notes du fabricant (%1).</source>
        <translation>Approximate distance, read from the maker&apos;s notes (%1).</translation>
    </message>
    <message>
        <source>Format hors limites, ignoré.</source>
        <translation>Format out of range, ignored.</translation>
    </message>
    <message>
        <source>Focale inconnue.</source>
        <translation>Focal length unknown.</translation>
    </message>
    <message>
        <source>Ouverture inconnue.</source>
        <translation>Aperture unknown.</translation>
    </message>
    <message>
        <source>Distance de mise au point inconnue.</source>
        <translation>Focus distance unknown.</translation>
    </message>
    <message>
        <source>%1 : valeur hors limites, ignorée.</source>
        <translation>%1: value out of range, ignored.</translation>
    </message>
    <message>
        <source>%1 : type ou nombre de valeurs inattendu, ignoré.</source>
        <translation>%1: unexpected type or count of values, ignored.</translation>
    </message>
    <message>
        <source>fichier introuvable</source>
        <translation>file not found</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier</source>
        <translation>not a file</translation>
    </message>
    <message>
        <source>fichier impossible à ouvrir ou à lire</source>
        <translation>the file cannot be opened or read</translation>
    </message>
    <message>
        <source>fichier vide</source>
        <translation>empty file</translation>
    </message>
    <message>
        <source>fichier trop grand</source>
        <translation>file too large</translation>
    </message>
    <message>
        <source>type de fichier inconnu</source>
        <translation>unknown file type</translation>
    </message>
    <message>
        <source>fichier JPEG incomplet ou endommagé</source>
        <translation>incomplete or damaged JPEG file</translation>
    </message>
    <message>
        <source>fichier incomplet ou endommagé</source>
        <translation>incomplete or damaged file</translation>
    </message>
    <message>
        <source>métadonnées endommagées</source>
        <translation>damaged metadata</translation>
    </message>
    <message>
        <source>métadonnées trop grandes</source>
        <translation>metadata too large</translation>
    </message>
    <message>
        <source>cette édition est construite sans Exiv2</source>
        <translation>this edition is built without Exiv2</translation>
    </message>
</context>
<context>
    <name>results</name>
    <message>
        <source>Infini</source>
        <translation>Infinity</translation>
    </message>
    <message>
        <source>Infinie</source>
        <translation>Infinite</translation>
    </message>
</context>
<context>
    <name>window</name>
    <message>
        <source>Calculé</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Imposé</source>
        <translation>Imposed</translation>
    </message>
    <message>
        <source>Autre Format (mm)</source>
        <translation>Other format (mm)</translation>
    </message>
    <message>
        <source>Autre focale</source>
        <translation>Other focal length</translation>
    </message>
    <message>
        <source>Profondeur de champ.   Ver 1.5</source>
        <translation>Depth of field.   Ver 1.5</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source> Données de départ </source>
        <translation> Starting data </translation>
    </message>
    <message>
        <source>Format du capteur :</source>
        <translation>Sensor format:</translation>
    </message>
    <message>
        <source>Autre Format  (mm) :          L =                     H =</source>
        <translation>Other format  (mm):           L =                     H =</translation>
    </message>
    <message>
        <source>Longueur focale de l&apos;objectif :</source>
        <translation>Focal length of the lens:</translation>
    </message>
    <message>
        <source>Autre focale (mm) :</source>
        <translation>Other focal length (mm):</translation>
    </message>
    <message>
        <source>Ouverture sélectionnée :</source>
        <translation>Selected aperture:</translation>
    </message>
    <message>
        <source>Distance du sujet (mètres) :</source>
        <translation>Subject distance (metres):</translation>
    </message>
    <message>
        <source>Format du capteur</source>
        <translation>Sensor format</translation>
    </message>
    <message>
        <source>Longueur focale de l&apos;objectif</source>
        <translation>Focal length of the lens</translation>
    </message>
    <message>
        <source>Ouverture sélectionnée</source>
        <translation>Selected aperture</translation>
    </message>
    <message>
        <source>Distance du sujet (mètres)</source>
        <translation>Subject distance (metres)</translation>
    </message>
    <message>
        <source> Cercle de confusion  (mm) </source>
        <translation> Circle of confusion  (mm) </translation>
    </message>
    <message>
        <source>Cercle de confusion (mm)</source>
        <translation>Circle of confusion (mm)</translation>
    </message>
    <message>
        <source>Cercle de confusion imposé (mm)</source>
        <translation>Imposed circle of confusion (mm)</translation>
    </message>
    <message>
        <source>Autre focale (mm)</source>
        <translation>Other focal length (mm)</translation>
    </message>
    <message>
        <source>Autre format, L (mm)</source>
        <translation>Other format, L (mm)</translation>
    </message>
    <message>
        <source>Autre format, H (mm)</source>
        <translation>Other format, H (mm)</translation>
    </message>
    <message>
        <source> Données calculées </source>
        <translation> Computed data </translation>
    </message>
    <message>
        <source>Hyperfocale * :</source>
        <translation>Hyperfocal *:</translation>
    </message>
    <message>
        <source>Grandissement :</source>
        <translation>Magnification:</translation>
    </message>
    <message>
        <source>Champ Objet :</source>
        <translation>Object field:</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Zone de netteté :</source>
        <translation>Sharp from:</translation>
    </message>
    <message>
        <source>à</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Profondeur de champ :</source>
        <translation>Depth of field:</translation>
    </message>
    <message>
        <source>Cercle de confusion :</source>
        <translation>Circle of confusion:</translation>
    </message>
    <message>
        <source>Focale équivalente en 24/36 :</source>
        <translation>Equivalent focal in 24/36:</translation>
    </message>
    <message>
        <source>Vitesse min pour éviter le flou :</source>
        <translation>Slowest speed to avoid blur:</translation>
    </message>
    <message>
        <source>* plan net le plus proche pour une mise au point à l&apos;infini.</source>
        <translation>* nearest sharp plane when focused at infinity.</translation>
    </message>
    <message>
        <source>Zone de netteté, fin</source>
        <translation>Sharp zone, end</translation>
    </message>
    <message>
        <source>Hyperfocale</source>
        <translation>Hyperfocal distance</translation>
    </message>
    <message>
        <source>Zone de netteté, début</source>
        <translation>Sharp zone, start</translation>
    </message>
    <message>
        <source>Profondeur de champ</source>
        <translation>Depth of field</translation>
    </message>
    <message>
        <source>Cercle de confusion</source>
        <translation>Circle of confusion</translation>
    </message>
    <message>
        <source>Focale équivalente en 24/36</source>
        <translation>Equivalent focal length in 24/36</translation>
    </message>
    <message>
        <source>Vitesse min pour éviter le flou</source>
        <translation>Slowest shutter speed to avoid blur</translation>
    </message>
    <message>
        <source>Grandissement</source>
        <translation>Magnification</translation>
    </message>
    <message>
        <source>Champ objet, largeur</source>
        <translation>Object field, width</translation>
    </message>
    <message>
        <source>Champ objet, hauteur</source>
        <translation>Object field, height</translation>
    </message>
    <message>
        <source>&amp;Aide</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Valeurs par défaut</source>
        <translation>Default values</translation>
    </message>
    <message>
        <source>Valeur non calculable</source>
        <translation>Value cannot be computed</translation>
    </message>
    <message>
        <source>Format inconnu : le calculateur garde le sien.</source>
        <translation>Format unknown: the calculator keeps its own.</translation>
    </message>
    <message>
        <source>Focale inconnue : le calculateur garde la sienne.</source>
        <translation>Focal length unknown: the calculator keeps its own.</translation>
    </message>
    <message>
        <source>F/%1 lue : %2, la plus proche de la liste</source>
        <translation>F/%1 read: %2, the nearest in the list</translation>
    </message>
    <message>
        <source>Ouverture inconnue : le calculateur garde la sienne.</source>
        <translation>Aperture unknown: the calculator keeps its own.</translation>
    </message>
    <message>
        <source>Mise au point à l&apos;infini : le calculateur garde sa distance.</source>
        <translation>Focused at infinity: the calculator keeps its distance.</translation>
    </message>
    <message>
        <source>Distance inconnue : le calculateur garde la sienne.</source>
        <translation>Distance unknown: the calculator keeps its own.</translation>
    </message>
</context>
</TS>
