#pragma once

// What the help tests share: where the help pages are built in and where their sources are,
// and small readers and clickers of pages.

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>
#include <QUrl>

namespace velumo
{

// The sources of the pages, to compare the built-in ones with.
inline const QString helpSourceDir = QStringLiteral(VELUMO_HELP_SOURCE_DIR);
// Where the program has its pages built in.
inline const QString helpResourceDir = QStringLiteral(":/velumo/help");

// The languages the help is written in, by their page set's folder: English at the top ("").
inline const QStringList helpLanguages{QString(), QStringLiteral("de"), QStringLiteral("fr"),
                                       QStringLiteral("es")};

// A language's folder inside the help, with its slash: "" for English, "de/" for German.
inline QString helpFolder(const QString &language)
{
    return language.isEmpty() ? QString() : language + QLatin1Char('/');
}

// A data column "language" with a row for every language of the help.
inline void addLanguageRows()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : helpLanguages)
        QTest::newRow(language.isEmpty() ? "en" : qPrintable(language)) << language;
}

inline QUrl helpPageUrl(const QString &page, const QString &language = {})
{
    return QUrl(QStringLiteral("qrc:/velumo/help/") + helpFolder(language) + page);
}

inline QString readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// A built-in page's text, as its language's set holds it.
inline QString helpPage(const QString &page, const QString &language = {})
{
    return readAll(helpResourceDir + QLatin1Char('/') + helpFolder(language) + page);
}

// The names of the pages a language's set holds.
inline QStringList helpPages(const QString &language = {})
{
    return QDir(helpResourceDir + QLatin1Char('/') + language)
        .entryList({QStringLiteral("*.html")}, QDir::Files);
}

inline void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(content);
}

// The href of every anchor of an HTML text.
inline QStringList links(const QString &html)
{
    QStringList result;
    static const QRegularExpression href(QStringLiteral("<a\\s[^>]*href=\"([^\"]*)\""),
                                         QRegularExpression::CaseInsensitiveOption);
    for (auto it = href.globalMatch(html); it.hasNext();)
        result << it.next().captured(1);
    return result;
}

// Clicks the link at a position of the shown page, as the user would.
inline void clickAt(QTextBrowser *browser, int position)
{
    QTextCursor cursor(browser->document());
    cursor.setPosition(position);
    browser->setTextCursor(cursor);
    browser->ensureCursorVisible();
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, Qt::NoModifier,
                      browser->cursorRect(cursor).center());
}

// Clicks the first link whose text is the given one.
inline bool clickLink(QTextBrowser *browser, const QString &text)
{
    const QTextCursor found = browser->document()->find(text);
    if (found.isNull() || !found.charFormat().isAnchor())
        return false;
    clickAt(browser, found.selectionStart() + 1);
    return true;
}

inline QString pageName(const QTextBrowser *browser)
{
    return browser->source().fileName();
}

} // namespace velumo
