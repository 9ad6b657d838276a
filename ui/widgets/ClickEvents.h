#pragma once

#include <QObject>

class QWidget;

namespace velumo
{

// Classic click delivery for controls that are not buttons: a click on the
// release of a left press inside the control, and for a double-click a click
// then the double-click, with no further click on its release. The events
// stop at the control, so a click on a child never reaches its parent.
class ClickEvents : public QObject
{
    Q_OBJECT

public:
    explicit ClickEvents(QWidget *control);

Q_SIGNALS:
    void clicked();
    void doubleClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool pressed_ = false;
};

} // namespace velumo
