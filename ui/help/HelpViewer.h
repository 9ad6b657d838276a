#pragma once

#include <QUrl>
#include <QWidget>

class QLabel;
class QPushButton;
class QTextBrowser;

namespace velumo
{

// The program's own help window: shows the help pages built into the program and nothing else.
// Every other URL is refused before anything is read: it never opens a file, never fetches from
// the network and starts no other program. A link leading elsewhere gets a note under the page.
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

    // Shows the window, raised, at the help file's contents page. A help file that is not a page
    // of the built-in help gives a message in the page area instead.
    void showContents(const QString &helpFile);

    QTextBrowser *browser() const { return browser_; }
    // The note under the page ("" while there is none).
    QString note() const;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // Gives the owner's window the keyboard back, which without a window
    // manager nothing else would do.
    void hideEvent(QHideEvent *event) override;

private:
    void placeBesideOwner();
    void openContentsPage();
    void followLink(const QUrl &link);
    void showProblem(const QString &heading, const QString &detail);
    void setNote(const QString &text);
    void updateTitle();

    QTextBrowser *browser_;
    QPushButton *back_;
    QPushButton *forward_;
    QPushButton *home_;
    QLabel *note_;
    QString contentsFile_; // as given
    QUrl contents_;
    bool placed_ = false;
};

} // namespace velumo
