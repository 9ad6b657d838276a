/*
 * Evaluates CSS math functions such as calc() and clamp() to one typed value. Evaluator is a
 * recursive descent reader over a Lexer shared with the caller: function reads arguments through
 * sum, sum reads products, product reads values, and value goes back to sum or function for what
 * is nested. Types are checked as values combine, and the first error is passed straight up. A
 * value that depends on a font or viewport is still computed, but carries a needsPage mark through
 * to the result.
 */
#include "core/CssMath.h"

#include "core/CssChars.h"
#include "core/CssKeywords.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace velumo::cssparse
{

namespace
{

constexpr double pi = 3.14159265358979323846;
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

// Parentheses and functions nested deeper than this are refused, so that a
// pasted text cannot run the reader's recursion down the stack.
constexpr int maxDepth = 32;

// Describes how a unit is folded into its type's base, so that later arithmetic sees only degrees
// or px and never has to know the unit that was written.
struct Unit {
    std::string_view name;
    NumericType type;
    double scale; // to degrees or px
    // When set, the scale of 1 has no meaning as a size; the value serves type checking and the
    // mark tells the caller that no real length is known.
    bool needsPage;
};

// With one base per type, mixed units add directly: 1turn + 90deg is 360 + 90 = 450 degrees, and
// 72pt is 72 * 96 / 72 = 96 px.
constexpr std::array<Unit, 45> units{{
    {"deg", NumericType::Angle, 1, false},
    {"grad", NumericType::Angle, 0.9, false},
    {"rad", NumericType::Angle, 180 / pi, false},
    {"turn", NumericType::Angle, 360, false},
    {"px", NumericType::Length, 1, false},
    {"cm", NumericType::Length, 96 / 2.54, false},
    {"mm", NumericType::Length, 96 / 25.4, false},
    {"q", NumericType::Length, 96 / 101.6, false},
    {"in", NumericType::Length, 96, false},
    {"pt", NumericType::Length, 96.0 / 72, false},
    {"pc", NumericType::Length, 16, false},
    // Relative to a font or the viewport: no value without a page.
    {"em", NumericType::Length, 1, true},
    {"rem", NumericType::Length, 1, true},
    {"ex", NumericType::Length, 1, true},
    {"rex", NumericType::Length, 1, true},
    {"cap", NumericType::Length, 1, true},
    {"rcap", NumericType::Length, 1, true},
    {"ch", NumericType::Length, 1, true},
    {"rch", NumericType::Length, 1, true},
    {"ic", NumericType::Length, 1, true},
    {"ric", NumericType::Length, 1, true},
    {"lh", NumericType::Length, 1, true},
    {"rlh", NumericType::Length, 1, true},
    {"vw", NumericType::Length, 1, true},
    {"vh", NumericType::Length, 1, true},
    {"vi", NumericType::Length, 1, true},
    {"vb", NumericType::Length, 1, true},
    {"vmin", NumericType::Length, 1, true},
    {"vmax", NumericType::Length, 1, true},
    {"svw", NumericType::Length, 1, true},
    {"svh", NumericType::Length, 1, true},
    {"lvw", NumericType::Length, 1, true},
    {"lvh", NumericType::Length, 1, true},
    {"dvw", NumericType::Length, 1, true},
    {"dvh", NumericType::Length, 1, true},
    {"svmin", NumericType::Length, 1, true},
    {"svmax", NumericType::Length, 1, true},
    {"dvmin", NumericType::Length, 1, true},
    {"dvmax", NumericType::Length, 1, true},
    {"cqw", NumericType::Length, 1, true},
    {"cqh", NumericType::Length, 1, true},
    {"cqi", NumericType::Length, 1, true},
    {"cqb", NumericType::Length, 1, true},
    {"cqmin", NumericType::Length, 1, true},
    {"cqmax", NumericType::Length, 1, true},
}};

enum class Function {
    Calc,
    Min,
    Max,
    Clamp,
    Round,
    Mod,
    Rem,
    Abs,
    Sign,
    Sin,
    Cos,
    Tan,
    Asin,
    Acos,
    Atan,
    Atan2,
    Pow,
    Sqrt,
    Hypot,
    Log,
    Exp,
    Progress,
};

struct NamedFunction {
    std::string_view name;
    Function function;
};

// Serves both isMathFunction and the evaluator, so a name accepted by the one is known to the
// other. A new entry also needs a case in Evaluator::function.
constexpr std::array<NamedFunction, 22> functions{{
    {"calc", Function::Calc},         {"min", Function::Min},     {"max", Function::Max},
    {"clamp", Function::Clamp},       {"round", Function::Round}, {"mod", Function::Mod},
    {"rem", Function::Rem},           {"abs", Function::Abs},     {"sign", Function::Sign},
    {"sin", Function::Sin},           {"cos", Function::Cos},     {"tan", Function::Tan},
    {"asin", Function::Asin},         {"acos", Function::Acos},   {"atan", Function::Atan},
    {"atan2", Function::Atan2},       {"pow", Function::Pow},     {"sqrt", Function::Sqrt},
    {"hypot", Function::Hypot},       {"log", Function::Log},     {"exp", Function::Exp},
    {"progress", Function::Progress},
}};

std::optional<Function> functionNamed(std::string_view name) noexcept
{
    for (const auto &entry : functions)
        if (equalsLower(name, entry.name))
            return entry.function;
    return std::nullopt;
}

// At most this many arguments are kept (min(), max() and hypot() take a list).
constexpr std::size_t maxArguments = 16;

// Holds no value between calls; progress lives in the lexer's position. Operator precedence comes
// from the call order, with sum binding loosest and value tightest.
class Evaluator
{
public:
    Evaluator(Lexer &lexer, const ChannelKeywords *keywords) noexcept
        : lexer_(lexer), keywords_(keywords)
    {
    }

    // A function whose name has been read, through its ')'.
    MathResult function(Function function, int depth) noexcept;

private:
    MathResult sum(int depth) noexcept;
    MathResult product(int depth) noexcept;
    MathResult value(int depth) noexcept;
    MathResult numericToken(const LexToken &token) noexcept;

    // Borrowed from the caller, which goes on reading after the closing parenthesis once
    // evaluation succeeds.
    Lexer &lexer_;
    // The channel words of a relative color, or null when there are none.
    const ChannelKeywords *keywords_;
};

bool isError(const MathResult &result) noexcept
{
    return std::holds_alternative<CssColorError>(result);
}

// The page mark sticks: once either operand has it the result has it too, even for 0 * 1em.
Numeric combined(double value, const Numeric &a, const Numeric &b, NumericType type) noexcept
{
    return {value, type, a.needsPage || b.needsPage};
}

MathResult Evaluator::numericToken(const LexToken &token) noexcept
{
    switch (token.kind) {
    case LexKind::Number:
        return Numeric{token.value, NumericType::Number};
    case LexKind::Percentage:
        return Numeric{token.value, NumericType::Percentage};
    case LexKind::Dimension:
        // A page-relative unit is not an error at this point, it only sets the mark. A unit
        // missing from the table is Invalid.
        for (const auto &unit : units)
            if (equalsLower(token.name, unit.name))
                return Numeric{token.value * unit.scale, unit.type, unit.needsPage};
        return CssColorError::Invalid;
    case LexKind::Ident: {
        // Channel words are looked up before the constants and read as plain numbers, so r / 2
        // with r at 255 gives 127.5.
        if (keywords_)
            if (const double *channel = keywords_->find(token.name))
                return Numeric{*channel, NumericType::Number};
        if (equalsLower(token.name, "e"))
            return Numeric{2.71828182845904523536, NumericType::Number};
        if (equalsLower(token.name, "pi"))
            return Numeric{pi, NumericType::Number};
        if (equalsLower(token.name, "infinity"))
            return Numeric{infinity, NumericType::Number};
        // The minus is part of the word, because the lexer tries a name before it tries an
        // operator.
        if (equalsLower(token.name, "-infinity"))
            return Numeric{-infinity, NumericType::Number};
        if (equalsLower(token.name, "nan"))
            return Numeric{nan, NumericType::Number};
        // A word such as currentcolor is valid CSS without a value here, so it is reported apart
        // from a mistyped word.
        return isRefusedKeyword(token.name) ? CssColorError::Unsupported : CssColorError::Invalid;
    }
    default:
        // An operator, comma, parenthesis or end of text where a value should stand lands here,
        // which is how "calc()" and "min(1,)" are refused.
        return CssColorError::Invalid;
    }
}

MathResult Evaluator::value(int depth) noexcept
{
    // Each parenthesis or nested function passes depth + 1, so this check and the one in function
    // bound the recursion for both kinds of nesting.
    if (depth > maxDepth)
        return CssColorError::Invalid;
    const LexToken token = lexer_.next();
    if (token.kind == LexKind::Open) {
        // A group starts again at the loosest operator, so (1 + 2) * 3 gives 9 and not 7.
        const MathResult inner = sum(depth + 1);
        if (isError(inner))
            return inner;
        if (lexer_.next().kind != LexKind::Close)
            return CssColorError::Invalid;
        return inner;
    }
    if (token.kind == LexKind::Function) {
        // The lexer has already consumed the opening parenthesis, so the nested call starts at its
        // first argument.
        if (const auto nested = functionNamed(token.name))
            return function(*nested, depth + 1);
        return isRefusedFunction(token.name) ? CssColorError::Unsupported : CssColorError::Invalid;
    }
    return numericToken(token);
}

// Works from left to right, so 8 / 4 / 2 is 1. Dividing by zero is no error: it gives infinity or
// NaN by floating-point rules.
MathResult Evaluator::product(int depth) noexcept
{
    const MathResult first = value(depth);
    const auto *start = std::get_if<Numeric>(&first);
    if (!start)
        return first;
    Numeric left = *start;
    for (;;) {
        // Peeked and not taken, because a token that is not * or / belongs to the caller: a plus
        // to sum, a comma or closing parenthesis to function.
        const LexToken op = lexer_.peek();
        if (op.kind != LexKind::Delim || (op.delim != '*' && op.delim != '/'))
            return left;
        lexer_.next();
        const MathResult right = value(depth);
        const auto *b = std::get_if<Numeric>(&right);
        if (!b)
            return right;
        const Numeric a = left;
        if (op.delim == '*') {
            // At least one side must be a plain number, since px times px has no type here. The
            // result takes the type of the other side: 2 * 3px is 6px.
            if (a.type != NumericType::Number && b->type != NumericType::Number)
                return CssColorError::Invalid;
            const NumericType type = a.type == NumericType::Number ? b->type : a.type;
            left = combined(a.value * b->value, a, *b, type);
        } else if (b->type == NumericType::Number) {
            left = combined(a.value / b->value, a, *b, a.type);
        } else if (a.type == b->type) {
            // Equal types cancel to a plain number: 1in / 1px is 96, and 50% / 25% is 2. A number
            // divided by a length matches neither branch and is Invalid.
            left = combined(a.value / b->value, a, *b, NumericType::Number);
        } else {
            return CssColorError::Invalid;
        }
    }
}

// Reads whole products on both sides of the operator, which gives * and / their precedence: in 1 +
// 2 * 3 the right side arrives as 6 and the sum is 7.
MathResult Evaluator::sum(int depth) noexcept
{
    const MathResult first = product(depth);
    const auto *start = std::get_if<Numeric>(&first);
    if (!start)
        return first;
    Numeric left = *start;
    for (;;) {
        const LexToken op = lexer_.peek();
        if (op.kind != LexKind::Delim || (op.delim != '+' && op.delim != '-'))
            return left;
        // CSS needs white space on both sides of + and -.
        if (!op.spaceBefore || !op.spaceAfter)
            return CssColorError::Invalid;
        lexer_.next();
        const MathResult right = product(depth);
        const auto *b = std::get_if<Numeric>(&right);
        if (!b)
            return right;
        // Types are never converted into each other, so 10px + 5% and 1 + 1deg are refused.
        if (left.type != b->type)
            return CssColorError::Invalid;
        left = combined(op.delim == '+' ? left.value + b->value : left.value - b->value, left, *b,
                        left.type);
    }
}

// round() as CSS Values 4 defines it, rounding value to a multiple of step.
double rounded(std::string_view strategy, double value, double step) noexcept
{
    // Zero has no multiples to round to, so the answer is NaN, as it is when either input is NaN.
    if (step == 0 || std::isnan(value) || std::isnan(step))
        return nan;
    // An infinite value stays as it is for a finite step; with both infinite there is no answer.
    if (std::isinf(value))
        return std::isinf(step) ? nan : value;
    // The multiples of -5 and 5 are the same, and the code below relies on lower being under
    // upper.
    step = std::abs(step);
    // The candidates are now zero and the infinities. Only up with a positive value or down with a
    // negative one leaves zero, and a zero keeps the sign of the value.
    if (std::isinf(step)) {
        if (equalsLower(strategy, "up"))
            return value > 0 ? infinity : (std::signbit(value) ? -0.0 : 0.0);
        if (equalsLower(strategy, "down"))
            return value < 0 ? -infinity : (std::signbit(value) ? -0.0 : 0.0);
        return std::signbit(value) ? -0.0 : 0.0;
    }
    // The two multiples around the value. For -7 and step 5, floor(-1.4) is -2, so lower is -10
    // and upper is -5.
    const double lower = std::floor(value / step) * step;
    const double upper = lower + step;
    // An exact multiple must stay put, as upper is always computed one step above it.
    if (equalsLower(strategy, "up"))
        return value == lower ? lower : upper;
    if (equalsLower(strategy, "down"))
        return lower;
    // Picks the multiple with the smaller magnitude: for -7 and step 5 that is -5, where down
    // gives -10.
    if (equalsLower(strategy, "to-zero"))
        return value == lower ? lower : (std::abs(lower) < std::abs(upper) ? lower : upper);
    // nearest: a value half way goes up, towards +infinity
    return value - lower < upper - value ? lower : upper;
}

// Serves mod() and rem(), which differ in whose sign the result takes: the divisor's for mod, the
// dividend's for rem.
double modulus(double a, double b, bool signOfDivisor) noexcept
{
    if (b == 0 || std::isinf(a))
        return nan;
    // An infinite divisor leaves the value alone, except in mod when the signs differ, where no
    // finite result would have the divisor's sign.
    if (std::isinf(b)) {
        if (!signOfDivisor || (a >= 0) == (b > 0))
            return a;
        return nan;
    }
    const double r = std::fmod(a, b);
    // std::fmod gives the dividend's sign, so mod moves the result by one divisor: mod(-7, 5) goes
    // from -2 to 3, while rem stays at -2. The test against zero keeps mod(-10, 5) at zero instead
    // of 5.
    if (signOfDivisor && r != 0 && (r < 0) != (b < 0))
        return r + b;
    return r;
}

// Reads the optional rounding strategy, then collects the arguments, then checks count and types
// per function before computing.
MathResult Evaluator::function(Function fn, int depth) noexcept
{
    if (depth > maxDepth)
        return CssColorError::Invalid;
    std::array<Numeric, maxArguments> args{};
    std::size_t count = 0;
    std::string_view strategy = "nearest";
    if (fn == Function::Round) {
        // Peeked, because a word that is not a strategy, such as pi or a channel name, is the
        // start of the first argument and must stay for sum.
        const LexToken first = lexer_.peek();
        if (first.kind == LexKind::Ident &&
            (equalsLower(first.name, "nearest") || equalsLower(first.name, "up") ||
             equalsLower(first.name, "down") || equalsLower(first.name, "to-zero"))) {
            strategy = first.name;
            lexer_.next();
            if (lexer_.next().kind != LexKind::Comma)
                return CssColorError::Invalid;
        }
    }
    // The arguments, separated by commas, up to the ')' or the end of the text
    // (CSS closes what is left open there).
    for (;;) {
        const MathResult argument = sum(depth);
        const auto *numeric = std::get_if<Numeric>(&argument);
        if (!numeric)
            return argument;
        // Checked before storing, so a seventeenth argument is refused and never written past the
        // array.
        if (count == maxArguments)
            return CssColorError::Invalid;
        args[count++] = *numeric;
        const LexToken separator = lexer_.next();
        if (separator.kind == LexKind::Close || separator.kind == LexKind::End)
            break;
        if (separator.kind != LexKind::Comma)
            return CssColorError::Invalid;
    }
    // The loop above ends only after storing an argument, so args[0] exists here and below.
    const auto sameTypes = [&] {
        return std::all_of(args.begin(), args.begin() + count,
                           [&](const Numeric &n) { return n.type == args[0].type; });
    };
    // Taken over every argument, not just the one chosen: max(1em, 5px) depends on the page
    // whichever is larger.
    const bool needsPage = std::any_of(args.begin(), args.begin() + count,
                                       [](const Numeric &n) { return n.needsPage; });
    const auto result = [&](double value, NumericType type) -> MathResult {
        return Numeric{value, type, needsPage};
    };
    // Angles are stored in degrees, while a plain number is taken as radians already: sin(90deg)
    // and sin(pi / 2) both give 1.
    const auto radians = [](const Numeric &n) {
        return n.type == NumericType::Angle ? n.value * pi / 180 : n.value;
    };
    const NumericType type = args[0].type;
    const bool numbers = std::all_of(args.begin(), args.begin() + count, [](const Numeric &n) {
        return n.type == NumericType::Number;
    });
    switch (fn) {
    case Function::Calc:
    case Function::Abs:
    case Function::Sign:
    case Function::Sqrt:
    case Function::Exp:
        if (count != 1)
            return CssColorError::Invalid;
        // calc() hands its argument on unchanged, type and page mark included.
        if (fn == Function::Calc)
            return args[0];
        if (fn == Function::Abs)
            return result(std::abs(args[0].value), type);
        // The sign has no unit, whatever the argument's type. Zero and NaN are returned as they
        // came, so -0 keeps its sign.
        if (fn == Function::Sign) {
            const double v = args[0].value;
            return result(v > 0 ? 1.0 : (v < 0 ? -1.0 : v), NumericType::Number);
        }
        if (!numbers)
            return CssColorError::Invalid;
        return result(fn == Function::Sqrt ? std::sqrt(args[0].value) : std::exp(args[0].value),
                      NumericType::Number);
    case Function::Min:
    case Function::Max:
    case Function::Hypot: {
        if (!sameTypes())
            return CssColorError::Invalid;
        // hypot builds up from 0, so 3 and 4 give 3 and then 5. min and max start from the first
        // argument, which the first pass compares with itself.
        double value = fn == Function::Hypot ? 0 : args[0].value;
        for (std::size_t i = 0; i < count; ++i) {
            // NaN is passed on explicitly, because std::min and std::max would keep or drop it
            // depending on the argument order.
            const double v = args[i].value;
            if (fn == Function::Hypot)
                value = std::hypot(value, v);
            else if (std::isnan(v) || std::isnan(value))
                value = nan;
            else
                value = fn == Function::Min ? std::min(value, v) : std::max(value, v);
        }
        return result(value, type);
    }
    case Function::Clamp: {
        if (count != 3 || !sameTypes())
            return CssColorError::Invalid;
        const double low = args[0].value, v = args[1].value, high = args[2].value;
        if (std::isnan(low) || std::isnan(v) || std::isnan(high))
            return result(nan, type);
        // The lower bound is applied last and so wins when the bounds cross: clamp(10, 5, 3) gives
        // min(5, 3) = 3 and then 10.
        return result(std::max(low, std::min(v, high)), type);
    }
    case Function::Round:
        // The step may be left out only for a plain number, where it is 1; a length or angle needs
        // a step of its own type.
        if (count == 1 && type == NumericType::Number)
            return result(rounded(strategy, args[0].value, 1), type);
        if (count != 2 || !sameTypes())
            return CssColorError::Invalid;
        // With round(up, 12px, 5px) the neighbors are 10 and 15, and the result is 15px.
        return result(rounded(strategy, args[0].value, args[1].value), type);
    case Function::Mod:
    case Function::Rem:
        if (count != 2 || !sameTypes())
            return CssColorError::Invalid;
        return result(modulus(args[0].value, args[1].value, fn == Function::Mod), type);
    case Function::Sin:
    case Function::Cos:
    case Function::Tan: {
        if (count != 1 || (type != NumericType::Number && type != NumericType::Angle))
            return CssColorError::Invalid;
        const double x = radians(args[0]);
        const double v = fn == Function::Sin   ? std::sin(x)
                         : fn == Function::Cos ? std::cos(x)
                                               : std::tan(x);
        return result(v, NumericType::Number);
    }
    case Function::Asin:
    case Function::Acos:
    case Function::Atan: {
        if (count != 1 || !numbers)
            return CssColorError::Invalid;
        const double x = args[0].value;
        const double v = fn == Function::Asin   ? std::asin(x)
                         : fn == Function::Acos ? std::acos(x)
                                                : std::atan(x);
        // Converted to degrees, the base of the Angle type, so asin(1) is 90deg and can be added
        // to other angles.
        return result(v * 180 / pi, NumericType::Angle);
    }
    case Function::Atan2:
        if (count != 2 || !sameTypes())
            return CssColorError::Invalid;
        // Both arguments are in the same base unit, which cancels in the ratio: atan2(1px, 1px) is
        // 45deg.
        return result(std::atan2(args[0].value, args[1].value) * 180 / pi, NumericType::Angle);
    case Function::Pow:
        if (count != 2 || !numbers)
            return CssColorError::Invalid;
        return result(std::pow(args[0].value, args[1].value), NumericType::Number);
    case Function::Progress:
        // How far the value lies from start to end, as a number.
        if (count != 3 || !sameTypes())
            return CssColorError::Invalid;
        // progress(30, 20, 40) is 10 / 20 = 0.5. The result is not held to 0..1, so a value of 50
        // gives 1.5.
        return result((args[0].value - args[1].value) / (args[2].value - args[1].value),
                      NumericType::Number);
    case Function::Log:
        if ((count != 1 && count != 2) || !numbers)
            return CssColorError::Invalid;
        // The second argument is the base, so log(8, 2) is 3; with one argument it is the natural
        // logarithm.
        return result(count == 1 ? std::log(args[0].value)
                                 : std::log(args[0].value) / std::log(args[1].value),
                      NumericType::Number);
    }
    return CssColorError::Invalid;
}

} // namespace

// The pointer leads into this object's own values and is null for a word that is no channel.
// Entries from size onward are not looked at.
const double *ChannelKeywords::find(std::string_view word) const noexcept
{
    for (std::size_t i = 0; i < size; ++i)
        if (equalsLower(word, names[i]))
            return &values[i];
    return nullptr;
}

// False covers both an absolute unit such as px and a unit that is not in the table at all.
bool isPageRelativeUnit(std::string_view unit) noexcept
{
    return std::any_of(units.begin(), units.end(), [unit](const Unit &entry) {
        return entry.needsPage && equalsLower(unit, entry.name);
    });
}

bool isMathFunction(std::string_view name) noexcept
{
    return functionNamed(name).has_value();
}

// The caller must already have read the Function token, so that the lexer stands behind the
// opening parenthesis. On success it stands behind the closing one or at the end of the text. The
// needsPage mark of the result is left for the caller to judge.
MathResult evaluateMath(std::string_view name, Lexer &lexer,
                        const ChannelKeywords *keywords) noexcept
{
    const auto function = functionNamed(name);
    if (!function)
        return CssColorError::Invalid;
    return Evaluator(lexer, keywords).function(*function, 0);
}

} // namespace velumo::cssparse
