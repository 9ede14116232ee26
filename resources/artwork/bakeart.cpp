// Writes the icon, in the sizes the program gives its windows, as C++ arrays
// of pixels, built into the program: decoding or drawing them at every start
// cost more than anything else before the window could be shown.
// bakeart <output .cpp>
#include "resources/artwork/artwork.h"

#include <QFile>
#include <QTextStream>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: bakeart <output .cpp>\n");
        return 2;
    }
    QString text;
    QTextStream out(&text);
    out << "// Written by bakeart from Artwork::icon at build time.\n"
           "#include \"resources/artwork/artwork.h\"\n\n"
           "namespace {\n\n";
    for (int size : Artwork::BakedIconSizes) {
        const QImage image = Artwork::icon(size).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        out << "const quint32 icon" << size << "[] = {";
        for (int y = 0; y < size; ++y) {
            const auto *line = reinterpret_cast<const quint32 *>(image.constScanLine(y));
            for (int x = 0; x < size; ++x)
                out << ((x % 8) ? " " : "\n    ") << "0x" << QString::number(line[x], 16) << "u,";
        }
        out << "\n};\n\n";
    }
    out << "} // namespace\n\n"
           "QImage Artwork::bakedIcon(int size)\n{\n"
           "    const quint32 *pixels = nullptr;\n"
           "    switch (size) {\n";
    for (int size : Artwork::BakedIconSizes)
        out << "    case " << size << ":\n        pixels = icon" << size << ";\n        break;\n";
    out << "    default:\n        return icon(size);\n    }\n"
           "    return QImage(reinterpret_cast<const uchar *>(pixels), size, size, size * 4,\n"
           "                  QImage::Format_ARGB32_Premultiplied);\n}\n";
    out.flush();
    const QByteArray bytes = text.toUtf8();
    // Left alone when unchanged, so that nothing is compiled again.
    QFile existing(QString::fromLocal8Bit(argv[1]));
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes)
        return 0;
    existing.close();
    QFile file(QString::fromLocal8Bit(argv[1]));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() ? 0 : 1;
}
