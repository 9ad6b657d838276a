// Thousands of random but reproducible user actions on the real main window,
// with the window's consistency checked after every single event: the mixer's
// sliders, fields and swatch, the sample page, the options and the list, the
// output area after each generation, and every error box that was shown.
//
// VELUMO_STORM_SEED and VELUMO_STORM_ACTIONS override the seed and the number
// of actions; a failure prints the seed and the last actions to repeat it.

#include "core/ColorLogic.h"
#include "MainWindowFixture.h"
#include "ui/controls/Label.h"
#include "ui/controls/Panel.h"
#include "ui/controls/StatusBar.h"
#include "ui/services/Application.h"
#include "ui/services/ErrorBoundary.h"
#include "ui/Unit1.h"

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

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>

using namespace velumo;

namespace
{

// The same number under the sanitizers: the run is bounded by the animated
// clicks of the accelerators, not by the checks.
constexpr int DefaultActions = 20000;
constexpr std::uint32_t DefaultSeed = 20261222;

// What the user types: the characters that reach every branch of the integer
// syntax, letters and a digit outside ASCII, a character of two UTF-16 units.
constexpr std::array<const char *, 23> Symbols{
    " ", "+", "-", "$", "x", "X", "0",      "1",      "7",      "9",      "a",         "f",
    "F", "g", "Z", ".", "2", "5", "\u00e9", "\u0663", "\u00fc", "\u20ac", "\U0001F600"};

constexpr std::array<const char *, 3> Fields{"RedCh", "GreenCh", "BlueCh"};
constexpr std::array<const char *, 3> Sliders{"ScrollBar1", "ScrollBar2", "ScrollBar3"};
constexpr std::array<const char *, 3> Options{"optSimpleGen", "optBodyGen", "optCSSGen"};

std::uint32_t EnvNumber(const char *name, std::uint32_t fallback)
{
    bool ok = false;
    const std::uint32_t value = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? value : fallback;
}

std::string Utf8(const QString &text)
{
    return text.toStdString();
}

// The error box text for a text that fails to convert, as the user sees it.
QString ConversionError(const std::string &text)
{
    return QLatin1Char('\'') + QString::fromStdString(text) +
           QStringLiteral("' is not a valid integer value.");
}

bool Converts(const std::string &text)
{
    try {
        StrictToInt(text);
        return true;
    } catch (const EConversionError &) {
        return false;
    }
}

QString Describe(const QString &text)
{
    QString shown;
    for (const QChar c : text)
        shown += c.unicode() < 0x20 || c.unicode() > 0x7e
                     ? QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'))
                     : QString(c);
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

} // namespace

class StormTest : public QObject, private TMainWindowFixture
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void randomUserActionsKeepTheWindowConsistent();

private:
    QLineEdit *Field(int i) const { return Get<QLineEdit>(Fields[i]); }
    QScrollBar *Slider(int i) const { return Get<QScrollBar>(Sliders[i]); }
    QRadioButton *Option(int i) const { return Get<QRadioButton>(Options[i]); }
    QTextEdit *Area() const { return Get<QTextEdit>("ResText"); }
    QComboBox *List() const { return Get<QComboBox>("CSSMode"); }
    TColor SampleOf(int element) const;

    std::uint32_t Below(std::uint32_t n) { return rng_() % n; }
    bool Chance(int percent) { return Below(100) < static_cast<std::uint32_t>(percent); }
    QString RandomText(int maxSymbols);
    QString RandomSymbol();

    // One event of an action, followed by every check.
    enum class TStep { Ordinary, Generate };
    void Step(const std::function<void()> &event, TStep kind = TStep::Ordinary);
    void Check(int errorMark, TColor swatchBefore, TStep kind);
    void CheckGeneration(int errorMark, const QString &areaBefore);
    void Fail(const QString &why);

    // Input through the window, as the window system delivers it.
    QPoint InWindow(const QWidget *w, QPoint local) const { return w->mapTo(form_.get(), local); }
    void ClickAt(const QWidget *w, QPoint local);
    void Key(QWidget *target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void TypeSymbol(QWidget *target, const QString &symbol);
    bool WaitForAnimatedClick(QAbstractButton *button);

    // The model's answers to the controls' own rules.
    void OptionChecked(int option);

    // Actions
    void TypeInField();
    void PasteInField();
    void DeleteInField();
    void SliderKeys();
    void SliderClicks();
    void SliderDrag();
    void OptionByMouse();
    void OptionByAccelerator();
    void OptionByArrows();
    void ListKeys();
    void GenerateAction();
    void CopyAction();
    void ClearAction();
    void SampleClick(bool twice);
    void TypeInArea();
    void TabAround();

    std::mt19937 rng_;
    int fieldRuns_ = 0;

    // What the window should hold.
    struct TModel {
        int option = 0;
        int listIndex = 0;
        std::array<TColor, 6> samples{};
        QString status;
    } model_;

    QString failure_;
    QStringList recent_;
    QString action_;
    long long steps_ = 0;
    int errorsSeen_ = 0;
    std::map<QString, int> generations_;
    std::map<QString, int> actionCounts_;
};

void StormTest::initTestCase()
{
    InitApplication();
}

void StormTest::init()
{
    QVERIFY(OpenForm());
    for (int i = 0; i < 3; ++i)
        connect(Field(i), &QLineEdit::textChanged, this, [this] { ++fieldRuns_; });
    model_ = TModel{};
    model_.samples = {StartSampleColors.Background, StartSampleColors.Text,
                      StartSampleColors.Link,       StartSampleColors.VLink,
                      StartSampleColors.ALink,      StartSampleColors.Hover};
}

void StormTest::cleanup()
{
    CloseForm();
}

TColor StormTest::SampleOf(int element) const
{
    if (element == 0)
        return Get<Panel>("Panel1")->Color().value_or(-1);
    return Get<Label>(SampleElements[element])->FontColor();
}

QString StormTest::RandomText(int maxSymbols)
{
    QString text;
    const int count = static_cast<int>(Below(static_cast<std::uint32_t>(maxSymbols) + 1));
    for (int i = 0; i < count; ++i)
        text += RandomSymbol();
    return text;
}

QString StormTest::RandomSymbol()
{
    return QString::fromUtf8(Symbols[Below(static_cast<std::uint32_t>(Symbols.size()))]);
}

void StormTest::Fail(const QString &why)
{
    if (failure_.isEmpty())
        failure_ = QStringLiteral("%1 (in: %2)").arg(why, action_);
}

void StormTest::Step(const std::function<void()> &event, TStep kind)
{
    if (!failure_.isEmpty())
        return;
    const int mark = static_cast<int>(errors_.size());
    const TColor swatchBefore = Swatch();
    const QString areaBefore = Area()->toPlainText();
    fieldRuns_ = 0;
    event();
    ++steps_;
    if (kind == TStep::Generate)
        CheckGeneration(mark, areaBefore);
    Check(mark, swatchBefore, kind);
}

void StormTest::Check(int errorMark, TColor swatchBefore, TStep kind)
{
    static const QRegularExpression conversion(
        QStringLiteral("\\A'.*' is not a valid integer value\\.\\z"),
        QRegularExpression::DotMatchesEverythingOption);
    const QStringList shown = errors_.mid(errorMark);
    errorsSeen_ += static_cast<int>(shown.size());
    for (const QString &e : shown)
        if (!conversion.match(e).hasMatch())
            return Fail(QStringLiteral("an error other than the conversion error: ") + Describe(e));

    std::array<std::string, 3> texts;
    for (int i = 0; i < 3; ++i) {
        const QString text = Field(i)->text();
        texts[i] = Utf8(text);
        if (text.size() > 3)
            return Fail(QStringLiteral("%1 holds more than 3 characters: %2")
                            .arg(QLatin1String(Fields[i]), Describe(text)));
        // A field always leaves its slider at its lenient value, and a value
        // past the ends never stays in it.
        const std::int32_t lenient = LenientToInt(texts[i]);
        if (Slider(i)->value() != std::clamp(lenient, 0, 255) || lenient < 0 || lenient > 255)
            return Fail(QStringLiteral("%1 at %2 with its field %3")
                            .arg(QLatin1String(Sliders[i]))
                            .arg(Slider(i)->value())
                            .arg(Describe(text)));
    }

    // The mixer reads blue, green, red; every run of a field handler in this
    // step saw the fields as they are now.
    std::optional<QString> mixerError;
    std::optional<TColor> composed;
    for (const int i : {2, 1, 0})
        if (!mixerError && !Converts(texts[i]))
            mixerError = ConversionError(texts[i]);
    if (!mixerError) {
        try {
            composed =
                ComposeColor(StrictToInt(texts[0]), StrictToInt(texts[1]), StrictToInt(texts[2]));
        } catch (const EConversionError &e) {
            mixerError = ConversionError(e.text());
        }
    }
    if (composed ? Swatch() != *composed : Swatch() != swatchBefore)
        return Fail(QStringLiteral("swatch %1, fields %2 %3 %4")
                        .arg(Swatch(), 8, 16, QLatin1Char('0'))
                        .arg(Describe(Field(0)->text()), Describe(Field(1)->text()),
                             Describe(Field(2)->text())));
    // Each run of a field handler shows the error once; nothing else does,
    // except a generation, checked on its own.
    if (kind == TStep::Generate && fieldRuns_ > 0)
        return Fail(QStringLiteral("a generation changed a field"));
    if (kind == TStep::Ordinary) {
        QStringList expected;
        if (mixerError)
            for (int i = 0; i < fieldRuns_; ++i)
                expected << *mixerError;
        if (shown != expected)
            return Fail(
                QStringLiteral("%1 field handler runs showed [%2], expected [%3]")
                    .arg(fieldRuns_)
                    .arg(shown.join(QStringLiteral(" | ")), expected.join(QStringLiteral(" | "))));
    }

    for (int i = 0; i < 3; ++i)
        if (Option(i)->isChecked() != (i == model_.option))
            return Fail(QStringLiteral("%1 checked: %2")
                            .arg(QLatin1String(Options[i]))
                            .arg(Option(i)->isChecked()));
    if (List()->isEnabled() != (model_.option == 2))
        return Fail(QStringLiteral("list enabled: %1").arg(List()->isEnabled()));
    if (List()->currentIndex() != model_.listIndex)
        return Fail(QStringLiteral("list at %1, expected %2")
                        .arg(List()->currentIndex())
                        .arg(model_.listIndex));
    for (int i = 0; i < 6; ++i)
        if (SampleOf(i) != model_.samples[i])
            return Fail(QStringLiteral("%1 has colour %2, expected %3")
                            .arg(QLatin1String(SampleElements[i]))
                            .arg(SampleOf(i), 8, 16, QLatin1Char('0'))
                            .arg(model_.samples[i], 8, 16, QLatin1Char('0')));
    if (Get<StatusBar>("StatusBar1")->SimpleText() != model_.status)
        return Fail(QStringLiteral("status ") + Get<StatusBar>("StatusBar1")->SimpleText());
}

void StormTest::CheckGeneration(int errorMark, const QString &areaBefore)
{
    const QStringList shown = errors_.mid(errorMark);
    const std::string red = Utf8(Field(0)->text());
    const std::string green = Utf8(Field(1)->text());
    const std::string blue = Utf8(Field(2)->text());
    const TSampleColors samples{model_.samples[0], model_.samples[1], model_.samples[2],
                                model_.samples[3], model_.samples[4], model_.samples[5]};
    const auto mode = static_cast<TGenMode>(model_.option);
    TGenResult result;
    try {
        result = GenerateCode(mode, model_.listIndex, red, green, blue, samples);
    } catch (const EConversionError &) {
        // Red, then green, then blue: the first that fails is named.
        std::optional<std::string> failing;
        for (const std::string *text : {&red, &green, &blue})
            if (!failing && !Converts(*text))
                failing = *text;
        if (!failing)
            return Fail(QStringLiteral("generation failed with every field converting"));
        ++generations_[QStringLiteral("failed")];
        if (Area()->toPlainText() != areaBefore)
            return Fail(QStringLiteral("a failed generation changed the output area"));
        if (shown != QStringList{ConversionError(*failing)})
            return Fail(QStringLiteral("a failed generation showed [%1], expected one [%2]")
                            .arg(shown.join(QStringLiteral(" | ")), ConversionError(*failing)));
        return;
    }
    if (!shown.isEmpty())
        return Fail(QStringLiteral("a generation showed ") + shown.join(QStringLiteral(" | ")));
    QString expected;
    if (const auto *text = std::get_if<std::string>(&result)) {
        expected = QString::fromStdString(*text);
        ++generations_[mode == gmSimple ? QStringLiteral("simple")
                       : mode == gmBody ? QStringLiteral("BODY tag")
                                        : QStringLiteral("CSS property")];
    } else if (const auto *lines = std::get_if<TCodeLines>(&result)) {
        for (const std::string &line : *lines)
            expected += QString::fromStdString(line) + QLatin1Char('\n');
        ++generations_[QStringLiteral("CSS set")];
    } else {
        expected = areaBefore;
        ++generations_[QStringLiteral("nothing")];
    }
    if (Area()->toPlainText() != expected)
        Fail(QStringLiteral("output area %1, expected %2")
                 .arg(Describe(Area()->toPlainText()), Describe(expected)));
}

void StormTest::ClickAt(const QWidget *w, QPoint local)
{
    QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, Qt::NoModifier, InWindow(w, local));
}

void StormTest::Key(QWidget *target, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(target, key, modifiers);
}

void StormTest::TypeSymbol(QWidget *target, const QString &symbol)
{
    if (symbol.size() == 1 && symbol[0].unicode() < 0x80) {
        QTest::keyClick(target, symbol[0].toLatin1());
        return;
    }
    // QTest types ASCII only; a key event with text is what an input method sends.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, symbol);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, symbol);
    QApplication::sendEvent(target, &release);
}

bool StormTest::WaitForAnimatedClick(QAbstractButton *button)
{
    // An accelerator holds the button down for a moment, then clicks it.
    if (QTest::qWaitFor([button] { return !button->isDown(); }, 2000))
        return true;
    Fail(QStringLiteral("the animated click of %1 never ended").arg(button->objectName()));
    return false;
}

void StormTest::OptionChecked(int option)
{
    if (option == model_.option)
        return;
    model_.option = option;
    if (option == 2)
        model_.listIndex = 0;
}

void StormTest::TypeInField()
{
    const int i = static_cast<int>(Below(3));
    QLineEdit *field = Field(i);
    action_ += QLatin1String(Fields[i]);
    switch (Below(4)) {
    case 0: // Tab into it: the whole text is selected
        action_ += QStringLiteral(" tabbed into");
        Step([field] { field->setFocus(Qt::TabFocusReason); });
        break;
    case 1: { // click into it
        const QPoint at(static_cast<int>(Below(static_cast<std::uint32_t>(field->width()))),
                        field->height() / 2);
        action_ += QStringLiteral(" clicked at %1").arg(at.x());
        Step([this, field, at] { ClickAt(field, at); });
        break;
    }
    default: {
        Step([field] { field->setFocus(Qt::MouseFocusReason); });
        const Qt::Key keys[] = {Qt::Key_Home, Qt::Key_End, Qt::Key_Left, Qt::Key_Right};
        const Qt::Key key = keys[Below(4)];
        const bool shift = Chance(30);
        action_ += QStringLiteral(" key %1%2").arg(shift ? "shift+" : "").arg(key, 0, 16);
        Step([this, field, key, shift] {
            Key(field, key, shift ? Qt::ShiftModifier : Qt::NoModifier);
        });
        break;
    }
    }
    const QString text = RandomText(5);
    action_ += QStringLiteral(" typed ") + Describe(text);
    for (qsizetype k = 0; k < text.size(); ++k) {
        const QString symbol =
            text[k].isHighSurrogate() && k + 1 < text.size() ? text.mid(k++, 2) : QString(text[k]);
        Step([this, field, symbol] { TypeSymbol(field, symbol); });
    }
}

void StormTest::PasteInField()
{
    const int i = static_cast<int>(Below(3));
    QLineEdit *field = Field(i);
    QString text = RandomText(8);
    // A NUL character can come from the clipboard; it must reach the error box.
    if (Chance(5))
        text.insert(static_cast<qsizetype>(Below(static_cast<std::uint32_t>(text.size()) + 1)),
                    QChar(0));
    const bool whole = Chance(70);
    action_ +=
        QStringLiteral("%1 paste %2%3")
            .arg(QLatin1String(Fields[i]), whole ? "over all " : "at the end ", Describe(text));
    QApplication::clipboard()->setText(text);
    Step([field] { field->setFocus(Qt::MouseFocusReason); });
    Step([this, field, whole] {
        Key(field, whole ? Qt::Key_A : Qt::Key_End, whole ? Qt::ControlModifier : Qt::NoModifier);
    });
    const int sliderBefore = Slider(i)->value();
    const bool changes = whole && field->text() != text.left(3) && !text.isEmpty();
    Step([this, field] { Key(field, Qt::Key_V, Qt::ControlModifier); });
    if (!changes)
        return;
    // Nothing typed is lost: the field keeps what fits in it, failing or not,
    // unless the slider's position replaces it.
    const QString pasted = text.left(3);
    const int lenient = LenientToInt(Utf8(pasted));
    const int position = std::clamp(lenient, 0, 255);
    const bool rewritten = position != sliderBefore || position != lenient;
    const QString expected = rewritten ? QString::number(position) : pasted;
    if (field->text() != expected)
        Fail(QStringLiteral("the field holds %1 after pasting, expected %2")
                 .arg(Describe(field->text()), Describe(expected)));
}

void StormTest::DeleteInField()
{
    const int i = static_cast<int>(Below(3));
    QLineEdit *field = Field(i);
    action_ += QLatin1String(Fields[i]) + QStringLiteral(" delete");
    Step([field] { field->setFocus(Qt::MouseFocusReason); });
    if (Chance(30)) {
        action_ += QStringLiteral(" all");
        Step([this, field] { Key(field, Qt::Key_A, Qt::ControlModifier); });
        Step([this, field] { Key(field, Chance(50) ? Qt::Key_Delete : Qt::Key_Backspace); });
        return;
    }
    const int at = static_cast<int>(Below(4));
    const int count = 1 + static_cast<int>(Below(3));
    const bool backwards = Chance(50);
    action_ +=
        QStringLiteral(" %1 x%2 at %3").arg(backwards ? "backspace" : "delete").arg(count).arg(at);
    Step([this, field, at] {
        Key(field, Qt::Key_Home);
        for (int k = 0; k < at; ++k)
            Key(field, Qt::Key_Right);
    });
    for (int k = 0; k < count; ++k)
        Step([this, field, backwards] {
            Key(field, backwards ? Qt::Key_Backspace : Qt::Key_Delete);
        });
}

void StormTest::SliderKeys()
{
    const int i = static_cast<int>(Below(3));
    QScrollBar *slider = Slider(i);
    action_ += QLatin1String(Sliders[i]) + QStringLiteral(" keys");
    Step([slider] { slider->setFocus(Qt::TabFocusReason); });
    const int count = 1 + static_cast<int>(Below(4));
    for (int k = 0; k < count; ++k) {
        const struct {
            Qt::Key key;
            int step; // 0: Home, 999: End
        } keys[] = {{Qt::Key_Left, -1},   {Qt::Key_Up, -1},     {Qt::Key_Right, 1},
                    {Qt::Key_Down, 1},    {Qt::Key_PageUp, -5}, {Qt::Key_PageDown, 5},
                    {Qt::Key_Home, -999}, {Qt::Key_End, 999}};
        const auto &k2 = keys[Below(8)];
        action_ += QStringLiteral(" %1").arg(k2.step);
        const int expected = std::clamp(slider->value() + k2.step, 0, 255);
        Step([this, slider, k2] { Key(slider, k2.key); });
        if (slider->value() != expected)
            Fail(QStringLiteral("slider key left it at %1, expected %2")
                     .arg(slider->value())
                     .arg(expected));
    }
}

void StormTest::SliderClicks()
{
    const int i = static_cast<int>(Below(3));
    QScrollBar *slider = Slider(i);
    action_ += QLatin1String(Sliders[i]) + QStringLiteral(" clicks");
    const int count = 1 + static_cast<int>(Below(3));
    for (int k = 0; k < count; ++k) {
        const struct {
            QStyle::SubControl part;
            int step;
        } parts[] = {{QStyle::SC_ScrollBarSubPage, -5},
                     {QStyle::SC_ScrollBarAddPage, 5},
                     {QStyle::SC_ScrollBarSubLine, -1},
                     {QStyle::SC_ScrollBarAddLine, 1}};
        const auto &part = parts[Below(4)];
        const QRect rect = ScrollBarPart(slider, part.part);
        if (rect.width() < 1 || rect.height() < 1)
            continue; // a page part vanishes when the thumb is at its end
        const QPoint at(rect.left() +
                            static_cast<int>(Below(static_cast<std::uint32_t>(rect.width()))),
                        rect.center().y());
        action_ += QStringLiteral(" %1@%2").arg(part.step).arg(at.x());
        const int expected = std::clamp(slider->value() + part.step, 0, 255);
        Step([this, slider, at] { ClickAt(slider, at); });
        if (slider->value() != expected)
            Fail(QStringLiteral("slider click left it at %1, expected %2")
                     .arg(slider->value())
                     .arg(expected));
    }
}

void StormTest::SliderDrag()
{
    const int i = static_cast<int>(Below(3));
    QScrollBar *slider = Slider(i);
    QWindow *window = form_->windowHandle();
    const QPoint start =
        InWindow(slider, ScrollBarPart(slider, QStyle::SC_ScrollBarSlider).center());
    action_ += QLatin1String(Sliders[i]) + QStringLiteral(" drag from %1").arg(slider->value());
    Step([window, start] { QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, start); });
    QPoint at = start;
    const int moves = 1 + static_cast<int>(Below(6));
    for (int k = 0; k < moves; ++k) {
        // Along the bar, sometimes off it; never outside the window.
        at.rx() = std::clamp(at.x() + static_cast<int>(Below(121)) - 60, 1, form_->width() - 2);
        at.ry() = std::clamp(start.y() + static_cast<int>(Below(41)) - 20, 1, form_->height() - 2);
        action_ += QStringLiteral(" %1,%2").arg(at.x()).arg(at.y());
        Step([window, at] { QTest::mouseMove(window, at); });
    }
    Step([window, at] { QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at); });
}

namespace
{
QPoint OptionClickPoint(const QRadioButton *option)
{
    QStyleOptionButton style;
    style.initFrom(option);
    style.text = option->text();
    return option->style()
        ->subElementRect(QStyle::SE_RadioButtonClickRect, &style, option)
        .center();
}
} // namespace

void StormTest::OptionByMouse()
{
    const int option = static_cast<int>(Below(3));
    action_ += QStringLiteral("click ") + QLatin1String(Options[option]);
    Step([this, option] {
        ClickAt(Option(option), OptionClickPoint(Option(option)));
        OptionChecked(option);
    });
}

void StormTest::OptionByAccelerator()
{
    const int target = static_cast<int>(Below(4)); // the three options, then Generate
    const char letters[] = {'S', 'B', 'C', 'G'};
    const bool plain = Chance(40);
    QAbstractButton *button = target < 3 ? static_cast<QAbstractButton *>(Option(target))
                                         : Get<QPushButton>("btnGenerate");
    QWidget *from = QApplication::focusWidget();
    if (plain) {
        // The plain letter works from a push button or an option.
        const char *const owners[] = {"btnGenerate", "Button1", "Button2", Options[model_.option]};
        const char *owner = owners[Below(4)];
        from = Get<QWidget>(owner);
        action_ += QStringLiteral("letter %1 on %2").arg(letters[target]).arg(QLatin1String(owner));
        Step([from] { from->setFocus(Qt::OtherFocusReason); });
    } else {
        action_ += QStringLiteral("Alt+%1 from %2")
                       .arg(letters[target])
                       .arg(from ? from->objectName() : QStringLiteral("nothing"));
    }
    if (!from)
        from = form_.get();
    const auto key = static_cast<Qt::Key>(Qt::Key_A + (letters[target] - 'A'));
    const bool lower = plain && Chance(50);
    Step(
        [this, from, key, plain, lower, button, target] {
            if (lower)
                QTest::keyClick(from, static_cast<char>(QChar(key).toLower().toLatin1()));
            else
                Key(from, key, plain ? Qt::NoModifier : Qt::AltModifier);
            if (WaitForAnimatedClick(button) && target < 3)
                OptionChecked(target);
        },
        target == 3 ? TStep::Generate : TStep::Ordinary);
}

void StormTest::OptionByArrows()
{
    action_ += QStringLiteral("arrows from ") + QLatin1String(Options[model_.option]);
    Step([this] { Option(model_.option)->setFocus(Qt::TabFocusReason); });
    const int count = 1 + static_cast<int>(Below(3));
    for (int k = 0; k < count; ++k) {
        auto *focus = qobject_cast<QRadioButton *>(QApplication::focusWidget());
        if (!focus)
            break; // on the list, the arrows choose its entries
        const Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down};
        const Qt::Key key = keys[Below(4)];
        const bool forward = key == Qt::Key_Right || key == Qt::Key_Down;
        action_ += forward ? QStringLiteral(" next") : QStringLiteral(" previous");
        // The siblings in Tab order, the list only while it is enabled.
        const int siblings = model_.option == 2 ? 4 : 3;
        int from = 0;
        while (focus->objectName() != QLatin1String(Options[from]))
            ++from;
        const int to = (from + (forward ? 1 : siblings - 1)) % siblings;
        Step([this, focus, key, to] {
            Key(focus, key);
            if (to < 3)
                OptionChecked(to);
        });
        QWidget *expected = to < 3 ? static_cast<QWidget *>(Option(to)) : List();
        if (QApplication::focusWidget() != expected)
            Fail(QStringLiteral("the arrow moved the focus to %1, expected %2")
                     .arg(QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                      : QStringLiteral("nothing"),
                          expected->objectName()));
    }
}

void StormTest::ListKeys()
{
    if (model_.option != 2) {
        // A disabled list takes no clicks.
        action_ += QStringLiteral("click on the disabled list");
        Step([this] { ClickAt(List(), List()->rect().center()); });
        return;
    }
    action_ += QStringLiteral("list keys");
    Step([this] { List()->setFocus(Qt::TabFocusReason); });
    const int count = 1 + static_cast<int>(Below(3));
    for (int k = 0; k < count; ++k) {
        const Qt::Key keys[] = {Qt::Key_Home, Qt::Key_End, Qt::Key_Up, Qt::Key_Down};
        const int which = static_cast<int>(Below(4));
        const int index = model_.listIndex;
        const int expected = which == 0   ? 0
                             : which == 1 ? 4
                                          : std::clamp(index + (which == 2 ? -1 : 1), 0, 4);
        action_ += QStringLiteral(" %1").arg(expected);
        Step([this, key = keys[which], expected] {
            Key(List(), key);
            model_.listIndex = expected;
        });
    }
}

void StormTest::GenerateAction()
{
    auto *button = Get<QPushButton>("btnGenerate");
    // Alt+G less often: its animated click takes a tenth of a second.
    switch (const std::uint32_t way = Below(20); way < 10 ? 0 : way < 19 ? 1 : 2) {
    case 0:
        action_ += QStringLiteral("Generate by mouse");
        Step([this, button] { ClickAt(button, button->rect().center()); }, TStep::Generate);
        break;
    case 1:
        action_ += QStringLiteral("Generate by space");
        Step([button] { button->setFocus(Qt::TabFocusReason); });
        Step([this, button] { Key(button, Qt::Key_Space); }, TStep::Generate);
        break;
    default:
        action_ += QStringLiteral("Alt+G");
        Step(
            [this, button] {
                QWidget *from =
                    QApplication::focusWidget() ? QApplication::focusWidget() : form_.get();
                Key(from, Qt::Key_G, Qt::AltModifier);
                WaitForAnimatedClick(button);
            },
            TStep::Generate);
        break;
    }
}

void StormTest::CopyAction()
{
    action_ += QStringLiteral("Copy");
    const QString before = Area()->toPlainText();
    if (!before.isEmpty())
        QApplication::clipboard()->clear();
    const QString clipboardBefore = QApplication::clipboard()->text();
    auto *button = Get<QPushButton>("Button1");
    Step([this, button] { ClickAt(button, button->rect().center()); });
    if (Area()->toPlainText() != before)
        Fail(QStringLiteral("Copy changed the output area"));
    const QString copied = QApplication::clipboard()->text();
    if (copied != (before.isEmpty() ? clipboardBefore : before))
        Fail(QStringLiteral("the clipboard holds %1 after Copy of %2")
                 .arg(Describe(copied), Describe(before)));
    if (Area()->textCursor().position() != 0 || Area()->textCursor().hasSelection())
        Fail(QStringLiteral("Copy left the caret at %1").arg(Area()->textCursor().position()));
}

void StormTest::ClearAction()
{
    action_ += QStringLiteral("Clear");
    auto *button = Get<QPushButton>("Button2");
    Step([this, button] { ClickAt(button, button->rect().center()); });
    if (!Area()->toPlainText().isEmpty())
        Fail(QStringLiteral("Clear left %1").arg(Describe(Area()->toPlainText())));
}

void StormTest::SampleClick(bool twice)
{
    auto *panel = Get<Panel>("Panel1");
    // Anywhere on the page; a label takes every point of its box.
    const QPoint at(static_cast<int>(Below(static_cast<std::uint32_t>(panel->width()))),
                    static_cast<int>(Below(static_cast<std::uint32_t>(panel->height()))));
    int element = 0;
    for (int i = 1; i < 6; ++i)
        if (Get<QWidget>(SampleElements[i])->geometry().contains(at))
            element = i;
    action_ += QStringLiteral("%1 at %2,%3 on %4")
                   .arg(twice ? "double-click" : "click")
                   .arg(at.x())
                   .arg(at.y())
                   .arg(QLatin1String(SampleElements[element]));
    Step([this, panel, at, element, twice] {
        if (twice) {
            QTest::mouseDClick(form_->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                               InWindow(panel, at));
            model_.samples[element] = Swatch();
        } else {
            ClickAt(panel, at);
        }
        model_.status = SampleStatusTexts[element];
    });
}

void StormTest::TypeInArea()
{
    QTextEdit *area = Area();
    action_ += QStringLiteral("output area");
    if (Chance(50)) {
        const QPoint at(static_cast<int>(Below(static_cast<std::uint32_t>(area->width()))),
                        static_cast<int>(Below(static_cast<std::uint32_t>(area->height()))));
        Step([this, area, at] { ClickAt(area, at); });
    } else {
        Step([area] { area->setFocus(Qt::TabFocusReason); });
    }
    if (Chance(10)) {
        action_ += QStringLiteral(" paste rich text");
        auto *mime = new QMimeData;
        mime->setHtml(QStringLiteral("<p align=center><b style='color:#ff0000'>pasted</b> "
                                     "<i>code</i></p><ul><li>x</li></ul>"));
        mime->setText(QStringLiteral("pasted code\nx"));
        QApplication::clipboard()->setMimeData(mime);
        Step([this, area] { Key(area, Qt::Key_V, Qt::ControlModifier); });
    }
    const int count = 1 + static_cast<int>(Below(10));
    for (int k = 0; k < count; ++k) {
        const std::uint32_t kind = Below(20);
        if (kind < 12) {
            const QString symbol = Chance(70)
                                       ? QString(QChar(static_cast<char16_t>(0x20 + Below(95))))
                                       : RandomSymbol();
            Step([this, area, symbol] { TypeSymbol(area, symbol); });
        } else {
            const struct {
                Qt::Key key;
                Qt::KeyboardModifiers modifiers;
            } keys[] = {{Qt::Key_Return, Qt::NoModifier},    {Qt::Key_Tab, Qt::NoModifier},
                        {Qt::Key_Backspace, Qt::NoModifier}, {Qt::Key_Delete, Qt::NoModifier},
                        {Qt::Key_Left, Qt::NoModifier},      {Qt::Key_Up, Qt::ShiftModifier},
                        {Qt::Key_A, Qt::ControlModifier},    {Qt::Key_Z, Qt::ControlModifier}};
            const auto &key = keys[kind - 12];
            Step([this, area, key] { Key(area, key.key, key.modifiers); });
        }
    }
}

void StormTest::TabAround()
{
    QWidget *from = QApplication::focusWidget();
    if (!from)
        from = Option(model_.option);
    const bool back = Chance(40);
    action_ += QStringLiteral("%1 from %2").arg(back ? "Backtab" : "Tab", from->objectName());
    Step([this, from, back] {
        Key(from, back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
    });
}

void StormTest::randomUserActionsKeepTheWindowConsistent()
{
    const std::uint32_t seed = EnvNumber("VELUMO_STORM_SEED", DefaultSeed);
    const int actions = static_cast<int>(EnvNumber("VELUMO_STORM_ACTIONS", DefaultActions));
    rng_.seed(seed);
    qInfo("storm: seed %u, %d actions (VELUMO_STORM_SEED, VELUMO_STORM_ACTIONS)", seed, actions);

    // Weights: the mixer most, then the output and the page.
    const struct {
        const char *name;
        int weight;
        void (StormTest::*run)();
    } kinds[] = {
        {"type in a field", 16, &StormTest::TypeInField},
        {"paste in a field", 7, &StormTest::PasteInField},
        {"delete in a field", 6, &StormTest::DeleteInField},
        {"slider keys", 6, &StormTest::SliderKeys},
        {"slider clicks", 5, &StormTest::SliderClicks},
        {"slider drag", 5, &StormTest::SliderDrag},
        {"option by mouse", 5, &StormTest::OptionByMouse},
        {"option or Generate by accelerator", 1, &StormTest::OptionByAccelerator},
        {"options by arrows", 4, &StormTest::OptionByArrows},
        {"list keys", 5, &StormTest::ListKeys},
        {"Generate", 8, &StormTest::GenerateAction},
        {"Copy", 3, &StormTest::CopyAction},
        {"Clear", 2, &StormTest::ClearAction},
        {"output area", 4, &StormTest::TypeInArea},
        {"Tab", 3, &StormTest::TabAround},
    };
    int total = 0;
    for (const auto &k : kinds)
        total += k.weight;
    // The sample page has two kinds of its own, click and double-click.
    total += 6;

    QElapsedTimer clock;
    clock.start();
    qint64 slowest = 0;
    QString slowestAction;
    for (int n = 0; n < actions && failure_.isEmpty(); ++n) {
        action_ = QStringLiteral("#%1 ").arg(n);
        QElapsedTimer timer;
        timer.start();
        int pick = static_cast<int>(Below(static_cast<std::uint32_t>(total)));
        bool ran = false;
        for (const auto &k : kinds) {
            if (pick < k.weight) {
                (this->*k.run)();
                ++actionCounts_[QLatin1String(k.name)];
                ran = true;
                break;
            }
            pick -= k.weight;
        }
        if (!ran) {
            const bool twice = pick >= 3;
            SampleClick(twice);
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
    QVERIFY(generations_[QStringLiteral("CSS set")] > 0);
    QVERIFY(errorsSeen_ > 0);
}

QTEST_MAIN(StormTest)
#include "StormTest.moc"
