/*
 * Gives tests the folders they work with. The source and build paths are fixed when the tests are
 * compiled, and the content and language paths are derived from the former.
 */
#include "support/Folders.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace Testing {

std::string SourceFolder()
{
    return PELLAMOR_SOURCE_DIR;
}
std::string BinaryFolder()
{
    return PELLAMOR_BINARY_DIR;
}
std::string FullContentFolder()
{
    return SourceFolder() + "/build/content";
}
std::string TestContentFolder()
{
    return SourceFolder() + "/build/content-test";
}
std::vector<std::string> LanguageFiles()
{
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(SourceFolder() + "/assets/languages"))
        if (file.path().extension() == ".txt") names.push_back(file.path().stem().string());
    // A directory lists its entries in no set order.
    std::ranges::sort(names);
    return names;
}

TemporaryFolder::TemporaryFolder() : m_path(std::filesystem::temp_directory_path() / "pellamor-test-XXXXXX")
{
    // mkdtemp overwrites the six X's in place, so from here on `m_path` is the real folder's name.
    if (!mkdtemp(m_path.data())) throw std::runtime_error("cannot make " + m_path);
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

} // namespace Testing
