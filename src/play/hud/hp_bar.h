/*
 * Ties a slider to one unit's HP; ud must be set before Start.
 */
#pragma once

#include "engine/base/ref.h"
#include "engine/scene/component.h"

class Image;
class Slider;
class UnitData;

class HPBar : public Component {
public:
    void Start() override;
    void Update() override;

    Ref<UnitData> ud;
    Handle<Slider> sd;
    Handle<Image> fil;
};
