#pragma once

#include <QLabel>

namespace velumo
{

// A picture drawn from the top-left corner of its box, unscaled. It is read
// when first shown: decoding loads Qt's image plugins, which a window that is
// built at start-up but opened later need not wait for.
class Image : public QLabel
{
    Q_OBJECT

public:
    explicit Image(const QString &source, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QString source_;
};

} // namespace velumo
