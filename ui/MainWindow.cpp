#include "ui/MainWindow.h"

#include "ui/AboutBox.h"
#include "ui/layout/Placement.h"
#include "ui/layout/Scaling.h"
#include "ui/runtime/Application.h"
#include "ui/runtime/ErrorBoundary.h"
#include "ui/SampleToolTips.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Panel.h"
#include "ui/widgets/ScrollBar.h"
#include "ui/widgets/StatusBar.h"

#include <QAction>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QTimer>

namespace velumo
{

namespace
{

constexpr QSize ClientSize{511, 395};
constexpr QPoint ScreenPosition{207, 181};

} // namespace

MainWindow::MainWindow(QWidget *parent) : MainWindow(screenDpi(), parent) {}

// Out of line, where the About box is a complete type.
MainWindow::~MainWindow() = default;

MainWindow::MainWindow(double dpi, QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      dpi_(dpi)
{
    const LayoutScale scale = windowLayout(dpi);
    setFont(scale.windowFont());
    setWindowTitle(Application::title());

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("clientArea"));
    client->setFixedSize(scale.scaled(ClientSize.width()), scale.scaled(ClientSize.height()));
    setCentralWidget(client);
    const BuiltControls controls = buildControls(client, controlTable(), scale);
    menuBar_ = menuBar();
    buildMenu();
    buildViewMenu();
    // Fixed size: the client area plus the menu bar, and no maximising.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    move(ScreenPosition);

    bindControls(controls);
    toolTips_ = new SampleToolTips(swatch_, samplePage_, textSamples_, this);
    connectEvents(controls);
    setUpEdit();
    setTabOrder(controls);
    simpleOption_->setFocus();
}

void MainWindow::buildMenu()
{
    QMenu *menu = nullptr;
    QMenu *submenu = nullptr;
    for (const MenuRow &row : menuTable()) {
        if (!menu || menu->objectName() != QLatin1String(row.menuName)) {
            menu = menuBar_->addMenu(QString::fromUtf8(row.menuText));
            menu->setObjectName(QLatin1String(row.menuName));
            submenu = nullptr;
        }
        if (!row.submenuName) {
            submenu = nullptr;
        } else if (!submenu || submenu->objectName() != QLatin1String(row.submenuName)) {
            submenu = menu->addMenu(QString::fromUtf8(row.submenuText));
            submenu->setObjectName(QLatin1String(row.submenuName));
        }
        QAction *action = (submenu ? submenu : menu)->addAction(QString::fromUtf8(row.text));
        action->setObjectName(QLatin1String(row.name));
        if (row.shortcut.key() != Qt::Key_unknown)
            action->setShortcut(QKeySequence(row.shortcut));
        connect(action, &QAction::triggered, this,
                [this, &row] { runGuarded([&] { runMenuRow(row); }); });
    }
    // The captions have no mnemonics, so F10 is the keyboard's way into the
    // menus besides Alt alone (see the program style).
    auto *openMenu = new QAction(this);
    openMenu->setObjectName(QStringLiteral("openMenuAction"));
    openMenu->setShortcut(QKeySequence(Qt::Key_F10));
    addAction(openMenu);
    connect(openMenu, &QAction::triggered, this, [this] {
        if (!menuBar_->actions().isEmpty())
            menuBar_->setActiveAction(menuBar_->actions().constFirst());
    });
}

void MainWindow::runMenuRow(const MenuRow &row)
{
    if (row.copyForm) {
        copyColorAs(*row.copyForm);
    } else if (row.sample) {
        for (const SampleRow &sample : sampleTable()) {
            // A double-click's first click tells what the element stands for.
            if (sample.element == *row.sample) {
                sampleClicked(sample);
                sampleDoubleClicked(sample);
            }
        }
    } else {
        (this->*row.handler)();
    }
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (std::exchange(shown_, true))
        return;
    // At the designed place unless that would put part of it off the screen.
    keepOnScreen(this);
    // Without a window manager (or with one that does not do it) nothing else
    // would give the new window the keyboard.
    activateWindow();
    QTimer::singleShot(0, this, &MainWindow::finishSetUp);
}

void MainWindow::finishSetUp()
{
    // Tabs every eight columns of the area's own font, so the rules of the
    // complete CSS set line up their braces.
    outputArea_->setTabStopDistance(
        8 * QFontMetricsF(outputArea_->font()).horizontalAdvance(QLatin1Char(' ')));
    fillViewMenu();
}

void MainWindow::bindControls(const BuiltControls &controls)
{
    swatch_ = controls.get<Label>("swatch");
    outputArea_ = controls.get<QTextEdit>("outputArea");
    samplePage_ = controls.get<Panel>("samplePage");
    for (const SampleRow &row : sampleTable()) {
        if (row.element != SampleElement::Background)
            textSamples_[static_cast<std::size_t>(row.element) - 1] =
                controls.get<Label>(row.control);
    }
    simpleOption_ = controls.get<QRadioButton>("simpleOption");
    bodyOption_ = controls.get<QRadioButton>("bodyOption");
    cssOption_ = controls.get<QRadioButton>("cssOption");
    cssPropertyList_ = controls.get<QComboBox>("cssPropertyList");
    const auto channels = channelTable();
    for (std::size_t i = 0; i < channels_.size(); ++i)
        channels_[i] = {controls.get<QLineEdit>(channels[i].field),
                        controls.get<ScrollBar>(channels[i].slider)};
    statusBar_ = controls.get<StatusBar>("statusBar");
}

void MainWindow::connectEvents(const BuiltControls &controls)
{
    const auto connectRow = [this, &controls](const char *control, ControlEvent event,
                                              std::function<void()> handler) {
        [[maybe_unused]] const bool connected =
            connectEvent(controls.get<QWidget>(control), event, this, std::move(handler));
        Q_ASSERT_X(connected, control, "control has no such event");
    };
    for (const EventRow &row : eventTable())
        connectRow(row.control, row.event, [this, handler = row.handler] { (this->*handler)(); });
    for (const SampleRow &row : sampleTable()) {
        connectRow(row.control, ControlEvent::Click, [this, &row] { sampleClicked(row); });
        connectRow(row.control, ControlEvent::DoubleClick,
                   [this, &row] { sampleDoubleClicked(row); });
    }
    const auto channels = channelTable();
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        const Channel *channel = &channels_[i];
        connectRow(channels[i].slider, ControlEvent::Change,
                   [this, channel] { sliderChanged(*channel); });
        connectRow(channels[i].field, ControlEvent::Change,
                   [this, channel] { fieldChanged(*channel); });
    }
}

void MainWindow::setTabOrder(const BuiltControls &controls)
{
    const auto order = tabOrder();
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(controls.get<QWidget>(order[i - 1]), controls.get<QWidget>(order[i]));
}

void MainWindow::exitTriggered()
{
    close();
}

} // namespace velumo
