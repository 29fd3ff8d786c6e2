// The generated calvora-calc corpus evaluated inside the page gives byte for byte the desktop
// calvora-calc's output, with each decimal separator.
import { it } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { join } from "node:path";
import { CALVORA_CALC, desktopCalc, ROOT, siteInBrowser } from "./harness.mjs";

const openPage = siteInBrowser();

const lines = process.env.CALVORA_CORPUS_LINES ?? "3000";
const corpus = execFileSync("python3", [join(ROOT, "scripts/calc_corpus.py"), CALVORA_CALC, lines]).toString();

for (const separator of [",", "."]) {
  it(`corpus of ${lines} lines, separator '${separator}': the page's output is the desktop's`, async () => {
    const page = await openPage();
    const result = await page.evaluate(async (input, sep) => {
      const { loadTools } = await import("./js/tools.js");
      return (await loadTools()).evaluateCalcLines(input, sep);
    }, corpus, separator);
    assert.equal(result.error, undefined);
    const desktop = desktopCalc(corpus, separator);
    if (result.output !== desktop) {
      const a = result.output.split("\n"), b = desktop.split("\n");
      const at = a.findIndex((line, k) => line !== b[k]);
      assert.fail(`first difference at line ${at + 1}:\n page:    ${a[at]}\n desktop: ${b[at]}`);
    }
    await page.close();
  });
}
