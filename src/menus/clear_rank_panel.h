#pragma once

#include "engine/base/list.h"
#include "engine/scene/component.h"

class Image;

// The three mission stars of a dungeon or of one run.
class ClearRankPanel : public Component {
public:
    // Lights the stars of m_nMission.
    void SetDisp();
    void Show(const Array<int>& missions);

    Handle<Image> rank_1;
    Handle<Image> rank_2;
    Handle<Image> rank_3;
    Array<int> m_nMission = Array<int>(3); // 1: completed
};
