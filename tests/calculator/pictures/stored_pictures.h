#pragma once

#include "calculator/pictures/picture_data.h"

#include <utility>
#include <vector>

namespace skarvel::test {

// Every stored picture: each picture at each of the stored scales.
inline std::vector<std::pair<Picture, double>> StoredPictures()
{
    std::vector<std::pair<Picture, double>> stored;
    for (const Picture picture : {Picture::SetupSketch, Picture::FormatDiagram}) {
        for (const double scale : PictureScales)
            stored.emplace_back(picture, scale);
    }
    return stored;
}

} // namespace skarvel::test
