// The CPU's mipmap levels: each texel the rounded mean of the 2x2 it covers, odd edges repeating
// their last row or column, down to a single texel.
#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/mipmaps.h"

using engine::sdl::HalveRgba;

TEST(Mipmaps, EachTexelIsTheMeanOfTheSquareItCovers) {
    // 4x2, one channel varying (the others constant): two 2x2 squares.
    std::vector<uint8_t> image;
    for (uint8_t v : {0, 10, 100, 200, 1, 11, 101, 255}) image.insert(image.end(), {v, 7, 255, 0});
    EXPECT_EQ(HalveRgba(image.data(), 4, 2), (std::vector<uint8_t>{6, 7, 255, 0, 164, 7, 255, 0}));
}

TEST(Mipmaps, OddAndThinImagesRepeatTheirEdgeAndEndAtOneTexel) {
    // 3x1: the one row stands for the missing second row; the first two texels make the one output.
    const std::vector<uint8_t> row{0, 0, 0, 0, 100, 100, 100, 100, 255, 255, 255, 255};
    EXPECT_EQ(HalveRgba(row.data(), 3, 1), (std::vector<uint8_t>{50, 50, 50, 50}));
    // 1x3: the column repeats itself sideways.
    EXPECT_EQ(HalveRgba(row.data(), 1, 3), (std::vector<uint8_t>{50, 50, 50, 50}));
    const std::vector<uint8_t> one{9, 8, 7, 6};
    EXPECT_EQ(HalveRgba(one.data(), 1, 1), one);
}
