#pragma once

#include <QString>
#include <QtGlobal>
#include <QWidget>

namespace velumo::bench
{

// A control of the window by its object name; a benchmark of a missing one would measure
// nothing, so it stops instead.
template <class T> T *find(QWidget *window, const char *name)
{
    auto *w = window->findChild<T *>(QString::fromLatin1(name));
    if (w == nullptr)
        qFatal("no control %s of the expected kind", name);
    return w;
}

} // namespace velumo::bench
