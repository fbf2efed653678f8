// Draws the set-up sketch and the format diagram (each at every scale the
// program stores: name.jpg at 1, name@<scale>x.jpg at the others) and the program icon into the picture
// directory, and the icon for the desktop's icon theme (hicolor/<N>x<N>/apps/skarvel.png and
// hicolor/scalable/apps/skarvel.svg) into the icon directory: the source
// directories when run through the draw_pictures target. Not part of the
// calculator.

#include "calculator/pictures/drawing/drawings.h"
#include "calculator/pictures/drawing/jpeg_encoder.h"
#include "calculator/pictures/picture_data.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>

namespace {

// High enough that 1-pixel lines stay crisp and the blank gaps stay blank.
constexpr int Quality = 95;

// The sizes of the theme icon besides the scalable one.
constexpr int ThemeIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

bool Write(const QDir& directory, const QString& name, const QByteArray& bytes)
{
    if (!directory.mkpath(QFileInfo(directory.filePath(name)).path())) {
        std::fprintf(stderr, "cannot make the directory for %s\n", qPrintable(name));
        return false;
    }
    QFile file(directory.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
        return false;
    }
    std::printf("%s: %lld bytes\n", qPrintable(file.fileName()), static_cast<long long>(bytes.size()));
    return true;
}

QByteArray Png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PICTURE_DIRECTORY ICON_DIRECTORY\n", argv[0]);
        return 2;
    }
    // Fonts need a GUI application; no screen is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QDir pictures(QString::fromLocal8Bit(argv[1]));
    const QDir icons(QString::fromLocal8Bit(argv[2]));

    using namespace skarvel::drawing;
    bool written = Write(pictures, "program_icon.png", Png(DrawProgramIcon())) &&
                   Write(icons, "hicolor/scalable/apps/skarvel.svg", ThemeIconSvg());
    for (const double scale : skarvel::PictureScales) {
        const QString suffix = scale == 1.0 ? QString() : QStringLiteral("@%1x").arg(scale);
        written =
            written &&
            Write(pictures, "setup_sketch" + suffix + ".jpg", EncodeJfif(DrawSetupSketch(scale), Quality)) &&
            Write(pictures, "format_diagram" + suffix + ".jpg",
                  EncodeJfif(DrawFormatDiagram(scale), Quality));
    }
    for (const int size : ThemeIconSizes) {
        const QString name = QStringLiteral("hicolor/%1x%1/apps/skarvel.png").arg(size);
        written = written && Write(icons, name, Png(DrawThemeIcon(size)));
    }
    return written ? 0 : 1;
}
