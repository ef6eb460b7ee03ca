/*
 * Create spawns the number and fills its fields, Start turns them into two coloured texts, and
 * Update makes it hop and expire. Create has to fill the fields before Start runs, because the
 * texts are written only there.
 */
#include "play/hud/damage_object.h"

#include "core/game_main.h"
#include "engine/base/random.h"
#include "engine/scene/registry.h"
#include "engine/ui/text.h"
#include "floor/map_data.h"

namespace {

const auto registered = Register<DamageObject>("DamageObject").Field("m_Critical", &DamageObject::m_Critical);

constexpr float kFirstRise = 5;
constexpr float kGravity = 2;

struct Look {
    Color face;
    Color edge;
};
constexpr Look kHeal{{0, 1, 1, 1}, kWhite};
constexpr Look kCritical{{1, 1, 0, 1}, {0, 0, 1, 1}};
constexpr Look kDamage{{1, 0, 0, 1}, kBlack};

} // namespace

void DamageObject::Create(int nDiv, std::string_view strName, Pos clsPos, int nDamage, int nAnimeNum, bool displace,
                          bool critical)
{
    const Handle<Object> object = Instantiate("Prefab/DamageText", GameMain::Map()->GetCellUnitObject(clsPos), strName);
    if (displace) {
        const int x = CosmeticRandom().Next(0, 45);
        object->SetLocalPosition({static_cast<float>(x), CosmeticRandom().NextFloat(-55.5f, -12.5f)});
    }
    DamageObject& number = *object->Get<DamageObject>();
    number.m_nValue = nDamage;
    number.m_AnimeNum = nAnimeNum;
    number.m_Div = nDiv;
    // The active state of this object also carries the critical flag over to Start, which has no
    // field for it.
    number.m_Critical->SetActive(critical);
}

void DamageObject::Start()
{
    const bool critical = m_Critical->IsActive();
    const auto write = [&](std::string_view name, Color color) {
        const Handle<Object> text = Owner()->Find(name);
        text->Get<Text>()->SetText(std::to_string(m_nValue));
        text->Get<Text>()->SetColor(color);
        text->SetScale({1, critical ? 1.2f : 1});
    };
    // Healing outranks critical: a critical heal takes the healing colours but keeps the 1.2
    // stretch.
    const Look& look = m_Div == C_HEALING ? kHeal : critical ? kCritical : kDamage;
    write("DamageBefore", look.face);
    write("DamageAfter", look.edge);
    m_AnimeAdd = kFirstRise;
}

void DamageObject::Update()
{
    if (++m_AnimeCount > m_AnimeNum)
        Destroy(Owner());
    // The steps run 5, 3, 1, -1, -3, -5, so the number peaks 9 up after three frames, is back at
    // its start after six, and then sinks below it.
    Owner()->MoveBy({0, m_AnimeAdd});
    m_AnimeAdd -= kGravity;
}
