#pragma once

#include "core/pos.h"
#include "engine/scene/component.h"

#include <string_view>

// A number that hops over a unit and vanishes.
class DamageObject : public Component {
public:
    static constexpr int C_DAMAGE = 0;
    static constexpr int C_HEALING = 1;

    // Over the unit on clsPos, for nAnimeNum frames. `displace` puts it somewhere else within the cell.
    static void Create(int nDiv, std::string_view strName, Pos clsPos, int nDamage, int nAnimeNum, bool displace,
                       bool critical);

    void Start() override;
    void Update() override;

    int m_nValue = 0;
    int m_AnimeNum = 0;
    int m_AnimeCount = 0;
    float m_AnimeAdd = 0; // the rise of the next frame
    int m_Div = C_DAMAGE;
    Handle<Object> m_Critical;
};
