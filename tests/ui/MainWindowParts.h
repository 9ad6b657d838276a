#pragma once

// The main window's controls, laid out at 120 dpi in a bare window of their
// own, with the page's colors, the mixer and only the other parts a test asks
// for, wired to each other as the main window wires them. For the tests of
// one part: the picker, the drop targets, Recent Colors, the placement and
// whatever else of the real window the part does not need are left out; the
// window tests and the storm drive the real window's wiring.

#include "ui/layout/Scaling.h"
#include "ui/widgets/CodeArea.h"
#include "ui/widgets/Option.h"
#include "ui/widgets/StatusBar.h"
#include "ui/window/Generator.h"
#include "ui/window/MainWindowControls.h"
#include "ui/window/Menus.h"
#include "ui/window/Mixer.h"
#include "ui/window/PageColors.h"
#include "ui/window/ReadableColors.h"
#include "ui/window/SamplePage.h"
#include "ui/window/SampleToolTips.h"

#include <cstddef>

#include <QLayout>
#include <QMainWindow>

namespace velumo
{

class MainWindowParts : public QMainWindow
{
public:
    // What to build beside the controls, the page's colors and the mixer.
    struct Parts {
        bool samplePage = false;
        bool generator = false;
        bool toolTips = false;     // with the sample page, which they describe
        bool makeReadable = false; // with the menus, the sample page and the tooltips
    };

    explicit MainWindowParts(const Parts &parts)
    {
        const LayoutScale scale = windowLayout(120.0);
        setFont(scale.windowFont());
        auto *client = new QWidget(this);
        client->setObjectName(QStringLiteral("clientArea"));
        client->setFixedSize(scale.scaled(511), scale.scaled(395));
        setCentralWidget(client);
        controls_ = buildMainWindowControls(client, scale);
        layout()->setSizeConstraint(QLayout::SetFixedSize);

        colors_ = new PageColors(this);
        mixer_ = new Mixer(controls_, colors_, this);
        StatusBar *status = controls_.statusBar;
        connect(controls_.outputArea, &CodeArea::insertionRefused, status,
                &StatusBar::setSimpleText);
        if (parts.samplePage || parts.toolTips || parts.makeReadable) {
            samplePage_ = new SamplePage(controls_, colors_, this);
            connect(samplePage_, &SamplePage::hint, status, &StatusBar::setSimpleText);
            connect(
                samplePage_, &SamplePage::swatchColorWanted, colors_,
                [this](SampleElement element) { colors_->giveSample(element, colors_->mixed()); });
        }
        if (parts.generator) {
            auto *generator = new Generator(controls_, colors_, this);
            connect(generator, &Generator::generateClicked, this,
                    [this, generator] { generator->generate(mixer_->fieldTexts()); });
            generator->setTabStops();
        }
        if (parts.toolTips || parts.makeReadable)
            toolTips_ = new SampleToolTips(controls_.swatch, samplePage_->page(),
                                           samplePage_->texts(), colors_, this);
        if (parts.makeReadable) {
            auto *menus = new Menus(menuBar(), this);
            connect(menus, &Menus::giveSwatchColorTriggered, samplePage_, &SamplePage::doubleClick);
            new ReadableColors(menus, colors_, mixer_, toolTips_, status, this);
        }

        const auto order = mainWindowTabOrder(controls_);
        for (std::size_t i = 1; i < order.size(); ++i)
            QWidget::setTabOrder(order[i - 1], order[i]);
        controls_.simpleOption->setFocus();
    }

    const MainWindowControls &controls() const { return controls_; }
    PageColors *colors() const { return colors_; }
    SampleToolTips *toolTips() const { return toolTips_; }

private:
    MainWindowControls controls_{};
    PageColors *colors_ = nullptr;
    Mixer *mixer_ = nullptr;
    SamplePage *samplePage_ = nullptr;
    SampleToolTips *toolTips_ = nullptr;
};

} // namespace velumo
