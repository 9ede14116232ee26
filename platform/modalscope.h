// Windows shown modally: every call that waits in a modal event loop holds a
// scope for that time, so that leaving knows when the last of them returned.
#pragma once

class Leaving;
class QWidget;

class ModalScope
{
public:
    explicit ModalScope(Leaving &leaving);
    ~ModalScope();
    ModalScope(const ModalScope &) = delete;
    ModalScope &operator=(const ModalScope &) = delete;

    // The window a modal window stands over: the modal one now open, or else
    // the main window.
    static QWidget *parentFor(QWidget *mainWindow);

private:
    Leaving &m_leaving;
};
