/*
 * Checks how a texture name becomes a path under the data folder: a missing extension becomes
 * .png, a given one is kept, subfolders survive and a leading textures/ is not doubled.
 */
#include "platform/sdl/texture_cache.h"

#include <gtest/gtest.h>

namespace engine::sdl {
namespace {

TEST(TextureCache, NamesResolveUnderTheTexturesFolder) {
    const TextureCache cache("/game/data");
    EXPECT_EQ(cache.ResolvePath("belt"), "/game/data/textures/belt.png");
    EXPECT_EQ(cache.ResolvePath("belt.png"), "/game/data/textures/belt.png");
    EXPECT_EQ(cache.ResolvePath("textures/belt.png"), "/game/data/textures/belt.png");
    EXPECT_EQ(cache.ResolvePath("ui/button"), "/game/data/textures/ui/button.png");
    EXPECT_EQ(cache.ResolvePath("photo.jpg"), "/game/data/textures/photo.jpg");
}

}  // namespace
}  // namespace engine::sdl
