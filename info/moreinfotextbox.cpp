// The More Info window's text box.
#include "info/moreinfotextbox.h"

#include <QKeyEvent>

MoreInfoTextBox::MoreInfoTextBox(QWidget *parent)
    : QPlainTextEdit(parent)
{
    // Mouse moves arrive with no button held, too.
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    setAccessibleName(tr("Notice"));
}

void MoreInfoTextBox::setReadOnlyByKeys()
{
    // A caret that the arrow keys move, so that a screen reader reads the
    // notice line by line.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void MoreInfoTextBox::keyPressEvent(QKeyEvent *event)
{
    // Escape belongs to the window, which it closes.
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    // A key that types a character, control characters included, reaches
    // the handler; the shortcuts that would select or copy count as typed.
    const QString text = event->text();
    int KeyAscii = 0;
    if (!text.isEmpty())
        KeyAscii = text.at(0).unicode();
    else if (event->matches(QKeySequence::SelectAll) || event->matches(QKeySequence::Copy))
        KeyAscii = event->key();
    if (KeyAscii == 0) {
        QPlainTextEdit::keyPressEvent(event);
        // The caret moves; nothing is selected by keys either.
        QTextCursor cursor = textCursor();
        if (cursor.hasSelection()) {
            cursor.clearSelection();
            setTextCursor(cursor);
        }
        return;
    }
    if (KeyPress)
        KeyPress(KeyAscii);
    if (KeyAscii == 0) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void MoreInfoTextBox::mouseMoveEvent(QMouseEvent *event)
{
    QPlainTextEdit::mouseMoveEvent(event);
    if (MouseMove)
        MouseMove();
}

void MoreInfoTextBox::focusInEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusInEvent(event);
    if (GotFocus)
        GotFocus();
}
