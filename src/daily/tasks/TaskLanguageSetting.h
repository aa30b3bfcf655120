#pragma once

#include "daily/tasks/TasksMgr.h"

#include <map>

namespace Palwick {

/// The languages to choose from, and the switch between them.
class TaskLanguageSetting : public BasicTaskCreator<TaskLanguageSetting> {
public:
    enum class LanguagesGroup { Current, System, Other };

    struct LanguageInfo {
        /// As the translations know it.
        std::string languageEnName;
        /// As it is shown.
        std::string languageRealName;
    };

    using LanguagesInfo = std::map<LanguagesGroup, std::vector<LanguageInfo>>;

    TaskLanguageSetting();

    /// `System` is there only when the device's language is not the current one, and `Other` always.
    static LanguagesInfo GetLanguagesInfo();
    static std::optional<LanguageInfo> GetCurrentLanguageInfo();
    static void SetLanguage(const LanguageInfo& language);

    bool HasAppLaunchNotificationUI() const override { return showsAtLaunch; }
    void ShowAppLaunchNotificationUI(const Action& finished) override;

    bool showsAtLaunch = false;
};

} // namespace Palwick
