#pragma once

#include "engine/resources/sprite.h"
#include "menus/widgets/list_tap.h"

class Image;

// One job of the job list.
class JobButton : public ListTap {
public:
    void ButtonSelect() override;

    int m_nButtonId = 0; // the job's id
};

// A star for each level of a job: silver once reached, and all gold once the job is mastered.
class JobRankPanel : public Component {
public:
    void Start() override;
    void SetDisp() {}

    List<Handle<Image>> ranks; // its children
    Sprite sp_gold;
    Sprite sp_silver;
    int job_id = 0;
};
