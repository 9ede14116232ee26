// The More Info window.
#include "info/moreinfowindow.h"

#include "info/infolayout.h"
#include "info/moreinfotextbox.h"
#include "platform/translations.h"


QString MoreInfoWindow::noticeText()
{
    return resourceText(Translations::localizedResource(QStringLiteral(":/info/notice.txt")));
}

MoreInfoWindow::MoreInfoWindow(QWidget *parent)
    : InfoTextWindow(QStringLiteral("frm_MoreInfo"), tr("More Info"), InfoLayout::MoreInfo::frm_MoreInfo,
                     parent)
{
    txt_MoreInfo = new MoreInfoTextBox(this);
    // With no scroll bar, the font test checks total height too.
    setUpTextBox(txt_MoreInfo, QStringLiteral("txt_MoreInfo"), InfoLayout::MoreInfo::txt_MoreInfo, noticeText(),
                 Qt::ScrollBarAlwaysOff);
    // Must follow setUpTextBox, whose setReadOnly call resets the flags.
    txt_MoreInfo->setReadOnlyByKeys();
    txt_MoreInfo->KeyPress = [this](int &KeyAscii) { txt_MoreInfo_KeyPress(KeyAscii); };
    txt_MoreInfo->MouseMove = [this] { txt_MoreInfo_MouseMove(); };
    txt_MoreInfo->GotFocus = [this] { txt_MoreInfo_GotFocus(); };
}

void MoreInfoWindow::txt_MoreInfo_GotFocus()
{
}

void MoreInfoWindow::txt_MoreInfo_KeyPress(int &KeyAscii)
{
    // Zero makes the box swallow the key, select-all and copy included; arrow keys carry no
    // character and bypass this.
    KeyAscii = 0;
}

void MoreInfoWindow::txt_MoreInfo_MouseMove()
{
    // textCursor returns a copy, so setTextCursor must put it back; the caret stays where the drag
    // left it.
    QTextCursor cursor = txt_MoreInfo->textCursor();
    cursor.clearSelection();
    txt_MoreInfo->setTextCursor(cursor);
}
