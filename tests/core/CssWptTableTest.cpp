#include "core/CssColor.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using namespace velumo;

namespace
{

// How the reader met one row of the table.
enum class Outcome {
    Agrees,
    WrongValue,    // a color more than one step away on some channel
    RefusedColor,  // refused although a browser resolves it without a page
    AcceptedWrong, // a color where a browser refuses the text, or one that needs a page
    WrongRefusal,  // refused, but not for the reason a browser or the page gives
};

struct Row {
    std::string category;
    std::string text;
    std::string expected;
};

// Rows where the reader follows CSS Color 4 rather than Chromium 156 and the
// pages hold no value to follow (where they do, the table has it): the color
// colorjs.io gives with CSS Color 4's conversions, and why.
struct Departure {
    const char *text;
    const char *expected;
    const char *why;
};

constexpr const char *a98Matrices =
    "Chromium brings blue into a98-rgb a little outside it (r and g -0.006); CSS Color 4's "
    "matrices, as colorjs.io has them, do not";
constexpr const char *rec2020Curve =
    "Chromium mixes rec2020 on the older camera curve of BT.2020; CSS Color 4 now has the "
    "display curve, gamma 2.4, as colorjs.io does";

const Departure departures[] = {
    {"color-mix(in a98-rgb, white, blue)", "129 129 255", a98Matrices},
    {"color-mix(in a98-rgb, white 10%, blue)", "19 19 255", a98Matrices},
    {"color-mix(in rec2020, white, blue)", "156 138 255", rec2020Curve},
    {"color-mix(in rec2020, white 10%, blue)", "58 38 255", rec2020Curve},
};

// The table writes a backslash as \\, a newline as \n and a tab as \t.
std::string unescaped(const std::string &field)
{
    std::string text;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '\\' || i + 1 == field.size()) {
            text += field[i];
            continue;
        }
        const char next = field[++i];
        text += next == 'n' ? '\n' : next == 't' ? '\t' : next;
    }
    return text;
}

std::vector<Row> readTable()
{
    std::ifstream table(VELUMO_REFERENCE_DIR "/wpt-color-table.tsv");
    std::vector<Row> rows;
    std::string line;
    while (std::getline(table, line)) {
        if (line.empty() || line.front() == '#')
            continue;
        std::istringstream fields(line);
        Row row;
        std::getline(fields, row.category, '\t');
        std::getline(fields, row.text, '\t');
        std::getline(fields, row.expected, '\t');
        row.text = unescaped(row.text);
        for (const Departure &departure : departures)
            if (row.text == departure.text)
                row.expected = departure.expected;
        rows.push_back(row);
    }
    return rows;
}

Outcome outcomeOf(const Row &row, const CssColorResult &result)
{
    const auto *color = std::get_if<ParsedCssColor>(&result);
    const auto *error = std::get_if<CssColorError>(&result);
    if (row.expected == "invalid")
        return color ? Outcome::AcceptedWrong
                     : (*error == CssColorError::Invalid || *error == CssColorError::Empty
                            ? Outcome::Agrees
                            : Outcome::WrongRefusal);
    if (row.expected == "page")
        return color ? Outcome::AcceptedWrong
                     : (*error == CssColorError::Unsupported ? Outcome::Agrees
                                                             : Outcome::WrongRefusal);
    if (!color)
        return Outcome::RefusedColor;
    std::istringstream channels(row.expected);
    int expected[3] = {};
    channels >> expected[0] >> expected[1] >> expected[2];
    const int got[3] = {color->rgb.red, color->rgb.green, color->rgb.blue};
    for (int i = 0; i < 3; ++i)
        if (std::abs(got[i] - expected[i]) > 1)
            return Outcome::WrongValue;
    return Outcome::Agrees;
}

std::string shown(const CssColorResult &result)
{
    if (const auto *color = std::get_if<ParsedCssColor>(&result))
        return cssRgb(color->rgb);
    static const char *const errors[] = {"Empty", "TooLong", "Unsupported", "SeveralColors",
                                         "Invalid"};
    return errors[static_cast<int>(std::get<CssColorError>(result))];
}

} // namespace

// The texts of the web-platform-tests' css-color parsing pages, with what
// headless Chromium computes for each, converted by colorjs.io
// (tests/reference/make-wpt-color-table.mjs). Every row agrees within one step
// per channel, or is refused for the reason a browser has (invalid, or it
// needs a page); the agreement per category is printed.
TEST(ParseCssColor, AgreesWithTheWebPlatformTests)
{
    const std::vector<Row> rows = readTable();
    ASSERT_GT(rows.size(), 800u) << "no table";
    struct Score {
        int rows = 0;
        std::map<Outcome, int> outcomes;
    };
    std::map<std::string, Score> scores;
    for (const Row &row : rows) {
        const CssColorResult result = parseCssColor(row.text);
        const Outcome outcome = outcomeOf(row, result);
        Score &score = scores[row.category];
        ++score.rows;
        ++score.outcomes[outcome];
        EXPECT_EQ(outcome, Outcome::Agrees)
            << row.text << ": " << shown(result) << ", browser: " << row.expected;
        // A refusal for want of a page says what the page would give.
        if (row.expected == "page") {
            EXPECT_NE(cssPageNeed(row.text), CssPageNeed::None) << row.text;
        }
    }
    std::cout << "category     rows  agree  wrong  refused  accepted  other-refusal\n";
    for (const auto &entry : scores) {
        const std::string &category = entry.first;
        const Score &score = entry.second;
        const auto count = [&](Outcome o) {
            const auto it = score.outcomes.find(o);
            return it == score.outcomes.end() ? 0 : it->second;
        };
        std::printf("%-12s %4d  %5d  %5d  %7d  %8d  %13d\n", category.c_str(), score.rows,
                    count(Outcome::Agrees), count(Outcome::WrongValue),
                    count(Outcome::RefusedColor), count(Outcome::AcceptedWrong),
                    count(Outcome::WrongRefusal));
    }
}
