// The shared set-up of the two text windows.
#include "info/infotextwindow.h"

#include "platform/classicfonts.h"

#include <QFile>
#include <QPlainTextEdit>

InfoTextWindow::InfoTextWindow(const QString &objectName, const QString &title, const QRect &geometry,
                               QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(objectName);
    setWindowTitle(title);
    setGeometry(geometry);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0x000080));
    setPalette(palette);
}

QString InfoTextWindow::resourceText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The box breaks lines at line feeds only, and the file's last line break
    // would show as an empty line at the end.
    QString text = QString::fromUtf8(file.readAll()).remove(QLatin1Char('\r'));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

void InfoTextWindow::setUpTextBox(QPlainTextEdit *box, const QString &objectName, const QRect &geometry,
                                  const QString &text)
{
    box->setObjectName(objectName);
    box->setGeometry(geometry);
    box->setFont(ClassicFonts::sansSerif(8.25));
    box->setReadOnly(true);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->document()->setDocumentMargin(2);
    box->setPlainText(text);
}
