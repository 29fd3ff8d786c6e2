// The engine's two modules run under node, as one object holding what both export: for the
// site's build, which writes the page from them, and for the tests.
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { pathToFileURL } from "node:url";

async function instantiate(site, name) {
  const { default: make } = await import(pathToFileURL(join(site, `${name}.mjs`)).href);
  return make({ wasmBinary: readFileSync(join(site, `${name}.wasm`)) });
}

// `site`: the folder holding the modules.
export async function nodeEngine(site) {
  const [calculator, tools] = await Promise.all([instantiate(site, "calvora-calculator"), instantiate(site, "calvora-tools")]);
  return { ...tools, ...calculator };
}
