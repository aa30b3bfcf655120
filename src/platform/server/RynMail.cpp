/*
 * Turns a JSON entry into the mail object that fits its type. Build lets MailOfType choose the
 * class and read what is special to it, then fills in the id, type and attachments that both kinds
 * share.
 */
#include "platform/server/RynMail.h"

#include "framework/util/JsonHelper.h"
#include "platform/server/RynGameData.h"

using namespace Zeltor;

namespace {

std::shared_ptr<RynMail> MailOfType(RynMailType type, const Json& data)
{
    if (type == RynMailType::RynMailTypeHeartReq || type == RynMailType::RynMailTypeHeartGive) {
        auto mail = std::make_shared<RynMailUser>();
        // Without a "user" entry the optional stays empty, so readers must test it.
        if (data.Contains("user")) mail->user = RynAccount::Build(data["user"]);
        return mail;
    }
    if (type == RynMailType::RynMailTypeSystem) {
        auto mail = std::make_shared<RynMailSystem>();
        mail->subType = static_cast<RynMailSystemType>(JsonHelper::GetInt(data, "subType"));
        return mail;
    }
    // Build passes this null on, and BuildMails leaves such entries out.
    return nullptr;
}

} // namespace

std::shared_ptr<RynMail> RynMail::Build(const Json& data)
{
    const auto type = static_cast<RynMailType>(JsonHelper::GetInt(data, "type"));
    std::shared_ptr<RynMail> mail = MailOfType(type, data);
    if (!mail) return nullptr;

    mail->id = JsonHelper::GetString(data, "_id");
    // RynMailUser does not set its own type, so request and gift are told apart only by this.
    mail->type = type;
    for (const Json& attachment : data["attachments"].Items())
        mail->attachments.push_back({
            .id = JsonHelper::GetInt(attachment, "id"),
            .num = JsonHelper::GetInt(attachment, "num"),
            .type = static_cast<RynMailAttachmentType>(JsonHelper::GetInt(attachment, "type")),
        });
    return mail;
}

RynMailSystem::RynMailSystem()
{
    type = RynMailType::RynMailTypeSystem;
    // While the application quits there is no game data, and the uid stays empty.
    if (const RynGameData* gameData = RynGameData::ShareInstance()) uid = gameData->account.uid;
}
