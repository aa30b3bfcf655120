/*
 * Builds a small game's content in a temporary folder and reads back the bundles, tables and list
 * of hashes. The fixture writes the sources, Build runs the whole pipeline on them, and the
 * helpers unpack the results, so that a test changes some sources, builds again and compares. One
 * test works on the Bakery directly, to see its glimpses, and the last one examines the samples of
 * the generated sounds.
 */
#include "pipeline/ContentBuilder.h"

#include "image/Png.h"
#include "pipeline/PictureSets.h"
#include "sound/Sounds.h"
#include "support/Assignments.h"
#include "support/Folders.h"
#include "support/Refusal.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

namespace ContentTool {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Key;
using testing::Not;
using testing::ThrowsMessage;

constexpr const char* kMirror = "mirror/coloring/PellamorBundle/AssetBundles/Android";

// A white stripe of one unit and then count - 1 reddish ones. Each rectangle reaches past the
// right edge and is covered by the next from one unit further on. For 3 the fills are #300 and
// #600. The count may be 6 at most, as the red must stay a single hex digit: the fifth rectangle
// has 15, or f.
std::string Stripes(int count)
{
    std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 12 12">)";
    for (int stripe = 1; stripe < count; ++stripe)
        svg += fmt::format(R"(<rect x="{}" width="12" height="12" fill="#{:x}00"/>)", stripe, stripe * 3);
    return svg + "</svg>";
}

class ContentBuilding : public testing::Test {
protected:
    ContentBuilding()
    {
        Source("icons.json", R"({"icons": {"dot": {"body": "<circle cx='64' cy='64' r='32' fill='#ff8000'/>"}}})");
        Source("test-pictures/two.svg", Stripes(2));
        Source("test-pictures/three.svg", Stripes(3));
        // Two pictures share the drawing two.svg, and each of the three has a different last word
        // or colouring, so that one build covers shipped, program and challenge pictures.
        Source("test-pictures/pictures.txt",
            "near = 1 two 1 5 10 shipped\nfar = 2 three 4 6 1024 program\nday = 1001 two 1 5 1 challenge");
    }

    void Source(const std::string& name, std::string_view text) { WriteFile(m_assets / name, text); }

    void Build(const char* output = "out", const char* cache = "cache", int jobs = 3)
    {
        ContentBuilder({m_assets, m_assets / "icons.json", m_root / cache, jobs}).BuildForTests(m_root / output);
    }

    // Keyed by the path relative to the folder, so that two output folders can be compared as a
    // whole.
    FileSet Files(const Path& folder) const
    {
        FileSet files;
        for (const Path& file : FilesUnder(m_root / folder))
            files[file.lexically_relative(m_root / folder).string()] = ReadFile(file);
        return files;
    }

    FileSet Shipped(const char* bundle) const { return UnpackBundle(ReadFile(m_root / "out/shipped" / bundle)); }
    FileSet Mirror() const { return Files(Path("out") / kMirror); }

    std::map<std::string, std::string> Hashes() const
    {
        std::string list = Mirror().at("versions.txt");
        // The list has lines of the form name,hash. With the comma turned into an equals sign, the
        // parser for assignments can read them.
        std::ranges::replace(list, ',', '=');
        std::map<std::string, std::string> hashes;
        for (const Assignment& line : ParseAssignments(list))
            hashes[line.name] = line.value;
        return hashes;
    }

    // Members are initialised in the order of their declaration: the folder has to exist before
    // m_root takes its path, and m_root before m_assets.
    Testing::TemporaryFolder m_folder;
    Path m_root = m_folder.Path();
    Path m_assets = m_root / "assets";
};

TEST_F(ContentBuilding, ListsThePicturesAndPutsEachBundleWhereItBelongs)
{
    Source("bundles/mirror/sky/a.json", "1");
    Source("bundles/shipped/art/frames/gold.bundle/deep/a.json", "2");
    Source("bundles/both/update_configs/Kept.json", "[1]");
    Source("bundles/both/update_configs/Replaced.json", "[2]");
    Source("test-pictures/tables/Replaced.json", "[3]");
    Build();

    EXPECT_THAT(Files("out/shipped"),
        ElementsAre(Key("art/frames/gold.bundle"), Key("near-game"), Key("near-icon"), Key("near-icon-finish"),
            Key("resources"), Key("update_configs")));
    FileSet mirror = Mirror();
    // Three bundles for each of the three pictures make 9; sky, update_configs and versions.txt
    // make 12. A shipped picture is in the mirror as well.
    EXPECT_EQ(mirror.size(), 12u);
    for (const auto& [bundle, hash] : Hashes()) {
        EXPECT_THAT(hash, testing::MatchesRegex("[0-9a-f]{32}"));
        // Taking out each listed bundle must leave the list alone, which proves both directions:
        // nothing is listed that is absent, and nothing is present that is not listed.
        EXPECT_EQ(mirror.erase(bundle), 1u) << bundle;
    }
    EXPECT_THAT(mirror, ElementsAre(Key("versions.txt")));

    const FileSet tables = Shipped("update_configs");
    EXPECT_EQ(tables.at("Kept.json"), "[1]");
    // The same table exists in both sources, and the one beside the test pictures wins.
    EXPECT_EQ(tables.at("Replaced.json"), "[3]");
    EXPECT_EQ(tables.at("LevelLocalData.json"), R"([{"pictureUniqueName":"near"}])");
    EXPECT_THAT(tables.at("ChallengeData.json"), AllOf(HasSubstr(R"("ID":1001,)"), Not(HasSubstr("near"))));
    // Challenge pictures have a table of their own and stay out of this one. The region count of 3
    // comes from the baked drawing, which has three stripes.
    EXPECT_THAT(tables.at("LevelData.json"),
        AllOf(HasSubstr(R"({"ID":2,"vaild":1,"pictureUniqueName":"far","t1":4,)"), Not(HasSubstr("day")),
            HasSubstr(R"("programColor":1,"grayColor":0,"allRegionCount":3,"showCategory":"10000000000"})")));
}

TEST_F(ContentBuilding, IsDeterministicAndRedoesOnlyWhatChanged)
{
    Build();
    // An empty cache and a single job, so neither reused results nor the order in which the work
    // finishes may show in the output.
    Build("again", "other-cache", 1);
    EXPECT_TRUE(Files("out") == Files("again"));

    const auto hashes = Hashes();
    const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(48);
    for (const Path& file : FilesUnder(m_root))
        fs::last_write_time(file, longAgo);
    // Adding an entry to a folder changes the folder's own time. If it is still the old one after
    // the next build, nothing new was put into the cache.
    fs::last_write_time(m_root / "cache", longAgo);
    Build();
    EXPECT_EQ(fs::last_write_time(m_root / "cache"), longAgo) << "something was baked";
    // Everything is covered, the output too: a build with nothing to do must not even rewrite a
    // file with the same content.
    for (const Path& file : FilesUnder(m_root))
        EXPECT_EQ(fs::last_write_time(file), longAgo) << file;

    // Three changes at once: near is no longer shipped, far gets another drawing, and day is gone.
    Source("test-pictures/pictures.txt", "near = 1 two 1 5 10\nfar = 2 two 4 6 1024 program");
    Build();
    // Where a picture is delivered is no part of its bundle, so the hash stays. The far picture's
    // drawing is different now, and so is its hash.
    EXPECT_EQ(Hashes().at("near-game"), hashes.at("near-game"));
    EXPECT_NE(Hashes().at("far-game"), hashes.at("far-game"));
    EXPECT_NE(Hashes().at("update_configs"), hashes.at("update_configs"));
    // What earlier builds put out is removed once no source asks for it.
    EXPECT_FALSE(Mirror().contains("day-game"));
    EXPECT_THAT(Files("out/shipped"), ElementsAre(Key("resources"), Key("update_configs")));
}

TEST_F(ContentBuilding, RendersArtWithStraightAlphaAndTurnsLanguagesIntoTables)
{
    Source("bundles/shipped/resources/motifs.txt", "# icons\nbig = dot\nsmall = dot 32");
    Source(
        "bundles/shipped/resources/cards/card.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="32">
        <use href="motif:dot" x="32" width="32" height="32" opacity="0.5"/></svg>)");
    Source("languages/English.txt", "# tabs\nAnimal = Animals\r\nSum = 1 + 1 = 2\\n\"so\"\n");
    Source("languages/Chinese (Traditional).txt", "Animal = 動物");
    Build();

    const FileSet resources = Shipped("resources");
    // A motif without a size is rendered 256 pixels wide; the other one states 32.
    EXPECT_EQ(DecodePng(resources.at("big.png")).width, 256);
    const Image small = DecodePng(resources.at("small.png"));
    EXPECT_EQ(small.At(16, 16), (Pixel{255, 128, 0, 255}));
    EXPECT_EQ(small.At(16, 4).a, 0);
    // A game that smooths a texture mixes neighbouring pixels, transparent ones included. If those
    // were black, the shape would get a dark fringe.
    EXPECT_EQ(small.At(16, 4).r, 255) << "the edge's colour is bled outwards";
    const Pixel faded = DecodePng(resources.at("card.png")).At(48, 16);
    // Straight alpha keeps the full red at half opacity; multiplied by its alpha it would be about
    // 128.
    EXPECT_EQ(faded.r, 255);
    EXPECT_NEAR(faded.a, 128, 1);

    // Only the first equals sign divides a line, so the others stay in the text. The carriage
    // return is dropped, and the backslash and n in the source become a real line break, which
    // JSON then escapes again.
    EXPECT_EQ(resources.at("Terms_English.json"), R"({"Animal":"Animals","Sum":"1 + 1 = 2\n\"so\""})");
    // This table has one row per key with a column for each language. Sum, which only the English
    // file gives, is not in it.
    EXPECT_EQ(Shipped("update_configs").at("Language.json"),
        R"json([{"Key":"Animal","Chinese (Traditional)":"動物","English":"Animals"}])json");
}

TEST_F(ContentBuilding, ABadSourceIsNamedAndLeavesTheLastBuildAlone)
{
    Source("bundles/shipped/b/a.json", "1");
    Build();
    const FileSet before = Files("out");
    const FileSet sources = Files("assets");

    // The file to write, its text, and what the refusal must say. The second case fails because
    // files are known in a bundle by their name without the folder, so sub/a.json collides with
    // a.json. A drawing that cannot be baked is reported under its picture's name, here far.
    const std::array<const char*, 3> cases[] = {
        {"bundles/shipped/b/x.json", "[1,\n,]", "x.json: parse error at line 2"},
        {"bundles/shipped/b/sub/a.json", "2", "already holds a.json"},
        {"bundles/shipped/b/x.svg", "<svg xmlns='http://www.w3.org/2000/svg'/>", "x.svg: the SVG states no width"},
        {"bundles/shipped/b/motifs.txt", "x = unicorn", "motifs.txt: there is no motif"},
        {"bundles/shipped/b/x.psd", "", "x.psd: a bundle is made of"},
        {"languages/English.txt", "A = 1\nB = 2\nA = 3", "English.txt: line 3: 'A' is already given on line 1"},
        {"languages/English.txt", "Just words", "English.txt: line 1"},
        {"test-pictures/pictures.txt", "a = 1 two 1 1 1\nb = 1 two 1 1 1 challenge", "b: the id 1 is taken"},
        {"test-pictures/three.svg", "<svg", "far: not an SVG"},
    };
    for (const auto& [file, text, reason] : cases) {
        Source(file, text);
        EXPECT_THAT([&] { Build(); }, ThrowsMessage<Refusal>(HasSubstr(reason)));
        EXPECT_TRUE(Files("out") == before) << file;
        // Puts the sources back as they were, so that the next case fails for its own reason only:
        // a file that was added goes away, and one that was overwritten gets its old text.
        fs::remove(m_assets / file);
        if (sources.contains(file)) Source(file, sources.at(file));
    }
}

TEST_F(ContentBuilding, GlimpsesEachPictureFromItsBakedArtAndFindsTheTwins)
{
    const BakeCache cache(m_root / "cache");
    const Bakery bakery(cache, 2);
    const std::vector<Picture> pictures =
        bakery.Prepare(TestPictures(m_assets / "test-pictures"), Bakery::Scope::Everything);
    const std::vector<NamedGlimpse> glimpses = bakery.Glimpses(pictures);

    ASSERT_EQ(glimpses.size(), 3u);
    const Glimpse& near = glimpses[0].glimpse;
    // Three values per pixel, row after row: the green of pixel (15, 5) is at (5 * kSide + 15) * 3
    // + 1.
    const auto channel = [&](int x, int y, int index) { return near.channels[(y * Glimpse::kSide + x) * 3 + index]; };
    // The drawing is white in its first twelfth, and dark red from there on.
    EXPECT_NEAR(channel(0, 5, 1), 255, 1);
    EXPECT_NEAR(channel(15, 5, 0), 0x33, 1);
    EXPECT_NEAR(channel(15, 5, 1), 0, 1);

    // Once glimpsed, a picture's art is not decoded again.
    WriteFile(bakery.BundleFile(pictures[0], kGameSuffix), "not a bundle");
    // The bundle has just been overwritten with text that cannot be unpacked, so equal channels
    // can only come from what was kept the first time.
    EXPECT_EQ(bakery.Glimpses(pictures)[0].glimpse.channels, near.channels);
    // Both are made from two.svg, so their difference is 0.0 and the set is refused.
    EXPECT_THAT([&] { CheckDistinct(glimpses); }, ThrowsMessage<Refusal>(HasSubstr("near and day: 0.0")));
}

TEST(Sounds, EffectsEndInSilenceAndTheMusicLoopsWithNoSeam)
{
    const Testing::TemporaryFolder cache;
    const FileSet sounds = Sounds(BakeCache(cache.Path()));
    // Skips the 44 bytes of the WAV header and copies the rest as 16-bit samples. Copying avoids
    // reading the string's bytes through a pointer of another type.
    const auto samplesOf = [&](const char* name) {
        constexpr size_t kHeader = 44;
        const std::string& wav = sounds.at(name);
        std::vector<int16_t> samples((wav.size() - kHeader) / 2);
        std::memcpy(samples.data(), wav.data() + kHeader, wav.size() - kHeader);
        return samples;
    };

    for (const char* name : {"ButtonClick.wav", "AddCoin.wav", "ReduceCoin.wav"}) {
        const std::vector<int16_t> samples = samplesOf(name);
        EXPECT_GT(std::ranges::max(samples), 5000) << name;
        EXPECT_EQ(samples.front(), 0) << name;
        EXPECT_EQ(samples.back(), 0) << name;
    }

    // A click is a sudden bend in the wave. Across the seam it may bend no more than in the second before.
    std::vector<int16_t> music = samplesOf("BGM.wav");
    ASSERT_GE(music.size(), 60u * 44'100);
    constexpr int kSeam = 44'100;
    // Brings the last second to the front, so that the end of the music is followed by its
    // beginning, as in a loop. The seam is then between the samples kSeam - 1 and kSeam.
    std::rotate(music.begin(), music.end() - kSeam, music.end());
    // The second difference of neighbouring samples: 100, 110, 120 give 0, while 100, 110, 90 give
    // 30. It reads one sample on either side, so the range must start at 1 or later and end before
    // the last sample.
    const auto sharpestBend = [&](int from, int to) {
        int sharpest = 0;
        for (int index = from; index < to; ++index)
            sharpest = std::max(sharpest, std::abs(music[index - 1] - 2 * music[index] + music[index + 1]));
        return sharpest;
    };
    EXPECT_LE(sharpestBend(kSeam - 2, kSeam + 2), sharpestBend(1, kSeam - 2));
    // A fade to silence would also pass the check for a bend, but it would be heard as a pause in
    // each round.
    EXPECT_GT(*std::max_element(music.begin() + kSeam - 1000, music.begin() + kSeam), 500) << "it never falls silent";
}

} // namespace
} // namespace ContentTool
