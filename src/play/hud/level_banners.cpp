// The banners over a unit whose level has changed: one is wiped in, the other wiped out.

#include "engine/scene/registry.h"

namespace {

// The banners that have started and not yet gone; a gone one's handle tests empty.
List<Handle<Object>>& Showing()
{
    static List<Handle<Object>> banners;
    return banners;
}

bool Overlap(const Rect& a, const Rect& b)
{
    return a.x < b.Max().x && b.x < a.Max().x && a.y < b.Max().y && b.y < a.Max().y;
}

// A player and the pet beside it rise a level together: the later banner moves up, by its own height at a
// time, until it covers none of the others.
void RiseClear(const Handle<Object>& banner)
{
    List<Handle<Object>>& others = Showing();
    others.RemoveIf([](const Handle<Object>& other) { return !other; });
    const auto meets = [&banner](const Handle<Object>& other) {
        return Overlap(banner->WorldRect(), other->WorldRect());
    };
    for (int rises = 0; rises < others.Count() && others.CountIf(meets) > 0; ++rises)
        banner->MoveBy({0, banner->Size().y});
    others.Add(banner);
}

template <int kGrowth> class LevelBanner : public Component {
public:
    void Start() override
    {
        rct = Owner()->Find("LevelMask");
        RiseClear(Owner());
    }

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
