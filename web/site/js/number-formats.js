// A worker that only uses the number formats once: their first use builds the browser's list of
// locales for the whole process, which the page then finds ready (warm-up.js).
new Intl.NumberFormat(navigator.language).formatToParts(1.5);
close();
