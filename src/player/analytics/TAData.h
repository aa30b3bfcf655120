#pragma once

#include "engine/core/Json.h"
#include "framework/Prelude.h"

namespace Palwick {

/// The game's layer over the analytics plugin: its events, the properties that go with them, and the gate that keeps an
/// install from before analytics silent. The `DataManager` owns the one instance.
class TAData {
public:
    /// Each sends the event of its name, with its parameters as the properties.
    struct Event {
        static void app_launch(bool is_first_launch);
        static void game_start(int stage_id);
        static void game_finish(int stage_id, bool is_clear);
        static void level_end(int use_bucket_count);
        static void bucket_change(const std::string& used_pic_name);
        /// Position 1 is a frame, which has no name, and 2 a picture.
        static void coin_change(const std::string& bought_pic_name, int bought_position);

        static void Send(std::string_view eventName, Json::Members properties);
    };

    /// The user's properties that have changed since the last upload.
    class User {
    public:
        void Set(std::string_view key, Json value) { m_set.Set(key, std::move(value)); }
        /// For one that the analytics take only the first time.
        void SetOnce(std::string_view key, Json value) { m_setOnce.Set(key, std::move(value)); }
        void Upload();

    private:
        Json m_setOnce;
        Json m_set;
    };

    /// Decides, once for each install, whether anything is sent.
    static void Prepare();
    static bool IsTrigger();

    // To the plugin, unless the install is silent. Properties are the text of a JSON object.
    static void Login(const std::string& accountId);
    static void Track(std::string_view eventName, const std::string& properties);
    static void SetSuperProperties(const std::string& properties);
    static void UserSet(const std::string& properties);
    static void UserSetOnce(const std::string& properties);

    /// The number of finished pictures, a property of every later event.
    static void SetStage(int stage);

    static void Init();
    void Login();
    /// Once a second: uploads the user's changed properties, at growing intervals.
    void OnUpdateTime();
    void OnNewDay() { m_targetUpdateIndex = 0; }

    User& Users() { return m_users; }

private:
    void LoginForTheFirstTime();

    User m_users;
    size_t m_targetUpdateIndex = 0;
    int m_timer = 0;
};

} // namespace Palwick
