#pragma once

// Palettes of the desktops people run, to check what the program shows under each: Qt's own light
// one and the dark ones of two desktops, built as their platform themes give them to Qt.

#include <QColor>
#include <QList>
#include <QPalette>
#include <QString>

namespace velumo
{

struct NamedPalette {
    QString name;
    QPalette palette;
};

inline QPalette darkPalette(QColor window, QColor base, QColor alternate, QColor button,
                            QColor text, QColor link)
{
    QPalette palette(button, window);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                                     QPalette::BrightText, QPalette::HighlightedText})
        palette.setColor(role, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, alternate);
    palette.setColor(QPalette::Link, link);
    palette.setColor(QPalette::LinkVisited, link);
    palette.setColor(QPalette::ToolTipBase, base);
    palette.setColor(QPalette::ToolTipText, text);
    return palette;
}

// Qt's light palette, the one a desktop without a theme of its own gives.
inline QList<NamedPalette> desktopPalettes(const QPalette &light)
{
    return {
        {QStringLiteral("light"), light},
        // GTK's Adwaita dark.
        {QStringLiteral("dark, GTK"),
         darkPalette(QColor(0x24, 0x24, 0x24), QColor(0x1e, 0x1e, 0x1e), QColor(0x2a, 0x2a, 0x2a),
                     QColor(0x30, 0x30, 0x30), QColor(0xff, 0xff, 0xff), QColor(0x78, 0xae, 0xed))},
        // KDE's Breeze Dark.
        {QStringLiteral("dark, KDE"),
         darkPalette(QColor(0x2a, 0x2e, 0x32), QColor(0x1b, 0x1e, 0x20), QColor(0x23, 0x26, 0x29),
                     QColor(0x31, 0x36, 0x3b), QColor(0xfc, 0xfc, 0xfc), QColor(0x1d, 0x99, 0xf3))},
        // A theme that darkens the window and the text only, leaving Qt's blue links.
        {QStringLiteral("dark, links left blue"),
         QPalette(QColor(0x35, 0x35, 0x35), QColor(0x24, 0x24, 0x24))},
    };
}

} // namespace velumo
