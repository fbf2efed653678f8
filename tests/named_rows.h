#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace skarvel::test {

// Names each row of a TEST_P table by its `name` field (letters, digits and
// underscores), so that every row runs, and fails, under its own name.
struct RowName {
    template <class Row> std::string operator()(const ::testing::TestParamInfo<Row>& row) const
    {
        return std::string(row.param.name);
    }
};

// A row name from the row's number and a text that tells the row, every
// character a test name cannot hold written as '_': row 7 of "1.5,3" is
// "7_1_5_3".
inline std::string NumberedName(std::size_t index, std::string_view text)
{
    std::string name = std::to_string(index) + '_';
    for (const char c : text) {
        const bool plain = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        name += plain ? c : '_';
    }
    return name;
}

} // namespace skarvel::test
