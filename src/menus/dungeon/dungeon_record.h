#pragma once

#include "core/clear_data.h"
#include "engine/scene/component.h"

class ClearRankPanel;
class DungeonData;
class Image;
class Text;

// One recorded run. A tap opens its result screen.
class RecordButton : public Component {
public:
    static constexpr int kLastRun = -1;

    void Start() override { SetDisp(); }

    void SetDisp();
    void Button_Select();

    Ref<ClearData> m_cleardata;
    int m_index = kLastRun; // its place among the best runs
    Ref<ClearData::PlayData> m_playData;

    Handle<Image> rank_image;
    Handle<ClearRankPanel> clear_rank_panel;
    Handle<Text> rank_back;
    Handle<Text> rank_front;
    Handle<Text> floor;
    Handle<Text> score;
    Handle<Text> job;
    Handle<Text> date;

private:
    void ShowRank() const;
};

// The dialog with a dungeon's best runs and its last one.
class DungeonRecord : public Component {
public:
    void Start() override;

    void ButtonSelect_No();

    Ref<DungeonData> m_dungeon;
    Ref<ClearData> m_cleardata;
    Handle<Object> m_scroll;
    Handle<RecordButton> m_lastRecord;
};
