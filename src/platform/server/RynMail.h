#pragma once

#include "platform/server/RynAccount.h"

#include <memory>

enum class RynMailType { RynMailTypeUnkown, RynMailTypeHeartReq, RynMailTypeHeartGive, RynMailTypeSystem };

enum class RynMailAttachmentType {
    RynMailAttachmentTypeUnkown,
    RynMailAttachmentTypeCoin,
    RynMailAttachmentTypeHeart,
    RynMailAttachmentTypeTool,
};

enum class RynMailSystemType {
    RynMailSystemTypeUnkown,
    RynMailSystemTypeRewardLogin,
    RynMailSystemTypeRewardShare,
    RynMailSystemTypeRewardInvited,
};

struct RynMailAttachment {
    int id = 0;
    int num = 0;
    RynMailAttachmentType type = RynMailAttachmentType::RynMailAttachmentTypeUnkown;
};

/// A message in the player's inbox. The server and the device write it alike.
struct RynMail {
    virtual ~RynMail() = default;

    /// Null for a type that this version does not know.
    static std::shared_ptr<RynMail> Build(const Engine::Json& data);

    std::string id;
    std::string uid;
    RynMailType type = RynMailType::RynMailTypeUnkown;
    std::vector<RynMailAttachment> attachments;
};

/// A friend asks for a heart, or gives one.
struct RynMailUser : RynMail {
    std::optional<RynAccount> user;
};

/// A reward from the game, addressed to the player's own account.
struct RynMailSystem : RynMail {
    RynMailSystem();

    RynMailSystemType subType = RynMailSystemType::RynMailSystemTypeUnkown;
};
