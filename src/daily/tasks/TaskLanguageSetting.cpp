/*
 * Sorts the languages that the translations offer into groups to choose from, and passes a choice
 * on to Localization, which holds the current language. Nothing is cached here, so each call asks
 * Localization afresh. The pop-up at launch depends on showsAtLaunch, which is cleared as the
 * pop-up opens.
 */
#include "daily/tasks/TaskLanguageSetting.h"

#include "engine/text/Languages.h"
#include "engine/text/Localization.h"
#include "framework/diagnostics/Log.h"

namespace Palwick {

namespace {

// Empty when the language has no known name, and GetLanguagesInfo then leaves it out. The miss is
// logged as an error, or as mere information when isDevices is set.
std::optional<TaskLanguageSetting::LanguageInfo> InfoOf(const std::string& language, bool isDevices = false)
{
    if (const KnownLanguage* known = FindKnownLanguage(language)) return {{language, std::string(known->ownName)}};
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
        // Checked last, so it wins: when the device and the game are both in French, French lands
        // in Current and there is no System group.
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
