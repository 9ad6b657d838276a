#pragma once

#include <array>
#include <span>

class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;

namespace velumo
{

class CodeArea;
struct ControlRow;
class Label;
class LayoutScale;
class Option;
class Panel;
class ScrollBar;
class StatusBar;

// Every control of the main window, in the order its control table makes
// them; each named, for findChild, as its member is.
struct MainWindowControls {
    Label *swatch;
    CodeArea *outputArea;
    QPushButton *generateButton;
    Panel *samplePage;
    Label *normalLinkSample;
    Label *visitedLinkSample;
    Label *activeLinkSample;
    Label *hoverLinkSample;
    Label *plainTextSample;
    Panel *optionsPanel;
    Option *simpleOption;
    Option *bodyOption;
    Option *cssOption;
    QComboBox *cssPropertyList;
    Panel *mixerPanel;
    Label *redCaption;
    Label *greenCaption;
    Label *blueCaption;
    ScrollBar *redSlider;
    QLineEdit *redField;
    ScrollBar *greenSlider;
    ScrollBar *blueSlider;
    QLineEdit *greenField;
    QLineEdit *blueField;
    StatusBar *statusBar;
    QPushButton *copyButton;
    QPushButton *clearButton;
};

// The main window's control table: the designed boxes at 120 dpi and their
// captions in English, the translation context being "velumo::MainWindow".
std::span<const ControlRow> mainWindowControlTable();

// Builds the main window's controls into its client area, laid out at 120 dpi
// and scaled.
MainWindowControls buildMainWindowControls(QWidget *client, const LayoutScale &scale);

// The controls that take the focus, in Tab order.
std::array<QWidget *, 14> mainWindowTabOrder(const MainWindowControls &controls);

} // namespace velumo
