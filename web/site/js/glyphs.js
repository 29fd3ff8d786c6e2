// The buttons' pictures, drawn as small vector images (decorative: the caption names the button).
const SVG = 'xmlns="http://www.w3.org/2000/svg" viewBox="0 0 16 16" aria-hidden="true" focusable="false"';

export const glyphs = {
  help: `<svg ${SVG}><circle cx="8" cy="8" r="7" fill="#1050c0"/><text x="8" y="12.3" font-size="11" font-weight="bold" text-anchor="middle" fill="#fff" font-family="Arial, sans-serif">?</text></svg>`,
  defaults: `<svg ${SVG}><path d="M1 1h14L8 10z" fill="#f0b000" stroke="#000"/><path d="M4 1l2 4M8 1l1.5 5M12 1l-1 4" stroke="#d00000" stroke-width="1.5"/><path d="M8 10L6 15" stroke="#000"/></svg>`,
  close: `<svg ${SVG}><rect x="3" y="1" width="9" height="14" fill="#805000" stroke="#000"/><circle cx="10" cy="8" r="1" fill="#ff0"/></svg>`,
};
