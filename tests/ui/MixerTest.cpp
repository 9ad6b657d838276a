// Every short text over an alphabet that reaches each branch of the integer
// syntax, put into a field of the mixer in one change, checked against a
// reference written from the mixer's rules: where the slider goes, what the
// field then holds, whether the swatch is recomposed, and which errors show.

#include "MainWindowFixture.h"
#include "ui/runtime/Application.h"
#include "ui/runtime/ErrorBoundary.h"
#include "ui/widgets/Label.h"
#include "ui/window/PageColors.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

using namespace velumo;

namespace
{

// Whole characters; the last two are a letter and a digit outside ASCII.
const std::array<const char *, 18> Alphabet{
    " ",        "+", "-", "$", "x", "X", "0", "1", "7", "9", "a", "f", "F", "g", "Z", ".",
    "\xc3\xa9", // LATIN SMALL LETTER E WITH ACUTE
    "\xd9\xa3", // ARABIC-INDIC DIGIT THREE
};

std::vector<std::string> allTexts()
{
    std::vector<std::string> texts{""};
    for (std::size_t from = 0, length = 1; length <= 3; ++length) {
        const std::size_t to = texts.size();
        for (std::size_t i = from; i < to; ++i)
            for (const char *symbol : Alphabet)
                texts.push_back(texts[i] + symbol);
        from = to;
    }
    return texts;
}

// What the integer rules say of a text this short (at most three digits, so no
// range rule applies). Regular expressions over the bytes: the characters
// outside ASCII match no class.
struct Conversion {
    std::optional<std::int32_t> strict;
    std::int32_t lenient;
};

Conversion convert(const std::string &text)
{
    static const std::regex whole(R"(^ *(?:(\$|x|X|0x|0X)([0-9A-Fa-f]+)|([+-]?)([0-9]+))$)");
    // The longest start that the syntax can still read: a prefix and the hex
    // digits after it, or a sign and the decimal digits after it.
    static const std::regex start(R"(^ *(?:(?:\$|x|X|0x|0X)([0-9A-Fa-f]*)|[+-]?([0-9]*)))");
    std::smatch m;
    if (std::regex_match(text, m, whole)) {
        const std::int32_t value = m[2].matched ? std::stoi(m[2].str(), nullptr, 16)
                                                : std::stoi(m[3].str() + m[4].str(), nullptr, 10);
        return {value, value};
    }
    std::regex_search(text, m, start, std::regex_constants::match_continuous);
    const std::string digits = m[1].matched ? m[1].str() : m[2].str();
    const int base = m[1].matched ? 16 : 10;
    return {std::nullopt, digits.empty() ? 0 : std::stoi(digits, nullptr, base)};
}

// The box text for a text that fails; its quoting is tested with the error box.
QString error(const QString &text)
{
    return errorBoxText(conversionErrorText(ConversionError(text.toStdString())));
}

struct Channel {
    const char *field;
    const char *slider;
    int shift; // of the component in the color
};

constexpr std::array<Channel, 3> Channels{{
    {"redField", "redSlider", 0},
    {"greenField", "greenSlider", 8},
    {"blueField", "blueSlider", 16},
}};

// A swatch color that no three components of 0-255 compose, so a swatch that
// was not recomposed shows.
constexpr Color Untouched = 0x5A123456;

} // namespace

class MixerTest : public QObject, private MainWindowFixture
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void everyShortTextFollowsTheRules_data();
    void everyShortTextFollowsTheRules();

private:
};

void MixerTest::initTestCase()
{
    initApplication();
}

void MixerTest::init()
{
    QVERIFY(openParts({}));
}

void MixerTest::cleanup()
{
    closeWindow();
}

void MixerTest::everyShortTextFollowsTheRules_data()
{
    QTest::addColumn<int>("channel");
    // Another field holding a text that fails, or empty for none.
    QTest::addColumn<int>("otherChannel");
    QTest::addColumn<QString>("otherText");

    QTest::newRow("red, the others convert") << 0 << -1 << QString();
    QTest::newRow("green, the others convert") << 1 << -1 << QString();
    // Blue is read first, so its own errors come before green's.
    QTest::newRow("blue, green empty") << 2 << 1 << QString();
    // Green fails first whatever red holds: every run of the handler shows it.
    QTest::newRow("red, green a letter") << 0 << 1 << QStringLiteral("g");
}

void MixerTest::everyShortTextFollowsTheRules()
{
    QFETCH(int, channel);
    QFETCH(int, otherChannel);
    QFETCH(QString, otherText);

    const Channel &c = Channels[channel];
    auto *field = get<QLineEdit>(c.field);
    auto *slider = get<QScrollBar>(c.slider);
    auto *swatch = get<Label>("swatch");
    auto *colors = shownWindow()->findChild<PageColors *>();
    QVERIFY(colors);
    const QString other = otherChannel >= 0 ? otherText : QString();
    const std::optional<QString> otherError =
        otherChannel >= 0 ? std::optional(error(otherText)) : std::nullopt;
    if (otherChannel >= 0)
        get<QLineEdit>(Channels[otherChannel].field)->setText(otherText);
    // The first failing field in the order blue, green, red.
    const bool otherFirst = otherChannel > channel;

    const std::vector<std::string> texts = allTexts();
    QCOMPARE(texts.size(), std::size_t(18 * 18 * 18 + 18 * 18 + 18 + 1));
    QElapsedTimer timer;
    timer.start();
    int checked = 0;
    for (const int start : {0, 30, 255}) {
        for (const std::string &bytes : texts) {
            const QString text = QString::fromStdString(bytes);
            const QString startText = QString::number(start);
            slider->setValue(start);
            field->setText(startText);
            QCOMPARE(slider->value(), start);
            QCOMPARE(field->text(), startText);
            // A mix no run of the handler makes, shown on the swatch.
            colors->setMixed(Untouched);
            QCOMPARE(swatch->color(), std::optional(Untouched));
            errors_.clear();

            field->setText(text);

            // The reference. The slider clamps the lenient value; a slider that
            // moves rewrites the field, and so does a value past the limit the
            // slider already stands at.
            const Conversion conversion = convert(bytes);
            const int position = std::clamp(conversion.lenient, 0, 255);
            const bool moved = position != start;
            const bool outOfRange = position != conversion.lenient;
            const QString positionText = QString::number(position);
            const bool rewritten = (moved || outOfRange) && positionText != text;
            const QString final = rewritten ? positionText : text;
            const bool converts = rewritten || conversion.strict.has_value();

            // Runs of the field handler: none for the text it already holds,
            // else one, and one more nested inside it for a rewrite.
            const int runs = text == startText ? 0 : rewritten ? 2 : 1;
            QStringList expectedErrors;
            std::optional<QString> failure;
            if (otherError && (otherFirst || converts))
                failure = otherError;
            else if (!converts)
                failure = error(text);
            if (failure)
                for (int i = 0; i < runs; ++i)
                    expectedErrors << *failure;
            const Color expectedSwatch = runs == 0 ? Untouched
                                         : failure ? Untouched
                                                   : Color(position << c.shift);

            const QString where = QStringLiteral("text '%1' from %2").arg(text).arg(start);
            QVERIFY2(slider->value() == position, qPrintable(where));
            QVERIFY2(field->text() == final,
                     qPrintable(where + QStringLiteral(": field '%1'").arg(field->text())));
            QVERIFY2(
                swatch->color() == expectedSwatch,
                qPrintable(where +
                           QStringLiteral(": swatch %1").arg(swatch->color().value_or(-1), 0, 16)));
            QVERIFY2(errors_ == expectedErrors,
                     qPrintable(where + QStringLiteral(": errors [%1], expected [%2]")
                                            .arg(errors_.join(QStringLiteral(" | ")),
                                                 expectedErrors.join(QStringLiteral(" | ")))));
            for (int i = 0; i < 3; ++i) {
                if (i == channel)
                    continue;
                const QString held = i == otherChannel ? other : QStringLiteral("0");
                QVERIFY2(get<QLineEdit>(Channels[i].field)->text() == held, qPrintable(where));
                QVERIFY2(get<QScrollBar>(Channels[i].slider)->value() == 0, qPrintable(where));
            }
            ++checked;
        }
    }
    qInfo("%d texts checked through %s in %lld ms", checked, c.field,
          static_cast<long long>(timer.elapsed()));
}

QTEST_MAIN(MixerTest)
#include "MixerTest.moc"
