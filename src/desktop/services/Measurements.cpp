/*
 * Enters the answers for the classes that measure play and advertise. Reports are accepted and
 * dropped, while questions get fixed facts or values from the installation record. The account,
 * the analytics and the attribution all give the same id, that of the installation. Where the game
 * expects a message instead of a return value, the handler queues it in Replies. The handlers keep
 * a pointer to this object, so it has to outlive the calls.
 */
#include "desktop/services/Measurements.h"

#include "engine/core/Calendar.h"

#include <fmt/format.h>

namespace Desktop {

using namespace Classes;

Measurements::Measurements(MethodTable& methods, Replies& replies, Installation& installation)
    : m_replies(replies), m_installation(installation)
{
    AnswerStatistics(methods);
    AnswerAnalytics(methods);
    AnswerAttribution(methods);
    AnswerSocialNetwork(methods);
    AnswerPromotion(methods);
}

void Measurements::AnswerStatistics(MethodTable& methods)
{
    // Both ways to start may be called, and more than once: CountToday counts a day once.
    methods.Add(kStatistics, "start", [this] { m_installation.CountToday(); });
    methods.Add(kStatistics, "startV2", [this] { m_installation.CountToday(); });
    methods.Add(kStatistics, "getAppOpenDays", [this] { return m_installation.OpenDays(); });
    methods.Add(kStatistics, "getAppOpenDaysCont", [this] { return m_installation.OpenDaysInARow(); });
    methods.Add(kStatistics, "getCountryCode", &Installation::Country);
    // The two integers joined by a hyphen: 3 and 7 give "3-7". A missing one reads as 0, so 3
    // alone gives "3-0".
    methods.Add(kStatistics, "getToken",
        [](const Arguments& arguments) { return fmt::format("{}-{}", arguments.Integer(0), arguments.Integer(1)); });
    methods.Accept(
        kStatistics, {"onAdPresentByToken", "onPlayLevel", "onLevelEnd", "onEvent", "onUserData", "logTestData"});
}

void Measurements::AnswerAnalytics(MethodTable& methods)
{
    methods.Add(kGame, "getAccountId", [this] { return m_installation.Id(); });
    methods.Accept(kGame, {"onGameEvent", "onPlayLevel", "onExitLevel", "onLevelEnd", "onUserLevel"});

    methods.Add(kAnalytics, "getDistinctId", [this] { return m_installation.Id(); });
    methods.Accept(kAnalytics, {"userEnable", "login", "track", "setSuperProperties", "userSet", "userSetOnce"});

    methods.Accept(kAnalyticsLog, {"analyticsLogEvent"});
    methods.Accept(kTracking, {"setEvent"});
}

void Measurements::AnswerAttribution(MethodTable& methods)
{
    static constexpr const char* kOrganic = "Organic";

    methods.Add(kAttribution, "adjustGetAdid", [this] { return m_installation.Id(); });
    // Built on each call and not entered as a fact, because asking for the id may create it and
    // write the record. The answer is JSON in a string, not an object.
    methods.Add(kAttribution, "adjustGetAttribution", [this] {
        return Json::MakeObject({{"tracker_name", kOrganic}, {"network", kOrganic}, {"adid", m_installation.Id()}})
            .Text();
    });
    methods.AddFact(kAttribution, "adjustGetAttrNetwork", kOrganic);
    methods.AddFact(kAttribution, "isOrganic", true);
    methods.Accept(kAttribution, {"adjustTrackEvent", "adjustTrackEventCallback", "adjustTrackUrl"});
}

void Measurements::AnswerSocialNetwork(MethodTable& methods)
{
    methods.AddFact(kSocial, "isLogin", false);
    methods.Add(kSocial, "fetchFriends", [this] { m_replies.Send("onFBFriends", "[]"); });
    methods.Accept(kSocial, {"logEvent"});
}

void Measurements::AnswerPromotion(MethodTable& methods)
{
    methods.Add(kPromotion, "getServerTime", &Calendar::UnixNow);
    // The empty list is announced too, so a game that waits for the refresh gets its message.
    methods.Add(kPromotion, "cacheMore", [this] { m_replies.Send("moreDidRefresh", R"({"size":0,"caches":0})"); });
    methods.AddFact(kPromotion, "hasMore", false);
    methods.AddFact(kPromotion, "getMoreGames", "[]");
    methods.Accept(kPromotion, {"cacheBanner", "onMoreItemDidClick"});
}

} // namespace Desktop
