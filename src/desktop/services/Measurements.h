#pragma once

#include "desktop/plugin/MethodTable.h"
#include "desktop/plugin/Replies.h"
#include "desktop/system/Installation.h"

namespace Desktop {

/// Statistics, analytics, attribution, the social network and cross-promotion. Nothing leaves the machine: the install
/// is organic, nobody is logged in, no other game is on offer, and only the days of play are counted.
class Measurements : public Object {
public:
    Measurements(MethodTable& methods, Replies& replies, Installation& installation);

private:
    void AnswerStatistics(MethodTable& methods);
    void AnswerAnalytics(MethodTable& methods);
    void AnswerAttribution(MethodTable& methods);
    void AnswerSocialNetwork(MethodTable& methods);
    void AnswerPromotion(MethodTable& methods);

    Replies& m_replies;
    Installation& m_installation;
};

} // namespace Desktop
