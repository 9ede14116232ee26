// The How To window.
#include "info/howtowindow.h"

#include "info/infofont.h"
#include "info/infolayout.h"

#include <QFile>
#include <QPlainTextEdit>

QString HowToWindow::helpText()
{
    QFile file(QStringLiteral(":/info/howto.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The box breaks lines at line feeds only, and the file's last line break
    // would show as an empty line at the end.
    QString text = QString::fromUtf8(file.readAll()).remove(QLatin1Char('\r'));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

HowToWindow::HowToWindow(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
{
    using namespace InfoLayout::HowTo;
    setObjectName(QStringLiteral("frm_HowTo"));
    setWindowTitle(QStringLiteral("Spellart How To"));
    // A sizable frame; the text box keeps its design size whatever the size.
    setGeometry(frm_HowTo);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0x000080));
    setPalette(palette);

    txt_HowTo = new QPlainTextEdit(this);
    txt_HowTo->setObjectName(QStringLiteral("txt_HowTo"));
    txt_HowTo->setGeometry(InfoLayout::HowTo::txt_HowTo);
    txt_HowTo->setFont(InfoFont::sansSerif(8.25));
    txt_HowTo->setReadOnly(true);
    txt_HowTo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    txt_HowTo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txt_HowTo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txt_HowTo->document()->setDocumentMargin(2);
    txt_HowTo->setPlainText(helpText());
    txt_HowTo->moveCursor(QTextCursor::Start);
}
