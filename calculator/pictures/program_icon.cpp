/*
 * Decodes the embedded PNG afresh at each call; QPixmap needs the QGuiApplication to exist before
 * the first one.
 */
#include "calculator/pictures/program_icon.h"

#include "calculator/pictures/picture_data.h"

#include <QImage>
#include <QPixmap>

namespace skarvel {

QIcon ProgramIcon()
{
    const std::span<const unsigned char> png = ProgramIconBytes();
    return QIcon(QPixmap::fromImage(QImage::fromData(png.data(), static_cast<int>(png.size()), "PNG")));
}

} // namespace skarvel
