#pragma once

#include <utility>

#include <QUrl>
#include <QWidget>

class QLabel;
class QPushButton;
class QTextBrowser;

namespace velumo
{

// The program's own help window: shows the pages of one help folder and nothing else. It never
// fetches from the network and starts no other program; a link leading anywhere outside the
// folder is refused with a note under the page.
class HelpViewer : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(HelpViewer)

public:
    // The owner's viewer, built on first use. It is a separate window but a Qt child of the owner,
    // so the owner frees it.
    static HelpViewer *forOwner(QWidget *owner);
    // The owner's viewer if one was built, else nullptr.
    static HelpViewer *existingFor(QWidget *owner);

    explicit HelpViewer(QWidget *owner);

    // Shows the window, raised, at the help file's contents page; a file that cannot be read gives
    // a message in the page area instead.
    void showContents(const QString &helpFile);

    QTextBrowser *browser() const { return browser_; }
    // The note under the page ("" while there is none).
    QString note() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    // Gives the owner's window the keyboard back, which without a window
    // manager nothing else would do.
    void hideEvent(QHideEvent *event) override;

private:
    void placeBesideOwner();
    void openContentsPage();
    void followLink(const QUrl &link);
    void showProblem(const QString &heading, const QString &detail);
    void showProblem(const std::pair<QString, QString> &problem); // heading, detail
    void setNote(const QString &text);
    void updateTitle();

    QTextBrowser *browser_;
    QPushButton *back_;
    QPushButton *forward_;
    QPushButton *home_;
    QLabel *note_;
    QString folder_;       // absolute, clean; nothing whose real path is outside it is loaded
    QString contentsFile_; // as given
    QUrl contents_;
    bool placed_ = false;
};

} // namespace velumo
