#include "ui/help/HelpViewer.h"

#include "ui/help/HelpColors.h"
#include "ui/layout/Fonts.h"
#include "ui/layout/Placement.h"

#include <optional>
#include <utility>

#include <QDir>
#include <QEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QResource>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace velumo
{

namespace
{

// Where the pages, their style sheet and their images are compiled in.
constexpr QLatin1String HelpFolder("/velumo/help/");

// The resource a URL names when it lies in the built-in help, else "". Decided from the URL's
// text alone, so a URL of anything else is refused before anything is opened.
QString helpResourceName(const QUrl &url)
{
    if (url.scheme() != QLatin1String("qrc") || !url.authority().isEmpty() || url.hasQuery())
        return {};
    // Dot segments are resolved first, on the text only, so that none leads out of the folder.
    const QString path = QDir::cleanPath(url.path(QUrl::FullyDecoded));
    if (!path.startsWith(HelpFolder))
        return {};
    return QLatin1Char(':') + path;
}

// The bytes of a resource, or nothing when there is no such file.
std::optional<QByteArray> resourceBytes(const QString &name)
{
    const QResource resource(name);
    // A folder of resources has no data.
    if (!resource.isValid() || !resource.data())
        return std::nullopt;
    return resource.uncompressedData();
}

// The bytes of a file of the built-in help, or nothing when the URL names none. A language's
// page set holds its pages and shares the rest: any file it lacks, a page not yet translated
// as much as the style sheet and the images, is the English one at the top of the help.
std::optional<QByteArray> helpBytes(const QUrl &url)
{
    const QString name = helpResourceName(url);
    if (name.isEmpty())
        return std::nullopt;
    if (std::optional<QByteArray> bytes = resourceBytes(name))
        return bytes;
    const QString inHelp = name.mid(HelpFolder.size() + 1);
    const qsizetype slash = inHelp.indexOf(QLatin1Char('/'));
    if (slash <= 0 || inHelp.indexOf(QLatin1Char('/'), slash + 1) >= 0)
        return std::nullopt;
    return resourceBytes(QLatin1Char(':') + HelpFolder + inHelp.mid(slash + 1));
}

// A help file setting as a URL; ":/..." is the resource path notation.
QUrl helpUrl(const QString &helpFile)
{
    if (helpFile.startsWith(QLatin1String(":/")))
        return QUrl(QLatin1String("qrc") + helpFile);
    return QUrl(helpFile);
}

// What an image that is refused or cannot be decoded shows. It must not be null: for a null
// image the document would load the file by its name itself.
QImage noImage()
{
    QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Loads documents, style sheets and images only from the built-in help, the style sheets with the
// colors of the palette. A refusal is an empty value, never a null one, for on a null value
// QTextDocument fetches the URL itself.
class BuiltInHelpBrowser final : public QTextBrowser
{
public:
    explicit BuiltInHelpBrowser(QWidget *parent) : QTextBrowser(parent) {}

    QVariant loadResource(int type, const QUrl &name) override
    {
        const QUrl url = name.isRelative() ? source().resolved(name) : name;
        const std::optional<QByteArray> bytes = helpBytes(url);
        if (type == QTextDocument::ImageResource) {
            QImage image;
            if (bytes)
                image.loadFromData(*bytes);
            return image.isNull() ? noImage() : image;
        }
        if (type == QTextDocument::StyleSheetResource && bytes)
            return *bytes + '\n' + helpColorRules(palette());
        return bytes.value_or(QByteArray(""));
    }

protected:
    void changeEvent(QEvent *event) override
    {
        QTextBrowser::changeEvent(event);
        // The colors are the palette's as it was when the page was read.
        if (event->type() == QEvent::PaletteChange && !source().isEmpty())
            reload();
    }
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
    : QWidget(owner, Qt::Window), browser_(new BuiltInHelpBrowser(this)),
      back_(new QPushButton(tr("&Back"), this)), forward_(new QPushButton(tr("&Forward"), this)),
      home_(new QPushButton(tr("&Contents"), this)), note_(new QLabel(this))
{
    setObjectName(QStringLiteral("helpViewer"));
    setWindowTitle(tr("Velumo Help"));
    setWindowIcon(owner ? owner->windowIcon() : QIcon());

    browser_->setObjectName(QStringLiteral("helpBrowser"));
    // Links are followed here, never by the browser itself, so that none leaves the help.
    browser_->setOpenLinks(false);
    browser_->setOpenExternalLinks(false);
    connect(browser_, &QTextBrowser::anchorClicked, this, &HelpViewer::followLink);
    connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
        setNote(QString());
        updateTitle();
    });

    back_->setObjectName(QStringLiteral("backButton"));
    forward_->setObjectName(QStringLiteral("forwardButton"));
    home_->setObjectName(QStringLiteral("contentsButton"));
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

    note_->setObjectName(QStringLiteral("helpNote"));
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
    contentsFile_ = helpFile;
    contents_ = helpUrl(helpFile);
    openContentsPage();
    show();
    raise();
    activateWindow();
}

void HelpViewer::placeBesideOwner()
{
    const QWidget *owner = parentWidget();
    const bool besideOwner = owner && owner->isVisible();
    const QScreen *screen = besideOwner ? owner->screen() : this->screen();
    if (!screen)
        return;
    const QRect free = screen->availableGeometry();
    // A frame the window manager has not drawn yet counts as none.
    const QSize margins = frameGeometry().size() - size();
    resize(size().boundedTo(free.size() - margins));
    if (!besideOwner)
        return;
    // Beside the owner rather than over it, so the help can be read while working: on the right,
    // else on the left, else on the roomier side, moved in only as far as it takes.
    const QRect beside = owner->frameGeometry();
    const int gap = fontMetrics().height() / 2;
    QRect place(QPoint(beside.right() + 1 + gap, beside.top()), size() + margins);
    if (!free.contains(place)) {
        QRect left = place;
        left.moveRight(beside.left() - 1 - gap);
        if (free.contains(left) || beside.left() - free.left() > free.right() - beside.right())
            place = left;
    }
    move(keptOnScreen(place.topLeft(), place.size(), free));
}

void HelpViewer::openContentsPage()
{
    if (helpBytes(contents_))
        // The contents page is HTML whatever its name says, so the type is not left to the suffix.
        browser_->setSource(contents_, QTextDocument::HtmlResource);
    else if (helpResourceName(contents_).isEmpty() && !contentsFile_.isEmpty())
        showProblem(tr("This help file is not part of Velumo's help."), contentsFile_);
    else
        showProblem(tr("The help file was not found."), contentsFile_);
}

QString HelpViewer::note() const
{
    return note_->text();
}

void HelpViewer::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Only now is there a window whose frame may be known.
    if (!std::exchange(placed_, true))
        placeBesideOwner();
}

void HelpViewer::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void HelpViewer::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr;
    if (owner && owner->isVisible() && !event->spontaneous())
        owner->activateWindow();
}

void HelpViewer::followLink(const QUrl &link)
{
    const QUrl target = browser_->source().resolved(link);
    if (helpResourceName(target).isEmpty())
        setNote(tr("Only pages of this help are opened here; this link was not followed: %1")
                    .arg(link.toDisplayString()));
    else if (!helpBytes(target))
        setNote(tr("This help page is missing: %1").arg(target.fileName()));
    else
        browser_->setSource(target, QTextDocument::HtmlResource);
}

void HelpViewer::showProblem(const QString &heading, const QString &detail)
{
    browser_->clearHistory();
    browser_->setHtml(QStringLiteral("<h2>%1</h2><p>%2</p><p>%3</p>")
                          .arg(heading.toHtmlEscaped(), detail.toHtmlEscaped(),
                               tr("Velumo works as usual without its help.").toHtmlEscaped()));
    setNote(QString());
    setWindowTitle(tr("Velumo Help"));
}

void HelpViewer::setNote(const QString &text)
{
    note_->setText(text);
    note_->setVisible(!text.isEmpty());
}

void HelpViewer::updateTitle()
{
    const QString title = browser_->documentTitle();
    setWindowTitle(title.isEmpty() ? tr("Velumo Help") : title);
}

} // namespace velumo
