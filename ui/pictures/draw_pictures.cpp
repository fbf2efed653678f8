// Draws the set-up sketch, the format diagram and the program icon and writes
// them into the directory given as the only argument (the source directory
// when run through the draw_pictures target). Not part of the calculator.

#include "drawing/drawings.h"
#include "drawing/jpeg_encoder.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>

namespace {

// High enough that 1-pixel lines stay crisp and the blank gaps stay blank.
constexpr int kQuality = 95;

bool Write(const QDir& directory, const char* name, const QByteArray& bytes)
{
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
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIRECTORY\n", argv[0]);
        return 2;
    }
    // Fonts need a GUI application; no screen is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QDir directory(QString::fromLocal8Bit(argv[1]));

    using namespace skarvel::drawing;
    const bool written = Write(directory, "setup_sketch.jpg", EncodeJfif(DrawSetupSketch(), kQuality)) &&
                         Write(directory, "format_diagram.jpg", EncodeJfif(DrawFormatDiagram(), kQuality)) &&
                         Write(directory, "program_icon.png", Png(DrawProgramIcon()));
    return written ? 0 : 1;
}
