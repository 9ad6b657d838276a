/*
 * Shows the HTML pages of one help folder in a window of its own. showContents() sets the folder,
 * loads the contents page, then places and shows the window. A clicked link goes to followLink(),
 * which checks the target before loading it, and whatever a page asks for passes the same folder
 * test again in loadResource(). A contents file that cannot be used is replaced by a problem page,
 * while a refused or missing link leaves the page in place and puts a note below it.
 */
#include "ui/services/HelpViewer.h"

#include "ui/services/Fonts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace velumo
{

namespace
{

// Compares paths as text, so folder must be absolute and cleaned. Cleaning resolves "..":
// /help/../etc/a becomes /etc/a and is refused. The added slash keeps /help-old/a.html from
// passing as part of /help.
bool insideFolder(const QString &folder, const QUrl &url)
{
    if (folder.isEmpty() || !url.isLocalFile())
        return false;
    const QString path = QDir::cleanPath(QFileInfo(url.toLocalFile()).absoluteFilePath());
    return path.startsWith(folder + QLatin1Char('/'));
}

// Loads documents, style sheets and images only from the help folder; everything else (the
// network, other files, resources) comes back empty.
class FolderBrowser final : public QTextBrowser
{
public:
    explicit FolderBrowser(QWidget *parent) : QTextBrowser(parent) {}

    void setFolder(const QString &folder) { m_folder = folder; }

    // Relative names are resolved against the current page first, since the folder test needs a
    // full local address.
    QVariant loadResource(int type, const QUrl &name) override
    {
        const QUrl url = name.isRelative() ? source().resolved(name) : name;
        if (!insideFolder(m_folder, url))
            return {};
        return QTextBrowser::loadResource(type, url);
    }

private:
    QString m_folder;
};

} // namespace

// Looks at direct children only, so a viewer belonging to a widget deeper down is not taken for
// this owner's. Without an owner nothing is found, and forOwner() makes a new viewer at each call.
HelpViewer *HelpViewer::existingFor(QWidget *owner)
{
    return owner ? owner->findChild<HelpViewer *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

HelpViewer *HelpViewer::forOwner(QWidget *owner)
{
    if (HelpViewer *viewer = existingFor(owner))
        return viewer;
    return new HelpViewer(owner);
}

// The window flag gives the viewer its own window although it is a child of owner, which destroys
// it along with itself.
HelpViewer::HelpViewer(QWidget *owner)
    : QWidget(owner, Qt::Window), m_browser(new FolderBrowser(this)),
      m_back(new QPushButton(tr("&Back"), this)), m_forward(new QPushButton(tr("&Forward"), this)),
      m_home(new QPushButton(tr("&Contents"), this)), m_note(new QLabel(this))
{
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(tr("Velumo Help"));
    setWindowIcon(owner ? owner->windowIcon() : QIcon());

    m_browser->setObjectName(QStringLiteral("HelpBrowser"));
    // Links are followed here, never by the browser itself, so that none leaves the help folder.
    m_browser->setOpenLinks(false);
    m_browser->setOpenExternalLinks(false);
    connect(m_browser, &QTextBrowser::anchorClicked, this, &HelpViewer::followLink);
    // Runs for pages reached by link, button or history alike, so a note about an earlier link
    // does not linger.
    connect(m_browser, &QTextBrowser::sourceChanged, this, [this] {
        setNote(QString());
        updateTitle();
    });

    m_back->setObjectName(QStringLiteral("HelpBack"));
    m_forward->setObjectName(QStringLiteral("HelpForward"));
    m_home->setObjectName(QStringLiteral("HelpContents"));
    m_back->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    m_forward->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    // Both stay off until the browser reports a history through the signals connected below.
    m_back->setEnabled(false);
    m_forward->setEnabled(false);
    for (QPushButton *button : {m_back, m_forward, m_home}) {
        button->setAutoDefault(false);
        // A click on a button leaves the keyboard focus in the page, so the arrow keys go on
        // scrolling it.
        button->setFocusPolicy(Qt::TabFocus);
    }
    connect(m_back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QPushButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_home, &QPushButton::clicked, this, &HelpViewer::openContentsPage);
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QPushButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QPushButton::setEnabled);

    // The browser knows these keys only while it has the focus; the window should know them always.
    auto *back = new QShortcut(QKeySequence::Back, this);
    auto *forward = new QShortcut(QKeySequence::Forward, this);
    back->setContext(Qt::WidgetWithChildrenShortcut);
    forward->setContext(Qt::WidgetWithChildrenShortcut);
    connect(back, &QShortcut::activated, m_browser, &QTextBrowser::backward);
    connect(forward, &QShortcut::activated, m_browser, &QTextBrowser::forward);

    m_note->setObjectName(QStringLiteral("HelpNote"));
    m_note->setWordWrap(true);
    // Notes quote link addresses, so any markup in them must appear as plain characters.
    m_note->setTextFormat(Qt::PlainText);
    m_note->hide();

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_back);
    buttons->addWidget(m_forward);
    buttons->addWidget(m_home);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_browser, 1);
    layout->addWidget(m_note);

    // Tab stops every eight columns, as in a text editor, so the rule sets line up as they will
    // where the user pastes them.
    // The browser's own size, whether it was given in points or pixels.
    QFont mono = m_browser->font();
    mono.setFamily(StandInFamily("Courier New"));
    mono.setStyleHint(QFont::Monospace);
    // With a space 8 pixels wide the stops lie 64 pixels apart. The fractional metrics avoid a
    // rounding error that would be multiplied by eight.
    m_browser->setTabStopDistance(8 * QFontMetricsF(mono).horizontalAdvance(QLatin1Char(' ')));

    // Measured in line heights, so the window grows with its font: a height of 20 gives 920 by 800
    // pixels.
    const int line = fontMetrics().height();
    resize(46 * line, 40 * line);
    m_browser->setFocus();
}

void HelpViewer::showContents(const QString &helpFile)
{
    const QFileInfo file(helpFile);
    // Cleaned in the same way as the paths in insideFolder(), whose prefix comparison depends on
    // it.
    m_folder = QDir::cleanPath(file.absolutePath());
    m_contents = QUrl::fromLocalFile(QDir::cleanPath(file.absoluteFilePath()));
    // Must come before the page is loaded: loadResource() tests against this folder and refuses
    // everything while it is empty.
    static_cast<FolderBrowser *>(m_browser)->setFolder(m_folder);
    m_contentsFile = helpFile;
    openContentsPage();
    // Only the first showing places the window; later ones leave it where the user has moved it.
    if (!m_placed)
        placeBesideOwner();
    show();
    raise();
    activateWindow();
}

void HelpViewer::placeBesideOwner()
{
    // Set before the checks, so placing is tried once even if the owner is hidden or there is no
    // room.
    m_placed = true;
    const QWidget *owner = parentWidget();
    const QScreen *screen = owner ? owner->screen() : nullptr;
    if (!owner || !owner->isVisible() || !screen)
        return;
    // Beside the owner rather than over it, so the help can be read while working.
    const QRect free = screen->availableGeometry();
    const QRect beside = owner->frameGeometry();
    const int gap = fontMetrics().height() / 2;
    // Tries the right side first, then the left. With an owner spanning 1000 to 1799 and a gap of
    // 10, the left edge goes to 1809, or else the right edge to 990. If neither fits on the
    // screen, the window is not moved.
    QRect place(QPoint(beside.right() + gap, beside.top()), size());
    if (!free.contains(place))
        place.moveRight(beside.left() - gap);
    if (free.contains(place))
        move(place.topLeft());
}

// Checks the file anew at each call, so one deleted while the window is open is reported too. The
// order matters: the second test also opens the file, and the size is read after that.
void HelpViewer::openContentsPage()
{
    const QFileInfo file(m_contentsFile);
    QFile reader(file.absoluteFilePath());
    if (m_contentsFile.isEmpty() || !file.exists())
        showProblem(tr("The help file was not found."), m_contentsFile);
    else if (!file.isFile() || !reader.open(QIODevice::ReadOnly))
        showProblem(tr("The help file could not be read."),
                    m_contentsFile + QLatin1Char('\n') + reader.errorString());
    else if (reader.size() == 0)
        showProblem(tr("The help file is empty."), m_contentsFile);
    else
        // The contents page is HTML whatever its name says, so the type is not left to the suffix.
        m_browser->setSource(m_contents, QTextDocument::HtmlResource);
}

QString HelpViewer::note() const
{
    return m_note->text();
}

// Closing only hides the window; it stays the owner's child, so existingFor() finds it again with
// its history. Escape with a modifier is passed on.
void HelpViewer::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void HelpViewer::followLink(const QUrl &link)
{
    const QUrl target = m_browser->source().resolved(link);
    if (!isHelpPage(target)) {
        setNote(tr("Only pages of this help are opened here; this link was not followed: %1")
                    .arg(link.toDisplayString()));
        return;
    }
    // toLocalFile() leaves out the fragment, so index.html#rules is tested as index.html, while
    // setSource() still gets the whole address and can scroll to the place.
    if (!QFileInfo(target.toLocalFile()).isFile()) {
        setNote(tr("This help page is missing: %1").arg(target.fileName()));
        return;
    }
    m_browser->setSource(target, QTextDocument::HtmlResource);
}

void HelpViewer::showProblem(const QString &heading, const QString &detail)
{
    // Back and Forward are switched off along with the history.
    m_browser->clearHistory();
    m_browser->setHtml(
        QStringLiteral("<h2>%1</h2><p>%2</p><p>%3</p>")
            .arg(heading.toHtmlEscaped(),
                 detail.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")),
                 tr("Velumo works as usual without its help.").toHtmlEscaped()));
    setNote(QString());
    // Setting the HTML directly does not emit sourceChanged, so the note and the title are reset
    // by hand.
    setWindowTitle(tr("Velumo Help"));
}

void HelpViewer::setNote(const QString &text)
{
    m_note->setText(text);
    // An empty note is hidden and leaves its space to the browser.
    m_note->setVisible(!text.isEmpty());
}

bool HelpViewer::isHelpPage(const QUrl &url) const
{
    return insideFolder(m_folder, url);
}

void HelpViewer::updateTitle()
{
    const QString title = m_browser->documentTitle();
    setWindowTitle(title.isEmpty() ? tr("Velumo Help") : title);
}

} // namespace velumo
