#pragma once

// Random edits by keyboard, clipboard and input method, applied to a plain text area and to a
// PlainTextModel side by side; after every step the area's text, caret and selection must be
// the model's, and what it copies must be what the model copies.

#include <QString>

class QPlainTextEdit;

struct RandomEditRun {
    quint32 seed = 1;
    int steps = 1000;
    /// The most characters a paste may leave in the area.
    qsizetype bound = 0;
};

/// Empty when the area followed the model through every step; else where and how it parted.
QString runRandomEdits(QPlainTextEdit *area, const RandomEditRun &run);
