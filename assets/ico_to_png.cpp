// A build-time helper: writes the image of one size from an icon file as a PNG, so that the
// game and the desktop's menu can use the icon without an ICO reader.
//
//   ico_to_png ICON SIZE OUT.png
// Takes the image of exactly SIZE x SIZE pixels when the icon holds one, else the largest
// image scaled to that size.
#include <QCoreApplication>
#include <QImage>
#include <QImageReader>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);  // lets the image reader find its format plugins
    if (argc != 4) {
        std::fprintf(stderr, "usage: ico_to_png ICON SIZE OUT.png\n");
        return 2;
    }
    const int size = QString::fromLocal8Bit(argv[2]).toInt();
    QImageReader reader(QString::fromLocal8Bit(argv[1]));
    QImage chosen;
    do {
        const QImage image = reader.read();
        if (image.isNull())
            break;
        if (image.width() == size && image.height() == size) {
            chosen = image;
            break;
        }
        if (chosen.isNull() || image.width() > chosen.width())
            chosen = image;
    } while (reader.jumpToNextImage());
    if (chosen.isNull()) {
        std::fprintf(stderr, "ico_to_png: cannot read %s: %s\n", argv[1],
                     qPrintable(reader.errorString()));
        return 1;
    }
    if (chosen.size() != QSize(size, size))
        chosen = chosen.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (!chosen.convertToFormat(QImage::Format_ARGB32).save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::fprintf(stderr, "ico_to_png: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
