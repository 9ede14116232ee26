// The How To window.
#include "info/howtowindow.h"

#include "info/infolayout.h"
#include "platform/translations.h"

#include <QPlainTextEdit>

QString HowToWindow::helpText()
{
    return resourceText(Translations::localizedResource(QStringLiteral(":/info/howto.txt")));
}

HowToWindow::HowToWindow(QWidget *parent)
    : InfoTextWindow(QStringLiteral("frm_HowTo"), tr("Spellart How To"), InfoLayout::HowTo::frm_HowTo,
                     parent)
{
    txt_HowTo = new QPlainTextEdit(this);
    // With the scroll bar always on, the font is fitted to line width alone; text too tall
    // scrolls.
    setUpTextBox(txt_HowTo, QStringLiteral("txt_HowTo"), InfoLayout::HowTo::txt_HowTo, helpText(),
                 Qt::ScrollBarAlwaysOn);
    // Comes after setUpTextBox, whose setReadOnly call resets these flags to mouse selection; keys
    // can now move the caret and select.
    txt_HowTo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    txt_HowTo->moveCursor(QTextCursor::Start);
}
