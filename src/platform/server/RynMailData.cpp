/*
 * Joins the device's mails with the server's into one inbox. ReadMail subscribes and asks the
 * server, and OnMail takes the answer and announces the combined list.
 */
#include "platform/server/RynMailData.h"

#include "framework/storage/PlayerPrefsMgr.h"
#include "framework/util/JsonHelper.h"
#include "platform/messages/MipVeskMessenger.h"
#include "platform/server/RynIServer.h"

using namespace Zeltor;

namespace {

RynMailData::MailList BuildMails(const Json& array)
{
    RynMailData::MailList mails;
    for (const Json& entry : array.Items())
        if (auto mail = RynMail::Build(entry)) mails.push_back(std::move(mail));
    return mails;
}

} // namespace

RynMailData::RynMailData() : m_localMails(BuildMails(JsonHelper::ToObject(PlayerPrefsMgr::GetString("RynMailData")))) {}

RynMailData* RynMailData::ShareInstance()
{
    return MipVeskMessenger::ApplicationIsQuitting() ? nullptr : &S();
}

void RynMailData::ReadMail()
{
    RynIServer::Current().eventMail.AddOnce({this, &RynMailData::OnMail});
    RynIServer::Current().ReadMail();
}

RynMailData::MailList RynMailData::Mails() const
{
    // The list is copied but the mails are shared, so changing one changes the inbox's own.
    MailList all = m_localMails;
    all.insert(all.end(), m_mails.begin(), m_mails.end());
    return all;
}

void RynMailData::OnMail(const Json& result, const std::optional<std::string>& error, const Json& /*postData*/)
{
    RynIServer::Current().eventMail.Remove({this, &RynMailData::OnMail});
    // After an error, or a reply without "mails", the list read before is kept.
    if (!error && result.Contains("mails")) m_mails = BuildMails(result["mails"]);
    // An empty reply brings no error but a null result, and so reports false.
    eventMail(Mails(), !error && !result.IsNull());
}
