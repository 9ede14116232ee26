// The More Info window.
#include "info/moreinfowindow.h"

#include "info/infofont.h"
#include "info/infolayout.h"
#include "info/moreinfotextbox.h"

#include <QFile>

QString MoreInfoWindow::noticeText()
{
    QFile file(QStringLiteral(":/info/notice.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The box breaks lines at line feeds only, and the file's last line break
    // would show as an empty line at the end.
    QString text = QString::fromUtf8(file.readAll()).remove(QLatin1Char('\r'));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

MoreInfoWindow::MoreInfoWindow(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
{
    using namespace InfoLayout::MoreInfo;
    setObjectName(QStringLiteral("frm_MoreInfo"));
    setWindowTitle(QStringLiteral("More Info"));
    // A sizable frame; the text box keeps its design size whatever the size.
    setGeometry(frm_MoreInfo);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0x000080));
    setPalette(palette);

    txt_MoreInfo = new MoreInfoTextBox(this);
    txt_MoreInfo->setObjectName(QStringLiteral("txt_MoreInfo"));
    txt_MoreInfo->setGeometry(InfoLayout::MoreInfo::txt_MoreInfo);
    txt_MoreInfo->setFont(InfoFont::sansSerif(8.25));
    txt_MoreInfo->setReadOnly(true);
    txt_MoreInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txt_MoreInfo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txt_MoreInfo->document()->setDocumentMargin(2);
    txt_MoreInfo->setPlainText(noticeText());
    txt_MoreInfo->KeyPress = [this](int &KeyAscii) { txt_MoreInfo_KeyPress(KeyAscii); };
    txt_MoreInfo->MouseMove = [this] { txt_MoreInfo_MouseMove(); };
    txt_MoreInfo->GotFocus = [this] { txt_MoreInfo_GotFocus(); };
}

void MoreInfoWindow::txt_MoreInfo_GotFocus()
{
}

void MoreInfoWindow::txt_MoreInfo_KeyPress(int &KeyAscii)
{
    KeyAscii = 0;
}

void MoreInfoWindow::txt_MoreInfo_MouseMove()
{
    QTextCursor cursor = txt_MoreInfo->textCursor();
    cursor.clearSelection();
    txt_MoreInfo->setTextCursor(cursor);
}
