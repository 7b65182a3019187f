/*
 * Checks that the atlas fits several hundred sprites of mixed sizes on one page with no two of
 * them touching. The regions are collected while the atlas draws, turned into pixel rectangles,
 * and compared pair by pair afterwards.
 */
#include <gtest/gtest.h>

#include <deque>
#include <random>

#include "engine/render/atlas.h"

namespace cardhall {
namespace {

struct Placed {
    const Texture* page;
    glm::ivec2 min, max;
};

// The vertical ends are swapped because the larger v belongs to the smaller pixel row. Rounding
// removes the error left by dividing and multiplying by the page size.
Placed PixelsOf(const Region& region) {
    const Vec2 size(region.texture->Size());
    return {region.texture.get(), glm::ivec2(glm::round(Vec2(region.uv.min.x, region.uv.max.y) * size)),
            glm::ivec2(glm::round(Vec2(region.uv.max.x, region.uv.min.y) * size))};
}

TEST(AtlasPacking, SpritesOfMixedSizesNeverShareAPixelAndAScreenOfThemTakesOnePage) {
    // A fixed seed, so a failure can be repeated with the same sizes.
    std::mt19937 random(7);
    std::deque<Sprite> sprites;
    for (int i = 0; i < 400; ++i) {
        Sprite& sprite = sprites.emplace_back();
        sprite.pixelSize = {std::uniform_int_distribution(4, 160)(random),
                            std::uniform_int_distribution(4, 160)(random)};
    }
    // Thin and tall ones, as the slices of plates and bars are.
    for (const glm::ivec2 size : {glm::ivec2(900, 12), glm::ivec2(12, 300), glm::ivec2(380, 380)}) {
        sprites.emplace_back().pixelSize = size;
    }

    Atlas atlas;
    std::vector<Placed> placed;
    atlas.Draw([&] {
        // Should the drawing be run more than once, only the regions of the last pass count.
        placed.clear();
        for (const Sprite& sprite : sprites) placed.push_back(PixelsOf(atlas.Of(sprite)));
    });
    for (size_t i = 0; i < placed.size(); ++i) {
        EXPECT_EQ(placed[i].max - placed[i].min, sprites[i].pixelSize);
        EXPECT_EQ(placed[i].page, placed[0].page) << "sprite " << i << " went to another page";
        // Looks at earlier sprites only, so each pair is tested once. With both rims counted, a
        // sprite whose right edge is 10 needs its neighbour to start at 12 or beyond.
        for (size_t j = 0; j < i; ++j) {
            // Each keeps a rim of one pixel around it.
            const bool apart =
                placed[i].min.x - 1 >= placed[j].max.x + 1 || placed[j].min.x - 1 >= placed[i].max.x + 1 ||
                placed[i].min.y - 1 >= placed[j].max.y + 1 || placed[j].min.y - 1 >= placed[i].max.y + 1;
            ASSERT_TRUE(apart) << "sprites " << j << " and " << i << " overlap";
        }
    }
}

}  // namespace
}  // namespace cardhall
