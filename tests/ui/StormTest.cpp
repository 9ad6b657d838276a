// Thousands of random but reproducible user actions on the real main window,
// with the window's consistency checked after every single event: the mixer's
// sliders, fields and swatch, the sample page, the options and the list, the
// output area after each generation, and every error box that was shown.
//
// VELUMO_STORM_SEED and VELUMO_STORM_ACTIONS override the seed and the number
// of actions; a failure prints the seed and the last actions to repeat it.

#include "core/CodeGen.h"
#include "core/ColorText.h"
#include "core/CssColor.h"
#include "core/IntSyntax.h"
#include "MainWindowFixture.h"
#include "ui/MainWindow.h"
#include "ui/runtime/Application.h"
#include "ui/runtime/ErrorBoundary.h"
#include "ui/widgets/CharacterLimit.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Panel.h"
#include "ui/widgets/StatusBar.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <variant>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTextCursor>

using namespace velumo;

namespace
{

// The same number under the sanitizers: the run is bounded by the animated
// clicks of the accelerators, not by the checks.
constexpr int DefaultActions = 20000;
// Used when VELUMO_STORM_SEED is unset or not a decimal number. The sequence of std::mt19937 is
// fixed by the C++ standard, so two runs with the same seed and the same code draw the same
// actions.
constexpr std::uint32_t DefaultSeed = 20261222;

// What the user types: the characters that reach every branch of the integer
// syntax, letters and a digit outside ASCII, a character of two UTF-16 units.
constexpr std::array<const char *, 23> Symbols{
    " ", "+", "-", "$", "x", "X", "0",      "1",      "7",      "9",      "a",         "f",
    "F", "g", "Z", ".", "2", "5", "\u00e9", "\u0663", "\u00fc", "\u20ac", "\U0001F600"};

// The index 0, 1, 2 means red, green, blue here, in Sliders, in the texts that check() gathers and
// in the values of expectTaken(). The two name tables have to keep the same order, or a field
// would be compared with another color's slider.
constexpr std::array<const char *, 3> Fields{"redField", "greenField", "blueField"};
constexpr std::array<const char *, 3> Sliders{"redSlider", "greenSlider", "blueSlider"};
// The index is the option number held in Model::option. checkGeneration() casts that number to
// GenerationMode, and number 2 is the option that enables the list, so reordering these names
// breaks both uses.
constexpr std::array<const char *, 3> Options{"simpleOption", "bodyOption", "cssOption"};

// What a color taken in may be: colors in several forms, with and without
// alpha, and texts that name none.
constexpr std::array<const char *, 12> ColorTexts{
    "tomato",      "#336699",     " #FFF ; ", "rgb(255 0 0 / 50%)", "hsl(120 100% 25%)",
    "transparent", "not a color", "",         "currentcolor",       "#12345",
    "rgb(1 2",     "<b>red</b>"};

// An unset variable reads as an empty text, which toUInt() rejects, as it does "-5" or "12x"; the
// fallback is then used without a message. "0" is accepted: zero actions run no event at all, and
// the checks at the end of the storm then fail because nothing was generated.
std::uint32_t envNumber(const char *name, std::uint32_t fallback)
{
    bool ok = false;
    const std::uint32_t value = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? value : fallback;
}

// The result keeps its length, so a NUL character pasted into a field stays inside the string
// instead of ending it. pasteInField() relies on this when it inserts one.
std::string utf8(const QString &text)
{
    return text.toStdString();
}

// The error box text for a text that fails to convert, as the user sees it.
QString boxTextFor(const std::string &text)
{
    // The wording comes from the application's own functions, so the comparisons follow a change
    // of text. The pattern in check() spells the sentence out separately and has to be changed
    // along with it.
    return errorBoxText(conversionErrorText(ConversionError(text)));
}

// The strict reading decides whether the mixer and a generation accept a field. The lenient one in
// check() only says where the slider stands, so a field can fail here and still have a valid
// slider position.
bool converts(const std::string &text)
{
    return strictToInt(text).hasValue();
}

QString describe(const QString &text)
{
    QString shown;
    for (const QChar c : text)
        shown += c.unicode() < 0x20 || c.unicode() > 0x7e
                     ? QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'))
                     : QString(c);
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

} // namespace

// Each action draws its random choices, then sends its events one at a time through step(), which
// runs check() after each. An action that should change an option, the list, a sample color or the
// status updates model_ inside the same event function, because check() compares the window with
// model_ as soon as that function returns.
class StormTest : public QObject, private MainWindowFixture
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void randomUserActionsKeepTheWindowConsistent();

private:
    QLineEdit *fieldAt(int i) const { return get<QLineEdit>(Fields[i]); }
    QScrollBar *sliderAt(int i) const { return get<QScrollBar>(Sliders[i]); }
    QRadioButton *optionAt(int i) const { return get<QRadioButton>(Options[i]); }
    QPlainTextEdit *outputArea() const { return get<QPlainTextEdit>("outputArea"); }
    QComboBox *list() const { return get<QComboBox>("cssPropertyList"); }
    Color sampleOf(int element) const;

    // Gives 0 to n - 1. n must not be 0, so callers add 1 to a length that may be zero or pass the
    // size of something known to have one. The plain remainder also keeps a seed's choices the
    // same across standard libraries, which the distributions of <random> do not promise.
    std::uint32_t below(std::uint32_t n) { return rng_() % n; }
    // chance(30) is true for the draws 0 to 29 out of 0 to 99. Every call uses up one number of
    // the generator, so adding, removing or reordering a draw changes all that follows for a given
    // seed.
    bool chance(int percent) { return below(100) < static_cast<std::uint32_t>(percent); }
    QString randomText(int maxSymbols);
    QString randomSymbol();

    // One event of an action, followed by every check.
    enum class Step { Ordinary, Generate };
    // The kind tells check() who accounts for the error boxes. For Ordinary it expects one box per
    // run of a field handler while the mixer cannot compose a color; for Generate it leaves the
    // boxes to checkGeneration() and demands that no field changed.
    void step(const std::function<void()> &event, Step kind = Step::Ordinary);
    void check(int errorMark, Color swatchBefore, Step kind);
    void checkGeneration(int errorMark, const QString &areaBefore);
    void fail(const QString &why);

    // Input through the window, as the window system delivers it.
    QPoint inWindow(const QWidget *w, QPoint local) const { return w->mapTo(window_.get(), local); }
    void clickAt(const QWidget *w, QPoint local);
    void pressKey(QWidget *target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void typeSymbol(QWidget *target, const QString &symbol);
    bool waitForAnimatedClick(QAbstractButton *button);

    // The model's answers to the controls' own rules.
    void optionChecked(int option);

    // Actions
    void typeInField();
    void pasteInField();
    void deleteInField();
    void sliderKeys();
    void sliderClicks();
    void sliderDrag();
    void optionByMouse();
    void optionByAccelerator();
    void optionByArrows();
    void listKeys();
    void generateAction();
    void copyAction();
    void clearAction();
    void sampleClick(bool twice);
    void typeInArea();
    void tabAround();
    void pasteColor();
    void pickColor();
    void dropColor();
    void expectTaken(std::optional<Rgb> rgb, const QString &verb);

    std::mt19937 rng_;
    // Counts the textChanged signals of the three fields. init() connects the counter, step() sets
    // it to 0 before each event, and check() reads it as the number of error boxes the mixer owes.
    int fieldRuns_ = 0;

    // What the window should hold.
    struct Model {
        // The defaults are what a freshly opened window must show: the first option, the first
        // list entry and an empty status. init() fills in the sample colors, which have no such
        // default.
        int option = 0;
        int listIndex = 0;
        // In the order of SampleElements: index 0 is the page itself, 1 to 5 are its labels.
        // init(), sampleOf() and sampleClick() all index it this way.
        std::array<Color, 6> samples{};
        QString status;
        // A color taken in: its status text is known by its start only.
        bool statusIsPrefix = false;
    } model_;

    // Holds the first failure only. While it is empty the storm goes on; once set, step() sends no
    // more events and the main loop ends after the current action.
    QString failure_;
    QStringList recent_;
    // The actions append to this text as they go, mostly before the step it describes, because
    // fail() quotes it as it stands at that moment.
    QString action_;
    long long steps_ = 0;
    int errorsSeen_ = 0;
    std::map<QString, int> generations_;
    std::map<QString, int> actionCounts_;
};

void StormTest::initTestCase()
{
    initApplication();
}

void StormTest::init()
{
    QVERIFY(openWindow());
    // This counter sees every change of a field's text, whether typed, pasted or written by the
    // program when a slider moves, and not just the changes an action meant to make.
    for (int i = 0; i < 3; ++i)
        connect(fieldAt(i), &QLineEdit::textChanged, this, [this] { ++fieldRuns_; });
    model_ = Model{};
    model_.samples = {StartSampleColors.background, StartSampleColors.text,
                      StartSampleColors.link,       StartSampleColors.visitedLink,
                      StartSampleColors.activeLink, StartSampleColors.hoverLink};
}

void StormTest::cleanup()
{
    closeWindow();
}

// Element 0 is the page, whose color is optional; a page without one reads as -1. The other
// elements are labels and are asked for their font color.
Color StormTest::sampleOf(int element) const
{
    if (element == 0)
        return get<Panel>("samplePage")->color().value_or(-1);
    return get<Label>(SampleElements[element])->fontColor();
}

// Draws 0 to maxSymbols symbols, so the text may be empty. The limit counts symbols, not UTF-16
// units: five times U+1F600 makes ten units.
QString StormTest::randomText(int maxSymbols)
{
    QString text;
    const int count = static_cast<int>(below(static_cast<std::uint32_t>(maxSymbols) + 1));
    for (int i = 0; i < count; ++i)
        text += randomSymbol();
    return text;
}

QString StormTest::randomSymbol()
{
    return QString::fromUtf8(Symbols[below(static_cast<std::uint32_t>(Symbols.size()))]);
}

// Keeps the first message and drops later ones, which may only follow from the first. It does not
// stop the caller: the rest of the action still runs, but its steps no longer do anything.
void StormTest::fail(const QString &why)
{
    if (failure_.isEmpty())
        failure_ = QStringLiteral("%1 (in: %2)").arg(why, action_);
}

// The number of boxes, the swatch and the output area are recorded before the event, since the
// checks judge what this one event changed. After a failure the event is not run at all, so code
// that follows a step in an action must bear the window not having changed.
void StormTest::step(const std::function<void()> &event, Step kind)
{
    if (!failure_.isEmpty())
        return;
    const int mark = static_cast<int>(errors_.size());
    const Color swatchBefore = swatch();
    const QString areaBefore = outputArea()->toPlainText();
    fieldRuns_ = 0;
    event();
    ++steps_;
    // Runs before check(), which judges a generation by everything except its boxes and its
    // output. Both run even if the first one fails; fail() then keeps the first message.
    if (kind == Step::Generate)
        checkGeneration(mark, areaBefore);
    check(mark, swatchBefore, kind);
}

// Compares the whole window with what its fields and model_ imply, whatever the event was. It
// holds no knowledge of the action, so an event that should change nothing is tested simply by
// leaving model_ alone.
void StormTest::check(int errorMark, Color swatchBefore, Step kind)
{
    // Anchored at both ends, so a box with text before or after the sentence does not pass. The
    // dot also matches line breaks, because the quoted part is whatever the field held.
    static const QRegularExpression conversion(
        QStringLiteral("\\A'.*' is not a valid integer value\\.\\z"),
        QRegularExpression::DotMatchesEverythingOption);
    const QStringList shown = errors_.mid(errorMark);
    errorsSeen_ += static_cast<int>(shown.size());
    for (const QString &e : shown)
        if (!conversion.match(e).hasMatch())
            return fail(QStringLiteral("an error other than the conversion error: ") + describe(e));

    std::array<std::string, 3> texts;
    for (int i = 0; i < 3; ++i) {
        const QString text = fieldAt(i)->text();
        texts[i] = utf8(text);
        // Three limits at once: the count of characters, the count of UTF-16 units, and no
        // surrogate pair cut in half. The last one catches a field that kept only the first unit
        // of U+1F600 when the limit fell inside it.
        if (CharacterLimit::count(text) > 3 ||
            text.size() > 3 * CharacterLimit::maxUnitsPerCharacter() ||
            !QStringView(text).isValidUtf16())
            return fail(QStringLiteral("%1 holds more than 3 whole characters: %2")
                            .arg(QLatin1String(Fields[i]), describe(text)));
        // A field always leaves its slider at its lenient value, and a value
        // past the ends never stays in it.
        const std::int32_t lenient = lenientToInt(texts[i]);
        // Both halves are needed. Had a field kept a value of 999 with its slider at 255, the
        // clamped comparison would hold, and only the range test would report it.
        if (sliderAt(i)->value() != std::clamp(lenient, 0, 255) || lenient < 0 || lenient > 255)
            return fail(QStringLiteral("%1 at %2 with its field %3")
                            .arg(QLatin1String(Sliders[i]))
                            .arg(sliderAt(i)->value())
                            .arg(describe(text)));
    }

    // The mixer reads blue, green, red; every run of a field handler in this
    // step saw the fields as they are now.
    std::optional<QString> mixerError;
    // After the block below either this or mixerError is set, never both. The loop goes from blue
    // to red and stops at the first text that fails, so with red and blue both wrong the box must
    // name blue, while checkGeneration() expects red for the same fields.
    std::optional<Color> composed;
    for (const int i : {2, 1, 0})
        if (!mixerError && !converts(texts[i]))
            mixerError = boxTextFor(texts[i]);
    if (!mixerError) {
        // Reached only when all three texts convert, so each dereferenced result holds a value.
        // Composing may still fail, and the box then quotes the text carried by that error.
        const Converted<Color> mixed =
            composeColor(*strictToInt(texts[0]), *strictToInt(texts[1]), *strictToInt(texts[2]));
        if (mixed)
            composed = *mixed;
        else
            mixerError = boxTextFor(mixed.error().text());
    }
    // With a composed color the swatch must show it; without one it must still show the color it
    // had before the event, not a partly updated one.
    if (composed ? swatch() != *composed : swatch() != swatchBefore)
        return fail(QStringLiteral("swatch %1, fields %2 %3 %4")
                        .arg(swatch(), 8, 16, QLatin1Char('0'))
                        .arg(describe(fieldAt(0)->text()), describe(fieldAt(1)->text()),
                             describe(fieldAt(2)->text())));
    // Each run of a field handler shows the error once; nothing else does,
    // except a generation, checked on its own.
    if (kind == Step::Generate && fieldRuns_ > 0)
        return fail(QStringLiteral("a generation changed a field"));
    // An event that changes two fields while blue does not convert must show the same box twice.
    // An event that changes no field must show none, even if the fields have been unreadable for
    // many steps.
    if (kind == Step::Ordinary) {
        QStringList expected;
        if (mixerError)
            for (int i = 0; i < fieldRuns_; ++i)
                expected << *mixerError;
        if (shown != expected)
            return fail(
                QStringLiteral("%1 field handler runs showed [%2], expected [%3]")
                    .arg(fieldRuns_)
                    .arg(shown.join(QStringLiteral(" | ")), expected.join(QStringLiteral(" | "))));
    }

    for (int i = 0; i < 3; ++i)
        if (optionAt(i)->isChecked() != (i == model_.option))
            return fail(QStringLiteral("%1 checked: %2")
                            .arg(QLatin1String(Options[i]))
                            .arg(optionAt(i)->isChecked()));
    // Being enabled follows from the option alone. The index below is compared even while the list
    // is disabled, so leaving the third option must not move the list.
    if (list()->isEnabled() != (model_.option == 2))
        return fail(QStringLiteral("list enabled: %1").arg(list()->isEnabled()));
    if (list()->currentIndex() != model_.listIndex)
        return fail(QStringLiteral("list at %1, expected %2")
                        .arg(list()->currentIndex())
                        .arg(model_.listIndex));
    // All six are compared after each event, so a double-click that colors a second element
    // besides the one hit is found too.
    for (int i = 0; i < 6; ++i)
        if (sampleOf(i) != model_.samples[i])
            return fail(QStringLiteral("%1 has color %2, expected %3")
                            .arg(QLatin1String(SampleElements[i]))
                            .arg(sampleOf(i), 8, 16, QLatin1Char('0'))
                            .arg(model_.samples[i], 8, 16, QLatin1Char('0')));
    // After a color was taken in or picking failed, the model knows just the first words, and the
    // comparison is by prefix. Otherwise the text must match exactly.
    const QString status = get<StatusBar>("statusBar")->simpleText();
    if (model_.statusIsPrefix ? !status.startsWith(model_.status) : status != model_.status)
        return fail(QStringLiteral("status ") + get<StatusBar>("statusBar")->simpleText());
}

// Calls the generator with the fields' texts and the model's option, list entry and sample colors,
// then expects the window to show that result. This tests what the window passes in and displays,
// not the generated code itself. The fields are read after the event, which is sound because
// check() demands that a generation leaves them unchanged.
void StormTest::checkGeneration(int errorMark, const QString &areaBefore)
{
    const QStringList shown = errors_.mid(errorMark);
    const std::string red = utf8(fieldAt(0)->text());
    const std::string green = utf8(fieldAt(1)->text());
    const std::string blue = utf8(fieldAt(2)->text());
    const SampleColors samples{model_.samples[0], model_.samples[1], model_.samples[2],
                               model_.samples[3], model_.samples[4], model_.samples[5]};
    // Relies on the enumerators having the option numbers 0, 1 and 2 in the order of Options.
    const auto mode = static_cast<GenerationMode>(model_.option);
    const Converted<GenerationResult> generated =
        generateCode(mode, model_.listIndex, red, green, blue, samples);
    if (!generated) {
        // Red, then green, then blue: the first that fails is named.
        std::optional<std::string> failing;
        for (const std::string *text : {&red, &green, &blue})
            if (!failing && !converts(*text))
                failing = *text;
        // Only a field that does not convert is accepted as the cause; a generation that fails for
        // another reason is reported.
        if (!failing)
            return fail(QStringLiteral("generation failed with every field converting"));
        ++generations_[QStringLiteral("failed")];
        if (outputArea()->toPlainText() != areaBefore)
            return fail(QStringLiteral("a failed generation changed the output area"));
        // Compared as a whole list, so a second box or a box naming a later field fails as well.
        if (shown != QStringList{boxTextFor(*failing)})
            return fail(QStringLiteral("a failed generation showed [%1], expected one [%2]")
                            .arg(shown.join(QStringLiteral(" | ")), boxTextFor(*failing)));
        return;
    }
    if (!shown.isEmpty())
        return fail(QStringLiteral("a generation showed ") + shown.join(QStringLiteral(" | ")));
    const GenerationResult &result = *generated;
    // The text compared is the complete area, so a new result must replace the old one rather than
    // follow it. A set of lines ends each line with a line break, the last included: "a" and "b"
    // give "a\nb\n". A result of neither kind must leave the area as it was.
    QString expected;
    if (const auto *text = std::get_if<std::string>(&result)) {
        expected = QString::fromStdString(*text);
        ++generations_[mode == GenerationMode::Simple ? QStringLiteral("simple")
                       : mode == GenerationMode::Body ? QStringLiteral("BODY tag")
                                                      : QStringLiteral("CSS property")];
    } else if (const auto *lines = std::get_if<CodeLines>(&result)) {
        for (const std::string &line : *lines)
            expected += QString::fromStdString(line) + QLatin1Char('\n');
        ++generations_[QStringLiteral("CSS set")];
    } else {
        expected = areaBefore;
        ++generations_[QStringLiteral("nothing")];
    }
    if (outputArea()->toPlainText() != expected)
        fail(QStringLiteral("output area %1, expected %2")
                 .arg(describe(outputArea()->toPlainText()), describe(expected)));
}

// Sent to the native window at window coordinates, not to the widget, so Qt itself finds the
// widget under the point. A covered or disabled widget therefore behaves as it would for a user.
void StormTest::clickAt(const QWidget *w, QPoint local)
{
    QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, Qt::NoModifier, inWindow(w, local));
}

void StormTest::pressKey(QWidget *target, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(target, key, modifiers);
}

// The key click of QTest takes a single char, so only ASCII goes that way. U+00E9, U+20AC and the
// two units of U+1F600 are sent as text, with a pair kept together in one event.
void StormTest::typeSymbol(QWidget *target, const QString &symbol)
{
    if (symbol.size() == 1 && symbol[0].unicode() < 0x80) {
        QTest::keyClick(target, symbol[0].toLatin1());
        return;
    }
    sendText(target, symbol);
}

// Returns at once if the button is already up and waits at most two seconds otherwise. It has to
// be called inside the step's event, so that the click has happened before check() looks. On false
// the failure is recorded already, and the caller must not update the model.
bool StormTest::waitForAnimatedClick(QAbstractButton *button)
{
    // An accelerator holds the button down for a moment, then clicks it.
    if (QTest::qWaitFor([button] { return !button->isDown(); }, 2000))
        return true;
    fail(QStringLiteral("the animated click of %1 never ended").arg(button->objectName()));
    return false;
}

// Choosing the option already checked changes nothing, so the list keeps its entry. Coming to the
// third option from another one resets it: with the list at 3, going to the first option leaves it
// at 3, and returning sets it to 0.
void StormTest::optionChecked(int option)
{
    if (option == model_.option)
        return;
    model_.option = option;
    if (option == 2)
        model_.listIndex = 0;
}

void StormTest::typeInField()
{
    const int i = static_cast<int>(below(3));
    QLineEdit *field = fieldAt(i);
    action_ += QLatin1String(Fields[i]);
    // One time in four by Tab, one in four by a click, and half the time by a cursor key, which
    // may be shifted to leave part of the text selected. What is typed next then replaces a
    // selection or lands at differing places.
    switch (below(4)) {
    case 0: // Tab into it: the whole text is selected
        action_ += QStringLiteral(" tabbed into");
        step([field] { field->setFocus(Qt::TabFocusReason); });
        break;
    case 1: { // click into it
        const QPoint at(static_cast<int>(below(static_cast<std::uint32_t>(field->width()))),
                        field->height() / 2);
        action_ += QStringLiteral(" clicked at %1").arg(at.x());
        step([this, field, at] { clickAt(field, at); });
        break;
    }
    default: {
        step([field] { field->setFocus(Qt::MouseFocusReason); });
        const Qt::Key keys[] = {Qt::Key_Home, Qt::Key_End, Qt::Key_Left, Qt::Key_Right};
        const Qt::Key key = keys[below(4)];
        const bool shift = chance(30);
        action_ += QStringLiteral(" key %1%2").arg(shift ? "shift+" : "").arg(key, 0, 16);
        step([this, field, key, shift] {
            pressKey(field, key, shift ? Qt::ShiftModifier : Qt::NoModifier);
        });
        break;
    }
    }
    const QString text = randomText(5);
    action_ += QStringLiteral(" typed ") + describe(text);
    // Goes through UTF-16 units but types whole symbols. For "7" followed by U+1F600, three units,
    // k is 0 for the "7" and 1 for the pair; the k++ inside mid() moves it to 2, and the loop ends
    // at 3. Each symbol is a step of its own, so the states between them are checked too.
    for (qsizetype k = 0; k < text.size(); ++k) {
        const QString symbol =
            text[k].isHighSurrogate() && k + 1 < text.size() ? text.mid(k++, 2) : QString(text[k]);
        step([this, field, symbol] { typeSymbol(field, symbol); });
    }
}

// Pastes up to eight symbols, more than a field holds, so the cut at the limit is exercised.
// Besides the checks of each step it works out the exact text the field must end up with, when
// that can be known.
void StormTest::pasteInField()
{
    const int i = static_cast<int>(below(3));
    QLineEdit *field = fieldAt(i);
    QString text = randomText(8);
    // A NUL character can come from the clipboard; it must reach the error box.
    if (chance(5))
        text.insert(static_cast<qsizetype>(below(static_cast<std::uint32_t>(text.size()) + 1)),
                    QChar(0));
    const bool whole = chance(70);
    action_ +=
        QStringLiteral("%1 paste %2%3")
            .arg(QLatin1String(Fields[i]), whole ? "over all " : "at the end ", describe(text));
    QApplication::clipboard()->setText(text);
    step([field] { field->setFocus(Qt::MouseFocusReason); });
    step([this, field, whole] {
        pressKey(field, whole ? Qt::Key_A : Qt::Key_End,
                 whole ? Qt::ControlModifier : Qt::NoModifier);
    });
    const int sliderBefore = sliderAt(i)->value();
    const QString pasted =
        CharacterLimit::left(text, 3, 3 * CharacterLimit::maxUnitsPerCharacter());
    // The exact result is predicted only when the paste replaces everything with a different,
    // non-empty text. Pasting at the end depends on what was there, and a text equal to the old
    // one raises no change; in those cases the checks of step() have to do.
    const bool changes = whole && field->text() != pasted && !text.isEmpty();
    step([this, field] { pressKey(field, Qt::Key_V, Qt::ControlModifier); });
    if (!changes)
        return;
    // Nothing typed is lost: the field keeps what fits in it, failing or not,
    // unless the slider's position replaces it.
    const int lenient = lenientToInt(utf8(pasted));
    // Take a pasted text whose lenient value is 7. With the slider already at 7 nothing moves and
    // the text stays as pasted; with the slider at 20 it moves and the field is rewritten to "7".
    // A value of 300 gives position 255, and since the two differ the field must read "255"
    // wherever the slider stood.
    const int position = std::clamp(lenient, 0, 255);
    const bool rewritten = position != sliderBefore || position != lenient;
    const QString expected = rewritten ? QString::number(position) : pasted;
    if (field->text() != expected)
        fail(QStringLiteral("the field holds %1 after pasting, expected %2")
                 .arg(describe(field->text()), describe(expected)));
}

void StormTest::deleteInField()
{
    const int i = static_cast<int>(below(3));
    QLineEdit *field = fieldAt(i);
    action_ += QLatin1String(Fields[i]) + QStringLiteral(" delete");
    step([field] { field->setFocus(Qt::MouseFocusReason); });
    if (chance(30)) {
        action_ += QStringLiteral(" all");
        step([this, field] { pressKey(field, Qt::Key_A, Qt::ControlModifier); });
        step([this, field] { pressKey(field, chance(50) ? Qt::Key_Delete : Qt::Key_Backspace); });
        return;
    }
    const int at = static_cast<int>(below(4));
    const int count = 1 + static_cast<int>(below(3));
    const bool backwards = chance(50);
    action_ +=
        QStringLiteral(" %1 x%2 at %3").arg(backwards ? "backspace" : "delete").arg(count).arg(at);
    // Placing the caret is one step, since it changes nothing to check in between. The caret stops
    // at the end of a shorter text, so some of the deletions that follow have nothing to delete
    // and must leave the window as it is.
    step([this, field, at] {
        pressKey(field, Qt::Key_Home);
        for (int k = 0; k < at; ++k)
            pressKey(field, Qt::Key_Right);
    });
    for (int k = 0; k < count; ++k)
        step([this, field, backwards] {
            pressKey(field, backwards ? Qt::Key_Backspace : Qt::Key_Delete);
        });
}

void StormTest::sliderKeys()
{
    const int i = static_cast<int>(below(3));
    QScrollBar *slider = sliderAt(i);
    action_ += QLatin1String(Sliders[i]) + QStringLiteral(" keys");
    step([slider] { slider->setFocus(Qt::TabFocusReason); });
    const int count = 1 + static_cast<int>(below(4));
    for (int k = 0; k < count; ++k) {
        // The signed distance a key moves the slider. Home and End use -999 and 999, larger than
        // the whole range, so that the clamp below lands on an end: 100 becomes 0 or 255. PageDown
        // at 253 gives 255, not 258.
        const struct {
            Qt::Key key;
            int step; // 0: Home, 999: End
        } keys[] = {{Qt::Key_Left, -1},   {Qt::Key_Up, -1},     {Qt::Key_Right, 1},
                    {Qt::Key_Down, 1},    {Qt::Key_PageUp, -5}, {Qt::Key_PageDown, 5},
                    {Qt::Key_Home, -999}, {Qt::Key_End, 999}};
        const auto &k2 = keys[below(8)];
        action_ += QStringLiteral(" %1").arg(k2.step);
        const int expected = std::clamp(slider->value() + k2.step, 0, 255);
        step([this, slider, k2] { pressKey(slider, k2.key); });
        if (slider->value() != expected)
            fail(QStringLiteral("slider key left it at %1, expected %2")
                     .arg(slider->value())
                     .arg(expected));
    }
}

void StormTest::sliderClicks()
{
    const int i = static_cast<int>(below(3));
    QScrollBar *slider = sliderAt(i);
    action_ += QLatin1String(Sliders[i]) + QStringLiteral(" clicks");
    const int count = 1 + static_cast<int>(below(3));
    for (int k = 0; k < count; ++k) {
        const struct {
            QStyle::SubControl part;
            int step;
        } parts[] = {{QStyle::SC_ScrollBarSubPage, -5},
                     {QStyle::SC_ScrollBarAddPage, 5},
                     {QStyle::SC_ScrollBarSubLine, -1},
                     {QStyle::SC_ScrollBarAddLine, 1}};
        const auto &part = parts[below(4)];
        // Asked for anew for each click, because the page parts change their size as the thumb
        // moves.
        const QRect rect = scrollBarPart(slider, part.part);
        if (rect.width() < 1 || rect.height() < 1)
            continue; // a page part vanishes when the thumb is at its end
        const QPoint at(rect.left() +
                            static_cast<int>(below(static_cast<std::uint32_t>(rect.width()))),
                        rect.center().y());
        action_ += QStringLiteral(" %1@%2").arg(part.step).arg(at.x());
        // Taken before the click, from the position the slider has now: a page part moves it by 5
        // and an arrow by 1, stopping at 0 and 255.
        const int expected = std::clamp(slider->value() + part.step, 0, 255);
        step([this, slider, at] { clickAt(slider, at); });
        if (slider->value() != expected)
            fail(QStringLiteral("slider click left it at %1, expected %2")
                     .arg(slider->value())
                     .arg(expected));
    }
}

// No position is predicted here. What is tested is that the field, the slider and the swatch agree
// after each movement of the mouse, not only once the button is released.
void StormTest::sliderDrag()
{
    const int i = static_cast<int>(below(3));
    QScrollBar *slider = sliderAt(i);
    QWindow *window = window_->windowHandle();
    const QPoint start =
        inWindow(slider, scrollBarPart(slider, QStyle::SC_ScrollBarSlider).center());
    action_ += QLatin1String(Sliders[i]) + QStringLiteral(" drag from %1").arg(slider->value());
    step([window, start] { QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, start); });
    QPoint at = start;
    const int moves = 1 + static_cast<int>(below(6));
    for (int k = 0; k < moves; ++k) {
        // Along the bar, sometimes off it; never outside the window.
        at.rx() = std::clamp(at.x() + static_cast<int>(below(121)) - 60, 1, window_->width() - 2);
        // Measured from the starting height, not from the last point, so the pointer stays within
        // 20 pixels of it, while the horizontal position above wanders by up to 60 pixels a move.
        at.ry() =
            std::clamp(start.y() + static_cast<int>(below(41)) - 20, 1, window_->height() - 2);
        action_ += QStringLiteral(" %1,%2").arg(at.x()).arg(at.y());
        step([window, at] { QTest::mouseMove(window, at); });
    }
    // Belongs to the drag: without it the button would stay pressed and the next action would
    // begin in the middle of this one.
    step([window, at] { QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at); });
}

void StormTest::optionByMouse()
{
    const int option = static_cast<int>(below(3));
    action_ += QStringLiteral("click ") + QLatin1String(Options[option]);
    step([this, option] {
        clickAt(optionAt(option), optionClickPoint(optionAt(option)));
        optionChecked(option);
    });
}

// Tries the accelerators both with Alt from wherever the focus is and as a bare letter. A bare
// letter would be typed as text in a field, so that form first moves the focus to a push button or
// the checked option.
void StormTest::optionByAccelerator()
{
    const int target = static_cast<int>(below(4)); // the three options, then Generate
    const char letters[] = {'S', 'B', 'C', 'G'};
    const bool plain = chance(40);
    QAbstractButton *button = target < 3 ? static_cast<QAbstractButton *>(optionAt(target))
                                         : get<QPushButton>("generateButton");
    QWidget *from = QApplication::focusWidget();
    if (plain) {
        // The plain letter works from a push button or an option.
        const char *const owners[] = {"generateButton", "copyButton", "clearButton",
                                      Options[model_.option]};
        const char *owner = owners[below(4)];
        from = get<QWidget>(owner);
        action_ += QStringLiteral("letter %1 on %2").arg(letters[target]).arg(QLatin1String(owner));
        step([from] { from->setFocus(Qt::OtherFocusReason); });
    } else {
        action_ += QStringLiteral("Alt+%1 from %2")
                       .arg(letters[target])
                       .arg(from ? from->objectName() : QStringLiteral("nothing"));
    }
    if (!from)
        from = window_.get();
    const auto key = static_cast<Qt::Key>(Qt::Key_A + (letters[target] - 'A'));
    const bool lower = plain && chance(50);
    // The model changes only after the animated click has ended, and still inside the event. For
    // Generate the step is of the other kind, so that its output and boxes are compared.
    step(
        [this, from, key, plain, lower, button, target] {
            if (lower)
                QTest::keyClick(from, static_cast<char>(QChar(key).toLower().toLatin1()));
            else
                pressKey(from, key, plain ? Qt::NoModifier : Qt::AltModifier);
            if (waitForAnimatedClick(button) && target < 3)
                optionChecked(target);
        },
        target == 3 ? Step::Generate : Step::Ordinary);
}

void StormTest::optionByArrows()
{
    action_ += QStringLiteral("arrows from ") + QLatin1String(Options[model_.option]);
    step([this] { optionAt(model_.option)->setFocus(Qt::TabFocusReason); });
    const int count = 1 + static_cast<int>(below(3));
    for (int k = 0; k < count; ++k) {
        auto *focus = qobject_cast<QRadioButton *>(QApplication::focusWidget());
        // Also keeps the search below within its bounds: it looks the focused widget up by name
        // among the three options and has no other end.
        if (!focus)
            break; // on the list, the arrows choose its entries
        const Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down};
        const Qt::Key key = keys[below(4)];
        const bool forward = key == Qt::Key_Right || key == Qt::Key_Down;
        action_ += forward ? QStringLiteral(" next") : QStringLiteral(" previous");
        // The siblings in Tab order, the list only while it is enabled.
        const int siblings = model_.option == 2 ? 4 : 3;
        int from = 0;
        while (focus->objectName() != QLatin1String(Options[from]))
            ++from;
        // Adding siblings - 1 is a step back that never goes negative. With the first option
        // checked there are 3 siblings, and back from 0 gives 2; with the third checked there are
        // 4, and forward from 2 gives 3, the list. Reaching the list moves the focus but keeps the
        // option.
        const int to = (from + (forward ? 1 : siblings - 1)) % siblings;
        step([this, focus, key, to] {
            pressKey(focus, key);
            if (to < 3)
                optionChecked(to);
        });
        QWidget *expected = to < 3 ? static_cast<QWidget *>(optionAt(to)) : list();
        if (QApplication::focusWidget() != expected)
            fail(QStringLiteral("the arrow moved the focus to %1, expected %2")
                     .arg(QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                      : QStringLiteral("nothing"),
                          expected->objectName()));
    }
}

void StormTest::listKeys()
{
    // The model is left alone, so check() demands that the click changed neither the option nor
    // the entry.
    if (model_.option != 2) {
        // A disabled list takes no clicks.
        action_ += QStringLiteral("click on the disabled list");
        step([this] { clickAt(list(), list()->rect().center()); });
        return;
    }
    action_ += QStringLiteral("list keys");
    step([this] { list()->setFocus(Qt::TabFocusReason); });
    const int count = 1 + static_cast<int>(below(3));
    for (int k = 0; k < count; ++k) {
        const Qt::Key keys[] = {Qt::Key_Home, Qt::Key_End, Qt::Key_Up, Qt::Key_Down};
        const int which = static_cast<int>(below(4));
        const int index = model_.listIndex;
        // The list has entries 0 to 4 and does not wrap around: Down on 4 stays at 4 and Up on 0
        // stays at 0.
        const int expected = which == 0   ? 0
                             : which == 1 ? 4
                                          : std::clamp(index + (which == 2 ? -1 : 1), 0, 4);
        action_ += QStringLiteral(" %1").arg(expected);
        step([this, key = keys[which], expected] {
            pressKey(list(), key);
            model_.listIndex = expected;
        });
    }
}

void StormTest::generateAction()
{
    auto *button = get<QPushButton>("generateButton");
    // Alt+G less often: its animated click takes a tenth of a second.
    switch (const std::uint32_t way = below(20); way < 10 ? 0 : way < 19 ? 1 : 2) {
    case 0:
        action_ += QStringLiteral("Generate by mouse");
        step([this, button] { clickAt(button, button->rect().center()); }, Step::Generate);
        break;
    case 1:
        action_ += QStringLiteral("Generate by space");
        // Moving the focus is an ordinary step of its own; only the key press after it generates,
        // and only that one is compared with the generator.
        step([button] { button->setFocus(Qt::TabFocusReason); });
        step([this, button] { pressKey(button, Qt::Key_Space); }, Step::Generate);
        break;
    default:
        action_ += QStringLiteral("Alt+G");
        step(
            [this, button] {
                QWidget *from =
                    QApplication::focusWidget() ? QApplication::focusWidget() : window_.get();
                pressKey(from, Qt::Key_G, Qt::AltModifier);
                waitForAnimatedClick(button);
            },
            Step::Generate);
        break;
    }
}

void StormTest::copyAction()
{
    action_ += QStringLiteral("Copy");
    const QString before = outputArea()->toPlainText();
    // With the clipboard emptied first, text found there afterwards must come from Copy. With an
    // empty output area Copy must leave the clipboard alone, so its old content is kept as the
    // expectation.
    if (!before.isEmpty())
        QApplication::clipboard()->clear();
    const QString clipboardBefore = QApplication::clipboard()->text();
    auto *button = get<QPushButton>("copyButton");
    step([this, button] { clickAt(button, button->rect().center()); });
    if (outputArea()->toPlainText() != before)
        fail(QStringLiteral("Copy changed the output area"));
    const QString copied = QApplication::clipboard()->text();
    if (!before.isEmpty() && QApplication::clipboard()->mimeData()->formats() !=
                                 QStringList{QStringLiteral("text/plain")})
        fail(QStringLiteral("Copy put %1 on the clipboard")
                 .arg(QApplication::clipboard()->mimeData()->formats().join(QLatin1Char(' '))));
    if (copied != (before.isEmpty() ? clipboardBefore : before))
        fail(QStringLiteral("the clipboard holds %1 after Copy of %2")
                 .arg(describe(copied), describe(before)));
    // Holds after Copy on an empty area too: the caret is at the start and nothing remains
    // selected.
    if (outputArea()->textCursor().position() != 0 || outputArea()->textCursor().hasSelection())
        fail(
            QStringLiteral("Copy left the caret at %1").arg(outputArea()->textCursor().position()));
}

void StormTest::clearAction()
{
    action_ += QStringLiteral("Clear");
    auto *button = get<QPushButton>("clearButton");
    step([this, button] { clickAt(button, button->rect().center()); });
    if (!outputArea()->toPlainText().isEmpty())
        fail(QStringLiteral("Clear left %1").arg(describe(outputArea()->toPlainText())));
}

void StormTest::sampleClick(bool twice)
{
    auto *panel = get<Panel>("samplePage");
    // Anywhere on the page; a label takes every point of its box.
    const QPoint at(static_cast<int>(below(static_cast<std::uint32_t>(panel->width()))),
                    static_cast<int>(below(static_cast<std::uint32_t>(panel->height()))));
    // A point outside the labels belongs to the page, element 0. A label's geometry is relative to
    // its parent, so comparing it with a point of the panel needs the labels to be direct children
    // of the panel.
    int element = 0;
    for (int i = 1; i < 6; ++i)
        if (get<QWidget>(SampleElements[i])->geometry().contains(at))
            element = i;
    action_ += QStringLiteral("%1 at %2,%3 on %4")
                   .arg(twice ? "double-click" : "click")
                   .arg(at.x())
                   .arg(at.y())
                   .arg(QLatin1String(SampleElements[element]));
    step([this, panel, at, element, twice] {
        if (twice) {
            QTest::mouseDClick(window_->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                               inWindow(panel, at));
            // A double-click gives the element the mixer's current color, which may be older than
            // the fields' text if they do not convert. A single click only changes the status.
            model_.samples[element] = swatch();
        } else {
            clickAt(panel, at);
        }
        model_.status = SampleStatusTexts[element];
        model_.statusIsPrefix = false;
    });
}

void StormTest::typeInArea()
{
    QPlainTextEdit *area = outputArea();
    action_ += QStringLiteral("output area");
    if (chance(50)) {
        const QPoint at(static_cast<int>(below(static_cast<std::uint32_t>(area->width()))),
                        static_cast<int>(below(static_cast<std::uint32_t>(area->height()))));
        step([this, area, at] { clickAt(area, at); });
    } else {
        step([area] { area->setFocus(Qt::TabFocusReason); });
    }
    if (chance(10)) {
        // Rich text as a hostile page would offer it: the area takes its text only, loads
        // none of its images and follows none of its links.
        static const char *const Rich[] = {
            ("<p align=center><b style='color:#ff0000'>pasted</b> "
             "<i>code</i></p><ul><li>x</li></ul>"),
            "<p>pasted<img src=\"file:///dev/zero\"> code</p><p>x</p>",
            "<a href=\"javascript:alert(1)\">pasted</a> code<br><img src=\"/etc/hostname\">x",
        };
        const char *rich = Rich[below(3)];
        action_ += QStringLiteral(" paste rich text ") + QString::fromUtf8(rich);
        auto *mime = new QMimeData;
        mime->setHtml(QString::fromUtf8(rich));
        // The clipboard offers HTML and plain text side by side, and the area must show the plain
        // one. The object replacement character is what Qt puts in a document for an embedded
        // image, so finding one means the HTML was used.
        mime->setText(QStringLiteral("pasted code\nx"));
        QApplication::clipboard()->setMimeData(mime);
        step([this, area] { pressKey(area, Qt::Key_V, Qt::ControlModifier); });
        if (!area->toPlainText().contains(QStringLiteral("pasted code\nx")) ||
            area->toPlainText().contains(QChar::ObjectReplacementCharacter))
            fail(QStringLiteral("the rich paste left %1").arg(describe(area->toPlainText())));
    }
    const int count = 1 + static_cast<int>(below(10));
    for (int k = 0; k < count; ++k) {
        // 0 to 11 type a symbol, mostly printable ASCII from 0x20 to 0x7e; 12 to 19 pick one of
        // the eight keys below by kind - 12. Resizing that table means changing both numbers. The
        // area's text is not predicted: typing here must leave everything else in the window
        // unchanged.
        const std::uint32_t kind = below(20);
        if (kind < 12) {
            const QString symbol = chance(70)
                                       ? QString(QChar(static_cast<char16_t>(0x20 + below(95))))
                                       : randomSymbol();
            step([this, area, symbol] { typeSymbol(area, symbol); });
        } else {
            const struct {
                Qt::Key key;
                Qt::KeyboardModifiers modifiers;
            } keys[] = {{Qt::Key_Return, Qt::NoModifier},    {Qt::Key_Tab, Qt::NoModifier},
                        {Qt::Key_Backspace, Qt::NoModifier}, {Qt::Key_Delete, Qt::NoModifier},
                        {Qt::Key_Left, Qt::NoModifier},      {Qt::Key_Up, Qt::ShiftModifier},
                        {Qt::Key_A, Qt::ControlModifier},    {Qt::Key_Z, Qt::ControlModifier}};
            const auto &key = keys[kind - 12];
            step([this, area, key] { pressKey(area, key.key, key.modifiers); });
        }
    }
}

// The model stays as it is, so moving the focus onto an option must not check it, nor may leaving
// a field rewrite anything.
void StormTest::tabAround()
{
    QWidget *from = QApplication::focusWidget();
    if (!from)
        from = optionAt(model_.option);
    const bool back = chance(40);
    action_ += QStringLiteral("%1 from %2").arg(back ? "Backtab" : "Tab", from->objectName());
    step([this, from, back] {
        pressKey(from, back ? Qt::Key_Backtab : Qt::Key_Tab,
                 back ? Qt::ShiftModifier : Qt::NoModifier);
    });
}

// Called inside the event, after the color was offered, so that check() already sees the new
// status. Without a color the status must start with the verb in lower case, as in "Nothing
// pasted: "; with one it starts with "Pasted " and each field must hold the plain decimal number.
void StormTest::expectTaken(std::optional<Rgb> rgb, const QString &verb)
{
    // Whatever the fields held, a color taken in overwrites all three and
    // shows no error box; check() sees to the sliders, the swatch and the boxes.
    model_.statusIsPrefix = true;
    if (!rgb) {
        model_.status = QStringLiteral("Nothing %1: ").arg(verb.toLower());
        return;
    }
    model_.status = verb + QLatin1Char(' ');
    const std::array<int, 3> values{rgb->red, rgb->green, rgb->blue};
    for (int i = 0; i < 3; ++i)
        if (fieldAt(i)->text() != QString::number(values[static_cast<std::size_t>(i)]))
            fail(QStringLiteral("%1 holds %2 after a color was taken in")
                     .arg(QLatin1String(Fields[i]), describe(fieldAt(i)->text())));
}

namespace
{
// The expectation comes from the application's own parser, so these actions test what the window
// does with a color, not how it is read. Every outcome other than a parsed color counts as none.
std::optional<Rgb> cssColorOf(const char *text)
{
    const CssColorResult result = parseCssColor(text);
    if (const auto *parsed = std::get_if<ParsedCssColor>(&result))
        return parsed->rgb;
    return std::nullopt;
}
} // namespace

void StormTest::pasteColor()
{
    const char *text = ColorTexts[below(ColorTexts.size())];
    QApplication::clipboard()->setText(QString::fromUtf8(text));
    const bool byKey = chance(60);
    action_ += QStringLiteral("paste color %1 by %2")
                   .arg(describe(QString::fromUtf8(text)), byKey ? "Ctrl+Shift+V" : "the menu");
    // The shortcut and the menu entry must have the same effect. The shortcut is pressed on
    // whatever has the focus, often a field or the output area, where it must not act as an
    // ordinary paste.
    step([this, byKey, text] {
        if (byKey) {
            QWidget *from =
                QApplication::focusWidget() ? QApplication::focusWidget() : window_.get();
            pressKey(from, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        } else {
            get<QAction>("pasteColorAction")->trigger();
        }
        expectTaken(cssColorOf(text), QStringLiteral("Pasted"));
    });
}

void StormTest::pickColor()
{
    // The offscreen platform has no screen to pick from: it says so at once.
    action_ += QStringLiteral("pick color");
    step([this] {
        QWidget *from = QApplication::focusWidget() ? QApplication::focusWidget() : window_.get();
        pressKey(from, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        // Set right after the key press, so the message must be there when the press returns. The
        // fields are expected to stay as they are.
        model_.status = QStringLiteral("Nothing picked: ");
        model_.statusIsPrefix = true;
    });
}

void StormTest::dropColor()
{
    auto *swatchLabel = get<Label>("swatch");
    auto data = std::make_unique<QMimeData>();
    std::optional<Rgb> expected;
    if (chance(30)) {
        const Rgb rgb{static_cast<std::uint8_t>(below(256)), static_cast<std::uint8_t>(below(256)),
                      static_cast<std::uint8_t>(below(256))};
        data->setColorData(QColor(rgb.red, rgb.green, rgb.blue));
        expected = rgb;
        action_ += QStringLiteral("drop color %1").arg(QString::fromStdString(cssHex(rgb)));
    } else {
        const char *text = ColorTexts[below(ColorTexts.size())];
        data->setText(QString::fromUtf8(text));
        expected = cssColorOf(text);
        action_ += QStringLiteral("drop text %1").arg(describe(QString::fromUtf8(text)));
    }
    const QPointF at(below(static_cast<std::uint32_t>(swatchLabel->width())),
                     below(static_cast<std::uint32_t>(swatchLabel->height())));
    // The drag is played by sending the two events straight to the swatch. Capturing the data by
    // reference works because step() runs the event before it returns; the data stays owned by
    // this action and is freed when it ends.
    step([this, swatchLabel, &data, at, expected] {
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, data.get(), Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(swatchLabel, &enter);
        QDropEvent drop(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(swatchLabel, &drop);
        expectTaken(expected, QStringLiteral("Dropped"));
    });
}

void StormTest::randomUserActionsKeepTheWindowConsistent()
{
    const std::uint32_t seed = envNumber("VELUMO_STORM_SEED", DefaultSeed);
    const int actions = static_cast<int>(envNumber("VELUMO_STORM_ACTIONS", DefaultActions));
    // Done once, before the first draw. The whole storm is one sequence, so an action can only be
    // repeated by running those before it as well.
    rng_.seed(seed);
    qInfo("storm: seed %u, %d actions (VELUMO_STORM_SEED, VELUMO_STORM_ACTIONS)", seed, actions);

    // Weights: the mixer most, then the output and the page.
    const struct {
        const char *name;
        int weight;
        void (StormTest::*run)();
    } kinds[] = {
        {"type in a field", 16, &StormTest::typeInField},
        {"paste in a field", 7, &StormTest::pasteInField},
        {"delete in a field", 6, &StormTest::deleteInField},
        {"slider keys", 6, &StormTest::sliderKeys},
        {"slider clicks", 5, &StormTest::sliderClicks},
        {"slider drag", 5, &StormTest::sliderDrag},
        {"option by mouse", 5, &StormTest::optionByMouse},
        {"option or Generate by accelerator", 1, &StormTest::optionByAccelerator},
        {"options by arrows", 4, &StormTest::optionByArrows},
        {"list keys", 5, &StormTest::listKeys},
        {"Generate", 8, &StormTest::generateAction},
        {"Copy", 3, &StormTest::copyAction},
        {"Clear", 2, &StormTest::clearAction},
        {"output area", 4, &StormTest::typeInArea},
        {"Tab", 3, &StormTest::tabAround},
        {"paste color", 3, &StormTest::pasteColor},
        {"pick color", 1, &StormTest::pickColor},
        {"drop color", 2, &StormTest::dropColor},
    };
    // The weights above add up to 86, and with the sample page's 6 the draw is from 0 to 91.
    int total = 0;
    for (const auto &k : kinds)
        total += k.weight;
    // The sample page has two kinds of its own, click and double-click.
    total += 6;

    QElapsedTimer clock;
    clock.start();
    qint64 slowest = 0;
    QString slowestAction;
    // The test of failure_ comes after the whole action, so the action that failed is already in
    // recent_ when the message is put together.
    for (int n = 0; n < actions && failure_.isEmpty(); ++n) {
        action_ = QStringLiteral("#%1 ").arg(n);
        QElapsedTimer timer;
        timer.start();
        int pick = static_cast<int>(below(static_cast<std::uint32_t>(total)));
        bool ran = false;
        for (const auto &k : kinds) {
            // Walks the table, taking each weight off the draw. A draw of 17 passes the first
            // entry as 17 - 16 = 1, which is below 7, so it pastes in a field.
            if (pick < k.weight) {
                (this->*k.run)();
                ++actionCounts_[QLatin1String(k.name)];
                ran = true;
                break;
            }
            pick -= k.weight;
        }
        // Draws from 86 on pass the whole table with 0 to 5 left over: 0 to 2 click once on the
        // sample page, 3 to 5 double-click.
        if (!ran) {
            const bool twice = pick >= 3;
            sampleClick(twice);
            ++actionCounts_[twice ? QStringLiteral("sample double-click")
                                  : QStringLiteral("sample click")];
        }
        if (timer.elapsed() > slowest) {
            slowest = timer.elapsed();
            slowestAction = action_;
        }
        recent_ << action_;
        if (recent_.size() > 12)
            recent_.removeFirst();
    }
    if (!failure_.isEmpty())
        QFAIL(qPrintable(QStringLiteral("seed %1: %2\nlast actions:\n  %3")
                             .arg(seed)
                             .arg(failure_, recent_.join(QStringLiteral("\n  ")))));

    qInfo("storm: %d actions, %lld events checked, %d error boxes, in %lld ms; slowest action "
          "%lld ms (%s)",
          actions, steps_, errorsSeen_, static_cast<long long>(clock.elapsed()),
          static_cast<long long>(slowest), qPrintable(slowestAction));
    for (const auto &[kind, count] : actionCounts_)
        qInfo("  action %s: %d", qPrintable(kind), count);
    for (const auto &[kind, count] : generations_)
        qInfo("  generation %s: %d", qPrintable(kind), count);
    // The storm reached what it is meant to reach.
    QVERIFY(generations_[QStringLiteral("failed")] > 0);
    // A result that never occurred reads as 0 here, since the map adds the missing entry. A run
    // with few actions can therefore fail at these lines even though every check of the window
    // passed.
    QVERIFY(generations_[QStringLiteral("CSS set")] > 0);
    QVERIFY(errorsSeen_ > 0);
}

QTEST_MAIN(StormTest)
#include "StormTest.moc"
