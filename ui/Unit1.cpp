#include "ui/Unit1.h"

#include "ui/controls/Label.h"
#include "ui/controls/Panel.h"
#include "ui/controls/ScrollBar.h"
#include "ui/controls/StatusBar.h"
#include "ui/services/Accelerators.h"
#include "ui/services/Application.h"
#include "ui/services/ColorToolTips.h"
#include "ui/services/ErrorBoundary.h"
#include "ui/services/MouseCapture.h"
#include "ui/services/Scaling.h"
#include "ui/services/StartupStyle.h"
#include "ui/Unit2.h"

#include <QAction>
#include <QComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

namespace velumo
{

namespace
{

constexpr QSize ClientSize{511, 395};
constexpr QPoint ScreenPosition{207, 181};

template <class TControl> TControl *Find(const QWidget *window, const char *name)
{
    auto *control = window->findChild<TControl *>(QLatin1String(name));
    Q_ASSERT_X(control, name, "missing from the control table");
    return control;
}

} // namespace

TForm1::TForm1(QWidget *parent) : TForm1(ScreenDpi(), parent) {}

// Out of line, where the About box is a complete type.
TForm1::~TForm1() = default;

TForm1::TForm1(double dpi, QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      dpi_(dpi)
{
    InstallMouseCaptureTracker();
    InstallAccelerators();
    InstallStartupStyle();

    const TLayoutScale scale = WindowLayout(dpi);
    setFont(scale.WindowFont());
    setWindowTitle(Application::Title());

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("Form1Client"));
    client->setFixedSize(scale.Scale(ClientSize.width()), scale.Scale(ClientSize.height()));
    setCentralWidget(client);
    BuildControls(client, ControlTable(), scale);
    BuildMenu();
    // Fixed size: the client area plus the menu bar, and no maximising.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    move(ScreenPosition);

    BindControls();
    new ColorToolTips(ColorDisplay, Panel1, {Label1, Label2, Label3, Label4, Label5}, this);
    ConnectEvents();
    SetTabOrder();
    optSimpleGen->setFocus();

    FormCreate();
}

void TForm1::BuildMenu()
{
    QMenu *menu = nullptr;
    for (const TMenuRow &row : MenuTable()) {
        if (!menu || menu->objectName() != QLatin1String(row.menuName)) {
            menu = menuBar()->addMenu(QString::fromUtf8(row.menuText));
            menu->setObjectName(QLatin1String(row.menuName));
        }
        QAction *action = menu->addAction(QString::fromUtf8(row.text));
        action->setObjectName(QLatin1String(row.name));
        if (row.shortcut.key() != Qt::Key_unknown)
            action->setShortcut(QKeySequence(row.shortcut));
        connect(action, &QAction::triggered, this,
                [this, handler = row.handler] { RunGuarded([&] { (this->*handler)(); }); });
    }
}

void TForm1::BindControls()
{
    ColorDisplay = Find<Label>(this, "ColorDisplay");
    ResText = Find<QTextEdit>(this, "ResText");
    btnGenerate = Find<QPushButton>(this, "btnGenerate");
    Panel1 = Find<Panel>(this, "Panel1");
    Label1 = Find<Label>(this, "Label1");
    Label2 = Find<Label>(this, "Label2");
    Label3 = Find<Label>(this, "Label3");
    Label4 = Find<Label>(this, "Label4");
    Label5 = Find<Label>(this, "Label5");
    optSimpleGen = Find<QRadioButton>(this, "optSimpleGen");
    optBodyGen = Find<QRadioButton>(this, "optBodyGen");
    optCSSGen = Find<QRadioButton>(this, "optCSSGen");
    CSSMode = Find<QComboBox>(this, "CSSMode");
    ScrollBar1 = Find<ScrollBar>(this, "ScrollBar1");
    ScrollBar2 = Find<ScrollBar>(this, "ScrollBar2");
    ScrollBar3 = Find<ScrollBar>(this, "ScrollBar3");
    RedCh = Find<QLineEdit>(this, "RedCh");
    GreenCh = Find<QLineEdit>(this, "GreenCh");
    BlueCh = Find<QLineEdit>(this, "BlueCh");
    StatusBar1 = Find<StatusBar>(this, "StatusBar1");
    Button1 = Find<QPushButton>(this, "Button1");
    Button2 = Find<QPushButton>(this, "Button2");
}

void TForm1::ConnectEvents()
{
    for (const TEventRow &row : EventTable()) {
        [[maybe_unused]] const bool connected =
            ConnectEvent(Find<QWidget>(this, row.control), row.event, this,
                         [this, handler = row.handler] { (this->*handler)(); });
        Q_ASSERT_X(connected, row.control, "control has no such event");
    }
}

void TForm1::SetTabOrder()
{
    const auto order = TabOrder();
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(Find<QWidget>(this, order[i - 1]), Find<QWidget>(this, order[i]));
}

void TForm1::FormCreate()
{
    CSSMode->setCurrentIndex(0);
}

void TForm1::Exit1Click()
{
    close();
}

} // namespace velumo
