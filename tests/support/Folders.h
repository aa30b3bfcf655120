#pragma once

#include <string>
#include <vector>

namespace Testing {

std::string SourceFolder();
/// Holds the programs of this build.
std::string BinaryFolder();
/// The whole library, and the handful of small pictures that most tests are content with.
std::string FullContentFolder();
std::string TestContentFolder();
/// The languages that the sources have texts for, by their files' names, in order.
std::vector<std::string> LanguageFiles();

/// A new, empty folder that is removed with all that is in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return m_path; }
    std::string operator/(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

} // namespace Testing
