#pragma once

#include <QStatusBar>

class QLabel;

namespace velumo
{

// A status bar showing one simple text that stays until replaced. It keeps
// the desktop's status-bar font, not its window's, and follows changes of it.
// A text too wide for it is shortened where it quotes ("..."): the quoted part
// comes from outside and may be any length, our own words around it stay whole;
// assistive tools always read the whole text. Docked at the bottom of its
// parent, it grows to hold a line of a font taller than it was laid out for,
// and the parent grows with it, so that no control above it moves or is covered.
class StatusBar : public QStatusBar
{
    Q_OBJECT

public:
    explicit StatusBar(QWidget *parent = nullptr);

    /// The text as set, before any shortening.
    QString simpleText() const;
    void setSimpleText(const QString &text);

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void useDesktopFont();
    void showFitted();
    void holdALine(const QFont &font);

    QLabel *text_;
    QString fullText_;
    bool desktopFontSet_ = false;
    // The height it was laid out with (0 until then), and the one it took to hold a line.
    int laidOutHeight_ = 0;
    int heldHeight_ = 0;
};

} // namespace velumo
