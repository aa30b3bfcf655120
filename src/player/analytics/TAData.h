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
    };

    /// Decides, once for each install, whether anything is sent.
    static void Prepare();
    static bool IsTrigger();
    static void Login(const std::string& accountId);
    static void Track(std::string_view eventName, Json::Members properties);

    /// The number of finished pictures, a property of every later event.
    static void SetStage(int stage);

    static void Init();
    void Login();
    /// Once a second: uploads the user's changed properties, at growing intervals.
    void OnUpdateTime();
    void OnNewDay() { m_targetUpdateIndex = 0; }

private:
    static void SetSuperProperty(std::string key, Json value);
    void LoginForTheFirstTime();
    void Upload();

    /// The user's properties that have changed since the last upload: those set only once, and the others.
    Json m_setOnce;
    Json m_set;
    size_t m_targetUpdateIndex = 0;
    int m_timer = 0;
};

} // namespace Palwick
