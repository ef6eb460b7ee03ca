// Posting a run's result to a social network.

#include "core/game_main.h"
#include "core/job.h"
#include "engine/application.h"
#include "engine/base/numbers.h"
#include "engine/base/strings.h"
#include "engine/resources/resources.h"
#include "play/result/result_disp.h"

#include <fmt/format.h>

namespace {

// The floor is the number before the slash plus one: "3/10" gives floor 4. It is parsed for every
// reason, even for a clear, whose text does not use it. An unknown reason adds nothing to the
// sentence.
std::string Outcome(const ClearData::PlayData& run)
{
    const int floor = ParseInt(Split(run.m_strFloor, '/')[0]) + 1;
    switch (run.m_nEndReason) {
    case ClearData::C_END_CLEAR: return "を踏破した！";
    case ClearData::C_END_DEATH: return fmt::format("の{}階にて力尽きた・・・", floor);
    case ClearData::C_END_SURRENDER: return fmt::format("の{}階にて撤退した", floor);
    case ClearData::C_END_RETURN: return fmt::format("の{}階から魔法書を使い帰還した", floor);
    default: return "";
    }
}

} // namespace

std::string ResultDisp::CreateTweetString(const std::string& dungeon, const ClearData::PlayData& pd)
{
    // Each piece is encoded before the "%0a" is put between them; encoding the joined text would
    // turn that percent sign into "%25" and lose the line breaks.
    std::string text = PercentEncode(pd.m_strName + "は" + dungeon + Outcome(pd));
    for (const std::string& line :
         {"職業　：" + Job::GetJobMasterData(pd.m_nJobId)->m_strName, fmt::format("レベル：{}", pd.m_nLevel),
          fmt::format("スコア：{}G", pd.m_lScore), resources::Setting("store_page")})
        text += "%0a" + PercentEncode(line);
    return text;
}

void ResultButton::TweetButton()
{
    GameMain::TwitterOpen(strTweet, resources::Setting("hashtag"));
}

bool GameMain::TwitterOpen(const std::string& strText, const std::string& strTag)
{
    // The text goes in as it is, because CreateTweetString has already encoded it, whereas the tag
    // arrives plain and is encoded here.
    Application::OpenUrl(fmt::format("{}/intent/tweet?text={}&hashtags={}", resources::Setting("share_host"), strText,
                                     PercentEncode(strTag)));
    return true;
}
