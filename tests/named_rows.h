#pragma once

#include <gtest/gtest.h>

#include <string>

namespace skarvel::test {

// Names each row of a TEST_P table by its `name` field (letters, digits and
// underscores), so that every row runs, and fails, under its own name.
struct RowName {
    template <class Row> std::string operator()(const ::testing::TestParamInfo<Row>& row) const
    {
        return std::string(row.param.name);
    }
};

} // namespace skarvel::test
