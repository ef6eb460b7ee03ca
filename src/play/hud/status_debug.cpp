#include "core/game_main.h"
#include "core/status.h"
#include "engine/scene/registry.h"
#include "engine/ui/text.h"
#include "units/unit_data.h"

#include <fmt/format.h>

namespace {

// A developer's aid: on any text, it lists the player's stats and the ids of the traits.
class StatusDebug : public Component {
public:
    void Update() override
    {
        const Status& s = *GameMain::PlayerUnit()->m_clsRealStatus;
        std::string text = fmt::format("STR：{}\nVIT：{}\nDEX：{}\nAGI：{}\nINT：{}\nMND：{}\nLUC：{}\n特性：\n",
                                       s.m_nStr, s.m_nVit, s.m_nDex, s.m_nAgi, s.m_nInt, s.m_nMnd, s.m_nLuc);
        for (const auto& trait : s.m_arrTypeList)
            text += fmt::format("{}, ", trait.key);
        Owner()->Get<Text>()->SetText(text);
    }
};

const auto registered = Register<StatusDebug>("StatusDebug");

} // namespace
