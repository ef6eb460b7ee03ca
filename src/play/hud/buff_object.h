#pragma once

#include "engine/base/ref.h"
#include "engine/scene/component.h"

class Image;
class UnitData;

// The pulsing icon over a unit, which shows its status effects in turn for as long as it has any.
class BuffObject : public Component {
public:
    void Start() override;
    void Update() override;

    Ref<UnitData> m_Unit;
    int m_AnimeCount = 0;
    int m_BuffIndex = 0;
    Handle<Image> m_Image;
};
