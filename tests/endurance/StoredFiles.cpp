#include "endurance/StoredFiles.h"

#include "engine/assets/Bitmap.h"
#include "engine/assets/ZipArchive.h"
#include "engine/core/Json.h"
#include "engine/storage/Files.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace Testing {

namespace {

void ExpectSound(const std::filesystem::path& path)
{
    SCOPED_TRACE(path.string());
    // A write that was cut short leaves one of these. Nothing reads it, and the next write replaces it.
    if (path.extension() == ".tmp") return;
    EXPECT_EQ(path.string().find(".damaged"), std::string::npos);

    const std::string bytes = Files::Read(path).value();
    // A good copy is what its file was.
    const std::filesystem::path kind = path.extension() == ".good" ? path.stem().extension() : path.extension();
    if (kind == ".json") {
        EXPECT_TRUE(Json::Parse(bytes));
    } else if (kind == ".png") {
        EXPECT_TRUE(Bitmap::Decode(bytes));
    } else if (path.parent_path().extension() == ".cache") {
        EXPECT_NO_THROW(ZipArchive(bytes).Verify());
    }
}

} // namespace

void ExpectSoundFiles(const std::string& dataFolder)
{
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder))
        if (entry.is_regular_file()) ExpectSound(entry.path());
}

} // namespace Testing
