#include "content/updates/HashList.h"

#include "engine/core/Strings.h"

namespace Palwick {

HashList ParseHashList(std::string_view text)
{
    HashList hashes;
    for (const std::string& line : Engine::Split(text, '\n')) {
        const std::vector<std::string> fields = Engine::Split(line, ',');
        if (fields.size() == 2 && !fields[0].empty() && !fields[1].empty()) hashes[fields[0]] = fields[1];
    }
    return hashes;
}

} // namespace Palwick
