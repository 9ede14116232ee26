// The modal scope.
#include "platform/modalscope.h"

#include "platform/leaving.h"

#include <QApplication>

// Pairs modalEntered() with modalLeft() on every way out of a block, early returns included, and
// picks the parent for nested dialogs.
ModalScope::ModalScope(Leaving &leaving)
    : m_leaving(leaving)
{
    m_leaving.modalEntered();
}

ModalScope::~ModalScope()
{
    m_leaving.modalLeft();
}

QWidget *ModalScope::parentFor(QWidget *mainWindow)
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    return mainWindow;
}
