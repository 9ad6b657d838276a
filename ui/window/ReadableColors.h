#pragma once

#include "core/Color.h"
#include "core/Readable.h"
#include "ui/window/SamplePage.h"

#include <QObject>
#include <QString>

namespace velumo
{

class Menus;
class Mixer;
class PageColors;
class SampleToolTips;
class StatusBar;

// Make Readable: gives a sample text, every text, or the swatch the nearest
// color that reaches the target the menu sets on the page background, as a
// double-click gives a text the swatch color (and the swatch as a color taken
// in), and says in the status bar what changed. The tooltips learn the target from here too.
class ReadableColors : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(ReadableColors)

public:
    ReadableColors(Menus *menus, PageColors *colors, Mixer *mixer, SampleToolTips *toolTips,
                   StatusBar *statusBar, QObject *parent);

    void makeReadable(SampleElement element);
    void makeAllReadable();
    void makeSwatchReadable();

private:
    enum class Change { Changed, Kept, NonePasses };
    struct Suggestion {
        Change change;
        Rgb from;
        Rgb to;
    };
    Suggestion suggest(Rgb color) const;
    QString statusText(const QString &title, const Suggestion &suggestion) const;

    Rgb background() const;

    Menus *menus_;
    PageColors *colors_;
    Mixer *mixer_;
    StatusBar *statusBar_;
};

} // namespace velumo
