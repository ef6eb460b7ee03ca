/*
 * Looks for pictures and sounds that are named somewhere but are absent or blank. Three tests
 * gather names from the interface templates, from the code and from the loaded master tables, and
 * hand them to a shared Findings object, which checks the files and groups each problem with those
 * who named it. Nothing fails at the first problem: each test asserts at its end that the report
 * is empty, so one run lists them all. The tables must be filled first, which the fixture does by
 * starting a new game.
 */
#include "actions/card_data.h"
#include "actions/item_data.h"
#include "actions/skill_data.h"
#include "core/dungeon_data.h"
#include "core/game_main.h"
#include "engine/base/files.h"
#include "engine/resources/resources.h"
#include "engine/resources/sprite.h"
#include "floor/dungeon_object.h"
#include "floor/trap_data.h"
#include "platform/bitmap.h"
#include "support/game_test.h"
#include "units/buff_data.h"
#include "units/enemy_data.h"
#include "units/unit_data.h"

#include <cstring>
#include <fmt/format.h>
#include <map>
#include <regex>
#include <set>

namespace {

// The sheets are numbered from 0, so the last one checked is Player_100.
constexpr int kPortraits = 101;
constexpr int kPlacesOfAFigure = 12; // four facings of three steps

// What is missing or blank, each with who names it.
class Findings {
public:
    // Stops at the first problem, so a sprite yields at most one note: empty, then file absent,
    // then blank.
    void Picture(const Sprite& sprite, const std::string& namedBy)
    {
        if (!sprite)
            return Note("an empty sprite", namedBy);
        const std::filesystem::path file = resources::File(sprite.Path() + ".png");
        if (!std::filesystem::exists(file))
            return Note(sprite.Path(), namedBy);
        if (Blank(file))
            Note(sprite.Path() + " (blank)", namedBy);
    }

    // Looks for the file before loading, so that an absent picture becomes a line of the report
    // and Load is asked only for files that exist.
    void Picture(std::string_view path, const std::string& namedBy)
    {
        if (std::filesystem::exists(resources::File(fmt::format("{}.png", path))))
            return Picture(Sprite::Load(path), namedBy);
        Note(std::string(path), namedBy);
    }

    void Place(std::string_view sheet, int place, const std::string& namedBy)
    {
        const List<Sprite>* sprites = Sheet(sheet, namedBy);
        // Sheet has already noted the absent sheet, so there is nothing more to say here.
        if (!sprites)
            return;
        // Places count from 0: place 12 of a sheet with 12 sprites is noted as out of range.
        if (!sprites->HasIndex(place))
            return Note(fmt::format("{}#{} (the sheet has {})", sheet, place, sprites->Count()), namedBy);
        Picture((*sprites)[place], namedBy);
    }

    // Unlike Picture, this expects the path with its extension, because the extension picks the
    // test: a .wav is judged by its samples, anything else by its size in bytes alone.
    void Sound(std::string_view path, const std::string& namedBy)
    {
        const std::filesystem::path file = resources::File(path);
        if (!std::filesystem::exists(file))
            return Note(std::string(path), namedBy);
        if (file.extension() == ".wav" ? Silent(file) : std::filesystem::file_size(file) < kLeastMusicBytes)
            Note(std::string(path) + " (blank)", namedBy);
    }

    // Empty when nothing was noted, which is what the tests assert. The map keeps the lines sorted
    // by what is missing.
    std::string Report() const
    {
        std::string lines;
        for (const auto& [what, namedBy] : m_missing)
            lines += fmt::format("  {}, named by {}\n", what, fmt::join(namedBy, ", "));
        return lines;
    }

private:
    // Even a short tune of this game is longer than a few seconds.
    static constexpr std::uintmax_t kLeastMusicBytes = 16 * 1024;
    static constexpr int kQuietestPeak = 300; // of 32767
    // Keeps a line readable when very many name the same thing; further namers are dropped, but
    // the finding itself stays.
    static constexpr std::size_t kMostNamers = 4;

    const List<Sprite>* Sheet(std::string_view path, const std::string& namedBy)
    {
        if (!std::filesystem::exists(resources::File(fmt::format("{}.sheet", path)))) {
            Note(fmt::format("the sheet {}", path), namedBy);
            return nullptr;
        }
        // Hands on the address of the list that LoadSheet refers to, so that list has to outlive
        // the call.
        return &Sprite::LoadSheet(path);
    }

    // Blank means that no pixel has any alpha, whatever its colour; a bitmap without pixels counts
    // as blank too. The answer is remembered per path, so a picture that is named repeatedly is
    // decoded once.
    bool Blank(const std::filesystem::path& file)
    {
        // Inserts false as a placeholder for a new path; the real answer is filled in below before
        // it is read.
        const auto [known, isNew] = m_blank.try_emplace(file.string());
        if (isNew) {
            const Bitmap bitmap = Bitmap::Load(file);
            known->second =
                std::none_of(bitmap.pixels.begin(), bitmap.pixels.end(), [](std::uint32_t argb) { return argb >> 24; });
        }
        return known->second;
    }

    // 16-bit PCM, as the baker writes it.
    static bool Silent(const std::filesystem::path& file)
    {
        const std::string bytes = files::Read(file);
        const std::size_t data = bytes.find("data");
        // A file without the RIFF mark or a data chunk has no sound to measure and is reported
        // like a silent one.
        if (bytes.compare(0, 4, "RIFF") != 0 || data == bytes.npos)
            return true;
        int peak = 0;
        // Skips the four letters of the chunk name and the four bytes of its size. The bound on at
        // + 1 leaves out an odd last byte.
        for (std::size_t at = data + 8; at + 1 < bytes.size(); at += 2) {
            std::int16_t sample;
            // Copied rather than read through a cast pointer, since the bytes need not be aligned
            // for a 16-bit value.
            std::memcpy(&sample, bytes.data() + at, sizeof sample);
            // Widened before abs, so that -32768 gives 32768 instead of overflowing 16 bits.
            peak = std::max(peak, std::abs(int(sample)));
        }
        return peak < kQuietestPeak;
    }

    void Note(const std::string& what, const std::string& namedBy)
    {
        // Creates the entry on first use. Findings with the same text share one line, however many
        // name them.
        std::set<std::string>& namers = m_missing[what];
        if (namers.size() < kMostNamers)
            namers.insert(namedBy);
    }

    std::map<std::string, std::set<std::string>> m_missing;
    std::map<std::string, bool> m_blank;
};

// The places that an animation of `frames` frames shows, as the effect chips step through a sheet.
void Animation(Findings& findings, int sheet, int frames, int add, int start, const std::string& namedBy)
{
    const std::string path = fmt::format("image/Effect/Effect_{:02}", sheet);
    // Frames are used up by the size of the step, places move by the step with its sign. Four
    // frames from 9 by -1 visit 9, 8, 7, 6; four frames from 5 by 2 visit only 5 and 7. The step
    // must not be 0, or the loop would never end.
    for (int shown = 0, place = start; shown < frames; shown += std::abs(add), place += add)
        findings.Place(path, place, namedBy);
}

void Figure(Findings& findings, std::string_view sheet, int places, const std::string& namedBy)
{
    for (int place = 0; place < places; ++place)
        findings.Place(sheet, place, namedBy);
}

// Each test gets a fixture of its own, so findings do not carry over from one test to the next.
class Resources : public GameTest {
protected:
    // The master tables are filled on the way to the town.
    void SetUp() override { StartNewGame(); }

    Findings findings;
};

TEST_F(Resources, NoneThatTheTemplatesNameIsMissingOrBlank)
{
    // Group 1 is the path and group 3 the place after the #, unmatched when there is none. Names
    // with braces do not match, so paths with a part still to be filled in are left out.
    const std::regex sprite(R"re(sprite="([^"{}#]+)(#(\d+))?")re"), clip(R"re(clip="([^"{}]+)")re");
    const std::filesystem::path folder = resources::File("ui");
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        if (file.path().extension() != ".xml")
            continue;
        const std::string xml = files::Read(file.path()), name = file.path().lexically_relative(folder);
        for (std::sregex_iterator it(xml.begin(), xml.end(), sprite), end; it != end; ++it) {
            if ((*it)[3].matched)
                findings.Place((*it)[1].str(), std::stoi((*it)[3].str()), name);
            else
                findings.Picture((*it)[1].str(), name);
        }
        // Templates name a clip without its extension, which is added here.
        for (std::sregex_iterator it(xml.begin(), xml.end(), clip), end; it != end; ++it)
            findings.Sound((*it)[1].str() + ".ogg", name);
    }
    EXPECT_TRUE(findings.Report().empty()) << "missing or blank:\n" << findings.Report();
}

TEST_F(Resources, NoneThatTheCodeNamesIsMissingOrBlank)
{
    for (const char* effect :
         {GameMain::C_SE_MENUSELECT, GameMain::C_SE_ITEMUSE, GameMain::C_SE_THROW, GameMain::C_SE_ATTACKHIT,
          GameMain::C_SE_MYBUFF, GameMain::C_SE_DEBUFF, GameMain::C_SE_HEAL, GameMain::C_SE_BARIER,
          GameMain::C_SE_SKILL, GameMain::C_SE_ARROW, GameMain::C_SE_SHOT, GameMain::C_SE_FOOTITEM,
          GameMain::C_SE_LEVELUP, GameMain::C_SE_LEVELDOWN, GameMain::C_SE_EXPLODE, GameMain::C_SE_STAIRS,
          GameMain::C_SE_CASH})
        findings.Sound(fmt::format("Sound/SE/{}.wav", effect), "a sound effect of the game");
    for (const char* music : {GameMain::kTownMusic, "jingle05"})
        findings.Sound(fmt::format("Sound/BGM/{}.ogg", music), "the music of the town and of the result");

    for (const char* picture :
         {"image/System/tora", "image/System/UI/complete_star", "image/System/UI/common_btn_color_blue",
          "image/System/UI/common_btn_color_red", "image/System/UI/icon_rank_gd", "image/System/UI/icon_rank_sv",
          "image/System/UI/icon_rank_bz", "image/UI/window_icon"})
        findings.Picture(picture, "the code");
    // Each portrait sheet needs all twelve places, which makes 101 * 12 = 1212 checks.
    for (int portrait = 0; portrait < kPortraits; ++portrait)
        Figure(findings, fmt::format("image/Player/Player_{:03}", portrait), kPlacesOfAFigure, "the portraits");

    // The animations that the code plays with numbers of its own: sheet, frames, step, first place.
    for (const auto [sheet, frames, add, start] : std::initializer_list<std::array<int, 4>>{
             {9, 10, 1, 0}, {1, 10, 1, 5}, {15, 5, 1, 5}, {4, 5, 1, 0}, {7, 4, -1, 9}, {5, 4, 2, 5}, {8, 4, 1, 0}})
        Animation(findings, sheet, frames, add, start, "an animation of the code");

    // The tables that the loading screen fills.
    for (const Sprite& sprite : TrapData::m_TrapImage)
        findings.Picture(sprite, "the trap pictures");
    for (const int place : {0, 1, 2, 3, 4, 5, 6})
        findings.Place("image/Effect/FlyingEffect", place, "the objects in flight");
    for (const Sprite& sprite : CardData::m_CardImage)
        findings.Picture(sprite, "the card faces");
    // The status effects that the code puts on with icons of its own, and the calling ball.
    for (const int icon :
         {7, 90, 141, 142, 143, 144, 146, 147, 149, 150, 152, 153, 154, 156, 157, 160, 193, 195, 197, 199})
        findings.Place("image/System/EffectIcon", icon, "a status effect of the code");
    findings.Place("image/System/itemicon", 155, "the calling ball");
    // An icon of 0 stands for none here and is skipped.
    for (const int icon : BuffData::m_nDefault)
        if (icon != 0)
            findings.Place("image/System/EffectIcon", icon, "the status-effect icons");
    // Gaps in the chip table are allowed, so empty sprites are passed over; Picture would report
    // them.
    for (const List<Sprite>& chips : GameMain::m_MapChipArray)
        for (const Sprite& chip : chips)
            if (chip)
                findings.Picture(chip, "the map chips");
    EXPECT_TRUE(findings.Report().empty()) << "missing or blank:\n" << findings.Report();
}

TEST_F(Resources, NoneThatTheDataNamesIsMissingOrBlank)
{
    for (const Ref<ItemData>& item : GameMain::m_ItemMaster)
        findings.Place("image/System/itemicon", item->m_nImageIndex, fmt::format("item {}", item->m_nItemId));
    for (const auto& [id, skill] : GameMain::m_SkillMaster_dic) {
        const std::string namedBy = fmt::format("skill {}", id);
        // The base decides which sheet the index counts in: 0 means the effect icons, anything
        // else the item icons.
        findings.Place(skill->m_nImageBase != 0 ? "image/System/itemicon" : "image/System/EffectIcon",
                       skill->m_nImageIndex, namedBy);
        // Only an index that the flying table lacks is looked up here, so that a note about it
        // names the skill.
        if (!DungeonObject::m_FlyingImage.HasIndex(skill->m_nFlyingIndex))
            findings.Place("image/Effect/FlyingEffect", skill->m_nFlyingIndex, namedBy + " (what it throws)");
        // A step of 0 means no animation to check, and Animation would not end with it.
        if (skill->m_nEffectAdd != 0)
            Animation(findings, skill->m_nEffectIndex, skill->m_nEffectFrame, skill->m_nEffectAdd,
                      skill->m_nEffectStart, namedBy);
    }
    for (const auto& [id, enemy] : GameMain::m_EnemyMaster_dic) {
        const int sheet = enemy->m_EnemeyUnit->m_nImageIndex;
        // Enemies of size 1 or 2 need just the first place of their sheet; the others need the
        // full twelve.
        const bool still = enemy->m_Size == 1 || enemy->m_Size == 2;
        Figure(findings, fmt::format("image/Enemy/mons_{:03}", sheet), still ? 1 : kPlacesOfAFigure,
               fmt::format("enemy {}", id));
    }
    for (const Ref<DungeonData>& dungeon : GameMain::m_DungeonMaster) {
        const std::string namedBy = fmt::format("dungeon {}", dungeon->m_nDungeonId);
        // The 0 is a fixed prefix, not padding: 3 gives background_03.
        findings.Picture(fmt::format("image/Background/background_0{}", dungeon->m_nMapImage), namedBy);
        for (const DungeonData::SoundInf& music : dungeon->m_SoundList)
            findings.Sound(fmt::format("Sound/BGM/{}.ogg", music.m_strSoundName), namedBy);
    }
    EXPECT_TRUE(findings.Report().empty()) << "missing or blank:\n" << findings.Report();
}

} // namespace
