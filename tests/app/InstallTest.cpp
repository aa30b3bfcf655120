#include "engine/storage/Files.h"
#include "support/Folders.h"
#include "support/WebServer.h"

#include <gmock/gmock.h>

using Engine::Files;
using testing::HasSubstr;
using Testing::OutputOf;

namespace {

TEST(InstallTest, TheInstalledGameFindsItsContentAndHasAnEntryAndAnIcon)
{
    const Testing::TemporaryFolder prefix;
    OutputOf({"cmake", "--install", Testing::BinaryFolder(), "--prefix", prefix.Path()});

    const std::string game = prefix / "bin/pellamor";
    EXPECT_THAT(OutputOf({game, "--version"}), testing::MatchesRegex("pellamor [0-9.]+\n"));
    EXPECT_THAT(OutputOf({game, "--help"}), HasSubstr(prefix / "share/pellamor"));
    EXPECT_THAT(Files::Read(prefix / "share/applications/pellamor.desktop").value_or(""), HasSubstr(game));
    EXPECT_TRUE(Files::Exists(prefix / "share/icons/hicolor/scalable/apps/pellamor.svg"));
    EXPECT_TRUE(
        Files::Exists(prefix / "share/pellamor/mirror/coloring/PellamorBundle/AssetBundles/Android/versions.txt"));
}

} // namespace
