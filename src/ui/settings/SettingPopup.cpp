/*
 * Builds the settings dialog from two groups of rows: switches that write a stored 0 or 1 at once,
 * and links that open something else. Each switch row carries a `PreferenceSwitch`, which reads
 * and writes its `Preference` and then calls the preference's hook, if it has one. The popup
 * itself keeps no copy of the switch values. Whenever it shows, it refreshes the language name and
 * hides the rating row.
 */
#include "ui/settings/SettingPopup.h"

#include "daily/tasks/TaskLanguageSetting.h"
#include "framework/audio/BGMCtrl.h"
#include "framework/events/EventSystem.h"
#include "framework/events/Messages.h"
#include "platform/bridge/NimJni.h"
#include "ui/kit/Kit.h"
#include "ui/popups/UIManager.h"
#include "ui/settings/PlayerSettings.h"

namespace Palwick {

namespace {

constexpr float kRowHeight = 84;

/// A stored 0 or 1 with a switch to it.
struct Preference {
    // It need not be 1: a preference stored as "show" can be offered as "hide" with 0 here,
    // without changing what is stored.
    StoredInt stored;
    /// The value at which the switch is drawn on.
    int onValue = 1;
    // Called with the new stored value, not with the switch's position, after that value is
    // written. Null when nobody needs to be told.
    void (*changed)(int value) = nullptr;
};

void ApplyMusic(int value)
{
    // Without a music controller there is nothing to tell now, but the value has been stored all
    // the same.
    if (BGMCtrl* music = BGMCtrl::Find()) music->SetGBM(value);
}

void AnnounceShowCompleted(int value)
{
    EventSystem::S().Send(eGameMessage::SettingShowCompleteLevel, {value});
}

constexpr Preference kMusic{{BGMCtrl::kEnableKey, 1, Storage::Direct}, 1, ApplyMusic};
// Stored 1 means that finished pictures are listed, so this "hide" switch is then off. A tap
// stores 0, draws the switch on and sends the event with 0.
constexpr Preference kHideCompleted{PlayerSettings::kShowCompleted, 0, AnnounceShowCompleted};
constexpr Preference kColorFilling{PlayerSettings::kShowColorFilling, 1};
constexpr Preference kProgressBar{PlayerSettings::kShowProgress, 0};

/// Ties the switch in a row to its preference, and flips both when the row is tapped.
class PreferenceSwitch : public Component {
public:
    explicit PreferenceSwitch(Preference preference) : m_preference(preference) {}

private:
    // The whole row is the button, so a tap anywhere on it flips the switch.
    void OnCreate() override { GetNode().Get<Button>().clicked.Add(this, &PreferenceSwitch::Flip); }
    // Read again each time the row is enabled, without animation, since the stored value may have
    // changed meanwhile.
    void OnEnable() override { Draw(false); }

    void Draw(bool isAnimated)
    {
        GetNode().FindInTree<Switch>()->SetOn(m_preference.stored.Get() == m_preference.onValue, isAnimated);
    }

    void Flip()
    {
        // Flips the stored value whatever `onValue` is. Only the drawing has to know which of the
        // two counts as on.
        const int value = m_preference.stored.IsOn() ? 0 : 1;
        m_preference.stored.Set(value);
        // `Draw` reads the stored value back, so it must come after `Set`.
        Draw(true);
        if (m_preference.changed) m_preference.changed(value);
    }

    Preference m_preference;
};

View SettingRow(std::string icon, std::string_view term, const std::vector<View>& trailing)
{
    // clang-format off
    return Tappable(Row(Space::Medium,
        Icon(std::move(icon), IconSize::Medium, Colors::Accent),
        LeftAligned(Strong(Term(term))).Grow(),
        trailing))
        .Padding({Space::Medium, 0}).Height(kRowHeight);
    // clang-format on
}

View SwitchRow(std::string icon, std::string_view term, const Preference& preference)
{
    return SettingRow(std::move(icon), term, {Make<Switch>()}).With<PreferenceSwitch>(preference);
}

View LinkRow(std::string icon, std::string_view term, std::vector<View> value = {})
{
    // The chevron is added last, so that it stands to the right of a value such as the language's
    // name.
    value.push_back(Icon("chevron_right", IconSize::Medium, Colors::Faint));
    return SettingRow(std::move(icon), term, value);
}

} // namespace

View SettingPopup::Layout()
{
    // Makes a click action that opens the given popup. The number is captured by value because the
    // action outlives this call.
    const auto opening = [this](eUIPopupClassName number) {
        return Action(this, [number] { UIManager::S().ShowPopup(number); });
    };
    // clang-format off
    return Dialog(Term("SettingsTitle"), CloseButton().Named("ButtonClose").OnClick(this, &SettingPopup::OnClickClose),
        Column(Space::Medium,
            Well(Column(0,
                SwitchRow("music_note", "SettingMusic", kMusic).Named("ButtonBGMCtrl"),
                SwitchRow("format_color_fill", "SettingColorFilling", kColorFilling).Named("ButtonColorFilling"),
                SwitchRow("visibility_off", "SettingHideCompleted", kHideCompleted).Named("ButtonComplete"),
                SwitchRow("timelapse", "SettingShowProgress", kProgressBar).Named("ButtonProgress"))),
            Well(Column(0,
                LinkRow("language", "SettingLanguage", {Strong("").Tint(Colors::Muted).As("TextLanguage", m_textLanguage)})
                    .Named("ButtonLanguage").OnClick(opening(eUIPopupClassName::Language)),
                LinkRow("mail", "SettingContact").Named("ButtonShowContact").OnClick(this, &SettingPopup::OnClickContact),
                LinkRow("star", "SettingRate").As("ButtonShowRate", m_buttonShowRate).OnClick(opening(eUIPopupClassName::Rate)),
                LinkRow("security", "SettingPrivacy").Named("ButtonPrivacyPolicy").OnClick(OnClickPrivacyPolicy))),
            Caption(NimJni::GetAppVersion()).Named("TextVersion"))
            .As("Content", m_content));
    // clang-format on
}

void SettingPopup::OnShowing(const Args&)
{
    RefreshRate();
    RefreshLanguages();
}

void SettingPopup::RefreshRate()
{
    // Hidden at every showing, so the click action given to this row in `Layout` is out of the
    // player's reach.
    m_buttonShowRate->SetActive(false);
}

void SettingPopup::RefreshLanguages()
{
    const auto language = TaskLanguageSetting::GetCurrentLanguageInfo();
    // The text is emptied when there is no current language, so that no earlier name stays.
    m_textLanguage->SetText(language ? language->languageRealName : "");
}

void SettingPopup::OnClickPrivacyPolicy()
{
    NimJni::ShowPrivacyPolicy();
}

void SettingPopup::OnClickContact()
{
    // The feedback popup takes a height as its argument. Passing that of this content lets it
    // match the dialog it was opened from.
    UIManager::S().ShowPopup(eUIPopupClassName::Feedback, {m_content->Size().y});
}

} // namespace Palwick
