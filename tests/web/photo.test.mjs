// The page's Photo tool on the folder of photos the console's photo benchmark reads (written by
// calvora_photo_corpus: bodies, makers' notes, missing and absurd values, raw-sized TIFFs, and
// damaged files): the same rows as calvora-calc photo, byte for byte, a photo that cannot be
// read saying why in its row, with the console's reason; the EXIF reader fetched only once a
// photo is read; no request carrying a photo; the drop zone, the file input and the table as a
// person meets them; in English, no French word.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { frenchWordsIn } from "./french-words.mjs";
import { CALVORA_CALC, ROOT, siteInBrowser } from "./harness.mjs";

const CORPUS = process.env.CALVORA_PHOTO_CORPUS ?? join(ROOT, "build/dev/testing/calvora_photo_corpus");
const openPage = siteInBrowser();

let folder = "";
let names = [];
before(() => {
  folder = mkdtempSync(join(tmpdir(), "calvora-photos-"));
  // 40 photos, the last 3 TIFFs of 2 MB, and the hand-made cases.
  const made = spawnSync(CORPUS, [folder, "40", "3", "2000000", "cases"]);
  assert.equal(made.status, 0, `${CORPUS}: ${made.stderr}`);
  names = readdirSync(folder).sort();
});
after(() => rmSync(folder, { recursive: true, force: true }));

// calvora-calc photo on the files, by their names, in the folder.
function consoleRows(args) {
  const run = spawnSync(CALVORA_CALC, ["photo", ...args, "--", ...names], { cwd: folder, maxBuffer: 1 << 26 });
  assert.ok(run.status === 0 || run.status === 1, String(run.stderr));
  return run.stdout.toString();
}

// The page (`options` as openPage takes them), with what it copies caught, and the files given to
// its file input.
async function pageWithPhotos(files, options) {
  const page = await openPage(options);
  await page.evaluate(() => {
    window.__copied = [];
    navigator.clipboard.writeText = async (text) => window.__copied.push(text);
  });
  await page.waitForSelector("#photo-files");
  const input = await page.$("#photo-files");
  await input.uploadFile(...files.map((name) => join(folder, name)));
  await page.waitForFunction((n) => document.getElementById("planning-photo-status").textContent.startsWith(`${n} photo`), {}, files.length);
  return page;
}

// The table's rows as the console's CSV lines, its headings first.
async function shownLines(page) {
  return page.$eval("#planning-photo-result table", (table) => {
    const line = (cells) => [...cells].map((c) => c.textContent).join(";");
    return [line(table.querySelectorAll("thead th")), ...[...table.querySelectorAll("tbody tr")].map((r) => line(r.cells))];
  });
}

// Lines that differ.
function differences(page, desktop) {
  const a = page.trimEnd().split("\n"), b = desktop.trimEnd().split("\n");
  assert.equal(a.length, b.length, `${a.length} lines on the page, ${b.length} on the console`);
  return a.flatMap((line, k) => (line === b[k] ? [] : [`page:    ${line}\nconsole: ${b[k]}`]));
}

describe("the Photo tool", () => {
  it("gives every photo calvora-calc photo's row, and copies them as it writes them", async () => {
    const page = await pageWithPhotos(names);
    const headings = (await shownLines(page))[0].split(";");
    const fields = consoleRows(["--csv"]).split("\n")[0].split(";");
    assert.equal(headings.length, fields.length);
    // On screen, where no option can be given, an unknown format is said without the console's.
    const desktop = consoleRows(["--csv"]).split("\n").slice(1).join("\n")
      .replaceAll("Format inconnu : donner --format ou --size.",
        "Format inconnu : ni l'appareil ni la photo ne donnent la taille du capteur.");
    const shown = (await shownLines(page)).slice(1).join("\n");
    assert.deepEqual(differences(shown, desktop), []);
    assert.doesNotMatch(shown, /--/);
    // Bodies found in the page's table of Lensfun's, as the console finds them in Lensfun.
    assert.match(shown, /;lensfun;/);

    await page.click("#planning-photo-csv");
    await page.waitForFunction(() => window.__copied.length === 1);
    const copied = await page.evaluate(() => window.__copied[0]);
    assert.deepEqual(differences(copied, consoleRows(["--csv"])), []);
    // In feet (shown in feet and inches, as every tool of the page shows them), the copy is the
    // console's with --units ft; the choice is the page's again after.
    await page.select("#planning-units", "ft");
    await page.click("#planning-photo-csv");
    await page.waitForFunction(() => window.__copied.length === 2);
    assert.deepEqual(differences(await page.evaluate(() => window.__copied[1]), consoleRows(["--csv", "--units", "ft"])), []);
    assert.match((await shownLines(page)).join("\n"), /;1 ft 1,1 in;SubjectDistance;/);
    await page.select("#planning-units", "m");
    // The damaged photos said so in words, each in its own row, the others read.
    for (const [name, why] of [["case_empty.jpg", "fichier vide"], ["case_text.jpg", "type de fichier inconnu"],
      ["case_truncated.jpg", "fichier JPEG incomplet ou endommagé"]]) {
      assert.match(copied, new RegExp(`^${name};+Photo illisible : ${why}$`, "m"));
    }
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  it("in feet when feet are chosen, as calvora-calc photo --units ft", async () => {
    const page = await pageWithPhotos(names);
    await page.select("#planning-units", "ft");
    await page.waitForFunction(() => / ft/.test(document.querySelector("#planning-photo-result table").textContent));
    const shown = (await shownLines(page)).slice(1).join("\n");
    assert.doesNotMatch(shown, /[0-9] m\b/);
    await page.click("#planning-photo-csv");
    await page.waitForFunction(() => window.__copied.length === 1);
    const copied = await page.evaluate(() => window.__copied[0]);
    assert.deepEqual(differences(copied, consoleRows(["--csv", "--units", "ft"])), []);
    // The choice is kept: metres again for the tests after.
    await page.select("#planning-units", "m");
    await page.close();
  });

  it("fetches its reader only to read a photo, and sends no photo anywhere", async () => {
    const page = await openPage();
    const requests = [];
    page.on("request", (r) => requests.push({ url: r.url(), method: r.method(), body: r.postData() ?? "" }));
    await page.waitForSelector("#photo-files");
    const loaded = () => page.evaluate(() => performance.getEntriesByType("resource").map((e) => new URL(e.name).pathname));
    assert.ok(!(await loaded()).some((path) => path.includes("exifr") || path.includes("photo-reader")));
    const photo = "photo_1000.jpg";
    await (await page.$("#photo-files")).uploadFile(join(folder, photo));
    await page.waitForSelector("#planning-photo-result table");
    assert.ok((await loaded()).some((path) => path.endsWith("/js/vendor/exifr.mjs")));
    const bytes = readFileSync(join(folder, photo)).toString("latin1");
    const site = new URL(openPage.site().url).origin;
    for (const request of requests) {
      assert.equal(request.method, "GET", request.url);
      assert.equal(request.body, "", request.url);
      assert.equal(new URL(request.url).origin, site, request.url);
      assert.ok(!request.url.includes(photo), request.url);
    }
    // Nor did the server get anything but its own files asked for.
    assert.ok(openPage.served().every(({ path }) => !path.includes(photo) && !path.includes(bytes.slice(0, 16))));
    await page.close();
  });

  it("is reached by the keyboard, with a label, a table with headings and what it did said", async () => {
    const page = await pageWithPhotos(["photo_1000.jpg", "case_text.jpg", "photo_1002.jpg"]);
    const facts = await page.evaluate(() => {
      const input = document.getElementById("photo-files");
      const table = document.querySelector("#planning-photo-result table");
      return {
        label: document.querySelector(`label[for=${input.id}]`)?.textContent,
        hint: document.getElementById(input.getAttribute("aria-describedby"))?.textContent,
        caption: table.caption.textContent,
        headings: [...table.querySelectorAll("thead th[scope=col]")].length,
        rows: table.querySelectorAll("tbody tr").length,
        status: document.getElementById("planning-photo-status").getAttribute("role"),
      };
    });
    assert.equal(facts.label, "Choisir des photos");
    assert.match(facts.hint, /ne sont envoyées nulle part/);
    assert.equal(facts.caption, "Photos lues");
    assert.equal(facts.headings, 15);
    assert.equal(facts.rows, 3);
    assert.equal(facts.status, "status");
    // The file input is in the keyboard's order, and Space on it opens the browser's chooser.
    await page.focus("#photo-files");
    await page.keyboard.press("Tab");
    assert.equal(await page.evaluate(() => document.activeElement.id), "planning-photo-clear");
    await page.keyboard.down("Shift");
    await page.keyboard.press("Tab");
    await page.keyboard.up("Shift");
    assert.equal(await page.evaluate(() => document.activeElement.id), "photo-files");
    // The chooser is watched for before the key (the watch takes a moment to be set up).
    const choosing = page.waitForFileChooser({ timeout: 5000 });
    await new Promise((done) => setTimeout(done, 200));
    await page.keyboard.press("Space");
    const chooser = await choosing;
    assert.equal(chooser.isMultiple(), true);
    await chooser.accept([join(folder, "photo_1003.jpg")]);
    await page.waitForFunction(() => document.querySelectorAll("#planning-photo-result tbody tr").length === 4);
    // Emptied, the list has no table and its button waits for photos.
    await page.click("#planning-photo-clear");
    assert.equal(await page.$("#planning-photo-result table"), null);
    assert.equal(await page.$eval("#planning-photo-clear", (b) => b.disabled), true);
    await page.close();
  });

  it("survives photos damaged byte by byte: each gets a row, none stops the others", async () => {
    // Bytes changed at random in the tags of photos with makers' notes, a TIFF and a plain JPEG.
    let seed = 12345;
    const random = (n) => ((seed = (seed * 1103515245 + 12345) % 2147483648) % n);
    const damaged = join(folder, "damaged");
    mkdirSync(damaged);
    const files = [];
    for (const source of ["case_nikon_lens.jpg", "case_olympus.jpg", "case_casio.jpg", "photo_1013.jpg", "photo_1018.jpg", "case_looping.tif"]) {
      const bytes = readFileSync(join(folder, source));
      for (let k = 0; k < 25; ++k) {
        const copy = Buffer.from(bytes);
        for (let n = 0; n < 1 + random(8); ++n) copy[random(Math.min(copy.length, 400))] = random(256);
        const name = `${k}_${source}`;
        writeFileSync(join(damaged, name), copy);
        files.push(join(damaged, name));
      }
    }
    const page = await openPage();
    await page.waitForSelector("#photo-files");
    await (await page.$("#photo-files")).uploadFile(...files);
    await page.waitForFunction((n) => document.getElementById("planning-photo-status").textContent.startsWith(`${n} photo`), { timeout: 60000 }, files.length);
    assert.equal(await page.$$eval("#planning-photo-result tbody tr", (rows) => rows.length), files.length);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  it("speaks English on an English page, as the desktop's tool does, its figures with a point", async () => {
    const page = await openPage({ language: "en-GB" });
    await page.waitForSelector("#photo-files");
    await (await page.$("#photo-files")).uploadFile(join(folder, "photo_1000.jpg"));
    await page.waitForSelector("#planning-photo-result table");
    const shown = await page.evaluate(() => ({
      label: document.querySelector("label[for=photo-files]").textContent,
      title: document.getElementById("planning-photo-title").textContent,
      rows: Object.fromEntries([...document.querySelectorAll("#planning-photo-result tr")].map((r) => [r.cells[0].textContent, r.cells[1].textContent])),
    }));
    assert.equal(shown.label, "Choose photos");
    assert.equal(shown.rows["Focused at"], "0.3333 m");
    assert.equal(shown.rows["Aperture N"], "1.4");
    await page.close();
  });

  it("says in English why a photo cannot be read, the tool without a French word", async () => {
    // Named in English: the names are shown, and "case" is a French word too.
    mkdirSync(join(folder, "english"));
    const named = { "empty.jpg": "case_empty.jpg", "text.jpg": "case_text.jpg", "cut.jpg": "case_truncated.jpg" };
    for (const [name, source] of Object.entries(named)) writeFileSync(join(folder, "english", name), readFileSync(join(folder, source)));
    const page = await pageWithPhotos(["photo_1000.jpg", ...Object.keys(named).map((name) => join("english", name))], { language: "en-GB" });
    const shown = await page.evaluate(() => {
      const tool = document.getElementById("planning-photo");
      const texts = [tool.innerText];
      for (const e of tool.querySelectorAll("*")) {
        for (const name of ["aria-label", "title", "placeholder"]) if (e.getAttribute(name)) texts.push(e.getAttribute(name));
      }
      return { texts, warnings: [...tool.querySelectorAll("tbody tr")].map((r) => r.cells[r.cells.length - 1].textContent) };
    });
    assert.deepEqual(shown.warnings.slice(1), ["Unreadable photo: empty file", "Unreadable photo: unknown file type",
      "Unreadable photo: incomplete or damaged JPEG file"]);
    for (const text of shown.texts) assert.deepEqual(frenchWordsIn(text), [], text);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  it("reads dropped photos as chosen ones, and leaves other drops alone", async () => {
    const page = await openPage();
    await page.waitForSelector("#planning-photo-drop");
    const rows = await page.evaluate(async (bytes) => {
      const drop = document.getElementById("planning-photo-drop");
      const data = new DataTransfer();
      data.items.add(new File([Uint8Array.from(atob(bytes), (c) => c.charCodeAt(0))], "dropped.jpg", { type: "image/jpeg" }));
      drop.dispatchEvent(new DragEvent("drop", { dataTransfer: data, bubbles: true, cancelable: true }));
      const text = new DataTransfer();
      text.setData("text/plain", "not a photo");
      drop.dispatchEvent(new DragEvent("drop", { dataTransfer: text, bubbles: true, cancelable: true }));
      for (let k = 0; k < 100 && !document.querySelector("#planning-photo-result table"); ++k) await new Promise((r) => setTimeout(r, 50));
      return [...document.querySelectorAll("#planning-photo-result tbody td")].map((cell) => cell.textContent);
    }, readFileSync(join(folder, "photo_1000.jpg")).toString("base64"));
    // One photo, its row read down: its name first, then its camera.
    assert.deepEqual(rows.slice(0, 2), ["dropped.jpg", "NIKON CORPORATION NIKON D750"]);
    await page.close();
  });
});
