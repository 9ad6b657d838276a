#pragma once

#include <QStatusBar>

class QLabel;

namespace velumo
{

// A status bar showing one simple text that stays until replaced. It keeps
// the desktop's status-bar font, not its window's, and follows changes of it.
class StatusBar : public QStatusBar
{
    Q_OBJECT

public:
    explicit StatusBar(QWidget *parent = nullptr);

    QString simpleText() const;
    void setSimpleText(const QString &text);

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void useDesktopFont();

    QLabel *text_;
    bool desktopFontSet_ = false;
};

} // namespace velumo
