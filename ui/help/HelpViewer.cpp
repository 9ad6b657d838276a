#include "ui/help/HelpViewer.h"

#include "ui/layout/Fonts.h"

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

namespace velumo
{

namespace
{

// A page, a style sheet or an image of the help is read whole into memory; none comes near this.
constexpr qint64 MaxHelpFileSize = qint64{4} * 1024 * 1024;

enum class HelpFileState { Readable, Empty, Missing, Unreadable, Outside };

struct HelpFile {
    HelpFileState state = HelpFileState::Outside;
    QString error;    // why it cannot be read
    QByteArray bytes; // when read
};

bool lexicallyInside(const QString &folder, const QString &path)
{
    return !folder.isEmpty() && QDir::cleanPath(QFileInfo(path).absoluteFilePath())
                                    .startsWith(folder + QLatin1Char('/'));
}

// Opens only a regular file whose real path, links resolved, lies inside the real help folder,
// and reads it only when asked. Nothing else is opened: a device could give without end and a
// FIFO would block the open itself.
HelpFile openHelpFile(const QString &folder, const QString &realFolder, const QUrl &url, bool read)
{
    HelpFile file;
    if (!url.isLocalFile())
        return file;
    const QString path = url.toLocalFile();
    const QByteArray encoded = QFile::encodeName(path);
    struct stat info {
    };
    if (::stat(encoded.constData(), &info) != 0) {
        const int error = errno;
        if (!lexicallyInside(folder, path))
            return file;
        struct stat link {
        };
        const bool dangling = error == ENOENT && ::lstat(encoded.constData(), &link) == 0;
        file.state =
            error == ENOENT && !dangling ? HelpFileState::Missing : HelpFileState::Unreadable;
        file.error = qt_error_string(error);
        return file;
    }
    const QString real = QFileInfo(path).canonicalFilePath();
    if (realFolder.isEmpty() || !real.startsWith(realFolder + QLatin1Char('/'))) {
        file.error = QObject::tr("It lies outside the help folder.");
        return file;
    }
    file.state = HelpFileState::Unreadable;
    if (!S_ISREG(info.st_mode)) {
        file.error = QObject::tr("It is not a regular file.");
        return file;
    }
    // Opened without blocking and checked again by its descriptor, in case it was swapped since.
    const int fd = ::open(QFile::encodeName(real).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        file.error = qt_error_string(errno);
        return file;
    }
    QFile reader;
    if (!reader.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        file.error = reader.errorString();
        return file;
    }
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        file.error = QObject::tr("It is not a regular file.");
        return file;
    }
    if (info.st_size > MaxHelpFileSize) {
        file.error = QObject::tr("It is larger than 4 MB.");
        return file;
    }
    if (read) {
        file.bytes = reader.read(MaxHelpFileSize + 1);
        if (file.bytes.size() > MaxHelpFileSize) {
            file.bytes.clear();
            file.error = QObject::tr("It is larger than 4 MB.");
            return file;
        }
        file.state = file.bytes.isEmpty() ? HelpFileState::Empty : HelpFileState::Readable;
    } else {
        file.state = info.st_size == 0 ? HelpFileState::Empty : HelpFileState::Readable;
    }
    return file;
}

// What an image that is refused or cannot be decoded shows. It must not be null: for a null
// image the document would load the file by its name itself.
QImage noImage()
{
    QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Loads documents, style sheets and images only through openHelpFile. A refusal is an empty
// value, never a null one, for on a null value QTextDocument reads the file itself.
class folderBrowser final : public QTextBrowser
{
public:
    explicit folderBrowser(QWidget *parent) : QTextBrowser(parent) {}

    void setFolder(const QString &folder, const QString &realFolder)
    {
        folder_ = folder;
        realFolder_ = realFolder;
    }

    HelpFile open(const QUrl &url, bool read) const
    {
        return openHelpFile(folder_, realFolder_, url, read);
    }

    // The page a navigation could not load (Back and Forward load without asking the viewer).
    std::optional<std::pair<QUrl, HelpFile>> takeRefusedPage()
    {
        return std::exchange(refused_, {});
    }

    QVariant loadResource(int type, const QUrl &name) override
    {
        const QUrl url = name.isRelative() ? source().resolved(name) : name;
        HelpFile file = open(url, true);
        if (type == QTextDocument::ImageResource) {
            QImage image;
            if (file.state == HelpFileState::Readable)
                image.loadFromData(file.bytes);
            return image.isNull() ? noImage() : image;
        }
        if (type == QTextDocument::HtmlResource && file.state != HelpFileState::Readable)
            refused_.emplace(url, file);
        return file.bytes;
    }

private:
    QString folder_;
    QString realFolder_;
    std::optional<std::pair<QUrl, HelpFile>> refused_;
};

// The heading and detail of the problem page for a help file that cannot be shown.
std::pair<QString, QString> problemOf(const QString &file, const HelpFile &found)
{
    switch (found.state) {
    case HelpFileState::Missing:
        return {HelpViewer::tr("The help file was not found."), file};
    case HelpFileState::Empty:
        return {HelpViewer::tr("The help file is empty."), file};
    default:
        return {HelpViewer::tr("The help file could not be read."),
                file + QLatin1Char('\n') + found.error};
    }
}

folderBrowser *asFolderBrowser(QTextBrowser *browser)
{
    return static_cast<folderBrowser *>(browser);
}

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
        // After the browser is done with the page, so the problem replaces the empty page.
        if (auto refused = asFolderBrowser(browser_)->takeRefusedPage())
            QTimer::singleShot(
                0, this,
                [this, problem = problemOf(refused->first.toLocalFile(), refused->second)] {
                    showProblem(problem.first, problem.second);
                });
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
    asFolderBrowser(browser_)->setFolder(folder_, QFileInfo(folder_).canonicalFilePath());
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
    const HelpFile file = contentsFile_.isEmpty()
                              ? HelpFile{HelpFileState::Missing, {}, {}}
                              : asFolderBrowser(browser_)->open(contents_, false);
    if (file.state == HelpFileState::Readable)
        // The contents page is HTML whatever its name says, so the type is not left to the suffix.
        browser_->setSource(contents_, QTextDocument::HtmlResource);
    else
        showProblem(problemOf(contentsFile_, file));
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
    const HelpFile file = asFolderBrowser(browser_)->open(target, false);
    switch (file.state) {
    case HelpFileState::Readable:
        browser_->setSource(target, QTextDocument::HtmlResource);
        break;
    case HelpFileState::Outside:
        setNote(tr("Only pages of this help are opened here; this link was not followed: %1")
                    .arg(link.toDisplayString()));
        break;
    case HelpFileState::Missing:
        setNote(tr("This help page is missing: %1").arg(target.fileName()));
        break;
    default:
        showProblem(problemOf(target.toLocalFile(), file));
        break;
    }
}

void HelpViewer::showProblem(const std::pair<QString, QString> &problem)
{
    showProblem(problem.first, problem.second);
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

void HelpViewer::updateTitle()
{
    const QString title = browser_->documentTitle();
    setWindowTitle(title.isEmpty() ? tr("Velumo Help") : title);
}

} // namespace velumo
