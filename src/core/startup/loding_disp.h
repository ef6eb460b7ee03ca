#pragma once

#include "engine/scene/component.h"

// The loading screen: reads the master files, and asks a new player for a name.
class LodingDisp : public Component {
public:
    void Start() override;
    void Update() override;

    // The game goes on to the town only once this is set.
    static inline bool m_NameSetFlg = true;
};
