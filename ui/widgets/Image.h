#pragma once

#include <QIcon>
#include <QLabel>

namespace velumo
{

// A picture drawn from the top-left corner of its box, in the largest of its
// sizes that fits the box in device pixels and unscaled, so it is never cut;
// the smallest size shrinks to fit when even that is too large. The sizes are
// the files that source names, "*" standing for any text (":/a/icon-*.png"),
// held by a QIcon. The size is chosen here: QIcon would take the smallest size
// that covers the box and shrink it, the 32 x 32 picture into a 30 x 30 box
// rather than the 24 x 24 one whole. The files are read when the picture is
// first shown: decoding loads Qt's image plugins, which a window that is built
// at start-up but opened later need not wait for.
class Image : public QLabel
{
    Q_OBJECT

public:
    explicit Image(const QString &source, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QPixmap fittingPixmap(double ratio);

    QString source_;
    QIcon icon_;
    double shownRatio_ = 0.0;
};

} // namespace velumo
