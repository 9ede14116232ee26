// The message box widening.
#include "platform/messagebox.h"

#include <QEvent>
#include <QFontDatabase>
#include <QScreen>

#include <algorithm>

namespace {

// What a title bar holds besides the title: the window icon and up to three
// buttons, with the spacing between them, on the common desktops.
constexpr int TitleBarButtons = 120;
// The title fonts of the common desktops are up to this size, and bold.
constexpr double TitleBarPoints = 11;

} // namespace

int MessageBox::titleBarWidth(const QString &title)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    if (font.pointSizeF() < TitleBarPoints)
        font.setPointSizeF(TitleBarPoints);
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title) + TitleBarButtons;
}

int MessageBox::titleWidthOnScreen(const QWidget &window)
{
    int needed = titleBarWidth(window.windowTitle());
    if (const QScreen *screen = window.screen())
        needed = std::min(needed, screen->availableGeometry().width());
    return needed;
}

// A message box sizes itself to its text and buttons whenever it lays itself
// out; this one is then widened as far as its title needs.
void MessageBox::showEvent(QShowEvent *event)
{
    QMessageBox::showEvent(event);
    widen();
}

bool MessageBox::event(QEvent *event)
{
    const bool done = QMessageBox::event(event);
    if (event->type() == QEvent::LayoutRequest)
        widen();
    return done;
}

void MessageBox::widen()
{
    const int needed = titleWidthOnScreen(*this);
    if (width() < needed)
        setFixedSize(needed, height());
}
