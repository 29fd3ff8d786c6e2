// What every browser test needs: the built site served on a loopback port, Debian's Chromium
// driven headless by puppeteer-core with a fresh profile, and the desktop calvora-calc.
import { execFileSync, spawnSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, existsSync } from "node:fs";
import { createServer } from "node:http";
import { tmpdir } from "node:os";
import { extname, join, normalize, resolve } from "node:path";
import { after, before } from "node:test";
import puppeteer from "puppeteer-core";
import { nodeEngine as nodeEngineOf } from "../../web/node_engine.mjs";

export const ROOT = resolve(import.meta.dirname, "../..");
export const SITE = process.env.CALVORA_SITE ?? join(ROOT, "build/web/site");
export const CALVORA_CALC = process.env.CALVORA_CALC ?? join(ROOT, "build/dev/console/calvora-calc");

const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".css": "text/css",
  ".js": "text/javascript",
  ".mjs": "text/javascript",
  ".wasm": "application/wasm",
  ".webmanifest": "application/manifest+json",
  ".svg": "image/svg+xml",
  ".png": "image/png",
  ".rtf": "application/rtf",
};

// Serves the site on 127.0.0.1 and counts the bytes of each response. While `offline` is set,
// every connection is cut as a missing network would: a page's offline mode does not hold for
// its service worker, which must then do without the server.
export async function serveSite(site = SITE) {
  if (!existsSync(join(site, "index.html"))) throw new Error(`no site in ${site}: run scripts/web.sh build`);
  const served = [];
  const state = { offline: false };
  const server = createServer((request, response) => {
    if (state.offline) return request.socket.destroy();
    const path = normalize(decodeURIComponent(new URL(request.url, "http://x").pathname));
    const file = join(site, path.endsWith("/") ? join(path, "index.html") : path);
    if (!file.startsWith(site)) return response.writeHead(403).end();
    try {
      const body = readFileSync(file);
      served.push({ path, bytes: body.length });
      response.writeHead(200, { "Content-Type": TYPES[extname(file)] ?? "application/octet-stream" });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((done) => server.listen(0, "127.0.0.1", done));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    served,
    set offline(cut) {
      state.offline = cut;
    },
    close: () => new Promise((done) => server.close(done)),
  };
}

// The built site's engine, run under node as the site's build runs it.
export const nodeEngine = (site = SITE) => nodeEngineOf(site);

// Profiles not yet removed by their browser's close, removed when node exits: a test or bench
// that fails before closing its browser leaves nothing behind.
const profiles = new Set();
process.on("exit", () => {
  for (const profile of profiles) {
    try {
      rmSync(profile, { recursive: true, force: true });
    } catch {
      // A browser still writing there as it is killed: nothing more to do at exit.
    }
  }
});

export async function launchBrowser(language = "fr-FR", { scrollBars = false } = {}) {
  const profile = mkdtempSync(join(tmpdir(), "calvora-chromium-"));
  profiles.add(profile);
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
    headless: true,
    // Scroll bars that take room, as a desktop's do; else none, as puppeteer has it.
    ignoreDefaultArgs: scrollBars ? ["--hide-scrollbars"] : [],
    args: [
      "--no-sandbox",
      "--disable-gpu",
      "--no-first-run",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
      // Each new window would load the browser's own WebUI omnibox popup, hundreds of files
      // competing with the page for the machine's cores.
      "--disable-features=WebUIOmniboxPopup",
      `--lang=${language}`,
      `--user-data-dir=${profile}`,
    ],
    env: { ...process.env, LANGUAGE: language.replace("-", "_") },
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    rmSync(profile, { recursive: true, force: true });
    profiles.delete(profile);
  };
  return browser;
}

// A new page in `context`. Chromium now and then refuses to open a target just after another of
// the same context has closed ("Session with given id not found"): asked again a moment later.
export async function newPageIn(context) {
  for (let tries = 1; ; ++tries) {
    try {
      return await context.newPage();
    } catch (error) {
      if (tries === 5 || !/Session with given id not found/.test(error.message)) throw error;
      await new Promise((done) => setTimeout(done, 200 * tries));
    }
  }
}

// Serves the site and starts a browser for one test file, both closed after it: the object
// returned holds them as `site` and `browser` while the file's tests run.
export function servedSite() {
  const held = {};
  before(async () => {
    held.site = await serveSite();
    held.browser = await launchBrowser();
  });
  after(async () => {
    await held.browser?.close();
    await held.site?.close();
  });
  return held;
}

// The same, as a function that opens a fresh window on the site; its `served()` lists the
// requests the server has answered.
export function siteInBrowser() {
  const held = servedSite();
  const open = (options) => openWindow(held.browser, held.site.url, options);
  open.served = () => held.site.served;
  open.site = () => held.site;
  return open;
}

export async function openWindow(browser, url, { width = 1100, height = 800, language = "fr-FR" } = {}) {
  const page = await browser.newPage();
  await page.setViewport({ width, height });
  await emulateLanguage(page, language);
  const errors = [];
  page.on("pageerror", (e) => errors.push(e.message));
  page.errors = errors;
  await page.goto(url);
  await waitForResults(page);
  return page;
}

// The browser's language as the page reads it (headless Chromium ignores --lang), or its list of
// languages, the first one its language; it holds for every later load of the page.
export async function emulateLanguage(page, language) {
  await page.evaluateOnNewDocument((languages) => {
    Object.defineProperty(navigator, "language", { get: () => languages[0] });
    Object.defineProperty(navigator, "languages", { get: () => languages });
  }, [].concat(language));
}

export async function waitForResults(page) {
  await page.waitForFunction(() => document.getElementById("HyperFoc") && !document.getElementById("window").hasAttribute("aria-busy"));
}

// The desktop calvora-calc's output for `input` with the separator given.
export function desktopCalc(input, separator = ",") {
  if (!existsSync(CALVORA_CALC)) throw new Error(`no calvora-calc at ${CALVORA_CALC}: build the dev preset`);
  return execFileSync(CALVORA_CALC, ["--separator", separator], { input, maxBuffer: 1 << 28 }).toString();
}

// The desktop calvora-calc's planning command: `args` are the words after the program's name.
export function desktopPlanning(args) {
  if (!existsSync(CALVORA_CALC)) throw new Error(`no calvora-calc at ${CALVORA_CALC}: build the dev preset`);
  const run = spawnSync(CALVORA_CALC, args, { encoding: "utf8", maxBuffer: 1 << 28 });
  return { status: run.status, out: run.stdout, err: run.stderr };
}

// One calvora-calc result line as { box: text } and the tinted boxes.
export function parseResultLine(line) {
  const boxes = {};
  let tint = [];
  for (const field of line.replace(/\n$/, "").split("\t")) {
    const at = field.indexOf("=");
    const name = field.slice(0, at);
    const value = field.slice(at + 1);
    if (name === "tint") tint = value ? value.split(",") : [];
    else boxes[name] = value;
  }
  return { boxes, tint };
}

// The order in which calvora-calc names the tinted boxes.
const TINT_ORDER = ["Gr", "ChObjH", "ChObjV", "HyperFoc", "DistMin", "DistMax", "Calvora", "FocEquival", "VitesseMin"];

// The page's result boxes in the same shape, the tinted ones in calvora-calc's order.
export async function pageResults(page) {
  const shown = await page.$$eval("input.result", (inputs) => {
    const boxes = {};
    const tint = [];
    for (const i of inputs) {
      boxes[i.id] = i.value;
      if (i.getAttribute("aria-invalid") === "true") tint.push(i.id);
    }
    return { boxes, tint };
  });
  shown.tint.sort((a, b) => TINT_ORDER.indexOf(a) - TINT_ORDER.indexOf(b));
  return shown;
}

// A list's field: its text, the highlighted part and the selected entry (-1: none).
export async function listField(page, name) {
  return page.$eval(`#${name}`, (input) => {
    const options = [...document.querySelectorAll(`#${input.id}-list [role=option]`)];
    return {
      text: input.value,
      highlighted: input.value.slice(input.selectionStart, input.selectionEnd),
      index: options.findIndex((o) => o.getAttribute("aria-selected") === "true"),
    };
  });
}

export async function chooseEntry(page, list, text) {
  await page.click(`#${list} + .drop`);
  const options = await page.$$(`#${list}-list [role=option]`);
  for (const option of options) {
    if ((await option.evaluate((o) => o.textContent)) === text) return option.click();
  }
  throw new Error(`no entry "${text}" in ${list}`);
}

export async function stateOf(page, names) {
  return page.evaluate((names) => {
    const out = {};
    for (const name of names) {
      const e = document.getElementById(name);
      out[name] = {
        enabled: !(e.disabled || e.classList.contains("disabled")),
        visible: !e.hidden && e.offsetParent !== null,
      };
    }
    return out;
  }, names);
}

// Types `text` over the whole text of an edit, as a user who selected it first.
export async function replaceText(page, name, text) {
  await page.focus(`#${name}`);
  await page.$eval(`#${name}`, (e) => e.select());
  await page.keyboard.type(text);
}

export const focused = (page) => page.evaluate(() => document.activeElement?.id ?? null);

export function readAxeSource() {
  return readFileSync(join(import.meta.dirname, "node_modules/axe-core/axe.min.js"), "utf8");
}

// What axe-core finds wrong with the page as it stands, one line per rule broken. It is run by
// the browser's debugger, as the page's policy refuses scripts that are not the site's.
export async function axeViolations(page) {
  await page.evaluate(readAxeSource());
  return page.evaluate(async () => {
    const result = await axe.run(document);
    return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`);
  });
}
