// Loads the engine's calculator module once, from the moment this module is read: the page's
// first script reads it as soon as the page is read. The page's window comes from it; the rest
// of the engine waits in its tools module (tools.js). The module's code is the one the first
// script started compiling, or else fetched here.
import CalvoraCalculator from "../calvora-calculator.mjs";

let loading = null;

// The calculator on the module compiled beforehand, instantiated at once: the asynchronous way
// waits for the page's thread to be free, and the page's modules wait on the calculator. A
// browser refusing that on its page's thread instantiates it the asynchronous way.
const onCompiled = (module) =>
  new Promise((resolve, reject) => {
    CalvoraCalculator({
      instantiateWasm(imports, receive) {
        let instance;
        try {
          instance = new WebAssembly.Instance(module, imports);
        } catch {
          WebAssembly.instantiate(module, imports).then((later) => receive(later, module), reject);
          return {};
        }
        receive(instance, module);
        return instance.exports;
      },
    }).then(resolve, reject);
  });

export function loadCalculator() {
  loading ??= (self.calvoraCalculatorCompiled ?? Promise.reject(new Error("not compiled"))).then(onCompiled, () => CalvoraCalculator());
  return loading;
}

// A failure is reported by the page's start, which awaits the same promise.
loadCalculator().catch(() => {});
