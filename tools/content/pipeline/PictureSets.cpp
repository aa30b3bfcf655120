#include "pipeline/PictureSets.h"

#include "support/Assignments.h"
#include "support/Refusal.h"

#include <sstream>

namespace ContentTool {

namespace {

constexpr int kTestPictureSide = 768;

const std::map<std::string, bool LibraryEntry::*> kFlags = {{"shipped", &LibraryEntry::shipped},
    {"challenge", &LibraryEntry::challenge}, {"program", &LibraryEntry::programColor},
    {"gray", &LibraryEntry::grayColor}};

Picture TestPicture(const Path& folder, const Assignment& line)
{
    LibraryEntry entry{.name = line.name};
    std::string drawing;
    std::istringstream words(line.value);
    if (!(words >> entry.id >> drawing >> entry.t1 >> entry.t4 >> entry.categories))
        throw Refusal("expected 'id drawing style theme categories [flags]'");
    for (std::string flag; words >> flag;) {
        if (!kFlags.contains(flag)) throw Refusal("'{}' is not a flag", flag);
        entry.*kFlags.at(flag) = true;
    }
    entry.t2 = entry.t3 = entry.t1;
    entry.mainTags = {entry.t4};
    entry.weight = entry.id;
    return {entry, [file = folder / (drawing + ".svg")] { return ReadFile(file); }, kTestPictureSide};
}

} // namespace

std::vector<Picture> LibraryPictures(const Path& folder, const Motifs& motifs)
{
    std::vector<Picture> pictures;
    for (const LibraryEntry& entry : ReadLibrary(folder))
        pictures.push_back({entry, [entry, &motifs] { return entry.Svg(motifs); }});
    return pictures;
}

std::vector<Picture> TestPictures(const Path& folder)
{
    const Path list = folder / "pictures.txt";
    return Concerning(list.string(), [&] {
        std::vector<Picture> pictures;
        for (const Assignment& line : ParseAssignments(ReadFile(list)))
            pictures.push_back(Concerning(line.name, [&] { return TestPicture(folder, line); }));
        return pictures;
    });
}

} // namespace ContentTool
