// Loads the engine's calculator module once, from the moment this module is read: the page reads
// it as soon as it arrives, while the rest of the page is still on its way. The page's window
// comes from it; the rest of the engine waits in its tools module (tools.js). The module's code
// is the one the page's head started compiling (warm-up.js), or else fetched here.
import CalvoraCalculator from "../calvora-calculator.mjs";

let loading = null;

// The calculator on the module compiled beforehand.
const onCompiled = (module) =>
  new Promise((resolve, reject) => {
    CalvoraCalculator({
      instantiateWasm(imports, receive) {
        WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module), reject);
        return {};
      },
    }).then(resolve, reject);
  });

export function loadCalculator() {
  loading ??= (self.calvoraCalculatorCompiled ?? Promise.reject(new Error("not compiled"))).then(onCompiled, () => CalvoraCalculator());
  return loading;
}

// A failure is reported by the page's start, which awaits the same promise.
loadCalculator().catch(() => {});
