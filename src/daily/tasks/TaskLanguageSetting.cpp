#include "daily/tasks/TaskLanguageSetting.h"

#include "engine/text/Localization.h"
#include "framework/diagnostics/Log.h"

namespace Palwick {

namespace {

constexpr std::pair<std::string_view, std::string_view> kLangNamesDic[] = {
    {"English", "English"},
    {"Spanish", "Español"},
    {"French", "Français"},
    {"Portuguese", "Português"},
    {"German", "Deutsch"},
    {"Russian", "Pусский"},
    {"Swedish", "Svenska"},
    {"Italian", "Italiana"},
    {"Norwegian", "Norsk"},
    {"Finnish", "Suom"},
    {"Dutch", "Nederlands"},
    {"Turkish", "Türk"},
    {"Vietnamese", "Tiếng việt"},
    {"Korean", "한국어"},
    {"Japanese", "日本語"},
    {"Chinese", "简体中文"},
    {"Chinese (Traditional)", "繁體中文"},
};

std::optional<TaskLanguageSetting::LanguageInfo> InfoOf(const std::string& language, bool isDevices = false)
{
    for (const auto& [name, shown] : kLangNamesDic)
        if (name == language) return {{language, std::string(shown)}};
    const std::string message = "Can't Find the name config of language: " + language;
    isDevices ? Log::i("{}", message) : Log::e("{}", message);
    return {};
}

} // namespace

TaskLanguageSetting::TaskLanguageSetting()
    : BasicTaskCreator({.taskId = eTaskID::LanguageSetting,
          .taskName = "LanguageSetting",
          .taskAppLaunchGroup = eTaskAppLaunchGroup::LanguageSetting,
          .taskAppLaunchPriority = eTaskAppLaunchPriority::LanguageSetting,
          .isAppLaunchForceToShow = true})
{}

TaskLanguageSetting::LanguagesInfo TaskLanguageSetting::GetLanguagesInfo()
{
    const Localization& terms = Localization::S();
    LanguagesInfo groups{{LanguagesGroup::Other, {}}};
    for (const std::string& language : terms.Languages()) {
        LanguagesGroup group = language == terms.DeviceLanguage() ? LanguagesGroup::System : LanguagesGroup::Other;
        if (language == terms.CurrentLanguage()) group = LanguagesGroup::Current;
        if (const auto info = InfoOf(language, group == LanguagesGroup::System)) groups[group].push_back(*info);
    }
    return groups;
}

std::optional<TaskLanguageSetting::LanguageInfo> TaskLanguageSetting::GetCurrentLanguageInfo()
{
    return InfoOf(Localization::S().CurrentLanguage());
}

void TaskLanguageSetting::SetLanguage(const LanguageInfo& language)
{
    Localization::S().SetCurrentLanguage(language.languageEnName);
}

void TaskLanguageSetting::ShowAppLaunchNotificationUI(const Action& finished)
{
    showsAtLaunch = false;
    ShowPopup(eUIPopupClassName::Language, {}, finished);
}

} // namespace Palwick
