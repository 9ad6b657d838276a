#pragma once

#include "ui/controls/ControlTable.h"
#include "ui/controls/Events.h"

#include <memory>
#include <span>

#include <QKeyCombination>
#include <QMainWindow>

class QAction;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTextEdit;

namespace velumo
{

class Label;
class Panel;
class ScrollBar;
class StatusBar;
class TForm2;

// The main window: the colour mixer, the sample page, the generation options
// and the output area. Its state lives in its controls.
class TForm1 : public QMainWindow
{
    Q_OBJECT

public:
    // Lays the window out for the given resolution (see TLayoutScale).
    explicit TForm1(double dpi, QWidget *parent = nullptr);
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // The About box that Help > About... shows, a window of its own laid out
    // like this one. Built when first asked for, which keeps it off start-up.
    TForm2 &AboutBox();

    using THandler = void (TForm1::*)();

    struct TEventRow {
        const char *control;
        TEvent event;
        THandler handler;
    };

    struct TMenuRow {
        const char *menuName;
        const char *menuText;
        const char *name;
        const char *text;
        QKeyCombination shortcut;
        THandler handler;
    };

    static std::span<const TControlRow> ControlTable();
    static std::span<const TEventRow> EventTable();
    static std::span<const TMenuRow> MenuTable();
    static std::span<const char *const> TabOrder();

private:
    void BuildMenu();
    void BindControls(const TBuiltControls &controls);
    void ConnectEvents(const TBuiltControls &controls);
    void SetTabOrder(const TBuiltControls &controls);

    void FormCreate();
    void Exit1Click();

    // Colour mixer
    void ScrollBar1Change();
    void ScrollBar2Change();
    void ScrollBar3Change();
    void RedChChange();
    void GreenChChange();
    void BlueChChange();
    void SliderChanged(const QScrollBar *slider, QLineEdit *field);
    void FieldChanged(QLineEdit *field, QScrollBar *slider);

    // Sample page
    void Panel1Click();
    void Panel1DblClick();
    void Label1Click();
    void Label1DblClick();
    void Label2Click();
    void Label2DblClick();
    void Label3Click();
    void Label3DblClick();
    void Label4Click();
    void Label4DblClick();
    void Label5Click();
    void Label5DblClick();

    // Generation and output
    void optSimpleGenClick();
    void optBodyGenClick();
    void optCSSGenClick();
    void btnGenerateClick();
    void Button1Click();
    void Button2Click();

    // Help
    void Contents1Click();
    void About2Click();

    Label *ColorDisplay = nullptr;
    QTextEdit *ResText = nullptr;
    QPushButton *btnGenerate = nullptr;
    Panel *Panel1 = nullptr;
    Label *Label1 = nullptr;
    Label *Label2 = nullptr;
    Label *Label3 = nullptr;
    Label *Label4 = nullptr;
    Label *Label5 = nullptr;
    QRadioButton *optSimpleGen = nullptr;
    QRadioButton *optBodyGen = nullptr;
    QRadioButton *optCSSGen = nullptr;
    QComboBox *CSSMode = nullptr;
    ScrollBar *ScrollBar1 = nullptr;
    ScrollBar *ScrollBar2 = nullptr;
    ScrollBar *ScrollBar3 = nullptr;
    QLineEdit *RedCh = nullptr;
    QLineEdit *GreenCh = nullptr;
    QLineEdit *BlueCh = nullptr;
    StatusBar *StatusBar1 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;

    double dpi_;
    std::unique_ptr<TForm2> Form2;
};

} // namespace velumo
