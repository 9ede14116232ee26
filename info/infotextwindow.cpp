// The shared set-up of the two text windows.
#include "info/infotextwindow.h"

#include "platform/background.h"
#include "platform/classicfonts.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QTextLayout>

#include <algorithm>

namespace {

// Whether every line of the text stays one line in the box, and, for a box
// without a scroll bar, whether all of them show at once.
bool linesFit(const QPlainTextEdit *box, const QStringList &lines, const QFont &font)
{
    const qreal margin = box->document()->documentMargin();
    int width = box->width() - 2 * box->frameWidth();
    if (box->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn)
        width -= box->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, box->verticalScrollBar());
    // As the box lays its lines out, less the text cursor's width.
    const qreal lineWidth = width - 2 * margin - 1;
    for (const QString &line : lines) {
        QTextLayout layout(line, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine())
            l.setLineWidth(lineWidth);
        layout.endLayout();
        if (layout.lineCount() > 1)
            return false;
    }
    if (box->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        return true;
    const int height = box->height() - 2 * box->frameWidth();
    return lines.size() * QFontMetricsF(font).lineSpacing() + 2 * margin <= height;
}

} // namespace

InfoTextWindow::InfoTextWindow(const QString &objectName, const QString &title, const QRect &geometry,
                               QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(objectName);
    setWindowTitle(title);
    setGeometry(geometry);
    setFont(ClassicFonts::sansSerif(8.25));
    setBackground(this, 0x000080);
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
                                  const QString &text, Qt::ScrollBarPolicy verticalScrollBar)
{
    box->setObjectName(objectName);
    box->setGeometry(geometry);
    box->setReadOnly(true);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setVerticalScrollBarPolicy(verticalScrollBar);
    box->document()->setDocumentMargin(2);
    // The lines are broken by hand, to be read as they stand: the largest
    // size at which none of them wraps, and all show where nothing scrolls.
    const QStringList lines = text.split(QLatin1Char('\n'));
    box->setFont(ClassicFonts::largestFitting(ClassicFonts::sansSerif(8.25),
                                              [&](const QFont &font) { return linesFit(box, lines, font); }));
    box->setPlainText(text);
}
