// The accessible interfaces of our own widgets: each factory is installed the
// first time a widget of its kind is made, and only then, since Qt asks every
// installed factory in turn for every object a screen reader looks at.
#pragma once

#include <QAccessible>

template<QAccessible::InterfaceFactory Factory>
void installAccessibleFactoryOnce()
{
    static const bool installed = (QAccessible::installFactory(Factory), true);
    Q_UNUSED(installed);
}
