// The program's leaving on a request from outside: every modal dialog and
// window open then is closed as the player would leave it, any opened later
// closes at once, and the exit runs once the handlers that waited in them
// have returned.
#pragma once

#include <QObject>

#include <functional>

class Leaving : public QObject
{
public:
    explicit Leaving(QObject *parent = nullptr);

    bool isLeaving() const { return m_leaving; }
    // Later requests are ignored; `exit` runs at once when nothing modal is open.
    void leave(std::function<void()> exit);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class ModalScope;
    void modalEntered() { ++m_modalDepth; }
    void modalLeft();
    void closeModalWindows();
    void runExit();

    int m_modalDepth = 0; // modal calls now waiting in their event loops
    bool m_leaving = false;
    std::function<void()> m_exit;
};
