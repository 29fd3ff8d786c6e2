// Reads a photo's tags in the browser, for the Photo tool: never sent anywhere. exifr (vendored
// from npm at build time) finds the Exif data in the file (JPEG, TIFF and the raws built on it,
// HEIF, PNG) and reads only the parts of a large file it needs; this module takes each tag the
// rules read as recorded (its type, count and first values, a rational as its two terms), the
// image's size in pixels as Exiv2 gives it to the console, and the makers' focus distances the
// console decodes (photo-makers.js). The rules themselves run in the engine.
import { Exifr, segmentParsers } from "./vendor/exifr.mjs";
import { makerTags } from "./photo-makers.js";
import { entryAt, numbersOf, textOf, TiffView } from "./photo-tiff.js";

// The tags the rules read, by exifr's block and tag number, under Exiv2's keys.
const KEYS = {
  exif: {
    0x920a: "Exif.Photo.FocalLength",
    0x829d: "Exif.Photo.FNumber",
    0x9202: "Exif.Photo.ApertureValue",
    0x9206: "Exif.Photo.SubjectDistance",
    0xa405: "Exif.Photo.FocalLengthIn35mmFilm",
    0xa20e: "Exif.Photo.FocalPlaneXResolution",
    0xa20f: "Exif.Photo.FocalPlaneYResolution",
    0xa210: "Exif.Photo.FocalPlaneResolutionUnit",
    0xa002: "Exif.Photo.PixelXDimension",
    0xa003: "Exif.Photo.PixelYDimension",
    0x927c: "MakerNote",
  },
  ifd0: {
    0x010f: "Make",
    0x0110: "Model",
    0x00fe: "NewSubfileType",
    0x0100: "ImageWidth",
    0x0101: "ImageLength",
    0x014a: "SubIFDs",
    0x0201: "JPEGInterchangeFormat",
  },
};

// exifr's TIFF parser, which also notes where each tag the rules read is, as recorded.
const Tiff = segmentParsers.get("tiff");
class RecordingTiff extends Tiff {
  recorded = { ifd0: new Map(), exif: new Map() };

  parseTag(offset, tag, blockKey) {
    const block = this.recorded[blockKey];
    if (block && KEYS[blockKey][tag] && !block.has(tag)) {
      // The first of a repeated tag, as the console takes it.
      block.set(tag, entryAt(this.chunk.dataView, offset, this.chunk.le, 0));
    }
    try {
      return super.parseTag(offset, tag, blockKey);
    } catch {
      return undefined;  // a damaged entry leaves the others
    }
  }
}
segmentParsers.set("tiff", RecordingTiff);

const OPTIONS = {
  ifd0: true, exif: true, gps: false, interop: false, ifd1: false,
  xmp: false, icc: false, iptc: false, jfif: false, ihdr: false,
  makerNote: true, userComment: false,
  translateKeys: false, translateValues: false, reviveValues: false, sanitize: false,
  mergeOutput: false, silentErrors: true,
};

// A JPEG that ends or breaks before its scan, as jpegFrame finds it.
class UnreadableJpeg extends Error {}

// A JPEG's segments read as Exiv2 reads them, one after the other up to the start of its scan:
// its frame size (the first SOFn marker's); a file that ends before is refused, as Exiv2 refuses
// it.
async function jpegFrame(file) {
  let at = 2;
  let frame = null;
  for (;;) {
    const head = new DataView(await file.slice(at, at + 9).arrayBuffer());
    if (head.byteLength < 2 || head.getUint8(0) !== 0xff) throw new UnreadableJpeg();
    const marker = head.getUint8(1);
    if (marker === 0xff) {
      at += 1;  // fill byte
      continue;
    }
    if (marker === 0xd9 || marker === 0xda) return frame ?? {};  // end of image, start of scan
    if (head.byteLength < 4) throw new UnreadableJpeg();
    const length = head.getUint16(2);
    if (length < 2 || at + 2 + length > file.size) throw new UnreadableJpeg();
    if (!frame && marker >= 0xc0 && marker <= 0xcf && ![0xc4, 0xc8, 0xcc].includes(marker) && head.byteLength >= 9) {
      frame = { width: head.getUint16(7), height: head.getUint16(5) };
    }
    at += 2 + length;
  }
}

// A TIFF's image size, from the directory Exiv2 takes for the primary image: the first of IFD0
// and its sub-directories whose NewSubfileType is 0 (one that is not a JPEG preferred), else IFD0.
async function tiffSize(tiff, ifd0) {
  const candidates = [ifd0];
  const sub = ifd0.get(0x014a);
  if (sub) {
    const { numbers } = (await numbersOf(tiff, sub)) ?? { numbers: [] };
    for (let k = 0; k < numbers.length; k += 2) {
      const entries = await tiff.entries(numbers[k]);
      candidates.push(new Map(entries.map((e) => [e.tag, e])));
    }
  }
  let primary = ifd0;
  for (const ifd of candidates) {
    const kind = ifd.get(0x00fe);
    if (!kind || (await numbersOf(tiff, kind))?.numbers[0] !== 0) continue;
    primary = ifd;
    if (!ifd.has(0x0201)) break;
  }
  const width = primary.get(0x0100), height = primary.get(0x0101);
  if (!width || !height) return null;
  const [w, h] = [(await numbersOf(tiff, width))?.numbers[0], (await numbersOf(tiff, height))?.numbers[0]];
  return w > 0 && h > 0 ? { width: w, height: h } : null;
}

// The photo `file` (a File) as the engine takes it: {name, make, model, width, height, tags},
// or {name, failure} with the name of the reason, which the engine words (photo/photo_failure.h).
export async function readPhoto(file) {
  const name = file.name;
  try {
    const reader = new Exifr(OPTIONS);
    await reader.read(file);
    await reader.parse();
    const parser = reader.parsers.tiff;
    const facts = { name, make: "", model: "", tags: [] };
    if (reader.file.jpeg) Object.assign(facts, await jpegFrame(file));
    if (!parser) return facts;
    const tiff = new TiffView(parser.chunk, reader.file);
    const { ifd0, exif } = parser.recorded;
    if (ifd0.has(0x010f)) facts.make = await textOf(tiff, ifd0.get(0x010f));
    if (ifd0.has(0x0110)) facts.model = await textOf(tiff, ifd0.get(0x0110));
    if (reader.file.tiff && !isCanonRaw(tiff)) {
      const size = await tiffSize(tiff, ifd0);
      if (size) Object.assign(facts, size);
    }
    for (const [tag, entry] of exif) {
      const key = KEYS.exif[tag];
      if (key === "MakerNote") continue;
      const values = await numbersOf(tiff, entry);
      if (values) facts.tags.push({ key, type: entry.type, ...values });
    }
    if (exif.has(0x927c)) facts.tags.push(...(await makerTags(tiff, exif.get(0x927c), facts.make)));
    return facts;
  } catch (error) {
    return { name, failure: failureOf(file, error) };
  }
}

// A Canon raw (CR2): Exiv2 gives it no image size of its own, only the Exif's.
function isCanonRaw(tiff) {
  return tiff.chunk.byteLength >= 10 && tiff.chunk.getUint16(8, false) === 0x4352;
}

// Why a photo could not be read, by the engine's name of the reason: exifr's failures and the
// scripts' own said as what they mean for the photo, never in exifr's words.
function failureOf(file, error) {
  if (file.size === 0) return "empty";
  // The browser's own, when the file went away or cannot be read since it was chosen.
  if (error?.name === "NotFoundError") return "not-found";
  if (error?.name === "NotReadableError") return "cannot-open";
  if (error instanceof UnreadableJpeg) return "damaged-jpeg";
  if (/Unknown file format/i.test(String(error?.message ?? error))) return "unknown-type";
  return "damaged-metadata";
}
