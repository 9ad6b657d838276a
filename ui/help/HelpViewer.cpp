#include "ui/help/HelpViewer.h"

#include "ui/layout/Fonts.h"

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

bool insideFolder(const QString &folder, const QUrl &url)
{
    if (folder.isEmpty() || !url.isLocalFile())
        return false;
    const QString path = QDir::cleanPath(QFileInfo(url.toLocalFile()).absoluteFilePath());
    return path.startsWith(folder + QLatin1Char('/'));
}

// Loads documents, style sheets and images only from the help folder; everything else (the
// network, other files, resources) comes back empty.
class folderBrowser final : public QTextBrowser
{
public:
    explicit folderBrowser(QWidget *parent) : QTextBrowser(parent) {}

    void setFolder(const QString &folder) { folder_ = folder; }

    QVariant loadResource(int type, const QUrl &name) override
    {
        const QUrl url = name.isRelative() ? source().resolved(name) : name;
        if (!insideFolder(folder_, url))
            return {};
        return QTextBrowser::loadResource(type, url);
    }

private:
    QString folder_;
};

} // namespace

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

HelpViewer::HelpViewer(QWidget *owner)
    : QWidget(owner, Qt::Window), browser_(new folderBrowser(this)),
      back_(new QPushButton(tr("&Back"), this)), forward_(new QPushButton(tr("&Forward"), this)),
      home_(new QPushButton(tr("&Contents"), this)), note_(new QLabel(this))
{
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(tr("Velumo Help"));
    setWindowIcon(owner ? owner->windowIcon() : QIcon());

    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    // Links are followed here, never by the browser itself, so that none leaves the help folder.
    browser_->setOpenLinks(false);
    browser_->setOpenExternalLinks(false);
    connect(browser_, &QTextBrowser::anchorClicked, this, &HelpViewer::followLink);
    connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
        setNote(QString());
        updateTitle();
    });

    back_->setObjectName(QStringLiteral("HelpBack"));
    forward_->setObjectName(QStringLiteral("HelpForward"));
    home_->setObjectName(QStringLiteral("HelpContents"));
    back_->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    forward_->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    back_->setEnabled(false);
    forward_->setEnabled(false);
    for (QPushButton *button : {back_, forward_, home_}) {
        button->setAutoDefault(false);
        button->setFocusPolicy(Qt::TabFocus);
    }
    connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(home_, &QPushButton::clicked, this, &HelpViewer::openContentsPage);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QPushButton::setEnabled);

    // The browser knows these keys only while it has the focus; the window should know them always.
    auto *back = new QShortcut(QKeySequence::Back, this);
    auto *forward = new QShortcut(QKeySequence::Forward, this);
    back->setContext(Qt::WidgetWithChildrenShortcut);
    forward->setContext(Qt::WidgetWithChildrenShortcut);
    connect(back, &QShortcut::activated, browser_, &QTextBrowser::backward);
    connect(forward, &QShortcut::activated, browser_, &QTextBrowser::forward);

    note_->setObjectName(QStringLiteral("HelpNote"));
    note_->setWordWrap(true);
    note_->setTextFormat(Qt::PlainText);
    note_->hide();

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(back_);
    buttons->addWidget(forward_);
    buttons->addWidget(home_);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_, 1);
    layout->addWidget(note_);

    // Tab stops every eight columns, as in a text editor, so the rule sets line up as they will
    // where the user pastes them.
    // The browser's own size, whether it was given in points or pixels.
    QFont mono = browser_->font();
    mono.setFamily(standInFamily("Courier New"));
    mono.setStyleHint(QFont::Monospace);
    browser_->setTabStopDistance(8 * QFontMetricsF(mono).horizontalAdvance(QLatin1Char(' ')));

    const int line = fontMetrics().height();
    resize(46 * line, 40 * line);
    browser_->setFocus();
}

void HelpViewer::showContents(const QString &helpFile)
{
    const QFileInfo file(helpFile);
    folder_ = QDir::cleanPath(file.absolutePath());
    contents_ = QUrl::fromLocalFile(QDir::cleanPath(file.absoluteFilePath()));
    static_cast<folderBrowser *>(browser_)->setFolder(folder_);
    contentsFile_ = helpFile;
    openContentsPage();
    if (!placed_)
        placeBesideOwner();
    show();
    raise();
    activateWindow();
}

void HelpViewer::placeBesideOwner()
{
    placed_ = true;
    const QWidget *owner = parentWidget();
    const QScreen *screen = owner ? owner->screen() : nullptr;
    if (!owner || !owner->isVisible() || !screen)
        return;
    // Beside the owner rather than over it, so the help can be read while working.
    const QRect free = screen->availableGeometry();
    const QRect beside = owner->frameGeometry();
    const int gap = fontMetrics().height() / 2;
    QRect place(QPoint(beside.right() + gap, beside.top()), size());
    if (!free.contains(place))
        place.moveRight(beside.left() - gap);
    if (free.contains(place))
        move(place.topLeft());
}

void HelpViewer::openContentsPage()
{
    const QFileInfo file(contentsFile_);
    QFile reader(file.absoluteFilePath());
    if (contentsFile_.isEmpty() || !file.exists())
        showProblem(tr("The help file was not found."), contentsFile_);
    else if (!file.isFile() || !reader.open(QIODevice::ReadOnly))
        showProblem(tr("The help file could not be read."),
                    contentsFile_ + QLatin1Char('\n') + reader.errorString());
    else if (reader.size() == 0)
        showProblem(tr("The help file is empty."), contentsFile_);
    else
        // The contents page is HTML whatever its name says, so the type is not left to the suffix.
        browser_->setSource(contents_, QTextDocument::HtmlResource);
}

QString HelpViewer::note() const
{
    return note_->text();
}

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
    const QUrl target = browser_->source().resolved(link);
    if (!isHelpPage(target)) {
        setNote(tr("Only pages of this help are opened here; this link was not followed: %1")
                    .arg(link.toDisplayString()));
        return;
    }
    if (!QFileInfo(target.toLocalFile()).isFile()) {
        setNote(tr("This help page is missing: %1").arg(target.fileName()));
        return;
    }
    browser_->setSource(target, QTextDocument::HtmlResource);
}

void HelpViewer::showProblem(const QString &heading, const QString &detail)
{
    browser_->clearHistory();
    browser_->setHtml(
        QStringLiteral("<h2>%1</h2><p>%2</p><p>%3</p>")
            .arg(heading.toHtmlEscaped(),
                 detail.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")),
                 tr("Velumo works as usual without its help.").toHtmlEscaped()));
    setNote(QString());
    setWindowTitle(tr("Velumo Help"));
}

void HelpViewer::setNote(const QString &text)
{
    note_->setText(text);
    note_->setVisible(!text.isEmpty());
}

bool HelpViewer::isHelpPage(const QUrl &url) const
{
    return insideFolder(folder_, url);
}

void HelpViewer::updateTitle()
{
    const QString title = browser_->documentTitle();
    setWindowTitle(title.isEmpty() ? tr("Velumo Help") : title);
}

} // namespace velumo
