// The page's colors on their own: which element a color reaches, which
// changes are told, and which count as colors given whole for Recent Colors.

#include "ui/window/PageColors.h"

#include <QSignalSpy>
#include <QTest>

using namespace velumo;

// Lets a test column and the arguments a QSignalSpy records hold a SampleElement in a QVariant.
// The macro must stand outside every namespace, hence the qualified name.
Q_DECLARE_METATYPE(velumo::SampleElement)

namespace
{

// Red sits in the low byte, then green, then blue: Rgb{0, 128, 128} is 0x00808000, not 0x00008080.
constexpr Color Teal = 0x00808000;

// The order here must match the index column of the data rows. Comparing all six at once also
// catches a color that reached a second element.
std::array<Color, 6> allSamples(const PageColors &colors)
{
    const SampleColors &s = colors.samples();
    return {s.background, s.text, s.link, s.visitedLink, s.activeLink, s.hoverLink};
}

} // namespace

class PageColorsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void givingASampleChangesThatElementAlone_data();
    void givingASampleChangesThatElementAlone();
    void aColorAnElementHasIsGivenButNotChanged();
    void aMixIsToldButNotGiven();
    void aColorGivenToTheMixerIsBoth();
};

void PageColorsTest::givingASampleChangesThatElementAlone_data()
{
    QTest::addColumn<SampleElement>("element");
    QTest::addColumn<int>("index"); // in SampleColors' order

    QTest::newRow("background") << SampleElement::Background << 0;
    QTest::newRow("plain text") << SampleElement::PlainText << 1;
    QTest::newRow("normal link") << SampleElement::NormalLink << 2;
    QTest::newRow("visited link") << SampleElement::VisitedLink << 3;
    QTest::newRow("active link") << SampleElement::ActiveLink << 4;
    QTest::newRow("hover link") << SampleElement::HoverLink << 5;
}

void PageColorsTest::givingASampleChangesThatElementAlone()
{
    QFETCH(SampleElement, element);
    QFETCH(int, index);

    PageColors colors;
    QSignalSpy changed(&colors, &PageColors::sampleChanged);
    QSignalSpy given(&colors, &PageColors::colorGiven);
    QSignalSpy mixed(&colors, &PageColors::mixedChanged);
    std::array<Color, 6> expected = allSamples(colors);
    // Taken from the start colors with one slot replaced, so the other five must stay as they
    // were: for "normal link", only slot 2 becomes Teal.
    expected[static_cast<std::size_t>(index)] = Teal;

    colors.giveSample(element, Teal);

    QCOMPARE(allSamples(colors), expected);
    QCOMPARE(colors.sample(element), Teal);
    // Counts on Teal differing from the element's start color, since giving a color already there
    // tells no change.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<SampleElement>(), element);
    QCOMPARE(given.count(), 1);
    QCOMPARE(given.at(0).at(0).value<Rgb>(), rgbOf(Teal));
    // The mixer is separate from the samples: it stays silent and keeps its starting 0.
    QCOMPARE(mixed.count(), 0);
    QCOMPARE(colors.mixed(), Color(0));
}

void PageColorsTest::aColorAnElementHasIsGivenButNotChanged()
{
    PageColors colors;
    // Checks the premise first: the color given below must equal the one already there.
    QCOMPARE(colors.samples().background, StartSampleColors.background);
    QSignalSpy changed(&colors, &PageColors::sampleChanged);
    QSignalSpy given(&colors, &PageColors::colorGiven);

    // Silver, as the page starts.
    colors.giveSample(SampleElement::Background, 0x00C0C0C0);

    QCOMPARE(changed.count(), 0);
    // Given all the same: Recent Colors moves it to the front.
    QCOMPARE(given.count(), 1);
    // The extra parentheses keep the macro from splitting the braced value at its commas.
    QCOMPARE(given.at(0).at(0).value<Rgb>(), (Rgb{192, 192, 192}));
}

void PageColorsTest::aMixIsToldButNotGiven()
{
    PageColors colors;
    QSignalSpy mixed(&colors, &PageColors::mixedChanged);
    QSignalSpy given(&colors, &PageColors::colorGiven);

    colors.setMixed(Teal);
    colors.setMixed(Teal);
    // A component past 255 sets the top byte; the mix keeps it.
    colors.setMixed(Color(0xFF000080));

    // Three calls, two changes: 0 to Teal, the repeat is silent, then Teal to 0xFF000080.
    QCOMPARE(mixed.count(), 2);
    QCOMPARE(colors.mixed(), Color(0xFF000080));
    QCOMPARE(given.count(), 0);
}

void PageColorsTest::aColorGivenToTheMixerIsBoth()
{
    PageColors colors;
    QSignalSpy mixed(&colors, &PageColors::mixedChanged);
    QSignalSpy given(&colors, &PageColors::colorGiven);

    colors.giveMixed(Rgb{0, 128, 128});
    colors.giveMixed(Rgb{0, 128, 128});

    QCOMPARE(colors.mixed(), Teal);
    QCOMPARE(mixed.count(), 1);
    // The repeat leaves the mix as it is but is still given, so the two counts differ.
    QCOMPARE(given.count(), 2);
    QCOMPARE(given.at(1).at(0).value<Rgb>(), (Rgb{0, 128, 128}));
}

// No widget is used here, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(PageColorsTest)
#include "PageColorsTest.moc"
