// The icon files that are installed are the drawing the program makes: a
// change of design that was not saved again with drawart shows here.
#include "resources/artwork/artwork.h"

#include <QDir>
#include <QImage>
#include <QTest>

class TestArtwork : public QObject
{
    Q_OBJECT

private slots:
    void committedIconIsTheDrawing_data();
    void committedIconIsTheDrawing();
    void noIconFileBesideTheSizes();
};

namespace {

QList<int> iconSizes()
{
    QList<int> sizes;
    for (const QString &size : QStringLiteral(SPELLART_ICON_SIZES).split(QLatin1Char(',')))
        sizes << size.toInt();
    return sizes;
}

QString iconFile(int size)
{
    return QStringLiteral("spellart-%1.png").arg(size);
}

} // namespace

void TestArtwork::committedIconIsTheDrawing_data()
{
    QTest::addColumn<int>("size");
    for (int size : iconSizes())
        QTest::addRow("%d", size) << size;
}

// Pixels, not bytes: another zlib may pack the same picture otherwise.
void TestArtwork::committedIconIsTheDrawing()
{
    QFETCH(int, size);
    const QImage committed = QImage(QStringLiteral(SPELLART_ICON_DIR "/") + iconFile(size))
                                 .convertToFormat(QImage::Format_ARGB32);
    QVERIFY2(!committed.isNull(), qPrintable(iconFile(size)));
    const QImage drawn = Artwork::icon(size).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(committed.size(), QSize(size, size));
    QCOMPARE(drawn.size(), committed.size());
    int differing = 0;
    QPoint first(-1, -1);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            if (drawn.pixel(x, y) != committed.pixel(x, y)) {
                if (!differing++)
                    first = QPoint(x, y);
            }
        }
    }
    QVERIFY2(differing == 0,
             qPrintable(QStringLiteral("%1 pixels differ, the first at %2,%3: run spellart_drawart")
                            .arg(differing)
                            .arg(first.x())
                            .arg(first.y())));
}

// A file of a size no longer drawn would go stale unseen.
void TestArtwork::noIconFileBesideTheSizes()
{
    QStringList expected;
    for (int size : iconSizes())
        expected << iconFile(size);
    expected.sort();
    QCOMPARE(QDir(QStringLiteral(SPELLART_ICON_DIR)).entryList(QDir::Files, QDir::Name), expected);
}

QTEST_MAIN(TestArtwork)
#include "tst_artwork.moc"
