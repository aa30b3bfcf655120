/*
 * Covers the path of an asset from the bytes of a zip archive to a texture, text or sound, along
 * with the image code beneath it. Archives and sounds are built in memory by ZipOf and WavOf, then
 * damaged on purpose in some tests. A bundle that cannot be opened gives a reason through its
 * error string, while a bad asset inside a good bundle reads as missing and leaves a line in the
 * log.
 */
#include "engine/assets/Bundle.h"

#include "engine/assets/ZipArchive.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Texture.h"
#include "engine/storage/Files.h"
#include "support/EngineTest.h"
#include "support/Samples.h"
#include "support/WebServer.h"

namespace {

using namespace Engine;
using namespace Testing;
using namespace testing;

using BundleTest = EngineTest;

constexpr Color32 kRed{255, 0, 0, 255};

/// Red below, and half-transparent blue above.
Bitmap TwoBands()
{
    // The whole image begins blue, and the first 16 rows are then made red. Row 0 is the bottom
    // one, so red lies below.
    Bitmap bitmap({32, 32}, {0, 0, 255, 128});
    std::fill_n(bitmap.pixels.begin(), 32 * 16, kRed);
    return bitmap;
}

std::string ErrorOf(const std::string& image)
{
    std::string error;
    EXPECT_FALSE(Bitmap::Decode(image, &error).has_value());
    return error;
}

TEST_F(BundleTest, ImagesAreStoredTopFirstAndHeldBottomFirst)
{
    EXPECT_EQ(Bitmap::Decode(TwoBands().EncodePng()).value().pixels, TwoBands().pixels);
    // JPEG loses detail, so the bottom left pixel need only be nearly red, where the PNG must come
    // back exactly.
    EXPECT_GT(Bitmap::Decode(TwoBands().EncodeJpeg()).value().At(0, 0).r, 240);

    Files::Write(m_folder / "bands.png", TwoBands().EncodePng());
    // A second decoder reads the file, so an error made alike in our encoder and decoder would
    // still show. Raw video begins at the top left, where the pixel is blue with alpha 128. The
    // length 4 is given because the bytes begin with zeros.
    const std::string rows = OutputOf(
        {"ffmpeg", "-v", "quiet", "-i", m_folder / "bands.png", "-f", "rawvideo", "-pix_fmt", "rgba", "pipe:1"});
    EXPECT_THAT(rows, StartsWith(std::string("\0\0\xff\x80", 4)));
}

TEST_F(BundleTest, DamagedAndAbsurdImagesAreRefused)
{
    std::string png = TwoBands().EncodePng();
    std::string jpeg = TwoBands().EncodeJpeg();
    EXPECT_THAT(ErrorOf(""), HasSubstr("neither"));
    // Four bytes are enough for the error to name PNG, and for JPEG below two are enough.
    for (size_t length = 4; length < png.size() - 24; ++length)
        EXPECT_THAT(ErrorOf(png.substr(0, length)), HasSubstr("PNG")) << length;
    for (size_t length = 2; length < jpeg.size() - 8; length += 7)
        EXPECT_THAT(ErrorOf(jpeg.substr(0, length)), HasSubstr("JPEG")) << length;

    // The width starts at byte 16 and the height at 20, high byte first. A 1 in the second byte
    // adds 65536, which makes 32 into 65568.
    png[17] = png[21] = 1;
    // The header's checksum covers its type and its 13 bytes of data, and is stored at byte 29. It
    // has to be made right again, or the image could be refused for the checksum and not for its
    // size.
    const uint32_t crc = Crc32(png.substr(12, 17));
    for (int i = 0; i < 4; ++i)
        png[29 + i] = static_cast<char>(crc >> (24 - 8 * i));
    EXPECT_THAT(ErrorOf(png), HasSubstr("65568 x 65568 is too large"));
    // Past the two bytes of the marker come two of length and one of precision, then height and
    // width. Each becomes 0xf0f0, which is 61680.
    jpeg.replace(jpeg.find("\xff\xc0") + 5, 4, "\xf0\xf0\xf0\xf0");
    EXPECT_THAT(ErrorOf(jpeg), HasSubstr("too large"));
}

TEST_F(BundleTest, AFittedImageKeepsItsColoursWithNoFringe)
{
    // Red beside clear green in stripes of six pixels, and far to the right of them grey.
    Bitmap image({48, 24}, {0, 255, 0, 0});
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 48; ++x)
            if (x % 12 < 6 && (x < 18 || x >= 36)) image.At(x, y) = x < 18 ? kRed : Color32{128, 128, 128, 255};
    // The scale is 48 / 20 = 2.4, so column 11 begins at 26.4 in the source, inside the clear gap
    // from 18 to 35. That is where the expected colour may change from red to grey.
    const Bitmap fitted = image.FittedWithin(20);
    ASSERT_EQ(fitted.size, (PixelSize{20, 10}));
    int clear = 0;
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 20; ++x) {
            const Color32 pixel = fitted.At(x, y);
            clear += pixel.a == 0;
            // The clear pixels lend nothing of their green.
            const Color32 solid = x < 11 ? kRed : Color32{128, 128, 128, 255};
            if (pixel.a > 0) {
                EXPECT_EQ((Color32{pixel.r, pixel.g, pixel.b, 255}), solid) << x;
            }
        }
    }
    EXPECT_GT(clear, 20);
    // Within a stripe it is solid.
    EXPECT_EQ(fitted.At(1, 5), kRed);
    // Column 16 covers 38.4 to 40.8 in the source, inside the grey stripe from 36 to 41, so no
    // clear pixel takes part.
    EXPECT_EQ(fitted.At(16, 5), (Color32{128, 128, 128, 255}));
    EXPECT_EQ(image.FittedWithin(48).pixels, image.pixels);
}

TEST_F(BundleTest, AnImageHeldForASideIsOnlyEverHalvedTowardIt)
{
    struct Case {
        PixelSize size;
        int side;
        PixelSize held;
    };
    // Halving goes on while the longer side stays at least as long as asked. For 405, 512 is kept
    // because 256 would be too small, and 1200 stops at 600. An image already too small is not
    // enlarged, and a side of 0 leaves it as it is.
    for (const Case& c : {Case{{512, 512}, 405, {512, 512}}, Case{{512, 512}, 256, {256, 256}},
             Case{{1200, 600}, 405, {600, 300}}, Case{{600, 1200}, 300, {150, 300}},
             Case{{1024, 1024}, 100, {128, 128}}, Case{{100, 100}, 405, {100, 100}}, Case{{512, 512}, 0, {512, 512}}})
        EXPECT_EQ(Bitmap(c.size).HalvedFor(c.side).size, c.held) << c.size.width << " for " << c.side;

    // Each pixel is the mean of the two by two that it stands for, as in a level of mipmaps: a line two pixels wide
    // stays as black as it was.
    Bitmap lines({16, 16}, {255, 255, 255, 255});
    for (int y = 0; y < 16; ++y)
        for (const int x : {4, 5})
            lines.At(x, y) = {0, 0, 0, 255};
    // Columns 4 and 5 fall together into column 2. A line over 5 and 6 would be shared between two
    // columns and turn grey.
    const Bitmap halved = lines.HalvedFor(8);
    ASSERT_EQ(halved.size, (PixelSize{8, 8}));
    for (int y = 0; y < 8; ++y) {
        EXPECT_EQ(halved.At(2, y), (Color32{0, 0, 0, 255}));
        EXPECT_EQ(halved.At(1, y), (Color32{255, 255, 255, 255}));
        EXPECT_EQ(halved.At(3, y), (Color32{255, 255, 255, 255}));
    }
}

TEST_F(BundleTest, AssetsAreTypedSharedAndEndWithTheirBundle)
{
    auto bundle = Bundle::FromBytes(
        "b", ZipOf({{"art.png", TwoBands().EncodePng()}, {"v1.2.bytes", "level"}, {"tap.wav", WavOf(0.5f)}}));
    ASSERT_TRUE(bundle);
    const AssetRequest request = bundle->LoadAsync("art");
    const AssetRequest missing = bundle->LoadAsync("other");
    // Loading at once, while the request for the same asset is still open, must lead to one shared
    // texture and not to two.
    EXPECT_FALSE(request.IsDone() || missing.IsDone());
    const Engine::Ref<Texture> art = bundle->Load<Texture>("art");
    ASSERT_TRUE(RunUntil([&] { return request.IsDone() && missing.IsDone(); }));

    EXPECT_EQ(request.Result().Get(), art.Get());
    EXPECT_EQ(art->Width(), 32);
    EXPECT_FALSE(missing.Result());
    // Asking for an asset as the wrong type gives nothing, just as a missing name does.
    EXPECT_FALSE(bundle->Load<TextAsset>("art"));
    // Just the last extension is dropped from the name, so "v1.2.bytes" is found as "v1.2".
    EXPECT_EQ(bundle->Load<TextAsset>("v1.2")->Bytes(), "level");

    const AssetRequest orphan = bundle->LoadAsync("tap");
    EXPECT_FLOAT_EQ(bundle->Load<AudioClip>("tap")->Duration(), 0.5f);
    // The request outlives its bundle: it must still finish, so that whoever waits for it goes on,
    // but with no result. The reference to the texture becomes empty too, as it does not keep the
    // asset alive.
    bundle.reset();
    ASSERT_TRUE(RunUntil([&] { return orphan.IsDone(); }));
    EXPECT_FALSE(orphan.Result());
    EXPECT_FALSE(art);
}

TEST_F(BundleTest, ADamagedBundleIsRefusedWithAReason)
{
    const std::string whole = ZipOf({{"a.bytes", "level"}});
    // In turn: nothing at all, a web page, an archive without the end of its directory, and an
    // entry that claims four billion bytes but holds five.
    for (const std::string& bytes : {std::string(), std::string("<html>"), whole.substr(0, whole.size() - 10),
             ZipOf({{"a.bytes", "level", 4'000'000'000}})}) {
        std::string error;
        EXPECT_FALSE(Bundle::FromBytes("b", bytes, &error));
        EXPECT_THAT(error, StartsWith("BundleError: "));
    }
}

TEST_F(BundleTest, ADamagedAssetReadsAsMissing)
{
    std::string bytes = ZipOf({{"flipped.bytes", "level"}, {"longer.bytes", "data", 2}, {"shorter.bytes", "data", 9},
        {"image.png", "\x89PNG"}, {"sound.wav", "RIFF"}, {"good.json", "{}"}});
    // The entry is stored uncompressed, so its text can be found and changed in the archive. Its
    // checksum then no longer fits. The entries "longer" and "shorter" hold four bytes but claim 2
    // and 9.
    bytes[bytes.find("level")] = 'L';
    const auto bundle = Bundle::FromBytes("b", bytes);
    ASSERT_TRUE(bundle);
    for (const std::string name : {"flipped", "longer", "shorter", "image", "sound"}) {
        EXPECT_FALSE(bundle->LoadAny(name)) << name;
        EXPECT_TRUE(Logged("Cannot load " + name));
    }
    EXPECT_TRUE(bundle->LoadAny("good"));
}

TEST_F(BundleTest, AnImageAskedForAtOnceIsMeasuredAtOnceAndDecodedOnlyWhenItIsNeeded)
{
    // Its header is whole and the rest is not.
    const std::string png = TwoBands().EncodePng();
    // The archive is built from the spoiled bytes, so its own checksum fits and the damage shows
    // when the image is decoded.
    const std::string cut = png.substr(0, png.size() / 2) + std::string(png.size() / 2, 'x');
    const auto bundle = Bundle::FromBytes("b", ZipOf({{"art.png", png}, {"cut.png", cut}}));
    ASSERT_TRUE(bundle);
    const Engine::Ref<Texture> art = bundle->Load<Texture>("art");
    const Engine::Ref<Texture> damaged = bundle->Load<Texture>("cut");
    ASSERT_TRUE(art && damaged);
    EXPECT_EQ(art->Size(), (PixelSize{32, 32}));
    EXPECT_EQ(damaged->Size(), (PixelSize{32, 32}));
    EXPECT_FALSE(Logged("Cannot load"));

    EXPECT_EQ(art->Pixels().pixels, TwoBands().pixels);
    // A texture that cannot be decoded keeps its measured size and turns out fully transparent, so
    // whoever already holds it can go on using it.
    EXPECT_EQ(damaged->Pixels().pixels, Bitmap({32, 32}, kTransparent.To32()).pixels);
    EXPECT_TRUE(Logged("Cannot load cut from the bundle b: ImageError: PNG"));
}

TEST_F(BundleTest, AnOpenBundleReadsItsFileAsAssetsAreAskedFor)
{
    const std::string path = m_folder / "b";
    // Two megabytes of music play as they are read; the click is held whole.
    const std::string music = WavOf(50);
    Files::Write(path, ZipOf({{"v1.bytes", "level"}, {"music.wav", music}, {"click.wav", WavOf(0.5f)}}));
    std::string error;
    auto bundle = Bundle::Open(path, &error);
    ASSERT_TRUE(bundle) << error;
    // Files are replaced by renaming, and the open one is kept.
    Files::Write(path, ZipOf({{"v1.bytes", "other"}}));
    EXPECT_EQ(bundle->Load<TextAsset>("v1")->Bytes(), "level");
    const Engine::Ref<AudioClip> clip = bundle->Load<AudioClip>("music");
    ASSERT_TRUE(clip);
    EXPECT_TRUE(clip->IsStreamed());
    EXPECT_FLOAT_EQ(clip->Duration(), 50);
    EXPECT_FALSE(bundle->Load<AudioClip>("click")->IsStreamed());

    // As large as the music that was streamed, but no sound: the fault must appear when it is
    // loaded, not when it is played.
    Files::Write(path, ZipOf({{"noise.wav", std::string(2 << 20, 'x')}}));
    EXPECT_FALSE(Bundle::Open(path)->LoadAny("noise"));
    EXPECT_TRUE(Logged("Cannot load noise"));
    Files::Write(path, "<html>");
    EXPECT_FALSE(Bundle::Open(path, &error));
    EXPECT_THAT(error, StartsWith("BundleError: "));
    EXPECT_FALSE(Bundle::Open(m_folder / "none", &error));
    EXPECT_THAT(error, StartsWith("FileNotFoundError: "));
}

TEST_F(BundleTest, AnEntryIsReadInPiecesFromAnywhere)
{
    std::string bytes;
    // The pattern repeats after 251 bytes and holds no value twice before that, so a piece read
    // from slightly the wrong place does not match.
    for (int i = 0; i < 100'000; ++i)
        bytes += static_cast<char>(i * 7 % 251);
    const auto archive = std::make_shared<const ZipArchive>(ZipOf({{"a.bytes", "x"}, {"b.bytes", bytes}}));
    ZipArchive::Reader reader(archive, 1);
    EXPECT_EQ(reader.Size(), bytes.size());
    const auto readAt = [&](uint64_t position, size_t size) {
        reader.Seek(position);
        std::string piece(size, '\0');
        // Read tells how many bytes it gave, and the piece is cut to that, so a short read at the
        // end shows in its length.
        piece.resize(reader.Read(piece.data(), size));
        return piece;
    };
    EXPECT_EQ(readAt(90'000, 20), bytes.substr(90'000, 20));
    // This goes back from 90,020 to 3, which a reader that can just move forward would fail.
    EXPECT_EQ(readAt(3, 5), bytes.substr(3, 5));
    EXPECT_EQ(readAt(99'990, 50), bytes.substr(99'990));
    EXPECT_EQ(readAt(200'000, 5), "");
    // Seeking to 200,000 stops at the end of the entry, 100,000. The read before it asked for 50
    // bytes where 10 were left.
    EXPECT_EQ(reader.Position(), bytes.size());
}

} // namespace
