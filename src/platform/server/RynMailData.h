#pragma once

#include "engine/core/Event.h"
#include "engine/core/Service.h"
#include "platform/server/RynMail.h"

/// The inbox: the mails kept on the device, which are loaded when it is first used, and those last read from the
/// server.
class RynMailData : public Engine::Service<RynMailData> {
public:
    using MailList = std::vector<std::shared_ptr<RynMail>>;

    RynMailData();

    /// Null while the application is quitting.
    static RynMailData* ShareInstance();

    void ReadMail();
    /// The device's first.
    MailList Mails() const;

    /// All the mails, and whether the server's could be read.
    Engine::Event<const MailList&, bool> eventMail;

private:
    void OnMail(const Engine::Json& result, const std::optional<std::string>& error, const Engine::Json& postData);

    MailList m_localMails;
    MailList m_mails;
};
