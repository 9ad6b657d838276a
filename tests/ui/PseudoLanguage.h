#pragma once

#include <QTranslator>

namespace velumo
{

// A language made from the English texts, each widened by about 40 % with
// accented letters ("Clear" becomes "Çļéàŕ ŵéí"), so that every control shows
// where a longer translation would be cut. Placeholders (%1), accelerator
// marks (&) and line breaks stay as they are. Only the program's own texts
// change; Qt's keep their English.
class PseudoLanguage : public QTranslator
{
public:
    using QTranslator::QTranslator;

    static QString widened(const QString &english);

    QString translate(const char *context, const char *sourceText,
                      const char *disambiguation = nullptr, int n = -1) const override;
    bool isEmpty() const override { return false; }
};

} // namespace velumo
