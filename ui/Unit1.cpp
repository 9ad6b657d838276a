/*
 * Builds the main window from static tables of controls, menus, events and tab order. The
 * constructor creates the controls at the scale of the given resolution, then stores pointers to
 * them in the members, and only then connects the handlers, which work through those members. The
 * later steps find controls by name in the set that BuildControls returned, so the names in the
 * tables must agree.
 */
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

// The client size is in unscaled units and goes through the layout scale; the position is passed
// to move() as it stands, whatever the resolution.
constexpr QSize ClientSize{511, 395};
constexpr QPoint ScreenPosition{207, 181};

} // namespace

TForm1::TForm1(QWidget *parent) : TForm1(ScreenDpi(), parent) {}

// Out of line, where the About box is a complete type.
TForm1::~TForm1() = default;

// CustomizeWindowHint switches off the default title-bar hints, so each wanted one is named; the
// maximise button is the one left out.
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
    // Set on the window itself, so child widgets without a font of their own inherit it.
    setFont(scale.WindowFont());
    setWindowTitle(Application::Title());

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("Form1Client"));
    client->setFixedSize(scale.Scale(ClientSize.width()), scale.Scale(ClientSize.height()));
    setCentralWidget(client);
    const TBuiltControls controls = BuildControls(client, ControlTable(), scale);
    BuildMenu();
    // Fixed size: the client area plus the menu bar, and no maximising.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    move(ScreenPosition);

    BindControls(controls);
    // Has to follow BindControls: the pointers passed here are null until then.
    new ColorToolTips(ColorDisplay, Panel1, {Label1, Label2, Label3, Label4, Label5}, this);
    ConnectEvents(controls);
    SetTabOrder(controls);
    optSimpleGen->setFocus();

    FormCreate();
}

// A new menu starts whenever a row's menuName differs from that of the menu before it, so the rows
// of one menu must stand together. Rows for A, A, B give two menus; A, B, A would give three, two
// of them with the same object name.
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
        // Key_unknown in the table marks an entry without a shortcut.
        if (row.shortcut.key() != Qt::Key_unknown)
            action->setShortcut(QKeySequence(row.shortcut));
        // The handler is copied into the lambda, which runs long after the loop's row has gone out
        // of scope.
        connect(action, &QAction::triggered, this,
                [this, handler = row.handler] { RunGuarded([&] { (this->*handler)(); }); });
    }
}

// The strings are lookup keys, so a control renamed in the control table has to be renamed here as
// well, and the type asked for must match the widget built.
void TForm1::BindControls(const TBuiltControls &controls)
{
    ColorDisplay = controls.Get<Label>("ColorDisplay");
    ResText = controls.Get<QTextEdit>("ResText");
    btnGenerate = controls.Get<QPushButton>("btnGenerate");
    Panel1 = controls.Get<Panel>("Panel1");
    Label1 = controls.Get<Label>("Label1");
    Label2 = controls.Get<Label>("Label2");
    Label3 = controls.Get<Label>("Label3");
    Label4 = controls.Get<Label>("Label4");
    Label5 = controls.Get<Label>("Label5");
    optSimpleGen = controls.Get<QRadioButton>("optSimpleGen");
    optBodyGen = controls.Get<QRadioButton>("optBodyGen");
    optCSSGen = controls.Get<QRadioButton>("optCSSGen");
    CSSMode = controls.Get<QComboBox>("CSSMode");
    ScrollBar1 = controls.Get<ScrollBar>("ScrollBar1");
    ScrollBar2 = controls.Get<ScrollBar>("ScrollBar2");
    ScrollBar3 = controls.Get<ScrollBar>("ScrollBar3");
    RedCh = controls.Get<QLineEdit>("RedCh");
    GreenCh = controls.Get<QLineEdit>("GreenCh");
    BlueCh = controls.Get<QLineEdit>("BlueCh");
    StatusBar1 = controls.Get<StatusBar>("StatusBar1");
    Button1 = controls.Get<QPushButton>("Button1");
    Button2 = controls.Get<QPushButton>("Button2");
}

void TForm1::ConnectEvents(const TBuiltControls &controls)
{
    for (const TEventRow &row : EventTable()) {
        // Used only by the assertion, which a release build leaves out; hence maybe_unused. The
        // connection itself is made in every build.
        [[maybe_unused]] const bool connected =
            ConnectEvent(controls.Get<QWidget>(row.control), row.event, this,
                         [this, handler = row.handler] { (this->*handler)(); });
        Q_ASSERT_X(connected, row.control, "control has no such event");
    }
}

void TForm1::SetTabOrder(const TBuiltControls &controls)
{
    const auto order = TabOrder();
    // Links neighbours from front to back: A, B, C becomes A to B, then B to C. Qt places the
    // second widget after the first, so the pairs must run in this order. With fewer than two
    // names nothing is linked.
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(controls.Get<QWidget>(order[i - 1]), controls.Get<QWidget>(order[i]));
}

void TForm1::FormCreate()
{
    // Starts on the first entry, the same one optCSSGenClick goes back to.
    CSSMode->setCurrentIndex(0);
}

void TForm1::Exit1Click()
{
    // Takes the same path as the title bar's close button, through the window's close event.
    close();
}

} // namespace velumo
