#include "engine/storage/KeptFile.h"

#include "engine/core/LogStream.h"

#include <filesystem>

namespace Engine {

namespace {

void Warn(const std::string& message)
{
    LogStream::S().Write(LogKind::Warning, message);
}

} // namespace

KeptFile::Loaded KeptFile::Load(const Check& isSound, size_t largest)
{
    std::string text;
    const std::optional<bool> newest = ReadSound(m_path, isSound, largest, text);
    if (newest == true) {
        m_sound = text;
        return {std::move(text), Source::Newest};
    }
    if (newest == false) m_mustSetAside = !TrySetAside(m_path);

    const std::string goodPath = GoodCopyOf(m_path);
    const std::optional<bool> good = ReadSound(goodPath, isSound, largest, text);
    if (good == true) {
        Warn(fmt::format("{} is missing or damaged, and the game goes on from its last good copy", m_path));
        return {std::move(text), Source::GoodCopy};
    }
    if (good == false) TrySetAside(goodPath);
    // A new player has neither; an old data folder may have a sound file without a good copy, which was read above.
    if (!newest && !good) return {};
    return {std::nullopt, Source::Lost};
}

std::optional<bool> KeptFile::ReadSound(
    const std::string& path, const Check& isSound, size_t largest, std::string& text)
{
    try {
        std::error_code failure;
        const uintmax_t size = std::filesystem::file_size(path, failure);
        // Larger than any that the game writes, and it would only be read to be refused.
        if (!failure && size > largest) return false;
        std::optional<std::string> read = Files::Read(path);
        if (!read) return std::nullopt;
        text = std::move(*read);
        return isSound(text);
    } catch (const StorageError&) {
        return Files::Exists(path) ? std::optional(false) : std::nullopt;
    }
}

void KeptFile::SetAside(const std::string& path)
{
    if (Files::Exists(path))
        Warn(fmt::format("{} could not be read, and was set aside as {}", path, Files::SetAside(path)));
}

bool KeptFile::TrySetAside(const std::string& path)
{
    try {
        SetAside(path);
        return true;
    } catch (const StorageError& failure) {
        LogStream::S().Write(LogKind::Error, failure.what());
        return false;
    }
}

void KeptFile::Write(std::string_view contents, Files::Access access)
{
    if (m_mustSetAside) {
        SetAside(m_path);
        m_mustSetAside = false;
    }
    if (m_sound && *m_sound != contents) KeepGoodCopy(access);
    Files::Write(m_path, contents, access);
    m_sound = std::string(contents);
}

void KeptFile::KeepGoodCopy(Files::Access access)
{
    const std::string goodPath = GoodCopyOf(m_path);
    try {
        Files::Write(goodPath, *m_sound, access);
        m_isGoodCopyFailing = false;
    } catch (const StorageError& failure) {
        // The copy is only a safety net: the file itself is still written, and the disk is not said to be full.
        if (!std::exchange(m_isGoodCopyFailing, true))
            LogStream::S().Write(
                LogKind::Error, fmt::format("{} is saved without a good copy beside it: {}", m_path, failure.what()));
    }
}

} // namespace Engine
