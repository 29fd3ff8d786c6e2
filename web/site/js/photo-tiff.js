// A photo's Exif data as TIFF directories and entries, for the Photo tool's reader: where each
// entry's values are and what they are as recorded, read from the file only as far as needed.

// The size in bytes of one value of each TIFF type; an unknown type counts one byte, as Exiv2
// reads it.
const SIZES = [1, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8, 4];
const RATIONALS = [5, 10];
const SIGNED = { 6: [1, true], 8: [2, true], 9: [4, true] };
// The rules want one value; a few more tell a wrong count.
const KEPT = 4;

// A view of the Exif (TIFF) data with where each entry's values are: `bytes(at, n)` gives them,
// reading them from the file first where exifr has not yet.
export class TiffView {
  constructor(chunk, file) {
    this.chunk = chunk;
    this.file = file;
    this.le = chunk.le;
  }

  // The Exif data's length: the file's for a TIFF, the segment's in another file.
  get length() {
    return this.chunk === this.file && this.file.size !== undefined ? this.file.size : this.chunk.byteLength;
  }

  async bytes(at, n) {
    if (at < 0 || n < 0) return null;
    if (this.chunk === this.file && this.file.chunked) {
      if (this.file.size !== undefined && at + n > this.file.size) return null;
      await this.file.ensureChunk(at, n);
    }
    if (at + n > this.chunk.byteLength) return null;
    return new DataView(this.chunk.buffer, this.chunk.byteOffset + at, n);
  }

  // The entries of the directory at `at`: {tag, type, count, at (of the values), size}.
  async entries(at, le = this.le, base = 0) {
    const head = await this.bytes(base + at, 2);
    if (!head) return [];
    const n = head.getUint16(0, le);
    const body = await this.bytes(base + at + 2, n * 12);
    if (!body) return [];
    const list = [];
    for (let k = 0; k < n; ++k) list.push(entryAt(body, k * 12, le, base));
    return list;
  }
}

export function entryAt(view, offset, le, base) {
  const type = view.getUint16(offset + 2, le);
  const count = view.getUint32(offset + 4, le);
  const size = (SIZES[type] ?? 1) * count;
  const at = size <= 4 ? null : base + view.getUint32(offset + 8, le);
  // Values of four bytes or fewer stand in the entry itself.
  const inline = size <= 4 ? new DataView(view.buffer, view.byteOffset + offset + 8, 4) : null;
  return { tag: view.getUint16(offset, le), type, count, size, at, inline };
}

// The entry's values as the engine takes them: [num, den, num, den...] for its first few.
// As Exiv2 reads an entry whose values do not fit in the data: none when they are larger than
// all of it (null: the tag is skipped), a count of 0 when they start or run past its end.
export async function numbersOf(tiff, entry, le = tiff.le) {
  if (entry.size > tiff.length) return null;
  if (entry.at !== null && entry.at + entry.size > tiff.length) return { count: 0, numbers: [] };
  const n = Math.min(entry.count, KEPT);
  const one = SIZES[entry.type] ?? 1;
  const view = entry.inline ?? (await tiff.bytes(entry.at, Math.min(entry.size, n * one)));
  // Values beyond the data are dropped, as Exiv2 truncates such an entry.
  if (!view) return { count: 0, numbers: [] };
  const numbers = [];
  for (let k = 0; k < n; ++k) {
    const at = k * one;
    if (RATIONALS.includes(entry.type)) {
      const signed = entry.type === 10;
      const get = (o) => (signed ? view.getInt32(o, le) : view.getUint32(o, le));
      numbers.push(get(at), get(at + 4));
    } else {
      numbers.push(integerAt(view, at, entry.type, le), 1);
    }
  }
  return { count: entry.count, numbers };
}

function integerAt(view, at, type, le) {
  const [bytes, signed] = SIGNED[type] ?? [SIZES[type] ?? 1, false];
  if (type === 11) return Math.trunc(view.getFloat32(at, le));
  if (type === 12) return Math.trunc(view.getFloat64(at, le));
  if (bytes === 2) return signed ? view.getInt16(at, le) : view.getUint16(at, le);
  if (bytes === 4) return signed ? view.getInt32(at, le) : view.getUint32(at, le);
  return signed ? view.getInt8(at) : view.getUint8(at);
}

// A text as Exiv2 gives an Ascii tag: up to its first NUL, trailing blanks removed.
export async function textOf(tiff, entry) {
  const view = entry.inline ?? (await tiff.bytes(entry.at, entry.size));
  if (!view) return "";
  const bytes = new Uint8Array(view.buffer, view.byteOffset, Math.min(entry.size, view.byteLength));
  const end = bytes.indexOf(0);
  return new TextDecoder().decode(end < 0 ? bytes : bytes.subarray(0, end)).replace(/ +$/, "");
}
