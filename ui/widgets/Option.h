#pragma once

#include <QRadioButton>

namespace velumo
{

// An option that a click anywhere in its box chooses, as in a classic dialog;
// Qt's radio button answers only on its indicator and caption.
class Option : public QRadioButton
{
    Q_OBJECT

public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint &pos) const override;
};

} // namespace velumo
