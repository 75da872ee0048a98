#include "engine/text/StringUtilities.h"

#include <gtest/gtest.h>

TEST(StringUtilities, Placeholder) { EXPECT_EQ(FileExtension("a.PNG"), "png"); }
