#pragma once

#include <QObject>

class QColor;

namespace velumo
{

// One way of taking a color from the screen. After start() it reports
// exactly one of picked or nothingPicked, unless cancel() comes first.
class ColorPickMethod : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void start() = 0;
    // Ends a pick in progress without a report.
    virtual void cancel() = 0;

Q_SIGNALS:
    void picked(const QColor &color);
    // The color the pointer is on while the pick goes on, where the method shows it.
    void aimed(const QColor &color);
    // why: a phrase that follows "Nothing picked: ".
    void nothingPicked(const QString &why);
};

} // namespace velumo
