#pragma once

#include "engine/base/list.h"
#include "engine/resources/sprite.h"
#include "engine/scene/component.h"

// Plays a stretch of an effect sheet once, and removes itself.
class EffectObject : public Component {
public:
    // A new "Prefab/EffectChip" under `parent`, placed by its centre.
    static Handle<Object> Create(Handle<Object> parent, int index, int frame, int add, int start);

    void Update() override;

    int m_ImageIndex = 0; // the sheet
    int m_ImageStart = 0;
    int m_AnimeAdd = 0;   // sprites per frame; negative plays backwards
    int m_AnimeNum = 0;   // it ends once the sizes of its steps add up to this
    int m_AnimeCount = 0; // from m_ImageStart to the next sprite
    int m_FrameCount = 0;
    List<Sprite> arrSprite;
};
