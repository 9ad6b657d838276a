// The sample page: a click names what an element stands for, a double-click
// gives it the swatch colour.

#include "ui/MainWindow.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Panel.h"
#include "ui/widgets/StatusBar.h"

namespace velumo
{

void MainWindow::sampleClicked(const SampleRow &sample)
{
    statusBar_->setSimpleText(QString::fromUtf8(sample.statusText));
}

void MainWindow::sampleDoubleClicked(const SampleRow &sample)
{
    // The swatch always has a colour of its own.
    const Color color = swatch_->color().value_or(0);
    if (sample.element == SampleElement::Background)
        samplePage_->setColor(color);
    else
        textSamples_[static_cast<std::size_t>(sample.element) - 1]->setFontColor(color);
}

SampleColors MainWindow::sampleColors() const
{
    return {
        .background = samplePage_->color().value(),
        .text = textSamples_[0]->fontColor(),
        .link = textSamples_[1]->fontColor(),
        .visitedLink = textSamples_[2]->fontColor(),
        .activeLink = textSamples_[3]->fontColor(),
        .hoverLink = textSamples_[4]->fontColor(),
    };
}

} // namespace velumo
