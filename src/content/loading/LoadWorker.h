#pragma once

#include "content/level/LevelFileParser.h"
#include "framework/workers/Worker.h"

namespace Palwick {

/// Parses one level file on a thread of its own.
class LoadWorker : public Worker {
public:
    explicit LoadWorker(std::string levelFileBytes) : m_levelFileBytes(std::move(levelFileBytes)) {}

    /// Once it has stopped: the model, or null when the file was refused.
    const std::shared_ptr<const LevelFileData>& Data() const { return m_data; }

private:
    void Begin() override { m_data = nullptr; }

    void DoWork() override
    {
        auto data =
            std::make_shared<LevelFileData>(ParseLevelFileContents(m_levelFileBytes, [this] { return Stopping(); }));
        // What a stop cut short is never used.
        if (!Stopping()) RefuseUnplayable(*data);
        m_data = std::move(data);
        Stop();
    }

    std::string m_levelFileBytes;
    std::shared_ptr<const LevelFileData> m_data;
};

} // namespace Palwick
