// The banners over a unit whose level has changed: one is wiped in, the other wiped out.

#include "engine/scene/registry.h"

namespace {

template <int kGrowth> class LevelBanner : public Component {
public:
    void Start() override { rct = Owner()->Find("LevelMask"); }

    void Update() override
    {
        if (--m_AnimeCount < 0)
            Destroy(Owner());
        rct->SetSize(rct->Size() + Vec2{kGrowth, 0});
    }

private:
    int m_AnimeCount = 10; // frames left
    Handle<Object> rct;
};

using LevelUpObject = LevelBanner<20>;
using LevelDownPanel = LevelBanner<-20>;

const auto levelUp = Register<LevelUpObject>("LevelUpObject");
const auto levelDown = Register<LevelDownPanel>("LevelDownPanel");

} // namespace
