// What the page prints for calvora-calc's words, as a PDF: the words typed into the planning
// part (--units ft choosing feet, --paper a4|card the paper beside "Imprimer"), then "Imprimer"
// printed by Chromium's printToPDF with the page's print style sheet. For
// scripts/printed_pictures.sh, which draws the page's printed pages beside the desktop's.
// usage (after scripts/web.sh build): node scripts/web_printed_pdf.mjs FILE COMMAND OPTION...
import { writeFileSync } from "node:fs";
import { launchBrowser, openWindow, serveSite } from "../tests/web/harness.mjs";
import { enterCommand, printedPdf } from "../tests/web/planning-driver.mjs";

const [file, ...words] = process.argv.slice(2);
const paperAt = words.indexOf("--paper");
const paper = paperAt < 0 ? "a4" : words.splice(paperAt, 2)[1];
const unitsAt = words.indexOf("--units");
const units = unitsAt < 0 ? "m" : words.splice(unitsAt, 2)[1];

const site = await serveSite();
const browser = await launchBrowser();
try {
  const page = await openWindow(browser, site.url);
  await page.waitForSelector("#planning-hyper-result");
  await enterCommand(page, words);
  await page.select("#planning-units", units);
  writeFileSync(file, await printedPdf(page, words[0], paper));
} finally {
  await browser.close();
  await site.close();
}
