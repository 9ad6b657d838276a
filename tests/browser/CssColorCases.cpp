// Compares parseCssColor with a browser. "page OUT" writes a page that sets each
// case as an element's color and records what the browser computes; "check DOM"
// reads that page back, as the browser dumped it, and compares.

#include "core/Color.h"
#include "core/CssColor.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <iostream>
#include <iterator>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using namespace velumo;

namespace
{

// Builds one ordered list of CSS texts and judges, text by text, whether the parser and a browser
// agree, each by the rule of its CaseKind. makeCases fills a CaseMaker with hand-picked texts and
// with random ones from its seeded generator, and both modes call it anew: writePage emits the
// texts as a JavaScript array, check parses them itself. A case's position is the only link
// between a result line and its text, so a change to the list calls for a new page and a new dump.
// The order of these enumerators matters too, as writePage treats Declarations and whatever
// follows it as style text.
enum class CaseKind {
    Compare,
    ByDesign,     // a form the parser refuses on purpose although a browser may take it
    BrowserSplit, // a respelling that Chromium computes unlike the case before it
    // A form outside sRGB: the browser keeps it in its own space, so only whether
    // it is a color at all is compared (its sRGB value is checked against colorjs.io).
    WideGamut,
    // Not a CSS value but declarations: the browser reads them as a style
    // attribute, and each property it keeps whose value is a color counts. None
    // must be a refusal, one the parser's color (its value compared where the
    // browser gives sRGB and the parser maps nothing), two or more a refusal for
    // several colors.
    Declarations,
    // Declarations the browser reads as one color and the parser refuses on
    // purpose: a property given twice, which a style sheet settles by taking the
    // last but which, pasted, names two colors.
    RepeatedProperty,
    // A declaration the browser drops for its unknown property and the parser
    // takes: it reads any property name, so a misspelt or made-up one still gives
    // the color written after it.
    UnknownProperty,
};

// One text and the rule by which check judges it. It has no id of its own: its index in the list
// stands for it in the page, in the result lines and in check.
struct Case {
    std::string text;
    CaseKind kind = CaseKind::Compare;
};

// Collects the cases and draws the pieces of the random ones. All draws come from one generator,
// so an added, removed or reordered draw changes every random text made after it.
class CaseMaker
{
public:
    // The order of insertion is kept to the end: check finds a case by its index, and finds the
    // usual spelling of a BrowserSplit case in the entry just before it.
    std::vector<Case> cases;

    void add(std::string text) { cases.push_back({std::move(text), CaseKind::Compare}); }
    void byDesign(std::string text) { cases.push_back({std::move(text), CaseKind::ByDesign}); }
    void wide(std::string text) { cases.push_back({std::move(text), CaseKind::WideGamut}); }
    // The default kind fits declarations that both sides should read alike. The other two
    // declaration kinds are passed in explicitly, since check expects the browser and the parser
    // to differ there.
    void declarations(std::string text, CaseKind kind = CaseKind::Declarations)
    {
        cases.push_back({std::move(text), kind});
    }
    // The first spelling is compared; the second must get the same color from
    // the parser and a different one from the browser.
    void split(std::string usual, std::string rare)
    {
        // The usual spelling must go in first and directly before the rare one, because check
        // looks at cases[i - 1] for it. As an ordinary Compare case it is also checked on its own,
        // and a BrowserSplit case can never be the first in the list.
        add(std::move(usual));
        cases.push_back({std::move(rare), CaseKind::BrowserSplit});
    }

    // A decimal in [low, high] with up to maxDecimals decimals.
    std::string number(int low, int high, int maxDecimals)
    {
        // The number of decimals is drawn even when maxDecimals is 0: pick(1) can only give 0 but
        // still uses up one draw.
        const int decimals = pick(maxDecimals + 1);
        int scale = 1;
        for (int i = 0; i < decimals; ++i)
            scale *= 10;
        // The range is counted in steps of the last decimal, so that the draw is made in whole
        // numbers and both ends can come up. For number(-1, 2, 2) with two decimals, scale is 100,
        // span is 300 and scaled lies in -100 to 200. The caller must keep low <= high and span +
        // 1 within an unsigned.
        const long long span = static_cast<long long>(high - low) * scale;
        const long long scaled = static_cast<long long>(low) * scale +
                                 static_cast<long long>(rng_() % static_cast<unsigned>(span + 1));
        // The sign is written apart from the digits, since the whole part alone can lose it: -5 at
        // scale 100 has the whole part 0 and must still come out as "-0.05".
        std::string out = scaled < 0 ? "-" : "";
        const long long magnitude = scaled < 0 ? -scaled : scaled;
        out += std::to_string(magnitude / scale);
        if (decimals > 0) {
            // The remainder has lost its leading zeros, so they are put back up to the drawn
            // number of decimals: 5 at scale 100 gives "5", then "05", and the text "0.05".
            // Trailing zeros stay, so "1.50" is a possible result.
            std::string fraction = std::to_string(magnitude % scale);
            fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
            out += '.' + fraction;
        }
        return out;
    }

    // Gives 0 to count - 1; count must be above 0, as it is the divisor. The plain remainder
    // depends only on the generator, whose sequence the C++ standard fixes, while the standard
    // distributions may differ between libraries.
    int pick(int count) { return static_cast<int>(rng_() % static_cast<unsigned>(count)); }

    std::string space()
    {
        // The single blank stands twice and so comes up in two of five draws. Each entry holds
        // some white space, which keeps neighbouring numbers apart. The argument of pick below has
        // to follow the length of this array.
        static const char *const spaces[] = {" ", " ", "  ", "\t", "\n "};
        return spaces[pick(5)];
    }

    std::string commaSpace()
    {
        // Each entry holds exactly one comma, so a comma-syntax text gets its separators right
        // whatever white space is drawn around them.
        static const char *const spaces[] = {",", ", ", " , ", ",\t"};
        return spaces[pick(4)];
    }

    std::string channel()
    {
        // Mixes whole bytes, numbers past both ends of 0 to 255, percentages past both ends, and
        // percentages in range. Each call chooses anew, so one text can hold both numbers and
        // percentages; that is why only the space syntax uses it, as the comma syntax does not
        // allow the mix.
        switch (pick(4)) {
        case 0:
            return number(0, 255, 0);
        case 1:
            return number(-20, 280, 2);
        case 2:
            return number(-10, 110, 2) + "%";
        default:
            return number(0, 100, 1) + "%";
        }
    }

    std::string hue()
    {
        // A hue without a unit is read as degrees, and the empty unit stands twice to come up more
        // often. The branches below choose a range by index into this array, so its order and
        // theirs must change together.
        static const char *const units[] = {"", "", "deg", "DEG", "grad", "rad", "turn"};
        // The unit is drawn before the number because it sets the range. Each range goes below
        // zero and past a full turn, to exercise the wrapping of the angle: a turn is 360 degrees,
        // 400 grad or about 6.283 rad, against upper ends of 800, 500 and 14.
        const int unit = pick(7);
        std::string value;
        if (unit == 4)
            value = number(-100, 500, 2);
        else if (unit == 5)
            value = number(-7, 14, 3);
        else if (unit == 6)
            value = number(-2, 3, 3);
        else
            value = number(-400, 800, 2);
        return value + units[unit];
    }

    std::string alpha()
    {
        // Covers alphas within 0 to 1, numbers that may lie outside it and need clamping, and
        // whole percentages.
        switch (pick(3)) {
        case 0:
            return number(0, 1, 2);
        case 1:
            return number(-1, 2, 2);
        default:
            return number(0, 100, 0) + "%";
        }
    }

private:
    std::mt19937 rng_{20240617u}; // fixed, so that every run compares the same texts
};

std::vector<Case> makeCases()
{
    // A new CaseMaker starts its generator from the fixed seed, which is what lets separate calls
    // of this function agree on the list.
    CaseMaker m;

    // Every name, some in other cases.
    const char *const names[] = {
        "aliceblue",
        "antiquewhite",
        "aqua",
        "aquamarine",
        "azure",
        "beige",
        "bisque",
        "black",
        "blanchedalmond",
        "blue",
        "blueviolet",
        "brown",
        "burlywood",
        "cadetblue",
        "chartreuse",
        "chocolate",
        "coral",
        "cornflowerblue",
        "cornsilk",
        "crimson",
        "cyan",
        "darkblue",
        "darkcyan",
        "darkgoldenrod",
        "darkgray",
        "darkgreen",
        "darkgrey",
        "darkkhaki",
        "darkmagenta",
        "darkolivegreen",
        "darkorange",
        "darkorchid",
        "darkred",
        "darksalmon",
        "darkseagreen",
        "darkslateblue",
        "darkslategray",
        "darkslategrey",
        "darkturquoise",
        "darkviolet",
        "deeppink",
        "deepskyblue",
        "dimgray",
        "dimgrey",
        "dodgerblue",
        "firebrick",
        "floralwhite",
        "forestgreen",
        "fuchsia",
        "gainsboro",
        "ghostwhite",
        "gold",
        "goldenrod",
        "gray",
        "green",
        "greenyellow",
        "grey",
        "honeydew",
        "hotpink",
        "indianred",
        "indigo",
        "ivory",
        "khaki",
        "lavender",
        "lavenderblush",
        "lawngreen",
        "lemonchiffon",
        "lightblue",
        "lightcoral",
        "lightcyan",
        "lightgoldenrodyellow",
        "lightgray",
        "lightgreen",
        "lightgrey",
        "lightpink",
        "lightsalmon",
        "lightseagreen",
        "lightskyblue",
        "lightslategray",
        "lightslategrey",
        "lightsteelblue",
        "lightyellow",
        "lime",
        "limegreen",
        "linen",
        "magenta",
        "maroon",
        "mediumaquamarine",
        "mediumblue",
        "mediumorchid",
        "mediumpurple",
        "mediumseagreen",
        "mediumslateblue",
        "mediumspringgreen",
        "mediumturquoise",
        "mediumvioletred",
        "midnightblue",
        "mintcream",
        "mistyrose",
        "moccasin",
        "navajowhite",
        "navy",
        "oldlace",
        "olive",
        "olivedrab",
        "orange",
        "orangered",
        "orchid",
        "palegoldenrod",
        "palegreen",
        "paleturquoise",
        "palevioletred",
        "papayawhip",
        "peachpuff",
        "peru",
        "pink",
        "plum",
        "powderblue",
        "purple",
        "rebeccapurple",
        "red",
        "rosybrown",
        "royalblue",
        "saddlebrown",
        "salmon",
        "sandybrown",
        "seagreen",
        "seashell",
        "sienna",
        "silver",
        "skyblue",
        "slateblue",
        "slategray",
        "slategrey",
        "snow",
        "springgreen",
        "steelblue",
        "tan",
        "teal",
        "thistle",
        "tomato",
        "turquoise",
        "violet",
        "wheat",
        "white",
        "whitesmoke",
        "yellow",
        "yellowgreen",
    };
    // These are plain Compare cases, so a name passes only if the parser gives the same red, green
    // and blue as the browser; being recognised is not enough.
    for (const char *name : names)
        m.add(name);
    // Letter case and surrounding white space must not matter, while near misses such as "reds" or
    // "re d" have to be refused by both sides. "transparent" computes to rgba(0, 0, 0, 0), so
    // check expects black from the parser together with a dropped alpha.
    for (const char *text :
         {"transparent", "TRANSPARENT", "RED", "RebeccaPurple", "LightGoldenRodYellow",
          " \t\n\r\fnavy\n", "reds", "re d", "grey1", "darkgrey2", "ligthblue", "red blue", "none",
          "transparant", "r\u00e9d"})
        m.add(text);

    // Hex forms.
    for (const char *text :
         {"#000",       "#fff",    "#FfF",      "#abc",
          "#abcd",      "#ABCDEF", "#12345678", "#000000ff",
          "#000000FE",  "#fff0",   "#ffffff00", "#",
          "#f",         "#ff",     "#fffff",    "#fffffff",
          "#fffffffff", "#ggg",    "#12g",      "# fff",
          "#-12",       "##fff",   "fff",       "#\xef\xbc\x91\xef\xbc\x92\xef\xbc\x93"})
        m.add(text);
    // Holds 10 digits and 6 letters in two cases, 22 characters in all. The draws use pick(22),
    // which leaves out the string's closing zero; a zero byte would otherwise end up inside a
    // case.
    static const char hexDigits[] = "0123456789abcdefABCDEF";
    // The length goes round by index, not by chance, so each of the four valid lengths gets
    // exactly 6 of the 24 texts.
    for (int i = 0; i < 24; ++i) {
        static const int lengths[] = {3, 4, 6, 8};
        std::string text = "#";
        for (int d = lengths[i % 4]; d > 0; --d)
            text += hexDigits[m.pick(22)];
        m.add(text);
    }

    // rgb() edge values, both syntaxes.
    for (const char *text : {
             "rgb(0 0 0)",
             "rgb(255 255 255)",
             "rgb(127.5 0.5 254.5)",
             "rgb(-0.5 255.5 256)",
             "rgb(-1 300 1e3)",
             "rgb(1e2 1E1 1e+1)",
             "rgb(.5 +.5 -.5e1)",
             "rgb(+10 -5 1.5e1)",
             "rgb(1e999 -1e999 1e-999)",
             "rgb(0.49999 0.50001 254.49999)",
             "rgb(50% 100% 0%)",
             "rgb(30% 10% 70%)",
             "rgb(90% 0.5% 150%)",
             "rgb(-10% 49.8% 50.2%)",
             "rgb(10% 20 30)",
             "rgb(none 2 3)",
             "rgb(none none none)",
             "rgb(1 2 3 / 0.5)",
             "rgb(1 2 3 / 50%)",
             "rgb(1 2 3 / 1)",
             "rgb(1 2 3 / 100%)",
             "rgb(1 2 3 / 2)",
             "rgb(1 2 3 / -1)",
             "rgb(1 2 3 / none)",
             "rgb(1 2 3 / 0)",
             "rgb(1 2 3 / 1e999)",
             "rgba(1 2 3)",
             "rgba(1 2 3 / 0.25)",
             "RGB(1 2 3)",
             "Rgba(1 2 3)",
             "rgb( 1 2 3 )",
             "rgb(1,2,3)",
             "rgb( 1 , 2 , 3 )",
             "rgba(1,2,3,0.5)",
             "rgb(1,2,3,50%)",
             "rgba(1, 2, 3, 1.5)",
             "rgb(100%,0%,0%)",
             "rgb(50%,50%,50%)",
             "rgb(0.5%,0%,0%)",
             "rgb(50%, 50%, 50%, 0.5)",
             "rgb(10+20+30)",
             "rgb(1-2 3)",
             "rgb(1.5.5 0)",
             "rgb(1 2 3",
             "rgb(1,2,3",
             "rgb(1 2 3 / 0.5 )",
             "rgb(255 0 0 / .999)",
         })
        m.add(text);
    // rgb() refusals.
    for (const char *text : {
             "rgb()",
             "rgb(1 2)",
             "rgb(1 2 3 4)",
             "rgb(1,2)",
             "rgb(1,2,3,)",
             "rgb(1,2,3,4,5)",
             "rgb(1 2 3 /)",
             "rgb(/ 1 2 3)",
             "rgb(1 2 / 3)",
             "rgb(1 2 3 / 4 / 5)",
             "rgb(1,2 3)",
             "rgb(1 2,3)",
             "rgb(10%,20,30)",
             "rgb(10,20%,30)",
             "rgb(none,2,3)",
             "rgb(1,2,3,none)",
             "rgb(1,2,3/0.5)",
             "rgb(1. 2 3)",
             "rgb(1e 0 0)",
             "rgb(0x10 0 0)",
             "rgb(1_0 0 0)",
             "rgb(5%% 0 0)",
             "rgb(1px 2 3)",
             "rgb(1 2 3deg)",
             "rgb (1 2 3)",
             "rgb(1 2 3)x",
             "rgb(1 2 3))",
             "rgb((1 2 3)",
             "rgb(1 2 3) red",
             "rgb(red 2 3)",
             "rgb(- 2 3)",
             "rgb(+ 2 3)",
             "rgb(. 2 3)",
             "rgb(1 2 3 / 0.5 0.5)",
             "rgbx(1 2 3)",
             "rg(1 2 3)",
             "rgb(\xe2\x88\x9e 0 0)",
             "rgb(1\v2 3)",
             "rgb(1 2 3 / 50%%)",
             "rgb(1, 2, 3, 0.5, )",
             "rgb(,1,2,3)",
         })
        m.add(text);

    // hsl() and hwb() edge values and refusals.
    for (const char *text : {
             "hsl(0 100% 50%)",
             "hsl(120 100% 50%)",
             "hsl(240deg 100% 50%)",
             "hsl(360 100% 50%)",
             "hsl(-120 100% 50%)",
             "hsl(720.5 100% 50%)",
             "hsl(0.5turn 100% 50%)",
             "hsl(100grad 100% 50%)",
             "hsl(1rad 100% 50%)",
             "hsl(1RAD 100% 50%)",
             "hsl(3.14159265rad 100% 50%)",
             "hsl(-0.25turn 100% 50%)",
             "hsl(1e3deg 100% 50%)",
             "hsl(1e20 50% 50%)",
             "hsl(-1e20 50% 50%)",
             "hsl(1e300 50% 50%)",
             "hsl(1e999 50% 50%)",
             "hsl(123456789.123 50% 50%)",
             "hsl(0 0% 0%)",
             "hsl(0 0% 100%)",
             "hsl(0 0% 10%)",
             "hsl(0 0% 30%)",
             "hsl(0 0% 50%)",
             "hsl(0 0% 70%)",
             "hsl(0 0% 90%)",
             "hsl(0 150% 50%)",
             "hsl(0 -50% 50%)",
             "hsl(0 50% 150%)",
             "hsl(0 50% -10%)",
             "hsl(120 50 50)",
             "hsl(120 50% 50)",
             "hsl(0 0 70)",
             "hsl(none 50% 50%)",
             "hsl(120 none 50%)",
             "hsl(120 50% none)",
             "hsl(120 50% 50% / 0.5)",
             "hsl(120 50% 50% / 2)",
             "hsl(120 50% 50% / -2)",
             "hsl(120, 50%, 50%)",
             "hsla(120, 50%, 50%, 0.5)",
             "hsl(120deg,50%,50%,50%)",
             "hsla(120 50% 50%)",
             "HSL(120DEG 50% 50%)",
             "hsl(1deg 50%50%)",
             "hsl(200 37.5% 62.5%)",
             "hsl(30 100% 30%)",
             "hsl(210 100% 10%)",
             "hsl(90 25% 75%)",
             "hsl(120, 50, 50)",
             "hsl(120, 50%, 50)",
             "hsl(none,50%,50%)",
             "hsl(120, 50%, 50% / .5)",
             "hsl(120 deg 50% 50%)",
             "hsl(120px 50% 50%)",
             "hsl(120% 50% 50%)",
             "hsl(120 50% 50% 0.5)",
             "hsl(120, 50% 50%)",
             "hsl(120)",
             "hsl(120deg, 50%, 50%, 1, 1)",
             "hsl(1e 50% 50%)",
             "hwb(0 0% 0%)",
             "hwb(120 10% 20%)",
             "hwb(200 30% 40%)",
             "hwb(0 60% 60%)",
             "hwb(0 70% 30%)",
             "hwb(0 35% 65%)",
             "hwb(0 10 20)",
             "hwb(0 -10% 150%)",
             "hwb(30 -20% 30%)",
             "hwb(30 120% -20%)",
             "hwb(none none none)",
             "hwb(90deg 0% 100%)",
             "hwb(0.5turn 25% 25% / 0.5)",
             "hwb(120 10% 20% / 50%)",
             "HWB(120 10% 20%)",
             "hwb(0,10%,20%)",
             "hwb(0 10% 20% 0.5)",
             "hwb(0 10%)",
             "hwba(0 10% 20%)",
         })
        m.add(text);

    // Keywords, texts and damaged input.
    // Chromium leaves saturation and lightness above 100% unclamped in the space
    // syntax when the text is spelt in an unusual way (an upper-case name, an
    // exponent, bare numbers, no closing parenthesis); the parser clamps them in
    // every spelling, as Chromium does in the usual one.
    m.split("hsl(0 300% 110%)", "HSL(0 300% 110%)");
    // With the saturation clamped to 100%, both spellings mean hsl(30 100% 60%), which is rgb(255,
    // 153, 51).
    m.split("hsl(30 200% 60%)", "hsl(30 200 60)");
    // 1.1e2% is 110%, so the two texts name the same value and differ only in the exponent.
    m.split("hsl(0 300% 110%)", "hsl(0 300% 1.1e2%)");
    // Only the saturation is out of range in this pair, and only the closing parenthesis differs.
    // CSS closes an open function at the end of the text, so the second spelling is still a valid
    // color.
    m.split("hsl(338 107.72% 27%)", "hsl(338 107.72% 27%");
    m.split("hsl(0 300% 90%)", "hsl(0 300% 90%");
    m.split("hsl(338grad 300% 27%)", "hsl(338grad 300% 27%");

    for (const char *text : {"",         " ",     "\t\n",
                             "garbage",  "12",    "-",
                             "()",       "(",     ")",
                             "#fff red", "red,",  "red/",
                             "rgb",      "rgb(",  "rgb(1 2 3 / 0.5",
                             "\vred",    "red\v", "-red",
                             "--red",    "_red",  "rgb(1 2 3)\xc2\xa0"})
        m.add(text);

    // Random texts of every form. The pieces of each text are drawn in the order of
    // a braced list, which C++ keeps, so every compiler makes the same texts.
    const auto cat = [](std::initializer_list<std::string> pieces) {
        // Joins pieces that are already drawn. Calls to the maker belong inside the braces, where
        // they run from left to right.
        std::string out;
        for (const auto &piece : pieces)
            out += piece;
        return out;
    };
    // The form goes round by index, so each of the six remainders gets 20 of the 120 texts.
    for (int i = 0; i < 120; ++i) {
        const int form = i % 6;
        std::string text;
        if (form == 0) { // rgb, space syntax
            text = cat({m.pick(2) ? "rgb(" : "rgba(", m.channel(), m.space(), m.channel(),
                        m.space(), m.channel()});
            if (m.pick(2))
                text += cat({m.space(), "/", m.space(), m.alpha()});
        } else if (form == 1) { // rgb, comma syntax: all numbers or all percentages
            // Drawn once for the whole text and then shared by its three parts, because the comma
            // syntax of rgb() takes either three numbers or three percentages.
            const bool percent = m.pick(2);
            const auto part = [&] {
                return percent ? m.number(-10, 110, 2) + "%" : m.number(-20, 280, 2);
            };
            text = cat({m.pick(2) ? "rgb(" : "rgba(", part(), m.commaSpace(), part(),
                        m.commaSpace(), part()});
            if (m.pick(2))
                text += cat({m.commaSpace(), m.alpha()});
        } else if (form == 2 || form == 3) { // hsl, both syntaxes
            const bool legacy = form == 3;
            // Within 0..100: past it the browser splits by spelling (see above).
            const auto part = [&] {
                // The number is drawn first, then in the space syntax a further draw leaves the
                // percent sign off in one of three cases. With commas the sign is required, so the
                // test stops at legacy and makes no draw.
                const std::string value = m.number(0, 100, 2);
                return legacy || m.pick(3) ? value + "%" : value;
            };
            // One separator is drawn and used twice, so the three components of a text are spaced
            // alike. The alpha below draws its own.
            const std::string sep = legacy ? m.commaSpace() : m.space();
            text = cat({m.pick(2) ? "hsl(" : "hsla(", m.hue(), sep, part(), sep, part()});
            if (m.pick(2))
                text += legacy ? cat({m.commaSpace(), m.alpha()})
                               : cat({m.space(), "/", m.space(), m.alpha()});
        } else if (form == 4) { // hwb
            // Unlike the hsl() parts, these may lie outside 0 to 100. One in four comes without a
            // percent sign, so a text can mix both spellings.
            const auto part = [&] {
                const std::string value = m.number(-10, 110, 2);
                return m.pick(4) ? value + "%" : value;
            };
            text = cat({"hwb(", m.hue(), m.space(), part(), m.space(), part()});
            if (m.pick(2))
                text += cat({m.space(), "/", m.space(), m.alpha()});
        } else { // hex
            static const int lengths[] = {3, 4, 6, 8};
            text = "#";
            for (int d = lengths[m.pick(4)]; d > 0; --d)
                text += hexDigits[m.pick(22)];
        }
        // About one in three function texts stays open, which CSS allows at the end of the input.
        // Hex texts have nothing to close, and for them the first test fails, so no draw is made.
        // The hsl() parts must stay within 0 to 100 partly for this reason: an unclosed text past
        // 100% is one that Chromium computes differently.
        if (form < 5 && m.pick(3))
            text += ')';
        m.add(text);
    }

    // Forms refused on purpose.
    for (const char *text : {
             "currentcolor",
             "currentColor",
             "inherit",
             "initial",
             "unset",
             "revert",
             "revert-layer",
             "Canvas",
             "CanvasText",
             "ButtonText",
             "Highlight",
             "GrayText",
             "AccentColor",
             "light-dark(red, blue)",
             "var(--x)",
             "rgb(var(--x) 0 0)",
             "color(srgb var(--r) 0 0)",
             "color-mix(in srgb, currentcolor, red)",
             "rgb(from var(--x) r g b)",
         })
        m.byDesign(text);

    // Math, comments and escapes: the browser gives these as rgb() too.
    for (const char *text : {
             "rgb(calc(10) 0 0)",
             "rgb(calc(255 / 2) 0 0)",
             "hsl(calc(120) 50% 50%)",
             "hwb(0 min(10%, 20%) 20%)",
             "rgb(1 2 3 / calc(0.5))",
             "rgb(1/**/2 3)",
             "/* a */red",
             "r\\65 d",
             "\\72 ed",
         })
        m.add(text);

    // Mixes and relative colors: the browser keeps them as color(srgb ...) and
    // the like, so only whether each is a color is compared here (their values
    // are checked against the web-platform-tests' table).
    for (const char *text : {
             "color-mix(in srgb, red, blue)",
             "rgb(from red r g b)",
             "hsl(from #123 h s l)",
             "oklch(from red l c h)",
             "color(from red srgb r g b)",
             "lab(calc(50) 0 0)",
         })
        m.wide(text);

    // The forms outside sRGB, with their edges and refusals.
    for (const char *text : {
             "lab(50 20 30)",
             "lab(50% -40 60 / 0.5)",
             "lab(none 20 30)",
             "lab(120 0 0)",
             "lab(-10 0 0)",
             "lab(50 100% -100%)",
             "LAB(50 20 30)",
             "lab(50 20 30",
             "lab(50, 20, 30)",
             "lab(50 20)",
             "lab(50 20 30 40)",
             "lab(50 20deg 30)",
             "lab(50 20 30 / 0.5 / 1)",
             "lch(50 30 120)",
             "lch(50 30 120deg)",
             "lch(50 30 0.5turn)",
             "lch(50 30 none / 20%)",
             "lch(50 -30 120)",
             "lch(50% 100% 120)",
             "lch(50 30 120px)",
             "lch(50 30% 120%)",
             "lch(50, 30, 120)",
             "oklab(0.5 0.1 0.1)",
             "oklab(50% 100% -100%)",
             "oklab(1.5 0 0)",
             "oklab(none none none)",
             "OKLab(0.5 0.1 0.1 / 0.5)",
             "oklab(0.5 0.1)",
             "oklab(0.5 0.1 0.1deg)",
             "oklch(0.5 0.1 120)",
             "oklch(70% 0.1 200)",
             "oklch(0.7 0.1 200grad)",
             "oklch(0.7 -0.1 200)",
             "oklch(0.7 100% 1rad / none)",
             "oklch(0.7 0.1 none)",
             "oklch(0.7 0.1)",
             "oklch(0.7, 0.1, 200)",
             "oklch(0.7 0.1 200 / 0.5",
             "oklcha(0.7 0.1 200)",
             "color(srgb 1 0 0)",
             "color(srgb 50% 0.25 none)",
             "color(srgb 1.5 -0.5 0)",
             "color(srgb-linear 0.2 0.4 0.6)",
             "color(display-p3 1 0 0)",
             "color(display-p3 1 0 0 / 0.5)",
             "color(a98-rgb 0.3 0.6 0.9)",
             "color(prophoto-rgb 0.2 0.8 0.4)",
             "color(rec2020 0.4 0.6 0.2)",
             "color(xyz 0.5 0.5 0.5)",
             "color(xyz-d50 0.2 0.3 0.4)",
             "color(xyz-d65 0.2 0.3 0.4)",
             "COLOR(Display-P3 1 0 0)",
             "color(display-p3 1 0 0",
             "color(srgb 1 0)",
             "color(srgb 1 0 0 0)",
             "color(srgb, 1, 0, 0)",
             "color(1 0 0)",
             "color(cmyk 1 0 0)",
             "color(display-p3)",
             "color()",
             "color(srgb 1deg 0 0)",
             "color(--custom 1 0 0)",
             "color(xyz-d60 0.2 0.3 0.4)",
             "color(srgb 1 0 0) red",
         })
        m.wide(text);
    // Each of the five functions gets 12 of the 60 texts. They are added as WideGamut cases, where
    // taking or refusing the text counts first and the value is compared only under the conditions
    // in check.
    for (int i = 0; i < 60; ++i) {
        static const char *const spaces[] = {"srgb",    "srgb-linear",  "display-p3",
                                             "a98-rgb", "prophoto-rgb", "rec2020",
                                             "xyz",     "xyz-d50",      "xyz-d65"};
        // One part in five becomes a percentage from 0 to 100 in place of a number from the given
        // range, so a text may mix the two.
        const auto part = [&](int low, int high, int decimals) {
            return m.pick(5) ? m.number(low, high, decimals) : m.number(0, 100, 1) + "%";
        };
        std::string text;
        switch (i % 5) {
        case 0:
            // In lab(), 100% on the second and third axes stands for 125, so numbers up to 160
            // either way go past the reference range.
            text = "lab(" + part(0, 100, 2) + m.space() + part(-160, 160, 2) + m.space() +
                   part(-160, 160, 2);
            break;
        case 1:
            // 100% chroma in lch() stands for 150, so values up to 230 overshoot it. The last
            // component is an angle and comes from hue(), which may add a unit but never a percent
            // sign.
            text = "lch(" + part(0, 100, 2) + m.space() + part(0, 230, 2) + m.space() + m.hue();
            break;
        case 2:
            text =
                "oklab(" + part(0, 1, 3) + m.space() + part(-1, 1, 3) + m.space() + part(-1, 1, 3);
            break;
        case 3:
            text = "oklch(" + part(0, 1, 3) + m.space() + part(0, 1, 3) + m.space() + m.hue();
            break;
        default:
            // Channels from -1 to 2 reach outside 0 to 1 on both sides, which is valid in color()
            // and gives colors beyond the gamut. The argument of pick must equal the length of the
            // spaces array above.
            text = std::string("color(") + spaces[m.pick(9)] + m.space() + part(-1, 2, 3) +
                   m.space() + part(-1, 2, 3) + m.space() + part(-1, 2, 3);
        }
        // An alpha is added to about one text in three, always after a slash, as these functions
        // have no comma syntax.
        if (m.pick(3) == 0)
            text += m.space() + "/" + m.space() + m.alpha();
        // These random texts are always closed; unclosed ones appear among the fixed texts above.
        m.wide(text + ")");
    }

    // Declarations, one or several.
    for (const char *text : {
             "color: #abc;",
             "color:#abc",
             "background-color: tomato !important",
             "background-color: tomato ! important;",
             "--brand: oklch(70% 0.1 200);",
             "--brand: #123456",
             "  fill : rgb(1 2 3 / 0.5) ;\n",
             "border-top-color: color(display-p3 1 0 0);",
             "COLOR: RED",
             "color: red; font-weight: bold;",
             "font-weight: bold; color: hsl(120 100% 25%)",
             "color: red; background-color: blue;",
             "color: red;\nbackground-color: blue;\noutline-color: lime;",
             "--a: red; --b: blue",
             "color: garbage",
             "color: ;",
             "color: red blue",
             "font-weight: bold",
         })
        m.declarations(text);
    // The two values differ, so it shows whether a side took the last one: the browser should
    // report one color, blue, and the parser a refusal with SeveralColors.
    m.declarations("color: red; color: blue", CaseKind::RepeatedProperty);
    // The same rule for a custom property. The browser keeps only #456, which the page reads back
    // and computes as rgb(68, 85, 102).
    m.declarations("--brand: #123; --brand: #456;", CaseKind::RepeatedProperty);
    // The browser should keep no property at all here, so the page finds nothing to try and writes
    // "refused", while the parser must still give red.
    m.declarations("colr: red", CaseKind::UnknownProperty);
    // CSS reserves the bare name "--", so it is no custom property that a page can set, although
    // the value after it is a proper color.
    m.declarations("--: oklch(0.7 0.1 200)", CaseKind::UnknownProperty);
    return m.cases;
}

// The text as a JavaScript string literal that is also safe inside a script element.
std::string jsString(const std::string &text)
{
    std::string out = "\"";
    char escape[16];
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        unsigned codePoint = byte;
        if (byte >= 0xe0 && i + 2 < text.size()) { // the cases hold only valid UTF-8 of the BMP
            codePoint = ((byte & 0x0fu) << 12) |
                        ((static_cast<unsigned char>(text[i + 1]) & 0x3fu) << 6) |
                        (static_cast<unsigned char>(text[i + 2]) & 0x3fu);
            // Skips the bytes just used, so that the loop does not write them again as characters
            // of their own.
            i += 2;
        } else if (byte >= 0xc0 && i + 1 < text.size()) {
            codePoint = ((byte & 0x1fu) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3fu);
            i += 1;
        }
        // A quote or backslash would break the literal, and a "<" could start a closing script
        // tag, which the HTML parser sees before JavaScript runs. Escaped, these characters still
        // reach the script unchanged.
        if (codePoint >= 0x20 && codePoint < 0x7f && codePoint != '"' && codePoint != '\\' &&
            codePoint != '<' && codePoint != '>' && codePoint != '&') {
            out += static_cast<char>(codePoint);
        } else {
            std::snprintf(escape, sizeof escape, "\\u%04x", codePoint);
            out += escape;
        }
    }
    return out + "\"";
}

// The script clears the probe's color before each try, because an assignment the browser refuses
// would leave the previous color in place and look like a success. It writes one line per case,
// made of index, tab, verdict, tab and computed color, between two marker lines that check
// searches for. Of the three verdicts, "several" can arise only for declarations and comes without
// a color.
int writePage(const std::string &path)
{
    std::ofstream page(path);
    // The results element stands before the script. check relies on this order in the dumped page,
    // where the script's own text also contains the words of the markers.
    page << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"></head><body>\n"
            "<div id=\"probe\"></div><pre id=\"results\"></pre>\n<script>\nconst cases = [\n";
    // Writes the texts in list order, so that the script's index i is the index in the list. The
    // comma after the last text adds no element in JavaScript.
    for (const auto &c : makeCases())
        page << jsString(c.text) << ",\n";
    // A text the browser refuses leaves the property empty.
    page << "];\nconst declarations = new Set([";
    // A second call gives the same list as the loop above, since each call seeds its own
    // generator. The indices written below therefore point at the right texts.
    const auto cases = makeCases();
    // Compares enumerators by order: Declarations, RepeatedProperty and UnknownProperty stand last
    // in CaseKind and are the ones to be set as style text. A new kind holding a plain value has
    // to go before Declarations, or the page would read it the wrong way.
    for (std::size_t i = 0; i < cases.size(); ++i)
        if (cases[i].kind >= CaseKind::Declarations)
            page << i << ',';
    // Each declared value is tried as a color in turn; CSS-wide keywords, which a
    // shorthand leaves in the properties it does not set, are no colors.
    page << "]);\n"
            "const probe = document.getElementById('probe');\n"
            "const holder = document.createElement('div');\n"
            "const wide = new Set(['initial', 'inherit', 'unset', 'revert', 'revert-layer']);\n"
            "function asColor(text) {\n"
            "  probe.style.color = '';\n"
            "  probe.style.color = text;\n"
            "  return probe.style.color !== '' ? getComputedStyle(probe).color : null;\n"
            "}\n"
            "const lines = ['BEGIN-RESULTS'];\n"
            "cases.forEach((text, i) => {\n"
            "  if (declarations.has(i)) {\n"
            "    holder.style.cssText = '';\n"
            "    holder.style.cssText = text;\n"
            "    const colors = [];\n"
            "    for (let k = 0; k < holder.style.length; ++k) {\n"
            "      const value = holder.style.getPropertyValue(holder.style[k]).trim();\n"
            "      const color = wide.has(value.toLowerCase()) ? null : asColor(value);\n"
            "      if (color !== null) colors.push(color);\n"
            "    }\n"
            "    lines.push(i + '\\t' + (colors.length === 1 ? 'taken' :\n"
            "               colors.length > 1 ? 'several' : 'refused') + '\\t' +\n"
            "               (colors.length === 1 ? colors[0] : ''));\n"
            "    return;\n"
            "  }\n"
            "  const color = asColor(text);\n"
            "  lines.push(i + '\\t' + (color !== null ? 'taken' : 'refused') + '\\t' +\n"
            "             (color !== null ? color : ''));\n"
            "});\n"
            "lines.push('END-RESULTS');\n"
            "document.getElementById('results').textContent = lines.join('\\n');\n"
            "</script></body></html>\n";
    // If the file could not be opened, the stream has been in a failed state all along, the output
    // above did nothing, and the result is 1.
    return page ? 0 : 1;
}

// A color as the browser reports it, in whole 8-bit channels. Alpha is reduced to a flag because
// the parser's result has no alpha value to compare, only a note that one was dropped.
struct BrowserColor {
    Rgb rgb;
    bool translucent = false;
};

// "rgb(r, g, b)" or "rgba(r, g, b, a)", as browsers serialise sRGB colors.
std::optional<BrowserColor> readBrowserColor(const std::string &text)
{
    int r = -1, g = -1, b = -1;
    double a = 1;
    char close = 0;
    // The closing parenthesis is read as a fourth item, so a count of 4 shows that the text went
    // on past the last number. An "rgba(" text fails at its fourth letter and is tried below; a
    // color kept in another space, such as "color(srgb 1 0 0)", fails both patterns and gives no
    // value.
    const bool opaque =
        std::sscanf(text.c_str(), "rgb(%d, %d, %d%c", &r, &g, &b, &close) == 4 && close == ')';
    if (!opaque &&
        !(std::sscanf(text.c_str(), "rgba(%d, %d, %d, %lf%c", &r, &g, &b, &a, &close) == 5 &&
          close == ')'))
        return std::nullopt;
    // Tested before the narrowing below, where 256 would silently become 0.
    for (const int v : {r, g, b})
        if (v < 0 || v > 255)
            return std::nullopt;
    // "rgba(1, 2, 3, 0.5)" gives the channels 1, 2, 3 and translucent set. For the "rgb(" form a
    // keeps its initial 1, so the color counts as opaque.
    return BrowserColor{
        {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b)},
        a < 1};
}

std::string describe(const CssColorResult &result)
{
    // Gives a color with a note if its alpha was dropped, or else the name of the error. Used only
    // for the messages of check, never for the comparison.
    if (const auto *color = std::get_if<ParsedCssColor>(&result))
        return cssRgb(color->rgb) + (color->alphaDropped ? " alpha dropped" : "");
    // Indexed by the numeric value of CssColorError, so the names must stand in the order of that
    // enum, and an error added to it needs an entry here.
    static const char *const errors[] = {"Empty", "TooLong", "Unsupported", "SeveralColors",
                                         "Invalid"};
    return std::string("refused (") + errors[static_cast<int>(std::get<CssColorError>(result))] +
           ")";
}

// Reads all result lines first, then runs the parser over the list and compares. Input that cannot
// be matched to the cases ends the run at once with a message on stderr, while a disagreement is
// printed and counted and the loop goes on, so one run shows them all.
int check(const std::string &path)
{
    std::ifstream in(path);
    const std::string dom{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The newline is part of the search on purpose: in the script's own text the word is followed
    // by a quote. A page whose script never ran, and whose results element is empty, is thus
    // reported as having no results.
    const auto begin = dom.find("BEGIN-RESULTS\n");
    // Searching from the first marker finds the end of the results element, which comes before the
    // same word in the script. If the first marker is missing, the start of 0 only keeps the call
    // valid, as the test below fails anyway.
    const auto end = dom.find("END-RESULTS", begin == std::string::npos ? 0 : begin);
    if (begin == std::string::npos || end == std::string::npos) {
        std::cerr << "no results in " << path << "; did the browser run the page?\n";
        return 1;
    }
    // Must be the list the page was written from. After a change to the cases an old dump can
    // still be read, but its indices may then belong to other texts.
    const auto cases = makeCases();
    std::vector<std::optional<std::string>> computed(cases.size()); // empty: refused
    std::vector<bool> seen(cases.size(), false);
    std::vector<bool> several(cases.size(), false); // declarations of more than one color
    // 14 is the length of "BEGIN-RESULTS" plus its newline, so the first line read is the first
    // result.
    std::istringstream lines(dom.substr(begin + 14, end - begin - 14));
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::size_t index = 0;
        std::string verdict;
        // Rejects a line without an index and verdict, an index past the list and a second result
        // for the same case. In "7\ttaken\trgb(1, 2, 3)" the reads stop at the tabs and give 7 and
        // "taken".
        if (!(fields >> index >> verdict) || index >= cases.size() || seen[index]) {
            std::cerr << "unreadable result line: " << line << '\n';
            return 1;
        }
        seen[index] = true;
        // A "several" verdict leaves computed empty, just like a refusal, so the declaration rules
        // below have to look at both.
        several[index] = verdict == "several";
        if (verdict == "taken") {
            std::string value;
            // The color contains blanks, so the whole rest of the line is taken once the tab is
            // skipped.
            std::getline(fields >> std::ws, value);
            computed[index] = value;
        }
    }
    // Each case that gets through the loop raises exactly one count: the one of its kind, or
    // disagreements. The groups printed at the end therefore add up to the number of texts.
    int agreements = 0, bothTook = 0, bothRefused = 0, byDesign = 0, splits = 0, disagreements = 0;
    int wideTook = 0, wideRefused = 0, declarationsAgreed = 0, onPurpose = 0;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // A gap means that the dump is cut short or comes from a shorter list. Stopping here keeps
        // a missing result from passing as a refusal by the browser.
        if (!seen[i]) {
            std::cerr << "no result for case " << i << '\n';
            return 1;
        }
        const auto ours = parseCssColor(cases[i].text);
        // Null means the parser refused the text. The reads of CssColorError below depend on this,
        // as std::get throws if the result holds a color.
        const auto *color = std::get_if<ParsedCssColor>(&ours);
        std::string problem;
        // Empty both when the browser refused the text and when it reported a color in another
        // form than rgb(); computed[i] tells the two apart.
        const auto theirs = computed[i] ? readBrowserColor(*computed[i]) : std::nullopt;
        // The browser's answer plays no part here. The parser has to refuse with Unsupported in
        // particular: Invalid would mean that it no longer recognises the form.
        if (cases[i].kind == CaseKind::ByDesign) {
            if (color || std::get<CssColorError>(ours) != CssColorError::Unsupported)
                problem = "a form refused by design, but the parser gives " + describe(ours);
            else
                ++byDesign;
        } else if (cases[i].kind == CaseKind::BrowserSplit) {
            // Parses the usual spelling again to compare whole results. Two equal refusals would
            // count as equal here, but the usual spelling then fails in its own turn as a Compare
            // case, since the browser took it.
            const auto usual = parseCssColor(cases[i - 1].text);
            if (!theirs || !computed[i - 1] || *computed[i] == *computed[i - 1])
                problem = "the browser no longer computes it unlike " + jsString(cases[i - 1].text);
            else if (!(ours == usual))
                problem = "the parser reads it unlike " + jsString(cases[i - 1].text);
            else
                ++splits;
        } else if (cases[i].kind == CaseKind::WideGamut) {
            // Whether both take the text is settled first. Values are compared only if the browser
            // reported plain rgb() and the parser did not map the color into the gamut, because a
            // mapped color may rightly differ from the browser's. With "color(srgb ...)" from the
            // browser, theirs is empty and taking the text is enough.
            if (computed[i] && !color)
                problem = "the browser takes it, the parser gives " + describe(ours);
            else if (!computed[i] && color)
                problem = "the browser refuses it, the parser gives " + describe(ours);
            else if (color && theirs && !color->gamutMapped && color->rgb != theirs->rgb)
                problem =
                    "the browser computes " + *computed[i] + ", the parser gives " + describe(ours);
            else
                ++(color ? wideTook : wideRefused);
        } else if (cases[i].kind == CaseKind::RepeatedProperty) {
            // Checks both sides, so the case also fails if the browser changes. The parser's
            // refusal must be SeveralColors; any other error would mean that it failed for a
            // different reason.
            const auto *error = std::get_if<CssColorError>(&ours);
            if (!computed[i])
                problem = "the browser no longer reads one color in it";
            else if (!error || *error != CssColorError::SeveralColors)
                problem = "the parser gives " + describe(ours) + ", not several colors";
            else
                ++onPurpose;
        } else if (cases[i].kind == CaseKind::UnknownProperty) {
            // Both tests are needed to say that the browser kept nothing: one kept color fills
            // computed, more than one sets only several.
            if (computed[i] || several[i])
                problem = "the browser now keeps the property";
            else if (!color)
                problem = "the parser gives " + describe(ours) + ", not the color";
            else
                ++onPurpose;
        } else if (cases[i].kind == CaseKind::Declarations) {
            const auto *error = std::get_if<CssColorError>(&ours);
            // For "--a: red; --b: blue" both flags are true and the case agrees. For "color: red
            // blue" only this one is true, but the browser holds no color either, so the test
            // below lets it pass and it counts as agreed.
            const bool oursSeveral = error && *error == CssColorError::SeveralColors;
            // A value that lists colors ("color: red blue") is no color to the
            // browser and a refusal for several colors to the parser: both refuse.
            if (several[i] != oursSeveral && (several[i] || computed[i]))
                problem = std::string(several[i] ? "the browser holds several colors"
                                                 : "the browser holds one color") +
                          ", the parser gives " + describe(ours);
            else if (computed[i] && !color)
                problem = "the browser holds one color, " + *computed[i] + ", the parser gives " +
                          describe(ours);
            else if (!computed[i] && color)
                problem = "the browser holds no color, the parser gives " + describe(ours);
            else if (color && theirs && !color->gamutMapped && color->rgb != theirs->rgb)
                problem =
                    "the browser computes " + *computed[i] + ", the parser gives " + describe(ours);
            else
                ++declarationsAgreed;
        } else if (!computed[i]) {
            // Any refusal will do for a Compare case. The kind of error is not compared, as the
            // browser gives no reason for its own.
            if (color)
                problem = "the browser refuses it, the parser gives " + describe(ours);
            else
                ++bothRefused;
        } else {
            // A Compare case must come back as rgb() or rgba(); a text that the browser keeps in
            // another space belongs among the WideGamut cases. The channels must match exactly,
            // with no tolerance for rounding. Alpha is looked at last, and only to see that the
            // parser noted the loss of one below 1.
            if (!theirs)
                problem = "the browser computes " + *computed[i] + ", not an sRGB color";
            else if (!color || color->rgb != theirs->rgb)
                problem =
                    "the browser computes " + *computed[i] + ", the parser gives " + describe(ours);
            else if (theirs->translucent && !color->alphaDropped)
                problem = "the browser keeps an alpha below 1, the parser drops none";
            else
                ++bothTook;
        }
        // An empty problem means that the case was already counted as passed in its branch, so
        // each new branch must either set a message or raise a count.
        if (problem.empty())
            continue;
        ++disagreements;
        std::cout << "DISAGREE " << jsString(cases[i].text) << ": " << problem << '\n';
    }
    // Covers the Compare cases alone; the other kinds have lines of their own below, as they pass
    // by different rules.
    agreements = bothTook + bothRefused;
    std::cout << "texts compared:      " << cases.size() << '\n'
              << "agreements:          " << agreements << " (" << bothTook << " colors, "
              << bothRefused << " refusals)\n"
              << "outside sRGB:        " << wideTook + wideRefused << " (" << wideTook
              << " colors, " << wideRefused << " refusals; values checked against colorjs.io)\n"
              << "declarations:        " << declarationsAgreed << " agree, " << onPurpose
              << " read otherwise on purpose\n"
              << "refusals by design:  " << byDesign << '\n'
              << "browser splits:      " << splits << " (respellings Chromium computes otherwise)\n"
              << "disagreements:       " << disagreements << '\n';
    // Makes the exit status usable in a script: 0 only if no case disagreed. Cases that differ on
    // purpose do not count against it.
    return disagreements == 0 ? 0 : 1;
}

} // namespace

// Exit status 0 means success, 1 a failed run or a disagreement, and 2 a wrong call. The browser
// has to run between the two modes: "page" writes its input, "check" reads its dump.
int main(int argc, char **argv)
{
    try {
        // argv[2] is read only after a mode has matched, and that can happen only with exactly two
        // arguments. Any other count falls through to the usage text.
        const std::string mode = argc == 3 ? argv[1] : "";
        if (mode == "page")
            return writePage(argv[2]);
        if (mode == "check")
            return check(argv[2]);
        std::cerr << "usage: css_color_cases page OUT.html | check DUMPED-DOM.html\n";
        return 2;
    } catch (const std::exception &e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
}
