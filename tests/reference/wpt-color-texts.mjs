// Color texts from the web-platform-tests' css/css-color/parsing/ pages
// (repository web-platform-tests/wpt), their loops expanded as the pages
// expand them. Only the texts are kept: what each computes to is asked of a
// browser by make-wpt-color-table.mjs. Each group names the page it is from.
//
// Left out: display-p3-linear (no space of this reader), and the pages' tests
// of serialization alone.

const rgbSpaces = ["srgb", "srgb-linear", "a98-rgb", "rec2020", "prophoto-rgb", "display-p3"];
const xyzSpaces = ["xyz", "xyz-d50", "xyz-d65"];
const hueMethods = ["", " shorter hue", " longer hue", " increasing hue", " decreasing hue"];

const pages = {};

pages["color-valid-color-function.html"] = [
    ...rgbSpaces.flatMap(s => [
        `color(${s} 0% 0% 0%)`, `color(${s} 10% 10% 10%)`, `color(${s} .2 .2 25%)`,
        `color(${s} 0 0 0 / 1)`, `color(${s} 0% 0 0 / 0.5)`, `color(${s} 20% 0 10/0.5)`,
        `color(${s} 400% 0 10/50%)`, `color(${s} 50% -160 160)`, `color(${s} 200 200 200)`,
        `color(${s} -200 -200 -200)`, `color(${s} 200% 200% 200%)`,
        `color(${s} calc(0.5 + 1) calc(0.5 - 1) calc(0.5) / calc(-0.5 + 1))`,
        `color(${s} calc(50% * 3) calc(-150% / 3) calc(50%) / calc(-50% * 3))`,
        `color(${s} none none none / none)`, `color(${s} 10% none none / none)`,
        `color(${s} 0 calc(Infinity) 0)`, `color(${s} 0 calc(-Infinity) 0)`,
    ]),
    ...xyzSpaces.flatMap(s => [
        `color(${s} 0 0 0)`, `color(${s} 1 1 1)`, `color(${s} -1 -1 -1)`, `color(${s} 0.1 0.1 0.1)`,
        `color(${s} .2 .2 .25)`, `color(${s} .20 0 10/50%)`,
        `color(${s} calc(0.5 + 1) calc(0.5 - 1) calc(0.5) / calc(-0.5 + 1))`,
        `color(${s} 0.2 none none / none)`, `color(${s} 0 calc(Infinity) 0)`,
        `color(${s} 0 calc(-Infinity) 0)`,
    ]),
];

pages["color-computed-rgb.html"] = [
    "rgb(none none none)", "rgb(none none none / none)", "rgb(128 none none)",
    "rgb(20% none none / none)", "rgba(none none none / .5)", "rgba(20% none none)",
];

pages["alpha-color-computed.html"] = [
    "alpha(from red / 0.5)", "alpha(from blue / 0)", "alpha(from green / 1)",
    "alpha(from red / 50%)", "alpha(from red / 0%)", "alpha(from red)",
    "alpha(from rgba(255, 0, 0, 0.3))", "alpha(from red / none)", "alpha(from red / 2)",
    "alpha(from red / -1)", "alpha(from rgba(255, 0, 0, 0.3) / 0.8)",
    "alpha(from color(display-p3 1 0 0) / 0.5)", "alpha(from color(srgb 1 0 0) / 0.5)",
    "alpha(from color(srgb 1 0 0) / 50%)", "alpha(from rgba(255, 0, 0, 0.8) / calc(alpha + 0.1))",
    "alpha(from green / calc(alpha / 1))", "alpha(from alpha(from red / 0.5) / calc(alpha + 0.25))",
    "alpha(from alpha(from green / 0%) / 100%)", "alpha(from color-mix(in srgb, red, blue) / 0.5)",
    "alpha(from rgb(from red r g b) / 0.8)", "rgb(from alpha(from red / 0.5) r g b / alpha)",
    "hsl(from alpha(from red / 0.5) h s l / alpha)",
    "lab(from alpha(from lab(50% 20 -30) / 0.5) l a b / alpha)",
    "oklch(from alpha(from oklch(50% 0.2 120) / 0.5) l c h / alpha)",
    "color(from alpha(from red / 1.5) srgb r g b / calc(alpha - 0.2))",
    "alpha(from currentcolor / 0.5)", "alpha(from currentcolor)",
    "alpha(from currentcolor / calc(alpha * 0.5))",
];

const hslPairs = [["40deg", "60deg"], ["60deg", "40deg"], ["50deg", "330deg"], ["330deg", "50deg"],
    ["20deg", "320deg"], ["320deg", "20deg"]];
const weights = [["", ""], [" 25%", ""], ["", " 25%"], [" 25%", " 75%"], [" 30%", " 90%"],
    [" 12.5%", " 37.5%"], [" 0%", ""]];

pages["color-computed-color-mix-function.html"] = [
    ...["hsl", "hwb"].flatMap(f => [
        ...weights.map(([a, b]) => `color-mix(in ${f}, ${f}(120deg 10% 20%)${a}, ${f}(30deg 30% 40%)${b})`),
        ...weights.map(([a, b]) => `color-mix(in ${f}, ${f}(120deg 10% 20% / .4)${a}, ${f}(30deg 30% 40% / .8)${b})`),
        `color-mix(in ${f}, 25% ${f}(120deg 10% 20%), ${f}(30deg 30% 40%))`,
        `color-mix(in ${f}, transparent, ${f}(30deg 30% 40%))`,
        `color-mix(in ${f}, transparent 10%, ${f}(30deg 30% 40%))`,
        `color-mix(in ${f}, ${f}(120deg 10% 20% / 0), ${f}(30deg 30% 40%))`,
        `color-mix(in ${f}, ${f}(120deg 10% 20% / 0) 10%, ${f}(30deg 30% 40%))`,
        `color-mix(in ${f}, white, blue)`, `color-mix(in ${f}, white 10%, blue)`,
        ...hueMethods.flatMap(m => [
            ...hslPairs.map(([a, b]) => `color-mix(in ${f}${m}, ${f}(${a} 50% 50%), ${f}(${b} 50% 50%))`),
            `color-mix(in ${f}${m}, red, white)`, `color-mix(in ${f}${m}, red, black)`,
            `color-mix(in ${f}${m}, red, transparent)`,
        ]),
        `color-mix(in ${f}, ${f}(none none none), ${f}(30deg 40% 80%))`,
        `color-mix(in ${f}, ${f}(120deg 20% 40%), ${f}(none none none))`,
        `color-mix(in ${f}, ${f}(120deg 20% none), ${f}(30deg 40% 60%))`,
        `color-mix(in ${f}, ${f}(none 20% 40%), ${f}(30deg none 80%))`,
        `color-mix(in ${f}, ${f}(120deg 40% 40% / none), ${f}(0deg 40% 40%))`,
        `color-mix(in ${f}, ${f}(30deg 40% 80% / 25%) 0%, ${f}(90deg none none / none))`,
        `color-mix(in ${f}, ${f}(30deg 40% 80% / 25%) 0%, ${f}(none 50% none / none))`,
        `color-mix(in ${f}, ${f}(120deg 10% 20%) 0%, ${f}(30deg 30% 40%) 0%)`,
    ]),
    ...["lch", "oklch"].flatMap(f => {
        const c = f === "lch" ? [20, 60] : [0.2, 0.6];
        const l = f === "lch" ? [10, 50] : [0.1, 0.5];
        return [
            ...weights.map(([a, b]) => `color-mix(in ${f}, ${f}(${l[0]} ${c[0]} 30deg)${a}, ${f}(${l[1]} ${c[1]} 70deg)${b})`),
            `color-mix(in ${f}, ${f}(${l[0]} ${c[0]} 30deg / .4), ${f}(${l[1]} ${c[1]} 70deg / .8))`,
            `color-mix(in ${f}, transparent, ${f}(0.3 0.4 30deg))`,
            `color-mix(in ${f}, white, blue)`, `color-mix(in ${f}, white 10%, blue)`,
            ...hueMethods.flatMap(m => [
                ...hslPairs.map(([a, b]) => `color-mix(in ${f}${m}, ${f}(1 0 ${a}), ${f}(1 0 ${b}))`),
                `color-mix(in ${f}${m}, red, white)`, `color-mix(in ${f}${m}, red, black)`,
                `color-mix(in ${f}${m}, red, transparent)`,
            ]),
            `color-mix(in ${f}, ${f}(none none none), ${f}(${l[1]} ${c[1]} 70deg))`,
            `color-mix(in ${f}, ${f}(${l[0]} ${c[0]} none), ${f}(${l[1]} ${c[1]} 70deg))`,
            `color-mix(in ${f}, ${f}(none ${c[0]} 30deg), ${f}(${l[1]} none 70deg))`,
            `color-mix(in ${f}, ${f}(${l[0]} ${c[0]} 30deg / none), ${f}(${l[1]} ${c[1]} 70deg / 0.5))`,
            `color-mix(in ${f}, ${f}(${l[0]} ${c[0]} 30deg / 25%) 0%, ${f}(${l[1]} none none / none))`,
            `color-mix(in ${f}, ${f}(${l[0]} ${c[0]} 30deg / 25%) 0%, ${f}(none none 90deg / none))`,
            `color-mix(in ${f}, oklab(0.5 0 0), black)`,
        ];
    }),
    ...weights.map(([a, b]) => `color-mix(in lab, lab(10 20 30)${a}, lab(50 60 70)${b})`),
    ...weights.map(([a, b]) => `color-mix(in lab, lab(10 20 30 / .4)${a}, lab(50 60 70 / .8)${b})`),
    "color-mix(in lab, transparent, lab(30 40 50))", "color-mix(in lab, transparent 10%, lab(30 40 50))",
    "color-mix(in lab, lab(10 20 30 / 0), lab(30 40 50))", "color-mix(in lab, white, blue)",
    "color-mix(in lab, white 10%, blue)", "color-mix(in lab, lab(none none none), lab(50 60 70))",
    "color-mix(in lab, lab(10 20 none), lab(50 60 70))", "color-mix(in lab, lab(none 20 30), lab(50 none 70))",
    "color-mix(in lab, lab(10 20 30 / none), lab(50 60 70 / 0.5))",
    "color-mix(in lab, lab(10 20 30 / 25%) 0%, lab(50 none none / none))",
    "color-mix(in lab, lab(10% 20 30 / .4) 0%, lab(50% 60 70 / .8) 0%)",
    ...["", "in oklab, "].flatMap(s => [
        ...weights.map(([a, b]) => `color-mix(${s}oklab(0.1 0.2 0.3)${a}, oklab(0.5 0.6 0.7)${b})`),
        ...weights.map(([a, b]) => `color-mix(${s}oklab(0.1 0.2 0.3 / .4)${a}, oklab(0.5 0.6 0.7 / .8)${b})`),
        `color-mix(${s}transparent, oklab(0.3 0.4 0.5))`, `color-mix(${s}white, blue)`,
        `color-mix(${s}white 10%, blue)`, `color-mix(${s}oklab(none none none), oklab(0.5 0.6 0.7))`,
        `color-mix(${s}oklab(0.1 0.2 none), oklab(0.5 0.6 0.7))`,
        `color-mix(${s}oklab(0.1 0.2 0.3 / 25%) 0%, oklab(none 0.5 none / none))`,
    ]),
    ...[...rgbSpaces, ...xyzSpaces].flatMap(s => [
        `color-mix(in ${s}, color(${s} .1 .2 .3), color(${s} .5 .6 .7))`,
        `color-mix(in ${s}, color(${s} .1 .2 .3) 25%, color(${s} .5 .6 .7))`,
        `color-mix(in ${s}, color(${s} .1 .2 .3), 25% color(${s} .5 .6 .7))`,
        `color-mix(in ${s}, color(${s} .1 .2 .3) 30%, color(${s} .5 .6 .7) 90%)`,
        `color-mix(in ${s}, color(${s} .1 .2 .3) 12.5%, color(${s} .5 .6 .7) 37.5%)`,
        `color-mix(in ${s}, color(${s} .1 .2 .3 / .5), color(${s} .5 .6 .7 / .8))`,
        `color-mix(in ${s}, color(${s} .1 .2 .3 / .4) 25%, color(${s} .5 .6 .7 / .8))`,
        `color-mix(in ${s}, transparent, color(${s} 0.3 0.4 0.5))`,
        `color-mix(in ${s}, white, blue)`, `color-mix(in ${s}, white 10%, blue)`,
        `color-mix(in ${s}, color(${s} none none none), color(${s} .5 .6 .7))`,
        `color-mix(in ${s}, color(${s} .1 .2 none), color(${s} .5 .6 .7))`,
        `color-mix(in ${s}, color(${s} none .2 .3), color(${s} .5 none .7))`,
        `color-mix(in ${s}, color(${s} .1 .2 .3 / none), color(${s} .5 .6 .7 / 0.5))`,
        `color-mix(in ${s}, color(${s} .1 .2 .3 / 25%) 0%, color(${s} .5 none none / none))`,
    ]),
];

pages["color-valid-color-mix-function.html"] = [
    "color-mix(in hsl, hsl(none none none), hsl(none none none))",
    "color-mix(in hsl, color(display-p3 0 1 0) 100%, rgb(0, 0, 0) 0%)",
    "color-mix(in hsl, lab(100 104.3 -50.9) 100%, rgb(0, 0, 0) 0%)",
    "color-mix(in hsl, lch(0 116 334) 100%, rgb(0, 0, 0) 0%)",
    "color-mix(in hsl, oklab(100 0.365 -0.16) 100%, rgb(0, 0, 0) 0%)",
    "color-mix(in hsl, oklch(0 0.399 336.3) 100%, rgb(0, 0, 0) 0%)",
    "color-mix(in hwb, hwb(120deg 10% 20%) 25%, hwb(30deg 30% 40%) 75%)",
];

const origins = ["rebeccapurple", "rgb(20%, 40%, 60%, 80%)"];
pages["color-computed-relative-color.html"] = [
    "rgb(from rebeccapurple r g b)", "rgb(from hsl(120deg 20% 50% / .5) r g b / alpha)",
    "rgb(from rgb(from rebeccapurple r g b) r g b)",
    ...origins.flatMap(o => [
        `rgb(from ${o} r g b / alpha)`, `rgb(from ${o} 0 g b / alpha)`, `rgb(from ${o} r 0 b / alpha)`,
        `rgb(from ${o} r g b / 0)`, `rgb(from ${o} 25 g b / alpha)`, `rgb(from ${o} r g 25 / alpha)`,
        `rgb(from ${o} 20% g b / alpha)`, `rgb(from ${o} r 20% b / alpha)`, `rgb(from ${o} r g b / 20%)`,
        `rgb(from ${o} 25 g b / 25%)`, `rgb(from ${o} g b r)`, `rgb(from ${o} b alpha r / g)`,
        `rgb(from ${o} r r r / r)`, `rgb(from ${o} alpha alpha alpha / alpha)`,
        `rgb(from ${o} r 20% 10)`, `rgb(from ${o} r 10 20%)`, `rgb(from ${o} 0% 10 10)`,
        `hsl(from ${o} h s l / alpha)`, `hsl(from ${o} 0 s l / alpha)`, `hsl(from ${o} 0deg s l / alpha)`,
        `hsl(from ${o} h 0% l / alpha)`, `hsl(from ${o} h s 0% / alpha)`, `hsl(from ${o} 25 s l / alpha)`,
        `hsl(from ${o} 25deg s l / alpha)`, `hsl(from ${o} h 20% l / alpha)`, `hsl(from ${o} h s 20% / alpha)`,
        `hsl(from ${o} h l s)`, `hsl(from ${o} h alpha l / s)`, `hsl(from ${o} h l l / l)`,
        `hsl(from ${o} h alpha alpha / alpha)`,
    ]),
    "rgb(from rebeccapurple 0 0 0)", "rgb(from rebeccapurple calc(r) calc(g) calc(b))",
    "rgb(from rebeccapurple r calc(g * 2) 10)", "rgb(from rebeccapurple b calc(r * .5) 10)",
    "rgb(from rebeccapurple r calc(g * .5 + g * .5) 10)", "rgb(from rebeccapurple r calc(b * .5 - g * .5) 10)",
    "rgb(from rgb(20%, 40%, 60%, 80%) calc(r) calc(g) calc(b) / calc(alpha))",
    "rgb(from rgb(100 110 120 / 0.8) calc(r + 1) calc(g + 1) calc(b + 1) / calc(alpha + 0.01))",
    "rgb(from rebeccapurple calc((r / 255) * 100%) calc((g / 255) * 100%) calc((b / 255) * 100%) / calc(alpha * 100%))",
    "rgb(from rgb(from rebeccapurple r g b / calc(alpha + 0.5)) r g b / calc(alpha - 0.5))",
    "rgb(from rebeccapurple none none none)", "rgb(from rebeccapurple r g none)",
    "rgb(from rebeccapurple r g b / none)", "rgb(from rgb(none none none) r g b)",
    "rgb(from rgb(20% none 60%) r g b)", "color-mix(in srgb, rgb(from rebeccapurple none g b), rebeccapurple)",
    "rgb(from currentColor r g b)", "rgb(from color-mix(in srgb, red, red) r g b / alpha)",
    "rgb(from color-mix(in srgb, currentColor, red) r g b / alpha)",
    "light-dark(rgb(from rebeccapurple r g b), rgb(from rebeccapurple r g b))",
    "hsl(from rebeccapurple h s l)", "hsl(from hsl(from rebeccapurple h s l) h s l)",
    "hsl(from rebeccapurple 0 0% 0%)", "hsl(from rebeccapurple calc(h) calc(s) calc(l))",
    "hsl(from rgb(20%, 40%, 60%, 80%) calc(h) calc(s) calc(l) / calc(alpha))",
    "hsl(from hsl(20 30 40 / 0.8) calc(h + 1) calc(s + 1) calc(l + 1) / calc(alpha + 0.01))",
    "hsl(from rebeccapurple calc((h / 360) * 360deg) calc((s / 100) * 100%) calc((l / 100) * 100%) / calc(alpha * 100%))",
    "hsl(from rebeccapurple h s calc(50% * l / 100))",
    "oklab(from oklab(0.25 0.2 0.5) l a b / alpha)", "oklab(from oklab(0.25 0.2 0.5 / 40%) l a b / alpha)",
    "oklab(from oklab(2 3 4 / 500%) l a b / alpha)", "oklab(from oklab(-2 -3 -4 / -500%) l a b / alpha)",
    "oklab(from oklab(from oklab(0.25 0.2 0.5) l a b) l a b)", "oklab(from color(display-p3 0 0 0) l a b / alpha)",
    "oklab(from oklab(0.25 0.2 0.5) 0 0 0)", "oklab(from oklab(0.25 0.2 0.5) 0 a b / alpha)",
    "oklab(from oklab(0.25 0.2 0.5) l 0 b / alpha)", "oklab(from oklab(0.25 0.2 0.5) 0.35 a b / alpha)",
    "oklab(from oklab(0.25 0.2 0.5) l 0.35 b / alpha)", "oklab(from oklab(0.7 0.45 0.3 / 40%) 2 3 4 / 500)",
    "oklab(from oklab(0.7 0.45 0.3 / 40%) -2 -3 -4 / -500)", "oklab(from oklab(0.25 0.2 0.5) l b a)",
    "oklab(from oklab(0.25 0.2 0.5) l a a / a)", "oklab(from oklab(0.25 0.2 0.5) calc(l) calc(a) calc(b))",
    "oklab(from oklab(0.5 .05 0.1 / 0.8) calc(l + 0.01) calc(a + 0.01) calc(b + 0.01) / calc(alpha + 0.01))",
    "oklab(from oklab(0.25 0.2 0.5) calc(l * 100%) calc((a / 0.4) * 100%) calc((b / 0.4) * 100%) / calc(alpha * 100%))",
    "oklab(from oklab(0.25 0.2 0.5) none none none)", "oklab(from oklab(0.25 0.2 0.5) l a none)",
    "oklab(from oklab(none none none) l a b)", "oklab(from oklab(0.25 none 0.5) l a b)",
    "color-mix(in oklab, oklab(from oklab(0.25 0.2 0.5) none a b), oklab(0.25 0.2 0.5))",
    "oklab(from currentColor l a b)",
    "oklab(from color-mix(in oklab, oklab(0.25 0.2 0.5), oklab(0.25 0.2 0.5)) l a b / alpha)",
    "lch(from lch(0.7 45 30) l c h)", "lch(from lch(0.7 45 30 / 40%) l c h / alpha)",
    "lch(from lch(200 300 400 / 500%) l c h / alpha)", "lch(from lch(-200 -300 -400 / -500%) l c h / alpha)",
    "lch(from lch(from lch(0.7 45 30) l c h) l c h)", "lch(from color(display-p3 0 0 0) l c h / alpha)",
    "lch(from lab(0.7 45 30) l c h / alpha)", "lch(from lch(0.7 45 30) 0 0 0deg)",
    "lch(from lch(0.7 45 30) 0 c h / alpha)", "lch(from lch(0.7 45 30) l 0 h / alpha)",
    "lch(from lch(0.7 45 30) l c 0deg / alpha)", "lch(from lch(0.7 45 30) 25 c h / alpha)",
    "lch(from lch(0.7 45 30) l 25 h / alpha)", "lch(from lch(0.7 45 30) l c 25deg / alpha)",
    "lch(from lch(0.7 45 30 / 40%) 200 300 400 / 500)", "lch(from lch(0.7 45 30 / 40%) -200 -300 -400 / -500)",
    "lch(from lch(0.7 45 30 / 40%) 50 120 400deg / 500)", "lch(from lch(0.7 45 30 / 40%) 50 120 -400deg / -500)",
    "lch(from lch(.7 45 30) l c c / alpha)", "lch(from lch(0.7 45 30) calc(l) calc(c) calc(h))",
    "lch(from lch(50 5 10 / 0.8) calc(l + 1) calc(c + 1) calc(h + 1) / calc(alpha + 0.01))",
    "lch(from lch(0.7 45 30) calc((l / 100) * 100%) calc((c / 150) * 100%) calc((h / 360) * 360deg) / calc(alpha * 100%))",
    "lch(from red calc((49.44 - l) * infinity) 0 0)", "lch(from blue calc((49.44 - l) * infinity) 0 0)",
    "lch(from lch(0.7 45 30) none none none)", "lch(from lch(0.7 45 30) l c none)",
    "lch(from lch(none none none) l c h)", "lch(from lch(0.7 none 30) l c h)",
    "color-mix(in lch, lch(from lch(0.7 45 30) l c none), lch(0.7 45 30))",
    "lch(from color-mix(in lch, lch(70 45 30), lch(70 45 30)) l c h / alpha)",
    "oklch(from oklch(0.7 0.45 30) l c h)", "oklch(from oklch(0.7 0.45 30 / 40%) l c h / alpha)",
    "oklch(from oklch(2 3 400 / 500%) l c h / alpha)", "oklch(from oklch(-2 -3 -400 / -500%) l c h / alpha)",
    "oklch(from oklch(from oklch(0.7 0.45 30) l c h) l c h)", "oklch(from color(display-p3 0 0 0) l c h / alpha)",
    "oklch(from oklab(0.7 45 30) l c h / alpha)", "oklch(from oklch(0.7 0.45 30) 0 c h / alpha)",
    "oklch(from oklch(0.7 0.45 30) l 0 h / alpha)", "oklch(from oklch(0.7 0.45 30) l c 0deg / alpha)",
    "oklch(from oklch(0.7 0.45 30) 0.25 c h / alpha)", "oklch(from oklch(0.7 0.45 30) l 0.25 h / alpha)",
    "oklch(from oklch(0.7 0.45 30) l c 25deg / alpha)",
];

pages["color-invalid-relative-color.html"] = [
    ...origins.flatMap(o => [`rgb(from ${o} r 10deg 10)`, `rgb(from ${o} 10deg g b)`,
        `hsl(from ${o} h 10% 10)`, `hsl(from ${o} 10% s l)`, `hwb(from ${o} h 10 10%)`,
        `hwb(from ${o} 10% w b)`]),
    "rgb(from rebeccapurple red g b)", "rgb(from rebeccapurple l g b)", "rgb(from rebeccapurple h g b)",
    "rgba(from rebeccapurple r g b)", "rgba(from rgb(10%, 20%, 30%, 40%) r g b / alpha)",
    "hsl(from rebeccapurple hue s l)", "hsl(from rebeccapurple x s l)", "hsl(from rebeccapurple h g b)",
    "hsla(from rebeccapurple h s l)", "hwb(from rebeccapurple hue w b)", "hwb(from rebeccapurple h g b)",
    ...["lab", "oklab"].flatMap(s => [`${s}(from ${s}(.25 20 50) l 10deg 10)`,
        `${s}(from ${s}(.25 20 50) 10deg a b)`, `${s}(from ${s}(.25 20 50 / 40%) l 10 10deg)`,
        `${s}(from ${s}(.25 20 50) lightness a b)`, `${s}(from ${s}(.25 20 50) h g b)`]),
    ...["lch", "oklch"].flatMap(s => [`${s}(from ${s}(.70 45 30) l 10deg h)`,
        `${s}(from ${s}(.70 45 30) l c 10%)`, `${s}(from ${s}(.70 45 30) 10deg c h)`,
        `${s}(from ${s}(.70 45 30) lightness c h)`, `${s}(from ${s}(.70 45 30) l g b)`]),
    ...rgbSpaces.flatMap(s => [`color(from color(${s} 0.7 0.5 0.3) ${s} 10deg g b)`,
        `color(from color(${s} 0.7 0.5 0.3) ${s} r g b / 10deg)`,
        `color(from color(${s} 0.7 0.5 0.3) ${s} red g b)`, `color(from color(${s} 0.7 0.5 0.3) ${s} l g b)`]),
    ...xyzSpaces.flatMap(s => [`color(from color(${s} 7 -20.5 100) ${s} x 10deg z)`,
        `color(from color(${s} 7 -20.5 100) ${s} x y z / 10deg)`,
        `color(from color(${s} 7 -20.5 100) ${s} r y z)`]),
];

pages["color-valid-rgb.html"] = [
    "rgb(-2 3 4)", "rgb(-20% 20% 40%)", "rgb(257 30 40)", "rgb(250% 20% 40%)", "rgba(-2 3 4 / .5)",
    "rgba(250% 20% 40% / .5)",
    ...["rgb(calc(infinity), 0, 0)", "rgb(0, calc(infinity), 0)", "rgb(0, 0, calc(infinity))",
        "rgba(0, 0, 0, calc(infinity))", "rgb(calc(-infinity), 0, 0)", "rgb(0, calc(-infinity), 0)",
        "rgba(0, 0, 0, calc(-infinity))", "rgb(calc(NaN), 0, 0)", "rgb(0, calc(NaN), 0)",
        "rgba(0, 0, 0, calc(NaN))", "rgb(calc(0 / 0), 0, 0)", "rgb(0, 0, calc(0 / 0))"],
];

const outOfGamut = ["color(display-p3 0 1 0)", "lab(100 104.3 -50.9)", "lab(0 104.3 -50.9)",
    "lch(100 116 334)", "lch(0 116 334)", "oklab(1 0.365 -0.16)", "oklab(0 0.365 -0.16)",
    "oklch(1 0.399 336.3)", "oklch(0 0.399 336.3)"];
pages["color-mix-out-of-gamut.html"] = ["hsl", "hwb"].flatMap(f =>
    outOfGamut.map(c => `color-mix(in ${f}, ${c} 100%, rgb(0, 0, 0) 0%)`));
pages["relative-color-out-of-gamut.html"] = outOfGamut.flatMap(c => [
    `rgb(from ${c} r g b)`, `hsl(from ${c} h s l)`, `hwb(from ${c} h w b)`]);

// Origins at and about the lines where a hue turns powerless, as the page
// lists them for each section.
const achromaticHsl = ["hsl(0 50% 50%)", "hsl(180 0 50%)", "hsl(180 50% 0)", "hsl(0 0 50%)",
    "hsl(180 0 0)", "hsl(0 50% 0)", "hsl(0 0 0)", "hsl(180 0.001% 50%)", "hsl(180 0.0011% 50%)"];
const achromaticHwb = ["hwb(0 25% 25%)", "hwb(180 100% 25%)", "hwb(180 25% 100%)", "hwb(0 100% 25%)",
    "hwb(180 100% 100%)", "hwb(0 25% 100%)", "hwb(0 100% 100%)"];
const nearWhiteHwb = ["hwb(180 99.999% 0%)", "hwb(180 99.999% none)",
    "hsl(from hwb(180 99.999% none) h s l)", "hwb(180 99.998% 0%)", "hwb(180 0% 99.999%)",
    "hwb(180 none 99.999%)", "hsl(from hwb(180 none 99.999%) h s l)", "hwb(180 0% 99.998%)"];
const halfHwb = ["hwb(180 49.999% 50%)", "hwb(180 49.998% 50%)"];
const achromaticLch = ["lch(0 20 180)", "lch(20 0 180)", "lch(20 20 0)", "lch(0 0 180)", "lch(20 0 0)",
    "lch(0 20 0)", "lch(0 0 0)", "lch(20 0.0015 180)", "lch(20 0.00151 180)"];
const achromaticOklch = ["oklch(0 0.2 180)", "oklch(0.2 0 180)", "oklch(0.2 0.2 0)", "oklch(0 0 180)",
    "oklch(0.2 0 0)", "oklch(0 0.2 0)", "oklch(0 0 0)"];
const blacks = ["rgb(0 0 0)", "color(display-p3 0 0 0)", "lab(0 0 0)", "oklab(0 0 0)"];
const nearGrayP3 = ["color(display-p3 0.50000333 0.49999445 0.49999517)",
    "color(display-p3 0.49999645 0.50000513 0.50000531)"];
const hslOrigins = [...achromaticHsl, ...achromaticHwb, ...halfHwb, ...achromaticLch, ...achromaticOklch,
    "oklch(0.2 0.000004 180)", "oklch(0.2 0.0000041 180)", ...blacks, ...nearGrayP3];
const hwbOrigins = [...achromaticHsl, ...achromaticHwb, ...nearWhiteHwb, ...halfHwb, ...achromaticLch,
    ...achromaticOklch, "oklch(0.8 0.000004 180)", "oklch(0.8 0.0000041 180)", ...blacks, ...nearGrayP3];
const lchOrigins = [...achromaticHsl, ...achromaticHwb, "hwb(180 99.999% 0%)", "hwb(180 99.998% 0%)",
    ...achromaticLch, ...achromaticOklch, "oklch(0.2 0.000004 180)",
    "oklch(0.2 0.0000041 180)", ...blacks, "color(display-p3 0.1893689 0.18937814 0.18937561)",
    "color(display-p3 0.18936885 0.18937816 0.18937561)"];
pages["color-computed-powerless.html"] = [
    ...hslOrigins.flatMap(o => [`hsl(from ${o} h s l)`, `color-mix(in hsl, ${o}, hsl(11 33 44))`,
        `color-mix(in hsl, ${o})`]),
    ...["hsl(180 0.001% 50%)", "hsl(180 0.0011% 50%)", ...halfHwb, "lch(20 0.0015 180)",
        "lch(20 0.00151 180)", "oklch(0.2 0.000004 180)", "oklch(0.2 0.0000041 180)", ...nearGrayP3]
        .map(o => `hsl(from ${o} h calc(s * 1000) l)`),
    ...["hsl(180 0% 50%)", "hsl(180 0.001% 50%)", "hsl(180 0.0011% 50%)", "hwb(180 50% 50%)", ...halfHwb,
        "lch(20 0 180)", "lch(20 0.0015 180)", "lch(20 0.00151 180)"]
        .map(o => `color(from ${o} display-p3 r g b)`),
    ...hwbOrigins.flatMap(o => [`hwb(from ${o} h w b)`, `color-mix(in hwb, ${o}, hwb(11 33 44))`,
        `color-mix(in hwb, ${o})`]),
    ...lchOrigins.flatMap(o => [`lch(from ${o} l c h)`, `color-mix(in lch, ${o}, lch(11 33 44))`]),
    ...halfHwb.map(o => `lch(from ${o} l c h)`),
    ...[...achromaticHsl, ...achromaticHwb, "hwb(180 99.999% 0%)", "hwb(180 99.998% 0%)",
        ...achromaticLch, ...achromaticOklch, "oklch(0.2 0.000004 180)", "oklch(0.2 0.0000041 180)",
        ...blacks, "color(display-p3 0.08610937692934956 0.08610188202042188 0.08610387292083356)",
        "color(display-p3 0.0860989 0.08610658 0.08610454)"]
        .map(o => `color-mix(in oklch, ${o}, oklch(0.11 0.33 0.44))`),
    ...["hsl(180 0.001% 50%)", "hsl(180 0.0011% 50%)", "hwb(180 99.999% 0%)", "hwb(180 99.998% 0%)",
        ...halfHwb, "lch(20 0.0015 180)", "lch(20 0.00151 180)", "oklch(0.2 0.000004 180)",
        "oklch(0.2 0.0000041 180)"].map(o => `lch(from ${o} l calc(c * 1000) h)`),
];

// Not from the pages: the forms web authors write most, every math function,
// and texts that only a page can resolve (their reason is what is checked).
pages["more"] = [
    "color-mix(in oklch, #3366cc 80%, white)", "oklch(from #3366cc calc(l * 0.8) c h)",
    "rgb(calc(255 / 3) 128 200)", "rgb(calc(50% + 10%) 0 0)", "rgb(calc(infinity) 0 0)",
    "rgb(calc(-infinity) 0 0)", "rgb(calc(NaN) 0 0)", "rgb(0 0 0 / calc(NaN))",
    "hsl(calc(infinity) 100% 50%)", "hsl(calc(NaN) 100% 50%)", "hsl(calc(120deg + 0.5turn) 100% 50%)",
    "hsl(calc(1rad * pi) 100% 50%)", "rgb(min(10, 20) max(30, 40) clamp(0, 300, 255))",
    "rgb(round(up, 10.2) round(down, 10.8) round(to-zero, -10.5))", "rgb(round(nearest, 127.5, 10) 0 0)",
    "rgb(round(127.5) 0 0)", "rgb(mod(300, 256) rem(-300, 256) abs(-100))", "rgb(calc(sign(-5) * -200) 0 0)",
    "rgb(calc(sin(90deg) * 255) calc(cos(0) * 128) calc(tan(45deg) * 64))",
    "hsl(asin(1) 100% 50%)", "hsl(acos(-1) 100% 50%)", "hsl(atan(1) 100% 50%)", "hsl(atan2(1, -1) 100% 50%)",
    "rgb(pow(2, 7) sqrt(16384) hypot(30, 40))", "rgb(calc(log(e) * 100) calc(exp(0) * 50) calc(log(8, 2) * 10))",
    "rgb(calc(e * 10) calc(pi * 10) 0)", "lab(calc(50) calc(-20 * 2) calc(10 + 10))",
    "oklch(calc(0.5 + 0.1) calc(0.1 * 2) calc(360deg / 3))", "rgb(calc((10 + 20) * 3) 0 0)",
    "rgb(calc(10 + (2 * (3 + 4))) 0 0)", "rgb(CALC(10) Min(20, 30) 0)", "rgb(calc( 10 ) 0 0)",
    "rgb(calc(10px) 0 0)", "rgb(calc(10 +5) 0 0)", "rgb(calc(10) 0 0", "rgb(calc() 0 0)",
    "rgb(calc(10 / 0) 0 0)", "rgb(calc(0 / 0) 0 0)", "hsl(calc(10) 100% 50%)", "hsl(calc(10deg * 2deg) 100% 50%)",
    "rgb(10%, calc(20%), 30%)", "rgb(10, calc(20), 30)", "rgb(calc(10%) 20 30)",
    "color-mix(in srgb, red, blue)", "color-mix(in srgb, red 0%, blue 0%)", "color-mix(in srgb, red)",
    "color-mix(red, blue)", "color-mix(in srgb, red, blue, green)", "color-mix(in srgb, red -10%, blue)",
    "color-mix(in srgb, red 110%, blue)", "color-mix(in oklch longer hue, red, blue)",
    "color-mix(in srgb longer hue, red, blue)", "color-mix(in hsl, color-mix(in oklab, red, blue), lime)",
    "color-mix(in srgb, red calc(20% + 10%), blue)", "color-mix(in lab, #3366cc, rgb(200 100 50 / 50%))",
    "rgb(from #3366cc r g b)", "hwb(from #3366cc h w b)", "lab(from #3366cc l a b)",
    "color(from #3366cc display-p3 r g b)", "color(from #3366cc xyz x y z)",
    "color(from #3366cc srgb calc(r * 2) g b)", "oklch(from color-mix(in srgb, red, blue) l c calc(h + 180))",
    "currentcolor", "rgb(var(--r) 0 0)", "color-mix(in srgb, var(--brand) 80%, white)",
    "rgb(env(--x) 0 0)", "rgb(attr(data-r) 0 0)", "light-dark(white, black)", "Canvas",
    "color-mix(in srgb, currentcolor, red)", "oklch(from var(--brand) l c h)",
    "rgb(calc(1em) 0 0)", "hsl(calc(10vw) 100% 50%)", "color-mix(in srgb, ButtonText, red)",
    "rgb(calc(100 * (1em / 1px)) 0 0)", "hsl(calc(2vmax / 1px) 50% 50%)",
    "rgb(calc(100 * (1cm / 1px)) 0 0)", "rgb(1 /* two */ 2 3)", "r\\65 d", "\\72 ed", "#f/**/00",
    "rgb(1 2 3) /* end", "contrast-color(red)", "contrast-color(black)", "contrast-color(#767676)",
    "contrast-color(color-mix(in oklch, navy, white))", "rgb(progress(5, 0, 10) 0 0)",
    "rgb(calc(progress(5, 0, 10) * 255) 0 0)", "color-mix(in srgb, red 40%)", "color-mix(red)",
    "rgb(round(up, 10.2) round(down, 10.8) round(to-zero, -10.5))",
    "rgb(round(nearest, 127.5, 10) round(12.5) round(-12.5))",
    "rgb(mod(-300, 256) rem(-300, 256) mod(300, -256))", "rgb(calc(mod(7, 0) ) 10 10)",
    "hsl(atan2(-1, -1) 100% 50%)", "hsl(calc(asin(2)) 100% 50%)",
    "rgb(clamp(10, 5, 20) clamp(10, 30, 20) clamp(30, 20, 10))", "rgb(max(10, calc(NaN)) 0 0)",
    "rgb(calc(1 / 0) calc(-1 / 0) 0)", "hsl(calc(infinity * 1deg) 100% 50%)",
    "hsl(calc(NaN * 1deg) 100% 50%)", "lab(calc(infinity) 0 0)", "oklch(calc(NaN) 0.2 120)",
    "color(srgb calc(NaN) 0.5 0.5)", "rgb(calc((((((1)))))) 0 0)", "rgb(calc(2 * (3 + 4) - 1) 0 0)",
    "rgb(calc(100% / 2) 0 0)", "rgb(calc(100% / 2%) 0 0)", "rgb(calc(1turn / 1deg) 0 0)",
    "rgb(log(100, 10) exp(2) pow(2, 0.5))", "rgb(hypot(3%, 4%) 0 0)", "rgb(sign(-0) 0 0)",
    "rgb(abs(-20%) 0 0)", "rgb(calc(10 * sin(pi / 2)) 0 0)",
];

// What the pages expect, verbatim, for rows where Chromium 156 computes
// otherwise. Beyond alpha(), it lags the newer rules for powerless hues (a hue
// turns missing when an achromatic color is converted into a polar space,
// judged in the color's own space). make-wpt-color-table.mjs takes these where Chromium
// differs from them by more than one step.
export const pageExpects = {
    // CSS Color 5 makes alpha()'s alpha optional; Chromium 156 refuses the text.
    "alpha(from red)": "rgb(255, 0, 0)",
    "alpha(from rgba(255, 0, 0, 0.3))": "rgba(255, 0, 0, 0.3)",
    "color-mix(in hsl, hwb(180 49.999% 50%), hsl(11 33 44))": "color(srgb 0.54754418 0.42088052 0.39244583)",
    "color-mix(in hsl, lch(20 0 180), hsl(11 33 44))": "color(srgb 0.36661137 0.28180299 0.26276437)",
    "color-mix(in hsl, lch(20 0 0), hsl(11 33 44))": "color(srgb 0.36661137 0.28180299 0.26276437)",
    "color-mix(in hsl, lch(20 0.0015 180), hsl(11 33 44))": "color(srgb 0.36661137 0.28180299 0.26276437)",
    "color-mix(in hsl, oklch(0.2 0 180), hsl(11 33 44))": "color(srgb 0.3064557 0.23556316 0.21964851)",
    "color-mix(in hsl, oklch(0.2 0 0), hsl(11 33 44))": "color(srgb 0.3064557 0.23556316 0.21964851)",
    "color-mix(in hsl, oklch(0.2 0.000004 180), hsl(11 33 44))": "color(srgb 0.3064557 0.23556316 0.21964851)",
    "color-mix(in hsl, oklch(0.2 0.0000041 180), hsl(11 33 44))": "color(srgb 0.26585563 0.30646187 0.21964017)",
    "color-mix(in hsl, color(display-p3 0.50000333 0.49999445 0.49999517), hsl(11 33 44))":
        "color(srgb 0.54755247 0.39984221 0.39244723)",
    "hsl(from hwb(180 49.999% 50%) h calc(s * 1000) l)": "hsl(none 0% 49.999%)",
    "hsl(from lch(20 0.0015 180) h calc(s * 1000) l)": "hsl(none 0% 18.93757452%)",
    "hsl(from lch(20 0.00151 180) h calc(s * 1000) l)": "color(srgb 0.1834779 0.19526741 0.19225556)",
    "hsl(from oklch(0.2 0.000004 180) h calc(s * 1000) l)": "hsl(none 0% 8.61042044%)",
    "hsl(from oklch(0.2 0.0000041 180) h calc(s * 1000) l)": "color(srgb 0.08123521 0.09096887 0.08855551)",
    "hsl(from color(display-p3 0.50000333 0.49999445 0.49999517) h calc(s * 1000) l)":
        "color(srgb 0.50562515 0.49437426 0.4953641)",
    "hsl(from color(display-p3 0.49999645 0.50000513 0.50000531) h calc(s * 1000) l)":
        "color(srgb 0.4944997 0.50549721 0.5055003)",
    "color-mix(in hwb, hsl(180 0.001% 50%), hwb(11 33 44))": "color(srgb 0.53 0.43608333 0.415)",
    "color-mix(in hwb, hsl(from hwb(180 99.999% none) h s l), hwb(11 33 44))": "color(srgb 0.78 0.68608333 0.665)",
    "color-mix(in hwb, hsl(from hwb(180 none 99.999%) h s l), hwb(11 33 44))": "color(srgb 0.28 0.18608333 0.165)",
    "color-mix(in hwb, lch(20 0 180), hwb(11 33 44))": "color(srgb 0.37468787 0.28077121 0.25968787)",
    "color-mix(in hwb, lch(20 0 0), hwb(11 33 44))": "color(srgb 0.37468787 0.28077121 0.25968787)",
    "color-mix(in hwb, lch(20 0.0015 180), hwb(11 33 44))": "color(srgb 0.37468787 0.28077121 0.25968787)",
    "color-mix(in hwb, oklch(0.2 0 180), hwb(11 33 44))": "color(srgb 0.3230521 0.22913544 0.2080521)",
    "color-mix(in hwb, oklch(0.2 0 0), hwb(11 33 44))": "color(srgb 0.3230521 0.22913544 0.2080521)",
    "color-mix(in hwb, oklch(0.8 0.000004 180), hwb(11 33 44))": "color(srgb 0.65160296 0.55768629 0.53660296)",
    "color-mix(in hwb, oklch(0.8 0.0000041 180), hwb(11 33 44))": "color(srgb 0.5978169 0.65160487 0.53659799)",
    "color-mix(in hwb, color(display-p3 0.50000333 0.49999445 0.49999517), hwb(11 33 44))":
        "color(srgb 0.53000266 0.42048018 0.41499704)",
    "color-mix(in lch, hwb(180 99.998% 0%), lch(11 33 44))": "lch(55.49980429 16.50092511 121.84949895)",
    "color-mix(in lch, color(display-p3 0.18936885 0.18937816 0.18937561), lch(11 33 44))":
        "lch(15.49999997 16.50075531 112.01284031)",
    "lch(from hsl(180 0.001% 50%) l calc(c * 1000) h)": "lch(53.38896474 0 none)",
    "lch(from hsl(180 0.0011% 50%) l calc(c * 1000) h)": "lch(53.38927006 0 none)",
    "lch(from hwb(180 99.998% 0%) l calc(c * 1000) h)": "lch(99.99960858 1.85021709 199.69899791)",
    "lch(from hwb(180 49.999% 50%) l calc(c * 1000) h)": "lch(53.38796454 0 none)",
    "lch(from hwb(180 49.998% 50%) l calc(c * 1000) h)": "lch(53.38851967 2.1038419 199.69888976)",
    "lch(from oklch(0.2 0.000004 180) l calc(c * 1000) h)": "lch(7.22637037 0 none)",
    "lch(from oklch(0.2 0.0000041 180) l calc(c * 1000) h)": "lch(7.22641849 0 none)",
    "color-mix(in oklch, hwb(180 99.998% 0%), oklch(0.11 0.33 0.44))": "oklch(0.55499807 0.1650027 278.79915223)",
    "color-mix(in oklch, lch(20 0.00151 180), oklch(0.11 0.33 0.44))": "oklch(0.21017217 0.16500223 89.97450216)",
    "color-mix(in oklch, hsl(180 0.0011% 50%), oklch(0.11 0.33 0.44))": "oklch(0.35409153 0.165 0.44)",
    "color-mix(in oklch, color(display-p3 0.0860989 0.08610658 0.08610454), oklch(0.11 0.33 0.44))":
        "oklch(0.155 0.16500205 90.21983771)",
    "color-mix(in oklch, color(display-p3 0.08610937692934956 0.08610188202042188 0.08610387292083356), oklch(0.11 0.33 0.44))":
        "oklch(0.155 0.165002 0.21999996)",
};

export default pages;
