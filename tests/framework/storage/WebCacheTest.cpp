/*
 * Checks that cached bytes are stored, found and removed separately for each address, under a
 * fixed numeric file name, so that even an address shaped like a path gets a plain file.
 */
#include "framework/storage/WebCache.h"

#include "engine/storage/Files.h"
#include "support/EngineTest.h"

namespace Zeltor {
namespace {

using WebCacheTest = Testing::EngineTest;

TEST_F(WebCacheTest, KeepsAFileForEachAddressUnderAStableName)
{
    const WebCache& cache = WebCache::ShareInstance();
    cache.CacheBytes("a", "first");
    cache.CacheBytes("../b", "second");
    EXPECT_EQ(cache.GetFileURL("a"), "file://" + Files::DataPath("ZP_WebCache/3826002220"));
    EXPECT_EQ(Files::Read(cache.GetFilePath("a")), "first");

    cache.RemoveCached("a");
    EXPECT_FALSE(cache.IsCached("a"));
    EXPECT_TRUE(cache.IsCached("../b"));
}

} // namespace
} // namespace Zeltor
