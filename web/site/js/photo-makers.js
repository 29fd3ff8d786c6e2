// The makers' focus distances in a photo's MakerNote, under the keys Exiv2 gives them on the
// console (photo/maker_distances.h): the maker is told by the Make tag and the note's header as
// Exiv2 tells it, and each value is taken as recorded; the engine decodes it.
//   Canon    plain directory, offsets from the Exif data's start: ShotInfo (0x0004), its 20th
//            Short, Exif.CanonSi.SubjectDistance
//   Nikon    "Nikon\0" and a TIFF header of its own (Nikon3), or a plain directory (Nikon1):
//            FocusDistance (0x0085); LensData (0x0098) where it is not enciphered (from its
//            version 0201 on, a note holding the camera's serial number and shutter count
//            enciphers it with Nikon's tables, which the page does not carry: no distance then)
//   Olympus  "OLYMPUS\0II" (offsets from the note) or "OLYMP\0" (from the Exif data): FocusInfo
//            (0x2050), its FocusDistance (0x0305)
//   Casio    "QVC\0\0\0" and a big-endian directory (Casio2): ObjectDistance (0x2022); else a
//            plain directory (Casio): ObjectDistance (0x0006)
import { numbersOf } from "./photo-tiff.js";

const ascii = (view, at, n) => String.fromCharCode(...new Uint8Array(view.buffer, view.byteOffset + at, n));

// A tag of a maker's directory as the engine takes it.
async function tagOf(tiff, key, entry, le) {
  const values = await numbersOf(tiff, entry, le);
  return values ? [{ key, type: entry.type, ...values }] : [];
}

// Nikon's lens data versions, with the group Exiv2 0.27 reads them as and where the focus
// distance stands in them.
const NIKON_LENS = {
  "0101": ["NikonLd2", 9], "0201": ["NikonLd2", 9], "0202": ["NikonLd2", 9], "0203": ["NikonLd2", 9],
  "0204": ["NikonLd3", 10], "0800": ["NikonLd4", 11], "0801": ["NikonLd4", 11], "0802": ["NikonLd4", 11],
};

async function nikon(tiff, entries, le, group) {
  const tags = [];
  const byTag = new Map(entries.map((e) => [e.tag, e]));
  const distance = byTag.get(0x0085);
  if (distance) tags.push(...(await tagOf(tiff, `Exif.${group}.FocusDistance`, distance, le)));
  const lens = byTag.get(0x0098);
  if (group === "Nikon3" && lens && lens.size >= 4) {
    const data = lens.inline ?? (await tiff.bytes(lens.at, lens.size));
    const version = data ? ascii(data, 0, 4) : "";
    const [ld, at] = NIKON_LENS[version] ?? [];
    // Enciphered from version 0201 on when the note has both keys.
    const enciphered = version !== "0101" && byTag.has(0x001d) && byTag.has(0x00a7);
    if (ld && !enciphered && lens.size > at) {
      tags.push({ key: `Exif.${ld}.FocusDistance`, type: 1, count: 1, numbers: [data.getUint8(at), 1] });
    }
  }
  return tags;
}

// The maker's tags of the MakerNote `note` (an entry of the Exif directory), for a photo whose
// Make is `make`.
export async function makerTags(tiff, note, make) {
  if (note.size < 18 || note.at === null) return [];
  const head = await tiff.bytes(note.at, Math.min(note.size, 18));
  if (!head) return [];
  try {
    if (make.startsWith("Canon")) {
      const shot = (await tiff.entries(note.at)).find((e) => e.tag === 0x0004);
      if (!shot || shot.type !== 3 || shot.count < 20) return [];
      const entry = { type: 3, count: 1, size: 2, at: (shot.at ?? 0) + 19 * 2, inline: null };
      if (shot.inline) return [];
      return tagOf(tiff, "Exif.CanonSi.SubjectDistance", entry, tiff.le);
    }
    if (make.startsWith("NIKON")) {
      if (ascii(head, 0, 6) !== "Nikon\0") return nikon(tiff, await tiff.entries(note.at), tiff.le, "Nikon1");
      const le = ascii(head, 10, 2) === "II";
      if (head.getUint16(12, le) !== 0x2a) return [];  // Nikon2's notes hold no distance
      const base = note.at + 10;
      return nikon(tiff, await tiff.entries(head.getUint32(14, le), le, base), le, "Nikon3");
    }
    if (make.startsWith("OLYMPUS")) {
      const modern = ascii(head, 0, 8) === "OLYMPUS\0";
      const le = modern ? ascii(head, 8, 2) === "II" : tiff.le;
      const base = modern ? note.at : 0;
      const first = modern ? 12 : note.at + 8 - base;
      const info = (await tiff.entries(first, le, base)).find((e) => e.tag === 0x2050);
      if (!info || info.count !== 1 || ![4, 13].includes(info.type)) return [];
      const sub = info.inline.getUint32(0, le);
      const distance = (await tiff.entries(sub, le, base)).find((e) => e.tag === 0x0305);
      return distance ? tagOf(tiff, "Exif.OlympusFi.FocusDistance", distance, le) : [];
    }
    if (make.startsWith("CASIO")) {
      const modern = ascii(head, 0, 6) === "QVC\0\0\0";
      const [le, first, tag, key] = modern ? [false, note.at + 6, 0x2022, "Exif.Casio2.ObjectDistance"] : [tiff.le, note.at, 0x0006, "Exif.Casio.ObjectDistance"];
      const distance = (await tiff.entries(first, le)).find((e) => e.tag === tag);
      return distance ? tagOf(tiff, key, distance, le) : [];
    }
  } catch {
    // A damaged note gives no distance; the photo's other tags stand.
  }
  return [];
}
