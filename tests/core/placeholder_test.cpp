/*
 * Checks one figure: inputs 5, 2 and 4 give "4.00".
 */
#include "projection.h"

#include <gtest/gtest.h>

TEST(Placeholder, Builds)
{
    EXPECT_EQ(skarvel::Project("5", "2", "4", 0).figures[skarvel::ResultLabel::Label10], "4.00");
}
