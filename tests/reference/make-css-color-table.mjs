// Writes css-color-table.tsv: CSS color texts and the 8-bit sRGB color that
// colorjs.io gives each after CSS gamut mapping (toGamut, method "css").
//
// Usage: npm install colorjs.io@0.7.1 (anywhere), then
//   node make-css-color-table.mjs PATH/TO/node_modules/colorjs.io > css-color-table.tsv
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { pathToFileURL } from "node:url";

const packageDir = process.argv[2];
if (!packageDir) {
    console.error("usage: node make-css-color-table.mjs PATH/TO/node_modules/colorjs.io");
    process.exit(2);
}
const { version } = JSON.parse(readFileSync(join(packageDir, "package.json"), "utf8"));
const { default: Color } = await import(pathToFileURL(join(packageDir, "src", "index.js")));

// A fixed seed, so that the table changes only when the cases or the library do.
let seed = 20261225;
function random () {
    seed = (seed + 0x6d2b79f5) | 0;
    let t = Math.imul(seed ^ (seed >>> 15), 1 | seed);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
}
const number = (low, high, decimals) => (low + random() * (high - low)).toFixed(decimals);
const pick = (items) => items[Math.floor(random() * items.length)];

const cases = [
    // Corners and the usual examples.
    "lab(0 0 0)", "lab(100 0 0)", "lab(50 0 0)", "lab(50 20 30)", "lab(62.2345% -34.9638 47.7721)",
    "lab(50 100% -100%)", "lab(29.2345 39.3825 20.0664)", "lab(52.2345% 40.1645 59.9971 / 0.5)",
    "lab(none 20 30)", "lab(60 none none)", "lab(60 -20 40)",
    "lch(0 0 0)", "lch(100 0 0)", "lch(50 30 120)", "lch(29.2345% 44.2 27)", "lch(52.2345 72.2 56.2)",
    "lch(60 150 300)", "lch(60 100% 0.5turn)", "lch(50 40 none)", "lch(70 50 200grad)",
    "lch(70 50 1rad)", "lch(70 50 -90deg)",
    "oklab(0 0 0)", "oklab(1 0 0)", "oklab(0.5 0.1 0.1)", "oklab(40.101% 0.1147 0.0453)",
    "oklab(59.686% 0.1009 0.1192)", "oklab(0.7 -0.4 0.4)", "oklab(50% 100% -100%)",
    "oklab(none 0.1 0.1)", "oklab(0.8 0 -0.1 / 50%)",
    "oklch(0 0 0)", "oklch(1 0 0)", "oklch(0.5 0.1 120)", "oklch(70% 0.1 200)",
    "oklch(40.101% 0.12332 21.555)", "oklch(59.686% 0.15619 49.7694)", "oklch(0.9 0.4 100)",
    "oklch(0.3 0.4 270)", "oklch(0.6 100% 30)", "oklch(0.7 0.2 none)", "oklch(0.62 0.25 29.23)",
    "oklch(0.985 0.002 247.839)", "oklch(0.637 0.237 25.331)", "oklch(0.723 0.219 149.579)",
    "oklch(0.623 0.214 259.815)", "oklch(0.21 0.034 264.665)", "oklch(0.97 0.014 254.604)",
    "color(srgb 1 0 0)", "color(srgb 0.5 0.25 0.75)", "color(srgb 50% 25% 75%)",
    "color(srgb 1.2 0.5 -0.1)", "color(srgb none 0.5 none)", "color(srgb 1 1 1)",
    "color(srgb-linear 0.5 0.5 0.5)", "color(srgb-linear 1 0 0)", "color(srgb-linear 1.5 0.2 0)",
    "color(display-p3 1 0 0)", "color(display-p3 0 1 0)", "color(display-p3 0 0 1)",
    "color(display-p3 0.5 0.5 0.5)", "color(display-p3 0.9 0.3 0.2)", "color(display-p3 1 1 0)",
    "color(a98-rgb 1 0 0)", "color(a98-rgb 0 1 0)", "color(a98-rgb 0.3 0.6 0.9)",
    "color(prophoto-rgb 1 0 0)", "color(prophoto-rgb 0.2 0.8 0.4)",
    "color(prophoto-rgb 0.01 0.02 0.03)", "color(prophoto-rgb 0.5 0.5 0.5)",
    "color(rec2020 1 0 0)", "color(rec2020 0 1 0)", "color(rec2020 0.5 0.5 0.5)",
    "color(rec2020 0.4 0.6 0.2)", "color(rec2020 0.01 0.02 0.03)",
    "color(xyz 0.5 0.5 0.5)", "color(xyz-d65 0.2 0.3 0.4)", "color(xyz-d50 0.2 0.3 0.4)",
    "color(xyz-d50 0.9642 1 0.8252)", "color(xyz 0.9505 1 1.089)", "color(xyz 0.8 0.2 0.1)",
    "color(xyz-d65 0 0 0)", "color(display-p3 1 0.5 0 / 0.25)", "color(display-p3 1 0 0 / none)",
];

const spaces = ["srgb", "srgb-linear", "display-p3", "a98-rgb", "prophoto-rgb", "rec2020", "xyz",
    "xyz-d50", "xyz-d65"];
const hue = () => pick(["", "", "deg", "turn"]) === "turn" ? number(-1, 2, 3) + "turn"
    : number(-360, 720, 2);
for (let i = 0; i < 400; ++i) {
    switch (i % 5) {
    case 0:
        cases.push(`lab(${number(0, 100, 2)} ${number(-160, 160, 2)} ${number(-160, 160, 2)})`);
        break;
    case 1:
        cases.push(`lch(${number(0, 100, 2)} ${number(0, 230, 2)} ${hue()})`);
        break;
    case 2:
        cases.push(`oklab(${number(0, 1, 3)} ${number(-0.5, 0.5, 3)} ${number(-0.5, 0.5, 3)})`);
        break;
    case 3:
        cases.push(`oklch(${number(0, 100, 2)}% ${number(0, 0.5, 3)} ${hue()})`);
        break;
    default: {
        const space = pick(spaces);
        const range = space.startsWith("xyz") ? [-0.1, 1.1] : [-0.2, 1.2];
        const c = () => number(range[0], range[1], 3);
        cases.push(`color(${space} ${c()} ${c()} ${c()})`);
    }
    }
}

const lines = [
    `# colorjs.io ${version}: toGamut({space: "srgb", method: "css"}), then Math.round(c * 255)`,
    "# text\tred\tgreen\tblue",
];
for (const text of cases) {
    const mapped = new Color(text).to("srgb").toGamut({ space: "srgb", method: "css" });
    const bytes = mapped.coords.map(c => Math.min(255, Math.max(0, Math.round((c ?? 0) * 255))));
    lines.push([text, ...bytes].join("\t"));
}
console.log(lines.join("\n"));
