// The output area against a plain string model: random typing, deletions, word and line moves,
// selections, clipboard and input method edits, compared after every step. A longer run of the
// same is bench/code_area_edit_run.

#include "RandomEdits.h"
#include "ui/widgets/CodeArea.h"

#include <QApplication>
#include <QTest>

using namespace velumo;

class CodeAreaEditsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void areaFollowsTheModel_data();
    void areaFollowsTheModel();
};

void CodeAreaEditsTest::areaFollowsTheModel_data()
{
    QTest::addColumn<quint32>("seed");
    for (const quint32 seed : {1u, 2u, 3u, 4u})
        QTest::addRow("seed %u", seed) << seed;
}

void CodeAreaEditsTest::areaFollowsTheModel()
{
    QFETCH(quint32, seed);
    CodeArea area;
    // The model knows lines, not rows: Home and End go to the ends of the line, not of a row.
    area.setLineWrapMode(QPlainTextEdit::NoWrap);
    area.setTabChangesFocus(false);
    area.resize(509, 151);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    const QString failure =
        runRandomEdits(&area, {.seed = seed, .steps = 4000, .bound = CodeArea::MaxCharacters});
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

QTEST_MAIN(CodeAreaEditsTest)
#include "CodeAreaEditsTest.moc"
