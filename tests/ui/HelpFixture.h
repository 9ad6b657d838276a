#pragma once

// What the help tests share: the program's own help folder and small readers
// and clickers of its pages.

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

namespace velumo
{

inline const QString helpDir = QStringLiteral(VELUMO_HELP_SOURCE_DIR);

inline QString helpFile()
{
    return helpDir + QStringLiteral("/contents.html");
}

inline QString readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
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

// Clicks the first link whose text is the given one, as the user would.
inline bool clickLink(QTextBrowser *browser, const QString &text)
{
    QTextCursor cursor = browser->document()->find(text);
    if (cursor.isNull() || !cursor.charFormat().isAnchor())
        return false;
    cursor.setPosition(cursor.selectionStart() + 1);
    browser->ensureCursorVisible();
    const QPoint at = browser->cursorRect(cursor).center();
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    return true;
}

inline QString pageName(const QTextBrowser *browser)
{
    return browser->source().fileName();
}

} // namespace velumo
