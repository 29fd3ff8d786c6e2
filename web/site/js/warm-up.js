// Run from the page's head as soon as it arrives: starts compiling the calculator's module
// beside the page's thread while the page is read and laid out (calculator.js takes it from
// here). The number formats' first use, dear on the page's thread, is not started here in a
// worker: a worker's script runs only a hundred milliseconds or more after it is asked for,
// after the page's first script has already paid for the formats itself.
"use strict";
self.calvoraCalculatorCompiled = WebAssembly.compileStreaming(fetch("calvora-calculator.wasm"));
// A failure here is the calculator's own to meet (calculator.js loads the module itself).
self.calvoraCalculatorCompiled.catch(() => {});
