#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "platform/server/Network.h"
#include "platform/server/RynIServer.h"
#include "platform/server/RynMailData.h"
#include "support/PluginTest.h"
#include "support/WebServer.h"

namespace {

using namespace Engine;
using namespace testing;
using Testing::WebServer;
using OptionalText = std::optional<std::string>;

/// The first folder of the base address chooses how the server behaves.
constexpr const char* kBehaviours = R"(
    location /object/ { return 200 '{"type":"$content_type"}'; }
    location /array/ { return 200 '[]'; }
    location /empty/ { return 200 ''; }
    location /refused/ { return 200 '{"err":"x"}'; }
    location /words/ { return 200 'hello'; }
    location /malformed/ { return 200 '{"a":}'; }
    location /missing/ { return 404 '{"err":"x"}'; }
    location /broken/ { return 500; }
    location /dropped/ { return 444; }
    location /slow/ { limit_rate 1; return 200 '{}'; }
    location /recorded/ { proxy_pass http://127.0.0.1:$server_port/object/; }
    location /paced.bin { limit_rate 32k; }
    location /inbox/ {
        return 200 '{"mails":[{"type":2,"_id":"gift","user":{"name":"Ann"},"attachments":[{"id":1,"num":5,"type":2}]},
                              {"type":7,"_id":"unknown"},{"type":3,"_id":"prize","subType":2}]}';
    })";

class ServerClientTest : public Testing::PluginTest {
protected:
    struct Reply {
        Json result;
        OptionalText error;
        Json postData;
    };

    void OnLaunched() override
    {
        PluginTest::OnLaunched();
        SetAnswer("getDeviceId", "device");
        m_client = Scene::S().AddRoot("Global").Add<RynIServer>();
    }

    void Behave(const std::string& behaviour) { SetSetting("addresses.server", m_server.Url(behaviour)); }

    /// The request has been made already: its reply never comes in the same frame.
    Reply Await(RynIServer::ResponseEvent& event)
    {
        Object listener;
        std::vector<Reply> replies;
        event.Add(&listener, [&](const Json& result, const OptionalText& error, const Json& postData) {
            replies.push_back({result, error, postData});
        });
        RunUntil([&] { return !replies.empty(); });
        Tick(3);
        EXPECT_EQ(replies.size(), 1u);
        return replies.at(0);
    }

    Reply ReadMail(const std::string& behaviour)
    {
        Behave(behaviour);
        m_client->ReadMail();
        return Await(m_client->eventMail);
    }

    WebServer m_server{{.root = m_folder.Path(), .config = kBehaviours}};
    Engine::Ref<RynIServer> m_client;
};

TEST_F(ServerClientTest, RepliesAreClassified)
{
    const struct {
        const char* behaviour;
        const char* result;
        Matcher<OptionalText> error;
    } cases[] = {
        {"object", R"({"type":"application/json"})", Eq(std::nullopt)},
        {"array", "[]", Eq(std::nullopt)},
        {"empty", "null", Eq(std::nullopt)},
        {"refused", "null", Optional(StrEq("x"))},
        {"words", "null", Optional(StrEq("JsonException"))},
        {"malformed", "null", Optional(StrEq("JsonException"))},
        {"missing", "null", Optional(HasSubstr("404"))},
        {"broken", "null", Optional(HasSubstr("500"))},
        {"dropped", "null", Optional(Not(IsEmpty()))},
    };
    for (const auto& each : cases) {
        const Reply reply = ReadMail(each.behaviour);
        EXPECT_EQ(reply.result.Text(), each.result) << each.behaviour;
        EXPECT_THAT(reply.error, each.error) << each.behaviour;
        EXPECT_EQ(reply.postData.Text(), R"({"uid":"device"})");
    }
}

TEST_F(ServerClientTest, ASlowOrAbsentServerIsAnError)
{
    m_client->requestTimeout = 1;
    EXPECT_THAT(ReadMail("slow").error, Optional(HasSubstr("no data for 1 s")));

    m_client->requestTimeout = 60;
    m_server.Stop();
    EXPECT_THAT(ReadMail("object").error, Optional(HasSubstr("connect")));
}

TEST_F(ServerClientTest, EachRequestHasItsPathBodyAndEvent)
{
    Behave("recorded");
    Json data = Json::MakeObject({{"uid", "forged"}, {"to", "Zoë"}});
    m_client->AuthFacebook("me", "s3cret");
    Await(m_client->eventAuthFacebook);
    m_client->SendMail(data);
    Await(m_client->eventSendMail);
    m_client->DeleteMail(data);
    Await(m_client->eventDeleteMail);
    m_client->SetName(data);
    Await(m_client->eventSetName);
    m_client->QueryRewards();
    Await(m_client->eventRewardData);
    m_client->GetRewards(4);
    Await(m_client->eventGetRewards);
    ReadMail("recorded");
    m_server.Stop();

    std::vector<std::string> posts;
    for (const WebServer::Request& request : m_server.Requests())
        if (request.path.starts_with("/recorded/")) posts.push_back(request.method + " " + request.path + request.body);
    EXPECT_THAT(posts,
        ElementsAre(R"(POST /recorded/_auth/facebook{"uid":"me","token":"s3cret"})",
            R"(POST /recorded/user/send_mail{"uid":"device","to":"Zoë"})",
            R"(POST /recorded/user/del_mail{"uid":"device","to":"Zoë"})",
            R"(POST /recorded/user/set_name{"uid":"device","to":"Zoë"})",
            R"(POST /recorded/user/info_data{"uid":"device"})",
            R"(POST /recorded/user/get_reward{"uid":"device","id":4})", R"(POST /recorded/user/mail{"uid":"device"})"));
    EXPECT_EQ(data["uid"], Json("device"));
    EXPECT_FALSE(Logged("s3cret"));
    EXPECT_THAT(TakeCalls(), Each(Not(HasSubstr("s3cret"))));
}

TEST_F(ServerClientTest, TheServersMailsFollowTheDevicesAndSurviveAFailure)
{
    Preferences::SetString("RynMailData", R"([{"type":1,"_id":"local"}])");
    std::vector<std::string> reports;
    RynMailData::S().eventMail.Add(this, [&](const RynMailData::MailList& mails, bool success) {
        std::string& report = reports.emplace_back(success ? "read:" : "failed:");
        for (const auto& mail : mails)
            report += " " + mail->id;
    });
    for (const char* behaviour : {"inbox", "broken"}) {
        Behave(behaviour);
        RynMailData::S().ReadMail();
        Await(m_client->eventMail);
    }
    ASSERT_THAT(reports, ElementsAre("read: local gift prize", "failed: local gift prize"));

    const auto mails = RynMailData::S().Mails();
    const auto& gift = dynamic_cast<const RynMailUser&>(*mails[1]);
    EXPECT_EQ(gift.user.value().name, "Ann");
    EXPECT_THAT(gift.attachments, ElementsAre(FieldsAre(1, 5, RynMailAttachmentType::RynMailAttachmentTypeHeart)));
    EXPECT_EQ(dynamic_cast<const RynMailSystem&>(*mails[2]).subType, RynMailSystemType::RynMailSystemTypeRewardShare);
}

TEST_F(ServerClientTest, ASpeedTestConnectsBeforeItEndsAndGivesWayToTheNext)
{
    Files::Write(m_folder / "paced.bin", std::string(4 << 20, 'x'));
    Files::Write(m_folder / "small.bin", "x");
    std::vector<std::string> heard;
    m_client->eventSpeedTestConnect.Add(this, [&] { heard.emplace_back("connected"); });
    m_client->eventSpeedTestResponse.Add(this, [&](bool succeed, int64_t code, const OptionalText& error) {
        heard.push_back(fmt::format("{} {} {}", succeed, code, error.value_or("-")));
    });
    const auto test = [&](const char* file, size_t events) {
        m_client->SpeedTest(m_server.Url(file));
        RunUntil([&] { return heard.size() >= events; });
        return std::exchange(heard, {});
    };

    EXPECT_THAT(test("paced.bin", 1), ElementsAre("connected"));
    EXPECT_THAT(test("small.bin", 3), ElementsAre("false 0 Request aborted", "connected", "true 0 -"));
    EXPECT_THAT(test("missing/", 1), ElementsAre(StartsWith("false 404 ")));
}

TEST_F(ServerClientTest, AFormPostCallsBackWithItsId)
{
    std::string answer;
    m_client->GetNode().Add<Network>().DoPost(m_server.Url("object/"), "a=1",
        {this, [&](const HttpRequest& result, const std::string& id) { answer = id + result.Body(); }}, "seven");
    RunUntil([&] { return !answer.empty(); });
    EXPECT_EQ(answer, R"(seven{"type":"application/x-www-form-urlencoded"})");
}

} // namespace
