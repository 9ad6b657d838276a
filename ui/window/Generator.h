#pragma once

#include "core/CodeGen.h"

#include <QObject>

class QComboBox;
class QRadioButton;

namespace velumo
{

class CodeArea;
class PageColors;
struct FieldTexts;
struct MainWindowControls;

// The generation options, the CSS list, the three buttons and the output
// area: what is generated, and where the code goes.
class Generator : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(Generator)

public:
    // Takes its controls from the window's; the list starts at the complete
    // CSS set. The sample colors are read from colors at each generation.
    Generator(const MainWindowControls &controls, const PageColors *colors, QObject *parent);

    // Writes the code of the chosen option for the mixer's field texts and the
    // page's sample colors into the output area.
    void generate(const FieldTexts &fields);

    // Tabs every eight columns of the output area's font, so the rules of the
    // complete CSS set line up; it loads that font, so it waits for the first frame.
    void setTabStops();

Q_SIGNALS:
    // The Generate button asks for the fields.
    void generateClicked();

private:
    void simpleOptionClicked();
    void bodyOptionClicked();
    void cssOptionClicked();
    void copyButtonClicked();
    void clearButtonClicked();

    const PageColors *colors_;
    QRadioButton *simpleOption_;
    QRadioButton *bodyOption_;
    QRadioButton *cssOption_;
    QComboBox *cssPropertyList_;
    CodeArea *outputArea_;
};

} // namespace velumo
