#pragma once

#include "core/clear_data.h"
#include "engine/scene/component.h"

#include <string>

// The result panel: of the run that has just ended, or of a stored one put into m_playData before it starts.
class ResultDisp : public Component {
public:
    void Start() override;
    void Update() override;

    // Grants the job experience, records the run and shows it.
    void DispResult();
    void DispRecord() { DispData(*m_playData); }
    void DispData(const ClearData::PlayData& pd);
    static void JobLevelUp();
    // Ready for a web address: its pieces are percent-encoded and joined by "%0a".
    static std::string CreateTweetString(const std::string& dungeon, const ClearData::PlayData& pd);
    // Like ResultButton::ResultEnd, but it takes no items away and opens no old dungeons.
    void ResultEnd();

    int m_Lank = 0;
    Ref<ClearData::PlayData> m_playData; // none, or one without a date, for the run that has just ended

private:
    bool ShowsNewRun() const { return !m_playData || m_playData->m_strRegistDate.empty(); }
};

// The bar under the result of a run that has just ended.
class ResultButton : public Component {
public:
    void EndButton() { ResultEnd(); }
    void EndRecordButton() { ResultEnd(); }
    void EndShopButton();
    void TweetButton();
    // Draws the run's consequences, saves, and goes back to town.
    void ResultEnd();

    std::string strTweet;
};
