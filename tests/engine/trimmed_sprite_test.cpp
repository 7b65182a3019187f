#include <algorithm>
#include <optional>

#include "engine/controls/image.h"
#include "engine/render/painter.h"
#include "engine/services.h"
#include "tests/engine/scene_test.h"

namespace cardhall {
namespace {

using TrimmedSprites = SceneTest;

// Where a point of the canvas samples the sprite's whole picture, in its pixels from the top left, or none
// where nothing is drawn.
std::optional<Vec2> SampledAt(const DrawList& list, const Sprite& sprite, Vec2 point) {
    const Region& region = PerRun<Atlas>().Of(sprite);
    const Vec2 textureSize(region.texture->Size());
    const Vec2 partCorner = Vec2(region.uv.min.x, region.uv.max.y) * textureSize;
    for (const DrawList::Batch& batch : list.Batches()) {
        for (size_t i = 0; i + 2 < batch.indices.size(); i += 3) {
            const Vertex& a = batch.vertices[size_t(batch.indices[i])];
            const Vertex& b = batch.vertices[size_t(batch.indices[i + 1])];
            const Vertex& c = batch.vertices[size_t(batch.indices[i + 2])];
            const auto cross = [](Vec2 u, Vec2 v) { return u.x * v.y - u.y * v.x; };
            const float area = cross(b.position - a.position, c.position - a.position);
            if (std::abs(area) < 1e-6f) continue;
            const float wb = cross(point - a.position, c.position - a.position) / area;
            const float wc = cross(b.position - a.position, point - a.position) / area;
            if (wb < 0 || wc < 0 || wb + wc > 1) continue;
            const Vec2 uv = a.uv * (1 - wb - wc) + b.uv * wb + c.uv * wc;
            return uv * textureSize - partCorner + Vec2(sprite.inkCorner);
        }
    }
    return std::nullopt;
}

// A picture of 60x30 pixels whose ink lies off its middle, and whose borders meet at its middle row. Whatever
// way an image shows it, the stored part must be sampled where the whole picture was, and nothing drawn where
// the whole picture was clear.
TEST_F(TrimmedSprites, ShowTheirInkWhereTheWholePictureHadIt) {
    Sprite whole{.set = "test",
                 .name = "whole",
                 .size = {40, 20},
                 .border = {8, 10, 8, 10},
                 .wholePixelSize = {60, 30}};
    whole.pixelSize = whole.wholePixelSize;
    Sprite trimmed = whole;
    trimmed.name = "trimmed";
    trimmed.pixelSize = {31, 13};
    trimmed.inkCorner = {6, 12};
    const Box part{Vec2(trimmed.inkCorner), Vec2(trimmed.inkCorner + trimmed.pixelSize)};

    // And whether the whole picture covers the image's rectangle.
    const std::pair<const char*, bool> cases[] = {
        {R"(<Image mode="simple" size="70 26"/>)", true},
        {R"(<Image mode="fit" size="70 60"/>)", false},
        {R"(<Image mode="sliced" size="110 50"/>)", true},
        // Squeezed below its borders, as a bar is.
        {R"(<Image mode="sliced" size="90 8"/>)", true},
        {R"(<Image mode="tiled" size="100 50"/>)", true},
        {R"(<Image mode="simple" size="70 26" fill="0.45" fill-mode="horizontal"/>)", false},
        {R"(<Image mode="sliced" size="110 50" fill="0.4" fill-mode="vertical"/>)", false},
        {R"(<Image mode="simple" size="70 40" fill="0.3" fill-mode="clockwise"/>)", false},
        {R"(<Picture mode="simple" size="50 50" round="true"/>)", false},
    };
    for (const auto& [layout, covers] : cases) {
        SCOPED_TRACE(layout);
        const Ref<Image> image = Load<Image>(layout);
        DrawList wholeList, trimmedList;
        image->SetSprite(&whole);
        Painter::PaintScene(1, wholeList);
        image->SetSprite(&trimmed);
        Painter::PaintScene(1, trimmedList);

        int drawn = 0;
        const Box box{Vec2(640, 360) - image->Size() / 2.f - 2.f, Vec2(640, 360) + image->Size() / 2.f + 2.f};
        const Box within{box.min + 2.1f, box.max - 2.1f};
        for (float y = box.min.y; y < box.max.y; y += 0.37f) {
            for (float x = box.min.x; x < box.max.x; x += 0.41f) {
                const auto before = SampledAt(wholeList, whole, {x, y});
                const auto after = SampledAt(trimmedList, trimmed, {x, y});
                if (covers && within.Contains({x, y})) {
                    ASSERT_TRUE(before) << x << " " << y;
                }
                if (after) {
                    ++drawn;
                    ASSERT_TRUE(before) << x << " " << y;
                    ASSERT_THAT(*after, IsAt(before->x, before->y)) << x << " " << y;
                } else if (before) {
                    const Box inside{part.min + 1e-3f, part.max - 1e-3f};
                    ASSERT_FALSE(inside.Contains(*before))
                        << x << " " << y << " samples " << before->x << " " << before->y;
                }
            }
        }
        EXPECT_GT(drawn, 0);
        image->Destroy();
    }
}

// A large sprite is read a band of rows at a time: the bands must follow one another and join into the
// picture, rim included, with nothing left clear.
TEST_F(TrimmedSprites, ComeWholeFromTheirBands) {
    const Sprite* backdrop = FindSprite("kit/backdrop_blue");
    ASSERT_TRUE(backdrop && backdrop->opaque);
    int nextRow = 0;
    backdrop->UnpackBands([&](int top, const Bitmap& band) {
        EXPECT_EQ(top, nextRow);
        EXPECT_EQ(band.size.x, backdrop->pixelSize.x + 2);
        nextRow += band.size.y;
    });
    EXPECT_EQ(nextRow, backdrop->pixelSize.y + 2);

    Bitmap rimmed;
    backdrop->Unpack(rimmed);
    EXPECT_TRUE(std::ranges::all_of(rimmed.pixels, [](Pixel pixel) { return pixel.a == 255; }));
    for (const auto& [rim, edge] : {std::pair{0, 1}, {rimmed.size.y - 1, rimmed.size.y - 2}}) {
        for (int x = 0; x < rimmed.size.x; ++x)
            ASSERT_EQ(rimmed.At(x, rim), rimmed.At(x, edge)) << x << " " << rim;
    }
}

}  // namespace
}  // namespace cardhall
