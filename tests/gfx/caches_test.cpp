#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/gfx/lru_cache.h"
#include "platform/gfx/raster_size.h"

namespace sk {
namespace {

TEST(LruCache, EvictsLeastRecentlyUsedBeyondCountOrCost) {
    LruCache<int, std::string> cache(3, 100);
    cache.insert(1, "a", 10);
    cache.insert(2, "b", 10);
    cache.insert(3, "c", 10);
    ASSERT_NE(cache.find(1), nullptr);  // 1 is now the freshest
    cache.insert(4, "d", 10);
    EXPECT_EQ(cache.find(2), nullptr);
    EXPECT_NE(cache.find(1), nullptr);
    EXPECT_EQ(cache.size(), 3u);

    cache.insert(5, "big", 85);  // cost bound: 10 + 10 + 10 + 85 > 100
    EXPECT_LE(cache.cost(), 100u);
    EXPECT_NE(cache.find(5), nullptr);
    cache.insert(6, "huge", 500);  // kept alone although it exceeds the bound
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_EQ(*cache.find(6), "huge");
    cache.insert(6, "again", 1);  // replacing updates the cost
    EXPECT_EQ(cache.cost(), 1u);
}

TEST(RasterSize, StepsAreStableCloseAndBounded) {
    // A sprite tweening from 100 to 110 px wide shares at most two rasters.
    int first = raster_size(100, 100, 100, 100).bucket, changes = 0;
    for (float w = 100; w <= 110; w += 0.25f) {
        const RasterSize r = raster_size(100, 100, w, w);
        changes += r.bucket != first ? 1 : 0;
        first = r.bucket;
        EXPECT_GE(r.width, static_cast<int>(w));
        EXPECT_LE(static_cast<float>(r.width), w * kRasterStep + 1) << w;
    }
    EXPECT_LE(changes, 1);

    const RasterSize stretched = raster_size(100, 50, 100, 200);  // the raster keeps the picture's aspect
    EXPECT_GE(stretched.height, 200);
    EXPECT_NEAR(stretched.width, stretched.height * 2, 2);
    EXPECT_EQ(raster_size(100, 50, 1e6f, 1e6f).width, kMaxRasterSide);
    EXPECT_GE(raster_size(100, 50, 0.01f, 0.01f).height, 1);
    EXPECT_EQ(raster_size(0, 50, 10, 10).width, 0);
    const RasterSize from_nan = raster_size(100, 50, std::numeric_limits<float>::quiet_NaN(), 10);
    EXPECT_GE(from_nan.height, 10);  // the usable side decides
    EXPECT_LE(from_nan.height, 12);
}

}  // namespace
}  // namespace sk
