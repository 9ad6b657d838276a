// Writes wpt-color-table.tsv: the color texts of wpt-color-texts.mjs, each with
// its category and what headless Chromium computes for it, brought into 8-bit
// sRGB by colorjs.io after CSS gamut mapping (toGamut, method "css").
//
// The expected column holds "r g b", "invalid" where Chromium refuses the text,
// or "page" where the text needs a page (currentcolor, var(), system colors,
// font- or viewport-relative lengths and the like), whatever Chromium made of it.
//
// Usage: npm install colorjs.io@0.7.1 (anywhere), then
//   node make-wpt-color-table.mjs PATH/TO/node_modules/colorjs.io [chromium] > wpt-color-table.tsv
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import pages, { pageExpects } from "./wpt-color-texts.mjs";

const packageDir = process.argv[2];
const browser = process.argv[3] || "chromium";
if (!packageDir) {
    console.error("usage: node make-wpt-color-table.mjs PATH/TO/node_modules/colorjs.io [chromium]");
    process.exit(2);
}
const { version } = JSON.parse(readFileSync(join(packageDir, "package.json"), "utf8"));
const { default: Color } = await import(pathToFileURL(join(packageDir, "src", "index.js")));

const mathFunctions = "calc|min|max|clamp|round|mod|rem|abs|sign|sin|cos|tan|asin|acos|atan|atan2|" +
    "pow|sqrt|hypot|log|exp";
const systemColors = "accentcolor|accentcolortext|activetext|buttonborder|buttonface|buttontext|canvas|" +
    "canvastext|field|fieldtext|graytext|highlight|highlighttext|linktext|mark|marktext|selecteditem|" +
    "selecteditemtext|visitedtext";
function category (text) {
    if (/currentcolor|var\(|env\(|attr\(|light-dark\(|sibling-(index|count)\(/i.test(text) ||
        new RegExp(`\\b(${systemColors})\\b`, "i").test(text) ||
        /\d(r?em|r?ex|r?cap|r?ch|r?ic|r?lh|[sld]?v([whib]|min|max)|cq([whib]|min|max))\b/i.test(text))
        return "page";
    if (/alpha\(\s*from\s/i.test(text))
        return "alpha-from";
    if (/\(\s*from\s/i.test(text))
        return "relative";
    if (/color-mix\(/i.test(text))
        return "color-mix";
    if (new RegExp(`\\b(${mathFunctions})\\(`, "i").test(text))
        return "math";
    return "plain";
}

// The parts of a function's arguments between top-level commas.
function splitAtCommas (text) {
    const parts = [];
    let depth = 0, start = 0;
    for (let i = 0; i < text.length; ++i) {
        if (text[i] === "(") ++depth;
        else if (text[i] === ")") --depth;
        else if (text[i] === "," && depth === 0) {
            parts.push(text.slice(start, i).trim());
            start = i + 1;
        }
    }
    parts.push(text.slice(start).trim());
    return parts;
}

// A color-mix() of one color, which CSS Color 5 allows and Chromium 156 refuses,
// is asked as the color mixed with itself: the same color in the interpolation
// space, its percentage (if any) as its alpha.
function browserText (text) {
    const mix = /^color-mix\((.*)\)$/is.exec(text);
    if (!mix)
        return text;
    const parts = splitAtCommas(mix[1]);
    const method = /^in\s/i.test(parts[0]) ? parts.shift() + ", " : "";
    if (parts.length !== 1)
        return text;
    const weighted = /^(\S+%)\s+(.+)$/s.exec(parts[0]) || /^(.+?)\s+(\S+%)$/s.exec(parts[0]);
    if (!weighted)
        return `color-mix(${method}${parts[0]}, ${parts[0]})`;
    const [percentage, color] = weighted[1].endsWith("%") ? [weighted[1], weighted[2]]
        : [weighted[2], weighted[1]];
    return `color-mix(${method}${color} ${percentage}, ${color} 0%)`;
}

const seen = new Set();
const rows = [];
for (const [page, texts] of Object.entries(pages)) {
    for (const text of texts) {
        if (seen.has(text))
            continue;
        seen.add(text);
        rows.push({ page, text, asked: browserText(text), category: category(text) });
    }
}

// One page asks Chromium for every text: whether the declaration is kept, and
// the color it computes.
const work = mkdtempSync(join(tmpdir(), "wpt-color-"));
try {
    const script = `
const texts = ${JSON.stringify(rows.map(r => r.asked))};
const element = document.getElementById("target");
const results = texts.map(text => {
    element.style.color = "";
    element.style.setProperty("color", text);
    if (element.style.color === "") return null;
    return getComputedStyle(element).color;
});
document.getElementById("out").textContent = JSON.stringify(results);`;
    writeFileSync(join(work, "page.html"), `<!DOCTYPE html><html><body style="color: rgb(1, 2, 3)">
<div id="target"></div><pre id="out"></pre><script>${script.replace(/<\//g, "<\\/")}</script></body></html>`);
    const flags = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
        "--disable-background-networking", "--disable-component-update", "--disable-sync",
        `--user-data-dir=${join(work, "profile")}`];
    if (process.getuid && process.getuid() === 0)
        flags.push("--no-sandbox");
    const browserVersion = execFileSync(browser, ["--version"], { encoding: "utf8" }).trim();
    const dom = execFileSync(browser, [...flags, "--dump-dom", pathToFileURL(join(work, "page.html")).href],
        { encoding: "utf8", maxBuffer: 64 << 20, stdio: ["ignore", "pipe", "ignore"] });
    const json = dom.match(/<pre id="out">([^<]*)<\/pre>/)[1]
        .replace(/&quot;/g, "\"").replace(/&lt;/g, "<").replace(/&gt;/g, ">").replace(/&amp;/g, "&");
    const computed = JSON.parse(json);

    // colorjs.io reads no calc(): an infinite channel is taken as far past any
    // gamut, NaN as 0, as CSS Color 4 resolves them.
    const bytesOf = (text) => {
        const finite = text.replace(/calc\(-infinity\)/gi, "-1e6").replace(/calc\(infinity\)/gi, "1e6")
            .replace(/calc\(nan\)/gi, "0");
        const mapped = new Color(finite).to("srgb").toGamut({ space: "srgb", method: "css" });
        return mapped.coords.map(c => Math.min(255, Math.max(0,
            Math.round((c === null || Number.isNaN(c) ? 0 : c) * 255)))).join(" ");
    };
    // A few texts hold a newline; the table keeps one row a line.
    const escaped = (text) => text.replace(/\\/g, "\\\\").replace(/\n/g, "\\n").replace(/\t/g, "\\t");
    const lines = [
        `# ${browserVersion} computed values; colorjs.io ${version}: toGamut({space: "srgb", method: "css"}), ` +
            "then Math.round(c * 255), none as 0, calc(infinity) as 1e6",
        "# texts from web-platform-tests css/css-color/parsing/ (see wpt-color-texts.mjs); where the",
        "# page expects otherwise than Chromium, the page (the current CSS Color 4 and 5) is followed",
        "# category\ttext\texpected\tchromium (in text and chromium, \\\\ is a backslash, \\n a newline, \\t a tab)",
    ];
    rows.forEach((row, i) => {
        let expected;
        const value = computed[i];
        let note = (row.asked === row.text ? "" : `asked as ${row.asked}: `) + (value ?? "-");
        if (row.category === "page")
            expected = "page";
        else if (value === null)
            expected = "invalid";
        else
            expected = bytesOf(value);
        // Where the page expects otherwise than Chromium computes, the page is followed.
        const page = pageExpects[row.text];
        if (page && row.category !== "page") {
            const pageBytes = bytesOf(page);
            const apart = expected === "invalid" ||
                pageBytes.split(" ").some((b, k) => Math.abs(b - expected.split(" ")[k]) > 1);
            if (apart) {
                note += `; the page expects ${page}`;
                expected = pageBytes;
            }
        }
        lines.push([row.category, escaped(row.text), expected, escaped(note)].join("\t"));
    });
    console.log(lines.join("\n"));
} finally {
    rmSync(work, { recursive: true, force: true });
}
