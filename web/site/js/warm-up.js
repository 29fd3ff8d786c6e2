// Run from the page's head as soon as it arrives, before the page is drawn: starts what the
// engine's taking over waits for and the browser can do beside the page's own thread. The
// calculator's module is compiled while the page is read and laid out (calculator.js takes it
// from here), and a worker pays for the number formats' first use (the browser's list of
// locales, some twenty milliseconds), which the first script and the page's start would
// otherwise pay on the page's thread before the engine can take over.
"use strict";
self.calvoraCalculatorCompiled = WebAssembly.compileStreaming(fetch("calvora-calculator.wasm"));
// A failure here is the calculator's own to meet (calculator.js loads the module itself).
self.calvoraCalculatorCompiled.catch(() => {});
try {
  new Worker("js/number-formats.js");
} catch {
  // The page then pays for the formats itself.
}
