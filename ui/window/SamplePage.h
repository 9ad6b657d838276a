#pragma once

#include "core/VisionSimulation.h"
#include "ui/window/PageColors.h"

#include <array>
#include <span>

#include <QObject>

class QWidget;

namespace velumo
{

class Label;
class Panel;
struct MainWindowControls;

// The sample page: a miniature page whose background, plain text and four
// links each show one of the page's colors, the ones the generated code is
// written from. A click on an element tells what it stands for; a
// double-click asks for the swatch color.
class SamplePage : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(SamplePage)

public:
    struct SampleRow {
        SampleElement element;
        const char *caption; // as menus name it, in English
        const char *statusText;
    };
    static std::span<const SampleRow> sampleTable();
    // The caption in the user's language.
    static QString shownCaption(const SampleRow &row);

    // Takes the page and its five texts from the window's controls, and shows
    // the colors' samples as they change.
    SamplePage(const MainWindowControls &controls, const PageColors *colors, QObject *parent);

    // What a double-click on the element does: its click, then the request
    // for the swatch color.
    void doubleClick(SampleElement element);

    void setSimulation(VisionSimulation simulation);

    Panel *page() const { return page_; }
    // The widget that shows the element: the page itself or one of its texts.
    QWidget *widget(SampleElement element) const;
    // The plain text and the four links, in SampleElement order.
    const std::array<Label *, 5> &texts() const { return texts_; }

Q_SIGNALS:
    // The status text of an element that was clicked.
    void hint(const QString &text);
    // An element that was double-clicked, to be given the swatch color.
    void swatchColorWanted(velumo::SampleElement element);

private:
    void clicked(const SampleRow &row);
    void showColor(SampleElement element);

    const PageColors *colors_;
    Panel *page_;
    std::array<Label *, 5> texts_{};
};

} // namespace velumo
