#pragma once

#include <QString>

#include <string_view>

namespace skarvel {

// Our texts are UTF-8 byte strings; Qt's are UTF-16.
inline QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace skarvel
