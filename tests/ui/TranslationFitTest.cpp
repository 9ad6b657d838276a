// Every caption of both windows, in every language the program speaks, fits
// the box it is drawn in as designed, at the common resolutions and with the
// desktop fonts of the test's variant; and a pseudo-language widened from the
// English shows which controls have room to spare.

#include "MainWindowFixture.h"
#include "PseudoLanguage.h"
#include "ui/AboutBox.h"
#include "ui/layout/ControlTable.h"
#include "ui/layout/Scaling.h"
#include "ui/runtime/Translations.h"
#include "ui/widgets/StatusBar.h"
#include "ui/window/MainWindowControls.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTest>

using namespace velumo;

namespace
{

// One text of one control: the room its box leaves and what the text needs,
// across for single-line texts, down for wrapped ones.
struct Measure {
    QString control;
    QString text;
    int needed = 0;
    int room = 0;
};

// The control's font as the table gives it, before any narrowing that makes
// a caption fit: a translation must fit without it.
QFontMetrics designedMetrics(const QWidget *control)
{
    QFont font = control->font();
    font.setStretch(QFont::AnyStretch);
    return QFontMetrics(font);
}

int buttonRoom(const QAbstractButton *button, const QRect &box, QStyle::SubElement contents)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.rect = QRect(QPoint(), box.size());
    option.text = button->text();
    return button->style()->subElementRect(contents, &option, button).width();
}

int listRoom(const QComboBox *list, const QRect &box)
{
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.rect = QRect(QPoint(), box.size());
    option.editable = false;
    option.frame = list->hasFrame();
    return list->style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list)
        .width();
}

// Measures the captions of a window's control table against the rows' boxes, scaled.
std::vector<Measure> measureTable(const QWidget *window, std::span<const ControlRow> rows,
                                  const LayoutScale &scale)
{
    std::vector<Measure> measures;
    for (const ControlRow &row : rows) {
        const QRect box = scale.scaled(QRect(row.left, row.top, row.width, row.height));
        const auto *control = window->findChild<QWidget *>(QLatin1String(row.name));
        if (!control)
            continue;
        const QFontMetrics metrics = designedMetrics(control);
        const QString name = QLatin1String(row.name);
        switch (row.kind) {
        case ControlKind::Label: {
            const auto *label = static_cast<const QLabel *>(control);
            if (label->text().isEmpty())
                break;
            if (label->wordWrap())
                measures.push_back({name, label->text(),
                                    metrics
                                        .boundingRect(QRect(0, 0, box.width(), 100000),
                                                      Qt::TextWordWrap, label->text())
                                        .height(),
                                    box.height()});
            else
                measures.push_back(
                    {name, label->text(), metrics.horizontalAdvance(label->text()), box.width()});
            break;
        }
        case ControlKind::Button:
        case ControlKind::RadioButton: {
            const auto *button = static_cast<const QAbstractButton *>(control);
            const QStyle::SubElement contents = row.kind == ControlKind::Button
                                                    ? QStyle::SE_PushButtonContents
                                                    : QStyle::SE_RadioButtonContents;
            measures.push_back({name, button->text(),
                                metrics.size(Qt::TextShowMnemonic, button->text()).width(),
                                buttonRoom(button, box, contents)});
            break;
        }
        case ControlKind::ComboBox: {
            const auto *list = static_cast<const QComboBox *>(control);
            for (int i = 0; i < list->count(); ++i)
                measures.push_back({name + QStringLiteral("[%1]").arg(i), list->itemText(i),
                                    metrics.horizontalAdvance(list->itemText(i)),
                                    listRoom(list, box)});
            break;
        }
        default:
            break;
        }
    }
    return measures;
}

// The status texts the window shows without a color of the user's in them,
// and a few with typical colors: what the status bar must hold whole.
struct StatusText {
    const char *context;
    const char *source;
    QStringList arguments;
};
const std::vector<StatusText> &statusTexts()
{
    static const std::vector<StatusText> texts = {
        {"velumo::SamplePage", "Changes \"BGCOLOR\" or \"background-color\" property", {}},
        {"velumo::SamplePage", "Changes plain text color (\"TEXT\" or \"color\")", {}},
        {"velumo::SamplePage", "Changes \"LINK\" or \"A:LINK\" color property", {}},
        {"velumo::SamplePage", "Changes \"VLINK\" or \"A:VISITED\" color property", {}},
        {"velumo::SamplePage", "Changes \"ALINK\" or \"A:ACTIVE\" color property", {}},
        {"velumo::SamplePage", "Changes \"A:HOVER\" color property", {}},
        {"velumo::MainWindow", "Picking: click or press Enter to take a color, Esc cancels", {}},
        {"velumo::MainWindow", "Nothing copied: the color has no CSS name", {}},
        {"velumo::ScreenColorPicker",
         "A pick is already open: take a color, or press Esc to cancel it",
         {}},
        {"velumo::TakenColor", "Pasted %1: %2", {"#FF8000", "rgb(255 128 0)"}},
        {"velumo::ReadableColors",
         "%1: %2 passes %3, %4 on %5",
         {"Visited Link", "#800080", "AA", "5.50:1", "#C0C0C0"}},
        {"velumo::ReadableColors",
         "All Texts: %1 changed, %2 passed %3 on %4",
         {"3", "2", "AAA", "#C0C0C0"}},
    };
    return texts;
}

QString shownStatusText(const StatusText &status)
{
    QString text = QCoreApplication::translate(status.context, status.source);
    for (const QString &argument : status.arguments)
        text = text.arg(argument);
    return text;
}

std::vector<Measure> measureStatusTexts(const MainWindow &window)
{
    const auto *bar = window.findChild<StatusBar *>(QStringLiteral("statusBar"));
    const auto *line = bar->findChild<QLabel *>(QStringLiteral("statusText"));
    const QFontMetrics metrics(bar->font());
    std::vector<Measure> measures;
    for (const StatusText &status : statusTexts()) {
        const QString text = shownStatusText(status);
        measures.push_back({QStringLiteral("statusBar: ") + QLatin1String(status.source), text,
                            metrics.horizontalAdvance(text), line->contentsRect().width()});
    }
    return measures;
}

// Every measure of both windows, built as the installed language shows them.
std::vector<Measure> measureWindows(double dpi)
{
    const LayoutScale scale = windowLayout(dpi);
    MainWindow window(dpi);
    window.show();
    // The status bar lays its line out once shown.
    if (!QTest::qWaitForWindowExposed(&window))
        qFatal("the main window was never shown");
    std::vector<Measure> measures =
        measureTable(window.centralWidget(), mainWindowControlTable(), scale);
    const std::vector<Measure> status = measureStatusTexts(window);
    measures.insert(measures.end(), status.begin(), status.end());
    const AboutBox about(dpi);
    const std::vector<Measure> box = measureTable(&about, AboutBox::controlTable(), scale);
    measures.insert(measures.end(), box.begin(), box.end());
    return measures;
}

} // namespace

class TranslationFitTest : public QObject, private MainWindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { initApplication(); }
    void cleanup()
    {
        pseudo_.reset();
        installTranslations({});
    }

    void everyCaptionFitsItsBox_data();
    void everyCaptionFitsItsBox();

private:
    std::unique_ptr<PseudoLanguage> pseudo_;
};

void TranslationFitTest::everyCaptionFitsItsBox_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<double>("dpi");
    for (const char *language : {"de", "fr", "es", "pseudo"}) {
        for (double dpi : {96.0, 120.0, 144.0, 192.0})
            QTest::addRow("%s, %g dpi", language, dpi) << QString::fromLatin1(language) << dpi;
    }
}

void TranslationFitTest::everyCaptionFitsItsBox()
{
    QFETCH(QString, language);
    QFETCH(double, dpi);
    const std::vector<Measure> english = measureWindows(dpi);

    const bool isPseudo = language == QLatin1String("pseudo");
    if (isPseudo) {
        pseudo_ = std::make_unique<PseudoLanguage>();
        QCoreApplication::installTranslator(pseudo_.get());
    } else {
        QCOMPARE(installTranslations({language}), language);
    }
    const std::vector<Measure> translated = measureWindows(dpi);
    QCOMPARE(translated.size(), english.size());

    // A translation may need as much as the English does where the English
    // itself needs more than its box (the stand-in fonts are wider than the
    // design's); never more.
    QStringList overflowing;
    std::vector<std::pair<int, QString>> margins;
    for (std::size_t i = 0; i < translated.size(); ++i) {
        const Measure &source = english[i];
        const Measure &shown = translated[i];
        QCOMPARE(shown.control, source.control);
        const int allowed = std::max(shown.room, source.needed);
        if (shown.needed > allowed)
            overflowing << QStringLiteral("%1: \"%2\" needs %3 px, the box has %4")
                               .arg(shown.control, shown.text, QString::number(shown.needed),
                                    QString::number(allowed));
        if (shown.text != source.text)
            margins.emplace_back(allowed - shown.needed, shown.control);
        // The pseudo-language must have reached every text it measures, or
        // its report would miss controls; the list's CSS entries stay code.
        if (isPseudo && !shown.control.startsWith(QLatin1String("cssPropertyList[")))
            QVERIFY2(shown.text != source.text, qPrintable(shown.control));
    }
    std::sort(margins.begin(), margins.end());
    QStringList tightest;
    for (std::size_t i = 0; i < std::min<std::size_t>(margins.size(), 6); ++i)
        tightest << QStringLiteral("%1 (%2 px)")
                        .arg(margins[i].second, QString::number(margins[i].first));
    qInfo("least room: %s", qPrintable(tightest.join(QStringLiteral(", "))));
    // The pseudo-language only reports: it is longer than any real translation
    // is allowed to be.
    if (isPseudo) {
        for (const QString &line : overflowing)
            qInfo("no room for the widened text: %s", qPrintable(line));
        return;
    }
    QVERIFY2(overflowing.isEmpty(), qPrintable(overflowing.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TranslationFitTest)
#include "TranslationFitTest.moc"
