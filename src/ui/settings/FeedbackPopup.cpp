#include "ui/settings/FeedbackPopup.h"

#include "engine/anim/Tweens.h"
#include "platform/records/RynStaRecord.h"
#include "platform/services/RynShare.h"
#include "ui/kit/Kit.h"

#include <fmt/ranges.h>

namespace Palwick {

namespace {

constexpr int kReasons = 9;
constexpr int kFeedbackEvent = 2008;
constexpr float kMinHeight = 960;
constexpr float kNoticeFadeSeconds = 0.35f;
constexpr float kNoticeSeconds = 2;

} // namespace

View FeedbackPopup::Layout()
{
    // clang-format off
    const auto reason = [this](int index) {
        return Make<BasepicItem>().Height(kTouchSize).As(fmt::format("Reason{}", index + 1), m_rows);
    };
    const View mail = Tappable(Row(Space::Small,
        LeftAligned(Strong(Term("FeedbackContent10"))).Tint(Colors::Accent).Grow(),
        Icon("mail", IconSize::Medium, Colors::Accent)))
        .Padding({Space::Medium, 0}).Height(kTouchSize);

    return Dialog(Term("FeedbackTitle"), CloseButton().Named("ButtonClose").OnClick(this, &FeedbackPopup::OnClickClose),
        Column(Space::Medium,
            Column(0, Times(kReasons, reason), mail.Named("ButtonMail").OnClick(RynShare::Feedback2Mail)).Grow(),
            PrimaryButton(Term("FeedbackSubmit"))
                .As("ButtonSubmit", m_buttonSubmit).OnClick(this, &FeedbackPopup::OnClickSubmit).Hidden())
            .KeepingGaps().Grow())
        .Holding(ToastPill(Body(Term("FeedbackThanks"))).Alpha(0).As("NotificationContainer", m_notificationContainer));
    // clang-format on
}

void FeedbackPopup::Initialize()
{
    Popup::Initialize();
    for (int index = 0; index < kReasons; ++index) {
        m_picListInfo.push_back({.index = index});
        OnCellRenderer(index);
    }
}

void FeedbackPopup::OnShowing(const Args& inData)
{
    View().Height(std::max(inData.GetOr<float>(0), kMinHeight)).ApplyTo(*GetNode().FindChild(kAnimContainer));
    std::vector<Ref<Text>> labels;
    for (const Ref<BasepicItem>& row : m_rows)
        labels.push_back(row->Label());
    ShareOneSize(GetNode(), labels);
}

std::vector<int> FeedbackPopup::TickedIndices() const
{
    std::vector<int> indices;
    for (const PicItem& item : m_picListInfo)
        if (item.isSelect) indices.push_back(item.index);
    return indices;
}

void FeedbackPopup::OnCellRenderer(int index)
{
    m_rows[index]->Refresh(m_picListInfo[index], {this, &FeedbackPopup::OnClickPicItem});
}

void FeedbackPopup::OnClickPicItem(int index)
{
    PicItem& item = m_picListInfo[index];
    item.isSelect = !item.isSelect;
    OnCellRenderer(index);
    m_buttonSubmit->SetActive(!TickedIndices().empty());
}

void FeedbackPopup::OnClickSubmit()
{
    RynStaRecord::ReportEvent(kFeedbackEvent, "ids", fmt::format("{}", fmt::join(TickedIndices(), ",")));
    StartRoutine(ThankAndClose());
}

Routine FeedbackPopup::ThankAndClose()
{
    const InputBlock block;
    ShowNotification();
    co_await Seconds(kNoticeSeconds);
    HideNotification();
    Close(true);
}

void FeedbackPopup::ShowNotification()
{
    Tweens::Fade(*m_notificationContainer, 1, kNoticeFadeSeconds);
}

void FeedbackPopup::HideNotification()
{
    Tweens::Fade(*m_notificationContainer, 0, kNoticeFadeSeconds);
}

} // namespace Palwick
